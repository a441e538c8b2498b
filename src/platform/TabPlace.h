#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A widget's place in its window's Tab order, kept while another window borrows it. Qt puts a
// widget that enters another window, and so one that comes back, at the end of that window's Tab
// order; a borrowed panel given back would then be reached last. Kept before the widget leaves and
// restored once it is back, the widget and its controls follow the same control as before, in the
// same order.
class TabPlace
{
public:
    TabPlace() = default;
    explicit TabPlace(QWidget *widget);

    // Puts the widget and its controls back after the control they followed; nothing when either
    // is gone or they are not in one window.
    void restore() const;

private:
    QPointer<QWidget> m_before;          // the control the widget followed, outside it
    QList<QPointer<QWidget>> m_sequence; // the widget and its controls that take the focus, in Tab order
};
