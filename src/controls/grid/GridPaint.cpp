/*
 * Paints the grid into the m_image buffer and then schedules a viewport update. DrawGrid drives
 * each paint: it honours the Redraw setting, resizes the buffer, fills the background and draws
 * the header through DrawHeader, which returns the right edge. paintRows then draws the rows and
 * returns their bottom, and DrawGrid adds the vertical grid lines and the focus rectangle.
 * UpdateMetrics caches the check box size, image and text offsets and the header height, which
 * both the painting and the mouse code read. m_painter points at the active painter only while a
 * paint is in progress.
 */
#include "DataGrid.h"

#include "Money.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>

// The off-screen paint: every paint draws the whole visible grid into the grid's own image and
// then shows it, so the control never flickers and the screen keeps the previous picture while
// Redraw is False.

namespace {

// A rectangle given by its edges, right and bottom excluded; empty when they do not enclose it.
QRect ltrb(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive, so ltrb(0, 10, 50, 28) is 50 by 18 pixels at (0, 10).
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The low two bits pick left (0), centre (1) or right (2 and 3). Bit 4 centres vertically, taking
// precedence over bit 8, which aligns to the bottom; otherwise text sits at the top. Flags 5 give
// centre both ways.
int qtAlignment(int flags)
{
    int a = 0;
    switch (flags & 3) {
    case 0: a |= Qt::AlignLeft; break;
    case 1: a |= Qt::AlignHCenter; break;
    default: a |= Qt::AlignRight; break;
    }
    if (flags & 4)
        a |= Qt::AlignVCenter;
    else if (flags & 8)
        a |= Qt::AlignBottom;
    else
        a |= Qt::AlignTop;
    return a;
}

} // namespace

void DataGrid::UpdateMetrics()
{
    const int rowHeight = RowHeightPx();
    // Rows up to 16 pixels high get a box 4 pixels shorter than the row, so 14 gives 10; taller
    // rows get 16.
    m_checkBoxSize = rowHeight <= 16 ? rowHeight - 4 : 16;
    m_imageLeft = m_checkBoxes ? m_checkBoxSize : 3;
    m_textLeft = m_imageLeft;
    if (m_imageList) {
        // Centres the image vertically: a 20-pixel row and a 16-pixel image give an image top of
        // 2.
        m_imageTop = int(Vb::roundHalfEven((rowHeight - m_imageList->imageSize().height()) / 2.0));
        m_textLeft += m_imageList->imageSize().width() + 2;
    } else {
        m_imageTop = 0;
    }
    m_headerHeight = HeaderHeightPx();
    m_ellipsisFlag = m_displayEllipsis;
}

void DataGrid::ensureImageSize()
{
    const QSize size = viewport()->size();
    // An empty viewport leaves a null image, which DrawGrid treats as nothing to paint.
    if (size.isEmpty()) {
        m_image = QImage();
        return;
    }
    if (m_image.size() == size)
        return;
    QImage img(size, QImage::Format_RGB32);
    img.fill(VbColor::toColor(m_backColorBkg));
    // The old picture is copied to the top-left of the new buffer, so a resize while drawing is
    // held back still shows the last frame. Any new area gets the background colour.
    if (!m_image.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(img);
}

void DataGrid::showImage()
{
    // Only schedules a repaint; Qt carries it out later in its paint cycle.
    viewport()->update();
}

void DataGrid::DrawLine(QPainter &p, int x1, int y1, int x2, int y2, const QColor &color, int width)
{
    // The grid draws only level and upright lines; the end point is left out.
    const int w = std::max(width, 1);
    // The line's thickness is centred on the coordinate: width 3 at y 10 covers rows 9 to 11, and
    // width 2 covers 9 and 10. A slanted or zero-length line draws nothing.
    if (y1 == y2) {
        if (x2 < x1)
            std::swap(x1, x2);
        if (x2 > x1)
            p.fillRect(QRect(x1, y1 - w / 2, x2 - x1, w), color);
    } else if (x1 == x2) {
        if (y2 < y1)
            std::swap(y1, y2);
        if (y2 > y1)
            p.fillRect(QRect(x1 - w / 2, y1, w, y2 - y1), color);
    }
}

// Returns the colour actually used, stripes included, whether it filled, framed, or drew nothing
// because the rectangle was empty.
QColor DataGrid::fillOrFrame(QPainter &p, const QRect &r, quint32 color, bool fill, bool allowStripes, int displayRow)
{
    QColor used = VbColor::toColor(color);
    // Stripes replace the grid's own back colour only (as stored, or the system window colour).
    if (allowStripes && m_striped
        && (m_backColor == VbColor::translate(color) || m_backColor == VbColor::WindowBackground))
        used = VbColor::toColor((displayRow % 2 == 0) ? m_sBackColor1 : m_sBackColor2);
    if (r.isEmpty())
        return used;
    if (fill) {
        p.fillRect(r, used);
    } else {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), used);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), used);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), used);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), used);
    }
    return used;
}

void DataGrid::drawCheckBox(QPainter &p, const QRect &r, bool checked) const
{
    // A flat check box: a square as large as the rectangle allows, centred in it.
    const int side = std::min(r.width(), r.height());
    if (side < 3)
        return;
    const QRect box(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    p.fillRect(box, VbColor::toColor(VbColor::WindowBackground));
    const QColor frame = VbColor::toColor(VbColor::ButtonShadow);
    p.fillRect(QRect(box.left(), box.top(), side, 1), frame);
    p.fillRect(QRect(box.left(), box.bottom(), side, 1), frame);
    p.fillRect(QRect(box.left(), box.top(), 1, side), frame);
    p.fillRect(QRect(box.right(), box.top(), 1, side), frame);
    if (checked) {
        const QColor mark = VbColor::toColor(VbColor::WindowText);
        // For a 16-pixel box the tick runs from (2, 8) down to (7, 13) and up to (13, 2), relative
        // to the box. Boxes of 12 pixels or more get a 2-pixel pen.
        const int inner = side - 4;
        const QPoint a(box.left() + 2, box.top() + 2 + inner / 2);
        const QPoint b(box.left() + 2 + inner / 3, box.bottom() - 2);
        const QPoint c(box.right() - 2, box.top() + 2);
        // Saving and restoring the painter keeps the tick's pen and antialias setting from leaking
        // into later cells.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(mark, side >= 12 ? 2 : 1));
        p.drawLine(a, b);
        p.drawLine(b, c);
        p.restore();
    }
}

void DataGrid::drawCellText(QPainter &p, const QRect &r, const QString &text, int alignment, quint16 flags)
{
    if (r.width() <= 0 || text.isEmpty())
        return;
    QFont f = font();
    const bool styled = flags & (GridFlag::Bold | GridFlag::Italic | GridFlag::Underline);
    // Once any style flag is set, the other two are switched off even if the control font has
    // them.
    if (styled) {
        f.setBold(flags & GridFlag::Bold);
        f.setItalic(flags & GridFlag::Italic);
        f.setUnderline(flags & GridFlag::Underline);
    }
    // The painter's font is changed only when it differs; paintRows puts the control font back
    // afterwards.
    if (p.font() != f)
        p.setFont(f);
    QString shown = text;
    if (m_ellipsisFlag) {
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) > r.width())
            shown = fm.elidedText(text, Qt::ElideRight, r.width());
    }
    // One line only: a line break would not be shown by the original either.
    p.drawText(r, qtAlignment(alignment) | Qt::TextSingleLine, shown);
}

void DataGrid::drawFocusRect(QPainter &p, int left, int top, int right, int bottom)
{
    const QRect r = ltrb(left, top, right, bottom);
    if (r.isEmpty())
        return;
    // Style 1 frames in m_focusRectColor without stripes, style 0 draws dots, and any other style
    // draws nothing.
    if (m_focusRectStyle == 1) {
        fillOrFrame(p, r, m_focusRectColor, false, false, 0);
    } else if (m_focusRectStyle == 0) {
        // The dotted focus rectangle: every other pixel along the edges.
        const QColor dot = VbColor::toColor(VbColor::WindowText);
        // The dots start at the top-left corner and fall on every second pixel.
        for (int x = r.left(); x <= r.right(); x += 2) {
            p.fillRect(QRect(x, r.top(), 1, 1), dot);
            p.fillRect(QRect(x, r.bottom(), 1, 1), dot);
        }
        for (int y = r.top(); y <= r.bottom(); y += 2) {
            p.fillRect(QRect(r.left(), y, 1, 1), dot);
            p.fillRect(QRect(r.right(), y, 1, 1), dot);
        }
    }
}

DataGrid::Bounds DataGrid::ColumnBounds(int c) const
{
    const int first = BarValue(0);
    // Columns scrolled out to the left have no bounds and return left -1.
    if (c < first)
        return {-1, 0};
    int left = 0;
    bool anyVisible = false;
    for (int i = first; i < c && i <= Cols(); ++i) {
        if (m_columns[size_t(i)].visible) {
            left += m_columns[size_t(i)].pixelWidth;
            anyVisible = true;
        }
    }
    // The width is the column's own pixelWidth even when it is hidden, and 0 past the last column.
    int width = c <= Cols() ? m_columns[size_t(c)].pixelWidth : 0;
    // A column with no visible column before it loses the check gutter: width 80 gives left 15 and
    // width 65.
    if (m_checkBoxes && !anyVisible) {
        // The first column in view gives 15 pixels to the row check boxes.
        left = 15;
        width -= 15;
    }
    return {left, width};
}

QRect DataGrid::CheckBoxRect(int displayRow, int c, int top) const
{
    const GridColumn &col = m_columns[size_t(c)];
    // Centred on the column using its stored pixelLeft. Width 60, left 100 and a 16-pixel box give
    // 122 to 138, the same square gridMouseDown hit-tests.
    const int left = int(Vb::roundHalfEven(col.pixelWidth / 2.0 + col.pixelLeft - m_checkBoxSize / 2.0));
    const int h = (displayRow >= 0 && displayRow <= m_lastRow) ? m_rows[size_t(m_order[size_t(displayRow)])].height : RowHeightPx();
    return ltrb(left, top, left + m_checkBoxSize, top + h);
}

void DataGrid::DrawGrid(bool bForceRedraw)
{
    // While Redraw is off, the paint is only marked as pending, and AfterDrawGrid is still raised.
    if (!bForceRedraw && !m_redraw) {
        m_repaintPending = true;
        Q_EMIT AfterDrawGrid();
        return;
    }
    ensureImageSize();
    if (m_image.isNull()) {
        m_repaintPending = false;
        Q_EMIT AfterDrawGrid();
        return;
    }

    const int first = BarValue(0);
    const int visibleRows = ItemsVisible();

    {
        QPainter p(&m_image);
        // m_painter exposes the painter to code called during this paint. The inner scope ends the
        // QPainter before showImage.
        m_painter = &p;
        p.fillRect(m_image.rect(), VbColor::toColor(m_backColorBkg));
        p.setFont(font());

        const int right = DrawHeader();
        const int top = BarValue(1);
        int startRow = top;
        // One row beyond the visible count is included to draw a partly shown last row: top 10
        // with 15 visible rows paints rows 10 to 25.
        int endRow = std::min(top + visibleRows, m_lastRow);
        // BeforeDrawGrid is raised only when connected. Its handlers may remove rows, so endRow is
        // clamped again afterwards.
        if (isSignalConnected(QMetaMethod::fromSignal(&DataGrid::BeforeDrawGrid)))
            Q_EMIT BeforeDrawGrid(startRow, endRow);
        endRow = std::min(endRow, m_lastRow);

        const int bottom = paintRows(p, first, right, top, endRow);

        if (m_gridLines && top <= endRow) {
            const QColor lineColor = VbColor::toColor(m_gridColor);
            int x = 0;
            for (int c = first; c <= Cols(); ++c) {
                if (!m_columns[size_t(c)].visible)
                    continue;
                // Each vertical line runs at a visible column's left edge, from the header down to
                // the bottom of the last painted row.
                DrawLine(p, x, m_headerHeight, x, bottom, lineColor, m_gridLineWidth);
                x += m_columns[size_t(c)].pixelWidth;
            }
        }

        // Mode 2 frames the current cell. Other non-zero modes frame the row from the text start
        // to the right edge, but only with full-row select.
        if (m_hasFocus && m_focusRectMode != 0 && m_row >= 0 && m_row >= top && m_row <= endRow) {
            const int y = RowTop(m_row);
            const int h = m_rows[size_t(m_order[size_t(m_row)])].height;
            if (m_focusRectMode == 2) {
                if (m_col >= 0) {
                    const Bounds b = ColumnBounds(m_col);
                    if (b.left != -1 && b.left + b.width > 0)
                        drawFocusRect(p, b.left, y + 1, b.left + b.width, y + h);
                }
            } else if (m_fullRowSelect && right > 0) {
                drawFocusRect(p, m_textLeft, y + 1, right, y + h);
            }
        }
        m_painter = nullptr;
    }

    showImage();
    m_repaintPending = false;
    Q_EMIT AfterDrawGrid();
}

int DataGrid::paintRows(QPainter &p, int first, int right, int top, int last)
{
    // The record index table for BeforeDrawText is built once per paint, and only when something
    // is connected.
    const bool wantText = isSignalConnected(QMetaMethod::fromSignal(&DataGrid::BeforeDrawText));
    const std::vector<qint32> eventRecord = wantText ? eventRecordIndexes() : std::vector<qint32>();
    const QColor backColor = VbColor::toColor(m_backColor);
    const QColor selBack = VbColor::toColor(m_backColorSel);
    const QColor selFore = VbColor::toColor(m_foreColorSel);
    const QColor gridColor = VbColor::toColor(m_gridColor);
    int y = m_headerHeight;

    for (int pos = top; pos <= last; ++pos) {
        const qint32 record = m_order[size_t(pos)];
        const GridRow &row = m_rows[size_t(record)];
        const int h = row.height;
        // Selected rows are highlighted only in multi-select or full-row-select mode.
        const bool highlighted = (m_multiSelect || m_fullRowSelect) && (row.flags & GridFlag::Selected);
        QColor textColor;

        if (highlighted) {
            int start = 0;
            // When column 0 is in view, the gutter up to m_textLeft (at most column 0's width)
            // keeps the back colour. With m_textLeft 35, the highlight starts at 35.
            if (first == 0) {
                const int w = std::min(m_columns[0].pixelWidth, m_textLeft);
                p.fillRect(ltrb(0, y + 1, w, y + h), backColor);
                start = w;
            }
            p.fillRect(ltrb(start, y + 1, right, y + h), selBack);
            textColor = selFore;
        } else {
            // Rows fill from y + 1, leaving the row's top pixel for the horizontal grid line.
            fillOrFrame(p, ltrb(0, y + 1, right, y + h), m_backColor, true, true, pos);
        }

        int x = 0;
        for (int c = first; c <= Cols(); ++c) {
            const GridColumn &col = m_columns[size_t(c)];
            if (!col.visible)
                continue;
            const int w = col.pixelWidth;
            // A row added before this column existed has no cell for it: nothing is drawn there.
            if (size_t(c) >= row.cells.size()) {
                x += w;
                continue;
            }
            const GridCell &cell = row.cells[size_t(c)];
            if (!highlighted) {
                quint32 back = m_backColor;
                quint32 fore = m_foreColor;
                if (cell.colorEntry >= 0) {
                    back = m_colors[size_t(cell.colorEntry)].backColor;
                    fore = m_colors[size_t(cell.colorEntry)].foreColor;
                }
                // A cell colour entry with a back colour other than the grid's fills the whole
                // cell, covering any stripe.
                if (back != m_backColor)
                    p.fillRect(ltrb(x, y, x + w, y + h), VbColor::toColor(back));
                textColor = VbColor::toColor(fore);
            }

            QRect content = ltrb(x + 3, y, x + w - 3, y + h);
            if (c == 0) {
                if (m_checkBoxes)
                    drawCheckBox(p, ltrb(3, y, m_checkBoxSize, y + h), row.flags & GridFlag::Checked);
                if (m_imageList && row.image != 0) {
                    const QPixmap pic = m_imageList->picture(std::abs(row.image));
                    if (!pic.isNull()) {
                        p.save();
                        p.setClipRect(ltrb(x, y, x + w, y + h));
                        p.drawPixmap(m_imageLeft, y + m_imageTop, pic);
                        p.restore();
                    }
                }
                content = ltrb(m_textLeft + 3, y, x + w - 3, y + h);
            }

            switch (col.dataType) {
            case GridType::CheckBox:
                drawCheckBox(p, CheckBoxRect(pos, c, y), cell.flags & GridFlag::Checked);
                break;
            case GridType::ProgressBar: {
                // A progress cell keeps its percentage in its flags. Width 102 at 50% fills from x
                // + 2 to x + 50, exclusive.
                const int percent = cell.flags;
                if (percent > 0) {
                    const int end = x + int(Vb::roundHalfEven((w - 2) / 100.0 * percent));
                    p.fillRect(ltrb(x + 2, y + 2, end, y + h - 2), VbColor::toColor(m_progressBarColor));
                }
                break;
            }
            default: {
                // Drawn only: the formatted text is never written back into the cell.
                QString text = col.format.isEmpty() ? cell.text : Money::format(cell.text, col.format);
                if (wantText)
                    Q_EMIT BeforeDrawText(eventRecord[size_t(record)], c, text);
                p.setPen(textColor);
                drawCellText(p, content, text, cell.alignment, cell.flags);
                break;
            }
            }
            x += w;
        }

        if (m_gridLines)
            DrawLine(p, 0, y, right, y, gridColor, m_gridLineWidth);
        y += h;
    }
    // Puts the control font back, since drawCellText may have left a bold, italic or underlined
    // font on the painter.
    p.setFont(font());
    return y;
}
