/*
 * Draws the top bar from four pictures and runs its mouse input. A drag on the grip resizes the
 * bar, kept at or above MinWidth and under the twip limit. A left click on the size button flips
 * SizeState and emits SizeChange. The size state and the hover flag together pick one of four
 * button pictures through showStatePicture. resizeEvent clamps the bar's size and emits Resize.
 */
#include "XANSBtop.h"

#include "SmallControlPictures.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Width of the left cap and of the grip; the middle stretches between them. With a width of 160,
// the middle runs from x 8 and is 144 wide.
constexpr int kCapWidth = 8;
// Anchored to the top right, so the 30-pixel button covers the top rows of the 8-pixel grip.
const QSize kButtonSize(30, 23);
// The width is a 16-bit count of twips: a drag never goes past it.
constexpr int kMaxWidthTwips = 32767;

} // namespace

XANSBtop::XANSBtop(QWidget *parent)
    : QWidget(parent)
{
    // Lets moves with no button held reach mouseMoveEvent, which sets the cursor and the hover
    // picture.
    setMouseTracking(true);
    resize(m_minWidth, BarHeight);
}

const StoredPropertyTable<XANSBtop> &XANSBtop::storedProperties()
{
    using T = XANSBtop;
    // Built once. Each entry holds the stored name, its default, a getter and a setter that writes
    // the field directly.
    static const StoredPropertyTable<T> table{
        {QStringLiteral("SizeState"), QVariant(qint32(0)), [](const T &c) { return QVariant(c.m_sizeState); },
         [](T &c, const QVariant &v) { c.m_sizeState = v.toInt(); }},
        {QStringLiteral("MinWidth"), QVariant(qint16(160)), [](const T &c) { return QVariant(c.m_minWidth); },
         [](T &c, const QVariant &v) { c.m_minWidth = qint16(v.toInt()); }},
    };
    return table;
}

void XANSBtop::ReadProperties(const PropertyBag &bag)
{
    // The picture follows when the bar is shown.
    readStoredProperties(*this, bag, storedProperties());
    // The loaded values are not counted as changes. The setters are bypassed, so neither
    // SizeChange nor a repaint follows here.
    clearPropertyChanges();
}

void XANSBtop::setSizeState(qint32 New_SizeState)
{
    // Any value is accepted; a nonzero one shows the second-state pictures. The picture is updated
    // before the signal, so SizeChange handlers see it already.
    m_sizeState = New_SizeState;
    showStatePicture();
    PropertyChanged(QStringLiteral("SizeState"));
    emit SizeChange(m_sizeState);
}

void XANSBtop::setMinWidth(qint16 New_MinWidth)
{
    m_minWidth = New_MinWidth;
    PropertyChanged(QStringLiteral("MinWidth"));
}

QRect XANSBtop::sizeButtonRect() const
{
    // With a width of 160, the button spans x 130 to 159 and y 0 to 22.
    return {QPoint(width() - kButtonSize.width(), 0), kButtonSize};
}

QRect XANSBtop::gripRect() const
{
    // The grip is the last 8 columns at full height: x 152 to 159 for a width of 160.
    return {width() - kCapWidth, 0, kCapWidth, BarHeight};
}

bool XANSBtop::overSizeButton(const QPoint &pos) const
{
    const QRect r = sizeButtonRect();
    // The edges are inclusive. For a button at x 130 with width 30, x 160 and y 23 both pass,
    // while contains() rejects them.
    return pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top()
        && pos.y() <= r.top() + r.height();
}

void XANSBtop::showStatePicture()
{
    // State 0 gives pictures 0 and 1; any other state gives 2 and 3. Hover adds one.
    const int plain = m_sizeState == 0 ? 0 : 2;
    m_picture = m_buttonHovered ? plain + 1 : plain;
    // Only the button's area is repainted.
    update(sizeButtonRect());
}

void XANSBtop::setButtonHovered(bool hovered)
{
    // Skips the repaint when the hover flag does not change.
    if (m_buttonHovered == hovered)
        return;
    m_buttonHovered = hovered;
    showStatePicture();
}

void XANSBtop::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change made here lays the bar out once more from inside this pass.
    if (width() < m_minWidth)
        resize(m_minWidth, height());
    // The height is forced to BarHeight. By the time Resize is emitted, width() and height()
    // already hold the clamped values.
    if (height() != BarHeight)
        resize(width(), BarHeight);
    update();
    emit Resize();
}

void XANSBtop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows the unhovered picture of the current state, whatever m_buttonHovered holds.
    m_picture = m_sizeState == 0 ? 0 : 2;
    update();
}

void XANSBtop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    p.drawImage(QPoint(0, 0), SmallControlPictures::topBarLeft());
    // The middle fills the space between the cap and the grip.
    p.drawImage(QRect(kCapWidth, 0, w - 2 * kCapWidth, BarHeight), SmallControlPictures::topBarCenter());
    p.drawImage(gripRect().topLeft(), SmallControlPictures::topBarGrip());
    // Drawn last, so the button covers the part of the grip it overlaps.
    p.drawImage(sizeButtonRect().topLeft(), SmallControlPictures::sizeButton(m_picture));
}

void XANSBtop::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The button stands in front of the grip where they overlap.
    if (sizeButtonRect().contains(pos)) {
        // Only a left press arms a click; a press with another button clears it. A press on the
        // button never starts a drag.
        m_buttonPressed = event->button() == Qt::LeftButton;
    } else if (gripRect().contains(pos)) {
        m_dragging = true;
        // The cursor's offset inside the grip, held for the whole drag. A press at x 155 on a bar
        // 160 wide gives 3.
        m_pressX = pos.x() - gripRect().left();
    }
    QWidget::mousePressEvent(event);
}

void XANSBtop::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        const int overGrip = pos.x() - gripRect().left();
        // Keeps the grip at the same offset under the cursor. Moving to x 175 gives 160 + 23 - 3 =
        // 180; the grip then starts at 172, and 175 - 172 is 3 again.
        const int newWidth = width() + overGrip - m_pressX;
        // A rejected step leaves the width as it is. The next move is measured from the grip where
        // it stands.
        if (newWidth >= m_minWidth && Twips::toTwips(newWidth) <= kMaxWidthTwips && newWidth != width())
            resize(newWidth, height());
        // The cursor and the hover picture stay unchanged during a drag.
        return;
    }
    // The resize cursor appears only on the grip's rows below the button, y 23 to 62.
    const bool overGripOnly = gripRect().contains(pos) && !sizeButtonRect().contains(pos);
    if (overGripOnly)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    // Every move over the button shows the hovered picture of the state held at that moment.
    if (sizeButtonRect().contains(pos)) {
        m_buttonHovered = true;
        showStatePicture();
    } else if (m_buttonHovered && !overSizeButton(pos)) {
        setButtonHovered(false);
    }
}

void XANSBtop::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Any release ends a drag.
    m_dragging = false;
    // A click needs a left press on the button and a left release still inside it.
    const bool click = m_buttonPressed && event->button() == Qt::LeftButton && sizeButtonRect().contains(pos);
    m_buttonPressed = false;
    if (!click)
        return;
    // The click shows no new picture: the next move over the button does.
    m_sizeState = m_sizeState == 0 ? 1 : 0;
    emit SizeChange(m_sizeState);
}

void XANSBtop::leaveEvent(QEvent *event)
{
    // Leaving the bar drops the hovered picture.
    setButtonHovered(false);
    QWidget::leaveEvent(event);
}
