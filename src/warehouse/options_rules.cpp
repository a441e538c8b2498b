/*
 * Helpers for the warehouse options window: text substitution, the sample note number and
 * certificate print-out text it shows as previews, and the form in which a picked folder is
 * stored.
 */
#include "options_rules.h"

#include "certbundle.h"

#include <QDir>

namespace OptionsRules {

QString ReplaceText(const QString &SourceText, const QStringList &OldValues, const QStringList &NewValues)
{
    QString text = SourceText;
    for (qsizetype i = 0; i < OldValues.size(); ++i) {
        // Replacing the empty text would put the new value between every character.
        if (OldValues[i].isEmpty())
            continue;
        text.replace(OldValues[i], NewValues.value(i), Qt::CaseSensitive);
    }
    return text;
}

QString notePreview(const QString &prefix, const QString &warehouseSymbol)
{
    return prefix + QStringLiteral("9999") + u'/' + QStringLiteral("25") + QStringLiteral(" - ") + warehouseSymbol;
}

QString certsPreview(const QString &companyName, const QString &printoutText, const QString &ginPreview)
{
    return CertBundle::watermarkText(companyName, printoutText, ginPreview, QStringLiteral("31/12/9999"));
}

QString storedFolder(const QString &pickedFolder)
{
    // QDir::separator() is the native separator, a backslash on Windows.
    return pickedFolder + QDir::separator();
}

} // namespace OptionsRules
