#pragma once

#include "WindowPrint.h"
#include "clsTablePrint.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QWidget>

#include <functional>

class QPrinter;
class QScrollBar;

// The page picture of a list preview: white A4 pages at the screen's resolution that a table
// printer draws on, one page taller at every page break. It shows at its picture's size.
class PagePicture : public QWidget
{
    Q_OBJECT

public:
    explicit PagePicture(QWidget *parent = nullptr);

    // Width x height twips, white.
    void setSizeTwips(double width, double height);
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    // Taller by that many twips, white below; what is drawn stays. No painter may be active on it.
    void grow(double twips);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeImage();

    QImage m_image;
    double m_width = 0;
    double m_height = 0;
};

// What the list previews share: their table printer, the page picture in its scrolled view,
// page breaks on the picture (a grey line where a page ends, the next page's table a margin
// below it) and on the printer, and printing. The window fills the table from its list.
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

    // The picture becomes one A4 page, and the scroll bars reach all of it.
    void SetPageSize();
    void SetScrollRanges();

    // Fills the table (fitted to the page's width less the margins when fitToPage) and draws it
    // into the picture from the top of its first page, as many pages as it takes.
    void drawTable(const Fill &fill, bool fitToPage);

    // Prints the table, filled anew for the printer, on the default printer.
    using Printed = WindowPrint::Printed;
    Printed printTable(const Fill &fill, bool fitToPage);

private:
    void NewPage(TableOutput &objOutput, bool &TopMarginAlreadySet, bool &bCancel, qint32 lLastPrintedRow);
    void prepareTable();

    QWidget *m_scroll;
    PagePicture *m_picture;
    QScrollBar *m_hsc;
    QScrollBar *m_vsc;
    clsTablePrint m_table;
    QPainter m_painter;            // on the picture while the table is drawn into it
    QPrinter *m_printer = nullptr; // while the table is printed
};
