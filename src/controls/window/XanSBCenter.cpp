/*
 * Draws the side bar as a filled background with two stretched picture strips, a left edge and a
 * right-edge grip. The bar filters the grip's mouse events and turns a press, moves and a release
 * into width changes through dragTo, BeforeResize and setWidthTwips. Every resize then enforces
 * MinWidth, places the strips and raises Resize. The ribbon colour comes from one provider shared
 * by all bars.
 */
#include "XanSBCenter.h"

#include "Twips.h"
#include "VbColor.h"
#include "WindowPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

constexpr int EdgeWidth = 4; // 60 twips

// A function-local static, so every bar's STcolor reads the provider the main window last set.
XanSBCenter::BackColorProvider &ribbonBackColor()
{
    static XanSBCenter::BackColorProvider provider;
    return provider;
}

QLabel *edgeStrip(QWidget *parent, const QImage &picture, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap::fromImage(picture));
    label->setScaledContents(true);
    return label;
}

} // namespace

XanSBCenter::XanSBCenter(QWidget *parent)
    : QWidget(parent)
    , m_imgLeft(edgeStrip(this, WindowPictures::sideBarLeft(), "imgLeft"))
    , m_imgRight(edgeStrip(this, WindowPictures::sideBarGrip(), "imgRight"))
{
    m_imgRight->setCursor(Qt::SizeHorCursor);
    m_imgRight->installEventFilter(this);
}

void XanSBCenter::setRibbonBackColorProvider(BackColorProvider provider)
{
    ribbonBackColor() = std::move(provider);
}

void XanSBCenter::setMinWidth(int New_MinWidth)
{
    m_minWidth = New_MinWidth;
    PropertyChanged(QStringLiteral("MinWidth"));
}

void XanSBCenter::STcolor(bool stst)
{
    if (!stst || !ribbonBackColor())
        return;
    m_backColor = ribbonBackColor()();
    update();
}

int XanSBCenter::widthTwips() const
{
    return Twips::toTwips(width());
}

void XanSBCenter::setWidthTwips(int twips)
{
    resize(std::max(0, Twips::toPixels(twips)), height());
}

const StoredPropertyTable<XanSBCenter> &XanSBCenter::storedProperties()
{
    static const StoredPropertyTable<XanSBCenter> table{
        {QStringLiteral("MinWidth"), QVariant(160), [](const XanSBCenter &c) { return QVariant(c.m_minWidth); },
         [](XanSBCenter &c, const QVariant &v) { c.m_minWidth = v.toInt(); }},
    };
    return table;
}

void XanSBCenter::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties());
    clearPropertyChanges();
}

void XanSBCenter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Too narrow: widen to MinWidth, which lays the bar out (and raises Resize) at once.
    if (width() < m_minWidth) {
        // The nested resize may run this handler again, and a Resize handler may delete the bar,
        // so the outer call stops if the bar is gone.
        QPointer<XanSBCenter> self(this);
        resize(m_minWidth, height());
        if (!self)
            return;
    }
    const int w = width();
    const int h = height();
    m_imgLeft->setGeometry(0, 0, EdgeWidth, h);
    m_imgRight->setGeometry(w - EdgeWidth, 0, EdgeWidth, h);
    emit Resize();
}

void XanSBCenter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(m_backColor));
}

bool XanSBCenter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_imgRight)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press x is relative to the grip and rounded to a whole pixel; returning true keeps
        // all three events from the label.
        m_dragging = true;
        m_pressX = int(std::nearbyint(static_cast<QMouseEvent *>(event)->position().x()));
        return true;
    case QEvent::MouseMove:
        if (m_dragging)
            dragTo(static_cast<QMouseEvent *>(event)->position().x());
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void XanSBCenter::dragTo(double gripX)
{
    // The pointer's distance from the press point, in pixels, is added to the width in twips:
    // the edge follows the pointer a twip per pixel each move. Twips past the 16-bit range are
    // clamped, never wrapped.
    const long wanted = long(widthTwips()) + long(std::nearbyint(gripX)) - m_pressX;
    // Example: the bar is 3000 twips wide, the press was at x 2 and the pointer is now at 9.
    // Wanted is then 3007, well inside the clamp, and it goes on to the MinWidth test.
    const int newWidth = int(std::clamp<long>(wanted, -32768, 32767));
    // A move that would leave the bar under MinWidth, counted in twips, is dropped and the width
    // stays as it was.
    if (newWidth < m_minWidth * Twips::PerPixel)
        return;
    QPointer<XanSBCenter> self(this);
    // A BeforeResize handler may delete the bar, so the width is applied only if the bar survives.
    emit BeforeResize(newWidth);
    if (self)
        setWidthTwips(newWidth);
}
