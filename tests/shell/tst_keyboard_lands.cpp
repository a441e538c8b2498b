#include "FormCoveredDate.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "DataGrid.h"
#include "frmManageEmployee.h"

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace {

// How the ribbon and the quick-launch list open a window.
struct Opener
{
    QString window, ribbonTab, ribbonId, quickLaunch;
};

const QList<Opener> &openers()
{
    static const QList<Opener> list = {
        {"frmTrips", "Transactions", "0", "Trip Entry"},
        {"frmEmployeeEntry", "Transactions", "3", "Employee Registration"},
        {"frmEmployeeDeductions", "Transactions", "4", "Employee Deductions"},
        {"frmManageEmployee", "Transactions", "5", "Manage Employee Records"},
        {"FormPAY", "Payroll", "9", ""},
        {"FormSettings", "Settings", "13", "System Settings"},
        {"frmOptions", "WMS", "21", ""},
    };
    return list;
}

Opener openerOf(const QString &window)
{
    for (const Opener &o : openers()) {
        if (o.window == window)
            return o;
    }
    return {};
}

QString textOf(const QWidget *box)
{
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    return QString();
}

} // namespace

// Where the keyboard lands, driven through the main window: a window opened or shown again takes
// it in the box its activation chose or the one last used in it, else in its first control; Tab
// and Shift+Tab pass over what a panel shown over a window hides; a panel takes the keyboard when
// it lies over it and hands it back when it goes.
class TestKeyboardLands : public MainWindowFixture
{
    Q_OBJECT

    void open(const QString &window)
    {
        const Opener o = openerOf(window);
        QVERIFY2(!o.window.isEmpty(), qPrintable(window));
        clickRibbonButton(o.ribbonTab, o.ribbonId);
        QVERIFY2(m_main->activeChild() && m_main->activeChild()->objectName() == window, qPrintable(window));
    }
    QWidget *control(const QString &window, const QString &name) const
    {
        QWidget *w = this->window(window);
        return w ? w->findChild<QWidget *>(name) : nullptr;
    }
    // A click into a box, as a user starts typing in it.
    static void clickInto(QWidget *box)
    {
        auto *combo = qobject_cast<QComboBox *>(box);
        QWidget *target = combo && combo->lineEdit() ? combo->lineEdit() : box;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    // Keys go where the keyboard is.
    static void typeAtKeyboard(const QString &text)
    {
        if (QWidget *at = QApplication::focusWidget())
            QTest::keyClicks(at, text);
    }
    static void pressAtKeyboard(Qt::Key key)
    {
        if (QWidget *at = QApplication::focusWidget())
            QTest::keyClick(at, key);
    }
    static QString keyboard() { return TestSupport::describe(QApplication::focusWidget()); }

    // 40 presses of Tab, then of Shift+Tab: each stays in the window and lands on a control drawn
    // where it is; the walk reaches the panel's controls too.
    static void tabReachesOnlyWhatCanBeSeen(const QString &what, QWidget *window, QWidget *panel)
    {
        QSet<QWidget *> passed;
        for (const bool backwards : {false, true}) {
            const QList<QWidget *> went = TestSupport::pressTab(40, backwards);
            QCOMPARE(went.size(), 40);
            for (int i = 0; i < went.size(); ++i) {
                const QString where = QStringLiteral("%1, %2 press %3 went to %4")
                                          .arg(what, backwards ? "Shift+Tab" : "Tab")
                                          .arg(i + 1)
                                          .arg(TestSupport::describe(went[i]));
                QVERIFY2(went[i] && window->isAncestorOf(went[i]), qPrintable(where));
                QVERIFY2(TestSupport::isDrawnWhereItIs(went[i]), qPrintable(where));
            }
            passed.unite(QSet<QWidget *>(went.cbegin(), went.cend()));
        }
        bool panelReached = false;
        for (QWidget *w : std::as_const(passed))
            panelReached = panelReached || panel->isAncestorOf(w);
        QVERIFY2(panelReached, qPrintable(what));
    }

    void addPeriod() const
    {
        LocalDb::insertRow(QStringLiteral("DateCover"),
                           {{QStringLiteral("CoveredDate"), QStringLiteral("May 8-14, 2026")}, {QStringLiteral("Status"), QStringLiteral("1")}});
    }
    // Trip Entry with a new trip's key (today, a plate, trip 1, the current period) and its driver.
    QWidget *tripEntryWithAKey()
    {
        open(QStringLiteral("frmTrips"));
        clickInto(control(QStringLiteral("frmTrips"), QStringLiteral("Combo4")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ABC-123"));
        clickInto(control(QStringLiteral("frmTrips"), QStringLiteral("Text3")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Juan Cruz"));
        return window(QStringLiteral("frmTrips"));
    }
    // The salary period window, opened by a click on the period on the ribbon; nullptr when it
    // does not become the active window.
    FormCoveredDate *openSalaryPeriod()
    {
        QTest::mouseClick(m_main->findChild<QLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        FormCoveredDate *period = m_main->coveredDateWindow();
        if (!period || !QTest::qWaitFor([period] { return QApplication::activeWindow() == period; }))
            return nullptr;
        return period;
    }
    // The expense panel, opened by Enter in "Trip Allowance : ", over the customer list too.
    QWidget *expensePanelFromTheAllowance()
    {
        QWidget *trips = tripEntryWithAKey();
        clickInto(control(QStringLiteral("frmTrips"), QStringLiteral("Text9")));
        if (!control(QStringLiteral("frmTrips"), QStringLiteral("List1"))->isVisible())
            return nullptr;
        clickInto(control(QStringLiteral("frmTrips"), QStringLiteral("Text13")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
        pressAtKeyboard(Qt::Key_Return);
        QWidget *panel = control(QStringLiteral("frmTrips"), QStringLiteral("CompanyEX"));
        return panel->isVisible() ? trips : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        makeFolders();
        m_main = std::make_unique<MDIMainForm>();
        m_main->showNormal();
        // Wide enough for every window's design: nothing is cut off at its right edge.
        m_main->resize(1500, 900);
        QApplication::processEvents();
        activateMain();
        addPeriod();
    }
    void cleanup() { closeAll(); }

    void typingRightAfterAWindowTakesTheKeyboardLandsInItsBox_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("used"); // the box typed in before the window lost the keyboard
        QTest::addColumn<QString>("box");  // where the typing must land
        // Employee Registration and Employee Deduction put the keyboard in their code box on every
        // activation; Trip Entry, the office payroll and Settings choose none: first their first control,
        // later the one last used.
        QTest::newRow("ribbon, Employee Deduction") << "ribbon" << "frmEmployeeDeductions" << "" << "Text1";
        QTest::newRow("ribbon, Employee Registration") << "ribbon" << "frmEmployeeEntry" << "" << "Text1";
        QTest::newRow("ribbon, Trip Entry") << "ribbon" << "frmTrips" << "" << "Combo2";
        QTest::newRow("ribbon, office payroll") << "ribbon" << "FormPAY" << "" << "Combo1";
        QTest::newRow("ribbon again, Trip Entry") << "ribbon" << "frmTrips" << "Combo5" << "Combo5";
        QTest::newRow("quick launch, Employee Deduction") << "quick launch" << "frmEmployeeDeductions" << "" << "Text1";
        QTest::newRow("quick launch, Trip Entry") << "quick launch" << "frmTrips" << "" << "Combo2";
        QTest::newRow("tab, Trip Entry") << "tab" << "frmTrips" << "Combo5" << "Combo5";
        QTest::newRow("tab, Settings") << "tab" << "FormSettings" << "Combo1" << "Combo1";
        QTest::newRow("tab, Employee Deduction") << "tab" << "frmEmployeeDeductions" << "Text2" << "Text1";
        QTest::newRow("closing the window above, Trip Entry") << "close above" << "frmTrips" << "Text12" << "Text12";
        QTest::newRow("closing the window above, Employee Registration")
            << "close above" << "frmEmployeeEntry" << "Text2" << "Text1";
        QTest::newRow("employee list, Employee Deduction") << "employee list" << "frmEmployeeDeductions" << "" << "Text1";
        // A click on a window's label while the keyboard is elsewhere (the quick-launch list).
        QTest::newRow("click on a label, Trip Entry") << "label click" << "frmTrips" << "Combo5" << "Combo5";
    }
    void typingRightAfterAWindowTakesTheKeyboardLandsInItsBox()
    {
        QFETCH(QString, road);
        QFETCH(QString, name);
        QFETCH(QString, used);
        QFETCH(QString, box);
        if (road == "employee list") {
            LocalDb::insertRow(QStringLiteral("EmployeeInfo"),
                               {{QStringLiteral("ECode"), QStringLiteral("A-1")}, {QStringLiteral("EName"), QStringLiteral("Ana Lim")}});
            open(QStringLiteral("frmManageEmployee"));
            auto *manager = qobject_cast<frmManageEmployee *>(window(QStringLiteral("frmManageEmployee")));
            auto *rows = manager->findChild<DataGrid *>(QStringLiteral("listEntries"));
            QTest::mouseClick(rows->viewport(), Qt::RightButton, {}, QPoint(40, rows->RowTop(0) + rows->RowHeightPx() / 2));
            QMenu *menu = manager->MnuFile();
            QTRY_VERIFY(menu->isVisible());
            auto *action = menu->findChild<QAction *>(QStringLiteral("mnuVEdec"));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(m_main->activeChild(), window(name));
        } else if (road == "quick launch") {
            clickQuickLaunch(openerOf(name).quickLaunch);
        } else {
            open(name);
            if (!used.isEmpty()) {
                clickInto(control(name, used));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
            }
            if (road == "ribbon" && !used.isEmpty()) {
                open(name);
            } else if (road == "tab") {
                open(name == "FormSettings" ? QStringLiteral("frmTrips") : QStringLiteral("FormSettings"));
                clickTab(name);
            } else if (road == "label click") {
                auto *list = m_main->findChild<QListWidget *>(QStringLiteral("listQL"));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
                QCOMPARE(QApplication::focusWidget(), list);
                QTest::mouseClick(control(name, QStringLiteral("lblPersonels")), Qt::LeftButton);
            } else if (road == "close above") {
                open(QStringLiteral("frmOptions"));
                QPointer<QWidget> above = window(QStringLiteral("frmOptions"));
                QVERIFY2(above->isAncestorOf(QApplication::focusWidget()), qPrintable(keyboard()));
                clickTab(QStringLiteral("frmOptions"), true);
                QTRY_VERIFY(above.isNull());
            }
        }
        QWidget *target = control(name, box);
        QVERIFY(target);
        QCOMPARE(m_main->activeChild(), window(name));
        // Backspace first: a code box that is full and not selected takes a key only so.
        const QString before = textOf(target);
        pressAtKeyboard(Qt::Key_Backspace);
        typeAtKeyboard(QStringLiteral("777"));
        const QString after = textOf(target);
        QVERIFY2(after != before && after.endsWith(u'7'),
                 qPrintable(QStringLiteral("%1 shows %2 (was %3); the keyboard is on %4").arg(box, after, before, keyboard())));
        QCOMPARE(QApplication::focusWidget(), target);
        if (box == "Text1" && name == "frmEmployeeDeductions")
            QCOMPARE(after, QStringLiteral("777")); // its code is selected when it takes the keyboard
    }

    // Tab and Shift+Tab with a panel shown reach only controls drawn where they are: never the
    // boxes, buttons and lists the panel lies over.
    void tabPassesOverWhatAPanelHides()
    {
        struct PanelCase
        {
            QString what;
            std::function<QWidget *()> show; // shows the panel, gives the window to walk
            QString panel;
        };
        const QList<PanelCase> cases = {
            {"Trip Entry, expense panel", [this] { return expensePanelFromTheAllowance(); }, "CompanyEX"},
            {"Trip Entry, salary panel",
             [this] {
                 QWidget *trips = tripEntryWithAKey();
                 QTest::mouseClick(control("frmTrips", "StyledButton3"), Qt::LeftButton); // Save Trip
                 return trips;
             },
             "sts"},
            {"Trip Entry, gate pass box",
             [this] {
                 QWidget *trips = tripEntryWithAKey();
                 QTest::mouseClick(control("frmTrips", "Command2"), Qt::LeftButton);
                 return trips;
             },
             "GPass"},
            {"salary period window",
             [this] {
                 return openSalaryPeriod();
             },
             "Picture1"},
        };
        for (const PanelCase &c : cases) {
            QWidget *window = c.show();
            QVERIFY2(window, qPrintable(c.what));
            QWidget *panel = window->findChild<QWidget *>(c.panel);
            QVERIFY2(panel && panel->isVisible(), qPrintable(c.what));
            // Whatever has the keyboard now is drawn where it is.
            QVERIFY2(TestSupport::isDrawnWhereItIs(QApplication::focusWidget()), qPrintable(c.what + ": " + keyboard()));
            tabReachesOnlyWhatCanBeSeen(c.what, window, panel);
            // Closed as its close picture closes it, so that the next case opens it anew.
            QPointer<QWidget> closed(window);
            window->close();
            window->deleteLater();
            QTRY_VERIFY(closed.isNull());
            activateMain();
        }
    }

    // Tab and Shift+Tab in the quick-launch list walk the main window's own controls: the
    // keyboard never goes into a module window, the window in use stays in front and active, and
    // the welcome page stays under it.
    void tabInTheQuickLaunchListStaysInTheMainWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Trip Entry, Tab") << "frmTrips" << false;
        QTest::newRow("Trip Entry, Shift+Tab") << "frmTrips" << true;
        QTest::newRow("Employee Deduction, Tab") << "frmEmployeeDeductions" << false;
        QTest::newRow("Settings, Shift+Tab") << "FormSettings" << true;
    }
    void tabInTheQuickLaunchListStaysInTheMainWindow()
    {
        QFETCH(QString, name);
        QFETCH(bool, backwards);
        open(name);
        QWidget *inUse = window(name);
        auto *list = m_main->findChild<QListWidget *>(QStringLiteral("listQL"));
        // Below the entries, so that no entry runs.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
        QCOMPARE(QApplication::focusWidget(), list);
        auto *client = m_main->findChild<QWidget *>(QStringLiteral("MDIClient"));
        auto topWindow = [client] {
            const QObjectList stacked = client->children();
            for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
                auto *w = qobject_cast<QWidget *>(*it);
                if (w && w->isVisible())
                    return w;
            }
            return static_cast<QWidget *>(nullptr);
        };

        for (int press = 1; press <= 6; ++press) {
            TestSupport::pressTab(1, backwards);
            QWidget *at = QApplication::focusWidget();
            const QString where = QStringLiteral("press %1 went to %2").arg(press).arg(keyboard());
            QVERIFY2(at && m_main->isAncestorOf(at) && !client->isAncestorOf(at), qPrintable(where));
            QVERIFY2(TestSupport::isDrawnWhereItIs(at), qPrintable(where));
            QVERIFY2(m_main->activeChild() == inUse, qPrintable(where));
            QVERIFY2(topWindow() == inUse, qPrintable(where + ", in front: " + TestSupport::describe(topWindow())));
            QCOMPARE(currentTab(), name);
        }
        // Typing goes on in the window in use where it was left.
        QTest::mouseClick(inUse, Qt::LeftButton, {}, QPoint(2, inUse->height() - 2));
        QVERIFY2(inUse->isAncestorOf(QApplication::focusWidget()), qPrintable(keyboard()));
    }

    // The expense panel takes the keyboard in "GAS and OIL :"; hidden by its close image it hands
    // the keyboard back to "Trip Allowance : ", which opened it. Its Save shows the salary panel over
    // the allowance, which takes the keyboard; the salary panel's Save, pressed with Enter, hands it
    // back to the allowance again.
    void tripPanelsHandTheKeyboardBack()
    {
        QWidget *trips = expensePanelFromTheAllowance();
        QVERIFY(trips);
        QWidget *allowance = control("frmTrips", "Text13");
        QCOMPARE(QApplication::focusWidget(), control("frmTrips", "Text15"));
        QTest::mouseClick(control("frmTrips", "imgClose2"), Qt::LeftButton);
        QVERIFY(!control("frmTrips", "CompanyEX")->isVisible());
        QVERIFY2(QApplication::focusWidget() == allowance, qPrintable(keyboard()));

        pressAtKeyboard(Qt::Key_Return); // the panel again
        QVERIFY(control("frmTrips", "CompanyEX")->isVisible());
        typeAtKeyboard(QStringLiteral("300"));
        QTest::mouseClick(control("frmTrips", "StyledButton6"), Qt::LeftButton); // the panel's Save
        QVERIFY(!control("frmTrips", "CompanyEX")->isVisible());
        QWidget *salary = control("frmTrips", "sts");
        QVERIFY(salary->isVisible());
        QVERIFY2(QApplication::focusWidget() == control("frmTrips", "StyledButton5"), qPrintable(keyboard()));
        QCOMPARE(LocalDb::selectRows(QStringLiteral("Payrolls")).size(), 0);
        pressAtKeyboard(Qt::Key_Return);
        QVERIFY(!salary->isVisible());
        QCOMPARE(LocalDb::selectRows(QStringLiteral("Payrolls")).size(), 1); // the driver's row, as the panel saves
        QVERIFY2(QApplication::focusWidget() == allowance, qPrintable(keyboard()));
        typeAtKeyboard(QStringLiteral("5"));
        QCOMPARE(textOf(allowance), QStringLiteral("20005"));
    }

    // The salary period window opens with the keyboard on its panel's "Okay"; "Enter New Date"
    // hides the panel and the keyboard goes to the entry's first box; the entry's "Okay" saves and
    // shows the panel over it, which takes the keyboard.
    void salaryPeriodPanelTakesAndHandsTheKeyboard()
    {
        FormCoveredDate *period = openSalaryPeriod();
        QVERIFY(period);
        auto *okay = period->findChild<QWidget *>(QStringLiteral("StyledButton2"));
        QVERIFY2(QApplication::focusWidget() == okay, qPrintable(keyboard()));

        TestSupport::pressTab(1);
        QCOMPARE(QApplication::focusWidget(), period->findChild<QWidget *>(QStringLiteral("StyledButton3")));
        pressAtKeyboard(Qt::Key_Return); // "Enter New Date"
        QWidget *panel = period->findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(!panel->isVisible());
        QVERIFY2(QApplication::focusWidget() == period->findChild<QWidget *>(QStringLiteral("Combo2")), qPrintable(keyboard()));

        for (const QString &value : QStringList{"June", "1", "2026", "June", "7", "2026"}) {
            typeAtKeyboard(value);
            TestSupport::pressTab(1);
        }
        QVERIFY2(QApplication::focusWidget() == period->findChild<QWidget *>(QStringLiteral("StyledButton1")), qPrintable(keyboard()));
        pressAtKeyboard(Qt::Key_Return); // the entry's "Okay"
        QVERIFY(panel->isVisible());
        QCOMPARE(period->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("June 1-7, 2026"));
        QVERIFY2(QApplication::focusWidget() == okay, qPrintable(keyboard()));
        period->close();
    }

    // The office payslip opens with the keyboard in it: its keys work at once (Escape closes it).
    void officePayslipOpensWithTheKeyboard()
    {
        open(QStringLiteral("FormPAY"));
        QString holder;
        bool closedByEscape = false;
        m_responder->answerModal([&](QWidget *slip) {
            if (!QTest::qWaitFor([slip] { return QApplication::activeWindow() == slip; }))
                return;
            QWidget *at = QApplication::focusWidget();
            holder = TestSupport::describe(at);
            if (!at || (at != slip && !slip->isAncestorOf(at)))
                return;
            QTest::keyClick(at, Qt::Key_Escape);
            closedByEscape = !slip->isVisible();
        });
        QTest::mouseClick(control("FormPAY", "ButPrev"), Qt::LeftButton);
        QVERIFY2(closedByEscape, qPrintable(QStringLiteral("the keyboard was on ") + holder));
    }
};

PB_TEST_MAIN(TestKeyboardLands)
#include "tst_keyboard_lands.moc"
