/*
 * Implements the ribbon's tables, properties, painting and tooltips on top of the element set
 * m_elements. The Add methods only append to m_tabs, m_cats and m_buttons. Nothing is placed until
 * Refresh applies the height rule, runs LayoutTabs and then LayoutCats, and schedules a repaint.
 * paintEvent walks m_elements in stacking order, drawing either pictures or label text, and event
 * answers tooltip requests by hit-testing the same elements, so both show the last layout. The
 * height follows the Barra2 element at construction, on Resize, on every resize event and on
 * Refresh.
 */
#include "KXVRibbon.h"

#include "ImageList.h"
#include "Twips.h"
#include "VbColor.h"
#include "VbError.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using Ribbon::Part;

namespace {

// CR-LF pairs become single spaces, so "Load\r\nData" is stored as "Load Data". A lone CR or LF is
// left as it is.
QString crLfToSpace(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" "));
}

} // namespace

KXVRibbon::KXVRibbon(QWidget *parent)
    : QWidget(parent)
{
    // With tracking on, moves with no button held still reach mouseMoveEvent, which hovering
    // needs.
    setMouseTracking(true);
    // The widget promises to paint every pixel itself; paintEvent keeps that promise by filling
    // rect() first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyHeightRule();
}

KXVRibbon::~KXVRibbon() = default;

QSize KXVRibbon::sizeHint() const
{
    // The width hint comes from a fixed 30720 twips; the height is whatever the height rule last
    // set.
    return {Twips::toPixels(30720), height()};
}

void KXVRibbon::applyHeightRule()
{
    const Ribbon::Element *bar = m_elements.at(Part::Barra2, 0);
    // The height is Barra2's height less 390 twips, converted to pixels. Being fixed, a layout
    // cannot stretch it, and resizeEvent applies it again after any resize.
    setFixedHeight(Twips::toPixels(bar->height - 390));
}

void KXVRibbon::Resize()
{
    applyHeightRule();
}

void KXVRibbon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyHeightRule();
}

void KXVRibbon::Refresh()
{
    // The order matters: categories and buttons are placed for m_currentTab after the tabs, and
    // update only schedules the repaint of the new layout.
    applyHeightRule();
    LayoutTabs();
    LayoutCats();
    update();
}

bool KXVRibbon::AddTab(const QString &zID, const QString &zCaption)
{
    // The check comes before the append, so a failing call stores nothing; with MaxTabs 31 the
    // 32nd tab raises.
    if (m_tabs.size() >= MaxTabs)
        throw VbError(VbError::SubscriptOutOfRange);
    m_tabs.append({zID, crLfToSpace(zCaption)});
    // The first tab added becomes the current one; later additions never change it.
    if (m_currentTab.isEmpty())
        m_currentTab = zID;
    return false;
}

bool KXVRibbon::AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton)
{
    if (m_cats.size() >= MaxCats)
        throw VbError(VbError::SubscriptOutOfRange);
    m_cats.append({zID, zTab, crLfToSpace(zCaption), zDlgButton});
    return false;
}

bool KXVRibbon::AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption, int zPicture,
                          bool zMore, const QString &zToolTip)
{
    if (m_buttons.size() >= MaxButtons)
        throw VbError(VbError::SubscriptOutOfRange);
    // An empty tooltip falls back to the caption, flattened the same way.
    const QString toolTip = crLfToSpace(zToolTip.isEmpty() ? zCaption : zToolTip);
    // The image list is checked before the index, so with no list even a valid-looking index
    // raises 91.
    if (!m_imageList)
        throw VbError(91, QStringLiteral("Object variable or With block variable not set"));
    // Indexes are 1-based: 0 and anything past count() both raise 35600.
    if (zPicture < 1 || zPicture > m_imageList->count())
        throw VbError(35600, QStringLiteral("Index out of bounds"));
    // The picture itself is kept: a later change of the list leaves this button as it is.
    m_buttons.append({zID, zSubCat, zCaption, toolTip, m_imageList->picture(zPicture), zMore});
    return false;
}

QString KXVRibbon::TabCaption(int index) const
{
    // An out-of-range index gives an empty string rather than raising; the three caption readers
    // below do the same.
    return index >= 0 && index < m_tabs.size() ? m_tabs.at(index).caption : QString();
}

QString KXVRibbon::CatCaption(int index) const
{
    return index >= 0 && index < m_cats.size() ? m_cats.at(index).caption : QString();
}

QString KXVRibbon::ButCaption(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index).caption : QString();
}

QString KXVRibbon::ButToolTip(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index).toolTip : QString();
}

void KXVRibbon::setTheme(int New_Theme)
{
    // Values outside 0 to 2 are clamped, so 5 or -1 become 0. The change is reported before the
    // skin is applied.
    m_themeValue = qint16(New_Theme >= 0 && New_Theme <= 2 ? New_Theme : 0);
    m_changes.PropertyChanged(QStringLiteral("Theme"));
    applyTheme(m_themeValue);
}

void KXVRibbon::setButtonCenter(bool New_BC)
{
    // Nothing is laid out here; LayoutButtons reads the flag at the next Refresh.
    m_buttonCenterValue = New_BC;
    m_changes.PropertyChanged(QStringLiteral("ButtonCenter"));
}

const StoredPropertyTable<KXVRibbon> &KXVRibbon::storedProperties()
{
    // The table is built once, on first use, and shared by Init, Read and Write. Each entry holds
    // a name, a default, a getter and a setter.
    static const StoredPropertyTable<KXVRibbon> table = {
        // A stored theme outside 0 to 2 reads as 0, as the setter would make it; the skin
        // itself is applied only when the host sets Theme.
        {QStringLiteral("Theme"), 0, [](const KXVRibbon &r) { return QVariant(int(r.m_themeValue)); },
         [](KXVRibbon &r, const QVariant &v) {
             const int t = v.toInt();
             // Same clamp as setTheme, but with no change report and no skin applied.
             r.m_themeValue = qint16(t >= 0 && t <= 2 ? t : 0);
         }},
        {QStringLiteral("ButtonCenter"), false, [](const KXVRibbon &r) { return QVariant(r.m_buttonCenterValue); },
         [](KXVRibbon &r, const QVariant &v) { r.m_buttonCenterValue = v.toBool(); }},
        // The colours are saved for the record but never read back: the theme sets them.
        {QStringLiteral("BackColor"), quint32(0x464646), [](const KXVRibbon &r) { return QVariant(r.m_backColor); },
         [](KXVRibbon &, const QVariant &) {}},
        {QStringLiteral("ForeColor"), quint32(0xFFFFFF), [](const KXVRibbon &r) { return QVariant(r.m_foreColor); },
         [](KXVRibbon &, const QVariant &) {}},
    };
    return table;
}

void KXVRibbon::InitProperties()
{
    initStoredProperties(*this, storedProperties());
}

void KXVRibbon::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties());
}

void KXVRibbon::WriteProperties(PropertyBag &bag) const
{
    writeStoredProperties(*this, bag, storedProperties());
}

void KXVRibbon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VbColor::toColor(m_backColor));
    // Elements later in stacking() are painted over earlier ones, so the bringToFront calls in the
    // layout decide what overlaps what.
    for (const Ribbon::ElementRef &ref : m_elements.stacking()) {
        const Ribbon::Element *e = m_elements.at(ref.part, ref.index);
        if (!e || !e->visible)
            continue;
        const QRect r = e->pixelRect();
        if (!e->isLabel) {
            if (e->picture.isNull())
                continue;
            // A stretched picture is scaled to the element's rectangle; otherwise it is drawn at
            // its own size from the top-left corner.
            if (e->stretch)
                painter.drawPixmap(r, e->picture);
            else
                painter.drawPixmap(r.topLeft(), e->picture);
            continue;
        }
        if (e->text.isEmpty())
            continue;
        painter.setFont(e->font);
        painter.setPen(VbColor::toColor(e->foreColor));
        const QFontMetrics fm(e->font);
        int y = r.top();
        // Each line gets a band one font height tall, stepping down. With a height of 16 and a top
        // of 10, the bands start at 10 and 26. TextDontClip lets glyphs spill past the band.
        for (const QString &line : Ribbon::labelLines(e->text)) {
            const QRect lineRect(r.left(), y, r.width(), fm.height());
            painter.drawText(lineRect, (e->centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextDontClip,
                             line);
            y += fm.height();
        }
    }
}

bool KXVRibbon::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const auto hit = m_elements.hitTest(help->pos());
        const Ribbon::Element *e = hit ? m_elements.at(hit->part, hit->index) : nullptr;
        if (e && !e->toolTip.isEmpty()) {
            // Because the element's rectangle is passed, Qt hides the tip once the cursor leaves
            // that element.
            QToolTip::showText(help->globalPos(), e->toolTip, this, e->pixelRect());
        } else {
            // With no tooltip under the cursor, any visible tip is hidden and the event marked
            // ignored. It still returns true, so QWidget::event never sees it.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}
