#pragma once

// Walks a window with Tab or Shift+Tab as a user does: each press goes to the widget that has
// the keyboard at that moment, and the walk gives the widgets the focus went to, in order.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace TestSupport {

inline QList<QWidget *> pressTab(int presses, bool backwards = false)
{
    QList<QWidget *> went;
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        if (backwards)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
        went.append(QApplication::focusWidget());
    }
    return went;
}

// The control drawn at the centre of `control` in its window is that control or a part of it:
// no panel, list or other window lies over it there.
inline bool isDrawnWhereItIs(const QWidget *control)
{
    if (!control)
        return false;
    const QWidget *top = control->window();
    const QWidget *drawn = top->childAt(control->mapTo(top, control->rect().center()));
    return drawn == control || control->isAncestorOf(drawn);
}

// A widget as a failure names it: its object name, or its class, and those of its parents up to
// its window.
inline QString describe(const QWidget *w)
{
    QStringList path;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return path.isEmpty() ? QStringLiteral("nothing") : path.join(u'/');
}

inline QStringList describe(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out.append(describe(w));
    return out;
}

} // namespace TestSupport
