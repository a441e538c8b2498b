/*
 * Drives the employee deductions window through its widgets against a seeded test database and
 * checks what it lists, stores and reports. The Fixture seeds pay periods, two employees and a
 * truck crew in its constructor; each test may add deductions before calling open(). A test loads
 * a person by name or code, picks a deduction type with an option button and saves with Enter in
 * the amount box. stored() and listed() flatten the DeductionsInfo table and the grid into
 * pipe-joined strings, so a whole state compares in one QCOMPARE. Some tests add SQLite triggers
 * to make writes or deletes fail.
 */
#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "HeldKey.h"
#include "VbRuntime.h"
#include "XANPic.h"
#include "XANTitleBar.h"
#include "frmEmployeeDeductions.h"

#include <QMenu>
#include <QRadioButton>

using namespace PayrollTest;

namespace {

// Seeds its rows on construction, so they exist before any test opens the window. Rows added
// between construction and open() are part of what the window first reads.
class Fixture : public FormDriver<frmEmployeeDeductions>
{
public:
    Fixture()
    {
        // Only the middle period is seeded with Status 1, and the opening test expects Period, not
        // the first row, to be the combo's current text.
        insert("DateCover", {{"CoveredDate", "February 1-7, 2026"}, {"Status", "0"}});
        insert("DateCover", {{"CoveredDate", Period}, {"Status", "1"}});
        insert("DateCover", {{"CoveredDate", "March 8-14, 2026"}, {"Status", "0"}});
        addEmployee(QStringLiteral("J-1"), QStringLiteral("Juan Cruz"), QStringLiteral("Driver"));
        addEmployee(QStringLiteral("P-2"), QStringLiteral("Pedro Reyes"), QStringLiteral("Helper"));
        // One crew row holds both employees, so looking up either of them by name or by code shows
        // ABC-123 in Text7.
        insert("TruckPersonel", {{"PlateNumber", "ABC-123"}, {"Driver", "Juan Cruz"}, {"Helper2", "Pedro Reyes"}});
    }
    // Returns the shown window, so tests can reach it through window afterwards.
    frmEmployeeDeductions &open() { return show(std::make_unique<frmEmployeeDeductions>()); }
    DataGrid *grid() const { return get<DataGrid>("listEntries"); }
    QRadioButton *option(const char *name) const { return get<QRadioButton>(name); }
    // The list as "date|amount|type" rows.
    QStringList listed() const { return GridRows::rows(grid(), 0, 2); }
    // Stored deductions as "name|date|type|amount|status|period".
    static QStringList stored()
    {
        QStringList out;
        // Reads every DeductionsInfo row regardless of name, so other people's rows show up too,
        // as in the rowid test. DAmount goes through Vb::plainNumber so a stored 2850.50 compares
        // as "2850.5".
        for (const QSqlRecord &r : rows("DeductionsInfo"))
            out.append(QStringList{value(r, "DName"), value(r, "DDate"), value(r, "DType"),
                                   Vb::plainNumber(r.value(QStringLiteral("DAmount")).toDouble()), value(r, "Status"),
                                   value(r, "DateCover")}
                           .join(u'|'));
        return out;
    }
    // Always writes a row for Juan Cruz. Status and period are the caller's, so paid and not-paid
    // rows in any period can be set up.
    static void addDeduction(const char *date, const char *type, double amount, const char *status,
                             const QString &period = Period)
    {
        insert("DeductionsInfo", {{"DName", "Juan Cruz"}, {"DDate", date}, {"DType", type}, {"DAmount", amount},
                                  {"Status", status}, {"DateCover", period}});
    }
    // Clicks an option on its round mark.
    void choose(const char *name)
    {
        QWidget *w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(7, w->height() / 2));
    }
    // Every save in these tests goes through this call. Each call either stores an amount or
    // brings up the Invalid Amount message.
    void enterAmount(const QString &amount) { type("Text8", amount, true); }
    void removeRow(int row)
    {
        // Left-clicks first so the row becomes the grid's current one, then right-clicks at the
        // same point to open the menu for that row.
        const QPoint at(40, grid()->RowTop(row) + grid()->RowHeightPx() / 2);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, at);
        QMenu *menu = window->Mnudel();
        // The popup opens asynchronously, so the test waits for it before it looks up the MnuRem
        // action.
        QTRY_VERIFY(menu->isVisible());
        QAction *remove = menu->findChild<QAction *>(QStringLiteral("MnuRem"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
        // Waits until the menu is gone so callers check the list and table only after the chosen
        // action has run.
        QTRY_VERIFY(!menu->isVisible());
    }
};

QString today()
{
    // The same text the window puts in its date box, so comparisons match its format.
    return Vb::dateText(QDate::currentDate());
}

} // namespace

class TestEmployeeDeductions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the state a freshly opened window starts in, before any person is loaded.
    void opensOnTodayAndTheCurrentPeriod()
    {
        Fixture f;
        f.open();
        QCOMPARE(f.text("Text12"), today());
        QCOMPARE(f.items("Combo4"), (QStringList{"February 1-7, 2026", Period, "March 8-14, 2026"}));
        QCOMPARE(f.text("Combo4"), Period);
        QCOMPARE(f.text("Text8"), QStringLiteral(".00"));
        QCOMPARE(f.text("Text1"), QStringLiteral("0000000000000"));
        // The not-paid view (Option9) is on at the start and no deduction type is chosen yet.
        QVERIFY(f.option("Option9")->isChecked());
        QVERIFY(f.get("Text10")->isHidden());
        QVERIFY(f.window->chosenType().isEmpty());
        // Compared exactly, leading blanks included.
        QCOMPARE(f.grid()->ColHeading(2), QStringLiteral("             Type of Deductions"));
        QCOMPARE(f.grid()->ColWidth(0), 100.0f);
    }

    void findsThePersonByNameOrCode()
    {
        Fixture f;
        // Each employee gets a picture of a different size, so the shown pixmap size tells which
        // file was loaded.
        writePicture(picturePath(QStringLiteral("J-1")), QSize(25, 35));
        writePicture(picturePath(QStringLiteral("P-2")), QSize(40, 20));
        Fixture::addDeduction("03/02/2026", "Advance", 100, "1");
        f.open();
        // Lower case with blanks around it still finds Juan Cruz: the code, occupation and plate
        // come with the row.
        f.type("Text2", QStringLiteral(" juan cruz "), true);
        QCOMPARE(f.text("Text1"), QStringLiteral("J-1"));
        QCOMPARE(f.text("Text6"), QStringLiteral("Driver"));
        QCOMPARE(f.text("Text7"), QStringLiteral("ABC-123"));
        QCOMPARE(f.get<XANPic>("Image1")->imgPic()->pixmap().size(), QSize(25, 35));
        QCOMPARE(f.listed(), QStringList{"03/02/2026|100|Advance"});
        // After a lookup the focus moves to the date box with its text selected, ready to be typed
        // over.
        QVERIFY(f.hasFocus("Text12"));
        QCOMPARE(f.selected("Text12"), today());

        // By code: the name comes with the row; a code with a blank around it finds no one.
        f.type("Text1", QStringLiteral("P-2"), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Pedro Reyes"));
        QCOMPARE(f.text("Text6"), QStringLiteral("Helper"));
        QCOMPARE(f.text("Text7"), QStringLiteral("ABC-123"));
        // Pedro has no deductions, so the list empties instead of keeping Juan's row.
        QVERIFY(f.listed().isEmpty());
        // A trailing blank makes the code miss, yet no message is shown and Pedro stays loaded.
        f.type("Text1", QStringLiteral("J-1 "), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Pedro Reyes"));
        QVERIFY(f.messages().isEmpty());
        // Found ignoring case, the picture is the one of the stored code.
        QCOMPARE(f.get<XANPic>("Image1")->imgPic()->pixmap().size(), QSize(40, 20));
        f.type("Text1", QStringLiteral("j-1"), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.get<XANPic>("Image1")->imgPic()->pixmap().size(), QSize(25, 35));
        // A code that cannot name a file is refused before anything is looked up.
        f.type("Text1", QStringLiteral("../J-1"), true);
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Employee Code"));
        QCOMPARE(f.text("Text2"), QStringLiteral("Juan Cruz"));
        // F1 in the date box goes back to the name.
        f.press("Text12", Qt::Key_F1);
        QVERIFY(f.hasFocus("Text2"));
    }

    // Saving the same type on the same date in the same period adds to one row instead of making a
    // new one.
    void amountsOfOneTypeOnOneDateAccumulate()
    {
        Fixture f;
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        // Option3 stands for Advance. Choosing a type moves the focus to the amount box.
        f.choose("Option3");
        QCOMPARE(f.window->chosenType(), QStringLiteral("Advance"));
        QVERIFY(f.hasFocus("Text8"));
        QVERIFY(!f.option("Option9")->isChecked()); // a type leaves the not-paid view
        f.enterAmount(QStringLiteral("100"));
        // Worked sum: 100 + 1,250.50 + 1 500 = 2850.5. Group commas and a blank between figures
        // are both read as part of the number.
        f.enterAmount(QStringLiteral("1,250.50")); // the number the user sees
        f.enterAmount(QStringLiteral("1 500"));
        // One row holds the total, saved with Status 1 and the current period.
        QCOMPARE(Fixture::stored(), QStringList{"Juan Cruz|" + today() + "|Advance|2850.5|1|" + Period});
        QCOMPARE(f.listed(), QStringList{today() + "|2850.5|Advance"});
        // Each of the three columns gets its own alignment code, checked as stored by the grid.
        QCOMPARE(f.grid()->CellAlignment(0, 0), 5);
        QCOMPARE(f.grid()->CellAlignment(0, 1), 6);
        QCOMPARE(f.grid()->CellAlignment(0, 2), 4);
        // After a save the view goes back to not-paid and the focus to the date box for the next
        // entry.
        QVERIFY(f.option("Option9")->isChecked());
        QVERIFY(f.hasFocus("Text12"));

        // Another date is another row (the amount box keeps its text); an amount of nothing
        // still adds one.
        f.type("Text12", QStringLiteral("03/05/2026"));
        // The Save button stores whatever the amount box still shows, here "1 500" from the last
        // Enter, under the new date.
        f.click("ButSave");
        f.type("Text12", QStringLiteral("03/06/2026"));
        // A zero amount is not refused: it adds a row that shows 0.
        f.enterAmount(QStringLiteral(".00"));
        QCOMPARE(f.listed(), (QStringList{today() + "|2850.5|Advance", "03/05/2026|1500|Advance", "03/06/2026|0|Advance"}));

        // An empty date box saves nothing.
        f.type("Text12", QString());
        f.enterAmount(QStringLiteral("5"));
        QCOMPARE(Fixture::stored().size(), 3);
    }

    void anAmountThatIsNoNumberOrTooLargeIsRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc" << "Amount: \"abc\" is not a number. Type the amount in figures, such as 1,500.50.";
        QTest::newRow("figures then letters") << "12abc" << "Amount: \"12abc\" is not a number. Type the amount in figures, such as 1,500.50.";
        // A comma is taken only as a group mark, so "12,50" is refused, not read as 12.5.
        QTest::newRow("a decimal comma") << "12,50" << "Amount: \"12,50\" is not a number. Type the amount in figures, such as 1,500.50.";
        // The limit is exclusive: one trillion itself is refused.
        QTest::newRow("a trillion") << "1,000,000,000,000"
                                    << "Amount: 1,000,000,000,000 is more than the payroll's figures can hold. "
                                       "Amounts stay below 1,000,000,000,000.";
        QTest::newRow("twenty figures") << "99999999999999999999"
                                        << "Amount: 99999999999999999999 is more than the payroll's figures can hold. "
                                           "Amounts stay below 1,000,000,000,000.";
    }
    // A refused amount leaves the existing row untouched, keeps the typed text selected in the
    // amount box, and does not switch back to the not-paid view.
    void anAmountThatIsNoNumberOrTooLargeIsRefused()
    {
        QFETCH(QString, amount);
        QFETCH(QString, message);
        Fixture f;
        Fixture::addDeduction("03/02/2026", "Advance", 100, "1");
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        f.choose("Option3");
        f.type("Text12", QStringLiteral("03/02/2026"));
        f.enterAmount(amount);
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Invalid Amount"));
        QVERIFY(f.hasFocus("Text8"));
        QCOMPARE(f.selected("Text8"), amount);
        QCOMPARE(Fixture::stored(), QStringList{"Juan Cruz|03/02/2026|Advance|100|1|" + Period});
        QVERIFY(!f.option("Option9")->isChecked()); // nothing moved on
    }

    void aPaidMatchGetsANewRowAndTheViewsListTheirRows()
    {
        Fixture f;
        // Both seeded rows have Status 0, the paid state; the second one is in another period.
        Fixture::addDeduction("03/02/2026", "SSS", 50, "0");
        Fixture::addDeduction("03/02/2026", "SSS", 7, "0", QStringLiteral("February 1-7, 2026"));
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        // The window opens on the not-paid view, and neither seeded row is unpaid, so nothing is
        // listed.
        QVERIFY(f.listed().isEmpty());
        f.choose("Option7");
        f.type("Text12", QStringLiteral("03/02/2026"));
        // The paid 50 matches on date and type, but 30 goes into a new Status 1 row instead of
        // being added to it.
        f.enterAmount(QStringLiteral("30"));
        QCOMPARE(Fixture::stored(), (QStringList{"Juan Cruz|03/02/2026|SSS|50|0|" + Period,
                                                 "Juan Cruz|03/02/2026|SSS|7|0|February 1-7, 2026",
                                                 "Juan Cruz|03/02/2026|SSS|30|1|" + Period}));
        QCOMPARE(f.listed(), QStringList{"03/02/2026|30|SSS"});
        f.choose("Option4");
        // Option4 lists only paid rows of the chosen period, so the February 7 stays hidden.
        QCOMPARE(f.listed(), QStringList{"03/02/2026|50|SSS"});
        f.choose("Option9");
        QCOMPARE(f.listed(), QStringList{"03/02/2026|30|SSS"});
        // With a type chosen the paid view is in force: Enter in the name lists paid rows.
        f.choose("Option6");
        // Reloading by name while a type is chosen uses the paid view, not the not-paid one that
        // Option9 would give.
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.listed(), QStringList{"03/02/2026|50|SSS"});
        // Another period lists that period's rows.
        f.choose("Option4");
        // Changing the combo alone does not reload the list; Enter in the name box does, and with
        // it that period's paid row.
        f.type("Combo4", QStringLiteral("February 1-7, 2026"));
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.listed(), QStringList{"03/02/2026|7|SSS"});
    }

    void otherTypesCountFromEnter()
    {
        Fixture f;
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        // Option1 is chosen first; its type is the one saved below as "Shortage" while Text10 is
        // left without Enter.
        f.choose("Option1");
        // Option8 shows the free-text type box, focuses it and lights it up in bold.
        f.choose("Option8");
        QVERIFY(f.get("Text10")->isVisible());
        QVERIFY(f.hasFocus("Text10"));
        QCOMPARE(f.backColor("Text10"), 0xC0FFFFu);
        QVERIFY(f.get("Text10")->font().bold());
        // Typed but left without Enter: the earlier type stays.
        QTest::keyClicks(f.get("Text10"), QStringLiteral(" Uniform "));
        f.enterAmount(QStringLiteral("10"));
        // Leaving the type box restores its colour and hides it again.
        QCOMPARE(f.backColor("Text10"), 0xFFFFFFu);
        QVERIFY(f.get("Text10")->isHidden());
        f.choose("Option8");
        // Enter takes the typed text as the type, trimmed: " Uniform " becomes "Uniform".
        f.press("Text10", Qt::Key_Return);
        QCOMPARE(f.window->chosenType(), QStringLiteral("Uniform"));
        QVERIFY(f.hasFocus("Text8"));
        f.enterAmount(QStringLiteral("20"));
        // A second save without choosing again keeps the type.
        f.type("Text12", QStringLiteral("03/09/2026"));
        f.enterAmount(QStringLiteral("3"));
        QCOMPARE(f.listed(), (QStringList{today() + "|10|Shortage", today() + "|20|Uniform", "03/09/2026|3|Uniform"}));
    }

    void removeDeletesTheChosenRowEvenBesideAnEqualOne()
    {
        Fixture f;
        // The first two rows are identical in every shown column, so only their rowids tell them
        // apart.
        Fixture::addDeduction("03/02/2026", "Loans", 10, "1");
        Fixture::addDeduction("03/02/2026", "Loans", 10, "1");
        Fixture::addDeduction("03/03/2026", "Loans", 10, "1");
        const QList<QSqlRecord> before = rows("DeductionsInfo");
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.listed().size(), 3);
        // Removes the middle row. The rowid checks show the second of the two equal rows went, not
        // the first.
        f.removeRow(1);
        QCOMPARE(f.listed(), (QStringList{"03/02/2026|10|Loans", "03/03/2026|10|Loans"}));
        const QList<QSqlRecord> after = rows("DeductionsInfo");
        QCOMPARE(after.size(), 2);
        QCOMPARE(LocalDb::rowidOf(after[0]), LocalDb::rowidOf(before[0]));
        QCOMPARE(LocalDb::rowidOf(after[1]), LocalDb::rowidOf(before[2]));

        // A delete that fails is reported and the list row stays.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'x'); END"));
        f.removeRow(0);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // The grid still shows both rows, matching what is still stored.
        QCOMPARE(f.listed().size(), 2);
        QCOMPARE(rows("DeductionsInfo").size(), 2);
    }

    // A listed deduction deleted elsewhere, its rowid taken by another person's new one, is not
    // removed: the window says so and lists what is stored.
    void aDeductionNoLongerStoredAsListedIsNotRemoved()
    {
        Fixture f;
        Fixture::addDeduction("03/02/2026", "Loans", 10, "1");
        Fixture::addDeduction("03/03/2026", "Loans", 20, "1");
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        QCOMPARE(f.listed(), (QStringList{"03/02/2026|10|Loans", "03/03/2026|20|Loans"}));
        // The rowid behind the second listed row, the 20 one.
        const qint64 listed = LocalDb::rowidOf(rows("DeductionsInfo").last());
        exec(QStringLiteral("DELETE FROM DeductionsInfo WHERE DAmount = 20"));
        insert("DeductionsInfo", {{"DName", "Pedro Reyes"}, {"DDate", "03/03/2026"}, {"DType", "SSS"}, {"DAmount", 75},
                                  {"Status", "1"}, {"DateCover", Period}});
        // Guards the setup: the new row of another person has taken the very rowid the grid still
        // shows.
        QCOMPARE(LocalDb::rowidOf(rows("DeductionsInfo").last()), listed);

        f.removeRow(1);
        // Remove compares the stored row, not just its rowid, and refuses when it no longer
        // matches.
        QCOMPARE(f.messages(), QStringList{"This deduction is no longer stored as listed; nothing was removed."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Not Found"));
        QCOMPARE(Fixture::stored(), (QStringList{"Juan Cruz|03/02/2026|Loans|10|1|" + Period,
                                                 "Pedro Reyes|03/03/2026|SSS|75|1|" + Period}));
        // The list is reread after the refusal, so only Juan's stored row shows.
        QCOMPARE(f.listed(), QStringList{"03/02/2026|10|Loans"});
    }

    // Another program may have stored an amount as a whole number, as a text or not at all: the
    // row is still the one listed, and Remove deletes it. A text counts as the number it shows.
    void removesDeductionsStoredWithAnotherType_data()
    {
        QTest::addColumn<QString>("amount"); // as written by plain SQL
        QTest::addColumn<QString>("type");   // as stored
        QTest::addColumn<QString>("shown");
        QTest::newRow("a number") << "1500" << "real" << "1500";
        QTest::newRow("a text") << "'1,500'" << "text" << "1500";
        QTest::newRow("no amount") << "NULL" << "null" << "0";
    }
    void removesDeductionsStoredWithAnotherType()
    {
        QFETCH(QString, amount);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        Fixture f;
        Fixture::addDeduction("03/02/2026", "Loans", 10, "1");
        Fixture::addDeduction("03/03/2026", "Loans", 20, "1");
        // Rewrites DAmount of both rows with the literal SQL value of the row, bypassing the
        // window.
        exec(QStringLiteral("UPDATE DeductionsInfo SET DAmount = %1").arg(amount));
        // Confirms the SQLite storage class really is the one the row names, so each row tests a
        // different stored type.
        QCOMPARE(LocalDbTest::storedType("DeductionsInfo", "DAmount"), type);
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        // A text amount shows as the number it spells, "1,500" as 1500; a NULL shows as 0.
        QCOMPARE(f.listed(), (QStringList{"03/02/2026|" + shown + "|Loans", "03/03/2026|" + shown + "|Loans"}));

        f.removeRow(1);
        // Removal still matches the row despite the odd stored type, without a message.
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(f.listed(), QStringList{"03/02/2026|" + shown + "|Loans"});
        QCOMPARE(rows("DeductionsInfo").size(), 1);
        QCOMPARE(value(rows("DeductionsInfo").first(), "DDate"), QStringLiteral("03/02/2026"));
    }

    // Enter held down in the type box moves on to the Amount box and adds nothing there: the
    // amount still shown from the last deduction is added only by a press of its own.
    void aHeldEnterAddsNoDeduction()
    {
        Fixture f;
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        f.choose("Option3");
        f.enterAmount(QStringLiteral("100"));
        f.choose("Option8");
        // The type text is typed without Enter, so the held key below is what confirms it.
        f.type("Text10", QStringLiteral("Fuel"));
        // Holds Return down for repeated presses, starting in the type box.
        TestSupport::HeldKey(Qt::Key_Return).hold(12);
        // Only the earlier Advance row exists: the repeated presses that reached the amount box
        // saved nothing.
        QCOMPARE(Fixture::stored(), QStringList{"Juan Cruz|" + today() + "|Advance|100|1|" + Period});
        QVERIFY(f.hasFocus("Text8"));
        // A single fresh press saves Fuel with the 100 still shown in the amount box.
        QTest::keyClick(f.get("Text8"), Qt::Key_Return);
        QCOMPARE(Fixture::stored(), (QStringList{"Juan Cruz|" + today() + "|Advance|100|1|" + Period,
                                                 "Juan Cruz|" + today() + "|Fuel|100|1|" + Period}));
    }

    void failedSaveShowsAnErrorAndChangesNoRow()
    {
        Fixture f;
        Fixture::addDeduction("03/02/2026", "Advance", 100, "1");
        f.open();
        f.type("Text2", QStringLiteral("Juan Cruz"), true);
        // With updates and inserts both aborted, saving onto an existing row and saving a new one
        // each fail.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'x'); END"));
        exec(QStringLiteral("CREATE TRIGGER refuseNew BEFORE INSERT ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'x'); END"));
        f.choose("Option3");
        f.type("Text12", QStringLiteral("03/02/2026"));
        // Same date and type as the stored row, so this save would add to it.
        f.enterAmount(QStringLiteral("5"));
        f.type("Text12", QStringLiteral("03/04/2026"));
        // A new date, so this save would insert a row.
        f.enterAmount(QStringLiteral("5"));
        // One error for each failed save, shown as critical, and neither the table nor the list
        // changed.
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QCOMPARE(Fixture::stored(), QStringList{"Juan Cruz|03/02/2026|Advance|100|1|" + Period});
        QCOMPARE(f.listed(), QStringList{"03/02/2026|100|Advance"});
    }

    void addMEdeductionsPrefillsAShortToSave()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        f.type("Text12", QStringLiteral("01/01/2020"));
        f.edit("Text2")->setText(QStringLiteral("Juan Cruz"));
        // Called with only the name set (no Enter), it still finds the code, resets the date to
        // today, sets the amount and type, and stores nothing yet.
        f.window->AddMEdeductions(250.5);
        QCOMPARE(f.text("Text8"), QStringLiteral("250.5"));
        QCOMPARE(f.text("Text12"), today());
        QCOMPARE(f.text("Text1"), QStringLiteral("J-1"));
        QCOMPARE(f.window->chosenType(), QStringLiteral("Short on last Salary"));
        QVERIFY(f.option("Option9")->isChecked());
        QVERIFY(rows("DeductionsInfo").isEmpty());
        // Only the explicit Save writes the prefilled deduction.
        f.click("ButSave");
        QCOMPARE(Fixture::stored(), QStringList{"Juan Cruz|" + today() + "|Short on last Salary|250.5|1|" + Period});

        // Activation: the code box with its text selected; closing leaves the registry.
        QMetaObject::invokeMethod(f.window.get(), "Form_Activate");
        QCOMPARE(f.selected("Text1"), QStringLiteral("J-1"));
        auto *bar = f.get<XANTitleBar>("XANTitleBar1");
        // Ownership passes to the window, which deletes itself on close; the QPointer turns null
        // once that happens.
        QPointer<frmEmployeeDeductions> window(f.window.release());
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        // Deferred deletes only run when posted events are processed, so the test flushes them
        // before checking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        // The RecordingHost saw activation first and removal on close, in that order.
        QCOMPARE(host.calls, (QStringList{"activate frmEmployeeDeductions", "remove frmEmployeeDeductions"}));
    }
};

PB_TEST_MAIN(TestEmployeeDeductions)
#include "tst_employee_deductions.moc"
