/*
 * Draws the top bar's three background pieces, the size button's four pictures and the picture
 * box's placeholder, each on first request, and keeps them in function statics. The three bar
 * pieces share one gradient face from paintBarFace, so the stretched middle column joins the left
 * cap and the grip without a seam. Callers get references to the stored images, which stay valid
 * for the whole run.
 */
#include "SmallControlPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Every bar piece and the face gradient use this one height, so the pieces line up when laid side
// by side.
constexpr int kBarHeight = 63;

// The bar's face: light at the top, a soft blue-grey at the bottom.
void paintBarFace(QPainter &p, int width)
{
    QLinearGradient g(0, 0, 0, kBarHeight);
    g.setColorAt(0.0, QColor(0xF6, 0xF9, 0xFD));
    g.setColorAt(0.45, QColor(0xE3, 0xEB, 0xF5));
    g.setColorAt(1.0, QColor(0xC6, 0xD4, 0xE6));
    p.fillRect(QRect(0, 0, width, kBarHeight), g);
    p.setPen(QColor(0x8D, 0xA2, 0xBD));
    // The face's bottom row is a darker border, shared by all three pieces.
    p.drawLine(0, kBarHeight - 1, width - 1, kBarHeight - 1);
}

QImage makeLeft()
{
    QImage img(8, kBarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintBarFace(p, 8);
    p.setPen(QColor(0x8D, 0xA2, 0xBD));
    // Dark outer border on column 0, then a white highlight on column 1 that stops one row short
    // so the bottom border stays unbroken.
    p.drawLine(0, 0, 0, kBarHeight - 1);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(1, 0, 1, kBarHeight - 2);
    return img;
}

QImage makeCenter()
{
    QImage img(1, kBarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintBarFace(p, 1);
    return img;
}

QImage makeGrip()
{
    QImage img(8, kBarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintBarFace(p, 8);
    p.setPen(QColor(0x8D, 0xA2, 0xBD));
    // The grip's dark border is on its right edge, column 7, the outer edge of the bar.
    p.drawLine(7, 0, 7, kBarHeight - 1);
    // Raised dots below the size button say the edge can be dragged.
    for (int y = 30; y <= 54; y += 4) {
        // Each dot is a white 2 x 2 square set one pixel down and right, under a dark square; the
        // white corner peeking out makes it look raised. y runs 30, 34, ... 54, so there are seven
        // dots.
        p.fillRect(QRect(3, y + 1, 2, 2), QColor(0xFF, 0xFF, 0xFF));
        p.fillRect(QRect(2, y, 2, 2), QColor(0x7A, 0x8F, 0xAA));
    }
    return img;
}

// A double chevron pointing left (first state) or right (second state).
QImage makeSizeButton(bool secondState, bool hovered)
{
    QImage img(30, 23, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (hovered) {
        QLinearGradient g(0, 0, 0, 23);
        g.setColorAt(0.0, QColor(0xFF, 0xF4, 0xCC));
        g.setColorAt(1.0, QColor(0xFF, 0xD8, 0x6B));
        p.setPen(QColor(0xC2, 0x9B, 0x3D));
        p.setBrush(g);
        // The 1.5 offset puts the one-pixel pen on pixel centres, which gives a crisp frame from 1
        // to 29 across.
        p.drawRoundedRect(QRectF(1.5, 1.5, 27, 20), 3, 3);
    }
    p.setPen(QPen(QColor(0x2F, 0x4A, 0x6E), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two chevrons, each 4 wide, at x 10 and 16, so the pair spans columns 10 to 20 and sits
    // centred in the 30-pixel picture.
    for (const qreal x : {10.0, 16.0}) {
        QPainterPath chevron;
        if (secondState) {
            chevron.moveTo(x, 7);
            chevron.lineTo(x + 4, 11.5);
            chevron.lineTo(x, 16);
        } else {
            chevron.moveTo(x + 4, 7);
            chevron.lineTo(x, 11.5);
            chevron.lineTo(x + 4, 16);
        }
        p.drawPath(chevron);
    }
    return img;
}

QImage makeNoPicture()
{
    QImage img(103, 103, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xFA, 0xFA, 0xFA));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0xD6, 0xD6));
    p.drawEllipse(QRectF(34, 12, 35, 38));            // head
    p.drawRoundedRect(QRectF(14, 56, 75, 60), 30, 26); // shoulders
    p.setPen(QColor(0xB4, 0xB4, 0xB4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 102, 102));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(QRect(0, 66, 103, 20), Qt::AlignCenter, QStringLiteral("No Picture"));
    return img;
}

} // namespace

namespace SmallControlPictures {

const QImage &topBarLeft()
{
    static const QImage img = makeLeft();
    return img;
}

const QImage &topBarCenter()
{
    static const QImage img = makeCenter();
    return img;
}

const QImage &topBarGrip()
{
    static const QImage img = makeGrip();
    return img;
}

const QImage &sizeButton(int index)
{
    // The order of the four entries is the index order that sizeButton promises: state first, then
    // hover.
    static const std::array<QImage, 4> pictures{makeSizeButton(false, false), makeSizeButton(false, true),
                                                makeSizeButton(true, false), makeSizeButton(true, true)};
    static const QImage none;
    // An index outside 0..3 returns the empty `none` image instead of reading past the array.
    return index >= 0 && index < 4 ? pictures[size_t(index)] : none;
}

const QImage &noPicture()
{
    static const QImage img = makeNoPicture();
    return img;
}

} // namespace SmallControlPictures
