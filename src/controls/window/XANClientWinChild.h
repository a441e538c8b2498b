#pragma once

#include <QVariant>
#include <QWidget>

// How the window controls recognise a module window. A module window hosted by XANClientWin
// is a sub-window of the main window's client area, not a window of its own, so "the window" of a control is
// not simply its top-level widget: LoadChildWindow marks every window it hosts, and the
// window holding a control is its nearest ancestor that is either so marked or a top-level
// window (a module window shown on its own, as in its tests).
namespace XANClientWinChild {

inline constexpr const char *Marker = "xanChildWindow";

inline void mark(QWidget *window)
{
    if (window)
        window->setProperty(Marker, true);
}

inline bool isMarked(const QWidget *widget)
{
    return widget && widget->property(Marker).toBool();
}

// The module window that holds `control`; nullptr when the control stands alone.
inline QWidget *windowOf(const QWidget *control)
{
    for (QWidget *w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (isMarked(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

} // namespace XANClientWinChild
