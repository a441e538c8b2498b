/*
 * Draws the trip panels' small images with QPainter onto transparent pixmaps. Both close images
 * come from one routine that takes the face, frame and cross colours. The salary and expense icons
 * each paint their own shapes. Antialiasing is on, and the half-pixel coordinates put the
 * one-pixel strokes on pixel centres.
 */
#include "trips_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace TripPictures {

namespace {

QPixmap closeImage(const QColor &face, const QColor &frame, const QColor &cross)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1));
    p.setBrush(face);
    // The 17 x 17 frame sits 3.5 pixels in from each edge of the 24 x 24 pixmap. The two strokes
    // of the cross run corner to corner inside it, from 8.5 to 15.5.
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 3, 3);
    p.setPen(QPen(cross, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    return pm;
}

} // namespace

QPixmap closePlain()
{
    return closeImage(QColor(236, 236, 240), QColor(135, 135, 135), QColor(60, 60, 60));
}

QPixmap closeHighlighted()
{
    return closeImage(QColor(220, 60, 50), QColor(150, 30, 25), Qt::white);
}

QPixmap salaryIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A person with a coin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 100, 160));
    p.drawEllipse(QRectF(3, 2, 7, 7));
    QPainterPath body;
    body.addRoundedRect(QRectF(1, 10, 11, 8), 3, 3);
    p.drawPath(body);
    p.setBrush(QColor(230, 180, 40));
    p.setPen(QPen(QColor(160, 120, 20), 1));
    p.drawEllipse(QRectF(11.5, 9.5, 7, 7));
    return pm;
}

QPixmap expenseIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A receipt.
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 11, 17));
    p.setPen(QPen(QColor(70, 100, 160), 1));
    // y takes the values 5, 8, 11 and 14, which gives four ruled lines on the receipt.
    for (int y = 5; y <= 14; y += 3)
        p.drawLine(QPointF(7, y + 0.5), QPointF(13, y + 0.5));
    return pm;
}

} // namespace TripPictures
