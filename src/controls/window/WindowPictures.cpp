/*
 * Draws the tab, side tab, side bar and title bar artwork pixel by pixel, or with QPainter for the
 * pin. Each public accessor builds its picture on first call, keeps it in a function-local static,
 * and returns a reference to it afterwards. The tab pieces for each look are built from one
 * TabLookColors record, so the left end, the middle and the mirrored right end share the same
 * colours row for row. lookIndex maps a TabLook value to the slot order used by the three tab
 * arrays. mix is the shared per-channel blend behind every shaded column.
 */
#include "WindowPictures.h"

#include <QColor>
#include <QPainter>
#include <QTransform>

#include <array>
#include <cmath>

namespace {

QRgb mix(QRgb a, QRgb b, double t)
{
    // Blends each channel linearly and rounds to the nearest integer; for example, mix of 0 and
    // 255 at t = 0.5 gives 127.5, which rounds to 128.
    auto c = [t](int x, int y) { return int(std::nearbyint(x + (y - x) * t)); };
    return qRgb(c(qRed(a), qRed(b)), c(qGreen(a), qGreen(b)), c(qBlue(a), qBlue(b)));
}

// A picture whose rows shade from one colour to another.
// A 5 x 126 strip whose five columns each have one colour (the side bar's edge and grip).
QImage columnStrip(const QRgb (&cols)[5])
{
    // Opaque RGB32, every row identical: column x gets cols[x].
    QImage i(5, 126, QImage::Format_RGB32);
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 5; ++x)
            i.setPixel(x, y, cols[x]);
    return i;
}

QImage verticalGradient(int width, int height, QRgb top, QRgb bottom)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // t runs from 0 on the first row to 1 on the last; a one-row image uses t = 0 and avoids
        // dividing by zero. With height 20, row 19 gets exactly the bottom colour.
        const QRgb c = mix(top, bottom, height > 1 ? double(y) / (height - 1) : 0.0);
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, c);
    }
    return img;
}

// Colours of one tab look: the face column and the outer edge column.
struct TabLookColors
{
    // One colour per row, 0 to 23; row 23 is the tab's bottom line.
    std::array<QRgb, 24> face;
    // edgeTop and edgeBottom are the ends of the outer edge's vertical blend.
    QRgb edgeTop;
    QRgb edgeBottom;
    // When set, row 0 is a grey top line, so the side edge starts one row lower.
    bool topLine;
};

TabLookColors tabLookColors(int look)
{
    TabLookColors c{};
    switch (look) {
    case WindowPictures::TabCurrent:
        // Current tab: plain white face with a grey bottom row and no top line.
        for (int y = 0; y < 23; ++y)
            c.face[y] = qRgb(255, 255, 255);
        c.face[23] = qRgb(199, 199, 199);
        c.edgeTop = qRgb(185, 185, 185);
        c.edgeBottom = qRgb(210, 210, 210);
        c.topLine = false;
        break;
    case WindowPictures::TabHovered:
        for (int y = 0; y < 23; ++y)
            c.face[y] = mix(qRgb(252, 253, 254), qRgb(208, 221, 242), y / 22.0);
        c.face[23] = qRgb(136, 150, 171);
        c.edgeTop = qRgb(182, 183, 184);
        c.edgeBottom = qRgb(167, 179, 198);
        c.topLine = false;
        break;
    default:
        // Any other look value falls here and gets the normal look: a grey row 0, then rows 1 to
        // 22 shaded over (y - 1) / 21.
        c.face[0] = qRgb(185, 185, 185);
        for (int y = 1; y < 23; ++y)
            c.face[y] = mix(qRgb(223, 223, 223), qRgb(254, 254, 254), (y - 1) / 21.0);
        c.face[23] = qRgb(225, 225, 225);
        c.edgeTop = qRgb(207, 207, 207);
        c.edgeBottom = qRgb(222, 222, 222);
        c.topLine = true;
        break;
    }
    return c;
}

// The left end of a tab; the right end is its mirror. The outer edge runs down column 0 and
// turns inward over the bottom rows, so the lower corner is rounded; outside it is white.
QImage tabEnd(int look, bool right)
{
    const TabLookColors c = tabLookColors(look);
    QImage img(6, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 6; ++x)
            img.setPixel(x, y, c.face[y]);
    // The outer edge blends down column 0 to row 20; with a top line it starts at row 1, so its
    // blend divides by 19 instead of 20.
    const int firstEdgeRow = c.topLine ? 1 : 0;
    for (int y = firstEdgeRow; y <= 20; ++y)
        img.setPixel(0, y, mix(c.edgeTop, c.edgeBottom, double(y - firstEdgeRow) / (20 - firstEdgeRow)));
    // The rounded corner: the edge steps one column inward per row.
    const QRgb outside = qRgb(255, 255, 255);
    // Rows 21 to 23 each move the edge one column inward: row 21 has white at x 0 and edge at x 1,
    // row 22 white at 0 to 1 and edge at 2, row 23 white at 0 to 2 and the bottom-line colour at
    // 3.
    for (int step = 1; step <= 3; ++step) {
        const int y = 20 + step;
        for (int x = 0; x < step; ++x)
            img.setPixel(x, y, outside);
        img.setPixel(step, y, y == 23 ? c.face[23] : c.edgeBottom);
    }
    // A horizontal flip only, so the right end keeps the same rows and its rounding falls on the
    // lower right.
    return right ? img.mirrored(true, false) : img;
}

QImage tabCenterImage(int look)
{
    const TabLookColors c = tabLookColors(look);
    QImage img(1, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        img.setPixel(0, y, c.face[y]);
    return img;
}

int lookIndex(int look)
{
    // Maps to the array slots built in the order current, normal, hovered; any unknown look uses
    // slot 1, the normal pictures.
    return look == WindowPictures::TabCurrent ? 0 : look == WindowPictures::TabHovered ? 2 : 1;
}

// The title bar's close square: 18 x 18 in a 24 x 24 picture, corners cut, face shading
// downwards, a diagonal cross two pixels thick.
QImage titleCloseImage(QRgb frame, QRgb faceTop, QRgb faceBottom, QRgb cross)
{
    // ARGB with a transparent fill, so the cut corners and the 3-pixel margin show what lies
    // behind.
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 3; y <= 20; ++y) {
        for (int x = 3; x <= 20; ++x) {
            // dx and dy are the distances to the nearest side; dx + dy below 2 drops three pixels
            // per corner, for example (3,3), (4,3) and (3,4).
            const int dx = std::min(x - 3, 20 - x);
            const int dy = std::min(y - 3, 20 - y);
            if (dx + dy < 2)
                continue;
            QRgb c = mix(faceTop, faceBottom, (y - 3) / 17.0);
            // The frame covers the outer ring plus the pixels with dx + dy == 2, such as (4,4),
            // which close the diagonal cut.
            if (dx == 0 || dy == 0 || dx + dy == 2)
                c = frame;
            else if (x >= 8 && x <= 15 && y >= 8 && y <= 15 && (x - y == 0 || x - y == 1 || x + y == 23 || x + y == 24))
                c = cross;
            img.setPixel(x, y, c);
        }
    }
    return img;
}

QImage tabCloseImage()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 2; y <= 13; ++y) {
        for (int x = 2; x <= 13; ++x) {
            // The square spans pixels 2 to 13; only its four exact corner pixels are left
            // transparent.
            const int dx = std::min(x - 2, 13 - x);
            const int dy = std::min(y - 2, 13 - y);
            if (dx + dy == 0)
                continue; // rounded corner
            QRgb c = qRgb(247, 247, 247);
            if (dx == 0 || dy == 0)
                c = qRgb(180, 180, 180);
            else if (x >= 5 && x <= 10 && y >= 5 && y <= 10 && (x == y || x + y == 15))
                c = qRgb(105, 105, 105);
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// A push pin lying on its side, needle to the left: the panel is not pinned.
QImage pinImage()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Antialiasing is off so every line lands on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor dark(70, 80, 100);
    p.setPen(dark);
    p.drawLine(1, 8, 5, 8);                 // needle
    p.drawLine(6, 3, 6, 13);                // flat base
    p.setBrush(QColor(235, 238, 245));
    p.drawRect(7, 5, 6, 6);                 // head
    p.setPen(QColor(255, 255, 255));
    p.drawLine(8, 6, 11, 6);                // highlight on the head
    p.setPen(dark);
    p.drawLine(13, 4, 13, 12);              // end cap
    return img;
}

} // namespace

namespace WindowPictures {

const QImage &band()
{
    static const QImage img = [] {
        // Twenty rows, one per image row, each row's colour taken from this table.
        static const QRgb rows[20] = {
            qRgb(215, 230, 249), qRgb(211, 228, 250), qRgb(208, 226, 251), qRgb(204, 224, 251),
            qRgb(197, 219, 248), qRgb(199, 220, 248), qRgb(179, 208, 245), qRgb(182, 209, 245),
            qRgb(186, 211, 245), qRgb(189, 214, 245), qRgb(193, 216, 246), qRgb(197, 218, 246),
            qRgb(201, 221, 246), qRgb(205, 223, 246), qRgb(208, 225, 247), qRgb(211, 227, 247),
            qRgb(213, 228, 247), qRgb(215, 229, 247), qRgb(205, 224, 247), qRgb(186, 212, 247),
        };
        // The 657-pixel width repeats the same colour across each row.
        QImage i(657, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 657; ++x)
                i.setPixel(x, y, rows[y]);
        return i;
    }();
    return img;
}

const QImage &tabLeft(int look)
{
    // Built together on the first call, in lookIndex slot order.
    static const std::array<QImage, 3> imgs{tabEnd(TabCurrent, false), tabEnd(TabNormal, false),
                                            tabEnd(TabHovered, false)};
    return imgs[lookIndex(look)];
}

const QImage &tabCenter(int look)
{
    static const std::array<QImage, 3> imgs{tabCenterImage(TabCurrent), tabCenterImage(TabNormal),
                                            tabCenterImage(TabHovered)};
    return imgs[lookIndex(look)];
}

const QImage &tabRight(int look)
{
    static const std::array<QImage, 3> imgs{tabEnd(TabCurrent, true), tabEnd(TabNormal, true),
                                            tabEnd(TabHovered, true)};
    return imgs[lookIndex(look)];
}

const QImage &tabClose()
{
    static const QImage img = tabCloseImage();
    return img;
}

const QImage &sideTabExpanded()
{
    static const QImage img = verticalGradient(657, 20, qRgb(112, 157, 224), qRgb(52, 98, 180));
    return img;
}

const QImage &sideTabContracted()
{
    static const QImage img = [] {
        QImage i = verticalGradient(657, 20, qRgb(236, 243, 253), qRgb(196, 216, 244));
        for (int x = 0; x < i.width(); ++x)
            i.setPixel(x, 19, qRgb(163, 182, 197));
        return i;
    }();
    return img;
}

const QImage &sideTabHovered()
{
    static const QImage img = verticalGradient(1, 23, qRgb(255, 251, 228), qRgb(255, 211, 120));
    return img;
}

const QImage &pinUnpinned()
{
    static const QImage img = pinImage();
    return img;
}

const QImage &pinPinned()
{
    // The same pin turned upright, needle down: pushed in.
    static const QImage img = pinImage().transformed(QTransform().rotate(-90));
    return img;
}

const QImage &sideBarLeft()
{
    static const QImage img = [] {
        static const QRgb cols[5] = {qRgb(170, 180, 198), qRgb(248, 250, 253), qRgb(228, 234, 243),
                                     qRgb(214, 222, 234), qRgb(200, 209, 224)};
        // columnStrip copies the five colours down all 126 rows.
        return columnStrip(cols);
    }();
    return img;
}

const QImage &sideBarGrip()
{
    static const QImage img = [] {
        static const QRgb cols[5] = {qRgb(200, 209, 224), qRgb(232, 237, 245), qRgb(250, 251, 253),
                                     qRgb(214, 221, 232), qRgb(140, 152, 175)};
        return columnStrip(cols);
    }();
    return img;
}

const QImage &titleClose()
{
    // Normal close: a grey frame, a face shading from near-white to blue-grey, and a black cross.
    static const QImage img =
        titleCloseImage(qRgb(135, 135, 135), qRgb(250, 250, 252), qRgb(170, 178, 199), qRgb(0, 0, 0));
    return img;
}

const QImage &titleClosePale()
{
    static const QImage img =
        titleCloseImage(qRgb(204, 204, 204), qRgb(253, 253, 253), qRgb(229, 229, 229), qRgb(208, 208, 208));
    return img;
}

} // namespace WindowPictures
