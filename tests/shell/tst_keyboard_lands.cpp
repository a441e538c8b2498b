#include "FormCoveredDate.h"
#include "LocalDb.h"
#include "MDIMainForm.h"

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

} // namespace

// Where the keyboard lands, driven through the main window: Tab and Shift+Tab pass over what a
// panel shown over a window hides; a panel takes the keyboard when it lies over it and hands it
// back when it goes.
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

};

PB_TEST_MAIN(TestKeyboardLands)
#include "tst_keyboard_lands.moc"
