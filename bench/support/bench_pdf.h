#pragma once

// PDF pages read back and compared page by page with the pages they must show.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <compare>
#include <utility>
#include <vector>

namespace Bench {

// A straight line drawn on a PDF page, in hundredths of a point from the page's lower-left
// corner, from its lower (or left) end to the other.
struct PdfLine {
    qint64 x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    auto operator<=>(const PdfLine &) const = default;
};

// What one page of a PDF shows, read back: its text as pdftotext reads it, blanks and line
// breaks folded to single blanks; the straight lines its own content draws, which are the sides
// of every path it strokes or fills (a line drawn with a pen of some width is often filled as
// its outline; pieces of one row or column that meet read as one line); and how many pictures
// and forms it places.
struct PdfPage {
    QString text;
    std::vector<PdfLine> lines;
    int placed = 0;
};

// The pages of a PDF file as they read back (the text through pdftotext, the content through
// qpdf, which gives it decoded); none when the file cannot be read.
std::vector<PdfPage> readPdf(const QString &path);

// Where the pages read differ from the pages wanted, in words (`wantedName` says whose they are:
// "the table printer"): the page count, or the first page whose text, lines or placed pictures
// differ; empty when they show the same.
QByteArray pdfDifference(const std::vector<PdfPage> &pages, const std::vector<PdfPage> &wanted,
                         const QByteArray &wantedName);

// A PDF file's bytes with what differs between two writings of the same pages left out: the
// dates it was made and changed, and the document's IDs.
QByteArray pdfBytesWithoutDates(const QString &path);

// Checks PDF files against the pages they must show (the plain way's, read back): a file is read
// back and compared page by page, unless its bytes (dates and IDs left out) are those of a file
// found to show those pages before, which it then shows too. So every output is checked in
// substance, and the many outputs that are the same file again cost no reading back.
class PdfCheck
{
public:
    // The pages wanted are those of the file (none when it does not read back); `wantedName` says
    // whose they are, for the messages ("the table printer").
    PdfCheck(const QString &wantedFile, QByteArray wantedName)
        : m_wanted(readPdf(wantedFile))
        , m_name(std::move(wantedName))
    {
        if (!m_wanted.empty())
            m_shown.push_back(pdfBytesWithoutDates(wantedFile));
    }

    const std::vector<PdfPage> &wanted() const { return m_wanted; }

    // Where the file differs from the pages wanted, in words (see pdfDifference); empty when it
    // shows them.
    QByteArray difference(const QString &path)
    {
        const QByteArray bytes = pdfBytesWithoutDates(path);
        if (bytes.isEmpty())
            return "no file " + QFile::encodeName(path);
        if (std::find(m_shown.begin(), m_shown.end(), bytes) != m_shown.end())
            return QByteArray();
        const std::vector<PdfPage> pages = readPdf(path);
        if (pages.empty())
            return QFile::encodeName(path) + " does not read back";
        const QByteArray difference = pdfDifference(pages, m_wanted, m_name);
        if (difference.isEmpty())
            m_shown.push_back(bytes);
        return difference;
    }

private:
    std::vector<PdfPage> m_wanted;
    QByteArray m_name;
    std::vector<QByteArray> m_shown; // the bytes of files found to show the pages wanted
};

} // namespace Bench
