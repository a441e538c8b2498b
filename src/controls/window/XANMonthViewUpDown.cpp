/*
 * Steps a clamped whole-number value by Increment, from mouse presses on its upper or lower half,
 * from the repeat while a button is held, and from the Up and Down keys. Every path goes through
 * setValue, which clamps and emits Change only on a real change. m_pressed records which half is
 * held, and it drives both the repeat timer's steps and the sunken drawing.
 */
#include "XANMonthViewUpDown.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

} // namespace

XANMonthViewUpDown::XANMonthViewUpDown(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // The first timeout comes after 400 ms, and each timeout then sets the interval to 60 ms.
    // Holding an arrow therefore steps once, pauses, and then repeats quickly.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatMs);
        step();
    });
}

void XANMonthViewUpDown::setMin(qint32 New_Min)
{
    m_min = New_Min;
    setValue(m_value);
}

void XANMonthViewUpDown::setMax(qint32 New_Max)
{
    m_max = New_Max;
    setValue(m_value);
}

void XANMonthViewUpDown::setValue(qint32 New_Value)
{
    // Min and Max may be set in either order. For example, Min 1900 with Max 10 clamps to the
    // range 10 to 1900.
    const qint32 v = std::clamp(New_Value, std::min(m_min, m_max), std::max(m_min, m_max));
    // An equal value, such as a held arrow at the limit, repaints nothing and emits nothing.
    if (v == m_value)
        return;
    m_value = v;
    update();
    emit Change();
}

QRect XANMonthViewUpDown::upRect() const
{
    return {0, 0, width(), height() / 2};
}

QRect XANMonthViewUpDown::downRect() const
{
    // An odd height gives the extra row to the lower half: 21 pixels split into 10 up and 11 down.
    return {0, height() / 2, width(), height() - height() / 2};
}

void XANMonthViewUpDown::step()
{
    if (m_pressed != 0)
        setValue(m_value + m_pressed * m_increment);
}

void XANMonthViewUpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Any point outside the upper half counts as down. The first step happens at once, and the
    // timer starts the repeat.
    m_pressed = upRect().contains(event->position().toPoint()) ? 1 : -1;
    update();
    step();
    m_repeat.start(kFirstRepeatMs);
}

void XANMonthViewUpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = 0;
    m_repeat.stop();
    update();
}

void XANMonthViewUpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        setValue(m_value + m_increment);
    else if (event->key() == Qt::Key_Down)
        setValue(m_value - m_increment);
    else
        QWidget::keyPressEvent(event);
}

void XANMonthViewUpDown::changeEvent(QEvent *event)
{
    // A disabled widget may miss the button release, so the held state and the repeat stop here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_pressed = 0;
        m_repeat.stop();
    }
    QWidget::changeEvent(event);
}

void XANMonthViewUpDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const struct
    {
        QRect rect;
        int direction;
        QStyle::PrimitiveElement arrow;
    } halves[2] = {{upRect(), 1, QStyle::PE_IndicatorArrowUp}, {downRect(), -1, QStyle::PE_IndicatorArrowDown}};
    for (const auto &half : halves) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = half.rect;
        // The half that is held is drawn sunken.
        button.state |= m_pressed == half.direction ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        // Arrows are inset 3 pixels on each side and 2 pixels above and below.
        arrow.rect = half.rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(half.arrow, &arrow, &p, this);
    }
}
