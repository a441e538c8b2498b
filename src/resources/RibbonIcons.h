#pragma once

#include "ImageList.h"

// The pictures of the main window's ribbon buttons, in image-list order (index 1 is the trip
// MANAGE button's, 23 the GINList button's), 32 x 32 pixels each.
namespace RibbonIcons {

constexpr int Count = 23;

// A new image list holding the pictures 1 to Count.
ImageList imageList();

} // namespace RibbonIcons
