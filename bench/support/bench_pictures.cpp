/*
 * Compares two pictures of one size pixel by pixel and puts the result in words. comparePictures
 * converts both to 32-bit ARGB, counts the pixels that find no match and grows a bounding box
 * around them. Each channel, alpha included, may differ by a tolerance. With a reach, a pixel may
 * also find its match among its neighbours. describe turns the result into text, and
 * pictureDifference does both with exact matching.
 */
#include "bench_pictures.h"

#include <algorithm>
#include <cstdlib>

namespace Bench {

namespace {

// Every channel must lie within the tolerance: with tolerance 2, red 200 against 202 passes and
// against 203 fails.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Whether the pixel at (x, y) of `a` has a match in `b` within the reach.
bool matched(const QImage &a, const QImage &b, int x, int y, int tolerance, int reach)
{
    // The window is clipped to the picture's edges: with reach 1, the pixel at (0, 0) is checked
    // against the four pixels (0..1, 0..1).
    const QRgb colour = reinterpret_cast<const QRgb *>(a.constScanLine(y))[x];
    for (int v = std::max(0, y - reach); v <= std::min(b.height() - 1, y + reach); ++v) {
        const auto *line = reinterpret_cast<const QRgb *>(b.constScanLine(v));
        for (int u = std::max(0, x - reach); u <= std::min(b.width() - 1, x + reach); ++u)
            if (near(colour, line[u], tolerance))
                return true;
    }
    return false;
}

} // namespace

PictureDifference comparePictures(const QImage &shown, const QImage &wanted, int tolerance, int reach)
{
    PictureDifference d;
    d.size = shown.size();
    d.wantedSize = wanted.size();
    // Pictures of different sizes are not compared at all: no pixels are counted and the box stays
    // empty, yet none() is false because the sizes differ.
    if (d.size != d.wantedSize)
        return d;
    // Converting first lets every row be read as a plain array of QRgb, whatever format each
    // picture came in.
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32), b = wanted.convertToFormat(QImage::Format_ARGB32);
    // The box starts inverted (left at the width, right at -1), so the first differing pixel sets
    // all four sides.
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (near(lineA[x], lineB[x], tolerance))
                continue;
            // A pixel that fails the exact test is forgiven only when it finds a neighbour in the
            // other picture and the other picture's pixel in its place finds one back; if either
            // search fails, the pixel counts.
            if (reach > 0 && matched(a, b, x, y, tolerance, reach) && matched(b, a, x, y, tolerance, reach))
                continue;
            ++d.pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // QRect built from two corners is inclusive: pixels differing at (3, 4) and (20, 9) give a box
    // 18 wide and 6 high.
    if (d.pixels > 0)
        d.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return d;
}

QString describe(const PictureDifference &d)
{
    if (d.none())
        return QString();
    if (d.size != d.wantedSize)
        return QStringLiteral("%1 x %2 pixels against %3 x %4")
            .arg(d.size.width())
            .arg(d.size.height())
            .arg(d.wantedSize.width())
            .arg(d.wantedSize.height());
    return QStringLiteral("%1 of its %2 x %3 pixels differ, within (%4, %5) to (%6, %7)")
        .arg(d.pixels)
        .arg(d.size.width())
        .arg(d.size.height())
        .arg(d.box.left())
        .arg(d.box.top())
        .arg(d.box.right())
        .arg(d.box.bottom());
}

QString pictureDifference(const QImage &shown, const QImage &wanted)
{
    return describe(comparePictures(shown, wanted));
}

} // namespace Bench
