/*
 * Draws two small antialiased pictures on transparent pixmaps: a rounded green square with a white
 * plus, and a person drawn as a round head above rounded shoulders in the given colour.
 */
#include "reports_pictures.h"

#include <QPainter>

namespace ReportPictures {

QPixmap newEntry()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 110, 60), 1));
    p.setBrush(QColor(120, 190, 100));
    // The half-pixel offsets put the one-pixel outline on pixel centres so that it stays sharp.
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 3, 3);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 6), QPointF(10, 14));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
    return pm;
}

QPixmap person(const QColor &color)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    p.drawRoundedRect(QRectF(2.5, 8.5, 11, 7), 3, 3);
    return pm;
}

} // namespace ReportPictures
