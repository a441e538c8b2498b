/*
 * Shows one picture file in an inner label that is either centred at its natural size or stretched
 * to fill the widget. LoadPic reads the file by its content, falls back to the placeholder
 * picture, records the natural size and lays the label out; resizeEvent lays it out again.
 * Double-clicks on the label are caught by an event filter and passed to a preview hook shared by
 * the whole program. BackColor, BackStyle, BorderStyle and Appearance affect only this widget's
 * own painting behind and around the label.
 */
#include "XANPic.h"

#include "SmallControlPictures.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>

namespace {

// Set by the program when the preview window exists.
XANPic::PreviewWindow &previewWindow()
{
    // One hook serves all XANPic instances, and an empty function means no preview is available.
    static XANPic::PreviewWindow showForm;
    return showForm;
}

} // namespace

void XANPic::setPreviewWindow(PreviewWindow showForm)
{
    previewWindow() = std::move(showForm);
}

XANPic::XANPic(QWidget *parent)
    : QWidget(parent)
    , m_imgPic(new QLabel(this))
{
    m_imgPic->setObjectName(QStringLiteral("imgPic"));
    // The label is asked not to paint a background of its own, leaving the widget's fill visible.
    m_imgPic->setAttribute(Qt::WA_TranslucentBackground);
    // The label starts empty at zero size until LoadPic lays it out.
    m_imgPic->resize(0, 0);
    // Lets eventFilter take the label's double-clicks.
    m_imgPic->installEventFilter(this);
    resize(103, 103);
}

void XANPic::LoadPic(const QString &NewPicPath)
{
    // The flag is cleared first and set only at the end, after the layout.
    m_loaded = false;
    m_picPath = NewPicPath;
    QPixmap picture;
    bool ok = true;
    // An empty path leaves the pixmap null. The label then shrinks to 0x0 at the centre, and the
    // load still counts as successful.
    if (!NewPicPath.isEmpty()) {
        QImageReader reader(NewPicPath);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        ok = !image.isNull();
        picture = QPixmap::fromImage(image);
    }
    if (!ok) {
        m_imgPic->setScaledContents(false);
        // Scaling is switched off here, though layoutPicture decides it again below.
        picture = QPixmap::fromImage(SmallControlPictures::noPicture());
    }
    m_placeholder = !ok;
    m_imgPic->setPixmap(picture);
    // The device-independent size is used, so a high-density image counts at its logical size.
    m_naturalSize = picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize();
    layoutPicture();
    m_loaded = ok;
}

void XANPic::ClearPic()
{
    m_loaded = false;
    m_placeholder = false;
    // The label keeps its geometry, and m_naturalSize keeps the old size until the next load.
    m_imgPic->clear();
    m_imgPic->update();
}

bool XANPic::Stretch() const
{
    return m_imgPic->hasScaledContents();
}

void XANPic::setStretch(bool New_Stretch)
{
    // The setting holds only until the next layout, which decides scaling from AutoFit and the
    // picture's size.
    m_imgPic->setScaledContents(New_Stretch);
    PropertyChanged(QStringLiteral("Stretch"));
}

void XANPic::setBackColor(quint32 New_BackColor)
{
    m_backColor = New_BackColor;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void XANPic::setBackStyle(qint16 New_BackStyle)
{
    m_backStyle = New_BackStyle;
    PropertyChanged(QStringLiteral("BackStyle"));
    update();
}

void XANPic::setAutoFit(bool New_AutoFit)
{
    m_autoFit = New_AutoFit;
    PropertyChanged(QStringLiteral("AutoFit"));
}

void XANPic::setBorderStyle(qint16 New_BorderStyle)
{
    m_borderStyle = New_BorderStyle;
    PropertyChanged(QStringLiteral("BorderStyle"));
    update();
}

void XANPic::setAppearance(qint16 New_Appearance)
{
    m_appearance = New_Appearance;
    PropertyChanged(QStringLiteral("Appearance"));
    update();
}

const StoredPropertyTable<XANPic> &XANPic::storedProperties()
{
    using T = XANPic;
    // Builds a table entry for any qint16 member through a member pointer, converting the stored
    // value through int.
    auto int16 = [](const QString &key, qint16 T::*field, qint16 def) {
        return StoredProperty<T>{key, QVariant(def), [field](const T &c) { return QVariant(c.*field); },
                                 [field](T &c, const QVariant &v) { c.*field = qint16(v.toInt()); }};
    };
    static const StoredPropertyTable<T> table{
        {QStringLiteral("Stretch"), QVariant(false), [](const T &c) { return QVariant(c.Stretch()); },
         [](T &c, const QVariant &v) { c.m_imgPic->setScaledContents(v.toBool()); }},
        {QStringLiteral("BackColor"), QVariant(quint32(VbColor::ButtonFace)),
         [](const T &c) { return QVariant(c.m_backColor); }, [](T &c, const QVariant &v) { c.m_backColor = v.toUInt(); }},
        int16(QStringLiteral("BackStyle"), &T::m_backStyle, 1),
        {QStringLiteral("AutoFit"), QVariant(true), [](const T &c) { return QVariant(c.m_autoFit); },
         [](T &c, const QVariant &v) { c.m_autoFit = v.toBool(); }},
        int16(QStringLiteral("BorderStyle"), &T::m_borderStyle, 0),
        int16(QStringLiteral("Appearance"), &T::m_appearance, 1),
    };
    return table;
}

void XANPic::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties());
    // The read writes straight to the fields, so no setter runs. The change record is then cleared
    // and one repaint follows.
    clearPropertyChanges();
    update();
}

void XANPic::layoutPicture()
{
    const int w = width();
    const int h = height();
    // Scaling is reset first, so every layout decides it again.
    m_imgPic->setScaledContents(false);
    const QSize natural = m_naturalSize;
    // With AutoFit off, a larger picture keeps its size and is centred, with its edges cut off by
    // the box. For example, a picture 203 pixels wide in a 103-pixel box stands at left -50.
    if ((natural.width() > w || natural.height() > h) && m_autoFit) {
        // Fills the box without keeping the picture's proportions.
        m_imgPic->setScaledContents(true);
        m_imgPic->setGeometry(0, 0, w, h);
    } else {
        // For example, a 51 by 31 picture in the 103 by 103 box stands at left 26 and top 36.
        const int left = int(Vb::roundHalfEven((w - natural.width()) / 2.0));
        const int top = int(Vb::roundHalfEven((h - natural.height()) / 2.0));
        m_imgPic->setGeometry(left, top, natural.width(), natural.height());
    }
}

void XANPic::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPicture();
}

bool XANPic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imgPic && event->type() == QEvent::MouseButtonDblClick) {
        // The preview opens only when a picture is loaded and the hook is set, so a placeholder or
        // a cleared picture opens nothing.
        if (m_loaded && previewWindow())
            previewWindow()(*m_imgPic);
        // Double-clicks on the label are consumed whether or not the preview opens.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void XANPic::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only BackStyle 1 fills the background, and the border is drawn only for BorderStyle 1.
    if (m_backStyle == 1)
        p.fillRect(rect(), VbColor::toColor(m_backColor));
    if (m_borderStyle != 1)
        return;
    // The rectangle is pulled in by one pixel on the right and bottom, so the lines fall on the
    // last column and the last row.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_appearance == 1) {
        // Sunken: dark above and to the left, light below and to the right.
        p.setPen(VbColor::toColor(VbColor::ButtonShadow));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(VbColor::toColor(VbColor::ButtonHighlight));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(VbColor::toColor(VbColor::DarkShadow3D));
        // A second, darker line just inside the top and left edges deepens the sunken look.
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
        p.setPen(VbColor::toColor(VbColor::WindowFrame));
        // Flat appearance draws a single frame-coloured rectangle.
        p.drawRect(r);
    }
}
