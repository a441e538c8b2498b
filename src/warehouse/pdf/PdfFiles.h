#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Work on existing PDF files with qpdf: putting files together and stamping a text over every
// page. The output is written whole or not at all.
namespace Pdf {

// The PDF library's name and version ("qpdf 11.3.0").
QString libraryVersion();

// How an operation ended: on failure the reason in the library's words.
struct Outcome
{
    bool ok = false;
    QString error;
};

// A text stamped on every page of a document: one line (wrapped when the page is too narrow)
// centred along the bottom edge of the page as it is shown, whatever the page's size or
// rotation.
struct TextWatermark
{
    QString text;
    QString fontFamily;
    double pointSize = 8;
};

// Writes the pages of the listed files, in list order, into `output`, with the watermark on
// every page when one is given. The pages are put together and stamped in memory and the output
// is written once. A file listed twice appears twice. An empty list, or a listed file that is
// missing or is no PDF, fails the whole merge.
Outcome mergeFiles(const QStringList &files, const QString &output,
                   const std::optional<TextWatermark> &watermark = std::nullopt);

} // namespace Pdf
