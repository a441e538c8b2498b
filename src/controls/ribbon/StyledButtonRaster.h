#pragma once

#include <QImage>
#include <QtGlobal>

// Exact pixel drawing into the button's back image (RGB32), in &H00BBGGRR colours. Nothing is
// antialiased and pixels outside the image are dropped.
namespace StyledButtonRaster {

void point(QImage &image, int x, int y, quint32 bgr);
// A one-pixel line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
void line(QImage &image, int x1, int y1, int x2, int y2, quint32 bgr);
// Every pixel from x1 to x2 and from y1 to y2, both ends included.
void box(QImage &image, int x1, int y1, int x2, int y2, quint32 bgr);
// The ellipse inscribed in the rectangle (left, top)-(right, bottom) filled without an
// outline: the pixels whose centres lie inside the ellipse spanning left..right - 1 and
// top..bottom - 1.
void ellipse(QImage &image, int left, int top, int right, int bottom, quint32 bgr);
// The colour at t of a gradient: each component t * e + s - t * s, rounded halves to even
// (t above 1 extrapolates; components are kept within 0..255).
quint32 gradient(double t, quint32 from, quint32 to);

// A stored colour (system colours translated) as an image pixel.
QRgb toRgb(quint32 bgr);

} // namespace StyledButtonRaster
