#pragma once

// PDF pages compared as drawn: each page rendered by poppler to a picture and held pixel by pixel
// against the same page of the file wanted, its words with their places and sizes.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace Poppler {
class Document;
}

namespace Bench {

// A word as a PDF page draws it, with the box it takes, in points from the top-left corner of the
// page as it is shown, and the quarter turns it runs at on the page as shown (0 rightwards, 1
// downwards, 2 leftwards, 3 upwards).
struct PdfText
{
    QString text;
    QRectF box;
    int turn = 0;
};

// The words in lines as they are read, whatever order a reader found them in (a table's columns
// read as blocks of their own): the words of each turn together, their lines from the first (the
// top one of upright words), each line from its start. A word that begins within half its height
// of a line's first word belongs to that line.
std::vector<PdfText> inLines(std::vector<PdfText> texts);

// Every word, in that order, between single blanks.
QString wordsOf(const std::vector<PdfText> &texts);

// One page as drawn: its picture and its words in lines (inLines).
struct PdfPage
{
    QImage picture;
    std::vector<PdfText> texts;
};

// A PDF's pages as drawn, one at a time, from its bytes kept in memory (the file may go); a file
// that does not read has no pages.
class PdfPages
{
public:
    // The resolution pages are rendered at: two pixels a point, so that a text or a line a point
    // out of place moves two pixels, beyond what antialiasing can hide.
    static constexpr double Resolution = 144;

    explicit PdfPages(const QByteArray &bytes);
    static PdfPages read(const QString &path);
    ~PdfPages();
    PdfPages(PdfPages &&) noexcept;
    PdfPages &operator=(PdfPages &&) noexcept;

    int count() const;
    // The page rendered at Resolution on white paper, or with nothing where it draws nothing
    // (to lay over another picture), and its words.
    PdfPage page(int index, bool onPaper = true) const;
    std::vector<PdfText> texts(int index) const;

private:
    std::unique_ptr<Poppler::Document> m_document;
};

// Where a page differs from the page wanted, in words (`wantedName` says whose that is: "the
// table printer"); empty when it shows the same: the pixels that differ and the rectangle that
// holds them, and the first word that reads otherwise or stands elsewhere. See bench_pdf.cpp for
// what each may differ by.
QByteArray pdfPageDifference(const PdfPage &page, const PdfPage &wanted, const QByteArray &wantedName);

// The same for every page of a file: the page count, or the first page that differs.
QByteArray pdfDifference(const PdfPages &pages, const PdfPages &wanted, const QByteArray &wantedName);

// Checks PDF files against the pages they must show (the plain way's): a file is rendered and
// compared page by page, unless its bytes (dates and IDs left out) are those of a file found to
// show those pages before, which it then shows too. So every output is checked as drawn, and the
// many outputs that are the same file again cost no rendering.
class PdfCheck
{
public:
    // The pages wanted are those of the file as it is now (none when it does not read);
    // `wantedName` says whose they are, for the messages ("the table printer").
    PdfCheck(const QString &wantedFile, QByteArray wantedName);

    const PdfPages &wanted() const { return m_wanted; }

    // Where the file differs from the pages wanted, in words (see pdfDifference); empty when it
    // shows them.
    QByteArray difference(const QString &path);

private:
    PdfCheck(const QByteArray &wantedBytes, QByteArray wantedName);

    PdfPages m_wanted;
    QByteArray m_name;
    std::vector<QByteArray> m_shown; // the bytes of files found to show the pages wanted
};

} // namespace Bench
