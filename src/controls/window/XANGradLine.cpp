/*
 * Shows a strip filled with a clsGrad gradient between Color1 and Color2 at Angle, with an
 * optional caption drawn over it. The gradient lives in an off-screen picture that resizeEvent
 * allocates and Redraw repaints, while paintEvent only copies it and the caption to the screen.
 * Caption and font changes resize the caption box through autoSizeCaption; resizeEvent then
 * centres it vertically. Properties load and save through a table whose Font default is the
 * parent's font.
 */
#include "XANGradLine.h"

#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "clsGrad.h"

#include <QApplication>
#include <QPainter>

namespace {

// The picture's own background before the first gradient lands on it.
constexpr quint32 kPictureBack = VbColor::WindowBackground;
// A strip lower than 2 pixels is set to 30 twips.
constexpr int kLowestHeightTwips = 30;

} // namespace

XANGradLine::XANGradLine(QWidget *parent)
    : QWidget(parent)
{
    // The default size is given in twips and turned into pixels.
    resize(Twips::sizeToPixels(4815, 1080));
}

QFont XANGradLine::hostFont() const
{
    // With no parent, the application font serves as the default for the stored Font property.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void XANGradLine::setColor1(quint32 New_Color1)
{
    m_color1 = New_Color1;
    PropertyChanged(QStringLiteral("Color1"));
    // Colour and angle changes repaint the gradient picture at once, not just the widget.
    Redraw();
}

void XANGradLine::setColor2(quint32 New_Color2)
{
    m_color2 = New_Color2;
    PropertyChanged(QStringLiteral("Color2"));
    Redraw();
}

void XANGradLine::setAngle(qint16 New_Angle)
{
    m_angle = New_Angle;
    PropertyChanged(QStringLiteral("Angle"));
    Redraw();
}

void XANGradLine::setAlignment(qint16 New_Alignment)
{
    m_alignment = New_Alignment;
    PropertyChanged(QStringLiteral("Alignment"));
    // Alignment and fore colour only affect the text, so only the caption box is repainted.
    update(m_captionRect);
}

void XANGradLine::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    // The box must take the new text's size before the repaint, or the text would be clipped to
    // the old width.
    autoSizeCaption();
    PropertyChanged(QStringLiteral("Caption"));
    update();
}

void XANGradLine::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
    update(m_captionRect);
}

StoredPropertyTable<XANGradLine> XANGradLine::storedProperties(const QFont &hostFont)
{
    using T = XANGradLine;
    // Built on each call so that the Font entry's default follows the current host font.
    return {
        {QStringLiteral("Color1"), QVariant(quint32(0)), [](const T &c) { return QVariant(c.m_color1); },
         [](T &c, const QVariant &v) { c.m_color1 = v.toUInt(); }},
        {QStringLiteral("Color2"), QVariant(quint32(0xFFFFFF)), [](const T &c) { return QVariant(c.m_color2); },
         [](T &c, const QVariant &v) { c.m_color2 = v.toUInt(); }},
        {QStringLiteral("Angle"), QVariant(qint16(1)), [](const T &c) { return QVariant(c.m_angle); },
         [](T &c, const QVariant &v) { c.m_angle = qint16(v.toInt()); }},
        {QStringLiteral("Alignment"), QVariant(qint16(0)), [](const T &c) { return QVariant(c.m_alignment); },
         [](T &c, const QVariant &v) { c.m_alignment = qint16(v.toInt()); }},
        {QStringLiteral("Caption"), QVariant(QString()), [](const T &c) { return QVariant(c.m_caption); },
         [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        {QStringLiteral("Font"), QVariant(hostFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        {QStringLiteral("ForeColor"), QVariant(quint32(0x80000012)), [](const T &c) { return QVariant(c.m_foreColor); },
         [](T &c, const QVariant &v) { c.m_foreColor = v.toUInt(); }},
    };
}

void XANGradLine::ReadProperties(const PropertyBag &bag)
{
    // No redraw: the next show or resize paints with what was read.
    readStoredProperties(*this, bag, storedProperties(hostFont()));
    // Reading may change the caption or the font, so the box is sized again.
    autoSizeCaption();
    clearPropertyChanges();
    update();
}

void XANGradLine::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties(hostFont()));
}

void XANGradLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The caption takes its new size at once; it is centred again at the next resize.
        PropertyChanged(QStringLiteral("Font"));
        autoSizeCaption();
        update();
    }
    QWidget::changeEvent(event);
}

void XANGradLine::autoSizeCaption()
{
    const QFontMetrics fm(font());
    // Only the size changes; the box keeps its top-left corner until the next resize.
    m_captionRect.setSize(QSize(fm.horizontalAdvance(m_caption), fm.height()));
}

void XANGradLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (height() < 2)
        resize(width(), Twips::toPixels(kLowestHeightTwips)); // lays out and redraws from inside
    // The picture starts one row above the widget, so it covers rows 0 to height - 2, and the
    // bottom row shows the white fill from paintEvent.
    m_pictureRect = QRect(0, -1, width(), height());
    // A new picture is made only when the size changes; otherwise the last gradient stays until
    // Redraw.
    if (m_picture.size() != m_pictureRect.size()) {
        m_picture = QImage(m_pictureRect.size(), QImage::Format_RGB32);
        m_picture.fill(VbColor::toColor(kPictureBack));
    }
    // Half values round to even: height 72 with a 13-pixel caption gives 29.5, so 30, and the
    // box's top-left becomes (3, 29).
    const int top = int(Vb::roundHalfEven((m_pictureRect.height() - m_captionRect.height()) / 2.0));
    m_captionRect.moveTopLeft(m_pictureRect.topLeft() + QPoint(3, top));
    Redraw();
}

void XANGradLine::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Redraw();
}

void XANGradLine::Redraw()
{
    clsGrad painter;
    painter.setColor1(m_color1);
    painter.setColor2(m_color2);
    painter.setAngle(float(m_angle));
    painter.Draw(m_picture); // a strip too narrow for a gradient keeps what it shows
    update();
}

void XANGradLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(m_pictureRect.topLeft(), m_picture);
    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(VbColor::toColor(m_foreColor));
    // Alignment 1 is right and 2 is centred; any other value is left.
    const Qt::Alignment horizontal = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(m_captionRect, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), m_caption);
}
