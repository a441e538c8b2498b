/*
 * Drives the office payroll window FormPAY by typing into its boxes and clicking Save
 * (StyledButton1) and Preview (ButPrev). Fixture seeds the lists and two personnel groups, then
 * shows the window. The tests read the computed boxes and total labels, the modal payslip through
 * the responder's callback, the recorded message boxes, and the rows saved in Payrolls,
 * DeductionsInfo and PayrollPersonels. A pay box follows its count box, so rates are typed before
 * counts. A firm configuration set by a test is cleared in cleanup.
 */
#include "tst_payroll_support.h"

#include "DeductionStore.h"
#include "FormPAY.h"
#include "PayRowStore.h"
#include "Money.h"
#include "VbRuntime.h"
#include "frmEmployeePatroll.h"
#include "modWMSFunction.h"

#include <QAction>
#include <QDate>

using namespace PayrollTest;

namespace {

// Seeds the lists before showing the window, so the combo boxes checked right after construction
// already hold them.
class Fixture : public FormDriver<FormPAY>
{
public:
    Fixture()
    {
        seedLists();
        // Two groups, inserted in this order; the first is expected to be the selected group at
        // load.
        for (const char *group : {"694 QUARLO (Tremo)", "Office Staff"})
            insert("Personels", V{{"PersonelsType", group}});
        show(std::make_unique<FormPAY>());
    }
    // The worked example: 10 days at 7500 a fifteenth, 2.5 hours at 25, one holiday at 500,
    // E-Cola 500, tax 100, SSS 200, Medicare 100.
    void fillExample(const QString &name = QStringLiteral("Ana Lim"))
    {
        // Rates come before the day, hour and holiday counts because a pay box is worked out when
        // its count box changes. Typed the other way round, the pays would not reflect these
        // rates.
        for (const auto &[box, value] : {std::pair{"Text15", "7500"}, {"Text16", "25"}, {"Text17", "500"},
                                         {"Text2", "10"}, {"Text6", "2.5"}, {"Text9", "1"}, {"Text4", "500"},
                                         {"Text7", "100"}, {"Text11", "200"}, {"Text12", "100"}})
            type(box, QLatin1String(value));
        // The name defaults to Ana Lim; a test passes another name to check how Save stores it.
        type("Text1", name);
    }
    // The three total labels, in the order the expected lists give them: salary, deductions, net.
    QStringList totals() const { return {text("ts"), text("td"), text("nt")}; }
};

} // namespace

class TestOfficeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clears the firm configuration after every test, so the town set by one test does not reach
    // the next.
    void cleanup() { modWMSFunction::setConfig({}); }

    void listsAtLoad()
    {
        Fixture f;
        // The period list holds the earlier period and then the current one, and the current one
        // is chosen.
        QCOMPARE(f.items("Combo6"), (QStringList{Earlier, Period}));
        QCOMPARE(f.text("Combo6"), Period);
        QCOMPARE(f.text("Combo1"), QStringLiteral("694 QUARLO (Tremo)"));
        QCOMPARE(f.items("Combo1"), (QStringList{"694 QUARLO (Tremo)", "Office Staff"}));
        // Twelve months with Oct at index 9, years 2006 to 2050 and 31 days; all four date lists
        // start with nothing chosen.
        QCOMPARE(f.items("Combo2").size(), 12);
        QCOMPARE(f.items("Combo2").at(9), QStringLiteral("Oct"));
        QCOMPARE(f.items("Combo4").first(), QStringLiteral("2006"));
        QCOMPARE(f.items("Combo4").last(), QStringLiteral("2050"));
        QCOMPARE(f.items("Combo3").size(), 31);
        for (const char *list : {"Combo2", "Combo3", "Combo4", "Combo5"})
            QCOMPARE(f.text(list), QString());
        // Label26 carries today's date with the full month name, a two-digit day and a four-digit
        // year.
        QCOMPARE(f.text("Label26"), QDate::currentDate().toString(QStringLiteral("MMMM dd, yyyy")));
        QCOMPARE(f.totals(), (QStringList{".00", ".00", ".00"}));

        // The title bar spans the window however wide the main window makes it.
        f.window->resize(f.window->width() + 300, f.window->height());
        QCOMPARE(f.get("XANTitleBar1")->width(), f.window->width());
    }

    void typingWorksThePayAndTheTotalsOut()
    {
        Fixture f;
        f.fillExample();
        // 7500/15 × 10 = 5000; 2.5 × 25 = 62.5, which goes to the even 62; 1 × 500 × 2 = 1000.
        QCOMPARE((QStringList{f.text("Text5"), f.text("Text8"), f.text("Text10")}),
                 (QStringList{"5000", "62", "1000"}));
        // Salary 5000+62+1000+500 = 6562, deductions 100+200+100 = 400, net 6162.
        QCOMPARE(f.totals(), (QStringList{"6,562.00", "400.00", "6,162.00"}));

        // A changed rate shows when its box changes next; a typed pay counts when the totals
        // are next worked out.
        f.type("Text15", QStringLiteral("8000"));
        // The new rate alone leaves the days pay at 5000.
        QCOMPARE(f.text("Text5"), QStringLiteral("5000"));
        f.type("Text2", QStringLiteral("1"));
        // One day at 8000/15 = 533.33 rounds to 533.
        QCOMPARE(f.text("Text5"), QStringLiteral("533"));
        f.type("Text5", QStringLiteral("4000"));
        // Typing Text5 does not redo the totals: 2,095.00 is still 533+62+1000+500, from the
        // change of Text2.
        QCOMPARE(f.text("ts"), QStringLiteral("2,095.00"));
        f.type("Text13", QStringLiteral("1,500"));
        // A change to a deduction box redoes the totals with the typed pay: 4000+62+1000+500 =
        // 5562, 400+1500 = 1900, and the net is 3662.
        QCOMPARE(f.totals(), (QStringList{"5,562.00", "1,900.00", "3,662.00"}));

        // Enter walks the typed boxes, selecting the next one's text.
        f.press("Text2", Qt::Key_Return);
        // Enter moves the focus on and selects the next box's text. The focused box takes 0xC0FFFF
        // and the box left behind returns to 0xFFFFFF.
        QVERIFY(f.hasFocus("Text6"));
        QCOMPARE(f.selected("Text6"), QStringLiteral("2.5"));
        QCOMPARE(f.backColor("Text6"), 0xC0FFFFu);
        QCOMPARE(f.backColor("Text2"), 0xFFFFFFu);
        f.press("Text3", Qt::Key_Return);
        // From Text3, Enter goes to Text14, and Text14 keeps the focus, so it ends the walk.
        QVERIFY(f.hasFocus("Text14"));
        f.press("Text14", Qt::Key_Return);
        QVERIFY(f.hasFocus("Text14"));
    }

    // Every figure that is rounded, on a half, just beside one and negative, as the window, the
    // payslip and the stored rows show it. The halves are exact in binary, so that half to even,
    // half up and half away from zero each give another figure. The window's figures go to the
    // even neighbour; the payslip formats its own copies of the boxes as Format does, halves away
    // from zero, and the deduction row keeps the plain sum.
    void everyRoundedFigureTakesItsHalvesToEven_data()
    {
        QTest::addColumn<QStringList>("typed");  // box=text, in the order typed
        QTest::addColumn<QStringList>("pays");   // Days Pay, Overtime Pay, Holidays Pay
        QTest::addColumn<QStringList>("totals"); // Total Salary, Total Deductions, Total Net Pay
        QTest::addColumn<QStringList>("slip");   // the payslip's days, overtime and holiday pay, E-Cola, tax
        QTest::addColumn<QStringList>("stored"); // the pay row's Amount, the deduction row's DAmount
        // Each row's expected lists line up with the columns above; a blank entry is a box
        // expected to stay empty.
        const auto row = [](const char *name, const QStringList &typed, const QStringList &pays, const QStringList &totals,
                            const QStringList &slip, const QStringList &stored) {
            QTest::newRow(name) << typed << pays << totals << slip << stored;
        };
        const QStringList none{".00", ".00", ".00"};
        // A rate of 15 for fifteen days is 1 a day: the days are the pay before it is rounded whole.
        row("days 2.5: 2", {"Text15=15", "Text2=2.5"}, {"2", "", ""}, {"2.00", ".00", "2.00"}, {"2.00", "", "", "", ""},
            {"2", "0"});
        row("days 3.5: 4", {"Text15=15", "Text2=3.5"}, {"4", "", ""}, {"4.00", ".00", "4.00"}, {"4.00", "", "", "", ""},
            {"4", "0"});
        // 0.5 goes to the even 0, so the pay and the totals read as zero.
        row("days 0.5: 0", {"Text15=15", "Text2=0.5"}, {"0", "", ""}, none, {".00", "", "", "", ""}, {"0", "0"});
        // Negative halves go to the even neighbour too: -2.5 goes to -2 and -3.5 to -4. Half away
        // from zero would give -3 for the first.
        row("days -2.5: -2", {"Text15=15", "Text2=-2.5"}, {"-2", "", ""}, {"-2.00", ".00", "-2.00"},
            {"-2.00", "", "", "", ""}, {"-2", "0"});
        row("days -3.5: -4", {"Text15=15", "Text2=-3.5"}, {"-4", "", ""}, {"-4.00", ".00", "-4.00"},
            {"-4.00", "", "", "", ""}, {"-4", "0"});
        row("days 2.49: 2", {"Text15=15", "Text2=2.49"}, {"2", "", ""}, {"2.00", ".00", "2.00"}, {"2.00", "", "", "", ""},
            {"2", "0"});
        row("days 2.51: 3", {"Text15=15", "Text2=2.51"}, {"3", "", ""}, {"3.00", ".00", "3.00"}, {"3.00", "", "", "", ""},
            {"3", "0"});
        // 7.5/15 is 0.5 a day, and times 5 that is 2.5, which goes to 2.
        row("a day's rate of a half, 5 days: 2", {"Text15=7.5", "Text2=5"}, {"2", "", ""}, {"2.00", ".00", "2.00"},
            {"2.00", "", "", "", ""}, {"2", "0"});
        // 1.5 hours at 1 goes to the even 2; in the rows below, -1.5 goes to -2 and -2.5 to -2.
        row("overtime 1.5 hours at 1: 2", {"Text16=1", "Text6=1.5"}, {"", "2", ""}, {"2.00", ".00", "2.00"},
            {"", "2.00", "", "", ""}, {"2", "0"});
        row("overtime 2.5 hours at 25: 62", {"Text16=25", "Text6=2.5"}, {"", "62", ""}, {"62.00", ".00", "62.00"},
            {"", "62.00", "", "", ""}, {"62", "0"});
        row("overtime -1.5 hours: -2", {"Text16=1", "Text6=-1.5"}, {"", "-2", ""}, {"-2.00", ".00", "-2.00"},
            {"", "-2.00", "", "", ""}, {"-2", "0"});
        row("overtime -2.5 hours: -2", {"Text16=1", "Text6=-2.5"}, {"", "-2", ""}, {"-2.00", ".00", "-2.00"},
            {"", "-2.00", "", "", ""}, {"-2", "0"});
        // Holiday pay is not rounded: the totals round it, the payslip formats it.
        row("holiday pay .125", {"Text17=1", "Text9=0.0625"}, {"", "", "0.125"}, {".12", ".00", ".12"},
            {"", "", ".13", "", ""}, {"0.12", "0"});
        // -0.1875 × 1 × 2 = -0.375, shown as -.38 on both the window and the slip, since to even
        // and away from zero agree here.
        row("holiday pay -.375", {"Text17=1", "Text9=-0.1875"}, {"", "", "-0.375"}, {"-.38", ".00", "-.38"},
            {"", "", "-.38", "", ""}, {"-0.38", "0"});
        // E-Cola is not rounded on entry. The totals take .125 to .12 and .625 to .62, while the
        // payslip shows .13 and .63.
        row("E-Cola .125", {"Text4=0.125"}, {"", "", ""}, {".12", ".00", ".12"}, {"", "", "", ".13", ""}, {"0.12", "0"});
        row("E-Cola .375", {"Text4=0.375"}, {"", "", ""}, {".38", ".00", ".38"}, {"", "", "", ".38", ""}, {"0.38", "0"});
        row("E-Cola .625", {"Text4=0.625"}, {"", "", ""}, {".62", ".00", ".62"}, {"", "", "", ".63", ""}, {"0.62", "0"});
        row("E-Cola -.125", {"Text4=-0.125"}, {"", "", ""}, {"-.12", ".00", "-.12"}, {"", "", "", "-.13", ""},
            {"-0.12", "0"});
        row("E-Cola -.375", {"Text4=-0.375"}, {"", "", ""}, {"-.38", ".00", "-.38"}, {"", "", "", "-.38", ""},
            {"-0.38", "0"});
        // Figures that are not halves round to the nearer cent everywhere: .124 to .12 and .126 to
        // .13.
        row("E-Cola .124", {"Text4=0.124"}, {"", "", ""}, {".12", ".00", ".12"}, {"", "", "", ".12", ""}, {"0.12", "0"});
        row("E-Cola .126", {"Text4=0.126"}, {"", "", ""}, {".13", ".00", ".13"}, {"", "", "", ".13", ""}, {"0.13", "0"});
        // The grouped 1,234.625 is read as 1234.625 and stored as 1234.62, without grouping.
        row("E-Cola 1,234.625", {"Text4=1,234.625"}, {"", "", ""}, {"1,234.62", ".00", "1,234.62"},
            {"", "", "", "1,234.63", ""}, {"1234.62", "0"});
        // The deductions total and the net round to even, while DAmount keeps the unrounded 0.125.
        row("tax .125", {"Text7=0.125"}, {"", "", ""}, {".00", ".12", "-.12"}, {"", "", "", "", ".13"}, {"0", "0.125"});
        // 0.0625 + 0.0625 = 0.125: the half appears only in the sum, which goes to .12.
        row("two deductions that meet at a half", {"Text11=0.0625", "Text3=0.0625"}, {"", "", ""}, {".00", ".12", "-.12"},
            {"", "", "", "", ""}, {"0", "0.125"});
        // A negative deduction raises the net: 0 - (-0.375) = 0.375, shown as .38.
        row("a deduction of -.375", {"Text12=-0.375"}, {"", "", ""}, {".00", "-.38", ".38"}, {"", "", "", "", ""},
            {"0", "-0.375"});
        row("others .375", {"Text14=0.375"}, {"", "", ""}, {".00", ".38", "-.38"}, {"", "", "", "", ""},
            {"0", "0.375"});
        // The net rounds the difference, not the difference of the two rounded totals.
        row("a net of .125 between totals that are no halves", {"Text4=0.375", "Text7=0.25"}, {"", "", ""},
            {".38", ".25", ".12"}, {"", "", "", ".38", ".25"}, {"0.38", "0.25"});
        // As with 0.375 - 0.25 = 0.125 giving .12 above, rather than .38 - .25 = .13, here 0.25 -
        // 0.625 = -0.375 goes to -.38.
        row("a net of -.375", {"Text4=0.25", "Text13=0.625"}, {"", "", ""}, {".25", ".62", "-.38"},
            {"", "", "", ".25", ""}, {"0.25", "0.625"});
        // 1 - 0.874 = 0.126 gives .13, while the deductions alone show .87.
        row("a net of .126", {"Text4=1", "Text7=0.874"}, {"", "", ""}, {"1.00", ".87", ".13"}, {"", "", "", "1.00", ".87"},
            {"1", "0.874"});
    }
    void everyRoundedFigureTakesItsHalvesToEven()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, pays);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, slip);
        QFETCH(QStringList, stored);
        Fixture f;
        // Each entry is split at the first '=' into box name and text. Boxes are typed in list
        // order, so rates come before counts.
        for (const QString &entry : std::as_const(typed))
            f.type(entry.section(u'=', 0, 0).toLatin1().constData(), entry.section(u'=', 1));
        QCOMPARE((QStringList{f.text("Text5"), f.text("Text8"), f.text("Text10")}), pays);
        QCOMPARE(f.totals(), totals);

        QStringList onSlip, slipTotals;
        // The payslip opens modally on Preview, and the callback reads its labels while it is on
        // screen.
        f.responder.answerModal([&](QWidget *payslip) {
            const auto shown = [payslip](const char *name) {
                return payslip->findChild<QLabel *>(QLatin1String(name))->text();
            };
            onSlip = QStringList{shown("dp"), shown("op"), shown("hp"), shown("ec"), shown("wh")};
            slipTotals = QStringList{shown("ts"), shown("td"), shown("nt")};
        });
        f.click("ButPrev");
        QCOMPARE(onSlip, slip);
        // The payslip's totals must equal the window's totals.
        QCOMPARE(slipTotals, totals);

        // A name is needed for Save to store anything.
        f.type("Text1", QStringLiteral("Ana Lim"));
        f.click("StyledButton1");
        QCOMPARE(f.messages(), QStringList{"Ana Lim---"});
        // value(0) gives an empty string when a table has no row, so a missing row fails the
        // comparison, not the access.
        QCOMPARE((QStringList{column("Payrolls", "Amount").value(0), column("DeductionsInfo", "DAmount").value(0)}),
                 stored);
    }

    void saveStoresTheGrossPayTheDeductionsAndThePayeeOnce()
    {
        Fixture f;
        // A deduction entered in the deductions window stays as it is.
        addDeduction(QStringLiteral("Ana Lim"), QStringLiteral("Advance"), 50, Period, QStringLiteral("0"));
        // The deduction added above, with status "0", must survive the save unchanged beside the
        // new one. The name's leading space shows in the message but not in the stored names.
        f.fillExample(QStringLiteral(" Ana Lim"));
        f.click("StyledButton1");
        QCOMPARE(f.messages(), QStringList{" Ana Lim---"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("PayrollBilling"));

        const QList<QSqlRecord> pay = rows("Payrolls");
        QCOMPARE(pay.size(), 1);
        // Amount holds the gross 6562, not the net, and the trip and truck fields stay empty.
        QCOMPARE((QStringList{value(pay[0], "ECOde"), value(pay[0], "Amount"), value(pay[0], "coverdate"),
                              value(pay[0], "Status"), value(pay[0], "DateTrip"), value(pay[0], "truckNumber")}),
                 (QStringList{"Ana Lim", "6562", Period, "1", "", ""}));
        // The save adds one deduction row holding the 400 total, with status 1 and no type.
        QCOMPARE(column("DeductionsInfo", "DAmount"), (QStringList{"50", "400"}));
        QCOMPARE(column("DeductionsInfo", "Status"), (QStringList{"0", "1"}));
        QCOMPARE(column("DeductionsInfo", "DType"), (QStringList{"Advance", ""}));
        QCOMPARE(column("PayrollPersonels", "Names"), QStringList{"Ana Lim"});

        // A second Save of that person and period adds nothing and says so.
        f.type("Text7", QStringLiteral("999"));
        // With a new tax, a second Save is refused with a message, and the stored rows keep their
        // first values.
        f.click("StyledButton1");
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.lastMessage().text,
                 QStringLiteral("Ana Lim already has pay stored for March 1-7, 2026: this payslip was not saved."));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Saving"));
        QCOMPARE(rows("Payrolls").size(), 1);
        QCOMPARE(column("DeductionsInfo", "DAmount"), (QStringList{"50", "400"}));
        QCOMPARE(rows("PayrollPersonels").size(), 1);

        // An empty name box saves nothing.
        f.type("Text1", QString());
        // No new message appears either: with the name box empty, the click does nothing visible.
        f.click("StyledButton1");
        QCOMPARE(f.messages().size(), 2);
    }

    // A box that holds no amount the payroll can take is named, gets the focus, and neither
    // Save nor Preview goes on.
    void aBoxWithoutAnAmountIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused"); // the box named
        QTest::addColumn<QString>("daysPay");
        QTest::addColumn<QString>("message");
        // %1 is the box's label and %2 is the text as typed.
        const QString notANumber = QStringLiteral("%1: \"%2\" is not a number. Type the amount in figures, such as 1,500.50.");
        const QString tooLarge = QStringLiteral("%1: %2 is more than the payroll's figures can hold. Amounts stay below "
                                                "1,000,000,000,000.");
        QTest::newRow("letters") << "Text13" << "abc" << "Text13" << "5000" << notANumber.arg("Loans", "abc");
        // Dots as grouping with a comma as the decimal point are not read as a number.
        QTest::newRow("European separators") << "Text13" << "1.234,50" << "Text13" << "5000"
                                             << notANumber.arg("Loans", "1.234,50");
        // The 20-digit count is refused in its own box, and Days Pay stays empty.
        QTest::newRow("a huge day count") << "Text2" << "99999999999999999999" << "Text2" << ""
                                          << tooLarge.arg("Days Work", "99999999999999999999");
        // Here the refused box is Text5. Its pay, 999999999 days at 999999999990 a fifteenth,
        // shows in exponent form and is named at Save, while the typed rate itself is accepted.
        QTest::newRow("a days pay beyond the figures") << "Text15" << "999999999990" << "Text5" << "6.66666665993333E+19"
                                                       << tooLarge.arg("Days Pay", "6.66666665993333E+19");
    }
    void aBoxWithoutAnAmountIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, daysPay);
        QFETCH(QString, message);
        Fixture f;
        f.fillExample();
        f.type(box.toLatin1().constData(), typed);
        if (box == QStringLiteral("Text15"))
            f.type("Text2", QStringLiteral("999999999")); // the rate shows with the next days typed
        QCOMPARE(f.text("Text5"), daysPay);
        // Save and Preview give the same refusal and move the focus to the named box.
        for (const char *button : {"StyledButton1", "ButPrev"}) {
            f.click(button);
            QCOMPARE(f.lastMessage().text, message);
            QCOMPARE(f.lastMessage().title, QStringLiteral("Invalid Amount"));
            QVERIFY(f.hasFocus(refused.toLatin1().constData()));
        }
        // One message per click, with no payslip shown and no row stored.
        QCOMPARE(f.messages().size(), 2);
        QVERIFY(f.responder.records(Platform::DialogRecord::Modal).isEmpty());
        QVERIFY(rows("Payrolls").isEmpty());
        QVERIFY(rows("DeductionsInfo").isEmpty());
        QVERIFY(rows("PayrollPersonels").isEmpty());
    }

    void aPersonWithATripRowOfThePeriodIsOnlyListed()
    {
        Fixture f;
        // The stored pay is under the name in capitals, and the window's Ana Lim still matches it,
        // so the check ignores case.
        addPay(QStringLiteral("ANA LIM"), QStringLiteral("300"));
        f.fillExample();
        f.click("StyledButton1");
        QCOMPARE(f.messages(),
                 QStringList{"Ana Lim already has pay stored for March 1-7, 2026: this payslip was not saved."});
        // The earlier 300 stays the only pay row, and no deductions are written.
        QCOMPARE(column("Payrolls", "Amount"), QStringList{"300"});
        QVERIFY(rows("DeductionsInfo").isEmpty());
        // The person is still listed in PayrollPersonels, even though the pay is not saved.
        QCOMPARE(column("PayrollPersonels", "Names"), QStringList{"Ana Lim"});
    }

    void aFailedSaveWritesNothingAndSaysSo()
    {
        Fixture f;
        // The trigger makes every insert into DeductionsInfo fail.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.fillExample();
        f.click("StyledButton1");
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // No row is left in any of the three tables, so the writes of a Save succeed or fail
        // together.
        QVERIFY(rows("Payrolls").isEmpty());
        QVERIFY(rows("PayrollPersonels").isEmpty());
        QVERIFY(rows("DeductionsInfo").isEmpty());
    }

    void payslipShowsTheCoverageAndTheFiguresAndPrints()
    {
        Fixture f;
        f.fillExample();
        // The typed Days Pay replaces the worked 5000: salary 4500+62+1000+500 = 6062 and net
        // 6062-400 = 5662.
        f.type("Text5", QStringLiteral("4,500"));
        // The day, month, year and group lists are set with the mouse, as the coverage line and
        // the slip's heading expect.
        f.chooseWithMouse("Combo3", QStringLiteral("1"));
        f.chooseWithMouse("Combo5", QStringLiteral("15"));
        f.chooseWithMouse("Combo2", QStringLiteral("Sept"));
        f.chooseWithMouse("Combo4", QStringLiteral("2026"));
        f.chooseWithMouse("Combo1", QStringLiteral("Office Staff"));
        const QString pdf = f.app.file(QStringLiteral("office.pdf"));
        // Printing goes to this PDF, which is read back below.
        f.responder.setPrintOutput(pdf);
        QStringList seen;
        f.responder.answerModal([&seen](QWidget *slip) {
            seen << slip->windowTitle();
            for (const char *name : {"po", "n", "cd", "nd", "no", "nh", "dp", "op", "hp", "ec", "wh", "ss", "md", "lo",
                                     "ad", "ors", "ts", "td", "nt"})
                seen << slip->findChild<QLabel *>(QLatin1String(name))->text();
            // Triggering MnuP inside the modal callback prints while the payslip is open.
            slip->findChild<QAction *>(QStringLiteral("MnuP"))->trigger();
        });
        f.click("ButPrev");

        const QString coverage = QStringLiteral("Coverage date of Salary from      1 - Sept    to   15 - Sept - - - - - 2026");
        // The window title comes first, then the labels in the order listed. Days, hours and
        // holidays appear as typed, amounts are formatted, three labels stay empty for boxes left
        // blank, and the totals come last.
        QCOMPARE(seen, (QStringList{"Preview Payroll", "Office Staff", "Ana Lim", coverage, "10", "2.5", "1", "4,500.00",
                                    "62.00", "1,000.00", "500.00", "100.00", "200.00", "100.00", "", "", "",
                                    "6,062.00", "400.00", "5,662.00"}));
        // The printed payslip fits on one page and holds the main texts.
        QCOMPARE(PdfReadback::pageCount(pdf), 1);
        const QString printed = PdfReadback::layoutText(pdf);
        for (const char *expected : {"Office Staff", "Ana Lim", "Coverage date of Salary from", "15 - Sept - - - - - 2026",
                                     "Number of Days Worked:", "Total Net Pay :", "5,662.00", "1,000.00", "4,500.00"})
            QVERIFY2(printed.contains(QLatin1String(expected)), expected);
        QVERIFY(rows("Payrolls").isEmpty()); // the payslip stores nothing
    }

    // The town line of the window's and the payslip's heading is a setting.
    void theFirmsTownComesFromTheConfiguration()
    {
        // The town is set before the Fixture builds the window, and both the window's address
        // label and the payslip's heading are expected to show it.
        ConfigValues config;
        config.firm.TownAddress = QStringLiteral("Cebu City, Cebu");
        modWMSFunction::setConfig(config);
        Fixture f;
        QCOMPARE(f.text("lblAddress"), QStringLiteral("Cebu City, Cebu"));
        QString heading;
        f.responder.answerModal([&heading](QWidget *slip) {
            heading = slip->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        });
        f.click("ButPrev");
        QCOMPARE(heading, QStringLiteral("Cebu City, Cebu"));
    }

    void theCrewPayrollAndTheReportReadTheOfficeNet()
    {
        Fixture f;
        f.fillExample();
        f.click("StyledButton1");
        // The net label keeps its figure after Save.
        QCOMPARE(f.text("nt"), QStringLiteral("6,162.00"));

        // The payroll report's net: the person's pay amounts less the deductions of the period.
        double salary = 0, deductions = 0;
        // Recomputes the report's net from the stored rows: Payrolls gives 6562 and DeductionsInfo
        // 400, and 6562 - 400 = 6162 is rounded to even cents and formatted.
        for (const PayRowStore::PayRow &p : PayRowStore::ofPerson(QStringLiteral("Ana Lim"), Period))
            salary += Money::value(p.Amount);
        for (const DeductionStore::Deduction &d : DeductionStore::ofPerson(QStringLiteral("Ana Lim"), Period))
            deductions += d.DAmount;
        QCOMPARE(Vb::format(Vb::roundHalfEven(salary - deductions, 2), QStringLiteral("###,###.00")),
                 QStringLiteral("6,162.00"));

        // An employee record under this name lets the crew payroll window find Ana Lim.
        addEmployee(QStringLiteral("OFC-001"), QStringLiteral("Ana Lim"), QStringLiteral("Clerk"));
        frmEmployeePatroll crew;
        crew.show();
        auto *name = crew.findChild<QLineEdit *>(QStringLiteral("Text1"));
        name->setFocus();
        // Typing the name and pressing Return is expected to make the crew window show that
        // person's stored figures.
        QTest::keyClicks(name, QStringLiteral("Ana Lim"));
        QTest::keyClick(name, Qt::Key_Return);
        const auto shown = [&crew](const char *box) { return crew.findChild<QLineEdit *>(QLatin1String(box))->text(); };
        // The crew window shows the stored salary 6,562.00, the deductions 400.00 and the net
        // 6,162.00, and Label22 shows the deductions again.
        QCOMPARE((QStringList{shown("Text4"), shown("Text5"), shown("Text9"),
                              crew.findChild<QLabel *>(QStringLiteral("Label22"))->text()}),
                 (QStringList{"6,562.00", "400.00", "6,162.00", "400.00"}));
    }
};

PB_TEST_MAIN(TestOfficeWindow)
#include "tst_office_window.moc"
