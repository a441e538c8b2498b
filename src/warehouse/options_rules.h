#pragma once

#include <QString>
#include <QStringList>

// Rules of the warehouse options window that need no window: the sample note numbers, the
// certificate print-out preview and stored folders.
namespace OptionsRules {

// SourceText with every occurrence of each OldValues entry, taken from the first to the last,
// replaced by the NewValues entry of the same index (a missing one counts as empty). Each entry
// works on the text the ones before it left, so a new value that holds a later old value is
// replaced again. Case matters; an empty old value replaces nothing.
QString ReplaceText(const QString &SourceText, const QStringList &OldValues, const QStringList &NewValues);

// The sample number a prefix gives: prefix + "9999/25 - " + the warehouse symbol
// (WZ and MG1 give "WZ9999/25 - MG1").
QString notePreview(const QString &prefix, const QString &warehouseSymbol);

// The certificate print-out text as the watermark would read (CertBundle::watermarkText) with
// the sample GIN number as the document number and 31/12/9999 as its date.
QString certsPreview(const QString &companyName, const QString &printoutText, const QString &ginPreview);

// A picked folder as it is stored: followed by the separator, so that a file name can be
// appended to it directly.
QString storedFolder(const QString &pickedFolder);

} // namespace OptionsRules
