/*
 * Hosts module windows in the main window's client area and lays out the band that holds their
 * tabs. LoadChildWindow gives a window a tab through XANWinTabs, re-parents it as a frameless
 * sub-window, marks it and places it. The tab strip's Click and CloseClick are re-sent as
 * FormTabClick and FormTabCloseClick. layoutBand puts the resize handle and the strip right of
 * SBWidth and runs after construction, on resize, on show and on each SBWidth change. A width set
 * before the first show is held in m_sbWidthPending until showEvent can fit it to the real width.
 */
#include "XANClientWin.h"

#include "VbColor.h"
#include "WindowPictures.h"
#include "XANClientWinChild.h"
#include "XANWinTabs.h"

#include <QLabel>
#include <QPainter>

XANClientWin::XANClientWin(QWidget *parent)
    : QWidget(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);

    m_imgBR = new QLabel(this);
    m_imgBR->setObjectName(QStringLiteral("imgBR"));
    m_imgBR->setPixmap(QPixmap::fromImage(WindowPictures::band()));
    // The label stretches the band picture to whatever size layoutBand gives it.
    m_imgBR->setScaledContents(true);
    m_imgBR->setCursor(Qt::SizeHorCursor);

    m_tabs = new XANWinTabs(this);
    m_tabs->setObjectName(QStringLiteral("XANWTabs"));
    // Only the height is set here; layoutBand later sets the strip's x, y and width.
    m_tabs->resize(m_tabs->width(), 25);
    // What the host stores for its strip: the caption font only.
    m_tabs->ReadProperties(PropertyBag{{QStringLiteral("Font"), f}});
    // Signal-to-signal connections re-emit the strip's clicks with the same name and index.
    connect(m_tabs, &XANWinTabs::Click, this, &XANClientWin::FormTabClick);
    connect(m_tabs, &XANWinTabs::CloseClick, this, &XANClientWin::FormTabCloseClick);
    layoutBand();
}

void XANClientWin::LoadChildWindow(QWidget *clientArea, QWidget *child, const QString &sFormName,
                                   const QString &sFormCaption, int iTop, int iLeft, int iRight, int iBottom,
                                   bool ShowCloseButton)
{
    m_tabs->AddForm(sFormName, sFormCaption, ShowCloseButton);
    m_tabs->SetForm(sFormName);
    // With no widget, only the tab is made and made current.
    if (!child)
        return;
    // No caption bar or frame: the window becomes a child of the client area. As a sub-window
    // (what QMdiSubWindow is) it keeps its own Tab order: Tab and Shift+Tab walk its controls
    // and wrap around inside it, never into another window or the main window's controls.
    QWidget *area = clientArea ? clientArea : child->parentWidget();
    // Keeps the window's other flags and replaces only the type bits with SubWindow.
    const Qt::WindowFlags flags = (child->windowFlags() & ~Qt::WindowType_Mask) | Qt::SubWindow;
    // setParent hides the widget, so it is called only when the parent or the flags actually
    // differ.
    if (area && (child->parentWidget() != area || child->windowFlags() != flags))
        child->setParent(area, flags);
    XANClientWinChild::mark(child);
    placeWindow(child, iTop, iLeft, iRight, iBottom);
}

void XANClientWin::SetActiveWindow(const QString &sFormName)
{
    m_tabs->SetForm(sFormName);
}

void XANClientWin::RemoveChildWindow(const QString &sFormName)
{
    m_tabs->RemoveForm(sFormName);
}

void XANClientWin::ResizeClientWin(QWidget *child, int iTop, int iLeft, int iRight, int iBottom)
{
    placeWindow(child, iTop, iLeft, iRight, iBottom);
}

void XANClientWin::placeWindow(QWidget *child, int iTop, int iLeft, int iRight, int iBottom)
{
    if (!child)
        return;
    // The right and bottom arguments go in as width and height.
    child->setGeometry(iLeft, iTop, iRight, iBottom);
    child->raise();
}

void XANClientWin::setSBWidth(int New_SBWidth)
{
    PropertyChanged(QStringLiteral("SBWidth"));
    // Before the band is first shown its width is not yet the real one.
    if (!m_shownOnce) {
        m_sbWidth = std::max(0, New_SBWidth);
        m_sbWidthPending = true;
        return;
    }
    // The upper bound is at least 0, so clamp stays valid on a widget of zero width.
    m_sbWidth = std::clamp(New_SBWidth, 0, std::max(0, width()));
    m_sbWidthPending = false;
    layoutBand();
}

const StoredPropertyTable<XANClientWin> &XANClientWin::storedProperties()
{
    static const StoredPropertyTable<XANClientWin> table{
        {QStringLiteral("SBWidth"), QVariant(0), [](const XANClientWin &c) { return QVariant(c.m_sbWidth); },
         [](XANClientWin &c, const QVariant &v) { c.m_sbWidth = v.toInt(); }},
    };
    return table;
}

void XANClientWin::ReadProperties(const PropertyBag &bag)
{
    // The table's setter writes m_sbWidth directly, so the layout follows at the next resize or
    // show.
    readStoredProperties(*this, bag, storedProperties());
    clearPropertyChanges();
}

void XANClientWin::layoutBand()
{
    const int h = height();
    // The handle is 6 wide starting 4 left of the side bar's edge; with SBWidth 200 it covers x
    // 196 to 201, and the strip begins at 202.
    m_imgBR->setGeometry(m_sbWidth - 4, 0, 6, h);
    m_tabs->setGeometry(m_sbWidth + 2, 0, width() - m_sbWidth - 2, m_tabs->height());
}

void XANClientWin::resizeEvent(QResizeEvent *event)
{
    layoutBand();
    QWidget::resizeEvent(event);
}

void XANClientWin::showEvent(QShowEvent *event)
{
    m_shownOnce = true;
    if (m_sbWidthPending) {
        m_sbWidthPending = false;
        // The held value is fitted to the now-real width; layoutBand then uses it.
        m_sbWidth = std::min(m_sbWidth, width());
    }
    layoutBand();
    QWidget::showEvent(event);
}

void XANClientWin::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(0xC0C0C0));
    // The band picture is stretched to 1333 x 24, drawn at (5, 1) over a grey fill.
    p.drawImage(QRect(5, 1, 1333, 24), WindowPictures::band());
}
