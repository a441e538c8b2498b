#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace Pdf {

// A new document drawn page by page, as the certificate table of contents is made. It starts
// with one empty page. Positions are points from the lower-left corner of the page, y growing
// upward; every text is in the document's one font (Arial 10 pt, 14 pt from line to line) on
// A4 portrait pages. Drawing is kept until the document is saved, so any page can be drawn on
// in any order.
class Pages
{
public:
    static constexpr double kLineHeight = 14.0;

    Pages();
    ~Pages();
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;

    // Adds pages at the end.
    void addPages(int count);
    int pageCount() const { return int(m_pages.size()); }
    // Later drawing goes to this page (counted from 1). False, and nothing changes, when there
    // is no such page.
    bool selectPage(int page);

    // One line of text whose top lies at `top`. A line that would run past the right edge of
    // the page is moved left to end just inside it, but never so far that its beginning leaves
    // the page: a line wider than the page stays where it was placed and loses its end.
    void drawText(double left, double top, const QString &text);
    // Lines from `top` downward: each line break (CR LF or LF) starts a new line, and a line
    // wider than `width` goes on over as many lines as it needs. With `maxLines`, the lines
    // beyond it are left out (the text keeps its beginning).
    void drawWrappedText(double left, double top, double width, const QString &text, int maxLines = 0);
    // The number of lines drawWrappedText gives the text within `width`, kLineHeight each.
    int wrappedLineCount(double width, const QString &text) const;

    // The document as a PDF file's bytes.
    QByteArray toPdf() const;
    // Writes the file whole or not at all. False when it could not be written.
    bool save(const QString &path) const;

private:
    struct Text
    {
        double left;
        double top;
        double width; // 0: one line, not wrapped
        QString text;
        int maxLines;  // 0: as many as the text needs
    };
    QList<QList<Text>> m_pages;
    int m_current = 0;
    // Text is measured on a device of the kind it is drawn on, so both wrap alike.
    struct Measure;
    mutable std::unique_ptr<Measure> m_measure;
};

} // namespace Pdf
