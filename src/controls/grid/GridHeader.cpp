/*
 * Paints the grid's header row into m_image. DrawHeader lays out the visible columns from the
 * first scrolled column onward and paints each cell in state 1. DrawHeaderCell picks one of four
 * looks from m_themeStyle, adds a sort arrow for the sort and sub-sort columns, then draws the
 * caption. It uses the active m_painter when there is one, so it also works inside a larger paint
 * pass. ApplyThemeColor copies one of three colour presets into the grid's colour fields; the two
 * setters redraw the whole grid and report the property change.
 */
#include "DataGrid.h"

#include "VbColor.h"

#include <QLinearGradient>
#include <QPainter>

// The header row in its four looks (button, flat button, the visual-styles header drawn by hand,
// blue gradient) and three states (1 normal, 2 hot, 3 pressed), the sort arrows and the colour
// presets of ThemeColor.

namespace {

QColor bgr(quint32 value)
{
    return VbColor::toColor(value);
}

// Colour negative: the value goes through VbColor::translate first, then each channel c becomes
// 255 - c, so a channel of 200 becomes 55.
QColor inverted(quint32 value)
{
    const quint32 t = VbColor::translate(value);
    return QColor(255 - VbColor::red(t), 255 - VbColor::green(t), 255 - VbColor::blue(t));
}

void fillGradient(QPainter &p, const QRect &r, quint32 top, quint32 bottom)
{
    // An empty rect would give a zero-height gradient, so nothing is drawn.
    if (r.isEmpty())
        return;
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, bgr(top));
    g.setColorAt(1, bgr(bottom));
    p.fillRect(r, g);
}

} // namespace

int DataGrid::DrawHeader()
{
    // No header cell is hot after a full repaint.
    m_hotHeader = -1;
    int x = 0;
    for (int c = BarValue(0); c <= Cols(); ++c) {
        GridColumn &col = m_columns[size_t(c)];
        if (!col.visible)
            continue;
        // The pixelLeft values set here are the ones that DrawHeaderCell, and any later
        // single-cell redraw, use for the cell's position.
        col.pixelLeft = x;
        DrawHeaderCell(c, 1);
        x += col.pixelWidth;
    }
    return x;
}

void DataGrid::DrawHeaderCell(int i, int state)
{
    if (i < 0 || i > Cols() || m_image.isNull())
        return;
    // Outside a paint pass the function opens its own painter on m_image; the optional ends that
    // painter when the function returns.
    std::optional<QPainter> own;
    QPainter *pp = m_painter;
    if (!pp) {
        own.emplace(&m_image);
        pp = &*own;
    }
    QPainter &p = *pp;
    const GridColumn &col = m_columns[size_t(i)];
    const int L = col.pixelLeft;
    const int W = col.pixelWidth;
    // One pixel wider than the column: the next cell is drawn over that pixel.
    QRect r(L, 0, W + 1, m_headerHeight);
    p.fillRect(r, bgr(m_backColorFixed));

    QColor caption = bgr(m_foreColor);
    switch (m_themeStyle) {
    case 0: drawPushButton(p, r, state, false); break;
    case 1: drawPushButton(p, r, state, true); break;
    case 2:
        // No platform visual styles here: the hand-made imitation is the look of this style.
        DrawHeaderFallback(p, r, state);
        // The pressed state of this look fills the cell black, so the caption is drawn in the
        // negative of the fore colour to stay readable.
        if (state == 3)
            caption = inverted(m_foreColor);
        break;
    case 3: DrawGradientHeader(p, r, state); break;
    default: break;
    }

    QRect text;
    // Narrow columns get no arrow. Example: L = 50, W = 100 on the sort column puts the arrow at x
    // 138 and the text ends at x 136; without an arrow the text ends at x 143.
    if (W < 9) {
        text = QRect(QPoint(L + 3, 0), QPoint(L + W - 6 - 1, m_headerHeight - 1));
    } else if (i == m_sortCol || i == m_subSortCol) {
        if (i == m_sortCol)
            DrawSortArrow(p, L + W - 12, 6, 9, 5, col.sortOrder);
        else
            DrawSortArrow(p, L + W - 12, 6, 6, 3, col.sortOrder);
        text = QRect(QPoint(L + 3, 0), QPoint(L + W - 13 - 1, m_headerHeight - 1));
    } else {
        text = QRect(QPoint(L + 3, 0), QPoint(L + W - 6 - 1, m_headerHeight - 1));
    }
    p.setPen(caption);
    drawCellText(p, text, col.caption, col.alignment, 0);
}

void DataGrid::drawPushButton(QPainter &p, const QRect &r, int state, bool flat)
{
    // A push button fills its face with the button colour, as the system's button drawing does.
    if (state < 1 || state > 3 || r.width() < 2 || r.height() < 2)
        return;
    p.fillRect(r, bgr(VbColor::ButtonFace));
    // Draws a one-pixel frame: the top and left edges in one colour, the bottom and right in
    // another.
    auto frame = [&](const QRect &f, const QColor &topLeft, const QColor &bottomRight) {
        p.fillRect(QRect(f.left(), f.top(), f.width(), 1), topLeft);
        p.fillRect(QRect(f.left(), f.top(), 1, f.height()), topLeft);
        p.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), bottomRight);
        p.fillRect(QRect(f.right(), f.top(), 1, f.height()), bottomRight);
    };
    const QColor highlight = bgr(VbColor::ButtonHighlight);
    const QColor light = bgr(VbColor::Light3D);
    const QColor shadow = bgr(VbColor::ButtonShadow);
    const QColor dark = bgr(VbColor::DarkShadow3D);
    // Pressed gives a sunken double frame. Flat buttons show only a shadow outline while normal.
    // Every other case gives a raised two-ring border.
    if (state == 3) {
        frame(r, dark, dark);
        frame(r.adjusted(1, 1, -1, -1), shadow, shadow);
    } else if (flat && state == 1) {
        frame(r, shadow, shadow);
    } else {
        frame(r, highlight, dark);
        frame(r.adjusted(1, 1, -1, -1), light, shadow);
    }
}

void DataGrid::DrawSortArrow(QPainter &p, int x, int y, int width, int lines, int direction)
{
    const QColor color = bgr(VbColor::ButtonShadow);
    // Each line starts one pixel further in and is two pixels shorter. With width 9 and 5 lines
    // the widths are 9, 7, 5, 3, 1. Direction 1 starts at the bottom line and steps upward, so the
    // wide edge is at the bottom; any other direction puts it at the top.
    int row = direction == 1 ? y + lines - 1 : y;
    const int step = direction == 1 ? -1 : 1;
    for (int i = 0; i < lines; ++i) {
        DrawLine(p, x, row, x + width, row, color, 1);
        x += 1;
        row += step;
        width -= 2;
    }
}

void DataGrid::DrawGradientHeader(QPainter &p, QRect &r, int state)
{
    if (state < 1 || state > 3)
        return;
    const int L = r.left();
    const int T = r.top();
    int R = r.right() + 1;
    const int B = r.bottom() + 1;
    const QColor outline = bgr(0x9C613B);
    if (state == 1) {
        fillGradient(p, r, 0xFCE1CB, 0xE0A57D);
        DrawLine(p, L, T, R, T, outline, 1);
        DrawLine(p, L, B - 1, R, B - 1, outline, 1);
        DrawLine(p, R - 2, T + 2, R - 2, B - 4, bgr(0xCB8C6A), 1);
        DrawLine(p, L, T + 3, L, B - 3, bgr(0xFFFFFF), 1);
        return;
    }
    // Hot and pressed cells are one pixel narrower. The right edge is cut back on the caller's
    // rect as well, since r is passed by reference.
    R -= 1;
    r.setRight(R - 1);
    if (state == 2)
        fillGradient(p, r, 0xDCFFFF, 0x5BC0F7);
    else
        fillGradient(p, r, 0x087FE8, 0x7CDAF7);
    DrawLine(p, L, T, R, T, outline, 1);
    DrawLine(p, L, B - 1, R, B - 1, outline, 1);
    DrawLine(p, L, T + 3, L, B - 3, bgr(0xFFFFFF), 1);
}

void DataGrid::DrawHeaderFallback(QPainter &p, QRect &r, int state)
{
    const int L = r.left();
    const int T = r.top();
    const int R = r.right() + 1;
    int B = r.bottom() + 1;
    auto normalLines = [&](bool invert) {
        auto c = [&](quint32 v) { return invert ? inverted(v) : bgr(v); };
        DrawLine(p, L, B - 1, R, B - 1, c(0xB2C2C5), 1);
        DrawLine(p, L, B - 2, R, B - 2, c(0xBECFD2), 1);
        DrawLine(p, L, B - 3, R, B - 3, c(0xC8D8DC), 1);
        DrawLine(p, R - 2, T + 2, R - 2, B - 4, c(0x99A8AC), 1);
        DrawLine(p, L, T + 2, L, B - 4, c(0xFFFFFF), 1);
    };
    switch (state) {
    case 1:
        p.fillRect(r, bgr(VbColor::ButtonFace));
        normalLines(false);
        break;
    case 2:
        p.fillRect(r, bgr(0xF3F8FA));
        DrawLine(p, L + 2, B - 1, R - 2, B - 1, bgr(0x19B1F9), 1);
        DrawLine(p, L + 1, B - 2, R - 1, B - 2, bgr(0x47C2FC), 1);
        DrawLine(p, L, B - 3, R, B - 3, bgr(0x00A9F8), 1);
        break;
    case 3:
        // Pressed cells lose their bottom pixel row. They are filled black and get the normal edge
        // lines in negative colours.
        B -= 1;
        r.setBottom(B - 1);
        p.fillRect(r, QColor(0, 0, 0));
        normalLines(true);
        break;
    default:
        break;
    }
}

void DataGrid::ApplyThemeColor()
{
    struct Preset
    {
        quint32 back, fore, backSel, foreSel, focus, grid;
    };
    static const Preset presets[] = {
        {0x80000005, 0x80000008, 0x8000000D, 0x8000000E, 0x00FFFF, 0xC0C0C0}, // system
        {0x80000005, 0x80000008, 0xF1D8C9, 0x9C613B, 0x9C613B, 0xEBEBEB},     // blue
        {0x80000005, 0x80000008, 0x8FC5B5, 0xE1F9F7, 0x385D3F, 0xC0FFC0},     // green
    };
    // Only 1 to 3 select a preset; any other value, 0 included, leaves the current colours as they
    // are.
    if (m_themeColor < 1 || m_themeColor > 3)
        return;
    const Preset &p = presets[m_themeColor - 1];
    m_backColor = p.back;
    m_foreColor = p.fore;
    m_backColorSel = p.backSel;
    m_foreColorSel = p.foreSel;
    m_focusRectColor = p.focus;
    m_gridColor = p.grid;
}

void DataGrid::setThemeColor(qint32 v)
{
    m_themeColor = v;
    ApplyThemeColor();
    DrawGrid(true);
    reportChange("ThemeColor");
}

void DataGrid::setThemeStyle(qint32 v)
{
    m_themeStyle = v;
    DrawGrid(true);
    reportChange("ThemeStyle");
}
