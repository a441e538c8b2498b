/*
 * Builds, once, the pointing-hand mouse pointer as a 32 x 32 picture drawn in code and hands out
 * the same cursor on every call.
 */
#include "HandCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QCursor handCursor()
{
    // The lambda runs only on the first call; later calls return the stored cursor.
    static const QCursor cursor = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Index finger up, three folded fingers and the thumb, outlined in black on white.
        QPainterPath hand;
        hand.moveTo(6, 0);
        hand.lineTo(9, 0);
        hand.lineTo(9, 9);
        hand.lineTo(18, 11);
        hand.lineTo(20, 13);
        hand.lineTo(20, 21);
        hand.lineTo(17, 26);
        hand.lineTo(6, 26);
        hand.lineTo(1, 17);
        hand.lineTo(1, 14);
        hand.lineTo(3, 13);
        hand.lineTo(6, 16);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        // Two short vertical strokes split the folded fingers into three.
        p.drawLine(12, 10, 12, 15);
        p.drawLine(15, 11, 15, 15);
        p.end();
        // Hot spot (7, 0) is the top of the raised finger, whose outline spans columns 6 to 9.
        return QCursor(pm, 7, 0);
    }();
    return cursor;
}
