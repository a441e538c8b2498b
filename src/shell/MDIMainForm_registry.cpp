// The child registry: module windows shown in the client area, one tab each.
#include "MDIMainForm.h"

#include "KXVRibbon.h"
#include "SeenControls.h"
#include "Twips.h"
#include "VbRuntime.h"
#include "XANClientWin.h"
#include "XANSideTab.h"
#include "XanSBCenter.h"

#include <QApplication>
#include <QMetaMethod>
#include <cmath>
#include <functional>

namespace {

bool hasMethod(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfMethod(signature) >= 0;
}

// Sees every mouse press of the application, after Qt has given the keyboard to the control
// pressed (when it takes it by a click) and before the widget pressed sees it.
class PressWatch : public QObject
{
public:
    PressWatch(QObject *parent, std::function<void(QWidget *)> pressed)
        : QObject(parent)
        , m_pressed(std::move(pressed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            m_pressed(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> m_pressed;
};

} // namespace

QList<QWidget *> MDIMainForm::childWindows() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &child : m_children) {
        if (child)
            out.append(child);
    }
    return out;
}

qint16 MDIMainForm::GetActiveChildCount() const
{
    return qint16(childWindows().size());
}

int MDIMainForm::sideBarWidth() const
{
    return Twips::toPixels(XanSBCenter1->widthTwips());
}

// The place handed to the tab host: the whole client width less the side bar (and the margin)
// while the side bar shows. The window is placed at the top-left of the area that holds the
// children and is as tall as that area: a window as tall as the whole client area would lose its
// lower part under the tab strip, since the area has no scroll bars.
QRect MDIMainForm::childRect(int rightMargin) const
{
    double right = width();
    if (!XanSBCenter1->isHidden())
        right -= sideBarWidth() + rightMargin;
    return QRect(0, 0, int(Vb::roundHalfEven(right)), m_client->height());
}

void MDIMainForm::registerChild(QWidget *child)
{
    for (const QPointer<QWidget> &known : std::as_const(m_children)) {
        if (known == child)
            return;
    }
    m_children.append(child);
    const QString name = child->objectName();
    connect(child, &QObject::destroyed, this, [this, name](QObject *gone) { childDestroyed(gone, name); });
    child->installEventFilter(this);
}

void MDIMainForm::watchPresses()
{
    new PressWatch(this, [this](QWidget *pressed) { childPressed(pressed); });
}

// A click anywhere in a window makes it the active one. A click on a control that takes the
// keyboard has given it the keyboard already; a click on its background, a label or a picture
// gives the window the keyboard unless it has it, which then stays with its control.
void MDIMainForm::childPressed(QWidget *pressed)
{
    // A press in a dialog or list a window opened is none in the window.
    QWidget *child = m_tearingDown || pressed->window() != this ? nullptr : childOf(pressed);
    if (!child)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus == child || child->isAncestorOf(focus))
        return;
    QPointer<QWidget> guard(child);
    if (child != m_activeChild)
        activate(child);
    if (guard)
        giveKeyboard(guard);
}

// The shown window on top of the others, but for `except`; nullptr when there is none.
QWidget *MDIMainForm::topChild(const QObject *except) const
{
    const QObjectList stacked = m_client->children();
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
        auto *w = qobject_cast<QWidget *>(*it);
        if (w && w != except && m_children.contains(w) && w->isVisibleTo(m_client))
            return w;
    }
    return nullptr;
}

// A window hidden with the keyboard in it (closed, or hidden by its own code) hands the keyboard
// to the window below it, which becomes the active one. Left to itself the keyboard would stay
// in the hidden window, whose controls are its own Tab order.
void MDIMainForm::childHidden(QWidget *child)
{
    QWidget *focus = QApplication::focusWidget();
    if (m_tearingDown || child == m_placing || !child->isHidden() || !focus
        || (focus != child && !child->isAncestorOf(focus)))
        return;
    QWidget *below = topChild(child);
    if (!below) {
        setFocus();
        return;
    }
    QPointer<QWidget> guard(below);
    activate(below);
    if (guard)
        giveKeyboard(guard);
}

// A window given the keyboard hands it to the control its load or activation chose, else to the
// one last used in it (Qt keeps the one last given the keyboard per window), else to its first
// control that can be seen. Only a window without such a control takes the keyboard itself.
void MDIMainForm::giveKeyboard(QWidget *child)
{
    QWidget *control = child->focusWidget();
    if (!control || control == child || !child->isAncestorOf(control) || !SeenControls::takesKeyboard(control))
        control = SeenControls::first(child);
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    else
        child->setFocus(Qt::OtherFocusReason);
}

void MDIMainForm::AddChild(QWidget *CFrm, bool CloseButton)
{
    if (!CFrm)
        return;
    QPointer<QWidget> child(CFrm);
    registerChild(child);
    // Hidden only to be placed and shown again: it keeps the keyboard. The main window holds it
    // meanwhile, so that Qt does not pass it on to the window's next control.
    if (child->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    m_placing = child;
    child->hide();
    m_placing = nullptr;
    child->setWindowState(Qt::WindowNoState);
    const QRect r = childRect(0);
    XANClientWin1->LoadChildWindow(m_client, child, child->objectName(), child->windowTitle(), r.top(), r.left(),
                                   r.width(), r.height(), CloseButton);
    child->show();
    activate(child);
    if (!child)
        return;
    giveKeyboard(child);
    ResizeChild(child);
}

void MDIMainForm::ResizeChild(QWidget *CFrm)
{
    if (!CFrm)
        return;
    const QRect r = childRect(5);
    XANClientWin1->ResizeClientWin(CFrm, r.top(), r.left(), r.width(), r.height());
}

void MDIMainForm::ShowChild(const QString &sFormName)
{
    for (QWidget *candidate : childWindows()) {
        if (candidate->objectName() != sFormName)
            continue;
        QPointer<QWidget> child(candidate);
        ResizeChild(child);
        child->show();
        if (child != m_activeChild)
            activate(child);
        if (!child)
            return;
        giveKeyboard(child);
        XANClientWin1->SetActiveWindow(sFormName);
        return;
    }
}

void MDIMainForm::ActivateChild(QWidget *CFrm)
{
    if (!CFrm)
        return;
    if (m_children.contains(CFrm))
        m_activeChild = CFrm;
    XANClientWin1->SetActiveWindow(CFrm->objectName());
    Form_CanManageEmployee();
}

void MDIMainForm::RemoveChild(const QString &sFormName)
{
    XANClientWin1->RemoveChildWindow(sFormName);
}

bool MDIMainForm::Form_CanManageEmployee()
{
    bool answer = false;
    if (m_activeChild && hasMethod(m_activeChild, "Form_CanManageEmployee()"))
        QMetaObject::invokeMethod(m_activeChild, "Form_CanManageEmployee", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, answer));
    if (!answer)
        XST(2)->setExpanded(false);
    return answer;
}

// A window becomes the active child: it comes to the front and runs its activation, which
// reports back through ActivateChild. Embedded windows have no activation of their own, so the
// registry derives it from AddChild, ShowChild and the focus entering a window.
void MDIMainForm::activate(QWidget *child)
{
    m_activeChild = child;
    child->raise();
    if (hasMethod(child, "Form_Activate()"))
        QMetaObject::invokeMethod(child, "Form_Activate", Qt::DirectConnection);
    else
        ActivateChild(child);
}

QWidget *MDIMainForm::childOf(QWidget *widget) const
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == m_client)
            return m_children.contains(w) ? w : nullptr;
    }
    return nullptr;
}

void MDIMainForm::focusChanged(QWidget *, QWidget *now)
{
    QWidget *child = childOf(now);
    if (child && child != m_activeChild)
        activate(child);
}

void MDIMainForm::childDestroyed(QObject *child, const QString &name)
{
    if (m_tearingDown)
        return;
    m_children.removeIf([child](const QPointer<QWidget> &p) { return !p || p.data() == child; });
    // A window that did not take its tab away when it was unloaded still loses it.
    bool nameStillOpen = false;
    for (QWidget *w : childWindows())
        nameStillOpen = nameStillOpen || w->objectName().compare(name, Qt::CaseInsensitive) == 0;
    if (!nameStillOpen)
        XANClientWin1->RemoveChildWindow(name);
    // As with any window system, the window below the closed one becomes the active one.
    if (m_activeChild && m_activeChild.data() != child)
        return;
    m_activeChild = nullptr;
    if (QWidget *below = topChild(child))
        activate(below);
}

void MDIMainForm::FormTabClick(const QString &sFormName, int)
{
    ShowChild(sFormName);
}

void MDIMainForm::FormTabCloseClick(const QString &sFormName, int)
{
    const QString wanted = Vb::trim(sFormName).toLower();
    for (QWidget *child : childWindows()) {
        if (Vb::trim(child->objectName()).toLower() == wanted) {
            // Unloaded as by its own close picture: its unload handling takes the tab away.
            if (child->close())
                child->deleteLater();
            return;
        }
    }
}

void MDIMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFrame();
    if (GetActiveChildCount() <= 0)
        return;
    const QString active = m_activeChild ? m_activeChild->objectName() : QString();
    for (QWidget *child : childWindows()) {
        if (!m_activeChild || child->objectName() == active)
            ResizeChild(child);
        else
            child->hide();
    }
}

QPixmap MDIMainForm::LoadBackground() const
{
    return KXVRibbon1->LoadBackground();
}

quint32 MDIMainForm::BackColor() const
{
    return KXVRibbon1->BackColor();
}

void MDIMainForm::setSideTabExpanded(int index, bool expanded)
{
    if (index >= 0 && index < int(m_xst.size()))
        m_xst[index]->setExpanded(expanded);
}
