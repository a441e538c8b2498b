/*
 * Drives the MDI main window through its ribbon buttons, quick-launch list, tab strip, side tabs,
 * period label and timers, and checks which child windows open, how often, and with what look.
 * Before each test, init makes the folders and then a fresh, shown MDIMainForm; after each test,
 * cleanup calls closeAll. expectedRibbon holds the ribbon as the user must see it, and tabOfButton
 * maps a button id back to its tab, so every click goes through the fixture's path of choosing the
 * tab and then the button. Tests that call useTestWindows first make the main window build
 * ModuleWindow objects, which count picture assignments and keep their colours for inspection. The
 * other tests open the application's own windows over rows put into LocalDb.
 */
#include "ChildHost.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "FormCoveredDate.h"
#include "Functions.h"
#include "KXVRibbon.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "StyledButton.h"
#include "VbColor.h"
#include "XANClientWin.h"
#include "XANSideTab.h"
#include "XANWinTabs.h"
#include "XanWinTab.h"

#include "MainWindowFixture.h"
#include "TestSupport.h"

#include <QTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

// A module window as the main window sees one: it takes a picture and a back colour from
// outside and holds the controls the main window recolours.
class ModuleWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
public:
    // Every control is created as a direct child under the exact object name the data rows list,
    // so the recolour scan in commandsOpenTheirWindowOnceWithTheRibbonsLook can find each one by
    // name.
    explicit ModuleWindow(const QString &name)
    {
        setObjectName(name);
        setWindowTitle(name);
        // Nine radio buttons, two check boxes, four frames and Picture1 cover the union of the
        // control lists in the data rows, so every listed name exists and every unlisted one can
        // be shown to stay uncoloured.
        for (const char *control : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
                                    "Option8", "Option9"})
            (new QRadioButton(this))->setObjectName(QLatin1String(control));
        for (const char *control : {"Check1", "Check2"})
            (new QCheckBox(this))->setObjectName(QLatin1String(control));
        for (const char *control : {"Frame1", "Frame2", "Frame3", "Frame4"})
            (new QGroupBox(this))->setObjectName(QLatin1String(control));
        (new QWidget(this))->setObjectName(QStringLiteral("Picture1"));
        auto *tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("SSTab1"));
        // addTab moves each page into the tab widget's own stack, so the pages are not direct
        // children of this window and the direct-children scan never sees them.
        for (const char *page : {"Truck Personnels", "Salaries and Wages", "Customers"})
            tabs->addTab(new QWidget, QLatin1String(page));
        // Starting on page 1 means a settings button that wants page 0 or page 2 must really move
        // the page; a check could not pass just because the window was left at its start.
        tabs->setCurrentIndex(1);
    }
    QPixmap Picture() const { return m_picture; }
    // Each write through the Picture property is counted. This lets a test tell a window dressed
    // on every opening (count 2 after two openings) from one dressed only once, or never.
    void setPicture(const QPixmap &picture) { m_picture = picture; ++pictureCount; }
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color) { m_backColor = color; }
    // Public so tests can read it directly after the main window has set Picture through the
    // property system.
    int pictureCount = 0;

protected:
    // Hands the window's object name to ChildHost::RemoveChild and then accepts the event, so the
    // close goes ahead.
    void closeEvent(QCloseEvent *event) override
    {
        ChildHost::RemoveChild(objectName());
        event->accept();
    }

private:
    QPixmap m_picture;
    // A distinctive start value: the quick-launch test compares BackColor against it to prove the
    // main window set no colour on that window.
    quint32 m_backColor = 0x12345678;
};

namespace {

// One ribbon button as read from the ribbon's elements: its tag as the id, its caption text, and
// its tool tip.
struct ButtonRow
{
    QString id, caption, toolTip;
    // QCOMPARE on two QList<ButtonRow> needs this equality; all three fields must match for two
    // rows to count as equal.
    bool operator==(const ButtonRow &o) const { return id == o.id && caption == o.caption && toolTip == o.toolTip; }
};

// One tool tip shared by the ABOUT button and all four WMS buttons, kept in one place so the table
// does not repeat it five times.
const QString kAbout = QStringLiteral("Show the author and the credits who make this program successful");

// The ribbon as the user must see it: per tab, its categories and its buttons from the left.
struct TabContent
{
    // The tab's caption as clicked through clickRibbonTab; tabOfButton also returns it.
    QString tab;
    // Category captions in the order the visible category elements appear.
    QStringList categories;
    // Buttons in visible order from the left, which is not id order: on WMS the ids run 23, 24,
    // 21, 22.
    QList<ButtonRow> buttons;
};
// Built once on first call as a function-local static and handed out by reference, so each lookup
// reuses the same list.
const QList<TabContent> &expectedRibbon()
{
    static const QList<TabContent> content = {
        {"Transactions",
         {"Trip Ticket", "Employee Records", "Exit Application"},
         {{"0", "ENTRY", "Entry of all trips for every trucks"},
          {"1", "STATUS", "View all trip status of every trukcs"},
          {"2", "MANAGE", "Manage trip records by trucks"},
          {"3", "REGISTRATION", "Entry of new employee records"},
          {"4", "DEDUCTIONS", "Entry of employee deductions"},
          {"5", "MANAGE", "Manage employee records"},
          {"6", "LOG OFF", "Log off user"},
          {"7", "CLOSE", "Close this application"}}},
        {"Payroll",
         {"Payrolls and Salaries"},
         {{"8", "EMPLOYEE", "View and Print employee payroll"},
          {"9", "OFFICE PERSONNEL", "View and Print employee payroll"},
          {"10", "ADJUSTMENTS", "Edit and adjust employee payroll"}}},
        {"Reports",
         {"Trip Ticket"},
         {{"11", "TRIP EXPENSE", "View the expense report for every trucks"},
          {"12", "PAYROLL", "View the employee payroll amount"}}},
        {"Settings",
         {"Configurations", "Themes"},
         {{"13", "TRUCK PERSONNELS", "View every truck personnels"},
          {"14", "SALARIES", "View salaries and wages"},
          {"15", "CUSTOMERS", "View customers and wages"},
          {"16", "BLACK", "Change themes to color black"},
          {"17", "BLUE", "Change themes to color blue"},
          {"18", "SELVER", "Change themes to color selver"}}},
        {"Help",
         {"Help"},
         {{"19", "HELP", "Show the help options about this application"}, {"20", "ABOUT", kAbout}}},
        {"WMS",
         {"Movements", "Options"},
         {{"23", "GINList", kAbout}, {"24", "GRNList", kAbout}, {"21", "Options", kAbout}, {"22", "SQL", kAbout}}},
    };
    return content;
}

// Linear search over every tab's buttons; the first tab holding the id wins. An id not in the
// table, such as "99", gives an empty string.
QString tabOfButton(const QString &id)
{
    for (const TabContent &t : expectedRibbon()) {
        for (const ButtonRow &b : t.buttons) {
            if (b.id == id)
                return t.tab;
        }
    }
    return QString();
}

} // namespace

class TestMainWindow : public MainWindowFixture
{
    Q_OBJECT

    QLabel *label(const char *name) const { return m_main->findChild<QLabel *>(QLatin1String(name)); }

    // Every click names its tab, so a test can press a button on any tab without first selecting
    // that tab itself.
    void clickRibbonButton(const QString &id) { MainWindowFixture::clickRibbonButton(tabOfButton(id), id); }
    // Only the listed names get a factory. Windows such as frmWelcome and the previews are still
    // built by the main window's own code.
    void useTestWindows()
    {
        for (const char *name : {"frmTrips", "frmTripStatus", "frmEmployeeEntry", "frmEmployeeDeductions",
                                 "frmManageEmployee", "frmEmployeePatroll", "FormPAY", "frmTripReport",
                                 "frmPayrollReport", "FormSettings", "frmOptions", "frmGINList"}) {
            const QString windowName = QLatin1String(name);
            // The lambda copies windowName because the loop variable goes out of scope once
            // registration ends. Each later call builds a new ModuleWindow under that name.
            m_main->setWindowFactory(windowName, [windowName] { return new ModuleWindow(windowName); });
        }
    }
    // Adds one DateCover row with the given period text and status; the tests use status "1" for
    // the current period and "0" for others.
    void addPeriod(const QString &text, const QString &status)
    {
        LocalDb::insertRow(QStringLiteral("DateCover"), {{QStringLiteral("CoveredDate"), text}, {QStringLiteral("Status"), status}});
    }
    // Renders each DateCover row as "CoveredDate|Status" in the order selectRows returns them, so
    // one QCOMPARE checks both text and status of every row.
    QStringList periodRows() const
    {
        QStringList out;
        for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("DateCover")))
            out.append(LocalDb::text(r, QStringLiteral("CoveredDate")) + u'|' + LocalDb::text(r, QStringLiteral("Status")));
        return out;
    }
    // Run leaves the form's timers as the constructor set them; Stopped halts Timer1 and Timer2
    // before the event loop can deliver a tick.
    enum class Ticks { Run, Stopped };
    void makeMain(Ticks ticks = Ticks::Run)
    {
        m_main = std::make_unique<MDIMainForm>();
        // Timers fire only from the event loop: stopped here, before it runs, no real tick comes.
        if (ticks == Ticks::Stopped)
            for (const char *name : {"Timer1", "Timer2"})
                m_main->findChild<QTimer *>(QLatin1String(name))->stop();
        // processEvents lets the show and resize be handled before a test reads geometry or
        // clicks, so positions such as the quick-launch viewport height are settled.
        m_main->showNormal();
        m_main->resize(1024, 768);
        QApplication::processEvents();
    }

private Q_SLOTS:
    // Runs before every test: folders first, then the main window, so each test starts with only
    // frmWelcome open and an active child count of 1.
    void init()
    {
        makeFolders();
        makeMain();
    }
    // closeAll after each test, so windows and rows from one test cannot leak into the next.
    void cleanup() { closeAll(); }

    void ribbonShowsTheTabledContent()
    {
        // Right after start the ribbon's current tab is "1", before any tab is clicked.
        QCOMPARE(ribbon()->CurrentTab(), QStringLiteral("1"));
        // A reference, not a copy: after each clickRibbonTab the same elements show the newly
        // selected tab's content.
        const Ribbon::Elements &e = ribbon()->elements();
        for (const TabContent &expected : expectedRibbon()) {
            clickRibbonTab(expected.tab);
            QStringList categories;
            // shown(part) yields the indices of visible elements of a kind; only those count, so
            // hidden elements from other tabs stay out of the list.
            for (int i : shown(Ribbon::Part::Cat_Caption))
                categories.append(e.at(Ribbon::Part::Cat_Caption, i)->text);
            QCOMPARE(categories, expected.categories);
            QList<ButtonRow> buttons;
            for (int j : shown(Ribbon::Part::ButMouse))
                buttons.append({e.at(Ribbon::Part::ButMouse, j)->tag, e.at(Ribbon::Part::Button_Caption, j)->text,
                                e.at(Ribbon::Part::ButMouse, j)->toolTip});
            QCOMPARE(buttons, expected.buttons);
        }
        QStringList tabs;
        for (int i : shown(Ribbon::Part::Tab_caption))
            tabs.append(e.at(Ribbon::Part::Tab_caption, i)->text);
        // Checked after the loop; the tab captions do not depend on which tab is selected.
        QCOMPARE(tabs, (QStringList{"Transactions", "Payroll", "Reports", "Settings", "Help", "WMS"}));
        // Every button shows a picture.
        for (int j : shown(Ribbon::Part::Button_Icon))
            QVERIFY(!e.at(Ribbon::Part::Button_Icon, j)->picture.isNull());
    }

    // One row per command: the button id, the window it must open, whether its strip tab shows a
    // close image, which direct children must take the ribbon colour, and whether the third side
    // tab must stand at 3660 twips.
    void commandsOpenTheirWindowOnceWithTheRibbonsLook_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeImage");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<bool>("sideTab");
        QTest::newRow("ENTRY") << "0" << "frmTrips" << false << QStringList() << false;
        QTest::newRow("STATUS") << "1" << "frmTripStatus" << false
                                << QStringList{"Option1", "Option2", "Picture1", "Check1", "Check2"} << false;
        QTest::newRow("REGISTRATION") << "3" << "frmEmployeeEntry" << false << QStringList() << false;
        QTest::newRow("DEDUCTIONS") << "4" << "frmEmployeeDeductions" << false
                                    << QStringList{"Option1", "Option3", "Option4", "Option5", "Option6", "Option7",
                                                   "Option8", "Option9"}
                                    << false;
        QTest::newRow("MANAGE employees") << "5" << "frmManageEmployee" << false << QStringList() << true;
        QTest::newRow("EMPLOYEE") << "8" << "frmEmployeePatroll" << false << QStringList() << true;
        QTest::newRow("OFFICE PERSONNEL") << "9" << "FormPAY" << false << QStringList() << true;
        QTest::newRow("TRIP EXPENSE") << "11" << "frmTripReport" << false
                                      << QStringList{"Picture1", "Option1", "Option2", "Check1", "Check2", "Frame1",
                                                     "Frame2", "Frame3", "Frame4"}
                                      << false;
        QTest::newRow("PAYROLL") << "12" << "frmPayrollReport" << false
                                 << QStringList{"Option1", "Option2", "Option3", "Frame1", "Frame2", "Frame3"} << true;
        // Options and GINList are the only rows whose strip tab carries a close image; Options
        // recolours just its SSTab1.
        QTest::newRow("Options") << "21" << "frmOptions" << true << QStringList{"SSTab1"} << false;
        QTest::newRow("GINList") << "23" << "frmGINList" << true << QStringList() << false;
    }
    void commandsOpenTheirWindowOnceWithTheRibbonsLook()
    {
        QFETCH(QString, id);
        QFETCH(QString, window);
        QFETCH(bool, closeImage);
        QFETCH(QStringList, controls);
        QFETCH(bool, sideTab);
        useTestWindows();
        clickRibbonButton(id);
        // A different command is opened in between, so the third click brings an existing window
        // back from behind another instead of clicking the already-current one. ENTRY ("0")
        // switches through STATUS ("1"); every other row switches through ENTRY.
        clickRibbonButton(QStringLiteral("0") == id ? QStringLiteral("1") : QStringLiteral("0"));
        clickRibbonButton(id);

        // After three clicks, two on the same id, exactly one window and one strip tab must exist
        // under that name.
        QCOMPARE(windowsNamed(window).size(), 1);
        QCOMPARE(tabNames().count(window), 1);
        QCOMPARE(currentTab(), window);
        auto *opened = static_cast<ModuleWindow *>(windowsNamed(window).first());
        QCOMPARE(m_main->activeChild(), opened);
        // The window's strip button sits at the same index as its name in tabNames.
        QCOMPARE(strip()->button(int(tabNames().indexOf(window)))->CloseButton(), closeImage);
        // Picture and colour on every opening; the listed controls take the colour too.
        QCOMPARE(opened->pictureCount, 2);
        QCOMPARE(opened->Picture().size(), ribbon()->LoadBackground().size());
        QCOMPARE(opened->BackColor(), ribbon()->BackColor());
        const QColor back = VbColor::toColor(ribbon()->BackColor());
        // Each direct child must be painted with the ribbon's back colour with auto-fill on
        // exactly when the row lists it. For an empty list, such as ENTRY, no control may be
        // coloured at all.
        for (QWidget *control : opened->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool listed = controls.contains(control->objectName());
            QCOMPARE(control->palette().color(QPalette::Window) == back && control->autoFillBackground(), listed);
        }
        // Only rows marked true check the side tab; for the rest its height is left unchecked.
        if (sideTab)
            QCOMPARE(m_main->XST(2)->heightTwips(), 3660);
    }

    void settingsButtonsChooseTheirTab()
    {
        useTestWindows();
        // The order 15, 13, 14 asks for pages 2, 0, 1, so each click needs a page other than the
        // current one, and the first differs from the window's start page 1.
        for (const auto &[id, tab] : {std::pair{"15", 2}, std::pair{"13", 0}, std::pair{"14", 1}}) {
            clickRibbonButton(QLatin1String(id));
            QCOMPARE(windowsNamed(QStringLiteral("FormSettings")).size(), 1);
            QCOMPARE(windowsNamed(QStringLiteral("FormSettings")).first()->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex(), tab);
        }
        // Three settings buttons still leave one strip tab for FormSettings.
        QCOMPARE(tabNames().count(QStringLiteral("FormSettings")), 1);
    }

    // These ids are on the ribbon but must open nothing and show no dialog; the count stays at the
    // one frmWelcome child.
    void buttonsWithoutACommandDoNothing()
    {
        useTestWindows();
        for (const char *id : {"2", "10", "19", "20", "24"})
            clickRibbonButton(QLatin1String(id));
        // "99" and "x" are not on the ribbon, so they are sent straight to the click handler,
        // which must ignore unknown and non-numeric tags alike.
        m_main->KXVRibbon1_ButtonClick(QStringLiteral("99"), QString());
        m_main->KXVRibbon1_ButtonClick(QStringLiteral("x"), QString());
        QCOMPARE(m_main->GetActiveChildCount(), qint16(1));
        QVERIFY(m_responder->records().isEmpty());

        // Only LOG OFF changes the user label, from " Connected " (with its spaces) to "Log-Out".
        QCOMPARE(label("lblCurrentUser")->text(), QStringLiteral(" Connected "));
        clickRibbonButton(QStringLiteral("6"));
        QCOMPARE(label("lblCurrentUser")->text(), QStringLiteral("Log-Out"));
    }

    void closeAnsweredNoChangesNothing()
    {
        useTestWindows();
        clickRibbonButton(QStringLiteral("0"));
        // The answer is queued before CLOSE is clicked, so the confirmation box gets No without
        // blocking the test.
        m_responder->answer(Vb::vbNo);
        clickRibbonButton(QStringLiteral("7"));
        // Exactly one box with this text, title and style; after No, the main window and frmTrips
        // stay open and current.
        QCOMPARE(m_responder->records().size(), 1);
        const Platform::DialogRecord box = m_responder->records().first();
        QCOMPARE(box.text, QStringLiteral("Are you sure you want to exit this system?"));
        QCOMPARE(box.title, QStringLiteral("Exit Application"));
        QCOMPARE(box.style, Vb::vbYesNo | Vb::vbInformation);
        QVERIFY(m_main->isVisible());
        // Two children: frmWelcome and the frmTrips opened above.
        QCOMPARE(m_main->GetActiveChildCount(), qint16(2));
        QVERIFY(windowsNamed(QStringLiteral("frmTrips")).first()->isVisible());
        QCOMPARE(currentTab(), QStringLiteral("frmTrips"));
    }

    // The list must hold these nine entries in this order; each entry runs the same command as a
    // ribbon button, checked through the window it opens.
    void quickLaunchRunsTheRibbonCommands()
    {
        useTestWindows();
        auto *list = m_main->findChild<QListWidget *>(QStringLiteral("listQL"));
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        QCOMPARE(texts, (QStringList{"Employee Registration", "Employee Deductions", "Trip Entry", "Trip Expense Reports",
                                     "Payrolls", "Payroll Reports", "Manage Employee Records", "System Settings",
                                     "About the Author"}));

        // A click on the empty part of the list with nothing selected does nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
        // The click lands 3 pixels above the viewport's bottom, below the last item, with nothing
        // selected, so no window may open.
        QCOMPARE(m_main->GetActiveChildCount(), qint16(1));

        clickQuickLaunch(QStringLiteral("Trip Entry"));
        QCOMPARE(currentTab(), QStringLiteral("frmTrips"));
        // Opened once through the quick launch, so one Picture write.
        QCOMPARE(static_cast<ModuleWindow *>(windowsNamed(QStringLiteral("frmTrips")).first())->pictureCount, 1);
        clickQuickLaunch(QStringLiteral("System Settings"));
        QCOMPARE(windowsNamed(QStringLiteral("FormSettings")).first()->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex(), 0);

        // The last entry opens the office payroll as it is: no look, no side tab.
        m_main->XST(2)->setHeightTwips(2000);
        // The side tab was set to 2000 twips by hand just before, so a caption-height result
        // proves this entry contracted it rather than leaving it as it was. FormPAY gets no
        // picture and keeps its start colour.
        clickQuickLaunch(QStringLiteral("About the Author"));
        auto *pay = static_cast<ModuleWindow *>(windowsNamed(QStringLiteral("FormPAY")).first());
        QCOMPARE(currentTab(), QStringLiteral("FormPAY"));
        QCOMPARE(pay->pictureCount, 0);
        QCOMPARE(pay->BackColor(), 0x12345678u);
        QCOMPARE(m_main->XST(2)->height(), XANSideTab::CaptionHeight);
        clickQuickLaunch(QStringLiteral("Payrolls"));
        QCOMPARE(currentTab(), QStringLiteral("frmEmployeePatroll"));
        // Payrolls opens the crew payroll, which sets the third side tab back to 3660 twips.
        QCOMPARE(m_main->XST(2)->heightTwips(), 3660);
    }

    void entryOpensTheTripWindowOnce()
    {
        // Two clicks on ENTRY with the application's own window must still leave one frmTrips and
        // one tab after frmWelcome.
        clickRibbonButton(QStringLiteral("0"));
        clickRibbonButton(QStringLiteral("0"));
        QCOMPARE(windowsNamed(QStringLiteral("frmTrips")).size(), 1);
        QCOMPARE(tabNames(), (QStringList{"frmWelcome", "frmTrips"}));
        // The strip's caption at index 1 mirrors the opened window's title.
        QCOMPARE(strip()->FormCaption(1), windowsNamed(QStringLiteral("frmTrips")).first()->windowTitle());
        QVERIFY(windowsNamed(QStringLiteral("frmTrips")).first()->isVisible());
        QCOMPARE(currentTab(), QStringLiteral("frmTrips"));
    }

    void payrollButtonsOpenTheCrewAndOfficePayroll()
    {
        // Held as a pointer so the same side tab can be checked across several commands.
        XANSideTab *third = m_main->XST(2);
        clickRibbonButton(QStringLiteral("8"));
        clickRibbonButton(QStringLiteral("8"));
        QCOMPARE(windowsNamed(QStringLiteral("frmEmployeePatroll")).size(), 1);
        // QPointer clears itself when the widget is deleted, which lets the test see that the
        // close really destroyed the window.
        QPointer<QWidget> crew = windowsNamed(QStringLiteral("frmEmployeePatroll")).first();
        QCOMPARE(currentTab(), QStringLiteral("frmEmployeePatroll"));
        QVERIFY(!strip()->button(int(tabNames().indexOf(QStringLiteral("frmEmployeePatroll"))))->CloseButton());
        // The crew payroll keeps the third side tab open.
        QVERIFY(third->Expanded());
        QCOMPARE(third->heightTwips(), 3660);

        // The office payroll does not, from its button or from the last quick-launch entry.
        clickRibbonButton(QStringLiteral("9"));
        QCOMPARE(currentTab(), QStringLiteral("FormPAY"));
        // Opening the office payroll contracts the side tab, and opening the crew payroll again
        // expands it; the quick-launch entry must behave like button 9.
        QVERIFY(!third->Expanded());
        clickRibbonButton(QStringLiteral("8"));
        QVERIFY(third->Expanded());
        clickQuickLaunch(QStringLiteral("About the Author"));
        QCOMPARE(windowsNamed(QStringLiteral("FormPAY")).size(), 1);
        QCOMPARE(currentTab(), QStringLiteral("FormPAY"));
        QVERIFY(!third->Expanded());

        // Closing the crew payroll drops its tab and contracts the side tab.
        clickRibbonButton(QStringLiteral("8"));
        QVERIFY(third->Expanded());
        QVERIFY(crew->close());
        // deleteLater only posts the deletion; sending the posted DeferredDelete events runs it
        // now, so the QPointer and the tab list can be checked at once.
        crew->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(crew.isNull());
        QVERIFY(!tabNames().contains(QStringLiteral("frmEmployeePatroll")));
        QVERIFY(!third->Expanded());
    }

    void payrollReportOpensOnceDressedAndOpensItsPreview()
    {
        // One current period, one employee and one payroll row for that period and amount give the
        // report exactly one record to total.
        addPeriod(QStringLiteral("March 1-7, 2026"), QStringLiteral("1"));
        LocalDb::insertRow(QStringLiteral("EmployeeInfo"),
                           {{QStringLiteral("ECode"), QStringLiteral("A-1")}, {QStringLiteral("EName"), QStringLiteral("Ana Lim")}});
        LocalDb::insertRow(QStringLiteral("Payrolls"), {{QStringLiteral("ECOde"), QStringLiteral("Ana Lim")},
                                                        {QStringLiteral("coverdate"), QStringLiteral("March 1-7, 2026")},
                                                        {QStringLiteral("Amount"), QStringLiteral("450")},
                                                        {QStringLiteral("Status"), QStringLiteral("1")}});
        // Read before opening, so the check compares against the colour the ribbon had when the
        // report was dressed.
        const QColor back = VbColor::toColor(ribbon()->BackColor());
        clickRibbonButton(QStringLiteral("12"));
        clickRibbonButton(QStringLiteral("12"));
        QCOMPARE(windowsNamed(QStringLiteral("frmPayrollReport")).size(), 1);
        QPointer<QWidget> report = windowsNamed(QStringLiteral("frmPayrollReport")).first();
        QCOMPARE(currentTab(), QStringLiteral("frmPayrollReport"));
        QVERIFY(!strip()->button(int(tabNames().indexOf(QStringLiteral("frmPayrollReport"))))->CloseButton());
        // The third side tab opens to its height and stays open while the report is active.
        QCOMPARE(m_main->XST(2)->heightTwips(), 3660);
        QCOMPARE(report->palette().color(QPalette::Window), back);
        for (const char *name : {"Option1", "Option2", "Option3", "Frame1", "Frame2", "Frame3"})
            QCOMPARE(report->findChild<QWidget *>(QLatin1String(name))->palette().color(QPalette::Window), back);
        // One matching payroll row gives "Record 1 of 1"; its amount 450 is shown with two
        // decimals as "450.00".
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("lblRecSum"))->text(), QStringLiteral("Record 1 of 1"));
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("NT"))->text(), QStringLiteral("450.00"));
        // The flag is set while the report is open and cleared when it closes, as the last check
        // confirms.
        QVERIFY(Functions::bPayrollReportOpen);

        // Print Preview opens the preview as a child with a close image on its tab.
        QTest::mouseClick(report->findChild<StyledButton *>(QStringLiteral("ButPrev")), Qt::LeftButton);
        // The preview becomes the current tab with a close image, and the side tab drops to its
        // caption height while the preview is active.
        QCOMPARE(currentTab(), QStringLiteral("frmPreviewPayroll"));
        QVERIFY(strip()->button(int(tabNames().indexOf(QStringLiteral("frmPreviewPayroll"))))->CloseButton());
        QCOMPARE(windowsNamed(QStringLiteral("frmPreviewPayroll")).size(), 1);
        QCOMPARE(m_main->XST(2)->height(), XANSideTab::CaptionHeight);

        // The quick-launch entry brings back the existing report rather than opening a second one.
        clickQuickLaunch(QStringLiteral("Payroll Reports"));
        QCOMPARE(currentTab(), QStringLiteral("frmPayrollReport"));
        QCOMPARE(windowsNamed(QStringLiteral("frmPayrollReport")).size(), 1);

        QVERIFY(report->close());
        report->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(report.isNull());
        QVERIFY(!tabNames().contains(QStringLiteral("frmPayrollReport")));
        // Deleting the report drops its strip tab and clears the open flag.
        QVERIFY(!Functions::bPayrollReportOpen);
    }

    void settingsButtonsOpenTheMasterDataWindowOnce()
    {
        // The order 14, 15, 13 asks for pages 1, 2, 0 on the application's own settings window, so
        // each click moves the page; the first matches the start page only on the test window, not
        // here.
        for (const auto &[id, tab] : {std::pair{"14", 1}, std::pair{"15", 2}, std::pair{"13", 0}}) {
            clickRibbonButton(QLatin1String(id));
            QCOMPARE(windowsNamed(QStringLiteral("FormSettings")).size(), 1);
            auto *tabs = windowsNamed(QStringLiteral("FormSettings")).first()->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
            QVERIFY(tabs);
            QCOMPARE(tabs->currentIndex(), tab);
        }
        // All three buttons share one FormSettings tab next to frmWelcome.
        QCOMPARE(tabNames(), (QStringList{"frmWelcome", "FormSettings"}));
        QCOMPARE(currentTab(), QStringLiteral("FormSettings"));
    }

    void ginListOpensTheWarehouseWindowOnceWithACloseImage()
    {
        clickRibbonButton(QStringLiteral("23"));
        clickRibbonButton(QStringLiteral("23"));
        QCOMPARE(windowsNamed(QStringLiteral("frmGINList")).size(), 1);
        QWidget *window = windowsNamed(QStringLiteral("frmGINList")).first();
        QCOMPARE(tabNames(), (QStringList{"frmWelcome", "frmGINList"}));
        QCOMPARE(currentTab(), QStringLiteral("frmGINList"));
        // Index 1 is the first tab after frmWelcome; the GIN list shows a close image and the
        // caption "Certificates - ".
        QVERIFY(strip()->button(1)->CloseButton());
        QCOMPARE(strip()->FormCaption(1), QStringLiteral("Certificates - "));
        QVERIFY(window->isVisible());
        QCOMPARE(window->palette().color(QPalette::Window), VbColor::toColor(ribbon()->BackColor()));
    }

    void employeeCommandsOpenTheEmployeeWindows()
    {
        // One employee row, so the manager lists one record and its popup has a person to open.
        LocalDb::insertRow(QStringLiteral("EmployeeInfo"),
                             {{QStringLiteral("ECode"), QStringLiteral("A-1")}, {QStringLiteral("EName"), QStringLiteral("Ana Lim")}});
        const QColor back = VbColor::toColor(ribbon()->BackColor());
        clickRibbonButton(QStringLiteral("3"));
        QCOMPARE(currentTab(), QStringLiteral("frmEmployeeEntry"));
        QCOMPARE(windowsNamed(QStringLiteral("frmEmployeeEntry")).first()->palette().color(QPalette::Window), back);
        QVERIFY(!strip()->button(int(tabNames().indexOf(QStringLiteral("frmEmployeeEntry"))))->CloseButton());

        // The manager keeps the third side tab open, at its fixed height; the others close it.
        clickRibbonButton(QStringLiteral("5"));
        QCOMPARE(currentTab(), QStringLiteral("frmManageEmployee"));
        // Manage employee records keeps the third side tab expanded at 3660 twips, and deductions
        // then contracts it.
        QVERIFY(m_main->XST(2)->Expanded());
        QCOMPARE(m_main->XST(2)->heightTwips(), 3660);
        QWidget *manager = windowsNamed(QStringLiteral("frmManageEmployee")).first();
        QCOMPARE(manager->findChild<QLabel *>(QStringLiteral("lblRecSum"))->text(), QStringLiteral("Record 1 of 1"));

        clickRibbonButton(QStringLiteral("4"));
        QCOMPARE(currentTab(), QStringLiteral("frmEmployeeDeductions"));
        QVERIFY(!m_main->XST(2)->Expanded());
        QWidget *deductions = windowsNamed(QStringLiteral("frmEmployeeDeductions")).first();
        const QList<QRadioButton *> options = deductions->findChildren<QRadioButton *>();
        // The deductions window must have exactly eight radio buttons, each painted with the
        // ribbon colour.
        QCOMPARE(options.size(), 8);
        for (QRadioButton *option : options)
            QCOMPARE(option->palette().color(QPalette::Window), back);

        clickQuickLaunch(QStringLiteral("Employee Registration"));
        QCOMPARE(currentTab(), QStringLiteral("frmEmployeeEntry"));
        clickQuickLaunch(QStringLiteral("Manage Employee Records"));
        QCOMPARE(currentTab(), QStringLiteral("frmManageEmployee"));

        // The manager's popup opens the open entry window on the person of the current row.
        auto *grid = manager->findChild<DataGrid *>(QStringLiteral("listEntries"));
        // x = 40 and half a row below row 0's top put the right-click inside the first row, which
        // makes it current before the popup opens.
        const QPoint row(40, grid->RowTop(0) + grid->RowHeightPx() / 2);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, row);
        auto *menu = manager->findChild<QMenu *>(QStringLiteral("MnuFile"));
        // QTRY_VERIFY keeps polling the event loop until the popup shows, as it may appear only
        // after queued events run.
        QTRY_VERIFY(menu->isVisible());
        QAction *info = menu->findChild<QAction *>(QStringLiteral("mnuVinfo"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(info).center());
        QTRY_COMPARE(currentTab(), QStringLiteral("frmEmployeeEntry"));
        QCOMPARE(windowsNamed(QStringLiteral("frmEmployeeEntry")).size(), 1);
        // The menu action reuses the open entry window, so still one exists, and loads the current
        // row's code into Text1.
        QCOMPARE(windowsNamed(QStringLiteral("frmEmployeeEntry")).first()->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
                 QStringLiteral("A-1"));
        // Four tabs, frmWelcome plus entry, manager and deductions, prove the popup opened no
        // second entry window.
        QCOMPARE(tabNames().size(), 4);
    }

    void optionsOpensTheWarehouseOptionsOnceWithACloseImageAndTheRibbonsColour()
    {
        clickRibbonButton(QStringLiteral("21"));
        clickRibbonButton(QStringLiteral("21"));
        QCOMPARE(windowsNamed(QStringLiteral("frmOptions")).size(), 1);
        QWidget *window = windowsNamed(QStringLiteral("frmOptions")).first();
        QCOMPARE(tabNames(), (QStringList{"frmWelcome", "frmOptions"}));
        QCOMPARE(currentTab(), QStringLiteral("frmOptions"));
        QVERIFY(strip()->button(1)->CloseButton());
        // Options shows an empty caption on its strip tab, unlike the GIN list.
        QCOMPARE(strip()->FormCaption(1), QString());
        QVERIFY(window->isVisible());
        const QColor back = VbColor::toColor(ribbon()->BackColor());
        QCOMPARE(window->palette().color(QPalette::Window), back);
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->palette().color(QPalette::Window), back);
        // Centred horizontally: with a window 800 wide and tabs 600 wide, x must be (800 - 600) /
        // 2 = 100.
        QCOMPARE(tabs->x(), (window->width() - tabs->width()) / 2); // centred
        // Without a warehouse connection the window opens all the same and says so once.
        QCOMPARE(m_responder->messages(),
                 QStringList{"The warehouse database cannot be reached.\n"
                             "Please check the network connection and start the program again."});
    }

    // STATUS, TRIP EXPENSE and the quick-launch entry of the trip expense reports open the trip
    // list windows once, without a close image, with the ribbon's colour on the controls named.
    void tripListsOpenOnceWithTheRibbonsColour()
    {
        const QColor back = VbColor::toColor(ribbon()->BackColor());
        // Shared checks for one trip window: a single instance, current, visible, no close image,
        // the ribbon colour on the window, and each named control present, coloured and
        // auto-filled. QVERIFY2 prints the failing control's name.
        auto check = [&](const QString &name, const QStringList &controls) {
            QCOMPARE(windowsNamed(name).size(), 1);
            QWidget *window = windowsNamed(name).first();
            QCOMPARE(currentTab(), name);
            QVERIFY(window->isVisible());
            QVERIFY(!strip()->button(int(tabNames().indexOf(name)))->CloseButton());
            QCOMPARE(window->palette().color(QPalette::Window), back);
            for (const QString &control : controls) {
                QWidget *w = window->findChild<QWidget *>(control);
                QVERIFY2(w && w->palette().color(QPalette::Window) == back && w->autoFillBackground(), qPrintable(control));
            }
        };
        clickRibbonButton(QStringLiteral("1"));
        clickRibbonButton(QStringLiteral("1"));
        check(QStringLiteral("frmTripStatus"), {"Option1", "Option2", "Picture1", "Check1", "Check2"});
        const QStringList reportControls{"Picture1", "Option1", "Option2", "Check1", "Check2",
                                         "Frame1", "Frame2", "Frame3", "Frame4"};
        clickRibbonButton(QStringLiteral("11"));
        check(QStringLiteral("frmTripReport"), reportControls);
        // Switching back to STATUS first makes the quick-launch entry bring back a report that is
        // not current.
        clickRibbonButton(QStringLiteral("1"));
        clickQuickLaunch(QStringLiteral("Trip Expense Reports"));
        check(QStringLiteral("frmTripReport"), reportControls);
        QCOMPARE(tabNames(), (QStringList{"frmWelcome", "frmTripStatus", "frmTripReport"}));

        // Either list opens the one print preview, as a child with a close image on its tab.
        for (const char *list : {"frmTripStatus", "frmTripReport"}) {
            auto *preview = windowsNamed(QLatin1String(list)).first()->findChild<StyledButton *>(QStringLiteral("ButPrev"));
            // The Click signal is emitted directly instead of clicking, so whether the button is
            // visible or enabled plays no part.
            Q_EMIT preview->Click();
            QCOMPARE(windowsNamed(QStringLiteral("frmPreviewTripExpenses")).size(), 1);
            QCOMPARE(currentTab(), QStringLiteral("frmPreviewTripExpenses"));
            QVERIFY(strip()->button(int(tabNames().indexOf(QStringLiteral("frmPreviewTripExpenses"))))->CloseButton());
        }
        // Both lists share one preview window and one strip tab.
        QCOMPARE(tabNames().count(QStringLiteral("frmPreviewTripExpenses")), 1);
    }

    void periodLabelShowsTheCurrentPeriod()
    {
        // With no DateCover rows the label reads "Date NOT SET".
        QCOMPARE(label("Label5")->text(), QStringLiteral("Date NOT SET"));
        addPeriod(QStringLiteral("May 1-7, 2011"), QStringLiteral("0"));
        addPeriod(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        // The label is filled only on this call; adding rows alone does not change it. The status
        // "1" row is the one shown.
        m_main->OpenDATECOver();
        QCOMPARE(label("Label5")->text(), QStringLiteral("Covered date for Salary : May 8-14, 2011"));
        // Taking the theme's fore colour, never the stored one.
        QCOMPARE(label("Label5")->palette().color(QPalette::WindowText), VbColor::toColor(ribbon()->ForeColor()));
    }

    // Opens the salary period window from the period label and works its save panel: a refused
    // save, a good save that makes the new period current, then Okay, which refreshes the main
    // label.
    void salaryPeriodWindowSavesANewPeriod()
    {
        addPeriod(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        m_main->OpenDATECOver();
        QTest::mouseClick(label("Label5"), Qt::LeftButton);
        QPointer<FormCoveredDate> window = m_main->coveredDateWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The period window is a top-level window, not an MDI child, so the child count stays at
        // the frmWelcome one.
        QVERIFY(window->isWindow());
        QCOMPARE(m_main->GetActiveChildCount(), qint16(1));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("May 8-14, 2011"));
        // A second click brings the same window forward.
        QTest::mouseClick(label("Label5"), Qt::LeftButton);
        // A second click on the label must bring back the same object, not build a new one.
        QCOMPARE(m_main->coveredDateWindow(), window.data());

        auto *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
        auto click = [&](const char *button) {
            auto *b = window->findChild<StyledButton *>(QLatin1String(button));
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        };
        auto combo = [&](const char *name) { return window->findChild<QComboBox *>(QLatin1String(name)); };
        // A choice from the list with the arrow keys, next to the wanted item.
        auto choose = [&](const char *name, const QString &text) {
            // Sets the item just before the wanted one and presses Down, or for the first item
            // sets index 1 and presses Up. For example, wanted index 11 becomes index 10 then
            // Down, and index 0 becomes index 1 then Up. The key press is what fires the
            // user-choice path.
            QComboBox *c = combo(name);
            const int wanted = c->findText(text);
            c->setCurrentIndex(wanted > 0 ? wanted - 1 : 1);
            QTest::keyClick(c, wanted > 0 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(c->currentText(), text);
        };
        // StyledButton3 hides the panel, which reveals the combos for a new period.
        click("StyledButton3");
        QVERIFY(!panel->isVisible());
        // 45 year entries run from the first item, 2006, to item 44, 2050, since 2050 - 2006 + 1 =
        // 45.
        QCOMPARE(combo("Combo4")->count(), 45);
        QCOMPARE(combo("Combo4")->itemText(0), QStringLiteral("2006"));
        QCOMPARE(combo("Combo7")->itemText(44), QStringLiteral("2050"));

        // Choosing FROM values proposes the TO values; typing proposes nothing.
        choose("Combo2", QStringLiteral("December"));
        // Choosing day and year with the keys fills Combo5 to Combo7. Typing "1" into the day
        // afterwards leaves the proposed TO day at "2", because only choices propose.
        choose("Combo3", QStringLiteral("26"));
        choose("Combo4", QStringLiteral("2010"));
        QCOMPARE(combo("Combo5")->currentText(), QStringLiteral("December"));
        QCOMPARE(combo("Combo6")->currentText(), QStringLiteral("2"));
        QCOMPARE(combo("Combo7")->currentText(), QStringLiteral("2010"));
        combo("Combo3")->lineEdit()->clear();
        QTest::keyClicks(combo("Combo3")->lineEdit(), QStringLiteral("1"));
        QCOMPARE(combo("Combo6")->currentText(), QStringLiteral("2"));

        // An empty choice refuses the save.
        combo("Combo7")->setEditText(QString());
        // With an empty TO year, the save leaves the panel hidden and the table unchanged.
        click("StyledButton1");
        QVERIFY(!panel->isVisible());
        QCOMPARE(periodRows(), QStringList{"May 8-14, 2011|1"});

        combo("Combo3")->setEditText(QStringLiteral("26"));
        combo("Combo5")->setEditText(QStringLiteral("January"));
        combo("Combo7")->setEditText(QStringLiteral("2011"));
        // A complete period is saved: the panel comes back and Label4 shows the new text.
        click("StyledButton1");
        QVERIFY(panel->isVisible());
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("December 26, 2010-January 2, 2011"));
        // The old row's status turns to "0" and the new row is added with "1", so one period stays
        // current.
        QCOMPARE(periodRows(), (QStringList{"May 8-14, 2011|0", "December 26, 2010-January 2, 2011|1"}));
        // The main window's label changes only when the panel's Okay closes the window.
        QCOMPARE(label("Label5")->text(), QStringLiteral("Covered date for Salary : May 8-14, 2011"));
        // StyledButton2 is the panel's Okay: it closes and deletes the window, and only then does
        // the main label take the new period.
        click("StyledButton2");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QCOMPARE(label("Label5")->text(), QStringLiteral("Covered date for Salary : December 26, 2010-January 2, 2011"));
    }

    void salaryPeriodWindowXClosesWithoutRefreshing()
    {
        addPeriod(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        m_main->OpenDATECOver();
        QTest::mouseClick(label("Label5"), Qt::LeftButton);
        QPointer<FormCoveredDate> window = m_main->coveredDateWindow();
        // Hidden by hand, as StyledButton3 does in the previous test, so the combos are in play
        // when the save runs.
        window->findChild<QWidget *>(QStringLiteral("Picture1"))->hide();
        const QStringList choices{"May", "15", "2011", "May", "21", "2011"};
        const char *names[] = {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"};
        for (int i = 0; i < 6; ++i)
            window->findChild<QComboBox *>(QLatin1String(names[i]))->setEditText(choices[i]);
        auto *save = window->findChild<StyledButton *>(QStringLiteral("StyledButton1"));
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        // The save still stores the new row as current, "May 15-21, 2011|1".
        QCOMPARE(periodRows().last(), QStringLiteral("May 15-21, 2011|1"));
        QLabel *x = window->findChild<QLabel *>(QStringLiteral("Label12"));
        // Label12 acts as the window's close: it closes the window without refreshing the main
        // label, which keeps the old period.
        QTest::mouseClick(x, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QCOMPARE(label("Label5")->text(), QStringLiteral("Covered date for Salary : May 8-14, 2011"));
    }

    void captionsScrollAndClockTicks()
    {
        // The ticks are stepped by hand, on a window whose timers never ran: on a busy machine a
        // real tick while the window is shown would already have moved the captions.
        m_main.reset();
        // The window built by init is destroyed first, so only the new window with halted timers
        // exists, and every caption move below comes from a hand-called tick.
        makeMain(Ticks::Stopped);
        // "---" stands in lblDate until the first Timer1 tick writes the current date in the
        // locale's long format.
        QCOMPARE(label("lblDate")->text(), QStringLiteral("---"));
        m_main->Timer1_Timer();
        QCOMPARE(label("lblDate")->text(), QLocale().toString(QDate::currentDate(), QLocale::LongFormat));

        // The three scrolling captions show their totals from the start.
        QCOMPARE(m_main->animates(0)->text(), QStringLiteral(" Total GIN Documents - 123 "));
        QCOMPARE(m_main->animates(1)->text(), QStringLiteral(" Total GRN Documents - 456 "));
        QCOMPARE(m_main->animates(2)->text(), QStringLiteral(" Total Accounts - 789 "));
        for (int i = 0; i < 72; ++i)
            m_main->Timer2_Timer();
        // After 72 ticks the first caption is at top 0 and the second at 1080 twips.
        QCOMPARE(m_main->animatesTop(0), 0);
        QCOMPARE(m_main->animatesTop(1), 1080);
        m_main->Timer2_Timer();
        // Reset by the first caption, then moved up in the same tick.
        QCOMPARE(m_main->animatesTop(0), -5);
        // One step is 5 twips: the tick resets the captions and then moves them up once. The tops
        // become -5, 995 and 1995, 1000 twips apart.
        QCOMPARE(m_main->animatesTop(1), 995);
        QCOMPARE(m_main->animatesTop(2), 1995);
        // At 15 twips a pixel, 995 twips is 66.3, shown as y = 66.
        QCOMPARE(m_main->animates(1)->y(), 66); // 995 twips
        for (int i = 0; i < 199; ++i)
            m_main->Timer2_Timer();
        // 199 more steps of 5 twips take the second caption from 995 to 0, and the next tick
        // resets again.
        QCOMPARE(m_main->animatesTop(1), 0);
        m_main->Timer2_Timer();
        QCOMPARE(m_main->animatesTop(0), 995);
        QCOMPARE(m_main->animatesTop(2), 1995);
    }
};

PB_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
