#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places and sizes in twips (1/1440 inch) and their pixels at 96 DPI: 15 twips to a pixel.
namespace Twips {

constexpr int PerPixel = 15;

// Pixels of a twips value, rounded to the nearest pixel with halves to the even value.
int toPixels(double twips);
// Pixels of a twips value on a device of the given resolution (dots per inch), halves to even.
int toPixels(double twips, double dotsPerInch);
inline int toTwips(int pixels) { return pixels * PerPixel; }

inline QPoint toPixels(int leftTwips, int topTwips) { return {toPixels(leftTwips), toPixels(topTwips)}; }
inline QSize sizeToPixels(int widthTwips, int heightTwips) { return {toPixels(widthTwips), toPixels(heightTwips)}; }
// A rectangle given as left, top, width, height in twips.
inline QRect rectToPixels(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
