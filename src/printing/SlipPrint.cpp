#include "SlipPrint.h"

#include "DataGrid.h"
#include "GridTable.h"
#include "TableOutput.h"
#include "VbError.h"
#include "clsTablePrint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace SlipPrint {

namespace {

// Pixels between two parts that had to move down.
constexpr int Gap = 6;

// The pages of one print job, drawn in the slip's pixels.
class Pages
{
public:
    Pages(QWidget *slip, const Part &heading, QPrinter &printer, QPainter &painter, double pageHeight)
        : m_slip(slip)
        , m_heading(heading)
        , m_printer(printer)
        , m_painter(painter)
        , m_out(&painter)
        , m_pageHeight(pageHeight)
    {
        m_out.setScaleHeight(m_out.twipsY(pageHeight));
        drawHeading();
    }

    void draw(const Part &part)
    {
        if (part.list)
            drawTable(part);
        else
            drawBand(part);
    }

private:
    QPoint placeOf(const QWidget *w) const { return w->mapTo(m_slip, QPoint(0, 0)); }

    // Where a part whose window place is top goes on the page.
    int placeFor(int top) const { return m_firstPage ? std::max(top, m_y) : m_y; }

    // The rows a band takes in the window: its top, and the row below it.
    std::pair<int, int> rowsOf(const Part &band) const
    {
        int top = INT_MAX, bottom = INT_MIN;
        for (const QWidget *w : band.controls) {
            top = std::min(top, placeOf(w).y());
            bottom = std::max(bottom, placeOf(w).y() + w->height());
        }
        return top == INT_MAX ? std::pair{0, 0} : std::pair{top, bottom};
    }

    void drawHeading()
    {
        const int top = rowsOf(m_heading).first;
        m_y = paintBand(m_heading, top, top);
        m_freshPage = true;
    }

    void newPage()
    {
        m_printer.newPage();
        m_firstPage = false;
        drawHeading();
    }

    // Draws the band's controls with its top row at y; gives the row below it.
    int paintBand(const Part &band, int top, int y)
    {
        int bottom = y;
        for (QWidget *w : band.controls) {
            if (w->isHidden())
                continue;
            const QPoint at = placeOf(w) + QPoint(0, y - top);
            WindowPrint::drawWidget(m_painter, w, at);
            bottom = std::max(bottom, at.y() + w->height());
        }
        return bottom;
    }

    void drawBand(const Part &band)
    {
        if (band.controls.isEmpty())
            return;
        const auto [top, bottom] = rowsOf(band);
        int y = placeFor(top);
        if (y + (bottom - top) > m_pageHeight && !m_freshPage) {
            newPage();
            y = m_y;
        }
        m_y = paintBand(band, top, y) + Gap;
        m_freshPage = false;
    }

    void drawTable(const Part &part)
    {
        const DataGrid &grid = *part.list;
        clsTablePrint table;
        GridTable::copy(table, grid, -1, {std::nullopt, true});

        // Every text whole: the grid's widths, wider where a text needs it.
        const QFontMetricsF metrics(grid.font(), m_painter.device());
        const int inset = m_out.toPixelsX(table.CellXOffset());
        std::vector<double> shown, needed;
        for (qint32 c = 0; c <= grid.Cols(); ++c) {
            double widest = metrics.horizontalAdvance(grid.ColHeading(c));
            for (qint32 r = 0; r < grid.RowCount(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(grid.CellText(r, c)));
            shown.push_back(grid.ColWidth(c));
            needed.push_back(std::ceil(widest) + 2 * inset + 2);
        }
        const std::vector<double> widths = fitColumns(shown, needed, grid.width(), part.flexibleColumn);
        for (size_t c = 0; c < widths.size(); ++c)
            table.setColWidth(qint32(c), float(m_out.twipsX(widths[c])));

        const QPoint at = placeOf(&grid);
        table.setMarginLeft(float(m_out.twipsX(at.x())));
        table.setMarginBottom(0);
        int y = placeFor(at.y());
        // The headings alone at the foot of a page would be of no use.
        table.setMarginTop(float(m_out.twipsY(y)));
        bool fits = true;
        try {
            fits = table.CalcNumRowsPerPage(m_out, true, false) >= 1;
        } catch (const VbError &) {
        }
        if (!fits && !m_freshPage) {
            newPage();
            y = m_y;
        }
        m_out.setCurrentY(m_out.twipsY(y));
        QObject::connect(
            &table, &clsTablePrint::NewPage, &table,
            [this](TableOutput &out, bool &topMarginAlreadySet, bool &, qint32) {
                newPage();
                out.setCurrentY(out.twipsY(m_y));
                topMarginAlreadySet = true;
            },
            Qt::DirectConnection);
        table.DrawTable(m_out, 0, 1);
        m_y = m_out.toPixelsY(m_out.CurrentY()) + Gap;
        m_freshPage = false;
    }

    QWidget *m_slip;
    const Part &m_heading;
    QPrinter &m_printer;
    QPainter &m_painter;
    TableOutput m_out;
    double m_pageHeight;
    int m_y = 0;               // the first free row of the page
    bool m_firstPage = true;
    bool m_freshPage = true;   // nothing but the heading on the page yet
};

} // namespace

WindowPrint::Printed print(QWidget *slip, const Part &heading, const std::vector<Part> &parts)
{
    // Screen resolution keeps the slip's text the size it has on screen.
    return WindowPrint::onDefaultPrinter(QPrinter::ScreenResolution, [&](QPrinter &printer, QPainter &painter) {
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        const double scale = std::min(1.0, double(area.width()) / slip->width());
        painter.scale(scale, scale);
        Pages pages(slip, heading, printer, painter, area.height() / scale);
        for (const Part &part : parts)
            pages.draw(part);
    });
}

std::vector<double> fitColumns(const std::vector<double> &shown, const std::vector<double> &needed, double room,
                               int flexibleColumn)
{
    std::vector<double> widths(shown.size());
    double total = 0;
    for (size_t c = 0; c < shown.size(); ++c) {
        widths[c] = std::max(shown[c], c < needed.size() ? needed[c] : 0.0);
        total += widths[c];
    }
    if (flexibleColumn >= 0 && size_t(flexibleColumn) < widths.size() && total > room) {
        double &flexible = widths[size_t(flexibleColumn)];
        const double least = size_t(flexibleColumn) < needed.size() ? needed[size_t(flexibleColumn)] : 0.0;
        flexible = std::max(least, flexible - (total - room));
    }
    return widths;
}

} // namespace SlipPrint
