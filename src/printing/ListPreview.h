#pragma once

#include "WindowPrint.h"
#include "clsTablePrint.h"

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QScrollBar;

// The page picture of a list preview: white pages of one size stacked from the top, at the
// screen's resolution. A page is drawn (by its drawer) as far as it is shown, the rest when it
// comes into view, and only the last few pages drawn are kept, so a picture of many pages costs
// no more than the pages in view.
class PagePicture : public QWidget
{
    Q_OBJECT

public:
    explicit PagePicture(QWidget *parent = nullptr);

    // Draws one page with the painter, whose origin is the picture's top-left corner; the
    // painter is clipped to the part of the page wanted.
    using PageDrawer = std::function<void(QPainter &painter, int page)>;
    void setPageDrawer(PageDrawer drawer);

    // A white image of width x height pixels at the picture's resolution (at least one pixel
    // each way), as each page starts.
    static QImage whiteImage(int width, int height);

    // Pages of width x height twips, `count` of them, all white until drawn anew.
    void setPages(double width, double height, int count);
    // One more page at the bottom; the pages there stay as drawn.
    void addPage();
    int pageCount() const { return m_count; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_pageHeight * m_count; }
    // Where a page begins, in pixels from the top.
    int pageTop(int page) const;

    // The whole picture as shown: meant for small pictures (a test, a look at a short list).
    QImage image() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The page with at least the part `wanted` (picture pixels) drawn.
    const QImage &page(int index, const QRect &wanted) const;
    QRect pageRect(int index) const;
    void resizeToPages();

    PageDrawer m_drawer;
    double m_width = 0;
    double m_pageHeight = 0;
    int m_count = 0;
    struct Drawn
    {
        int page;
        QImage image;
        QRegion shown; // picture pixels drawn so far
    };
    mutable std::vector<Drawn> m_drawn; // the pages drawn last, the newest at the end
};

// What the list previews share: their table printer, the page picture in its scrolled view,
// page breaks on the picture (a grey line where a page ends, the next page's table a margin
// below it) and on the printer, and printing. The window fills the table from its list.
//
// The table is laid out once for the picture, and the picture draws each page when it is shown,
// from the table as it was laid out: printing, which fills the table anew, leaves the picture as
// it is.
class ListPreview : public QObject
{
    Q_OBJECT

public:
    // Twips: an A4 page, the table's margins, the width the margins take from a page, one step of
    // the scroll bars.
    static constexpr double PageWidth = 11907;
    static constexpr double PageHeight = 16840;
    static constexpr double Margin = 567;
    static constexpr double WidthReserve = 1134;
    static constexpr double ScrollStep = 120;
    static constexpr quint32 PageBreakColor = 0x808080;

    // Fills the table for a surface that leaves fitWidth twips to it (-1: the list's own widths).
    using Fill = std::function<void(clsTablePrint &table, float fitWidth)>;

    ListPreview(QWidget *picScroll, PagePicture *picTarget, QScrollBar *hscScroll, QScrollBar *vscScroll,
                QObject *parent = nullptr);

    clsTablePrint &table() { return m_table; }

    // The picture becomes one blank A4 page, and the scroll bars reach all of it.
    void SetPageSize();
    void SetScrollRanges();

    // Fills the table (fitted to the page's width less the margins when fitToPage) and lays it
    // out on the picture from the top of its first page, as many pages as it takes.
    void drawTable(const Fill &fill, bool fitToPage);

    // Prints the table, filled anew for the printer, on the default printer.
    using Printed = WindowPrint::Printed;
    Printed printTable(const Fill &fill, bool fitToPage);

private:
    void NewPage(TableOutput &objOutput, bool &TopMarginAlreadySet, bool &bCancel, qint32 lLastPrintedRow);
    void drawPage(QPainter &painter, int page);

    QWidget *m_scroll;
    PagePicture *m_picture;
    QScrollBar *m_hsc;
    QScrollBar *m_vsc;
    // The table the picture shows is m_table as laid out, until printing fills m_table anew:
    // then a copy kept in m_shown.
    const clsTablePrint &shownTable() const { return m_shownKept ? m_shown : m_table; }

    clsTablePrint m_table;
    clsTablePrint m_shown;
    bool m_shownKept = false;
    clsTablePrint::Pages m_pages;  // the pages of the table shown
    QPrinter *m_printer = nullptr; // while the table is printed
};
