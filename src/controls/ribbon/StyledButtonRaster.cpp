/*
 * Writes exact, unblended pixels straight into the 32-bit scan lines of a QImage, taking colours
 * as &H00BBGGRR words that toRgb turns into QRgb after VbColor::translate. point clips each pixel
 * on its own, and line plots through point. box clamps its rectangle to the image once and fills
 * whole row spans. ellipse works out one horizontal span per row and hands it to box. gradient
 * mixes two such colours component by component and returns the result in the same BBGGRR layout,
 * so it can be passed straight back to these calls.
 */
#include "StyledButtonRaster.h"

#include "StyledButtonShape.h"
#include "VbColor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace StyledButtonRaster {

QRgb toRgb(quint32 bgr)
{
    const quint32 v = VbColor::translate(bgr);
    // Red comes from the low byte and blue from bits 16..23, so 0x0000FF becomes qRgb(255, 0, 0).
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void point(QImage &image, int x, int y, quint32 bgr)
{
    // Writing through scanLine as QRgb assumes 32 bits per pixel, which is why the image must be
    // RGB32.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = toRgb(bgr);
}

void line(QImage &image, int x1, int y1, int x2, int y2, quint32 bgr)
{
    // Bresenham, stopping before the end point as the platform's line drawing did.
    const int dx = std::abs(x2 - x1);
    // dy is kept negative so that err = dx + dy weighs both axes. For (0,0) to (3,1): err starts
    // at 2, the pixels (0,0), (1,0) and (2,1) are drawn, and the loop stops on reaching (3,1).
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    // The test comes before plotting, so a line whose ends are equal draws nothing.
    while (x != x2 || y != y2) {
        point(image, x, y, bgr);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void box(QImage &image, int x1, int y1, int x2, int y2, quint32 bgr)
{
    const QRgb c = toRgb(bgr);
    // The corners may come in either order and are clamped to the image edges.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), image.width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row + left, row + right + 1, c);
    }
}

void ellipse(QImage &image, int left, int top, int right, int bottom, quint32 bgr)
{
    // The half-axes use right - 1 as the last column. For left 0 and right 11: a = 5, cx = 5.5, so
    // the pixel centres 0.5..10.5 span the ellipse.
    const double a = (right - 1 - left) / 2.0;
    const double b = (bottom - 1 - top) / 2.0;
    // A rectangle one pixel wide or high, or less, draws nothing.
    if (a <= 0 || b <= 0)
        return;
    const double cx = left + a + 0.5;
    const double cy = top + b + 0.5;
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom - 1, image.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        const double v = (y + 0.5 - cy) / b;
        const double rest = 1.0 - v * v;
        if (rest < 0)
            continue;
        const double half = a * std::sqrt(rest);
        // Pixel centres x + 0.5 within cx - half .. cx + half.
        const int xa = int(std::ceil(cx - half - 0.5));
        const int xb = int(std::floor(cx + half - 0.5));
        // A row whose span holds no pixel centre is skipped.
        if (xa <= xb)
            box(image, xa, y, xb, y, bgr);
    }
}

quint32 gradient(double t, quint32 from, quint32 to)
{
    from = VbColor::translate(from);
    to = VbColor::translate(to);
    auto mix = [t](int s, int e) {
        // Equals s + t * (e - s). For t = 0.5, s = 10 and e = 21 this gives 15.5, which rounds to
        // 16. With e = 19 it gives 14.5, which rounds to 14.
        const double v = t * e + s - t * s;
        return std::clamp(StyledButtonGeometry::roundEven(v), 0, 255);
    };
    const int r = mix(int(from & 0xFF), int(to & 0xFF));
    const int g = mix(int((from >> 8) & 0xFF), int((to >> 8) & 0xFF));
    const int b = mix(int((from >> 16) & 0xFF), int((to >> 16) & 0xFF));
    // The result is already translated and is packed back as BBGGRR.
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}

} // namespace StyledButtonRaster
