#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "VbRuntime.h"
#include "Workbook.h"
#include "frmEmployeeDeductions.h"
#include "frmEmployeePatroll.h"
#include "frmPayrollReport.h"
#include "frmPreviewPayroll.h"
#include "payroll_ui.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

using namespace PayrollTest;

namespace {

const QString NameHeading = QString(25, u' ') + QStringLiteral("Name");

QString today()
{
    return Vb::dateText(QDate::currentDate());
}

// Five employees of the current period: pay with deductions, a short, half a peso, pay of another
// period only, and pay equal to the deductions; or the periods alone.
class Fixture : public FormDriver<frmPayrollReport>
{
public:
    explicit Fixture(bool staff = true)
    {
        seedLists();
        if (!staff)
            return;
        addEmployee(QStringLiteral("A-1"), QStringLiteral("Ana Lim"), QStringLiteral("Driver"));
        addEmployee(QStringLiteral("B-2"), QStringLiteral("Ben Cruz"), QStringLiteral("Helper"));
        addEmployee(QStringLiteral("C-3"), QStringLiteral("Cora Diaz"), QStringLiteral("Helper"));
        addEmployee(QStringLiteral("D-4"), QStringLiteral("Dan Ong"), QStringLiteral("Helper"));
        addEmployee(QStringLiteral("E-5"), QStringLiteral("  Eli Sy "), QStringLiteral("Helper"));
        // Paid and unpaid rows count alike.
        addPay(QStringLiteral("Ana Lim"), QStringLiteral("1000"));
        addPay(QStringLiteral("ANA LIM"), QStringLiteral("500"), Period, QStringLiteral("ABC-123"), QStringLiteral("0"));
        addDeduction(QStringLiteral("Ana Lim"), QStringLiteral("SSS"), 500, Period, QStringLiteral("0"));
        addPay(QStringLiteral("Ben Cruz"), QStringLiteral("100"));
        addDeduction(QStringLiteral("Ben Cruz"), QStringLiteral("Loans"), 300);
        addPay(QStringLiteral("Cora Diaz"), QStringLiteral("0.50"));
        addPay(QStringLiteral("Dan Ong"), QStringLiteral("800"), Earlier);
        addPay(QStringLiteral("Eli Sy"), QStringLiteral("250"));
        addDeduction(QStringLiteral("eli sy"), QStringLiteral("Advance"), 250);
    }
    frmPayrollReport &open() { return show(std::make_unique<frmPayrollReport>()); }

    DataGrid *list() const { return get<DataGrid>("listEntries"); }
    QAction *action(const char *name) const { return get<QAction>(name); }
    // Every row's name, salary, deductions and net.
    QStringList listed() const { return GridRows::rows(list(), 1, 4); }
    QStringList names() const { return GridRows::column(list(), 1); }
    QStringList breakdown() const
    {
        QStringList out;
        for (const char *name : {"TS", "TD", "Label4", "Label7", "NT"})
            out.append(text(name));
        return out;
    }
    void clickRow(int row)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(200, list()->RowTop(row) + 5));
        QCOMPARE(list()->Row(), row);
    }
    // Right-clicks a row and picks an entry of the menu that pops up.
    void rowMenu(int row, const char *entry)
    {
        clickRow(row);
        QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, QPoint(200, list()->RowTop(row) + 5));
        QMenu *menu = window->MnuFile();
        QTRY_VERIFY(menu->isVisible());
        QAction *chosen = action(entry);
        QVERIFY(chosen->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_VERIFY(!menu->isVisible());
    }
};

const QStringList CurrentPeriod{"Ana Lim|1,500.00|500.00|1,000.00", "Ben Cruz|100.00|300.00|-200.00",
                                "Cora Diaz|.50|.00|.50", "Eli Sy|250.00|250.00|.00"};

} // namespace

class TestPayrollReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsThePeriodWithItsBreakdown()
    {
        Fixture f;
        f.open();
        QCOMPARE(f.items("Combo4"), (QStringList{Earlier, Period}));
        QCOMPARE(f.text("Combo4"), Period);
        QCOMPARE(f.list()->ColHeading(1), NameHeading);
        // Dan Ong was paid in another period only: "View all Records" leaves him out.
        QCOMPARE(f.listed(), CurrentPeriod);
        for (int r = 0; r < f.list()->RowCount(); ++r) {
            QVERIFY(f.list()->CellFontBold(r, 1));
            QCOMPARE((QList<int>{f.list()->CellAlignment(r, 2), f.list()->CellAlignment(r, 3), f.list()->CellAlignment(r, 4)}),
                     (QList<int>{6, 6, 6}));
        }
        QCOMPARE(f.breakdown(), (QStringList{"1,850.50", "1,050.00", "800.50", "199.50", "1,000.00"}));
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 4"));
        QCOMPARE(Functions::lPayrollRow, 0);
        f.clickRow(2);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 3 of 4"));
        QCOMPARE(Functions::lPayrollRow, 2);

        // A typed period waits for a choice from the list.
        f.type("Combo4", Earlier, true);
        QCOMPARE(f.listed(), CurrentPeriod);
        f.chooseWithMouse("Combo4", Earlier);
        QCOMPARE(f.listed(), QStringList{"Dan Ong|800.00|.00|800.00"});
        QCOMPARE(f.breakdown(), (QStringList{"800.00", ".00", "800.00", ".00", "800.00"}));
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 1"));

        // The title bar spans the window however wide the main window makes it.
        f.window->resize(f.window->width() + 300, f.window->height());
        QCOMPARE(f.get("XANTitleBar1")->width(), f.window->width());
    }

    void viewsNarrowTheListAndEveryChoiceRebuildsIt()
    {
        Fixture f;
        f.open();
        f.click("Option2");
        QCOMPARE(f.names(), (QStringList{"Ana Lim", "Cora Diaz"}));
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 2"));
        // The breakdown covers the list as built, before the view took rows out.
        QCOMPARE(f.breakdown(), (QStringList{"1,850.50", "1,050.00", "800.50", "199.50", "1,000.00"}));
        f.click("Option3");
        QCOMPARE(f.names(), QStringList{"Ben Cruz"});

        // Back to all records: the rows the other views removed return, and new rows count.
        addPay(QStringLiteral("Dan Ong"), QStringLiteral("40"));
        f.click("Option1");
        QCOMPARE(f.names(), (QStringList{"Ana Lim", "Ben Cruz", "Cora Diaz", "Dan Ong", "Eli Sy"}));
        QCOMPARE(f.text("NT"), QStringLiteral("1,040.00"));

        // A view that leaves nothing: no current row.
        exec(QStringLiteral("DELETE FROM Payrolls"));
        exec(QStringLiteral("DELETE FROM DeductionsInfo"));
        f.click("Option3");
        QCOMPARE(f.list()->RowCount(), 0);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 0 of 0"));
        QCOMPARE(f.breakdown(), (QStringList{".00", ".00", ".00", ".00", ".00"}));
    }

    // A view takes its rows out unseen: every drawing of the grid shows the list as built (five
    // persons) or as the view leaves it, never a list half walked.
    void aViewDrawsTheListAsBuiltOrAsViewed()
    {
        Fixture f;
        f.open();
        QList<int> drawn;
        QObject::connect(f.list(), &DataGrid::BeforeDrawGrid, f.window.get(),
                         [&](int &, int &) { drawn.append(f.list()->RowCount()); });
        const struct
        {
            const char *option;
            int left;
        } views[] = {{"Option3", 1}, {"Option2", 2}, {"Option1", 4}};
        for (const auto &view : views) {
            drawn.clear();
            f.click(view.option);
            QCOMPARE(f.list()->RowCount(), view.left);
            QVERIFY(!drawn.isEmpty());
            QCOMPARE(drawn.last(), view.left);
            for (int rows : std::as_const(drawn))
                QVERIFY2(rows == 5 || rows == view.left,
                         qPrintable(QStringLiteral("%1: drawn with %2 rows").arg(view.option).arg(rows)));
        }
    }

    void rowMenuOpensThePersonsPayrollAndDeductions()
    {
        Fixture f;
        RecordingHost host;
        host.factories[QStringLiteral("frmEmployeeDeductions")] = [] { return new frmEmployeeDeductions; };
        host.factories[QStringLiteral("frmEmployeePatroll")] = [] { return new frmEmployeePatroll; };
        f.open();
        const auto enabled = [&f] {
            return QList<bool>{f.action("mnuVP")->isEnabled(), f.action("mnuVD")->isEnabled(),
                               f.action("mnuSD")->isEnabled()};
        };
        f.clickRow(0);
        QCOMPARE(enabled(), (QList<bool>{true, true, false}));
        f.clickRow(2); // deductions .00, net .50
        QCOMPARE(enabled(), (QList<bool>{true, false, true}));

        // A short goes to the deductions window pre-filled; it is stored once the user saves.
        f.rowMenu(1, "mnuSD");
        auto *deductions = host.window<frmEmployeeDeductions>();
        QVERIFY(deductions);
        QCOMPARE(deductions->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QStringLiteral("Ben Cruz"));
        QCOMPARE(deductions->findChild<QLineEdit *>(QStringLiteral("Text8"))->text(), QStringLiteral("200"));
        QCOMPARE(deductions->chosenType(), QStringLiteral("Short on last Salary"));
        for (QRadioButton *option : deductions->findChildren<QRadioButton *>())
            QCOMPARE(option->palette().color(QPalette::Window), VbColor::toColor(host.BackColor()));
        QVERIFY(host.calls.contains(QStringLiteral("add frmEmployeeDeductions")));
        QTest::mouseClick(deductions->findChild<StyledButton *>(QStringLiteral("ButSave")), Qt::LeftButton);
        QCOMPARE(column("DeductionsInfo", "DType").last(), QStringLiteral("Short on last Salary"));
        QCOMPARE(column("DeductionsInfo", "DAmount").last().toDouble(), 200.0);
        QCOMPARE(column("DeductionsInfo", "DDate").last(), today());
        QCOMPARE(column("DeductionsInfo", "DName").last(), QStringLiteral("Ben Cruz"));

        // The crew payroll of the person, in its own look.
        f.rowMenu(0, "mnuVP");
        auto *crew = host.window<frmEmployeePatroll>();
        QVERIFY(crew);
        QCOMPARE(crew->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("Ana Lim"));
        QCOMPARE(crew->findChild<QLineEdit *>(QStringLiteral("Text4"))->text(), QStringLiteral("1,500.00"));
        QVERIFY(host.calls.contains(QStringLiteral("add frmEmployeePatroll")));
        QVERIFY(crew->palette().color(QPalette::Window) != VbColor::toColor(host.BackColor()));

        // While the report is open the crew payroll window walks its rows.
        f.window->Form_Activate();
        QVERIFY(Functions::bPayrollReportOpen);
        crew->Form_Activate();
        QTest::mouseClick(crew->findChild<StyledButton *>(QStringLiteral("StyledButton4")), Qt::LeftButton);
        QTRY_COMPARE(crew->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("Ben Cruz"));
        QCOMPARE(crew->findChild<QLabel *>(QStringLiteral("Label25"))->text(), QStringLiteral("Record 2 of 4"));
        QVERIFY(f.window->close());
        QVERIFY(!Functions::bPayrollReportOpen);
        QVERIFY(host.calls.contains(QStringLiteral("remove frmPayrollReport")));
    }

    // Salary is the plain sum of the amounts, as their cells show them, rounded only where it
    // is shown. A stored text that is no amount counts by its leading number: "12,50" is 12,
    // never 1,250.
    void salaryIsThePlainSumOfTheAmounts()
    {
        Fixture f;
        addPay(QStringLiteral("Cora Diaz"), QStringLiteral("0.125"), Earlier);
        addPay(QStringLiteral("Cora Diaz"), QStringLiteral("0.125"), Earlier);
        addPay(QStringLiteral("Ben Cruz"), QStringLiteral("1,500"), Earlier);
        addPay(QStringLiteral("Ben Cruz"), QStringLiteral("12,50"), Earlier);
        addPay(QStringLiteral("Ben Cruz"), QStringLiteral("1,2,3"), Earlier);
        f.open();
        f.chooseWithMouse("Combo4", Earlier);
        QCOMPARE(f.listed(), (QStringList{"Ben Cruz|1,513.00|.00|1,513.00", "Cora Diaz|.25|.00|.25",
                                          "Dan Ong|800.00|.00|800.00"}));
        QCOMPARE(f.text("TS"), QStringLiteral("2,313.25"));
    }

    // Every rounded figure of a person's pay, on a half, beside one and negative, as the report
    // lists it, "Add Short to Deductions" proposes it and the crew payroll window shows it. The
    // halves are exact in binary, so that half to even, half up and half away from zero each give
    // another figure. The sub total (after every row), the deductions and the report's net go to
    // the even cent; a single amount or a plain sum (a trip's pay, a deduction group, the report's
    // salary and deductions) shows as Format shows it, halves away from zero, so a breakdown made
    // of the cells may stand a cent off the nets.
    void everyRoundedFigureTakesItsHalvesToEven_data()
    {
        QTest::addColumn<QStringList>("pay");        // the amounts of the person's pay rows
        QTest::addColumn<QStringList>("deductions"); // type=amount
        QTest::addColumn<QStringList>("trips");      // the crew payroll's Amount cells
        QTest::addColumn<QStringList>("groups");     // ADVANCES, SHORTAGES, P-HEALTH, LOANS, SSS, OTHERS
        QTest::addColumn<QStringList>("crew");       // Sub Total, Less: Deductions, Net Salary
        QTest::addColumn<QStringList>("report");     // Salary, Deductions, Net Salary
        QTest::addColumn<QStringList>("breakdown");  // SALARY, DEDUCTIONS, SUB TOTAL, SHORT, TOTAL
        QTest::addColumn<QString>("shortage");       // what "Add Short to Deductions" proposes; empty: not offered
        const auto row = [](const char *name, const QStringList &pay, const QStringList &deductions,
                            const QStringList &trips, const QStringList &groups, const QStringList &crew,
                            const QStringList &report, const QStringList &breakdown, const char *shortage) {
            QTest::newRow(name) << pay << deductions << trips << groups << crew << report << breakdown
                                << QString::fromLatin1(shortage);
        };
        const QStringList none{".00", ".00", ".00", ".00", ".00", ".00"};
        row("pay .125", {"0.125"}, {}, {".13"}, none, {".12", ".00", ".12"}, {".13", ".00", ".12"},
            {".13", ".00", ".13", "-.12", ".01"}, "-0.12");
        row("pay .375", {"0.375"}, {}, {".38"}, none, {".38", ".00", ".38"}, {".38", ".00", ".38"},
            {".38", ".00", ".38", "-.38", ".00"}, "-0.38");
        row("pay .625", {"0.625"}, {}, {".63"}, none, {".62", ".00", ".62"}, {".63", ".00", ".62"},
            {".63", ".00", ".63", "-.62", ".01"}, "-0.62");
        row("pay -.125", {"-0.125"}, {}, {"-.13"}, none, {"-.12", ".00", "-.12"}, {"-.13", ".00", "-.12"},
            {"-.13", ".00", "-.13", ".12", "-.01"}, "0.12");
        row("pay -.375", {"-0.375"}, {}, {"-.38"}, none, {"-.38", ".00", "-.38"}, {"-.38", ".00", "-.38"},
            {"-.38", ".00", "-.38", ".38", ".00"}, "0.38");
        // .12, then .245 to .24, then .365 to .36.
        row("three rows of .125, the sub total rounded after each", {"0.125", "0.125", "0.125"}, {},
            {".13", ".13", ".13"}, none, {".36", ".00", ".36"}, {".38", ".00", ".38"},
            {".38", ".00", ".38", "-.38", ".00"}, "-0.38");
        row("pay .124 and .126", {"0.124", "0.126"}, {}, {".12", ".13"}, none, {".25", ".00", ".25"},
            {".25", ".00", ".25"}, {".25", ".00", ".25", "-.25", ".00"}, "-0.25");
        row("pay 1,234.625", {"1,234.625"}, {}, {"1,234.63"}, none, {"1,234.62", ".00", "1,234.62"},
            {"1,234.63", ".00", "1,234.62"}, {"1,234.63", ".00", "1,234.63", ".00", "1,234.63"}, "");
        row("deductions .375", {"10"}, {"SSS=0.375"}, {"10.00"}, {".00", ".00", ".00", ".00", ".38", ".00"},
            {"10.00", ".38", "9.62"}, {"10.00", ".38", "9.62"}, {"10.00", ".38", "9.62", ".00", "9.62"}, "");
        row("deductions -.375", {"1"}, {"Loans=-0.375"}, {"1.00"}, {".00", ".00", ".00", "-.38", ".00", ".00"},
            {"1.00", "-.38", "1.38"}, {"1.00", "-.38", "1.38"}, {"1.00", "-.38", "1.38", ".00", "1.38"}, "");
        row("two deductions that meet at a half", {"1"}, {"SSS=0.0625", "Loans=0.0625"}, {"1.00"},
            {".00", ".00", ".00", ".06", ".06", ".00"}, {"1.00", ".12", ".88"}, {"1.00", ".13", ".88"},
            {"1.00", ".13", ".87", "-.88", "-.01"}, "-0.88");
        row("a net of -.125", {"0.5"}, {"Advance=0.625"}, {".50"}, {".63", ".00", ".00", ".00", ".00", ".00"},
            {".50", ".62", "-.12"}, {".50", ".63", "-.12"}, {".50", ".63", "-.13", ".12", "-.01"}, "0.12");
        // The crew payroll subtracts the two rounded figures; the report rounds the difference.
        row("a net of -.375", {"0.25"}, {"Shortage=0.625"}, {".25"}, {".00", ".63", ".00", ".00", ".00", ".00"},
            {".25", ".62", "-.37"}, {".25", ".63", "-.38"}, {".25", ".63", "-.38", ".38", ".00"}, "0.38");
    }
    void everyRoundedFigureTakesItsHalvesToEven()
    {
        QFETCH(QStringList, pay);
        QFETCH(QStringList, deductions);
        QFETCH(QStringList, trips);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, crew);
        QFETCH(QStringList, report);
        QFETCH(QStringList, breakdown);
        QFETCH(QString, shortage);
        const QString name = QStringLiteral("Hana Uy");
        Fixture f(false);
        addEmployee(QStringLiteral("H-1"), name, QStringLiteral("Helper"));
        for (const QString &amount : std::as_const(pay))
            addPay(name, amount);
        for (const QString &d : std::as_const(deductions))
            addDeduction(name, d.section(u'=', 0, 0), d.section(u'=', 1).toDouble());
        RecordingHost host;
        host.factories[QStringLiteral("frmEmployeeDeductions")] = [] { return new frmEmployeeDeductions; };
        host.factories[QStringLiteral("frmEmployeePatroll")] = [] { return new frmEmployeePatroll; };
        f.open();
        QCOMPARE(f.listed(), QStringList{name + u'|' + report.join(u'|')});
        QCOMPARE(f.breakdown(), breakdown);

        f.clickRow(0);
        QCOMPARE(f.action("mnuSD")->isEnabled(), !shortage.isEmpty());
        if (!shortage.isEmpty()) {
            f.rowMenu(0, "mnuSD");
            auto *window = host.window<frmEmployeeDeductions>();
            QVERIFY(window);
            QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text8"))->text(), shortage);
        }

        f.rowMenu(0, "mnuVP");
        auto *window = host.window<frmEmployeePatroll>();
        QVERIFY(window);
        QCOMPARE(GridRows::column(window->findChild<DataGrid *>(QStringLiteral("listEntries")), 6), trips);
        QStringList shown;
        for (const char *label : {"Label11", "Label13", "Label15", "Label17", "Label20", "Label22"})
            shown.append(window->findChild<QLabel *>(QLatin1String(label))->text());
        QCOMPARE(shown, groups);
        shown.clear();
        for (const char *box : {"Text4", "Text5", "Text9"})
            shown.append(window->findChild<QLineEdit *>(QLatin1String(box))->text());
        QCOMPARE(shown, crew);
    }

    void excelCopyHoldsTheListAndOneSummaryBlock()
    {
        QTemporaryDir temp;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        Fixture f;
        RecordingHost host;
        f.open();
        f.click("StyledButton1");
        const auto opened = f.responder.records(Platform::DialogRecord::OpenDocument);
        QCOMPARE(opened.size(), 1);
        QVERIFY(QFileInfo(opened[0].text).fileName().startsWith(QStringLiteral("Payroll Reports ")));
        TestSupport::Sheet sheet = TestSupport::readWorkbook(opened[0].text);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.first(), (QStringList{"Employee Signature", NameHeading, "      Salary", "     Deductions",
                                                  "     Net Salary"}));
        QCOMPARE(sheet.rows.at(2), (QStringList{"", "Ben Cruz", "100.00", "300.00", "-200.00"}));
        QCOMPARE(sheet.rows.size(), 5);
        QCOMPARE(sheet.widths.keys(), QStringList{"B"});

        // Two previews leave one summary block, which the next copy holds.
        f.click("ButPrev");
        f.click("ButPrev");
        QCOMPARE(f.list()->RowCount(), 4 + 8);
        f.click("StyledButton1");
        sheet = TestSupport::readWorkbook(f.responder.records(Platform::DialogRecord::OpenDocument).last().text);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        const QList<QStringList> block{{"", "", "", "", ""},
                                       {"", "694 PAYROLL for " + Period, "", "", ""},
                                       {"", "Salary", "1,850.50", "", ""},
                                       {"", "Deductions", "1,050.00", "", ""},
                                       {"", "Subtotal", "800.50", "", ""},
                                       {"", "Short", "199.50", "", ""},
                                       {"", "Grand Total", "1,000.00", "", ""}};
        // (The closing empty row holds no cell for the reader to see.)
        QCOMPARE(sheet.rows.mid(5), block);
        QVERIFY(f.list()->CellFontBold(5, 0) && f.list()->CellFontBold(5, 1));

        // A new build drops the block.
        f.click("Option2");
        QCOMPARE(f.list()->RowCount(), 2);
        qDeleteAll(PayrollUi::openWindows<frmPreviewPayroll>());
        qputenv("TMPDIR", oldTemp);
    }
};

PB_TEST_MAIN(TestPayrollReport)
#include "tst_payroll_report.moc"
