/*
 * A caption button that opens a popup menu below itself. Its face and frame come from three colour
 * pairs (normal, hover, pressed) applied through paintState; the state setters only store a
 * colour, which shows at the next change of state. A press paints the pressed colours and hands
 * the release to m_pressHold. handleRelease then raises Click and, if the control still exists,
 * calls ShowPopUp, which watches the menu until menuClosed restores the normal colours. Return or
 * Enter opens the menu without raising Click.
 */
#include "XAnMenu.h"

#include "HandCursor.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

XAnMenu::XAnMenu(QWidget *parent)
    : QWidget(parent)
{
    // Mouse tracking delivers moves with no button held, and these drive the hover colours.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // setFont raises a FontChange that marks Font changed; clearPropertyChanges below discards
    // that mark.
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The caption starts at the top-left corner, as wide as its text.
    autoSizeCaption();
    m_captionRect.moveTopLeft(QPoint(0, 0));
    resize(335, 95);
    // Called directly because a resize before the first show may not deliver a resize event yet;
    // this centres the caption for 335 x 95.
    layoutButton();
    clearPropertyChanges();
}

QFont XAnMenu::hostFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// ---- properties

void XAnMenu::setBackColor(quint32 New_BackColor)
{
    // The colour shows at once but lasts only until the next change of state.
    m_face = New_BackColor;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void XAnMenu::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
    update();
}

void XAnMenu::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    PropertyChanged(QStringLiteral("Caption"));
    update();
}

void XAnMenu::setBorderColorHover(quint32 New_BorderColorHover)
{
    // The border and back colour setters repaint nothing; paintNormal, paintHover or paintPressed
    // picks up the new value.
    m_borderHover = New_BorderColorHover;
    PropertyChanged(QStringLiteral("BorderColorHover"));
}

void XAnMenu::setBorderColorNormal(quint32 New_BorderColorNormal)
{
    m_borderNormal = New_BorderColorNormal;
    PropertyChanged(QStringLiteral("BorderColorNormal"));
}

void XAnMenu::setBorderColorDown(quint32 New_BorderColorDown)
{
    m_borderDown = New_BorderColorDown;
    PropertyChanged(QStringLiteral("BorderColorDown"));
}

void XAnMenu::setBackColorHover(quint32 New_BackColorHover)
{
    m_backHover = New_BackColorHover;
    PropertyChanged(QStringLiteral("BackColorHover"));
}

void XAnMenu::setBackColorNormal(quint32 New_BackColorNormal)
{
    m_backNormal = New_BackColorNormal;
    PropertyChanged(QStringLiteral("BackColorNormal"));
}

void XAnMenu::setBackColorDown(quint32 New_BackColorDown)
{
    m_backDown = New_BackColorDown;
    PropertyChanged(QStringLiteral("BackColorDown"));
}

// ---- stored properties

StoredPropertyTable<XAnMenu> XAnMenu::storedProperties(const QFont &hostFont)
{
    using T = XAnMenu;
    // Builds one entry for a quint32 field through a pointer to member, so all the colour entries
    // share one getter and one setter.
    auto color = [](const QString &key, quint32 T::*field, quint32 def) {
        return StoredProperty<T>{key, QVariant(def), [field](const T &c) { return QVariant(c.*field); },
                                 [field](T &c, const QVariant &v) { c.*field = v.toUInt(); }};
    };
    // The Caption entry writes the field directly, with no PropertyChanged and no repaint;
    // ReadProperties then measures the caption again and repaints.
    return {
        // The face read shows only until the control is shown.
        color(QStringLiteral("BackColor"), &T::m_face, VbColor::ButtonFace),
        {QStringLiteral("Font"), QVariant(hostFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        color(QStringLiteral("ForeColor"), &T::m_foreColor, 0xE7D3C7),
        {QStringLiteral("Caption"), QVariant(QStringLiteral("XAN Menu")), [](const T &c) { return QVariant(c.m_caption); },
         [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        color(QStringLiteral("BorderColorHover"), &T::m_borderHover, 0xA85E33),
        color(QStringLiteral("BorderColorNormal"), &T::m_borderNormal, VbColor::ButtonFace),
        color(QStringLiteral("BorderColorDown"), &T::m_borderDown, VbColor::ButtonFace),
        color(QStringLiteral("BackColorHover"), &T::m_backHover, 0xE7D3C7),
        color(QStringLiteral("BackColorNormal"), &T::m_backNormal, 0xEDEBE9),
        color(QStringLiteral("BackColorDown"), &T::m_backDown, VbColor::ButtonFace),
    };
}

void XAnMenu::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties(hostFont()));
    // The caption or font may have changed, so the caption's size is measured again before the
    // change marks are cleared.
    autoSizeCaption();
    clearPropertyChanges();
    update();
}

void XAnMenu::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties(hostFont()));
}

// ---- layout and painting

void XAnMenu::autoSizeCaption()
{
    const QFontMetrics fm(font());
    // Flags 0 measure the text as given, so a caption with line breaks gets the height of all its
    // lines.
    m_captionRect.setSize(fm.size(0, m_caption));
}

void XAnMenu::layoutButton()
{
    const int w = width();
    const int h = height();
    // Centres the caption vertically, rounding halves to even: a height of 95 with a caption of 13
    // gives 41; a height of 96 gives 41.5, rounded to 42; a height of 94 gives 40.5, rounded to
    // 40.
    const int top = int(Vb::roundHalfEven((h - m_captionRect.height()) / 2.0));
    // The caption box takes the full width, because paintEvent centres the text across it.
    m_captionRect = QRect(0, top, w, m_captionRect.height());
    update();
}

void XAnMenu::changeEvent(QEvent *event)
{
    // Any font change counts, inherited ones included. Only the height is measured again, and the
    // top stays until the next resize.
    if (event->type() == QEvent::FontChange) {
        PropertyChanged(QStringLiteral("Font"));
        m_captionRect.setHeight(QFontMetrics(font()).size(0, m_caption).height());
        update();
    }
    QWidget::changeEvent(event);
}

void XAnMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButton();
}

void XAnMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every show starts from the normal colours, replacing any BackColor set before it.
    paintNormal();
}

void XAnMenu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(m_face));
    p.setPen(QPen(VbColor::toColor(m_frame), 1));
    // The frame is the last pixel row and column inside the bounds, 1 pixel wide, in the colour of
    // the current state.
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setFont(font());
    p.setPen(VbColor::toColor(m_foreColor));
    p.drawText(m_captionRect, int(Qt::AlignHCenter | Qt::AlignTop), m_caption);
}

void XAnMenu::paintState(quint32 face, quint32 frame)
{
    m_face = face;
    m_frame = frame;
    update();
}

void XAnMenu::paintNormal()
{
    paintState(m_backNormal, m_borderNormal);
    // Removes the hand cursor that mouseMoveEvent sets on the host.
    if (QWidget *host = parentWidget())
        host->unsetCursor();
}

void XAnMenu::paintHover()
{
    paintState(m_backHover, m_borderHover);
}

void XAnMenu::paintPressed()
{
    paintState(m_backDown, m_borderDown);
}

// ---- menu

void XAnMenu::ShowPopUp()
{
    paintPressed();
    QMenu *menu = m_menu;
    // Without a menu, or with one already open, the pressed colours are replaced at once.
    if (!menu || m_openMenu) {
        paintNormal();
        return;
    }
    m_openMenu = menu;
    // Pointer moves over the open menu still reach the leave check.
    menu->installEventFilter(this);
    // The destroyed connection makes a menu deleted while open still reset the control. menuClosed
    // drops both connections, so it runs only once per opening.
    m_menuClosed = connect(menu, &QMenu::aboutToHide, this, &XAnMenu::menuClosed);
    m_menuDestroyed = connect(menu, &QObject::destroyed, this, &XAnMenu::menuClosed);
    // Opens at the control's bottom-left corner, in screen coordinates.
    menu->popup(mapToGlobal(QPoint(0, height())));
    // If popup left the menu hidden, no aboutToHide will follow, so the cleanup runs here.
    if (!menu->isVisible())
        menuClosed();
}

void XAnMenu::menuClosed()
{
    disconnect(m_menuClosed);
    disconnect(m_menuDestroyed);
    if (m_openMenu)
        m_openMenu->removeEventFilter(this);
    m_openMenu = nullptr;
    m_popupShown = false;
    // Normal colours even with the pointer still over the control; hover returns with a move.
    paintNormal();
}

bool XAnMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_openMenu && event->type() == QEvent::MouseMove)
        leaveCheck(static_cast<QMouseEvent *>(event)->globalPosition());
    // Returns the base result, so the menu still receives its moves.
    return QWidget::eventFilter(watched, event);
}

// ---- pointer, focus and keys

bool XAnMenu::insideWithEdges(const QPoint &pos) const
{
    // The right and bottom edges count as inside: at a width of 335, x 335 is in and x 336 is out.
    return pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

bool XAnMenu::globalInsideWithEdges(const QPointF &globalPos) const
{
    return insideWithEdges(mapFromGlobal(globalPos).toPoint());
}

void XAnMenu::leaveCheck(const QPointF &globalPos)
{
    // A menu opened by a click keeps the pressed colours until it closes.
    if (!m_tracking || m_popupShown || globalInsideWithEdges(globalPos))
        return;
    // Once m_tracking is false the leave has been handled, so the normal colours are painted once
    // per leave.
    m_tracking = false;
    paintNormal();
}

void XAnMenu::mouseMoveEvent(QMouseEvent *event)
{
    // The hand cursor goes on the host, not on the control; paintNormal removes it.
    if (QWidget *host = parentWidget())
        host->setCursor(handCursor());
    if (insideWithEdges(event->position().toPoint())) {
        // While a button is held, the pressed colours stay.
        if (!m_down)
            paintHover();
        m_tracking = true;
    } else {
        // A held button keeps the pointer: moves outside come here.
        m_tracking = true;
        leaveCheck(event->globalPosition());
    }
}

void XAnMenu::leaveEvent(QEvent *event)
{
    // The pointer has left, unless a menu opening over it took it while it is still inside.
    if (m_openMenu && m_openMenu->isVisible())
        leaveCheck(QCursor::pos());
    else
        leaveCheck(mapToGlobal(QPointF(-1, -1)));
    QWidget::leaveEvent(event);
}

void XAnMenu::mousePressEvent(QMouseEvent *)
{
    // A release still waiting from an earlier press is handled first, so two presses never
    // overlap.
    m_pressHold.finishPending();
    m_down = true;
    paintPressed();
    // Paints now rather than on the next pass of the event loop, so the pressed colours show
    // before the hold begins.
    repaint();
    // The pressed colours stay for a moment; a release meanwhile is handled when it ends.
    m_pressHold.start();
}

void XAnMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is relative to the control; the release is handled through m_pressHold rather
    // than here.
    m_pressHold.release(event->position().toPoint());
}

void XAnMenu::handleRelease(const QPoint &pos)
{
    m_down = false;
    if (insideWithEdges(pos)) {
        // The QPointer becomes null if a Click handler deletes the control.
        const QPointer<XAnMenu> self(this);
        emit Click();
        if (!self)
            return; // the host closed the window from its handler
        // Set before the popup so that leaveCheck keeps the pressed colours while the menu is
        // open.
        m_popupShown = true;
        ShowPopUp();
        if (m_openMenu)
            return; // the normal colours return when the menu closes
        m_popupShown = false;
    }
    paintNormal();
}

void XAnMenu::focusInEvent(QFocusEvent *event)
{
    // Focus gained from a closing popup keeps the normal colours that menuClosed set.
    if (event->reason() != Qt::PopupFocusReason)
        paintHover();
    QWidget::focusInEvent(event);
}

void XAnMenu::focusOutEvent(QFocusEvent *event)
{
    // A menu popping up does not take the focus from the control.
    if (event->reason() != Qt::PopupFocusReason)
        paintNormal();
    QWidget::focusOutEvent(event);
}

void XAnMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Opens the menu without raising Click and without setting m_popupShown, so a leave check
        // may restore the normal colours while the menu is open.
        ShowPopUp();
        return;
    }
    QWidget::keyPressEvent(event);
}
