/*
 * Draws and drives a fixed-height window title bar: a caption drawn twice (an offset shadow, then
 * the caption itself), a border, and a close picture at the right end. Property setters store a
 * value, record the change through PropertyChanged and repaint. storedProperties supplies the key,
 * default, getter and setter table that ReadProperties and WriteProperties run. layoutBar places
 * the close picture and label rectangles from the widget size on each resize, while autoSizeLabels
 * only resizes them to the caption text. Mouse input goes through partAt to the part under the
 * first pressed button, which keeps it until all buttons are up; only the bare bar raises mouse
 * events, and the close picture unloads the holding window.
 */
#include "XANTitleBar.h"

#include "VbColor.h"
#include "WindowPictures.h"
#include "XANClientWinChild.h"
#include "VbEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// Height of the bar in pixels. layoutBar positions the close picture by CloseSize, while the
// header's closeRect uses a literal 24, so the two must change together.
constexpr int BarHeight = 25; // 375 twips
constexpr int MinBarWidth = 100;
constexpr int CloseSize = 24;

// Maps MousePointer codes to Qt cursor shapes. Codes 5 and 15 share the size-all cursor, and any
// unlisted code, 0 and 99 included, falls to the arrow; applyPointer settles 0 and 99 before
// calling this.
Qt::CursorShape vbPointerShape(int pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

// std::nearbyint under the default rounding mode sends halves to the even neighbour: 0.5 gives 0,
// 4.5 gives 4 and 5.5 gives 6.
int halfEven(double v)
{
    return int(std::nearbyint(v));
}

// Alignment 1 is right, 2 centred and any other value left. The text always hugs the top of its
// rectangle, because layoutBar has already centred that rectangle vertically.
Qt::Alignment textAlignment(int alignment)
{
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

} // namespace

XANTitleBar::XANTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_caption(QStringLiteral("XAn Title Bar"))
{
    // With the height fixed, layouts can stretch the bar only sideways. Mouse tracking lets
    // mouseMoveEvent see the pointer over the close picture with no button held.
    setFixedHeight(BarHeight);
    setMinimumWidth(MinBarWidth);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    // Labels must be sized before layoutBar, which takes their height to centre them.
    autoSizeLabels();
    layoutBar();
    // setFont above sends a FontChange to changeEvent, which marks Font; clearing last drops that
    // and every other mark, so a new bar starts with no recorded changes.
    clearPropertyChanges();
}

// Default for the stored Font: the parent's font, or the application font for a bar with no
// parent.
QFont XANTitleBar::hostFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void XANTitleBar::setAlignment(int New_Alignment)
{
    m_alignment = New_Alignment;
    PropertyChanged(QStringLiteral("Alignment"));
    update();
}

void XANTitleBar::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    PropertyChanged(QStringLiteral("Caption"));
    autoSizeLabels();
    update();
}

void XANTitleBar::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
    update();
}

void XANTitleBar::setMouseIcon(const QPixmap &New_MouseIcon)
{
    m_mouseIcon = New_MouseIcon;
    PropertyChanged(QStringLiteral("MouseIcon"));
    applyPointer();
}

void XANTitleBar::setMousePointer(int New_MousePointer)
{
    m_mousePointer = New_MousePointer;
    PropertyChanged(QStringLiteral("MousePointer"));
    applyPointer();
}

void XANTitleBar::setImage(const QPixmap &New_Image)
{
    m_image = New_Image;
    PropertyChanged(QStringLiteral("Image"));
}

void XANTitleBar::setShadowColor(quint32 New_ShadowColor)
{
    m_shadowColor = New_ShadowColor;
    PropertyChanged(QStringLiteral("ShadowColor"));
    update();
}

void XANTitleBar::setBordercolor(quint32 New_BorderColor)
{
    m_borderColor = New_BorderColor;
    PropertyChanged(QStringLiteral("BorderColor"));
    update();
}

void XANTitleBar::setBackColor(quint32 New_BackColor)
{
    m_backColor = New_BackColor;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

// Each entry gives a key, a default, a getter and a setter. The setters write fields directly,
// without the PropertyChanged calls and repaints of the public setters, so the caller must refresh
// derived state afterwards, as ReadProperties does.
StoredPropertyTable<XANTitleBar> XANTitleBar::storedProperties(const QFont &hostFont)
{
    using T = XANTitleBar;
    // Pictures are stored as images, which compare by content.
    auto picture = [](const QPixmap &p) { return QVariant(p.toImage()); };
    // Pictures are kept as QImage in the bag and rebuilt as a QPixmap on read; an empty image
    // gives a null pixmap.
    auto toPixmap = [](const QVariant &v) { return QPixmap::fromImage(v.value<QImage>()); };
    return {
        {QStringLiteral("Alignment"), QVariant(0), [](const T &c) { return QVariant(c.m_alignment); },
         [](T &c, const QVariant &v) { c.m_alignment = v.toInt(); }},
        {QStringLiteral("Caption"), QVariant(QStringLiteral("XAN Title Bar")),
         [](const T &c) { return QVariant(c.m_caption); },
         [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        {QStringLiteral("Font"), QVariant(hostFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        // Both labels take it; the shadow's is replaced by ShadowColor below.
        {QStringLiteral("ForeColor"), QVariant(quint32(0x808080)), [](const T &c) { return QVariant(c.m_foreColor); },
         [](T &c, const QVariant &v) { c.m_foreColor = c.m_shadowColor = v.toUInt(); }},
        {QStringLiteral("MouseIcon"), QVariant(QImage()), [picture](const T &c) { return picture(c.m_mouseIcon); },
         [toPixmap](T &c, const QVariant &v) { c.m_mouseIcon = toPixmap(v); }},
        {QStringLiteral("MousePointer"), QVariant(0), [](const T &c) { return QVariant(c.m_mousePointer); },
         [](T &c, const QVariant &v) { c.m_mousePointer = v.toInt(); }},
        {QStringLiteral("Image"), QVariant(QImage()), [picture](const T &c) { return picture(c.m_image); },
         [toPixmap](T &c, const QVariant &v) { c.m_image = toPixmap(v); }},
        {QStringLiteral("ShadowColor"), QVariant(quint32(0xFFFFFF)),
         [](const T &c) { return QVariant(c.m_shadowColor); },
         [](T &c, const QVariant &v) { c.m_shadowColor = v.toUInt(); }},
        {QStringLiteral("BorderColor"), QVariant(quint32(0xC0C0C0)),
         [](const T &c) { return QVariant(c.m_borderColor); },
         [](T &c, const QVariant &v) { c.m_borderColor = v.toUInt(); }},
        {QStringLiteral("BackColor"), QVariant(quint32(0xFFFFFF)), [](const T &c) { return QVariant(c.m_backColor); },
         [](T &c, const QVariant &v) { c.m_backColor = v.toUInt(); }},
    };
}

// Fields are filled first and derived state after: label sizes from the read caption and font,
// then the cursor. The Font entry goes through setFont, whose changeEvent marks Font, so marks are
// cleared only after reading. Label positions are not recomputed until the next resize.
void XANTitleBar::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties(hostFont()));
    autoSizeLabels();
    applyPointer();
    clearPropertyChanges();
    update();
}

void XANTitleBar::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties(hostFont()));
}

void XANTitleBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // A new font resizes the labels at once; they are centred again at the next resize.
        PropertyChanged(QStringLiteral("Font"));
        autoSizeLabels();
        update();
    }
    QWidget::changeEvent(event);
}

// Only the size of the two label rectangles is set, from the caption's advance width and the
// font's line height; their top-left corners stay, and layoutBar later stretches them to the close
// picture.
void XANTitleBar::autoSizeLabels()
{
    const QFontMetrics fm(font());
    const QSize size(fm.horizontalAdvance(m_caption), fm.height());
    m_captionRect.setSize(size);
    m_shadowRect.setSize(size);
}

void XANTitleBar::layoutBar()
{
    const int w = width();
    const int h = height();
    // The close picture sits 2 pixels from the right edge, centred vertically. For a bar 100 wide
    // and 25 high, x = 100 - 24 - 2 = 74 and y = halfEven(12.5 - 12) = 0.
    m_closePos = QPoint(w - CloseSize - 2, halfEven(h / 2.0 - CloseSize / 2.0));
    const int labelHeight = m_captionRect.height();
    // The caption starts 8 pixels in, is centred vertically at its autosized height and runs up to
    // the close picture. With a 16-pixel label, top = halfEven(4.5) = 4 and width = 74 - 8 = 66,
    // so it ends at x 73.
    m_captionRect = QRect(8, halfEven((h - labelHeight) / 2.0), m_closePos.x() - 8, labelHeight);
    // The shadow is the caption shifted one pixel left and one down and made one pixel wider, so
    // it also ends at x 73.
    m_shadowRect = QRect(m_captionRect.left() - 1, m_captionRect.top() + 1, m_closePos.x() - (m_captionRect.left() - 1),
                         labelHeight);
    update();
}

void XANTitleBar::resizeEvent(QResizeEvent *event)
{
    layoutBar();
    QWidget::resizeEvent(event);
}

void XANTitleBar::applyPointer()
{
    // Pointer 0, or 99 with no icon, clears the bar's own cursor so the parent's shows. 99 with an
    // icon uses the icon as the cursor, and every other code goes through vbPointerShape.
    if (m_mousePointer == 0 || (m_mousePointer == 99 && m_mouseIcon.isNull()))
        unsetCursor();
    else if (m_mousePointer == 99)
        setCursor(QCursor(m_mouseIcon));
    else
        setCursor(vbPointerShape(m_mousePointer));
}

void XANTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Painting order matters: background, normal close picture and border first, then the shadow,
    // then the pale close picture over the normal one while hovering, and the caption last so it
    // lies over its shadow.
    p.fillRect(rect(), VbColor::toColor(m_backColor));
    p.drawImage(m_closePos, WindowPictures::titleClose());
    p.setPen(VbColor::toColor(m_borderColor));
    p.drawRect(0, 0, width() - 1, height() - 1);

    p.setFont(font());
    // Each label is clipped to its own rectangle. save and restore keep that clip and pen from
    // carrying into the next label.
    auto drawLabel = [&](const QRect &r, quint32 color) {
        p.save();
        p.setClipRect(r);
        p.setPen(VbColor::toColor(color));
        p.drawText(r, int(textAlignment(m_alignment)) | Qt::TextSingleLine, m_caption);
        p.restore();
    };
    drawLabel(m_shadowRect, m_shadowColor);
    if (m_pale)
        p.drawImage(m_closePos, WindowPictures::titleClosePale());
    drawLabel(m_captionRect, m_foreColor);
}

// Where rectangles overlap, as when a long caption has been autosized past the close picture, the
// caption wins over the close picture and the close picture over the shadow. Label parts raise no
// mouse events.
XANTitleBar::Part XANTitleBar::partAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return Part::None;
    if (m_captionRect.contains(pos))
        return Part::Label;
    if (closeRect().contains(pos))
        return Part::Close;
    if (m_shadowRect.contains(pos))
        return Part::Label;
    return Part::Bar;
}

// With the close picture at (74, 0), this accepts x 74 to 98 and y 0 to 24. That is one pixel more
// each way than closeRect().contains, which stops at 97 and 23.
bool XANTitleBar::inCloseRect(const QPoint &pos) const
{
    const QRect r = closeRect();
    return pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top()
        && pos.y() <= r.top() + r.height();
}

// Ends the pale hover look once the pointer is off the close picture. It acts only while hover
// tracking is on, so it repaints once per exit rather than on every move.
void XANTitleBar::trackCloseHover(const QPoint &pos)
{
    if (m_hoverTracking && !inCloseRect(pos)) {
        m_hoverTracking = false;
        m_pale = false;
        update();
    }
}

void XANTitleBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The part under the first button keeps the mouse until every button is up.
    if (event->buttons() == event->button())
        m_capture = partAt(pos);
    // A press with another button already held still acts on the part the first button captured.
    // Only a left press on the close picture arms it and drops the pale look; presses on the
    // labels do nothing.
    switch (m_capture) {
    case Part::Close:
        if (event->button() == Qt::LeftButton) {
            m_closePressed = true;
            m_pale = false;
            update();
        }
        break;
    case Part::Bar:
        emit MouseDown(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()));
        break;
    default:
        break;
    }
}

void XANTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // With a button held, moves go to the captured part, even outside the bar; with none, they go
    // to the part under the pointer. The pale picture shows only while no close press is armed, so
    // it stays normal while a press on it is held.
    const Part target = event->buttons() != Qt::NoButton ? m_capture : partAt(pos);
    if (target == Part::Close && !m_closePressed && inCloseRect(pos)) {
        m_pale = true;
        m_hoverTracking = true;
        update();
    }
    trackCloseHover(pos);
    if (target == Part::Bar)
        emit MouseMove(Vb::mouseButtons(event->buttons()), Vb::shiftState(event->modifiers()), float(event->position().x()),
                       float(event->position().y()));
}

void XANTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The part is read before capture is released, and capture ends only when the last button is
    // up, so releasing one of several buttons still goes to the captured part.
    const Part target = m_capture;
    if (event->buttons() == Qt::NoButton)
        m_capture = Part::None;

    if (target == Part::Close) {
        // The window is unloaded only for a left release inside the close picture after a left
        // press there. A press dragged off and released outside does nothing.
        const bool unload = event->button() == Qt::LeftButton && m_closePressed && inCloseRect(pos);
        m_closePressed = false;
        // Hover tracking is switched on so that trackCloseHover clears the pale look when the
        // release lands outside the close picture.
        m_hoverTracking = true;
        trackCloseHover(pos);
        if (unload)
            unloadWindow();
    } else if (target == Part::Bar) {
        const bool click = event->button() == Qt::LeftButton && rect().contains(pos);
        // A MouseUp handler may delete the bar; the guarded pointer then turns null and Click is
        // skipped. Click needs a left release inside the bar after a press captured by the bar.
        QPointer<XANTitleBar> self(this);
        emit MouseUp(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), float(event->position().x()),
                     float(event->position().y()));
        if (click && self)
            emit Click();
    }
}

void XANTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click raises DblClick in place of MouseDown.
    if (event->buttons() == event->button())
        m_capture = partAt(event->position().toPoint());
    // Qt delivers the second press as this event, so no MouseDown is raised for it. The capture
    // set here still routes the following release to MouseUp and Click.
    if (m_capture == Part::Bar && event->button() == Qt::LeftButton)
        emit DblClick();
}

void XANTitleBar::leaveEvent(QEvent *event)
{
    // Leaving the bar clears both hover flags, since no further move inside will run
    // trackCloseHover.
    if (m_hoverTracking || m_pale) {
        m_hoverTracking = false;
        m_pale = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void XANTitleBar::keyPressEvent(QKeyEvent *event)
{
    // A KeyDown handler may delete the bar, so KeyPress follows only while the bar lives. It also
    // needs text of one character code below 256; keys giving no text or wider characters raise
    // only KeyDown and KeyUp.
    QPointer<XANTitleBar> self(this);
    emit KeyDown(Vb::keyCode(event), Vb::shiftState(event->modifiers()));
    const QString text = event->text();
    if (self && text.size() == 1 && text.at(0).unicode() < 256)
        emit KeyPress(text.at(0).unicode());
}

void XANTitleBar::keyReleaseEvent(QKeyEvent *event)
{
    emit KeyUp(Vb::keyCode(event), Vb::shiftState(event->modifiers()));
}

void XANTitleBar::unloadWindow()
{
    // Closing runs the window's own unload handling; a window that refuses stays open.
    // It is deleted once this event has returned, so nothing here outlives it.
    QWidget *window = XANClientWinChild::windowOf(this);
    // close() returns false when the window rejects its close event, and the window then stays.
    if (window && window->close())
        window->deleteLater();
}
