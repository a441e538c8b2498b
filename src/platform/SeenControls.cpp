#include "SeenControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

#include <utility>

namespace {

// A top-level window or a sub-window: the scope of Tab and of "shown over".
bool isWindowScope(const QWidget *w)
{
    return w->isWindow() || w->windowType() == Qt::SubWindow;
}

const QWidget *scopeOf(const QWidget *w)
{
    while (w && !isWindowScope(w))
        w = w->parentWidget();
    return w;
}

// The sibling shown over the control's centre, of the control or of the nearest parent that has
// one; the topmost where several are.
const QWidget *coverOf(const QWidget *control)
{
    const QPoint centre = control->rect().center();
    for (const QWidget *w = control; !isWindowScope(w) && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const QPoint at = control->mapTo(parent, centre);
        const QObjectList &siblings = parent->children();
        const QWidget *cover = nullptr;
        // Later children are stacked above earlier ones.
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const QObject *o = siblings.at(i);
            if (!o->isWidgetType())
                continue;
            const auto *s = static_cast<const QWidget *>(o);
            if (!isWindowScope(s) && s->isVisible() && s->geometry().contains(at))
                cover = s;
        }
        if (cover)
            return cover;
    }
    return nullptr;
}

// Tab reaches every control that takes Tab focus, or only those that take the keyboard strongly,
// as the platform says (Qt's own rule).
Qt::FocusPolicy tabPolicy()
{
    return QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus
                                                                                        : Qt::StrongFocus;
}

// A part of a control that hands the keyboard on (a combo box's line edit) is not a stop of its own.
bool isStop(const QWidget *w)
{
    return !w->focusProxy() && SeenControls::takesKeyboard(w);
}

// A panel: a widget inside a window that does not take the keyboard itself.
bool isPanel(const QWidget *w)
{
    return !isWindowScope(w) && !(w->focusPolicy() & Qt::TabFocus);
}

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            return passOver(widget, static_cast<QFocusEvent *>(event)->reason());
        case QEvent::FocusOut:
            // The control passed over never knew it had the keyboard.
            if (widget == m_passed)
                return true;
            tabbedFrom(widget, static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::ShowToParent:
            panelShown(widget, true);
            break;
        case QEvent::ZOrderChange:
            panelShown(widget, false);
            break;
        case QEvent::Hide:
            panelHidden(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The keyboard leaves a control by Tab or Shift+Tab: Qt has already made the control it goes
    // to the focus widget, whose focus-in comes next.
    void tabbedFrom(QWidget *control, Qt::FocusReason reason)
    {
        const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        m_tab = tab ? Tab{control, QApplication::focusWidget()} : Tab{};
    }

    // Tab, Shift+Tab or a window's activation gave the keyboard to a control that cannot be seen,
    // or Tab and Shift+Tab to a control of another window (Qt walks a window's sub-windows with
    // its own controls): it goes on to the next one that can be seen in the window Tab started
    // in, before the control takes any notice. Only the window's own controls left: the keyboard
    // stays where it was.
    bool passOver(QWidget *control, Qt::FocusReason reason)
    {
        const Tab tab = std::exchange(m_tab, Tab{});
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ActiveWindowFocusReason)
            return false;
        if (control != QApplication::focusWidget())
            return false;
        const bool forward = reason != Qt::BacktabFocusReason;
        QWidget *to = nullptr;
        if (tab.to == control && tab.from && scopeOf(tab.from) != scopeOf(control)) {
            to = SeenControls::next(tab.from, forward);
            if (!to && isStop(tab.from))
                to = tab.from;
        } else if (!SeenControls::canBeSeen(control)) {
            to = SeenControls::next(control, forward);
        }
        if (!to)
            return false;
        m_passed = control;
        to->setFocus(reason);
        m_passed = nullptr;
        return true;
    }

    // `opened`: shown by its own show(), not raised or shown with its window.
    void panelShown(QWidget *panel, bool opened)
    {
        if (!isPanel(panel) || !panel->isVisible())
            return;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus == panel || panel->isAncestorOf(focus) || scopeOf(focus) != scopeOf(panel))
            return;
        if (opened)
            remember(panel, focus);
        if (coverOf(focus) != panel)
            return;
        QWidget *to = SeenControls::first(panel);
        if (!to)
            to = SeenControls::next(focus);
        if (to)
            to->setFocus(Qt::OtherFocusReason);
    }

    // Hidden on its own (not with its window) with the keyboard in it. Without a control to hand
    // the keyboard back to, Qt passes it on to the next control, and Tab's rule to one that can
    // be seen.
    void panelHidden(QWidget *panel)
    {
        if (!isPanel(panel) || !panel->testAttribute(Qt::WA_WState_Hidden))
            return;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !panel->isAncestorOf(focus))
            return;
        QWidget *opener = openerOf(panel);
        if (!opener || scopeOf(opener) != scopeOf(panel))
            return;
        QWidget *to = isStop(opener) ? opener : SeenControls::next(opener);
        if (to)
            to->setFocus(Qt::OtherFocusReason);
    }

    struct Opening
    {
        QPointer<QWidget> panel;
        QPointer<QWidget> opener;
    };

    void remember(QWidget *panel, QWidget *opener)
    {
        m_openings.removeIf([panel](const Opening &o) { return !o.panel || o.panel == panel; });
        m_openings.append(Opening{panel, opener});
    }

    QWidget *openerOf(const QWidget *panel) const
    {
        for (const Opening &o : m_openings) {
            if (o.panel == panel)
                return o.opener;
        }
        return nullptr;
    }

    struct Tab
    {
        QPointer<QWidget> from; // the control Tab or Shift+Tab left
        QPointer<QWidget> to;   // the control Qt gave the keyboard to
    };

    QList<Opening> m_openings;
    QPointer<QWidget> m_passed;
    Tab m_tab;
};

} // namespace

namespace SeenControls {

bool canBeSeen(const QWidget *control)
{
    return control && control->isVisible() && !coverOf(control);
}

bool takesKeyboard(const QWidget *control)
{
    const Qt::FocusPolicy policy = tabPolicy();
    return control && (control->focusPolicy() & policy) == policy && control->isEnabled() && canBeSeen(control);
}

QWidget *first(const QWidget *area)
{
    if (!area)
        return nullptr;
    const QWidget *scope = scopeOf(area);
    for (QWidget *w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain()) {
        if (area->isAncestorOf(w) && scopeOf(w) == scope && isStop(w))
            return w;
    }
    return nullptr;
}

QWidget *next(const QWidget *from, bool forward)
{
    if (!from)
        return nullptr;
    const QWidget *scope = scopeOf(from);
    auto step = [forward](const QWidget *w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget *w = step(from); w && w != from; w = step(w)) {
        if (scopeOf(w) == scope && isStop(w))
            return w;
    }
    return nullptr;
}

void watch(QCoreApplication *app)
{
    app->installEventFilter(new Watch(app));
}

} // namespace SeenControls
