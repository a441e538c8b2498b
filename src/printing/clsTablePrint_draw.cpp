#include "clsTablePrint.h"

#include "VbError.h"
#include "VbRuntime.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int NoRun = INT_MIN;

// The drawing reports nothing: a step that fails (an absent element, a refused font) is skipped
// and the drawing goes on.
template <class F>
void skipOnError(F &&step)
{
    try {
        step();
    } catch (const VbError &) {
    }
}

// Hands the font to the output only when it is another object than the one last handed over,
// so that cells sharing one font set it once. A cell without a font is refused by the output
// and drawn in the font it already has.
void applyFont(TableOutput &out, TableFont &last, const TableFont &font, bool passErrors)
{
    if (font == last)
        return;
    if (passErrors)
        out.setFont(font);
    else
        skipOnError([&] { out.setFont(font); });
    last = font;
}

// Centres the text's lines in the rectangle (the offset truncates; a text taller than the
// rectangle moves its top up) and draws it. The rectangle keeps the moved top.
void placeText(TableOutput &out, const QString &text, PixelRect &rect, qint32 format)
{
    const int textHeight = out.TextHeightPixels(text);
    rect.top += (rect.bottom - rect.top - textHeight) / 2;
    out.DrawText(text, rect, format);
}

} // namespace

struct clsTablePrint::Page
{
    TableFont lastFont;        // the font last handed to the output
    Heights heights;
    std::vector<int> colPx;    // column widths in pixels
    int leftPx = 0;            // MarginLeft in pixels
    int insetPx = 0;           // CellXOffset in pixels
    double tableRight = 0;     // MarginLeft plus every column width
    std::vector<int> headerRun; // per column: first header row of an open vertical run, or -1
    qint32 first = 0;          // first data row of the page
    qint32 last = -1;          // last data row drawn so far
    double y0 = 0;             // top of the page's drawing
    bool headers = false;      // header rows drawn on this page
};

clsTablePrint::Heights clsTablePrint::measure(TableOutput &out, TableFont &lastFont, bool passErrors) const
{
    Heights h;
    h.row = RowHeightMin - 2.0 * m_cellYOffset;
    h.header = HeaderRowHeightMin - 2.0 * m_cellYOffset;
    h.footer = FooterRowHeightMin - 2.0 * m_cellYOffset;
    // Every cell of the table counts, whatever row the drawing starts at, so that all pages
    // share one row height.
    for (qint32 c = 0; c < m_cols; ++c) {
        for (qint32 r = 0; r < m_rows; ++r) {
            const size_t i = cell(r, c);
            applyFont(out, lastFont, m_font[i], passErrors);
            h.row = std::max(h.row, out.TextHeight(m_text[i]));
            if (ResizeCellsToPicHeight && m_picture[i])
                h.row = std::max(h.row, TableOutput::pictureHeight(*m_picture[i]));
        }
        for (qint32 r = 0; r < m_headerRows; ++r) {
            const size_t i = cell(r, c);
            applyFont(out, lastFont, m_headerFont[i], passErrors);
            h.header = std::max(h.header, out.TextHeight(m_headerText[i]));
        }
        if (m_hasFooter) {
            auto footer = [&] {
                applyFont(out, lastFont, FooterFont(c), passErrors);
                h.footer = std::max(h.footer, out.TextHeight(FooterText(c)));
            };
            if (passErrors)
                footer();
            else
                skipOnError(footer);
        }
    }
    h.row += 2.0 * m_cellYOffset;
    h.header += 2.0 * m_cellYOffset;
    if (h.footer > 0)
        h.footer += 2.0 * m_cellYOffset;
    return h;
}

float clsTablePrint::CalcNumRowsPerPage(TableOutput &objOutput, bool bWithHeader, std::optional<bool> bWithFooter)
{
    TableFont lastFont;
    const Heights h = measure(objOutput, lastFont, true);
    double room = objOutput.ScaleHeight() - m_marginTop - m_marginBottom;
    if (bWithHeader)
        room -= m_headerRows * h.header;
    if (bWithFooter.value_or(m_hasFooter))
        room -= h.footer;
    if (h.row == 0)
        throw VbError(11, QStringLiteral("Division by zero"));
    return float(std::floor(room / h.row));
}

clsTablePrint::Page clsTablePrint::startDrawing(TableOutput &out, qint32 lRowToStart, const Heights *heights) const
{
    Page page;
    page.lastFont = out.Font();
    // A layout has measured the table already: every page shares its heights.
    page.heights = heights ? *heights : measure(out, page.lastFont, false);
    page.tableRight = m_marginLeft;
    page.colPx.resize(size_t(m_cols));
    for (qint32 c = 0; c < m_cols; ++c) {
        page.tableRight += m_colWidth[size_t(c)];
        page.colPx[size_t(c)] = out.toPixelsX(m_colWidth[size_t(c)]);
    }
    page.headerRun.assign(size_t(m_cols), -1);
    page.leftPx = out.toPixelsX(m_marginLeft);
    page.insetPx = out.toPixelsX(m_cellXOffset);
    page.last = lRowToStart - 1;
    return page;
}

void clsTablePrint::DrawTable(TableOutput &objOutput, qint32 lRowToStart, qint32 lStartPage)
{
    run(objOutput, lRowToStart, lStartPage, nullptr);
}

clsTablePrint::Pages clsTablePrint::LayOut(TableOutput &objOutput, qint32 lRowToStart, qint32 lStartPage)
{
    Pages pages;
    const bool drawing = objOutput.drawing();
    objOutput.setDrawing(false);
    run(objOutput, lRowToStart, lStartPage, &pages);
    objOutput.setDrawing(drawing);
    return pages;
}

void clsTablePrint::run(TableOutput &out, qint32 lRowToStart, qint32 lStartPage, Pages *layout)
{
    const TableFont keptFont = out.Font();
    Page page = startDrawing(out, lRowToStart, nullptr);
    if (layout)
        layout->m_heights = page.heights;

    qint32 number = lStartPage;
    bool freshPage = false; // begun by the owner after NewPage
    for (;;) {
        if (layout) {
            layout->m_starts.push_back(
                {page.last, page.last, number, freshPage, out.CurrentY(), out.ScaleHeight(), out.Font(), page.lastFont});
        }
        drawPage(out, page, number, freshPage);
        if (layout)
            layout->m_starts.back().last = page.last;
        if (page.last >= m_rows - 1)
            break;
        bool topMarginAlreadySet = false;
        bool cancel = false;
        Q_EMIT NewPage(out, topMarginAlreadySet, cancel, page.last);
        if (cancel)
            break;
        if (!topMarginAlreadySet)
            out.setCurrentY(m_marginTop);
        ++number;
        std::fill(page.headerRun.begin(), page.headerRun.end(), -1);
        freshPage = true;
    }
    skipOnError([&] { out.setFont(keptFont); });
}

void clsTablePrint::DrawPage(TableOutput &objOutput, const Pages &pages, int index) const
{
    const PageStart &start = pages.m_starts.at(size_t(index));
    const TableFont keptFont = objOutput.Font();
    Page page = startDrawing(objOutput, start.lastBefore + 1, &pages.m_heights);
    objOutput.setScaleHeight(start.scaleHeight);
    objOutput.setCurrentY(start.currentY);
    skipOnError([&] { objOutput.setFont(start.font); });
    page.lastFont = start.lastFont;
    drawPage(objOutput, page, start.number, start.fresh);
    skipOnError([&] { objOutput.setFont(keptFont); });
}

void clsTablePrint::drawPage(TableOutput &out, Page &page, qint32 number, bool fresh) const
{
    const double rowHeight = page.heights.row;
    double room = out.ScaleHeight() - out.CurrentY() - m_marginBottom;
    // A page the owner has just begun that holds no row (a row or the header rows taller than a
    // page) still takes one row, cut at the page's end, so the drawing always ends.
    if (room < rowHeight && !fresh)
        return;
    page.headers = PrintHeaderOnEveryPage || number == 1;
    if (page.headers)
        room -= m_headerRows * page.heights.header;
    page.first = page.last + 1;
    qint64 fit = rowHeight > 0 ? qint64(std::floor(room / rowHeight)) : qint64(m_rows);
    fit = std::max<qint64>(fit, fresh ? 1 : 0);
    page.last = qint32(std::min<qint64>(qint64(page.last) + fit, qint64(m_rows) - 1));
    page.y0 = out.CurrentY();

    // Only the clip is put back afterwards: a saved painter state would also take back the font
    // and pen the page has set, which the output still counts as applied.
    QPainter *painter = out.painter();
    const bool cut = fresh && room < rowHeight;
    const bool clipped = painter->hasClipping();
    const QRegion clip = cut && clipped ? painter->clipRegion() : QRegion();
    if (cut) {
        const int top = out.toPixelsY(page.y0);
        painter->setClipRect(QRect(0, top, INT_MAX / 2, out.toPixelsY(out.ScaleHeight()) - top), Qt::IntersectClip);
    }
    if (page.headers)
        drawHeaderRows(out, page);
    double y = drawDataCells(out, page);
    if (page.last >= m_rows - 1 && m_hasFooter)
        y = drawFooter(out, page, y);
    if (cut) {
        painter->setClipRegion(clip);
        painter->setClipping(clipped);
    }
    out.setCurrentY(y);
}

void clsTablePrint::drawHeaderRows(TableOutput &out, Page &page) const
{
    out.setDrawWidth(m_headerLineThickness);
    if (!out.drawing()) {
        // Laid out, a heading changes nothing but the output's font, and only the cell that
        // ends a run down its column applies one.
        for (qint32 h = 0; h < m_headerRows; ++h) {
            for (qint32 c = 0; c < m_cols; ++c) {
                const bool runGoesOn = m_mergeHeaderCol[size_t(c)] && h < m_headerRows - 1
                                       && m_headerText[cell(h + 1, c)] == m_headerText[cell(h, c)];
                if (!runGoesOn)
                    applyFont(out, page.lastFont, m_headerFont[cell(h, c)], false);
            }
        }
        return;
    }
    const double rowHeight = page.heights.header;
    for (qint32 h = 0; h < m_headerRows; ++h) {
        PixelRect rect{page.leftPx + page.insetPx, 0, page.leftPx - page.insetPx, 0};
        bool draw = false;
        bool merge = false;
        for (qint32 c = 0; c < m_cols; ++c) {
            const QString &text = m_headerText[cell(h, c)];
            int &run = page.headerRun[size_t(c)];
            bool ends = true;
            if (!m_mergeHeaderCol[size_t(c)]) {
                run = -1;
            } else if (h < m_headerRows - 1 && m_headerText[cell(h + 1, c)] == text) {
                ends = false;
                if (run < 0)
                    run = h;
            }
            rect.right += page.colPx[size_t(c)];
            if (!ends) {
                // Drawn with the run's last row. The next cell starts past this column unless a
                // run along the row is open.
                if (!merge || draw)
                    rect.left = rect.right + 2 * page.insetPx;
                continue;
            }
            const qint32 start = run < 0 ? h : run;
            run = -1;
            const double top = page.y0 + start * rowHeight;
            rect.top = out.toPixelsY(top);
            rect.bottom = int(Vb::roundHalfEven(rect.top + out.pixelsY((h - start + 1) * rowHeight)));
            applyFont(out, page.lastFont, m_headerFont[cell(h, c)], false);
            if (!m_mergeHeaderRow[size_t(h)]) {
                draw = true;
            } else if (c < m_cols - 1 && m_headerText[cell(h, c + 1)] == text) {
                draw = false;
                merge = true;
            } else {
                if (merge && draw)
                    merge = false;
                draw = true;
            }
            if (draw) {
                const qint32 format = (merge && CenterMergedHeader) ? qint32(TableOutput::Center) : m_colAlignment[size_t(c)];
                skipOnError([&] { placeText(out, text, rect, format | TableOutput::NoPrefix); });
                rect.left = rect.right + 2 * page.insetPx;
            }
        }
    }
}

double clsTablePrint::drawDataCells(TableOutput &out, Page &page) const
{
    out.setDrawWidth(m_lineThickness);
    const double rowHeight = page.heights.row;
    const int rowPx = out.toPixelsY(rowHeight);
    const double dataTop = page.headers ? page.y0 + m_headerRows * page.heights.header : page.y0;
    const int dataTopPx = out.toPixelsY(dataTop);
    const qint32 count = std::max(0, page.last - page.first + 1);
    if (!out.drawing()) {
        // Laid out, a cell changes nothing but the output's font: where the page ends follows
        // from the row height alone.
        for (qint32 c = 0; c < m_cols; ++c)
            for (qint32 r = page.first; r <= page.last; ++r)
                applyFont(out, page.lastFont, m_font[cell(r, c)], false);
        return dataTop + count * rowHeight;
    }
    std::vector<int> rowRun(size_t(count), NoRun); // per row: left edge of an open run along it
    const int inset = page.insetPx;

    int left = page.leftPx + inset;
    double x = m_marginLeft;
    for (qint32 c = 0; c < m_cols; ++c) {
        PixelRect rect{left, dataTopPx, left + page.colPx[size_t(c)] - 2 * inset, dataTopPx};
        double y = dataTop;
        for (qint32 r = page.first; r <= page.last; ++r) {
            const size_t i = cell(r, c);
            applyFont(out, page.lastFont, m_font[i], false);
            rect.bottom += rowPx;
            // A run down the column never crosses the page.
            const bool ends = !m_mergeCol[size_t(c)] || r == page.last || m_text[cell(r + 1, c)] != m_text[i];
            if (ends) {
                int &run = rowRun[size_t(r - page.first)];
                bool drawn = true;
                if (!m_mergeRow[size_t(r)]) {
                    run = NoRun;
                } else if (c < m_cols - 1 && m_text[cell(r, c + 1)] == m_text[i]) {
                    drawn = false;
                    if (run == NoRun)
                        run = rect.left;
                }
                if (drawn) {
                    const int ownLeft = rect.left;
                    if (run != NoRun)
                        rect.left = run;
                    if (m_picture[i])
                        skipOnError([&] { drawPicture(out, *m_picture[i], c, rect, x, y); });
                    skipOnError([&] {
                        out.BoxPixels(rect.left - inset, rect.top, rect.right + inset, rect.bottom);
                        placeText(out, m_text[i], rect, m_colAlignment[size_t(c)] | TableOutput::NoPrefix);
                    });
                    if (run != NoRun) {
                        run = NoRun;
                        rect.left = ownLeft;
                    }
                }
                rect.top = rect.bottom;
            }
            y += rowHeight;
        }
        left = rect.right + 2 * inset;
        x += m_colWidth[size_t(c)];
    }
    return dataTop + count * rowHeight;
}

void clsTablePrint::drawPicture(TableOutput &out, const QImage &picture, qint32 col, const PixelRect &rect,
                                double x, double y) const
{
    const double width = m_colWidth[size_t(col)];
    double w = TableOutput::pictureWidth(picture);
    double p = TableOutput::pictureHeight(picture);
    w = std::min(w, width - 2.0 * m_cellXOffset);
    double d = (out.twipsY(rect.bottom - rect.top) - p) / 2.0;
    if (d < 0) {
        p += 2.0 * d;
        d = 0;
    }
    double left = out.twipsX(rect.left);
    switch (m_colAlignment[size_t(col)] & 3) {
    case TableOutput::Center: left = x + (width - w) / 2.0; break;
    case TableOutput::Right: left = x + width - m_cellXOffset - w; break;
    default: break;
    }
    out.PaintPicture(picture, left, y + d, w, p);
}

double clsTablePrint::drawFooter(TableOutput &out, Page &page, double y) const
{
    out.setDrawWidth(m_footerLineThickness);
    const double height = page.heights.footer;
    out.Box(m_marginLeft, y, page.tableRight, y + height);
    const double dataTop = page.headers ? page.y0 + m_headerRows * page.heights.header : page.y0;
    const qint32 count = std::max(0, page.last - page.first + 1);
    const int top = out.toPixelsY(dataTop) + count * out.toPixelsY(page.heights.row);
    const int bottom = int(Vb::roundHalfEven(top + out.pixelsY(height)));
    int left = page.leftPx + page.insetPx;
    double x = m_marginLeft;
    for (qint32 c = 0; c < m_cols; ++c) {
        PixelRect rect{left, top, left + page.colPx[size_t(c)] - 2 * page.insetPx, bottom};
        skipOnError([&] {
            applyFont(out, page.lastFont, FooterFont(c), false);
            placeText(out, FooterText(c), rect, m_colAlignment[size_t(c)] | TableOutput::NoPrefix);
        });
        left = rect.right + 2 * page.insetPx;
        if (c > 0)
            out.Line(x, y, x, y + height);
        x += m_colWidth[size_t(c)];
    }
    return y + height;
}
