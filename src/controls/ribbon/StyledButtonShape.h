#pragma once

#include <QRegion>

#include <utility>
#include <vector>

// Point tests and shapes of the rounded button styles. All coordinates are whole pixels.
namespace StyledButtonGeometry {

// Whether a point of a corner lies in the quarter circle of radius r (p: offset from the
// circle's centre column, q: row counted from the circle's top).
bool InCircle(int p, int q, int r);
// Whether (x, y) lies in the rounded rectangle at (left, top) of the given size and corner
// radius. The first row and column are always outside; the last ones can be inside.
bool InRoundRect(int x, int y, int left, int top, int width, int height, int r);
// Whether (x, y) lies in the rounded-rectangle region from (x1, y1) to (x2, y2), right and
// bottom edges excluded, with corner ellipses ellipseW x ellipseH (the light band's shape).
bool inRoundRectRegion(int x, int y, int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
// Round to the nearest whole number, halves to even, on the binary value as the run-time
// converts a computed pixel or colour component.
int roundEven(double value);

} // namespace StyledButtonGeometry

// A shape of one run of pixels per row, rows counted from 0 (the rounded window shape and its
// one-pixel inset). A default-constructed shape is "none": it contains nothing.
class RoundShape
{
public:
    RoundShape() = default;
    explicit RoundShape(int rows) : m_rows(size_t(rows > 0 ? rows : 0), {1, 0}), m_valid(true) {}

    bool isValid() const { return m_valid; }
    // The run of row y covers x1..x2 (x1 > x2: the row is empty).
    void setRow(int y, int x1, int x2) { m_rows[size_t(y)] = {x1, x2}; }
    bool contains(int x, int y) const
    {
        if (y < 0 || y >= int(m_rows.size()))
            return false;
        const auto &r = m_rows[size_t(y)];
        return x >= r.first && x <= r.second;
    }
    QRegion toRegion() const;

private:
    std::vector<std::pair<int, int>> m_rows;
    bool m_valid = false;
};

// The parameters of a glossy face (light band, glow), computed from the style at each paint.
struct GlossParams
{
    int P1 = 0;  // light band: percentage per row, divided by the corner radius
    int P2 = 0;  // light band rectangle: left, top, right, bottom, corner radius
    int P3 = 0;
    int P6 = 0;
    int P5 = 0;
    int P4 = 0;
    int P7 = 0;  // glow half-width, percent of the width
    int P8 = 0;  // glow half-height, percent of the height
    int P9 = 0;  // glow centre
    int P10 = 0;
    int P11 = 0; // glow percentage step
};
