#pragma once

// Pictures compared pixel by pixel: a screen against the picture it must show, a rendered page
// against the page wanted.

#include <QImage>
#include <QRect>
#include <QString>

namespace Bench {

// How a picture differs from the one wanted: the sizes, and where they are of one size, how many
// pixels differ and the smallest rectangle that holds them.
struct PictureDifference
{
    QSize size, wantedSize;
    qint64 pixels = 0;
    QRect box;

    bool none() const { return size == wantedSize && pixels == 0; }
};

// Compares a picture with the one wanted. A pixel differs when no pixel of the other picture
// within `reach` pixels of it (0: only the one in its place) has its colour, each channel within
// `tolerance` of 255; counted both ways, so that what either picture shows alone counts.
PictureDifference comparePictures(const QImage &shown, const QImage &wanted, int tolerance = 0, int reach = 0);

// The difference in words ("12 of its 480 x 640 pixels differ, within (3, 4) to (20, 9)"), empty
// when there is none; the pixels compared exactly.
QString pictureDifference(const QImage &shown, const QImage &wanted);
QString describe(const PictureDifference &difference);

} // namespace Bench
