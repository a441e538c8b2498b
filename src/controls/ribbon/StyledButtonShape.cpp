// The rounded styles of StyledButton and the window shape they give it.
#include "StyledButton.h"
#include "StyledButtonShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "StyledButtonRaster.h"

using namespace StyledButtonGeometry;
using namespace StyledButtonRaster;

namespace {

constexpr quint32 kWhite = 0xFFFFFF;
// Face colour that FillRounded paints on a disabled button in place of the state colour.
constexpr quint32 kDisabledFace = 0xB0C0C0;

// A value below low gives low, else one above high gives high.
int clampLowFirst(int value, int low, int high)
{
    // When high is below low, the order of the tests decides the result: a value of 0 with low 1
    // and high 0 gives 1, while a value of 16 gives 0.
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

} // namespace

// ---- geometry ----

int StyledButtonGeometry::roundEven(double value)
{
    // std::nearbyint follows the current rounding mode, which by default sends halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

bool StyledButtonGeometry::InCircle(int p, int q, int r)
{
    // A column more than r away from the centre has no chord. Otherwise q passes while its
    // distance from the centre row r is below the rounded half-chord. With r = 4 and p = 0, rows
    // 1..7 pass and row 0 fails.
    const int d = r * r - p * p;
    if (d < 0)
        return false;
    return std::abs(q - r) < roundEven(std::sqrt(double(d)));
}

bool StyledButtonGeometry::InRoundRect(int x, int y, int left, int top, int width, int height, int r)
{
    const int X = x - left;
    const int Y = y - top;
    // The point lies clear of all four corner squares.
    if (r < X && X + r < width && r < Y && Y + r < height)
        return true;
    // Each corner maps the point into InCircle's frame. For the bottom corners, Y - height + 2r
    // turns row height - r into r, the circle's centre row.
    if (Y <= r && X < r)
        return InCircle(X - r, Y, r);
    if (Y <= r && X + r > width)
        return InCircle(X - width + r, Y, r);
    if (Y + r >= height && X < r)
        return InCircle(X - r, Y - height + 2 * r, r);
    if (Y + r >= height && X + r > width)
        return InCircle(X - width + r, Y - height + 2 * r, r);
    // Edge strips: the strict tests leave column 0 and row 0 outside. With r = 2 and a 10 x 10
    // size, X = 0 and Y = 5 fails every corner test and ends here as outside.
    return 0 < X && X < width && 0 < Y && Y < height;
}

bool StyledButtonGeometry::inRoundRectRegion(int x, int y, int x1, int y1, int x2, int y2, int ellipseW, int ellipseH)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x < x1 || x >= x2 || y < y1 || y >= y2)
        return false;
    // The corner half-axes are capped at half the rectangle. A zero axis means square corners, so
    // every pixel inside the bounds counts.
    const double a = std::min(std::abs(ellipseW), x2 - x1) / 2.0;
    const double b = std::min(std::abs(ellipseH), y2 - y1) / 2.0;
    if (a <= 0 || b <= 0)
        return true;
    // Pixel centres in a corner square are tested against that corner's ellipse.
    const double px = x + 0.5;
    const double py = y + 0.5;
    double cx = px;
    double cy = py;
    // The centre is clamped into the inner rectangle, so only pixels in a corner square are
    // measured against an ellipse. With x1 = 0 and a = 4, pixel 0 has px = 0.5 and cx = 4, giving
    // u = -0.875.
    if (px < x1 + a)
        cx = x1 + a;
    else if (px > x2 - a)
        cx = x2 - a;
    if (py < y1 + b)
        cy = y1 + b;
    else if (py > y2 - b)
        cy = y2 - b;
    const double u = (px - cx) / a;
    const double v = (py - cy) / b;
    return u * u + v * v <= 1.0;
}

QRegion RoundShape::toRegion() const
{
    QList<QRect> rects;
    for (size_t y = 0; y < m_rows.size(); ++y) {
        const auto &r = m_rows[y];
        // Rows never set keep the {1, 0} run and add no rectangle.
        if (r.first <= r.second)
            rects.append(QRect(r.first, int(y), r.second - r.first + 1, 1));
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

// ---- window shape ----

RoundShape StyledButton::MakeRoundRegion(int left, int top, int width, int height, int radius)
{
    // Side effect: the radius, raised to at least 1, is stored in m_cornerRadius, which the
    // painters read later.
    m_cornerRadius = std::max(radius, 1);
    const int E = left + width;
    const int rows = top + height;
    RoundShape shape(rows);
    for (int y = 0; y < rows; ++y) {
        int k = 0;
        bool found = false;
        // Only the left half is scanned for the first inside column k. The row is then mirrored to
        // E - k, so every run is symmetric. Rows above top find nothing and stay empty.
        for (int x = 0; x <= E / 2; ++x) {
            if (InRoundRect(x, y, left, top, width, height, m_cornerRadius)) {
                found = true;
                break;
            }
            ++k;
        }
        if (found)
            shape.setRow(y, k, E - k);
    }
    return shape;
}

void StyledButton::ApplyRegion()
{
    // Starts as "none", so the square styles below leave no inner shape.
    m_innerRegion = RoundShape();
    const int W = width();
    const int H = height();
    int r = 0;
    // Example for style 2 with W = 95 and H = 31: 31 / 2 + 1 = 16, capped at 47, gives r = 16.
    switch (m_style) {
    case 2:
    case 4:
    case 5: r = clampLowFirst(H / 2 + 1, 1, W / 2); break;
    case 3: r = 12; break;
    case 6: r = clampLowFirst(H / 3, 1, W / 3); break;
    case 7: r = clampLowFirst(H / 4 + 1, 1, W / 4); break;
    default:
        clearMask();
        return;
    }
    // The outer shape clips the widget. The shape inset by one pixel is what FillRounded uses to
    // tell the border ring from the face.
    setMask(MakeRoundRegion(0, 0, W, H, r).toRegion());
    m_innerRegion = MakeRoundRegion(1, 1, W - 2, H - 2, r);
}

// ---- glossy styles 2, 3, 4, 5 and 7 ----

quint32 StyledButton::baseColor(int vState) const
{
    switch (vState) {
    case Hover: return m_colorButtonHover;
    case Pressed:
    case CheckedLook: return m_colorButtonDown;
    default: return m_colorButtonUp;
    }
}

void StyledButton::PaintRounded(int vState)
{
    // A state outside Normal..CheckedLook paints nothing.
    if (vState < Normal || vState > CheckedLook)
        return;
    const int W = width();
    const int H = height();
    const int R = m_cornerRadius;
    const int halfW = roundEven(W / 2.0);
    GlossParams p;
    switch (m_style) {
    // The braces fill the fields in declaration order: P1, P2, P3, P6, P5, P4, P7, P8, P9, P10,
    // P11. That is band percentage, band left, top, right, bottom, band corner radius, then the
    // glow values.
    case 2: p = {50, R / 2, 1, W + 2 * R, roundEven(1.1 * R), R / 2, 300, 60, halfW, H, 120}; break;
    case 3:
        // H == 0 guards the division. For H = 31: 700 / 31 = 22, so 100 - 22 gives 78.
        p = {70, R / 3, 0, W + 2 * R, 12, 10, 200, H == 0 ? 80 : std::min(100 - 700 / H, 80), halfW, H, 130};
        break;
    case 4: p = {70, R / 3 - 1, 0, W + 2 * R, R, R / 2, 200, 70, halfW, H, 130}; break;
    case 5: p = {40, -1 - R / 2, -R, W + 2 * R, R + 1, R, 60, 60, halfW, H, 130}; break;
    default: // 7
        p = {50, roundEven(R / 2.0), 2, W - R, R + 1, roundEven(R / 2.0), 60, 60, halfW, roundEven(H / 2.0), 100};
        break;
    }
    FillRounded(W, H, baseColor(vState), p);
}

void StyledButton::FillRounded(int w, int h, quint32 colour, const GlossParams &p)
{
    // The radius divides the band percentage below, so it must not be 0.
    if (m_cornerRadius < 1)
        m_cornerRadius = 1;
    quint32 bright = m_colorBright;
    if (!m_enabled) {
        colour = kDisabledFace;
        bright = kWhite;
    }
    int brightness = m_borderBrightness;
    int darkness = -m_borderBrightness;
    const quint32 border = m_borderBrightness >= 0 ? BlendColors(colour, kWhite, brightness)
                                                   : BlendColors(colour, 0, darkness);

    // Painting order: the face fills the whole image, the glow goes over it, then the border and
    // the band go on top.
    box(m_back, 0, 0, w - 1, h - 1, colour);
    PaintGlow(p, w, h, colour, bright);

    // The border ring (left half outside the inset shape, mirrored), and on the rows the light
    // band crosses, the band fading from white towards the face colour.
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w / 2; ++j) {
            if (!m_innerRegion.contains(j, i)) {
                point(m_back, j, i, border);
                point(m_back, w - j, i, border);
            } else if (inRoundRectRegion(j, i, p.P2, p.P3, p.P6, p.P5, 2 * p.P4, 2 * p.P4)) {
                // Integer steps per row: with P1 = 50 and R = 16, row 8 gives 25.
                int percentage = p.P1 * i / m_cornerRadius;
                line(m_back, j, i, w - j + 1, i, BlendColors(kWhite, colour, percentage));
                break;
            }
        }
    }
}

void StyledButton::PaintGlow(const GlossParams &p, int w, int h, quint32 colour, quint32 bright)
{
    // For w = 95 and P7 = 300: rx = 285. For h = 31 and P8 = 60: ry = 19.
    const int rx = roundEven(double(w) * p.P7 / 100.0);
    const int ry = roundEven(double(h) * p.P8 / 100.0);
    int left = p.P9 - rx;
    int top = p.P10 - ry;
    int right = p.P9 + rx;
    int bottom = p.P10 + ry;
    // A half-axis of 0 would divide by zero: too small a button shows no glow.
    if (rx == 0 || ry == 0)
        return;
    float sx = 1;
    float sy = 1;
    // With that example, sx = 15, so each ring shrinks by 15 columns and 1 row, and the ellipse
    // keeps its proportions.
    if (rx > ry)
        sx = float(rx) / float(ry);
    else
        sy = float(ry) / float(rx);
    const int stepX = roundEven(sx);
    const int stepY = roundEven(sy);

    quint32 fill = colour;
    int e = 1;
    // Concentric ellipses, each painted over the last, until the box collapses.
    while (right - left > 0 && bottom - top > 0) {
        ellipse(m_back, left, top, right, bottom, fill);
        left += stepX;
        right -= stepX;
        top += stepY;
        bottom -= stepY;
        ++e;
        // With P11 = 120 and ry = 19, ring 2 gives 240 / 19 = 12.63, which rounds to 13.
        int percentage = roundEven(double(p.P11) * e / ry);
        fill = BlendColors(colour, bright, percentage);
    }
}

// ---- style 6 ----

void StyledButton::PaintStyle6(int vState)
{
    if (vState < Normal || vState > CheckedLook)
        return;
    // w and h are passed as last indices, one less than the size.
    ShadeStyle6(width() - 1, height() - 1, baseColor(vState));
}

void StyledButton::ShadeStyle6(int w, int h, quint32 colour)
{
    const int R = m_cornerRadius;
    int half = 50;
    const quint32 dark = BlendColors(0, colour, half);
    quint32 light = 0;
    for (int j = 0; j <= h; ++j) {
        // light is recomputed only on the first R rows, and later rows keep the last value.
        if (j < R) {
            int pct = j * 30 / R;
            light = BlendColors(kWhite, colour, pct);
        }
        if (h == 0)
            continue; // a button one pixel high has no shading to divide
        // 100 on the top and bottom rows and 0 in the middle: with h = 30, row 0 gives 100 and row
        // 15 gives 0.
        int p = std::abs(((2 * j - h) * 100) / h);
        const quint32 shade = BlendColors(colour, m_colorBright, p);
        for (int i = 0; i <= w / 2; ++i) {
            quint32 c;
            // Inside the inset shape, the pixels in the first small rectangle but not in the one
            // starting at row R / 2 form a thin top highlight. The ring between the inset and the
            // outer shape gets the dark colour, and pixels outside both are left as they are.
            if (InRoundRect(i, j, 1, 1, w - 2, h - 2, R)) {
                const bool a = InRoundRect(i, j, 4, 2, w - R, 2 * R - 1, (2 * R) / 3);
                const bool b = InRoundRect(i, j, 4, R / 2, w - R, 2 * R - 1, (2 * R) / 3);
                c = a && !b ? light : shade;
            } else if (InRoundRect(i, j, 0, 0, w, h, R)) {
                c = dark;
            } else {
                continue;
            }
            point(m_back, i, j, c);
            point(m_back, w - i, j, c);
        }
    }
}
