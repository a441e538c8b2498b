#include "frmPreviewTripExpenses.h"
#include "clsTablePrint.h"
#include "frmTripReport.h"
#include "mdlImportLVTR.h"
#include "triplist_support.h"

using namespace TripListTest;

namespace {

void addExpense(const char *date, const char *plate, const QStringList &amounts)
{
    // TA, gas and oil, meal, toll fee, load, LTO, others; an absent amount stays NULL.
    const char *columns[] = {"TA", "GasOil", "NealAllow", "ToolFee", "Xerox", "Parking", "Charges"};
    LocalDb::Values values{{"Tdate", date}, {"PlateNumber", plate}};
    for (int i = 0; i < amounts.size(); ++i)
        values.append({QLatin1String(columns[i]), amounts[i]});
    insert("TruckTripExpense", values);
}

// Three trips with their expenses over two days, and one outside the range.
void seed()
{
    addTrip({"05/01/2008", "ABC-123", "G1", "Abacus   (2)", "1200", "2000", "1500.5", "800", 450.5});
    addTrip({"05/01/2008", "WNG-777", "G2", "Zeta", "0", "0.01", "", "", 0});
    addTrip({"05/02/2008", "ABC-123", "G3", "EMPTY", "EMPTY", "1,500", "abc", "300", 0});
    addTrip({"05/20/2008", "ABC-123", "G4", "Late", "1", "5", "5", "5", 0});
    addExpense("05/01/2008", "ABC-123", {"2000", "500", "150", "", "100", "0", "50.125"});
    addExpense("05/01/2008", "WNG-777", {"", "0.125"});
    addExpense("05/02/2008", "ABC-123", {"1,500", "x"});
    addExpense("05/20/2008", "ABC-123", {"9"});
    addTruck("ABC-123");
    addTruck("WNG-777");
}

const QStringList CustomerRows{
    "05/01/2008|ABC-123|Abacus   (2)|1,200|2,000.00|1,500.50|499.50|1,250.50",
    "|WNG-777|Zeta||.01||.01|.00",
    "05/02/2008|ABC-123|EMPTY|EMPTY|1,500.00|abc|1,500.00|300.00",
    "|||||||",
    "TOTAL||||3,500.01|1,500.50|1,999.51|1,550.50",
    "|||||||",
};

} // namespace

class TestTripReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver<frmTripReport>> d;

    void openAndChooseRange()
    {
        seed();
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        QCOMPARE(d->toDate(), QStringLiteral("05/07/2008"));
    }

private Q_SLOTS:
    void init() { d = std::make_unique<Driver<frmTripReport>>(); }
    void cleanup() { d.reset(); }

    void customersView()
    {
        openAndChooseRange();
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Records"));
        d->search();
        QCOMPARE(d->headings(), (QStringList{"        Date", "    Plate", "      Custumer", "    Cases", "Cash Adv.",
                                             "  Exp.", " Change", "   Salary"}));
        QCOMPARE(d->rows(), CustomerRows);
        QCOMPARE(d->alignments(0), (QList<int>{4, 4, 4, 6, 6, 6, 6, 6}));
        QCOMPARE(d->alignments(4), (QList<int>{4, 4, 4, 4, 6, 6, 6, 6}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("3"));
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Record 1 of 6"));
        QCOMPARE(d->grid()->width(), 675);
    }

    // The expense breakdown: each amount as stored and formatted, the trip's total rounded to
    // cents with halves to even, the change, and the column sums.
    void breakdownView()
    {
        openAndChooseRange();
        d->tick("Check2");
        QVERIFY(!d->get<QCheckBox>("Check1")->isChecked());
        d->search();
        QCOMPARE(d->headings(), (QStringList{"        Date", "    Plate", "      C/A", "   Gas/Oil", "     Meal",
                                             "  Toll Fee", "    Load", "     LTO", "   Others", "    Total", "   Change"}));
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|ABC-123|2,000.00|500.00|150.00||100.00|.00|50.13|800.12|1,199.88",
                                         "|WNG-777||.13||||||.12|-.12",
                                         "05/02/2008|ABC-123|1,500.00|x||||||.00|1,500.00",
                                         "||||||||||",
                                         "TOTAL||3,500.00|500.13|150.00|.00|100.00|.00|50.13|800.24|2,699.76",
                                         "||||||||||"}));
        QCOMPARE(d->alignments(1), (QList<int>{5, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
        QCOMPARE(d->alignments(4), (QList<int>{4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("3"));

        // Expense rows name no trip: neither deleted nor re-dated.
        d->clickRow(0);
        d->clickButton("ButDelete");
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 4);
    }

    // Amounts stored with group separators count as their cells show them: in a trip's total and
    // change, in the TOTAL row and in the crew's salary.
    void groupedAmountsCountAsShown()
    {
        addTrip({"05/03/2008", "XYZ-9", "G9", "Abacus", "1", "2,000", "1,500.50", "1,000", 300});
        addExpense("05/03/2008", "XYZ-9", {"2,000", "1,250.50", "250"});
        d->open();
        d->chooseFrom(QStringLiteral("05/03/2008"));
        d->search();
        QCOMPARE(d->rows(), (QStringList{"05/03/2008|XYZ-9|Abacus|1|2,000.00|1,500.50|499.50|1,300.00", "|||||||",
                                         "TOTAL||||2,000.00|1,500.50|499.50|1,300.00", "|||||||"}));
        d->tick("Check2");
        d->search();
        QCOMPARE(d->rows(), (QStringList{"05/03/2008|XYZ-9|2,000.00|1,250.50|250.00|||||1,500.50|499.50", "||||||||||",
                                         "TOTAL||2,000.00|1,250.50|250.00|.00|.00|.00|.00|1,500.50|499.50",
                                         "||||||||||"}));
        // Stored as they were.
        QCOMPARE(LocalDbTest::value(LocalDbTest::rows("TruckTripExpense").first(), "GasOil"), QStringLiteral("1,250.50"));
    }

    // Amounts stored before they were checked that are no amounts show as stored and count by
    // their leading number ("12,50" is 12, never 1,250), in both views, the TOTAL row and the
    // Excel copy's TOTAL.
    void storedTextsThatAreNoAmountsCountByTheirLeadingNumber()
    {
        addTrip({"05/03/2008", "XYZ-9", "G9", "Abacus", "1", "12,50", "1,2,3", "1.234,50", 300});
        addExpense("05/03/2008", "XYZ-9", {"12,50", "1.234,50", "250"});
        d->open();
        d->chooseFrom(QStringLiteral("05/03/2008"));
        d->search();
        QCOMPARE(d->rows(), (QStringList{"05/03/2008|XYZ-9|Abacus|1|12,50|1,2,3|11.00|301.23", "|||||||",
                                         "TOTAL||||12.00|1.00|11.00|301.23", "|||||||"}));
        const Sheet customers = d->excelCopy();
        QVERIFY2(customers.error.isEmpty(), qPrintable(customers.error));
        QCOMPARE(customers.rows[1].mid(4, 2), (QStringList{"12,50", "1,2,3"}));
        QCOMPARE(customers.values[3][4], QVariant(12.0));
        QCOMPARE(customers.values[3][5], QVariant(1.0));

        d->tick("Check2");
        d->search();
        QCOMPARE(d->rows(), (QStringList{"05/03/2008|XYZ-9|12,50|1.234,50|250.00|||||251.23|-239.23", "||||||||||",
                                         "TOTAL||12.00|1.23|250.00|.00|.00|.00|.00|251.23|-239.23",
                                         "||||||||||"}));
        const Sheet breakdown = d->excelCopy();
        QVERIFY2(breakdown.error.isEmpty(), qPrintable(breakdown.error));
        QCOMPARE(breakdown.values[3][2], QVariant(12.0));
        QCOMPARE(breakdown.values[3][3], QVariant(1.23));
        // Stored as they were.
        QCOMPARE(LocalDbTest::value(LocalDbTest::rows("TruckTripExpense").first(), "TA"), QStringLiteral("12,50"));
    }

    // A listed trip deleted elsewhere, whose rowid a new trip then took, is not found; the new
    // trip stays.
    void aTripThatTookTheRowidOfAListedTripIsLeftAlone()
    {
        addTrip({"05/01/2008", "ABC-123", "A1", "Abacus", "10", "100"});
        addTrip({"05/01/2008", "ABC-123", "B1", "Zeta", "20", "200"});
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        d->search();
        replaceLastTrip(QStringLiteral("C1"));
        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->pressDelete();
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});
        QCOMPARE(storedGatePasses(), (QStringList{"A1", "C1"}));
        QCOMPARE(d->grid()->RowCount(), 5);
    }

    void emptyRangeAndNoView()
    {
        openAndChooseRange();
        d->chooseFrom(QStringLiteral("06/01/2008"));
        d->search();
        QCOMPARE(d->rows(), (QStringList{"|||||||", "TOTAL||||.00|.00|.00|.00", "|||||||"}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("0"));
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Record 1 of 3"));

        d->tick("Check1");
        QVERIFY(!d->get<QCheckBox>("Check1")->isChecked() && !d->get<QCheckBox>("Check2")->isChecked());
        d->search();
        QCOMPARE(d->grid()->RowCount(), 0);
        QCOMPARE(d->text("NumberTR"), QStringLiteral("0"));
    }

    void widthFollowsTheRowCount()
    {
        d->open();
        for (int i = 0; i < 19; ++i)
            addTrip({"06/10/2008", "ABC-123", "", "C", "1"});
        d->chooseFrom(QStringLiteral("06/10/2008"));
        d->search();
        QCOMPARE(d->grid()->width(), 675); // 21 rows with the blank and TOTAL rows
        addTrip({"06/10/2008", "ABC-123", "", "C", "1"});
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("20"));
        QCOMPARE(d->grid()->width(), 695);
    }

    void plateFilter()
    {
        openAndChooseRange();
        d->tick("Option2");
        QCOMPARE(d->items("Combo1"), (QStringList{"ABC-123", "WNG-777"}));
        d->choose("Combo1", QStringLiteral("WNG-777"));
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|WNG-777|Zeta||.01||.01|.00", "|||||||", "TOTAL||||.01|.00|.01|.00",
                                         "|||||||"}));
        d->tick("Option1");
        QVERIFY(!d->get("Combo1")->isVisible());
        d->search();
        QCOMPARE(d->rows(), CustomerRows);
    }

    // The heading takes the boxes as they are at the click; the preview copies this list.
    void previewHeadingAndTable()
    {
        openAndChooseRange();
        d->clickButton("ButPrev");
        QCOMPARE(mdlImportLVTR::sReportTitle, QStringLiteral("05-01-07, 2008 --- Total TRIPS: "));
        delete frmPreviewTripExpenses::current();

        d->search();
        d->combo("Combo7")->setEditText(QStringLiteral("2009"));
        d->clickButton("ButPrev");
        QCOMPARE(mdlImportLVTR::sReportTitle, QStringLiteral("05-01, 2008-05-07, 2009 --- Total TRIPS: 3"));
        std::unique_ptr<frmPreviewTripExpenses> preview(frmPreviewTripExpenses::current());
        QVERIFY(preview);
        QCOMPARE(preview->page().height(), 1123);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        d->printPreview(*preview, pdf);
        const QStringList pages = PdfReadback::pageLayouts(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains(QStringLiteral("Page No:")), qPrintable(pages[0]));
        for (const char *text : {"Cash Adv.", "Salary", "1,500.50", "499.50", "TOTAL", "3,500.01", "1,550.50"})
            QVERIFY2(pages[0].contains(QLatin1String(text)), text);

        // Not fitted to the page, each column is as wide as the list's, in twips.
        preview->findChild<QCheckBox *>(QStringLiteral("chkColWidth"))->setChecked(false);
        d->responder.answer(Vb::vbOK);
        preview->PrintPL();
        QCOMPARE(preview->cTP().ColWidth(2), 200.0f * 15);
    }

    void excelCopyOfTheList()
    {
        openAndChooseRange();
        d->search();
        const Sheet sheet = d->excelCopy();
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.size(), 6); // headings, trips, blank and TOTAL rows; the closing row is blank
        QCOMPARE(sheet.rows.first(), d->headings());
        for (int r = 1; r < 6; ++r)
            QCOMPARE(sheet.rows[r].join(u'|'), CustomerRows[r - 1]);
        // Dates, counts and amounts are what Excel makes of them, shown as listed; the rest text.
        QCOMPARE(sheet.types[1], (QStringList{"d", "s", "s", "n", "n", "n", "n", "n"}));
        QCOMPARE(sheet.values[1][0], QVariant(QDate(2008, 5, 1)));
        QCOMPARE(sheet.types[3], (QStringList{"d", "s", "s", "s", "n", "s", "n", "n"}));
        QCOMPARE(sheet.values[2][7], QVariant(0.0));
        QCOMPARE(sheet.types[5].mid(0, 4), (QStringList{"s", "", "", ""}));
        // So the money columns add up in the sheet to the list's TOTAL row.
        for (int c = 4; c <= 7; ++c)
            QCOMPARE(TestSupport::sumOf(sheet, c, 1, 5), sheet.values[5][c].toDouble());
        // Column C widened to 30 characters (libxlsxwriter stores it with the cell padding), the
        // dates' column to show them whole, as Excel widens it when a date is typed.
        QCOMPARE(sheet.widths.keys(), (QStringList{"A", "C"}));
        QVERIFY(qAbs(sheet.widths.value(QStringLiteral("C")) - 30) < 1);
        QVERIFY(sheet.widths.value(QStringLiteral("A")) >= 10);
    }

    // After a delete the list is that of the trips left, so the preview's heading, its print and
    // the workbook carry a TOTAL that is the sum of the rows, under the count of the rows.
    void printAndCopyAfterADeleteCountTheTripsLeft()
    {
        openAndChooseRange();
        d->search();
        d->clickRow(0);
        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        const QStringList left{"05/01/2008|WNG-777|Zeta||.01||.01|.00",
                               "05/02/2008|ABC-123|EMPTY|EMPTY|1,500.00|abc|1,500.00|300.00", "|||||||",
                               "TOTAL||||1,500.01|.00|1,500.01|300.00", "|||||||"};
        QCOMPARE(d->rows(), left);
        QCOMPARE(d->text("NumberTR"), QStringLiteral("2"));

        d->clickButton("ButPrev");
        QCOMPARE(mdlImportLVTR::sReportTitle, QStringLiteral("05-01-07, 2008 --- Total TRIPS: 2"));
        std::unique_ptr<frmPreviewTripExpenses> preview(frmPreviewTripExpenses::current());
        QVERIFY(preview);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        d->printPreview(*preview, pdf);
        const QString printed = PdfReadback::layoutText(pdf);
        QVERIFY2(printed.contains(QStringLiteral("1,500.01")), qPrintable(printed));
        QVERIFY2(!printed.contains(QStringLiteral("3,500.01")), qPrintable(printed));
        QVERIFY2(!printed.contains(QStringLiteral("Abacus")), qPrintable(printed));

        const Sheet sheet = d->excelCopy();
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        for (int r = 1; r < 5; ++r)
            QCOMPARE(sheet.rows[r].join(u'|'), left[r - 1]);
        for (int c = 4; c <= 7; ++c)
            QCOMPARE(TestSupport::sumOf(sheet, c, 1, 4), sheet.values[4][c].toDouble());
    }

    // Delete and re-date act on the trip of the chosen row; the TOTAL and blank rows name none.
    void deletesAndRedatesTheChosenTrip()
    {
        openAndChooseRange();
        d->search();
        for (int r : {3, 4}) {
            d->clickRow(r);
            d->clickButton("ButDelete");
            QCOMPARE(d->lastMessage().text, QStringLiteral("Record Not Found!"));
        }
        QCOMPARE(d->messages().size(), 2);

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->pressDelete();
        QCOMPARE(d->grid()->RowCount(), 5);
        QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/02/2008", "05/20/2008"}));
        QCOMPARE(d->row(3), QStringLiteral("TOTAL||||3,500.00|1,500.50|1,999.50|1,550.50"));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("2"));

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->responder.answerCancel();
        d->menuItem("mnuEdte")->trigger();
        QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/02/2008", "05/20/2008"}));

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->responder.answerText(QStringLiteral("05/20/2008"));
        d->menuItem("mnuEdte")->trigger();
        QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/20/2008", "05/20/2008"}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("1"));
    }
};

PB_TEST_MAIN(TestTripReport)
#include "tst_tripreport.moc"
