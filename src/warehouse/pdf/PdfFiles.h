#pragma once

#include <QString>
#include <QStringList>

// Work on existing PDF files with qpdf: putting files together and stamping a text over every
// page. Each operation writes its output whole or not at all.
namespace Pdf {

// The PDF library's name and version ("qpdf 11.3.0").
QString libraryVersion();

// How an operation ended: on failure the reason in the library's words.
struct Outcome
{
    bool ok = false;
    QString error;
};

// Writes the pages of the listed files, in list order, into `output`. A file listed twice
// appears twice. An empty list, or a listed file that is missing or is no PDF, fails the whole
// merge.
Outcome mergeFiles(const QStringList &files, const QString &output);

// A text stamped on every page of a document: one line (wrapped when the page is too narrow)
// centred along the bottom edge of the page as it is shown, whatever the page's size or
// rotation.
struct TextWatermark
{
    QString text;
    QString fontFamily;
    double pointSize = 8;
};

// Loads `input`, stamps the watermark on every page and saves the document as `output`.
Outcome addWatermark(const QString &input, const TextWatermark &watermark, const QString &output);

} // namespace Pdf
