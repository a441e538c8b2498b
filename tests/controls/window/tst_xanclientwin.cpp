/*
 * Qt Test cases for XANClientWin, a band along a main window's bottom that keeps a tab strip of
 * the child windows it loads into a client area. They check how the side-bar width shifts the
 * strip, how it is clamped to the band's width, and how a value set before layout waits for the
 * band's final width. They also check how LoadChildWindow reparents, marks, places and tabs a
 * window, and how names match when loading again, activating or removing. The rest cover a window
 * loaded past the last tab and the name that tab clicks report.
 */
#include "TestSupport.h"
#include "XANClientWin.h"
#include "XANClientWinChild.h"
#include "XANWinTabs.h"
#include "XanWinTab.h"

#include <QSignalSpy>

class TestXANClientWin : public QObject
{
    Q_OBJECT

private:
    // A main window: client area above, the band along the bottom.
    struct Main
    {
        QWidget window;
        QWidget *area;
        XANClientWin *host;
        // Window of 800 by 600, the client area filling all but the bottom 25 pixels and the band
        // in those 25; nothing is shown, so cases can act before layout.
        Main()
        {
            window.resize(800, 600);
            area = new QWidget(&window);
            area->setObjectName(QStringLiteral("clientArea"));
            area->setGeometry(0, 0, 800, 575);
            host = new XANClientWin(&window);
            host->setObjectName(QStringLiteral("XANClientWin1"));
            host->setGeometry(0, 575, 800, 25);
        }
    };

private slots:
    void sideBarWidth()
    {
        Main m;
        m.window.show();
        XANWinTabs *strip = m.host->findChild<XANWinTabs *>(QStringLiteral("XANWTabs"));
        QWidget *imgBR = m.host->findChild<QWidget *>(QStringLiteral("imgBR"));
        // With the default side-bar width the strip starts at x 2, and imgBR, 6 wide at x -4, ends
        // at that edge.
        QCOMPARE(strip->geometry(), QRect(2, 0, 798, 25));
        QCOMPARE(imgBR->geometry(), QRect(-4, 0, 6, 25));
        m.host->setSBWidth(201);
        // Width 201 moves the strip to 201 + 2 = 203 and narrows it to 800 - 203 = 597; imgBR
        // moves to 201 - 4 = 197.
        QCOMPARE(strip->geometry(), QRect(203, 0, 597, 25));
        QCOMPARE(imgBR->x(), 197);
        // Widths clamp to 0 up to the band's width of 800.
        m.host->setSBWidth(1000);
        QCOMPARE(m.host->SBWidth(), 800);
        m.host->setSBWidth(-5);
        QCOMPARE(m.host->SBWidth(), 0);
        QVERIFY(m.host->isPropertyChanged(QStringLiteral("SBWidth")));
    }

    void sideBarWidthSetBeforeTheBandHasItsWidth()
    {
        Main m;
        m.host->resize(100, 25); // not yet laid out by its window
        // Set while the band is 100 wide, 201 is kept instead of being clamped to 100.
        m.host->setSBWidth(201);
        QCOMPARE(m.host->SBWidth(), 201);
        m.host->resize(800, 25);
        m.window.show();
        QCOMPARE(m.host->SBWidth(), 201);
        QCOMPARE(m.host->findChild<XANWinTabs *>()->x(), 203);

        Main wide;
        // A width of 5000 set before showing is clamped to 800 once shown.
        wide.host->setSBWidth(5000);
        wide.window.show();
        QCOMPARE(wide.host->SBWidth(), 800);
    }

    void loadingAndPlacingWindows()
    {
        Main m;
        m.window.show();
        auto *trips = new QWidget; // a window of its own until it is hosted
        trips->setObjectName(QStringLiteral("frmTrips"));
        trips->setWindowTitle(QStringLiteral("Trip Entry"));
        auto *other = new QWidget(m.area);
        // The final false gives this tab no close button.
        m.host->LoadChildWindow(m.area, trips, QStringLiteral("frmTrips"), QStringLiteral("Trip Entry"), 0, 0, 594, 575,
                                false);
        QCOMPARE(trips->parentWidget(), m.area);
        QVERIFY(!trips->isWindow());
        QVERIFY(XANClientWinChild::isMarked(trips));
        QCOMPARE(trips->geometry(), QRect(0, 0, 594, 575)); // right and bottom are width and height
        XANWinTabs *strip = m.host->tabs();
        // GetUBound is the last index, so 0 means one tab.
        QCOMPARE(strip->GetUBound(), 0);
        QCOMPARE(strip->CurIndex(), 0);
        QVERIFY(!strip->button(0)->CloseButton());

        // Loaded again under another spelling: no second tab, and it is current only by its exact name.
        m.host->LoadChildWindow(m.area, other, QStringLiteral("frmGINList"), QStringLiteral("WMS Movements"), 0, 0, 100,
                                100);
        // The numbers after the caption are top, left, width, height: 10, 20, 300, 200 place the
        // window at x 20, y 10.
        m.host->LoadChildWindow(m.area, trips, QStringLiteral(" FRMTRIPS"), QStringLiteral("Trip Entry"), 10, 20, 300,
                                200);
        QCOMPARE(strip->GetUBound(), 1);
        // frmGINList stays current because the other spelling does not select frmTrips, though the
        // window is still moved and raised.
        QCOMPARE(strip->CurIndex(), 1);
        QCOMPARE(trips->geometry(), QRect(20, 10, 300, 200));
        QCOMPARE(m.area->children().last(), trips); // on top of the other windows

        // Placing changes no tab.
        m.host->SetActiveWindow(QStringLiteral("frmTrips"));
        m.host->ResizeClientWin(other, 0, 0, 794, 575);
        QCOMPARE(other->geometry(), QRect(0, 0, 794, 575));
        QCOMPARE(m.area->children().last(), other);
        // Tab 0 is current from SetActiveWindow; ResizeClientWin only placed and raised the other
        // window.
        QCOMPARE(strip->CurIndex(), 0);
        QCOMPARE(strip->GetUBound(), 1);

        // Removal ignores case, leaving frmGINList as the only tab.
        m.host->RemoveChildWindow(QStringLiteral("FRMTRIPS"));
        QCOMPARE(strip->GetUBound(), 0);
        QCOMPARE(strip->FormName(0), QStringLiteral("frmGINList"));
    }

    void aWindowBeyondTheTabsIsStillPlaced()
    {
        Main m;
        m.window.show();
        // 26 windows fill tab indices 0 to 25; the next window gets no tab, yet is reparented and
        // sized, and tab 25 stays current.
        for (int i = 0; i < 26; ++i)
            m.host->LoadChildWindow(m.area, new QWidget, QStringLiteral("frm%1").arg(i), QString::number(i), 0, 0, 10, 10);
        auto *extra = new QWidget;
        m.host->LoadChildWindow(m.area, extra, QStringLiteral("frmExtra"), QStringLiteral("Extra"), 0, 0, 50, 60);
        QCOMPARE(m.host->tabs()->GetUBound(), 25);
        QCOMPARE(extra->parentWidget(), m.area);
        QCOMPARE(extra->size(), QSize(50, 60));
        QCOMPARE(m.host->tabs()->CurIndex(), 25);
    }

    void tabEventsCarryTheRegisteredName()
    {
        Main m;
        m.window.show();
        m.host->LoadChildWindow(m.area, new QWidget, QStringLiteral("frmWelcome"), QStringLiteral("Welcome"), 0, 0, 10, 10,
                                false);
        m.host->LoadChildWindow(m.area, new QWidget, QStringLiteral(" FrmOptions "), QStringLiteral("Options"), 0, 0, 10,
                                10, true);
        QSignalSpy click(m.host, &XANClientWin::FormTabClick);
        QSignalSpy closeClick(m.host, &XANClientWin::FormTabCloseClick);
        XanWinTab *tab = m.host->tabs()->button(1);
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(30, 12));
        // A click on the centre of the close rectangle raises FormTabCloseClick instead of
        // FormTabClick.
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->closeRect().center());
        QCOMPARE(click.count(), 1);
        // Both signals carry the name with the spaces it was loaded with, plus the tab index.
        QCOMPARE(click.at(0), (QVariantList{QStringLiteral(" FrmOptions "), 1}));
        QCOMPARE(closeClick.count(), 1);
        QCOMPARE(closeClick.at(0), (QVariantList{QStringLiteral(" FrmOptions "), 1}));
    }
};

PB_TEST_MAIN(TestXANClientWin)
#include "tst_xanclientwin.moc"
