#include "TabPlace.h"

namespace {

// Only a control that takes the focus has a place in the Tab order (and Qt orders no other).
bool takesFocus(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

} // namespace

TabPlace::TabPlace(QWidget *widget)
{
    if (!widget)
        return;
    // A widget's controls follow it in the focus chain; the control before it lies outside it.
    for (QWidget *w = widget->previousInFocusChain(); w && w != widget; w = w->previousInFocusChain()) {
        if (takesFocus(w) && !widget->isAncestorOf(w)) {
            m_before = w;
            break;
        }
    }
    if (takesFocus(widget))
        m_sequence.append(widget);
    for (QWidget *w = widget->nextInFocusChain(); w && w != widget && widget->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (takesFocus(w))
            m_sequence.append(w);
    }
}

void TabPlace::restore() const
{
    if (!m_before)
        return;
    QWidget *window = m_before->window();
    // Each step places one control right after the one before it, rebuilding the run as it was.
    QWidget *previous = m_before;
    for (const QPointer<QWidget> &w : m_sequence) {
        if (!w || w->window() != window)
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
