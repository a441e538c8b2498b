/*
 * Draws a flat button: a picture at the top left, a caption beside it, a border and light top and
 * left lines. The face colour follows the pointer, with separate hover, pressed, normal and
 * disabled colours. Font, caption and picture setters resize the caption box through
 * autoSizeCaption and place it with layoutButton; colour setters only store values or repaint. A
 * press paints the pressed face at once and starts m_pressHold, which is handed the release.
 * handleRelease restores the normal face and raises Click when the pointer is still on the
 * control. Enabling and disabling swap caption colour, picture and face through applyEnabledLook,
 * except while stored properties are read.
 */
#include "XANToolButton.h"

#include "HandCursor.h"
#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture is always drawn at (5, 5). With no picture the layout still reserves a 55 by 48 box,
// so the caption stands in the same place with or without one.
const QPoint kIconPos(5, 5);
const QSize kEmptyIconSize(55, 48);
constexpr quint32 kDisabledCaption = 0xBBCACD;

// Halves go to the even neighbour: 4.5 gives 4, 5.5 gives 6.
int half(double value)
{
    return int(Vb::roundHalfEven(value));
}

} // namespace

XANToolButton::XANToolButton(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    // Raising m_changingFont stops changeEvent from marking Font and resizing the caption for this
    // setFont; the caption is sized explicitly just after.
    m_changingFont = true;
    setFont(f);
    m_changingFont = false;
    autoSizeCaption();
    // A hidden widget's resize event waits until it is shown, so the layout is run here directly
    // rather than left to resizeEvent.
    resize(370, 165);
    layoutButton();
    // Drops every change mark made while building, so a new button starts unchanged.
    clearPropertyChanges();
}

// Default for the stored Font: the parent's font, or the application font when there is no parent.
QFont XANToolButton::hostFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// ---- properties

void XANToolButton::setPicture(const QPixmap &New_Picture)
{
    m_picture = New_Picture;
    PropertyChanged(QStringLiteral("Picture"));
    // A new picture changes the icon box and with it the caption's left edge.
    layoutButton();
}

void XANToolButton::setAlignment(qint16 New_Alignment)
{
    m_alignment = New_Alignment;
    PropertyChanged(QStringLiteral("Alignment"));
    update();
}

void XANToolButton::setBackColor(quint32 New_BackColor)
{
    // The face shows the new colour at once. The normal, hover, down and disabled colours replace
    // it at the next state change.
    setFace(New_BackColor);
    PropertyChanged(QStringLiteral("BackColor"));
}

void XANToolButton::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    PropertyChanged(QStringLiteral("Caption"));
    // The caption box is resized first, because layoutButton places it from its new width and
    // height.
    autoSizeCaption();
    layoutButton();
}

// Edits a copy of the current font through change and applies it with changeEvent's own Font
// handling switched off, recording key instead. A FontBold edit is thus reported as FontBold, not
// Font. The caption is resized but not moved.
void XANToolButton::changeFont(const QString &key, const std::function<void(QFont &)> &change)
{
    QFont f = font();
    change(f);
    m_changingFont = true;
    setFont(f);
    m_changingFont = false;
    autoSizeCaption();
    PropertyChanged(key);
    update();
}

void XANToolButton::setFontBold(bool New_FontBold)
{
    changeFont(QStringLiteral("FontBold"), [&](QFont &f) { f.setBold(New_FontBold); });
}

void XANToolButton::setFontItalic(bool New_FontItalic)
{
    changeFont(QStringLiteral("FontItalic"), [&](QFont &f) { f.setItalic(New_FontItalic); });
}

void XANToolButton::setFontName(const QString &New_FontName)
{
    changeFont(QStringLiteral("FontName"), [&](QFont &f) { f.setFamily(New_FontName); });
}

void XANToolButton::setFontSize(float New_FontSize)
{
    changeFont(QStringLiteral("FontSize"), [&](QFont &f) {
        // A size of zero or below leaves the font as it is, though FontSize is still marked
        // changed.
        if (New_FontSize > 0)
            f.setPointSizeF(New_FontSize);
    });
}

void XANToolButton::setFontStrikethru(bool New_FontStrikethru)
{
    changeFont(QStringLiteral("FontStrikethru"), [&](QFont &f) { f.setStrikeOut(New_FontStrikethru); });
}

void XANToolButton::setFontUnderline(bool New_FontUnderline)
{
    changeFont(QStringLiteral("FontUnderline"), [&](QFont &f) { f.setUnderline(New_FontUnderline); });
}

void XANToolButton::setForeColor(quint32 New_ForeColor)
{
    // Coloured at once, also while disabled; enabling restores this colour.
    m_foreColor = New_ForeColor;
    m_captionColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
    update();
}

void XANToolButton::setDisabledPicture(const QPixmap &New_DisabledPicture)
{
    m_disabledPicture = New_DisabledPicture;
    PropertyChanged(QStringLiteral("DisabledPicture"));
    update();
}

// The four background colours are only stored. They show when the next hover, press, leave or
// enable change sets the face.
void XANToolButton::setBgColorHover(quint32 New_BgColorHover)
{
    m_bgHover = New_BgColorHover;
    PropertyChanged(QStringLiteral("BgColorHover"));
}

void XANToolButton::setBgColorNormal(quint32 New_BgColorNormal)
{
    m_bgNormal = New_BgColorNormal;
    PropertyChanged(QStringLiteral("BgColorNormal"));
}

void XANToolButton::setBgColorDisabled(quint32 New_BgColorDisabled)
{
    m_bgDisabled = New_BgColorDisabled;
    PropertyChanged(QStringLiteral("BgColorDisabled"));
}

void XANToolButton::setBgColorDown(quint32 New_BgColorDown)
{
    m_bgDown = New_BgColorDown;
    PropertyChanged(QStringLiteral("BgColorDown"));
}

void XANToolButton::setBordercolor(quint32 New_Bordercolor)
{
    m_borderColor = New_Bordercolor;
    PropertyChanged(QStringLiteral("BorderColor"));
    update();
}

void XANToolButton::setBorderStyle(qint32 New_BorderStyle)
{
    m_borderStyle = New_BorderStyle;
    PropertyChanged(QStringLiteral("BorderStyle"));
    update();
}

void XANToolButton::setBorderWidth(qint16 New_BorderWidth)
{
    m_borderWidth = New_BorderWidth;
    PropertyChanged(QStringLiteral("BorderWidth"));
    update();
}

// ---- stored properties

StoredPropertyTable<XANToolButton> XANToolButton::storedProperties(const QFont &hostFont)
{
    using T = XANToolButton;
    // Pictures are stored as images, which compare by content.
    auto picture = [](const QPixmap &p) { return QVariant(p.toImage()); };
    auto toPixmap = [](const QVariant &v) { return QPixmap::fromImage(v.value<QImage>()); };
    // color builds an entry from a pointer to a colour field and its default, with an empty key
    // that named fills in. Reading writes the field directly, without repainting.
    auto color = [](quint32 T::*field, quint32 def) {
        return StoredProperty<T>{QString(), QVariant(def), [field](const T &c) { return QVariant(c.*field); },
                                 [field](T &c, const QVariant &v) { c.*field = v.toUInt(); }};
    };
    auto named = [](StoredProperty<T> p, const QString &key) {
        p.key = key;
        return p;
    };
    // fontFlag builds an entry for one font flag from QFont's getter and setter. Each read copies
    // the current font, sets that flag and applies it, leaving the font's other attributes as they
    // were.
    auto fontFlag = [](bool (QFont::*get)() const, void (QFont::*set)(bool)) {
        return StoredProperty<T>{QString(), QVariant(false), [get](const T &c) { return QVariant((c.font().*get)()); },
                                 [set](T &c, const QVariant &v) {
                                     QFont f = c.font();
                                     (f.*set)(v.toBool());
                                     c.setFont(f);
                                 }};
    };
    return {
        {QStringLiteral("Picture"), QVariant(QImage()), [picture](const T &c) { return picture(c.m_picture); },
         [toPixmap](T &c, const QVariant &v) { c.m_picture = toPixmap(v); }},
        {QStringLiteral("Alignment"), QVariant(qint16(0)), [](const T &c) { return QVariant(c.m_alignment); },
         [](T &c, const QVariant &v) { c.m_alignment = qint16(v.toInt()); }},
        named(color(&T::m_face, VbColor::ButtonFace), QStringLiteral("BackColor")),
        {QStringLiteral("Caption"), QVariant(QStringLiteral("XANToolButton")),
         [](const T &c) { return QVariant(c.m_caption); }, [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        {QStringLiteral("Font"), QVariant(hostFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        named(fontFlag(&QFont::bold, &QFont::setBold), QStringLiteral("FontBold")),
        named(fontFlag(&QFont::italic, &QFont::setItalic), QStringLiteral("FontItalic")),
        // Read without a value, the name and size stay those of the font just read.
        {QStringLiteral("FontName"), QVariant(QString()), [](const T &c) { return QVariant(c.font().family()); },
         [](T &c, const QVariant &v) {
             if (!v.toString().isEmpty()) {
                 QFont f = c.font();
                 f.setFamily(v.toString());
                 c.setFont(f);
             }
         }},
        {QStringLiteral("FontSize"), QVariant(0.0f), [](const T &c) { return QVariant(float(c.font().pointSizeF())); },
         [](T &c, const QVariant &v) {
             if (v.toFloat() > 0) {
                 QFont f = c.font();
                 f.setPointSizeF(v.toFloat());
                 c.setFont(f);
             }
         }},
        named(fontFlag(&QFont::strikeOut, &QFont::setStrikeOut), QStringLiteral("FontStrikethru")),
        {QStringLiteral("ForeColor"), QVariant(quint32(VbColor::ButtonText)),
         [](const T &c) { return QVariant(c.m_captionColor); },
         [](T &c, const QVariant &v) { c.m_captionColor = c.m_foreColor = v.toUInt(); }},
        named(fontFlag(&QFont::underline, &QFont::setUnderline), QStringLiteral("FontUnderline")),
        // The input state only: no disabled look.
        {QStringLiteral("Enabled"), QVariant(true), [](const T &c) { return QVariant(c.m_selfEnabled); },
         [](T &c, const QVariant &v) { c.setEnabled(v.toBool()); }},
        {QStringLiteral("DisabledPicture"), QVariant(QImage()),
         [picture](const T &c) { return picture(c.m_disabledPicture); },
         [toPixmap](T &c, const QVariant &v) { c.m_disabledPicture = toPixmap(v); }},
        named(color(&T::m_bgHover, 0xFFFFFF), QStringLiteral("BgColorHover")),
        named(color(&T::m_bgNormal, 0xF5F5F5), QStringLiteral("BgColorNormal")),
        named(color(&T::m_bgDisabled, 0xF5F5F5), QStringLiteral("BgColorDisabled")),
        named(color(&T::m_bgDown, 0xE0E0E0), QStringLiteral("BgColorDown")),
        named(color(&T::m_borderColor, 0x808080), QStringLiteral("BorderColor")),
        {QStringLiteral("BorderStyle"), QVariant(qint16(1)), [](const T &c) { return QVariant(qint16(c.m_borderStyle)); },
         [](T &c, const QVariant &v) { c.m_borderStyle = v.toInt(); }},
        {QStringLiteral("BorderWidth"), QVariant(qint16(1)), [](const T &c) { return QVariant(c.m_borderWidth); },
         [](T &c, const QVariant &v) { c.m_borderWidth = qint16(v.toInt()); }},
    };
}

void XANToolButton::ReadProperties(const PropertyBag &bag)
{
    // m_readingStored lets the Enabled entry's setEnabled pass through changeEvent without the
    // disabled look or a change mark. The caption is then sized from the read font and text and
    // placed, and the marks left by setFont calls are cleared.
    m_readingStored = true;
    readStoredProperties(*this, bag, storedProperties(hostFont()));
    m_readingStored = false;
    autoSizeCaption();
    layoutButton();
    clearPropertyChanges();
}

void XANToolButton::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties(hostFont()));
}

// ---- layout and painting

QRect XANToolButton::iconRect() const
{
    // A high-density picture takes the room of its logical size, not its device pixels; with no
    // picture, the fixed 55 by 48 box is used.
    return {kIconPos, m_picture.isNull() ? kEmptyIconSize : m_picture.deviceIndependentSize().toSize()};
}

void XANToolButton::autoSizeCaption()
{
    // One line per line break, no wrapping: the box is exactly the text's size.
    const QFontMetrics fm(font());
    m_captionRect.setSize(fm.size(0, m_caption));
}

void XANToolButton::layoutButton()
{
    const int w = width();
    const int h = height();
    const QRect icon = iconRect();
    // Three pixels of gap follow the icon box: with no picture, 5 + 55 + 3 = 63.
    const int iconRight = icon.left() + icon.width() + 3;
    // Without room beside the icon the caption is centred across the control, over the icon.
    const int left = iconRight >= w ? half((w - m_captionRect.width()) / 2.0) : iconRight;
    // For a 165-high button and a 13-high caption, top = half(82.5 - 6.5) = 76. Centred across, a
    // 50-wide button and a 41-wide caption give left = half(4.5) = 4.
    const int top = half(h / 2.0 - m_captionRect.height() / 2.0);
    // Only the position changes; the size stays as autoSizeCaption left it.
    m_captionRect.moveTopLeft(QPoint(left, top));
    update();
}

void XANToolButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButton();
}

void XANToolButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Layer order: face, picture while enabled, caption, then the disabled picture on the same
    // spot while disabled. The border and the light lines come last, on top.
    p.fillRect(rect(), VbColor::toColor(m_face));
    if (m_iconShown && !m_picture.isNull())
        p.drawPixmap(kIconPos, m_picture);
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        p.setPen(VbColor::toColor(m_captionColor));
        // The text box is exactly the caption's size, so alignment only shifts the shorter lines
        // of a multi-line caption against the widest one.
        const Qt::Alignment horizontal = m_alignment == 1 ? Qt::AlignRight
                                         : m_alignment == 2 ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
        p.drawText(m_captionRect, int(horizontal | Qt::AlignTop), m_caption);
    }
    if (m_disabledShown && !m_disabledPicture.isNull())
        p.drawPixmap(kIconPos, m_disabledPicture);

    const Qt::PenStyle style = VbColor::penStyle(m_borderStyle);
    // No border is drawn for a style that maps to no pen, or for a width of zero or less.
    if (style != Qt::NoPen && m_borderWidth > 0) {
        const int bw = m_borderWidth;
        QPen pen(VbColor::toColor(m_borderColor), bw, style, Qt::SquareCap, Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (bw == 1) {
            // A one-pixel rectangle to width - 1 and height - 1 lands on the last column and row.
            p.drawRect(0, 0, width() - 1, height() - 1);
        } else {
            // Wide lines stand on the bounds; style 6 keeps them inside.
            const qreal inset = m_borderStyle == 6 ? bw / 2.0 : 0.0;
            // For width 4 and style 6, the rectangle is inset by 2, so the line covers pixels 0 to
            // 3 from each edge. Other styles centre the line on the edge, and its outer half is
            // clipped away.
            p.drawRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset));
        }
    }
    // The light top and left lines make the control look raised.
    p.setPen(QPen(Qt::white, 1));
    // The fixed 1024 end points are clipped to the widget, so the lines cover the whole top and
    // left edges of any button up to that size.
    p.drawLine(0, 0, 1024, 0);
    p.drawLine(0, 0, 0, 1024);
}

// Every face change goes through here, so each one repaints.
void XANToolButton::setFace(quint32 color)
{
    m_face = color;
    update();
}

// ---- enabled state

void XANToolButton::changeEvent(QEvent *event)
{
    // A font change from outside, such as a stored Font or fontFlag entry, resizes the caption and
    // marks Font. Changes made through changeFont or the constructor are skipped here, since those
    // size and mark it themselves.
    if (event->type() == QEvent::FontChange && !m_changingFont) {
        // The caption takes its new size at once but moves only at the next layout.
        autoSizeCaption();
        PropertyChanged(QStringLiteral("Font"));
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        // Only the control's own state counts, not that of its host.
        const bool selfEnabled = !testAttribute(Qt::WA_ForceDisabled);
        if (selfEnabled != m_selfEnabled) {
            m_selfEnabled = selfEnabled;
            // While stored properties are read, only the state is kept; the look and the change
            // mark are skipped.
            if (!m_readingStored) {
                applyEnabledLook(selfEnabled);
                PropertyChanged(QStringLiteral("Enabled"));
            }
        }
    }
    QWidget::changeEvent(event);
}

// When disabled, the caption takes the fixed disabled colour and the disabled picture replaces the
// normal one. When enabled, the caption gets back the ForeColor kept in m_foreColor.
void XANToolButton::applyEnabledLook(bool enabled)
{
    // Neither branch stops the leave check or clears a held button.
    m_captionColor = enabled ? m_foreColor : kDisabledCaption;
    m_iconShown = enabled;
    m_disabledShown = !enabled;
    setFace(enabled ? m_bgNormal : m_bgDisabled);
}

// ---- pointer

bool XANToolButton::insideWithEdges(const QPoint &pos) const
{
    // Edges count: for a 370-wide button, x from 0 to 370 passes, one column past the last pixel.
    return pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

void XANToolButton::hover()
{
    // The hand cursor goes on the host, not on the button, and leaveCheck unsets it there.
    if (QWidget *host = parentWidget())
        host->setCursor(handCursor());
    // While a press is held the pressed face stays. m_tracking arms leaveCheck.
    if (!m_down)
        setFace(m_bgHover);
    m_tracking = true;
}

void XANToolButton::leaveCheck()
{
    // Runs once per hover: later calls return until hover arms it again.
    if (!m_tracking)
        return;
    m_tracking = false;
    setFace(m_bgNormal);
    if (QWidget *host = parentWidget())
        host->unsetCursor();
}

void XANToolButton::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the control keeps the pointer, also outside its rectangle.
    if (insideWithEdges(event->position().toPoint())) {
        hover();
    } else {
        // Tracking is forced on so the normal face and host cursor return even when no hover came
        // first. A press dragged out this way loses its pressed face.
        m_tracking = true;
        leaveCheck();
    }
}

void XANToolButton::leaveEvent(QEvent *event)
{
    leaveCheck();
    QWidget::leaveEvent(event);
}

void XANToolButton::mousePressEvent(QMouseEvent *event)
{
    // A hold still pending from an earlier press is finished first, so two presses never overlap.
    m_pressHold.finishPending();
    m_down = true;
    setFace(m_bgDown);
    // repaint paints now instead of queuing, so the pressed face is on screen before the hold
    // begins.
    repaint();
    // The pressed face stays for a moment; a release meanwhile is handled when it ends.
    m_pressHold.start();
}

void XANToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The release is not acted on here; its position is handed to the hold.
    m_pressHold.release(event->position().toPoint());
}

void XANToolButton::handleRelease(const QPoint &pos)
{
    // Clearing the held state lets hover show the hover face again.
    m_down = false;
    // The hover face returns with the next pointer move.
    setFace(m_bgNormal);
    // Click follows only a release inside the edges; a press dragged off and released outside
    // raises nothing.
    if (insideWithEdges(pos))
        emit Click();
}
