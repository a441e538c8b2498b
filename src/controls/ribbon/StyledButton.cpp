#include "StyledButton.h"

#include "HeldKeys.h"
#include "VbEvents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "Twips.h"

namespace {

// The four colours of each colour scheme: up, hover, down, bright.
struct SchemeColors
{
    quint32 up, hover, down, bright;
};
constexpr SchemeColors kSchemes[] = {
    {0xD06720, 0xE99950, 0xA06710, 0xFFEDB0},
    {0xD09060, 0xE06000, 0xA98050, 0xFFFAFA},
    {0x800000, 0xA00000, 0xF00000, 0xFF0000},
    {0x80, 0xA0, 0xF0, 0xFF},
    {0x8000, 0xA000, 0xC000, 0xFF00},
    {0x8080, 0xA0A0, 0xC0C0, 0xFFFF},
};

constexpr quint32 kDefaultUpDown = 0xE99950;
constexpr quint32 kDefaultHover = 0xFFC090;
constexpr quint32 kDefaultBright = 0xFFEDB0;
constexpr quint32 kDefaultHighLite = 0xFF00;

// The key-state word of a mouse move: left 1, right 2, Shift 4, Ctrl 8, middle 16, extra
// buttons 32 and 64. Only the left button alone (1) holds the hover back.
int keyState(Qt::MouseButtons bs, Qt::KeyboardModifiers m)
{
    return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (m & Qt::ShiftModifier ? 4 : 0)
        | (m & Qt::ControlModifier ? 8 : 0) | (bs & Qt::MiddleButton ? 16 : 0) | (bs & Qt::XButton1 ? 32 : 0)
        | (bs & Qt::XButton2 ? 64 : 0);
}

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

StyledButton::StyledButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(9);
    setFont(tahoma);
    resize(Twips::sizeToPixels(1830, 1335));
    m_back = QImage(size(), QImage::Format_RGB32);
    m_back.fill(Qt::white);

    // Every instance is made while the program runs, so each takes the values a button placed
    // on a form starts with; the highlight colours start at 0 as such a button's do.
    m_colorButtonUp = kDefaultUpDown;
    m_colorButtonDown = kDefaultUpDown;
    m_enabled = true;
    m_colorButtonHover = kDefaultHover;
    m_colorBright = kDefaultBright;
    m_caption = QStringLiteral("StyledButton");
    connect(this, &QObject::objectNameChanged, this, &StyledButton::adoptNameAsCaption);
    clearPropertyChanges();
    m_isReady = true;
}

StyledButton::~StyledButton() = default;

void StyledButton::adoptNameAsCaption()
{
    // A new button is captioned with its name until a caption is given.
    if (m_captionFromName && !objectName().isEmpty())
        m_caption = objectName();
}

void StyledButton::noteChange(const char *name)
{
    if (!m_loading)
        PropertyChanged(QLatin1String(name));
}

// ---- properties ----

void StyledButton::setDisplayHand(bool New_DisplayHand)
{
    // The pointer follows the stored value only when the form's values are loaded.
    m_displayHand = New_DisplayHand;
}

void StyledButton::setEnabled(bool New_Enabled)
{
    m_enabled = New_Enabled;
    noteChange("Enabled");
    drawButton(Normal);
}

void StyledButton::setColorScheme(int New_ColorScheme)
{
    if (New_ColorScheme >= 1 && New_ColorScheme <= 6) {
        const SchemeColors &s = kSchemes[New_ColorScheme - 1];
        setColorButtonUp(s.up);
        setColorButtonHover(s.hover);
        setColorButtonDown(s.down);
        setColorBright(s.bright);
    }
    m_colorScheme = New_ColorScheme;
    noteChange("m_ColorScheme");
    drawButton(Normal);
}

void StyledButton::setBorderBrightness(int New_BorderBrightness)
{
    m_borderBrightness = std::clamp(New_BorderBrightness, -100, 100);
    noteChange("m_BorderBrightness");
    drawButton(Normal);
}

void StyledButton::setIconHighLite(bool New_IconHighLite)
{
    m_iconHighLite = New_IconHighLite;
    noteChange("IconHighLite");
}

void StyledButton::setIconHighLiteColor(quint32 New_IconHighLiteColor)
{
    m_iconHighLiteColor = New_IconHighLiteColor;
    noteChange("IconHighLiteColor");
}

void StyledButton::setCaptionHighLite(bool New_CaptionHighLite)
{
    m_captionHighLite = New_CaptionHighLite;
    noteChange("CaptionHighLite");
}

void StyledButton::setCaptionHighLiteColor(quint32 New_CaptionHighLiteColor)
{
    m_captionHighLiteColor = New_CaptionHighLiteColor;
    noteChange("CaptionHighLiteColor");
}

// A colour set on its own leaves the scheme: the scheme no longer describes the colours.
#define PB_SCHEME_COLOUR_SETTER(Setter, field, notice)                                               \
    void StyledButton::Setter(quint32 value)                                                         \
    {                                                                                                \
        field = value;                                                                               \
        if (m_colorScheme != 0) {                                                                    \
            m_colorScheme = 0;                                                                       \
            noteChange("m_ColorScheme");                                                             \
        }                                                                                            \
        noteChange(notice);                                                                          \
        drawButton(Normal);                                                                          \
    }

PB_SCHEME_COLOUR_SETTER(setColorBright, m_colorBright, "m_ColorBright")
PB_SCHEME_COLOUR_SETTER(setColorButtonDown, m_colorButtonDown, "m_ColorButtonDown")
PB_SCHEME_COLOUR_SETTER(setColorButtonUp, m_colorButtonUp, "m_ColorButtonUp")
PB_SCHEME_COLOUR_SETTER(setColorButtonHover, m_colorButtonHover, "m_ColorButtonHover")

#undef PB_SCHEME_COLOUR_SETTER

void StyledButton::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    noteChange("ForeColor");
    drawButton(Normal);
}

void StyledButton::setPicture(const QPixmap &New_Picture)
{
    m_picture = New_Picture;
    noteChange("Picture");
    drawButton(Normal);
}

void StyledButton::setChecked(bool New_Checked)
{
    m_checked = New_Checked;
    drawButton(New_Checked ? CheckedLook : m_isHover ? Hover : Normal);
    noteChange("Checked");
}

void StyledButton::setStyle(int New_Style)
{
    if (New_Style == m_style)
        return;
    m_style = New_Style;
    noteChange("Style");
    ApplyRegion();
    drawButton(Normal);
}

void StyledButton::setPictureAlignment(int New_PictureAlignment)
{
    if (New_PictureAlignment == m_pictureAlignment)
        return;
    m_pictureAlignment = New_PictureAlignment;
    noteChange("PictureAlignment");
    drawButton(Normal);
}

void StyledButton::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    m_captionFromName = false;
    noteChange("Caption");
    drawButton(Normal);
}

// ---- stored values ----

const StoredPropertyTable<StyledButton> &StyledButton::storedProperties()
{
    using B = StyledButton;
    auto colour = [](const QVariant &v) { return quint32(v.toLongLong() & 0xFFFFFFFF); };
    // Defaults are the values read for a missing key; Font and Checked keep what the button
    // has when their key is missing (invalid default).
    static const StoredPropertyTable<StyledButton> table = {
        {QStringLiteral("Enabled"), true, [](const B &b) { return QVariant(b.m_enabled); },
         [](B &b, const QVariant &v) { b.m_enabled = v.toBool(); }},
        {QStringLiteral("Font"), QVariant(), [](const B &b) { return QVariant(b.font()); },
         [](B &b, const QVariant &v) {
             const QWidget *host = b.hostWindow();
             b.setFont(v.isValid() ? v.value<QFont>() : host ? host->font() : QApplication::font());
         }},
        {QStringLiteral("Caption"), QStringLiteral("StyledButton"), [](const B &b) { return QVariant(b.m_caption); },
         [](B &b, const QVariant &v) {
             b.m_caption = v.toString();
             b.m_captionFromName = false;
         }},
        {QStringLiteral("CaptionHighLite"), false, [](const B &b) { return QVariant(b.m_captionHighLite); },
         [](B &b, const QVariant &v) { b.m_captionHighLite = v.toBool(); }},
        {QStringLiteral("CaptionHighLiteColor"), kDefaultHighLite,
         [](const B &b) { return QVariant(b.m_captionHighLiteColor); },
         [colour](B &b, const QVariant &v) { b.m_captionHighLiteColor = colour(v); }},
        {QStringLiteral("IconHighLite"), false, [](const B &b) { return QVariant(b.m_iconHighLite); },
         [](B &b, const QVariant &v) { b.m_iconHighLite = v.toBool(); }},
        {QStringLiteral("IconHighLiteColor"), kDefaultHighLite,
         [](const B &b) { return QVariant(b.m_iconHighLiteColor); },
         [colour](B &b, const QVariant &v) { b.m_iconHighLiteColor = colour(v); }},
        {QStringLiteral("ForeColor"), 0u, [](const B &b) { return QVariant(b.m_foreColor); },
         [colour](B &b, const QVariant &v) { b.m_foreColor = colour(v); }},
        {QStringLiteral("Picture"), QVariant(QImage()), [](const B &b) { return QVariant(b.m_picture.toImage()); },
         [](B &b, const QVariant &v) {
             b.m_picture = v.typeId() == QMetaType::QPixmap ? v.value<QPixmap>()
                                                             : QPixmap::fromImage(v.value<QImage>());
         }},
        {QStringLiteral("PictureAlignment"), 0, [](const B &b) { return QVariant(b.m_pictureAlignment); },
         [](B &b, const QVariant &v) { b.m_pictureAlignment = v.toInt(); }},
        {QStringLiteral("Style"), 0, [](const B &b) { return QVariant(b.m_style); },
         [](B &b, const QVariant &v) { b.m_style = v.toInt(); }},
        {QStringLiteral("Checked"), QVariant(), [](const B &b) { return QVariant(b.m_checked); },
         [](B &b, const QVariant &v) {
             if (v.isValid())
                 b.m_checked = v.toBool();
         }},
        {QStringLiteral("ColorButtonHover"), kDefaultHover, [](const B &b) { return QVariant(b.m_colorButtonHover); },
         [colour](B &b, const QVariant &v) { b.m_colorButtonHover = colour(v); }},
        {QStringLiteral("ColorButtonUp"), kDefaultUpDown, [](const B &b) { return QVariant(b.m_colorButtonUp); },
         [colour](B &b, const QVariant &v) { b.m_colorButtonUp = colour(v); }},
        {QStringLiteral("ColorButtonDown"), kDefaultUpDown, [](const B &b) { return QVariant(b.m_colorButtonDown); },
         [colour](B &b, const QVariant &v) { b.m_colorButtonDown = colour(v); }},
        {QStringLiteral("ColorBright"), kDefaultBright, [](const B &b) { return QVariant(b.m_colorBright); },
         [colour](B &b, const QVariant &v) { b.m_colorBright = colour(v); }},
        {QStringLiteral("BorderBrightness"), 0, [](const B &b) { return QVariant(b.m_borderBrightness); },
         [](B &b, const QVariant &v) { b.m_borderBrightness = v.toInt(); }},
        {QStringLiteral("DisplayHand"), false, [](const B &b) { return QVariant(b.m_displayHand); },
         [](B &b, const QVariant &v) { b.m_displayHand = v.toBool(); }},
        {QStringLiteral("ColorScheme"), 0, [](const B &b) { return QVariant(b.m_colorScheme); },
         [](B &b, const QVariant &v) { b.m_colorScheme = v.toInt(); }},
    };
    return table;
}

void StyledButton::ReadProperties(const PropertyBag &bag)
{
    m_loading = true;
    readStoredProperties(*this, bag, storedProperties());
    m_loading = false;
    applyPointer();
    m_isReady = true;
}

void StyledButton::WriteProperties(PropertyBag &bag) const
{
    // These keys are written whatever their value; Font is left out when it is the host's.
    static const QStringList alwaysWritten = {
        QStringLiteral("DisplayHand"),     QStringLiteral("ColorScheme"),   QStringLiteral("BorderBrightness"),
        QStringLiteral("ColorBright"),     QStringLiteral("ColorButtonDown"), QStringLiteral("ColorButtonUp"),
        QStringLiteral("ColorButtonHover"), QStringLiteral("Checked"),
    };
    for (const auto &p : storedProperties()) {
        const QVariant value = p.get(*this);
        if (alwaysWritten.contains(p.key)) {
            bag.WriteProperty(p.key, value);
        } else if (p.key == QLatin1String("Font")) {
            const QWidget *host = hostWindow();
            bag.WriteProperty(p.key, value, QVariant(host ? host->font() : QApplication::font()));
        } else {
            bag.WriteProperty(p.key, value, p.defaultValue);
        }
    }
}

void StyledButton::applyPointer()
{
    m_pointerApplied = true;
    setCursor(m_displayHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- window events ----

void StyledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_back);
}

void StyledButton::resizeEvent(QResizeEvent *)
{
    if (m_back.size() != size()) {
        m_back = QImage(size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        m_back.fill(Qt::white);
    }
    ApplyRegion();
    drawButton(Normal);
}

void StyledButton::showEvent(QShowEvent *)
{
    // A form's values are all in place by its first show: take the pointer from them then.
    if (!m_pointerApplied)
        applyPointer();
    ApplyRegion();
    drawButton(Normal);
}

void StyledButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !m_loading && m_isReady) {
        noteChange("Font");
        drawButton(Normal);
    }
    QWidget::changeEvent(event);
}

// ---- input ----

void StyledButton::press(int button, int shift, float x, float y)
{
    if (!m_enabled)
        return;
    m_hasFocus = true;
    drawButton(Pressed);
    emit MouseDown(button, shift, x, y);
}

void StyledButton::release(int button, int shift, float x, float y)
{
    if (!m_enabled)
        return;
    if (!m_checked) {
        if (m_isHover)
            drawButton(Hover);
        else if (m_hasFocus)
            drawButton(Focused);
    }
    emit MouseUp(button, shift, x, y);
}

void StyledButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_clickPending = true;
    const QPointF pos = event->position();
    press(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), float(pos.x()), float(pos.y()));
}

void StyledButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // A click is a left press on the button released over it.
    const bool click = m_clickPending && event->button() == Qt::LeftButton && rect().contains(pos.toPoint());
    if (event->button() == Qt::LeftButton)
        m_clickPending = false;
    QPointer<StyledButton> self(this);
    release(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), float(pos.x()), float(pos.y()));
    if (self && click && m_enabled)
        emit Click();
}

void StyledButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click is no click of its own.
    m_clickPending = false;
    if (!m_enabled)
        return;
    drawButton(Pressed);
    emit DblClick();
}

void StyledButton::mouseMoveEvent(QMouseEvent *event)
{
    QPointer<StyledButton> self(this);
    if (m_enabled) {
        const QPointF pos = event->position();
        const float x = float(pos.x());
        const float y = float(pos.y());
        const int button = Vb::mouseButtons(event->buttons());
        // Dragged out with the left button: the button lets go of its hover look.
        if (button == 1 && (x < 0 || x > width() || y < 0 || y > height())) {
            m_isHover = false;
            drawButton(Normal);
        }
        emit MouseMove(button, Vb::shiftState(event->modifiers()), x, y);
        if (!self)
            return;
    }
    trackHover(event);
}

void StyledButton::trackHover(const QMouseEvent *event)
{
    // The hover starts on the first move inside, after the button's own move handling, and
    // not while the left button alone is held (a drag coming in from elsewhere).
    if (m_isHover || keyState(event->buttons(), event->modifiers()) == 1)
        return;
    const QPointF pos = event->position();
    const int x = int(std::floor(pos.x()));
    const int y = int(std::floor(pos.y()));
    if (x < 1 || y < 1 || x >= width() || y >= height())
        return;
    m_isHover = true;
    m_leaveRequested = true;
    drawButton(Hover);
    emit MouseEnter();
}

void StyledButton::leaveEvent(QEvent *)
{
    // Only a hover that started asks to be told of the leave.
    if (!m_leaveRequested)
        return;
    m_leaveRequested = false;
    m_isHover = false;
    if (!m_checked)
        drawButton(m_hasFocus ? Focused : Normal);
    emit MouseLeave();
}

void StyledButton::keyPressEvent(QKeyEvent *event)
{
    if (!isEnterKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Only a fresh key-down arms the click; a held Enter then repeats the press as its repeats
    // arrive. Repeats of an Enter pressed elsewhere (one that answered a box raised by the
    // click, say) are no press of the button, nor is the key-down that follows the key-up which
    // clicked it while the key is held.
    if (!HeldKeys::isHeld(event)) {
        if (m_enabled)
            m_enterPressed = true;
    } else if (!m_enterPressed) {
        return;
    }
    press(1, 0, 0, 0);
}

void StyledButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnterKey(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Only the key-up of a press the button took clicks it: a box raised by the click closes on
    // the key-down of the Enter that answers it, and that key's key-up then comes here.
    if (event->isAutoRepeat() || !m_enterPressed)
        return;
    m_enterPressed = false;
    if (!m_enabled)
        return;
    QPointer<StyledButton> self(this);
    release(1, 0, 0, 0);
    if (self && m_enabled)
        emit Click();
}

void StyledButton::focusInEvent(QFocusEvent *)
{
    m_hasFocus = true;
    if (m_enabled && !m_checked && !m_isHover)
        drawButton(Focused);
}

void StyledButton::focusOutEvent(QFocusEvent *)
{
    // The key-up of an Enter held now goes elsewhere.
    m_enterPressed = false;
    m_hasFocus = false;
    if (m_enabled && !m_checked)
        drawButton(Normal);
}
