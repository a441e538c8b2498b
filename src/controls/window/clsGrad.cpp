/*
 * Computes and paints a linear gradient. Sweep lays a line at right angles to the gradient, long
 * enough to cross the area at any angle, moves it just outside the starting edge and steps it one
 * pixel at a time until it is past the far edge, recording each position's end points. BlendColors
 * then gives one colour per line. DrawGradient paints the lines and reports Sweep's failures in a
 * message box; Draw applies it to a whole image.
 */
#include "clsGrad.h"

#include "Dialogs.h"
#include "VbColor.h"
#include "VbError.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

struct PointF
{
    float x;
    float y;
};

double safeDivide(double numerator, double denominator)
{
    return denominator == 0.0 ? 0.0 : numerator / denominator;
}

// Whole number of a coordinate: nearest, halves to even, overflow outside 32 bits.
qint32 toWhole(double value)
{
    const double r = std::nearbyint(value);
    // NaN fails both comparisons and so raises Overflow too.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw VbError(VbError::Overflow);
    return qint32(r);
}

// Turns the point about the centre; a positive angle turns it counter-clockwise on the screen.
void rotatePoint(const PointF &centre, PointF &point, float angle)
{
    const float a = float(double(angle) * 0.017453292519943278);
    const float dx = float(double(point.x) - double(centre.x));
    const float dy = float(double(point.y) - double(centre.y));
    const double c = std::cos(double(a));
    const double s = std::sin(double(a));
    // With y growing downward, turning a point one pixel right of the centre by 90 degrees (c 0, s
    // 1) gives x = cx and y = cy - 1, one pixel above it.
    point.x = float(double(centre.x) + double(dx) * c + double(dy) * s);
    point.y = float(double(centre.y) - double(dx) * s + double(dy) * c);
}

bool inRange(double angle, double from, double to)
{
    return angle >= from && angle <= to;
}

} // namespace

quint32 clsGrad::translated(quint32 value)
{
    if ((value & 0x80000000u) && (value & 0x7FFFFFFFu) <= 24)
        return VbColor::translate(value);
    return value;
}

float clsGrad::reducedAngle(double degrees)
{
    // Example: -90 gives -90 - 360 * (-1) = 270, and 720 gives 0.
    return float(degrees - 360.0 * std::floor(degrees / 360.0));
}

qint32 clsGrad::BlendColors(quint32 lColor1, quint32 lColor2, qint32 lSteps,
                            std::vector<quint32> &laRetColors)
{
    if (lSteps < 2)
        lSteps = 2;
    const int r1 = VbColor::red(lColor1), g1 = VbColor::green(lColor1), b1 = VbColor::blue(lColor1);
    const int r2 = VbColor::red(lColor2), g2 = VbColor::green(lColor2), b2 = VbColor::blue(lColor2);
    // The divisor is the count, not the count less one: the last step is a double one.
    const float rStep = float(safeDivide(r2 - r1, lSteps));
    const float gStep = float(safeDivide(g2 - g1, lSteps));
    const float bStep = float(safeDivide(b2 - b1, lSteps));

    // Example: red 0 to 100 in 5 steps gives a step of 20; entries 1 to 3 get 20, 40 and 60, and
    // the last is 100.
    laRetColors.assign(size_t(lSteps), 0);
    laRetColors.front() = lColor1;
    laRetColors.back() = lColor2;
    for (qint32 i = 1; i <= lSteps - 2; ++i) {
        const qint32 r = toWhole(double(i) * rStep + r1);
        const qint32 g = toWhole(double(i) * gStep + g1);
        const qint32 b = toWhole(double(i) * bStep + b1);
        laRetColors[size_t(i)] = quint32(r + g * 256 + b * 65536);
    }
    return lSteps;
}

GradientSweep clsGrad::Sweep(qint32 lWidth, qint32 lHeight) const
{
    const PointF centre{float(std::floor(lWidth / 2.0)), float(std::floor(lHeight / 2.0))};
    const double m = std::max(lWidth, lHeight);
    // Half the diagonal of an m-sided square plus one pixel: a 100 by 50 area gives m 100 and
    // radius (141.42 + 2) / 2, about 71.71, around centre (50, 25).
    const float radius = float((std::sqrt(m * m + m * m) + 2.0) / 2.0);
    PointF p0{float(double(centre.x) - radius), centre.y};
    PointF p1{float(double(centre.x) + radius), centre.y};

    // The line lies across the gradient direction.
    const float lineAngle = reducedAngle(double(m_angle) + 90.0);
    rotatePoint(centre, p0, lineAngle);
    rotatePoint(centre, p1, lineAngle);

    // A line at least as tall as it is wide is swept sideways; a flatter one is swept vertically.
    const bool steep = std::fabs(double(p0.x) - double(p1.x)) <= std::fabs(double(p0.y) - double(p1.y));
    const double angle = m_angle;
    float xOffset = 0, yOffset = 0;
    int xStep = 0, yStep = 0;
    const float maxX = std::max(p0.x, p1.x), minX = std::min(p0.x, p1.x);
    const float maxY = std::max(p0.y, p1.y), minY = std::min(p0.y, p1.y);
    // The offsets place the line just outside the start edge. Steep lines sit at or left of x 0
    // and step right, or start from x = lWidth and step left. Flatter lines start from the bottom
    // and rise, or start above the top and descend.
    if (steep) {
        if (inRange(angle, 0, 90)) {
            xOffset = float(-double(maxX)), xStep = 1;
        } else if (inRange(angle, 90, 180) || inRange(angle, 180, 270)) {
            xOffset = float(double(lWidth) - minX), xStep = -1;
        } else {
            xOffset = float(-double(maxX)), xStep = 1;
        }
    } else {
        if (inRange(angle, 0, 90) || inRange(angle, 90, 180)) {
            yOffset = float(double(lHeight) - minY), yStep = -1;
        } else {
            yOffset = float(-double(maxY)), yStep = 1;
        }
    }

    GradientSweep sweep;
    auto &pts = sweep.points;
    pts.reserve(1000);
    pts.emplace_back(toWhole(double(p0.x) + xOffset), toWhole(double(p0.y) + yOffset));
    pts.emplace_back(toWhole(double(p1.x) + xOffset), toWhole(double(p1.y) + yOffset));
    auto beyondFarEdge = [&](const QPoint &p) {
        if (xStep > 0)
            return p.x() > lWidth;
        if (xStep < 0)
            return p.x() < 0;
        if (yStep > 0)
            return p.y() > lHeight;
        return p.y() < 0;
    };
    for (;;) {
        if (pts.size() % 1000 == 0)
            pts.reserve(pts.size() + 1000);
        const QPoint &back2 = pts[pts.size() - 2];
        pts.emplace_back(back2.x() + xStep, back2.y() + yStep);
        // The test follows every point, so the loop may stop right after a start point, leaving
        // the odd entry GradientSweep ignores. A point counts as beyond only when strictly past
        // lWidth or lHeight, or below 0.
        if (beyondFarEdge(pts[pts.size() - 2]) && beyondFarEdge(pts.back()))
            break;
    }
    pts.shrink_to_fit();

    const qint32 n = qint32(pts.size());
    // Rounding half the point count never gives fewer colours than lines: 7 points make 3 lines
    // and 4 colours, 6 points make 3 and 3, so palette[j] exists for every line.
    BlendColors(m_color1, m_color2, toWhole(n / 2.0), sweep.palette);
    return sweep;
}

qint32 clsGrad::DrawGradient(QPainter &hDc, qint32 lWidth, qint32 lHeight) const
{
    GradientSweep sweep;
    try {
        // Overflow from toWhole and allocation failure from a huge sweep end in a message box and
        // a 0 result.
        sweep = Sweep(lWidth, lHeight);
    } catch (const VbError &e) {
        Vb::MsgBox(e.description(), Vb::vbExclamation, QStringLiteral("GradientRect"));
        return 0;
    } catch (const std::bad_alloc &) {
        Vb::MsgBox(QStringLiteral("Out of memory"), Vb::vbExclamation, QStringLiteral("GradientRect"));
        return 0;
    }

    const bool antialiased = hDc.testRenderHint(QPainter::Antialiasing);
    // Antialiasing is off so each one-pixel line fills whole pixels; the hint and the pen are
    // restored afterwards.
    hDc.setRenderHint(QPainter::Antialiasing, false);
    const QPen kept = hDc.pen();
    for (int j = 0; j < sweep.lineCount(); ++j) {
        // A flat cap leaves out the end pixel, as a pen line to a point does.
        hDc.setPen(QPen(VbColor::toColor(sweep.palette[size_t(j)]), 1, Qt::SolidLine, Qt::FlatCap));
        hDc.drawLine(sweep.points[size_t(2 * j)], sweep.points[size_t(2 * j + 1)]);
    }
    hDc.setPen(kept);
    hDc.setRenderHint(QPainter::Antialiasing, antialiased);
    return sweep.result();
}

bool clsGrad::Draw(QImage &picObj) const
{
    if (picObj.width() <= 1 || picObj.height() <= 1)
        return false;
    QPainter painter;
    if (!painter.begin(&picObj)) {
        Vb::MsgBox(QStringLiteral("The picture cannot be painted on"), Vb::vbExclamation);
        return false;
    }
    return DrawGradient(painter, picObj.width(), picObj.height()) > 0;
}
