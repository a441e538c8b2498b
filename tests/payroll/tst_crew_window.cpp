/*
 * Qt Test cases that drive the crew payroll window through its name and code boxes, the trip grid,
 * F3 and context-menu edits and deletes, saving, the deductions popup and the report-walking
 * buttons, and check both the widgets and the stored table rows. Fixture extends CrewFixture with
 * a second employee and helpers that reach the trip grid, click or right-click rows, trigger menu
 * actions by object name and read the ten figure widgets as one list. Report builds a separate
 * widget holding a listEntries grid of people and sets the shared Functions flags that the window
 * reads when it is activated; its destructor clears the open flag again. Each test builds its own
 * Fixture, opens the window, stores pay or deduction rows, and then acts through typed text, keys,
 * clicks or direct slot calls.
 */
#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "HeldKey.h"

#include <QAction>

using namespace PayrollTest;

namespace {

// Each test builds its own instance, so the window and any rows it adds last for one test only.
class Fixture : public CrewFixture
{
public:
    Fixture()
    {
        // Pedro Reyes under code HLP-002 is the employee that the code look-up tests find.
        addEmployee(QStringLiteral("HLP-002"), QStringLiteral("Pedro Reyes"), QStringLiteral("Helper"));
    }
    // Hands the new window to show as a unique_ptr, so the fixture rather than the test holds it;
    // the reference returned is the shown window.
    frmEmployeePatroll &open() { return show(std::make_unique<frmEmployeePatroll>()); }

    DataGrid *trips() const { return get<DataGrid>("listEntries"); }
    StyledButton *button(const char *name) const { return get<StyledButton>(name); }
    // isHidden reads the widget's own hidden flag, so a blinking or hidden label is told apart
    // even when a parent is not on screen, where isVisible would be false for every widget.
    bool shown(const char *name) const { return !get(name)->isHidden(); }
    QStringList tripCells(int col) const { return GridRows::column(trips(), col); }
    void clickRow(int row)
    {
        // x 40 and RowTop plus 5 lands just inside the top of the row; the QCOMPARE confirms that
        // the click made it the current row, because menu actions and F3 work on the current row.
        QTest::mouseClick(trips()->viewport(), Qt::LeftButton, {}, QPoint(40, trips()->RowTop(row) + 5));
        QCOMPARE(trips()->Row(), row);
    }
    // Right-clicks the current row and picks an entry of the menu that pops up.
    void rowMenu(const char *action)
    {
        // Right-clicks the current row, not a given one, so callers choose the row with clickRow
        // first.
        QTest::mouseClick(trips()->viewport(), Qt::RightButton, {}, QPoint(40, trips()->RowTop(trips()->Row()) + 5));
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        // The popup is closed and the action is then triggered directly, so the handler runs with
        // no popup still grabbing input while it opens its own dialogs.
        menu->close();
        get<QAction>(action)->trigger();
    }
    QStringList figures() const
    {
        QStringList out;
        // Order matters because the expected lists compare by position: in the first test Label17
        // and Label20 hold the Loans and SSS deductions, Text4 the pay total, Text5 the deduction
        // total, Text9 the net, and Ntrips the trip count.
        for (const char *name : {"Label11", "Label13", "Label15", "Label17", "Label20", "Label22", "Text4", "Text5",
                                 "Text9", "Ntrips"})
            out.append(text(name));
        return out;
    }
};

// A payroll report as the crew payroll window walks it: names in column 1 of its list.
struct Report
{
    explicit Report(int rows)
    {
        window.setObjectName(QStringLiteral("frmPayrollReport"));
        list = new DataGrid(&window);
        list->setObjectName(QStringLiteral("listEntries"));
        list->AddColumn(QStringLiteral("Employee Signature"), 120);
        list->AddColumn(QStringLiteral("Name"), 250);
        for (int i = 0; i < rows; ++i) {
            const QString name = QStringLiteral("Person %1").arg(i + 1);
            // Each listed person is also stored as an employee, so walking to a row can look that
            // person up.
            addEmployee(QStringLiteral("P%1").arg(i + 1), name, QStringLiteral("Helper"));
            // The names carry two trailing blanks, yet the walk test expects Text1 to read "Person
            // 41" without them.
            list->setCellText(list->AddItem(), 1, name + QStringLiteral("  "));
        }
        // The window reads these shared flags in Form_Activate; row 0 makes the walk start on the
        // first report row.
        Functions::bPayrollReportOpen = true;
        Functions::lPayrollRow = 0;
    }
    // Clears the flag so that later tests do not see a report still open.
    ~Report() { Functions::bPayrollReportOpen = false; }
    QWidget window;
    DataGrid *list;
};

} // namespace

class TestCrewWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameAndEnterShowThePayrollOfTheCurrentPeriod()
    {
        Fixture f;
        f.open();
        // The period box offers the earlier and the current period and starts on the current one.
        QCOMPARE(f.items("Combo3"), (QStringList{Earlier, Period}));
        QCOMPARE(f.text("Combo3"), Period);
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450"));
        // Names match regardless of letter case, so this upper-case row is listed; its last
        // argument "0" is the Status that saveMarksThePeriodPaid shows marks a row paid, which is
        // why Label23 reads PAID below.
        addPay(QStringLiteral("JUAN CRUZ"), QStringLiteral("0.125"), Period, QStringLiteral("WNG-777"), QStringLiteral("0"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("1,200"));
        // A row of the earlier period is left out of the current period's list and totals.
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("999"), Earlier);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 50);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 1234.5);

        f.type("Text1", QStringLiteral("juan cruz"));
        // Typing in the name box gives it the 0xC0FFFF back colour and a bold font.
        QCOMPARE(f.backColor("Text1"), 0xC0FFFFu);
        QVERIFY(f.edit("Text1")->font().bold());
        f.press("Text1", Qt::Key_Return);

        QCOMPARE(f.text("Text2"), QStringLiteral("DRV-001"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Driver"));
        QCOMPARE(f.tripCells(2), (QStringList{"10 Wheels", "Wing Van", "10 Wheels"}));
        // The cell rounds 0.125 to .13 but the totals keep the full value: 450 + 0.125 + 1,200 =
        // 1,650.125 pay, 50 + 1,234.5 = 1,284.5 deducted, net 365.625, shown as 1,650.12 and
        // 365.62.
        QCOMPARE(f.tripCells(6), (QStringList{"450.00", ".13", "1,200.00"}));
        // "1,200" counts as its cell shows it.
        QCOMPARE(f.figures(), (QStringList{".00", ".00", ".00", "1,234.50", "50.00", ".00", "1,650.12", "1,284.50",
                                           "365.62", "Total Trips: 3"}));
        QVERIFY(f.shown("Label23"));
        QCOMPARE(f.text("Label23"), QStringLiteral("PAID"));

        // The net blinks while a name is shown.
        f.window->Timer1_Timer();
        QVERIFY(!f.shown("Text9"));
        f.window->Timer1_Timer();
        QVERIFY(f.shown("Text9"));
        f.window->Timer1_Timer();
        // The third tick has just hidden the net; once the name is cleared, the fourth tick must
        // leave it shown.
        f.edit("Text1")->clear();
        f.window->Timer1_Timer();
        QVERIFY(f.shown("Text9"));
    }

    // Pay rows stored before amounts were checked: a text that is no amount shows as stored and
    // counts by its leading number ("12,50" is 12, "1,2,3" is 1), on the window and its payslip.
    void storedTextsThatAreNoAmountsCountByTheirLeadingNumber()
    {
        Fixture f;
        // These texts add up as 12 + 1 + 1,500 + 0 for "abc" = 1,513: the comma in "1,500" groups
        // thousands, while the other two stop at their first comma.
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("12,50"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("1,2,3"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("1,500"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("abc"));
        f.open();
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.tripCells(6), (QStringList{"12,50", "1,2,3", "1,500.00", "abc"}));
        QCOMPARE(f.text("Text4"), QStringLiteral("1,513.00"));
        QCOMPARE(f.text("Text9"), QStringLiteral("1,513.00"));

        QStringList slip;
        // The payslip opens modally, so its labels and grid column 6 are read inside the answer,
        // while it is still open.
        f.responder.answerModal([&](QWidget *payslip) {
            for (const char *name : {"Label9", "Label13"})
                slip << payslip->findChild<QLabel *>(QLatin1String(name))->text().trimmed();
            slip << GridRows::column(payslip->findChild<DataGrid *>(QStringLiteral("listEntries")), 6);
        });
        f.click("ButPrev");
        QCOMPARE(slip, (QStringList{"1,513.00", "1,513.00", "12,50", "1,2,3", "1,500.00", "abc"}));
    }

    void aNameNobodyBearsClearsTheWindowButKeepsTheCode()
    {
        Fixture f;
        f.open();
        // The only pay row lies in the earlier period, so the current-period look-up below lists
        // none.
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450"), Earlier);
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.trips()->RowCount(), 0);
        // A period chosen from the list looks up again when both boxes hold text.
        f.chooseWithMouse("Combo3", Earlier);
        QCOMPARE(f.trips()->RowCount(), 1);
        // With the code box empty, choosing a period does not look up again, so the earlier list
        // of one row stays.
        f.type("Text2", QString());
        f.chooseWithMouse("Combo3", Period);
        QCOMPARE(f.trips()->RowCount(), 1);
        f.type("Text2", QStringLiteral("DRV-001"));
        f.chooseWithMouse("Combo3", Earlier);
        QCOMPARE(f.trips()->RowCount(), 1);

        // An unknown name clears the name, role, grid and figures and puts the period back on the
        // current one, but keeps the code focused and selected so it can be typed over.
        f.type("Text1", QStringLiteral("Nobody"), true);
        QCOMPARE(f.text("Text1"), QString());
        QCOMPARE(f.text("Text3"), QString());
        QCOMPARE(f.text("Text2"), QStringLiteral("DRV-001"));
        QVERIFY(f.hasFocus("Text2"));
        QCOMPARE(f.selected("Text2"), QStringLiteral("DRV-001"));
        QCOMPARE(f.text("Combo3"), Period);
        QCOMPARE(f.items("Combo3"), (QStringList{Earlier, Period}));
        QCOMPARE(f.trips()->RowCount(), 0);
        QCOMPARE(f.figures(), (QStringList{".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00",
                                           "Total Trips: 0"}));
        QCOMPARE(f.text("Label23"), QStringLiteral("No Account"));
        QVERIFY(f.shown("Label23"));
    }

    void codesAreComparedAsTyped_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("as stored") << "HLP-002" << "Pedro Reyes";
        // Codes match regardless of letter case.
        QTest::newRow("other letter case") << "hlp-002" << "Pedro Reyes";
        // A leading blank is not trimmed, so this code finds nobody.
        QTest::newRow("blank before") << " HLP-002" << "";
        QTest::newRow("unknown") << "XXX" << "";
    }
    void codesAreComparedAsTyped()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        Fixture f;
        f.open();
        addPay(QStringLiteral("Pedro Reyes"), QStringLiteral("300"));
        f.type("Text2", code, true);
        QCOMPARE(f.text("Text1"), name);
        // A found code also loads that employee's pay total; with no match the figures stay at
        // .00.
        QCOMPARE(f.text("Text4"), name.isEmpty() ? QStringLiteral(".00") : QStringLiteral("300.00"));

        // Search with both boxes filled looks up by code and overwrites the name.
        f.type("Text1", QStringLiteral("Juan Cruz"));
        f.click("ButSearch");
        // The name typed is replaced by the code's owner, or emptied when the code matches nobody.
        QCOMPARE(f.text("Text1"), name);
        QVERIFY(f.hasFocus("Text2"));
        // A period chosen from the list recomputes when both boxes hold text.
        if (!name.isEmpty()) {
            // Pay of 75 stored only in the earlier period, so choosing that period must give
            // exactly 75.00.
            addPay(QStringLiteral("Pedro Reyes"), QStringLiteral("75"), Earlier);
            f.chooseWithMouse("Combo3", Earlier);
            QCOMPARE(f.text("Text4"), QStringLiteral("75.00"));
        }
    }

    void f3ChangesTheChosenRowsAmount()
    {
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450.75"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450"));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);

        // A row whose amount shows rounded is still the row changed.
        f.clickRow(0);
        // The blanks around the answer are dropped before storing, as the stored "500" shows.
        f.responder.answerText(QStringLiteral(" 500 "));
        QTest::keyClick(f.trips(), Qt::Key_F3);
        const auto asked = f.responder.records(Platform::DialogRecord::Input);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, QStringLiteral("Enter Salary amount.."));
        QCOMPARE(asked.first().title, QStringLiteral("Edit Salary"));
        QCOMPARE(column("Payrolls", "Amount"), (QStringList{"500", "450"}));
        QCOMPARE(f.tripCells(6), (QStringList{"500.00", "450.00"}));
        // 500 + 450 = 950.
        QCOMPARE(f.text("Text4"), QStringLiteral("950.00"));

        // Cancelled or empty, and with no current row: nothing changes.
        f.clickRow(1);
        // A cancelled dialog stores nothing.
        f.responder.answerCancel();
        f.rowMenu("mnuEditsal");
        QCOMPARE(column("Payrolls", "Amount"), (QStringList{"500", "450"}));

        // A refused write is told and changes neither the table nor the list.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Payrolls BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.clickRow(1);
        f.responder.answerText(QStringLiteral("1"));
        QTest::keyClick(f.trips(), Qt::Key_F3);
        // The failure is reported under the title Error, and the old amounts stay in both the
        // table and the grid.
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(column("Payrolls", "Amount"), (QStringList{"500", "450"}));
        QCOMPARE(f.tripCells(6), (QStringList{"500.00", "450.00"}));
    }

    // F3 held down on a trip asks for one amount.
    void aHeldF3AsksOnce()
    {
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450"));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        f.clickRow(0);
        f.trips()->setFocus();
        f.responder.answerText(QStringLiteral("500"));
        // The auto-repeats of the held key must not open more dialogs or store more than once.
        TestSupport::HeldKey(Qt::Key_F3).hold(12);
        QCOMPARE(f.responder.records(Platform::DialogRecord::Input).size(), 1);
        QCOMPARE(column("Payrolls", "Amount"), QStringList{"500"});
    }

    // An answer that is no amount is refused by name and stores nothing.
    void f3RefusesAnAnswerThatIsNoAmount_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QString notANumber =
            QStringLiteral("Edit Salary: \"%1\" is not a number. Type the amount in figures, such as 1,500.50.");
        QTest::newRow("letters") << "abc" << notANumber.arg("abc");
        // Numeric to a parser, yet refused: exponents are not accepted as typed figures.
        QTest::newRow("an exponent") << "1e308" << notANumber.arg("1e308");
        // Refused as an answer, although a stored "12,50" still counts as 12 on display.
        QTest::newRow("a decimal comma") << "12,50" << notANumber.arg("12,50");
        // Amounts must stay below 1,000,000,000,000, so this one is refused with its own message.
        QTest::newRow("a trillion") << "1,000,000,000,000"
                                    << "Edit Salary: 1,000,000,000,000 is more than the payroll's figures can hold. "
                                       "Amounts stay below 1,000,000,000,000.";
        // An answer of blanks only counts as nothing typed: no message and no change.
        QTest::newRow("blanks only: nothing typed") << "   " << "";
    }
    void f3RefusesAnAnswerThatIsNoAmount()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("450"));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        const QStringList before = f.figures();
        f.clickRow(0);
        f.responder.answerText(answer);
        QTest::keyClick(f.trips(), Qt::Key_F3);
        // Exactly one message is shown for a refused answer and none for a blank one.
        QCOMPARE(f.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(f.lastMessage().title, QStringLiteral("Invalid Amount"));
        QCOMPARE(column("Payrolls", "Amount"), QStringList{"450"});
        QCOMPARE(f.figures(), before);

        // A good answer is still stored as typed.
        f.responder.answerText(QStringLiteral("1 500.50"));
        QTest::keyClick(f.trips(), Qt::Key_F3);
        QCOMPARE(column("Payrolls", "Amount"), QStringList{"1 500.50"});
    }

    // After a delete the figures are those of the rows left: totals, net and the trip count.
    void deleteRemovesTheRowAndCountsOnlyTheRowsLeft()
    {
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("200"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("300"));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);

        // The trigger makes deletes fail, so the first delete reports Error and all three rows
        // stay listed.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Payrolls BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.clickRow(1);
        f.rowMenu("mnuDelSal");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.trips()->RowCount(), 3);
        exec(QStringLiteral("DROP TRIGGER refuse"));

        // Row 1 is still current, so this removes the 200 row.
        f.rowMenu("mnuDelSal");
        QCOMPARE(column("Payrolls", "Amount"), (QStringList{"100", "300"}));
        QCOMPARE(f.tripCells(6), (QStringList{"100.00", "300.00"}));
        QCOMPARE(f.text("Text4"), QStringLiteral("400.00"));
        QCOMPARE(f.text("Ntrips"), QStringLiteral("Total Trips: 2"));
        const QStringList afterDelete = f.figures();
        // A fresh look-up gives the same figures, so the figures updated after the delete match a
        // full reload.
        f.press("Text1", Qt::Key_Return);
        QCOMPARE(f.figures(), afterDelete);
    }

    // A listed row that was deleted elsewhere, its rowid taken by a new row, is not the row
    // edited or deleted: nothing stored changes.
    // Either way the list then shows what is stored.
    void aRowNoLongerStoredAsListedIsLeftAlone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("edit") << "mnuEditsal";
        QTest::newRow("delete") << "mnuDelSal";
    }
    void aRowNoLongerStoredAsListedIsLeftAlone()
    {
        QFETCH(QString, action);
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("200"));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.tripCells(6), (QStringList{"100.00", "200.00"}));
        // Row id of the second listed trip, the last stored row.
        const qint64 listed = LocalDb::rowidOf(rows("Payrolls").last());
        // Another copy of the program deletes the second trip and enters another.
        exec(QStringLiteral("DELETE FROM Payrolls WHERE Amount = '200'"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("300"));
        // Deleting the highest rowid and inserting again reuses that rowid, so the id alone no
        // longer picks the listed row.
        QCOMPARE(LocalDb::rowidOf(rows("Payrolls").last()), listed);

        f.clickRow(1);
        if (action == QStringLiteral("mnuEditsal"))
            f.responder.answerText(QStringLiteral("999"));
        f.rowMenu(action.toLatin1().constData());
        // Neither the 300 row nor the 100 row changes, the list is reloaded from the table, and no
        // message is shown.
        QCOMPARE(column("Payrolls", "Amount"), (QStringList{"100", "300"}));
        QCOMPARE(f.tripCells(6), (QStringList{"100.00", "300.00"}));
        QVERIFY(f.messages().isEmpty());
    }

    // Pay rows another program stored with the amount as a number, a text or none at all are still
    // the rows listed: F3 gives them the amount typed, Delete removes them.
    void rowsStoredWithAnotherTypeAreEditedAndDeleted_data()
    {
        QTest::addColumn<QString>("amount"); // as written by plain SQL
        QTest::addColumn<QString>("type");   // as stored
        QTest::addColumn<QString>("shown");
        QTest::newRow("a whole number") << "1500" << "integer" << "1,500.00";
        QTest::newRow("a number with cents") << "1500.25" << "real" << "1,500.25";
        QTest::newRow("a text") << "'1,500'" << "text" << "1,500.00";
        QTest::newRow("no amount") << "NULL" << "null" << "";
    }
    void rowsStoredWithAnotherTypeAreEditedAndDeleted()
    {
        QFETCH(QString, amount);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("200"));
        // Overwrites Amount in both rows with a value whose SQLite storage type is the one checked
        // next.
        exec(QStringLiteral("UPDATE Payrolls SET Amount = %1").arg(amount));
        QCOMPARE(LocalDbTest::storedType("Payrolls", "Amount"), type);
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        // A NULL amount shows an empty cell; a stored text with a thousands comma shows as
        // 1,500.00.
        QCOMPARE(f.tripCells(6), (QStringList{shown, shown}));

        f.clickRow(0);
        f.responder.answerText(QStringLiteral("250"));
        QTest::keyClick(f.trips(), Qt::Key_F3);
        // Whatever type was stored before, the edited row now holds the typed text 250.
        QCOMPARE(value(rows("Payrolls").first(), "Amount"), QStringLiteral("250"));
        QCOMPARE(f.tripCells(6).first(), QStringLiteral("250.00"));

        f.clickRow(1);
        f.rowMenu("mnuDelSal");
        QCOMPARE(column("Payrolls", "Amount"), QStringList{"250"});
        QVERIFY(f.messages().isEmpty());
    }

    void saveMarksThePeriodPaid()
    {
        Fixture f;
        f.open();
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 10);
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        // The pay row's Status is 1, so the PAID label stays hidden.
        QVERIFY(!f.shown("Label23"));

        // The trigger makes inserts into PayrollPersonels fail; the save reports Error and the pay
        // row keeps Status 1.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PayrollPersonels BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.click("ButSave");
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(column("Payrolls", "Status"), QStringList{"1"});
        exec(QStringLiteral("DROP TRIGGER refuse"));

        f.click("ButSave");
        QCOMPARE(f.messages().size(), 1);
        // A save that succeeds sets Status 0 on both the pay and the deduction rows and records
        // the name once in PayrollPersonels.
        QCOMPARE(column("Payrolls", "Status"), QStringList{"0"});
        QCOMPARE(column("DeductionsInfo", "Status"), QStringList{"0"});
        QCOMPARE(column("PayrollPersonels", "Names"), QStringList{"Juan Cruz"});
        QVERIFY(!f.shown("Label23")); // until the next look-up
        f.press("Text1", Qt::Key_Return);
        QCOMPARE(f.text("Label23"), QStringLiteral("PAID"));
    }

    void deductionsPopupListsThePeriodsDeductions()
    {
        Fixture f;
        f.open();
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 1234.5);
        // A paid deduction of the current period is still listed, while the earlier period's
        // deduction is not, which gives two rows.
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 50, Period, QStringLiteral("0"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 70, Earlier);
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        QVERIFY(!f.shown("Picture1"));
        f.click("StyledButton1");
        QVERIFY(f.shown("Picture1"));
        DataGrid *list = f.get<DataGrid>("listEntrieS1");
        QCOMPARE(list->RowCount(), 2);
        QCOMPARE((QStringList{list->CellText(0, 0), list->CellText(0, 1), list->CellText(0, 2)}),
                 (QStringList{"03/03/2026", "1,234.50", "Loans"}));
        // Column 1 shows amounts with two decimals and thousands commas.
        QCOMPARE(list->CellText(1, 1), QStringLiteral("50.00"));
        // Clicking the close image hides the popup again.
        QTest::mouseClick(f.get("imgClose0"), Qt::LeftButton);
        QVERIFY(!f.shown("Picture1"));
    }

    void recordWalkStepsThroughThePayrollReport()
    {
        Fixture f;
        f.open();
        // 41 rows, so the last walk index is 40.
        Report report(41);
        const auto enabled = [&f] {
            QList<bool> out;
            for (const char *name : {"StyledButton2", "StyledButton3", "StyledButton4", "StyledButton5"})
                out.append(f.button(name)->isEnabled());
            return out;
        };
        // With the walk on row 0, the first and previous buttons are off and next and last are on.
        f.window->Form_Activate();
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));

        // Last jumps to row 40, loads that name and turns off the forward buttons.
        f.click("StyledButton5");
        QCOMPARE(f.text("Text1"), QStringLiteral("Person 41"));
        QCOMPARE(f.text("Label25"), QStringLiteral("Record 41 of 41"));
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));

        f.click("StyledButton2");
        QCOMPARE(f.text("Text1"), QStringLiteral("Person 1"));
        QCOMPARE(f.text("Label25"), QStringLiteral("Record 1 of 41"));
        f.click("StyledButton4");
        QCOMPARE(f.text("Label25"), QStringLiteral("Record 2 of 41"));
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        // Reaching the first row leaves "<<" enabled; the next press steps past it and disables it.
        f.click("StyledButton3");
        QCOMPARE(f.text("Label25"), QStringLiteral("Record 1 of 41"));
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        // A press on row 0 moves the index to -1 and turns off the backward buttons; next then
        // steps back to row 0.
        f.click("StyledButton3");
        QCOMPARE(Functions::lPayrollRow, -1);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        f.click("StyledButton4");
        QCOMPARE(f.text("Text1"), QStringLiteral("Person 1"));

        // The walk index stands on the last row: activation disables the forward buttons.
        Functions::lPayrollRow = 40;
        f.window->Form_Activate();
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
        // With the report closed all four are disabled and the counter stays.
        Functions::bPayrollReportOpen = false;
        // With the report closed, activation turns off all four buttons.
        f.window->Form_Activate();
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        f.type("Text1", QStringLiteral("Juan Cruz"), true);
        // A plain look-up leaves the counter text from the walk.
        QCOMPARE(f.text("Label25"), QStringLiteral("Record 1 of 41"));
    }
};

PB_TEST_MAIN(TestCrewWindow)
#include "tst_crew_window.moc"
