// A stand-in for the main window: side bar on the left with three side tabs, the client area
// holding module windows as tabs, and the tab band along the bottom.

#include "Fonts.h"
#include "VbColor.h"
#include "XANClientWin.h"
#include "XANLine.h"
#include "XANSideTab.h"
#include "XANTitleBar.h"
#include "XANWinTabs.h"
#include "XanSBCenter.h"
#include "XanWinTab.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Height in pixels of the tab band along the bottom; the side bar, the client area and every
// module window take the window height minus this. Example: a 640-high window gives a 615-high
// client area, and the band fills rows 615 to 640.
constexpr int BandHeight = 25;

// A module window: title bar along the top, a separator line and a few labels. Closing it
// drops its tab, as a module window's unload does.
class ModuleWindow : public QWidget
{
public:
    // The host is used only at close time; m_host is a QPointer, so if the host is destroyed first
    // the pointer reads null instead of dangling, and closeEvent checks for that.
    ModuleWindow(const QString &name, const QString &caption, XANClientWin *host)
        : m_host(host)
    {
        // The object name is the key used to find this window again: the tab handlers in DemoHost
        // look it up among the client area's children. It must match the name handed to
        // LoadChildWindow.
        setObjectName(name);
        setWindowTitle(caption);
        // Without autoFillBackground the palette's Window colour would not be painted behind the
        // child widgets.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, VbColor::toColor(VbColor::ButtonFace));
        setPalette(pal);

        m_bar = new XANTitleBar(this);
        m_bar->setObjectName(QStringLiteral("XANTitleBar1"));
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(12);
        f.setBold(true);
        m_bar->setFont(f);
        m_bar->setCaption(caption);
        m_bar->setForeColor(0x800000);
        m_bar->setShadowColor(0xC0C0);
        m_bar->setBordercolor(0xC0C0);
        m_bar->setBackColor(0xC0FFFF);

        auto *title = new QLabel(caption + QStringLiteral(" details"), this);
        title->setGeometry(16, 40, 300, 20);
        m_line = new XANLine(this);
        m_line->setBorderColor1(0xACD0D7);
        m_line->setBorderColor2(0xF6F8F8);
        // Four labels stacked 28 pixels apart, at y = 76, 104, 132 and 160, below the separator
        // line at y = 64.
        for (int i = 0; i < 4; ++i) {
            auto *label = new QLabel(QStringLiteral("Field %1").arg(i + 1), this);
            label->setGeometry(16, 76 + 28 * i, 200, 20);
        }
    }

protected:
    // The bar and the line follow the window width, so they are placed here rather than in the
    // constructor. Example: a 400-wide window gets a 384-wide line starting at x = 8.
    void resizeEvent(QResizeEvent *) override
    {
        m_bar->setGeometry(0, 0, width(), 25);
        m_line->setGeometry(8, 64, width() - 16, 2);
    }
    // The event is left accepted, so close() on this window returns true and the close-click
    // handler in DemoHost then deletes it. The host is told by name first.
    void closeEvent(QCloseEvent *) override
    {
        if (m_host)
            m_host->RemoveChildWindow(objectName());
    }

private:
    QPointer<XANClientWin> m_host;
    XANTitleBar *m_bar;
    XANLine *m_line;
};

// Lays out the side bar on the left, the client area beside it and the tab band below both, and
// routes tab-band clicks to the module windows parented to the client area.
class DemoHost : public QWidget
{
public:
    // The side bar is built first because layoutHost, fit and open all read its width. The windows
    // are opened only after layoutHost has given the client area its geometry.
    DemoHost()
    {
        setWindowTitle(QStringLiteral("PayrollBilling"));
        resize(1024, 640);

        m_sideBar = new XanSBCenter(this);
        m_sideBar->setObjectName(QStringLiteral("XanSBCenter1"));
        m_sideBar->ReadProperties(PropertyBag{{QStringLiteral("MinWidth"), 0}});
        m_sideBar->setGeometry(0, 0, 201, height() - BandHeight);
        // A static call, so it applies to the XanSBCenter class rather than to m_sideBar alone.
        XanSBCenter::setRibbonBackColorProvider([] { return quint32(0xF4E2D5); });
        m_sideBar->STcolor(true);

        // Parallel arrays indexed by tab position. Each height serves as both the tab's starting
        // height and its maximum.
        const char *captions[3] = {"Quick Launch", "Messages", "Documents"};
        const int heights[3] = {3015, 4560, 2790};
        for (int i = 0; i < 3; ++i) {
            auto *tab = new XANSideTab(m_sideBar);
            tab->setObjectName(QStringLiteral("XST%1").arg(i));
            tab->setCaption(QLatin1String(captions[i]));
            // All three tabs start at the same spot; restack moves tabs 1 and 2 down whenever any
            // tab emits Resize.
            tab->setGeometry(4, 43, 195, 23);
            tab->setHeightTwips(heights[i]);
            tab->setForeColor(0x800000);
            tab->setMaxHeight(heights[i]);
            // Tab 0 never auto-contracts, so Quick Launch stays open while another tab expands.
            tab->setAutoContract(i != 0);
            m_tabs[i] = tab;
            QObject::connect(tab, &XANSideTab::Resize, this, [this] { restack(); });
            // i is captured by value so each handler knows its own tab. When tab i finishes
            // expanding, the other tabs that auto-contract collapse. Example: Messages (1)
            // expands, Documents (2) collapses, and Quick Launch (0) is left alone.
            QObject::connect(tab, &XANSideTab::CompleteExpand, this, [this, i] {
                for (int j = 0; j < 3; ++j)
                    if (j != i && m_tabs[j]->AutoContract())
                        m_tabs[j]->setExpanded(false);
            });
        }
        // Tab contents are parented to the tabs, so their geometry is in tab-local coordinates.
        auto *list = new QListWidget(m_tabs[0]);
        list->addItems({"Trip Entry", "Trip Status", "Employees", "Payroll Report", "Office Payroll"});
        list->setGeometry(6, 24, 183, 170);
        auto *message = new QLabel(QStringLiteral("Welcome to PayrollBilling"), m_tabs[1]);
        message->setGeometry(8, 30, 180, 20);
        auto *gin = new QLabel(QStringLiteral("Total GIN Documents"), m_tabs[2]);
        gin->setGeometry(12, 34, 170, 20);
        auto *grn = new QLabel(QStringLiteral("Total GRN Documents"), m_tabs[2]);
        grn->setGeometry(12, 58, 170, 20);
        m_tabs[1]->setExpanded(false);
        QObject::connect(m_sideBar, &XanSBCenter::Resize, this, [this] { layoutHost(); });

        // Module windows are children of m_area, and both tab handlers search only its direct
        // children.
        m_area = new QWidget(this);
        m_area->setObjectName(QStringLiteral("clientArea"));
        m_area->setAutoFillBackground(true);
        QPalette pal = m_area->palette();
        pal.setColor(QPalette::Window, VbColor::toColor(VbColor::ApplicationWorkspace));
        m_area->setPalette(pal);

        m_host = new XANClientWin(this);
        m_host->setObjectName(QStringLiteral("XANClientWin1"));
        // The name must match an object name exactly; an unknown name does nothing, and the int
        // argument is ignored.
        QObject::connect(m_host, &XANClientWin::FormTabClick, this, [this](const QString &name, int) {
            if (auto *w = m_area->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
                fit(w);
                w->show();
                m_host->SetActiveWindow(name);
            }
        });
        // Unlike the click handler, the name is matched trimmed and ignoring case. Only the first
        // match is closed, and it is deleted only if close() reports success.
        QObject::connect(m_host, &XANClientWin::FormTabCloseClick, this, [this](const QString &name, int) {
            const QString key = name.trimmed().toLower();
            for (QWidget *w : m_area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w->objectName().trimmed().toLower() == key) {
                    if (w->close())
                        w->deleteLater();
                    return;
                }
            }
        });

        layoutHost();
        m_host->setSBWidth(m_sideBar->width());
        // The last argument gives a close button, so only the last two windows get one.
        open(QStringLiteral("frmWelcome"), QStringLiteral("Welcome"), false);
        open(QStringLiteral("frmTrips"), QStringLiteral("Trip Entry"), false);
        open(QStringLiteral("frmGINList"), QStringLiteral("WMS Movements"), true);
        open(QStringLiteral("frmOptions"), QStringLiteral("Options"), true);
        // The trip entry window comes to the front, as a tab click would bring it.
        emit m_host->FormTabClick(QStringLiteral("frmTrips"), 1);
    }

    // Accessors used by main for its command-line options. sideTab does not check that i is within
    // 0 to 2.
    XANClientWin *host() const { return m_host; }
    XANSideTab *sideTab(int i) const { return m_tabs[i]; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // Only the side bar's height follows the window; its width is kept.
        m_sideBar->resize(m_sideBar->width(), height() - BandHeight);
        layoutHost();
    }

private:
    // A hidden side bar gives the client area the full width. Example: a 1024 × 640 window with a
    // 201-wide bar puts the area at x = 201, 823 wide and 615 high, and the band at y = 615, 1024
    // wide. Only visible windows are refitted.
    void layoutHost()
    {
        const int sbw = m_sideBar->isHidden() ? 0 : m_sideBar->width();
        m_area->setGeometry(sbw, 0, width() - sbw, height() - BandHeight);
        m_host->setGeometry(0, height() - BandHeight, width(), BandHeight);
        m_host->setSBWidth(sbw);
        for (QWidget *w : m_area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                fit(w);
    }

    void fit(QWidget *w)
    {
        // Example: 1024 − 201 − 5 = 818 wide and 615 high, placed at the area's origin.
        m_host->ResizeClientWin(w, 0, 0, width() - m_sideBar->width() - 5, height() - BandHeight);
    }

    void open(const QString &name, const QString &caption, bool closeButton)
    {
        auto *w = new ModuleWindow(name, caption, m_host);
        // The window is registered at the full area width, then fit applies the 5-pixel margin
        // once it is shown.
        m_host->LoadChildWindow(m_area, w, name, caption, 0, 0, width() - m_sideBar->width(), height() - BandHeight,
                                closeButton);
        w->show();
        fit(w);
    }

    void restack()
    {
        // Each tab from index 1 is placed flush under the one before it, keeping its x; tab 0
        // never moves. Example: tab 0 at y = 43 and 200 high puts tab 1 at y = 243.
        for (int i = 1; i < 3; ++i)
            m_tabs[i]->move(m_tabs[i]->x(), m_tabs[i - 1]->y() + m_tabs[i - 1]->height());
    }

    XanSBCenter *m_sideBar;
    XANSideTab *m_tabs[3];
    QWidget *m_area;
    XANClientWin *m_host;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::install();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("hover-tab"), QStringLiteral("Show tab N hovered."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("expand"), QStringLiteral("Expand the second side tab first.")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save a picture of the window and quit."),
                      QStringLiteral("FILE")});
    parser.process(app);

    DemoHost host;
    host.show();

    // Captures by reference; host and parser live in main's scope until exec returns.
    auto finish = [&] {
        if (parser.isSet(QStringLiteral("hover-tab"))) {
            // toInt yields 0 for text that is not a number. The synthetic move is sent only when
            // button returns a tab.
            if (XanWinTab *tab = host.host()->tabs()->button(parser.value(QStringLiteral("hover-tab")).toInt())) {
                QMouseEvent move(QEvent::MouseMove, QPointF(30, 12), tab->mapToGlobal(QPointF(30, 12)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(tab, &move);
            }
        }
        if (parser.isSet(QStringLiteral("grab"))) {
            // The grab runs after the hover event, so the picture shows the hovered tab. The quit
            // is queued, so it takes effect once the event loop runs.
            host.grab().save(parser.value(QStringLiteral("grab")));
            QTimer::singleShot(0, &app, &QApplication::quit);
        }
    };
    if (parser.isSet(QStringLiteral("expand"))) {
        // Tab 1 was collapsed in the constructor; finish waits for its expansion to complete and
        // runs each time CompleteExpand fires.
        QObject::connect(host.sideTab(1), &XANSideTab::CompleteExpand, &app, finish);
        host.sideTab(1)->setExpanded(true);
    } else {
        QTimer::singleShot(0, &app, finish);
    }
    return app.exec();
}
