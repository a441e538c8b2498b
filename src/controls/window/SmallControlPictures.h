#pragma once

#include <QImage>

// The pictures that come with the top bar and the picture box: our own artwork, drawn once in
// code and kept for the life of the program.
namespace SmallControlPictures {

// Background of the top bar, all 63 pixels high: left cap 8 wide, middle 1 wide (stretched),
// grip on the right edge 8 wide.
const QImage &topBarLeft();
const QImage &topBarCenter();
const QImage &topBarGrip();

// The size button's pictures, 30 x 23: 0 first state, 1 first state hovered, 2 second state,
// 3 second state hovered. Any other index gives a null image.
const QImage &sizeButton(int index);

// The picture box's placeholder, 103 x 103: a light grey head-and-shoulders silhouette with
// the words "No Picture" in grey across its lower half.
const QImage &noPicture();

} // namespace SmallControlPictures
