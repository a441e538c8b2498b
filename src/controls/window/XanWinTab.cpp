/*
 * Draws and drives one tab: a stretched centre picture between two end pieces, a caption placed by
 * layoutTab and an optional close image, all in the look m_look holds. layoutTab stores the
 * caption rectangle and close position whenever the caption, font or size changes, and paintEvent
 * only draws what it stored. The mouse handlers share m_capture, m_pressed and m_hovered. The
 * press picks the part, moves switch hover on and off, and a left release over the part the press
 * began on raises Click or CloseClick.
 */
#include "XanWinTab.h"

#include "HandCursor.h"
#include "VbColor.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace {

constexpr int TabHeight = 24;
constexpr int EndWidth = 6;
constexpr int CloseSize = 16;

int halfEven(double v)
{
    // Under the default rounding mode halves go to the even neighbour: 5.5 becomes 6 and 4.5
    // becomes 4.
    return int(std::nearbyint(v));
}

} // namespace

XanWinTab::XanWinTab(QWidget *parent)
    : QWidget(parent)
    , m_look(WindowPictures::TabNormal)
{
    setFixedHeight(TabHeight);
    // Needed so moves arrive with no button held; hover depends on them.
    setMouseTracking(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    layoutTab();
    // setFont above already recorded a Font change through changeEvent; clearing it starts the tab
    // unchanged.
    clearPropertyChanges();
}

QFont XanWinTab::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void XanWinTab::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    m_closeTip = QStringLiteral("Close ") + New_Caption + QStringLiteral(" window");
    m_captionTip = New_Caption;
    PropertyChanged(QStringLiteral("Caption"));
    layoutTab();
}

void XanWinTab::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
    update();
}

void XanWinTab::setValue(bool New_Value)
{
    m_value = New_Value;
    PropertyChanged(QStringLiteral("Value"));
    showLook(restingLook());
}

void XanWinTab::setCloseButton(bool New_CloseButton)
{
    m_closeButton = New_CloseButton;
    PropertyChanged(QStringLiteral("CloseButton"));
    update();
}

void XanWinTab::setCaptionBold(bool bold)
{
    if (font().bold() == bold)
        return;
    QFont f = font();
    f.setBold(bold);
    // With the flag set, the FontChange raised inside setFont only resizes the caption rectangle.
    // A caption at left 30 stays at 30 while its width follows the bold advance, instead of being
    // centred again.
    m_boldOnly = true;
    setFont(f);
    m_boldOnly = false;
}

StoredPropertyTable<XanWinTab> XanWinTab::storedProperties(const QFont &containerFont)
{
    using T = XanWinTab;
    // Built on each call because the Font default is the container's current font.
    return {
        {QStringLiteral("Caption"), QVariant(QStringLiteral("XANWinTab")), [](const T &c) { return QVariant(c.m_caption); },
         [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        {QStringLiteral("Font"), QVariant(containerFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        {QStringLiteral("ForeColor"), QVariant(quint32(0x80000012)), [](const T &c) { return QVariant(c.m_foreColor); },
         [](T &c, const QVariant &v) { c.m_foreColor = v.toUInt(); }},
        {QStringLiteral("Value"), QVariant(false), [](const T &c) { return QVariant(c.m_value); },
         [](T &c, const QVariant &v) { c.m_value = v.toBool(); }},
        {QStringLiteral("CloseButton"), QVariant(true), [](const T &c) { return QVariant(c.m_closeButton); },
         [](T &c, const QVariant &v) { c.m_closeButton = v.toBool(); }},
    };
}

void XanWinTab::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties(containerFont()));
    // The table sets the caption field directly, so the layout runs once here after all values are
    // read; the clear then drops the Font change that setFont recorded.
    layoutTab();
    clearPropertyChanges();
}

void XanWinTab::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties(containerFont()));
}

int XanWinTab::restingLook() const
{
    return m_value ? WindowPictures::TabCurrent : WindowPictures::TabNormal;
}

void XanWinTab::showLook(int look)
{
    if (m_look != look) {
        m_look = look;
        update();
    }
}

void XanWinTab::layoutTab()
{
    const int w = width();
    const int h = height();
    const QFontMetrics fm(font());
    const QSize label(fm.horizontalAdvance(m_caption), fm.height());
    // Example: a 100-pixel tab and a 41 by 13 caption give left 50 - 20.5 = 29.5, rounded to 30,
    // and top 12 - 6.5 = 5.5, rounded to 6.
    int left = halfEven(w / 2.0 - label.width() / 2.0);
    const int top = halfEven(h / 2.0 - label.height() / 2.0);
    // The resting close position; startHover moves it 2 pixels left and 2 down.
    m_closePos = QPoint(w - CloseSize - 2, 0);
    // A caption wider than the face starts at the left end piece and runs off the right edge.
    if (left < EndWidth)
        left = EndWidth;
    m_captionRect = QRect(QPoint(left, top), label);
    update();
}

void XanWinTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        PropertyChanged(QStringLiteral("Font"));
        if (m_boldOnly)
            m_captionRect.setWidth(QFontMetrics(font()).horizontalAdvance(m_caption));
        else
            layoutTab();
        update();
    }
    QWidget::changeEvent(event);
}

void XanWinTab::resizeEvent(QResizeEvent *event)
{
    layoutTab();
    QWidget::resizeEvent(event);
}

void XanWinTab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    // Paint order matters: the end pieces cover any caption that runs onto them, and the close
    // image, drawn last, lies over everything.
    p.drawImage(QRect(EndWidth, 0, std::max(0, w - 2 * EndWidth), TabHeight), WindowPictures::tabCenter(m_look));
    p.setFont(font());
    p.setPen(VbColor::toColor(m_foreColor));
    p.drawText(m_captionRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, m_caption);
    p.drawImage(0, 0, WindowPictures::tabLeft(m_look));
    p.drawImage(w - EndWidth, 0, WindowPictures::tabRight(m_look));
    if (m_closeButton)
        p.drawImage(m_closePos, WindowPictures::tabClose());
}

bool XanWinTab::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Part part = partAt(help->pos());
        QString tip;
        // The close image is tested first, so its tip wins where it overlaps the caption. An empty
        // tip hides any shown tip, and returning true keeps the widget's own toolTip from
        // appearing.
        if (part == Part::Close)
            tip = m_closeTip;
        else if (m_captionRect.contains(help->pos()))
            tip = m_captionTip;
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

XanWinTab::Part XanWinTab::partAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return Part::None;
    if (m_closeButton && closeRect().contains(pos))
        return Part::Close;
    return Part::Face;
}

void XanWinTab::startHover()
{
    m_hovered = true;
    m_closePos = QPoint(width() - CloseSize - 4, 2);
    setCursor(handCursor());
    showLook(WindowPictures::TabHovered);
    update();
}

void XanWinTab::endHover()
{
    m_hovered = false;
    m_closePos = QPoint(width() - CloseSize - 2, 0);
    unsetCursor();
    showLook(restingLook());
    update();
}

void XanWinTab::mousePressEvent(QMouseEvent *event)
{
    // Only the first button of a press, pressed while no other is held, picks the captured part;
    // later buttons keep it.
    if (event->buttons() == event->button())
        m_capture = partAt(event->position().toPoint());
    if (m_capture == Part::Face) {
        // The normal look while a button is held; painted at once.
        m_pressed = true;
        showLook(WindowPictures::TabNormal);
        // repaint, not update, so the normal look shows before this handler returns.
        repaint();
    }
}

void XanWinTab::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos)) {
        if (m_hovered)
            endHover();
        return;
    }
    // The close image starts no hover; once hovering, the whole tab keeps it.
    if (partAt(pos) == Part::Face || m_hovered)
        startHover();
}

void XanWinTab::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const Part target = m_capture;
    // The capture ends only once the last held button is up, so each release until then still goes
    // to the captured part.
    if (event->buttons() == Qt::NoButton)
        m_capture = Part::None;
    const bool left = event->button() == Qt::LeftButton;

    // A release of any button ends a face press; only a left release inside the tab raises Click.
    if (target == Part::Face) {
        m_pressed = false;
        showLook(WindowPictures::TabHovered);
        if (rect().contains(pos))
            startHover();
        else
            endHover();
        if (left && rect().contains(pos))
            emit Click();
    } else if (target == Part::Close) {
        if (left && closeRect().contains(pos))
            emit CloseClick();
    }
}

void XanWinTab::leaveEvent(QEvent *event)
{
    // Leaving during a press keeps the hover state for the release to settle.
    if (!m_pressed && m_hovered)
        endHover();
    QWidget::leaveEvent(event);
}
