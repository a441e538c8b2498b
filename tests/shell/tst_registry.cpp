#include "ChildHost.h"
#include "ChildHostWindow.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "XANClientWin.h"
#include "XANSideTab.h"
#include "XANWinTabs.h"
#include "XanSBCenter.h"
#include "XanWinTab.h"

#include "MainWindowFixture.h"
#include "TestSupport.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>

// A module window as the registry sees one: a name, a box to type in, and the unload contract.
class SmallWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SmallWindow(const QString &name)
    {
        setObjectName(name);
        setWindowTitle(name + QStringLiteral(" caption"));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1"));
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ChildHost::RemoveChild(objectName());
        event->accept();
    }
};

// A window that keeps the third side tab open, as the employee manager does.
class ManagerWindow : public SmallWindow
{
    Q_OBJECT
public:
    ManagerWindow()
        : SmallWindow(QStringLiteral("frmManageEmployee"))
    {
    }
    Q_INVOKABLE bool Form_CanManageEmployee() { return true; }
    Q_INVOKABLE void Form_Activate()
    {
        ChildHost::host()->setSideTabExpanded(2, true);
        ChildHost::ActivateChild(this);
    }
};

// A module window on the shared plumbing: it counts its unload steps and notes whether its tab
// was still there at the first one.
class PlumbedWindow : public ChildHost::Window
{
    Q_OBJECT
public:
    explicit PlumbedWindow(XANWinTabs *strip)
        : m_strip(strip)
    {
        setObjectName(QStringLiteral("frmA"));
        bar = new QWidget(this);
        bar->setGeometry(0, 0, 10, 20);
        setTitleBar(bar);
    }
    QWidget *bar = nullptr;
    int unloads = 0;
    bool tabAtUnload = false;

protected:
    void Form_Unload() override
    {
        ++unloads;
        for (int i = 0; i <= m_strip->GetUBound(); ++i)
            tabAtUnload = tabAtUnload || m_strip->FormName(i) == objectName();
    }

private:
    XANWinTabs *m_strip;
};

class TestRegistry : public MainWindowFixture
{
    Q_OBJECT

    XanWinTab *tabOf(const QString &name) const { return strip()->button(int(tabNames().indexOf(name))); }
    QWidget *open(const QString &name)
    {
        auto *w = new SmallWindow(name);
        m_main->AddChild(w, false);
        return w;
    }

private Q_SLOTS:
    void init()
    {
        makeFolders();
        m_main = std::make_unique<MDIMainForm>();
        m_main->showNormal();
        m_main->resize(1000, 700);
        QApplication::setActiveWindow(m_main.get());
        QApplication::processEvents();
    }
    void cleanup() { closeAll(); }

    void welcomeIsTheFirstChildAndHost()
    {
        QCOMPARE(ChildHost::host(), static_cast<ChildHost::Host *>(m_main.get()));
        QCOMPARE(tabNames(), QStringList{QStringLiteral("frmWelcome")});
        QCOMPARE(strip()->FormCaption(0), QStringLiteral("Welcome"));
        QVERIFY(!tabOf(QStringLiteral("frmWelcome"))->CloseButton());
        QCOMPARE(m_main->GetActiveChildCount(), qint16(1));
    }

    void childTakesTheClientWidthLessTheSideBar()
    {
        QWidget *w = open(QStringLiteral("frmA"));
        // 1000 - 201 (3015 twips) - 5.
        QCOMPARE(w->width(), 794);
        // As tall as the area that holds the children (below the ribbon, above the tab strip).
        QCOMPARE(w->height(), m_main->findChild<QWidget *>(QStringLiteral("MDIClient"))->height());
        QCOMPARE(w->pos(), QPoint(0, 0));
        QVERIFY(w->isVisible());
        QCOMPARE(m_main->activeChild(), w);
        QCOMPARE(currentTab(), QStringLiteral("frmA"));

        // With the side bar hidden the whole width, without the margin.
        m_main->findChild<XanSBCenter *>(QStringLiteral("XanSBCenter1"))->hide();
        m_main->ResizeChild(w);
        QCOMPARE(w->width(), 1000);
    }

    void openingTwiceKeepsOneWindowAndOneTab()
    {
        QWidget *a = open(QStringLiteral("frmA"));
        open(QStringLiteral("frmB"));
        m_main->AddChild(a, false);
        QCOMPARE(tabNames(), (QStringList{QStringLiteral("frmWelcome"), QStringLiteral("frmA"), QStringLiteral("frmB")}));
        QCOMPARE(m_main->GetActiveChildCount(), qint16(3));
        QCOMPARE(m_main->activeChild(), a);
        QCOMPARE(currentTab(), QStringLiteral("frmA"));
    }

    void atMostTwentySixTabs()
    {
        QList<QWidget *> windows;
        for (int i = 1; i <= 26; ++i)
            windows.append(open(QStringLiteral("frm%1").arg(i)));
        // The welcome page holds the first tab: the 26th window and later ones get none.
        QCOMPARE(tabNames().size(), 26);
        QVERIFY(!tabNames().contains(QStringLiteral("frm26")));
        QVERIFY(windows.last()->isVisible());
        QCOMPARE(m_main->activeChild(), windows.last());
        QCOMPARE(m_main->GetActiveChildCount(), qint16(27));
    }

    void resizeHidesAllButTheActiveChild()
    {
        QWidget *a = open(QStringLiteral("frmA"));
        QWidget *b = open(QStringLiteral("frmB"));
        m_main->resize(900, 650);
        QApplication::processEvents();
        QVERIFY(!a->isVisible());
        QVERIFY(b->isVisible());
        QCOMPARE(b->width(), 900 - 201 - 5);
        QCOMPARE(tabNames().size(), 3);

        // Its tab brings a hidden window back, refitted, as the active one.
        XanWinTab *tab = tabOf(QStringLiteral("frmA"));
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->captionRect().center());
        QVERIFY(a->isVisible());
        QCOMPARE(a->width(), 900 - 201 - 5);
        QCOMPARE(m_main->activeChild(), a);
        QCOMPARE(currentTab(), QStringLiteral("frmA"));
    }

    void tabNamesMatchAsTheHostSays()
    {
        QWidget *a = open(QStringLiteral("frmA"));
        QPointer<QWidget> b = open(QStringLiteral("frmB"));
        auto *host = m_main->findChild<XANClientWin *>(QStringLiteral("XANClientWin1"));
        // A click finds its window only by the exact name.
        Q_EMIT host->FormTabClick(QStringLiteral("FRMA"), 1);
        QCOMPARE(m_main->activeChild(), b.data());
        Q_EMIT host->FormTabClick(QStringLiteral("frmA"), 1);
        QCOMPARE(m_main->activeChild(), a);
        // A close finds it ignoring case and surrounding blanks.
        Q_EMIT host->FormTabCloseClick(QStringLiteral("  FrmB "), 2);
        QTest::qWait(0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(b.isNull());
        QCOMPARE(tabNames(), (QStringList{QStringLiteral("frmWelcome"), QStringLiteral("frmA")}));
        Q_EMIT host->FormTabCloseClick(QStringLiteral("frmNone"), 0);
        QCOMPARE(m_main->GetActiveChildCount(), qint16(2));
    }

    void closingTheActiveChildActivatesTheOneBelow()
    {
        QWidget *a = open(QStringLiteral("frmA"));
        QPointer<QWidget> b = open(QStringLiteral("frmB"));
        b->close();
        delete b.data();
        QCOMPARE(m_main->activeChild(), a);
        QCOMPARE(currentTab(), QStringLiteral("frmA"));
        QCOMPARE(tabNames(), (QStringList{QStringLiteral("frmWelcome"), QStringLiteral("frmA")}));
    }

    void focusMakesAWindowActive()
    {
        QWidget *a = open(QStringLiteral("frmA"));
        QWidget *b = open(QStringLiteral("frmB"));
        QCOMPARE(m_main->activeChild(), b);
        auto *box = a->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(m_main->activeChild(), a);
        QCOMPARE(currentTab(), QStringLiteral("frmA"));
    }

    void thirdSideTabFollowsTheActiveChild()
    {
        XANSideTab *third = m_main->XST(2);
        auto *manager = new ManagerWindow;
        m_main->AddChild(manager, false);
        m_main->XST_CaptionClick(2);
        QVERIFY(third->Expanded());
        QCOMPARE(third->heightTwips(), 3660);

        // A window that does not answer collapses the panel to its caption strip.
        QWidget *other = open(QStringLiteral("frmTrips"));
        QVERIFY(!third->Expanded());
        QCOMPARE(third->height(), XANSideTab::CaptionHeight);
        QVERIFY(!m_main->Form_CanManageEmployee());

        // The panels stay stacked.
        QCOMPARE(third->y(), m_main->XST(1)->y() + m_main->XST(1)->height());
        m_main->XST_CaptionClick(1);
        QCOMPARE(m_main->XST(1)->heightTwips(), 1950);
        QCOMPARE(third->y(), m_main->XST(1)->y() + m_main->XST(1)->height());
        Q_UNUSED(other);

        m_main->ShowChild(QStringLiteral("frmManageEmployee"));
        QVERIFY(third->Expanded());
        QVERIFY(m_main->Form_CanManageEmployee());
    }

    // The shared window: the title bar spans it; the first close runs its unload step and then
    // takes its tab away; closing it again leaves a newer window of the same name its tab.
    void moduleWindowUnloadsOnceAndKeepsItsTitleBarWide()
    {
        auto *first = new PlumbedWindow(strip());
        m_main->AddChild(first, true);
        QCOMPARE(first->bar->width(), first->width());
        QCOMPARE(first->bar->height(), 20);

        QVERIFY(first->close());
        QCOMPARE(first->unloads, 1);
        QVERIFY(first->tabAtUnload);
        QVERIFY(!tabNames().contains(QStringLiteral("frmA")));

        auto *second = new PlumbedWindow(strip());
        m_main->AddChild(second, true);
        QVERIFY(first->close());
        QCOMPARE(first->unloads, 1);
        QVERIFY(tabNames().contains(QStringLiteral("frmA")));
        delete first;
        QVERIFY(tabNames().contains(QStringLiteral("frmA")));
    }
};

PB_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
