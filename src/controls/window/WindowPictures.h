#pragma once

#include <QImage>

// The pictures that come with the tab host, tab strip, tab buttons, side tabs, side bar and
// title bar: our own artwork, drawn once in code and kept for the life of the program.
namespace WindowPictures {

// Band behind the tab strip and the tab host, 657 x 20, one colour per row.
const QImage &band();

// Skin pieces of a tab button, all 24 pixels high: left end 6 wide, middle 1 wide, right
// end 6 wide. Looks: 1 current, 2 normal, 3 hovered.
enum TabLook { TabCurrent = 1, TabNormal = 2, TabHovered = 3 };
const QImage &tabLeft(int look);
const QImage &tabCenter(int look);
const QImage &tabRight(int look);
// The tab's close image, 16 x 16, transparent outside its frame.
const QImage &tabClose();

// Title backgrounds of a side tab: expanded and contracted 657 x 20, hovered 1 x 23.
const QImage &sideTabExpanded();
const QImage &sideTabContracted();
const QImage &sideTabHovered();
// Pin of a side tab, 16 x 16: unpinned (the panel contracts by itself) and pinned.
const QImage &pinUnpinned();
const QImage &pinPinned();

// Edge strips of the side bar, 5 x 126: the left edge and the drag grip on the right.
const QImage &sideBarLeft();
const QImage &sideBarGrip();

// Close pictures of the title bar, 24 x 24: normal and pale (hovered).
const QImage &titleClose();
const QImage &titleClosePale();

} // namespace WindowPictures
