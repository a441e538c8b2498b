/*
 * Drives the crew payroll window through its payslip preview: showing it, printing it to a PDF,
 * and marking the person's rows of the period paid only after a successful print. Fixture seeds
 * one driver's pay and deductions beside rows of another period and another person, opens the
 * window and types the name. LongPayslip seeds many trips and deductions so the print spreads over
 * pages. The responder answers the modal payslip with a callback that reads its labels and
 * triggers the print. Afterwards the tests check table statuses, messages, the printed text and
 * word positions, and that the borrowed lists and panels return to the window.
 */
#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "HeldKey.h"
#include "TabWalk.h"
#include "modWMSFunction.h"

#include <QAction>

using namespace PayrollTest;
using TestSupport::HeldKey;

namespace {

class Fixture : public CrewFixture
{
public:
    // In the period, the driver has 1000 and 234.50 under two letter cases, plus deductions of
    // 1234.5 Loans and 10 SSS. The Earlier rows and the other person's rows must stay untouched.
    Fixture()
    {
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("1000"));
        addPay(QStringLiteral("JUAN CRUZ"), QStringLiteral("234.50"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("500"), Earlier);
        addPay(QStringLiteral("Pedro Reyes"), QStringLiteral("100"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 1234.5);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 10);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Advance"), 20, Earlier);
        addDeduction(QStringLiteral("Pedro Reyes"), QStringLiteral("SSS"), 10);
        show(std::make_unique<frmEmployeePatroll>());
        type("Text1", QStringLiteral("Juan Cruz"));
    }

    // Reads a named label's text from any widget, whether the window or the payslip.
    static QString label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name))->text(); }
    // Pay statuses followed by deduction statuses: eight values with the seeded rows.
    QStringList statuses() const { return column("Payrolls", "Status") + column("DeductionsInfo", "Status"); }
};

// All four pay rows and all four deduction rows unpaid.
const QStringList NothingPaid{"1", "1", "1", "1", "1", "1", "1", "1"};

// A driver with many trips, each to a customer of its own, and many deductions.
class LongPayslip : public CrewFixture
{
public:
    LongPayslip(int trips, int deductions)
    {
        const QStringList types{"Loans", "SSS", "P-Health", "Advance", "Shortage", "Others"};
        for (int i = 1; i <= trips; ++i) {
            // One amount wider than the window's Amount column holds.
            const QString amount = i == trips ? QStringLiteral("1234567.25") : QString::number(400 + i) + ".50";
            insert("Payrolls", V{{"ECOde", "Juan Cruz"}, {"Amount", amount}, {"DateTrip", "03/02/2026"},
                                 {"truckNumber", "ABC-123"}, {"coverdate", Period}, {"TPO", "Manila"},
                                 {"Particulars", customer(i)}, {"Cases", "120"}, {"Ptime", "1"}, {"Status", "1"}});
            // Expected cells: ordinary amounts as generated, e.g. "401.50" for i = 1, and the
            // widest one as it prints with separators.
            tripAmounts.append(i == trips ? Widest : amount);
        }
        for (int i = 1; i <= deductions; ++i) {
            // Types cycle through the six names. The amount for i = 1 is 1011.25.
            addDeduction(QStringLiteral("Juan Cruz"), types[(i - 1) % types.size()], 1000 + i * 11.25);
            // i * 11.25, padded with zeros to six characters, gives the printed figure: i = 1
            // gives "1,011.25 Loans", and i = 45 gives "1,506.25 P-Health".
            deductionLines.append(QStringLiteral("1,%1 ").arg(i * 11.25, 6, 'f', 2, QLatin1Char('0'))
                                  + types[(i - 1) % types.size()]);
        }
        show(std::make_unique<frmEmployeePatroll>());
        type("Text1", QStringLiteral("Juan Cruz"));
    }
    static inline const QString Widest = QStringLiteral("1,234,567.25");
    // Two-digit numbers keep each customer distinct by name, e.g. "Customer 07".
    static QString customer(int i) { return QStringLiteral("Customer %1").arg(i, 2, 10, QLatin1Char('0')); }

    QStringList tripAmounts;
    QStringList deductionLines; // amount and type as a printed line reads them
};

// The printed lines, blanks folded, page by page.
QStringList printedLines(const QString &pdf)
{
    QStringList lines;
    for (int page = 1; page <= PdfReadback::pageCount(pdf); ++page) {
        for (const QString &line : PdfReadback::pageLines(pdf, page))
            lines.append(line.simplified());
    }
    return lines;
}

} // namespace

class TestCrewPayslip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Restores the default configuration after a test that sets its own.
    void cleanup() { modWMSFunction::setConfig({}); }

    void payslipShowsTheFiguresPrintsAndMarksThePeriodPaid()
    {
        Fixture f;
        // The deduction list's colour before the payslip borrows it, compared after the payslip
        // closes.
        const quint32 rowsBefore = f.get<DataGrid>("listEntrieS1")->BackColor();
        const QString pdf = f.app.file(QStringLiteral("payslip.pdf"));
        f.responder.setPrintOutput(pdf);
        QStringList seen;
        QStringList statusesBeforePrint;
        QString borrowedHome;
        quint32 borrowedColour = 0;
        f.responder.answerModal([&](QWidget *slip) {
            seen << slip->windowTitle();
            for (const char *name : {"Label1", "Label3", "Label5", "Label7", "Label9", "Label11", "Label13",
                                     "Label16", "Label18", "Label20", "Label22", "Label24", "Label26"})
                seen << Fixture::label(slip, name);
            // Both lists are shown on the payslip, in white.
            auto *trips = slip->findChild<DataGrid *>(QStringLiteral("listEntries"));
            auto *deductions = slip->findChild<DataGrid *>(QStringLiteral("listEntrieS1"));
            QVERIFY(trips && deductions);
            // The trip list's grandparent while the payslip is open shows where the list was
            // moved.
            borrowedHome = trips->parentWidget()->parentWidget()->objectName();
            borrowedColour = trips->BackColorSel();
            QCOMPARE(deductions->RowCount(), 2);
            // Captured before printing, to show that the preview alone marks nothing.
            statusesBeforePrint = f.statuses();
            slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger();
        });
        // ButPrev opens the payslip as a modal dialog, and the callback runs while it is open.
        f.click("ButPrev");

        // Sub total 1000 + 234.50 = 1,234.50, deductions 1234.5 + 10 = 1,244.50, net -10.00. The
        // Loans group shows without a separator and the empty groups as .00, while the Earlier
        // rows and the other person's rows are left out.
        QCOMPARE(seen, (QStringList{"Print Preview [Drivers and Employees Payroll]", "694 QUARLO (TREMO)  ",
                                    "SALARY OF EMPLOYEE", "JUAN CRUZ - [Driver]", Period + "  ", "1,234.50  ",
                                    "1,244.50  ", "-10.00  ", "1234.50", "10.00", ".00", ".00", ".00", ".00"}));
        QCOMPARE(borrowedHome, QStringLiteral("Slip"));
        QCOMPARE(borrowedColour, 0xFFFFFFu);
        QCOMPARE(statusesBeforePrint, NothingPaid);

        // Printed on one page; then the person's rows of the period are paid, in any letter case,
        // and nothing else.
        QCOMPARE(PdfReadback::pageCount(pdf), 1);
        const QString printed = PdfReadback::layoutText(pdf);
        for (const QString &expected : {QStringLiteral("SALARY OF EMPLOYEE"), QStringLiteral("JUAN CRUZ - [Driver]"),
                                        Period, QStringLiteral("LOANS"), QStringLiteral("1234.50"),
                                        QStringLiteral("TOTAL NET PAY"), QStringLiteral("-10.00"),
                                        QStringLiteral("0917-000-0000")})
            QVERIFY2(printed.contains(expected), qPrintable(expected));
        // After printing, only the driver's two period rows in each table turn to 0. Unlike
        // settle, PayrollPersonels gains nothing.
        QCOMPARE(column("Payrolls", "Status"), (QStringList{"0", "0", "1", "1"}));
        QCOMPARE(column("DeductionsInfo", "Status"), (QStringList{"0", "0", "1", "1"}));
        QVERIFY(rows("PayrollPersonels").isEmpty());
        QVERIFY(f.messages().isEmpty());

        // The panels are back where they were, in their colours.
        auto *trips = f.get<DataGrid>("listEntries");
        QCOMPARE(f.get("Picture2")->parentWidget(), f.window.get());
        QCOMPARE(f.get("Picture2")->pos(), QPoint(44, 166));
        QCOMPARE(f.get("Picture3")->parentWidget(), f.get("Picture1"));
        QCOMPARE(f.get("Picture3")->pos(), QPoint(10, 32));
        QCOMPARE(trips->BackColorSel(), 0xF1D8C9u);
        QCOMPARE(trips->GridColor(), 0xEBEBEBu);
        QCOMPARE(f.get<DataGrid>("listEntrieS1")->BackColor(), rowsBefore);
        QVERIFY(!f.get("Picture2")->isHidden());
        QVERIFY(f.get("Picture1")->isHidden());
        // Exactly one modal dialog was shown.
        QCOMPARE(f.responder.records(Platform::DialogRecord::Modal).size(), 1);
    }

    // Every trip and deduction line goes on paper, whole, in order, however many there are;
    // every page has the heading and the totals follow the last trip.
    void everyLineIsPrintedWhole_data()
    {
        QTest::addColumn<int>("trips");
        QTest::addColumn<int>("deductions");
        QTest::addColumn<bool>("morePages");
        QTest::newRow("29 trips, 8 deductions") << 29 << 8 << false;
        // 75 trips need a second page.
        QTest::newRow("trips over two pages") << 75 << 8 << true;
        // 45 deductions need a second page.
        QTest::newRow("deductions over two pages") << 29 << 45 << true;
    }
    void everyLineIsPrintedWhole()
    {
        QFETCH(int, trips);
        QFETCH(int, deductions);
        QFETCH(bool, morePages);
        LongPayslip f(trips, deductions);
        const QString pdf = f.app.file(QStringLiteral("payslip.pdf"));
        f.responder.setPrintOutput(pdf);
        QString net;
        f.responder.answerModal([&](QWidget *slip) {
            // The net as shown, trimmed of its padding, so it can be found on the totals line.
            net = Fixture::label(slip, "Label13").trimmed();
            slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger();
        });
        f.click("ButPrev");
        QVERIFY(f.messages().isEmpty());

        // The lines in the order printed: each trip, the totals, each deduction, the footnote.
        const QStringList lines = printedLines(pdf);
        qsizetype at = 0;
        // Searches forward from the last match, so each expected line must come after the previous
        // one. wholeLine demands equality with the blank-folded line rather than containment.
        const auto follows = [&](const QString &text, bool wholeLine) {
            for (qsizetype i = at; i < lines.size(); ++i) {
                if (wholeLine ? lines[i] == text : lines[i].contains(text)) {
                    at = i + 1;
                    return true;
                }
            }
            return false;
        };
        for (int i = 1; i <= trips; ++i) {
            // Date, plate, truck type, origin, customer, cases and the whole amount.
            const QString line = QStringLiteral("03/02/2026 ABC-123 10 Wheels Manila ") + LongPayslip::customer(i)
                                 + QStringLiteral(" 120 ") + f.tripAmounts[i - 1];
            QVERIFY2(follows(line, true), qPrintable(line));
        }
        // The net is looked for within the totals line, not as the whole line.
        QVERIFY2(follows(QStringLiteral("TOTAL NET PAY ") + net, false), qPrintable(net));
        for (const QString &deduction : std::as_const(f.deductionLines))
            QVERIFY2(follows(QStringLiteral("03/03/2026 ") + deduction, true), qPrintable(deduction));
        QVERIFY(follows(QStringLiteral("0917-000-0000"), false));
        // Each line once.
        QCOMPARE(lines.filter(LongPayslip::customer(1) + u' ').size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("TOTAL NET PAY")).size(), 1);

        const int pages = PdfReadback::pageCount(pdf);
        QCOMPARE(pages > 1, morePages);
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfReadback::pageText(pdf, page);
            // The heading lines must appear on every page, not only the first.
            for (const QString &heading : {QStringLiteral("694 QUARLO (TREMO)"), QStringLiteral("SALARY OF EMPLOYEE"),
                                           QStringLiteral("JUAN CRUZ - [Driver]"), Period})
                QVERIFY2(text.contains(heading), qPrintable(heading));
        }
        // The widest amount stands whole in its own cell: between it and the cases stand both
        // cells' insets (60 twips, 3 points, each); a clipped amount reaches into its inset.
        bool widestSeen = false;
        for (const PdfReadback::Page &page : PdfReadback::pages(pdf)) {
            if (const PdfReadback::Word *amount = page.find(LongPayslip::Widest)) {
                for (const PdfReadback::Word &w : page.words) {
                    // A word on the same row is one whose top lies within a point of the amount's
                    // top.
                    if (w.text == QStringLiteral("120") && std::abs(w.yMin - amount->yMin) < 1) {
                        QCOMPARE_GE(amount->xMin - w.xMax, 6.0);
                        widestSeen = true;
                    }
                }
            }
        }
        QVERIFY(widestSeen);
        // Every pay row, all of them the one driver's rows in the period, ends paid.
        QCOMPARE(column("Payrolls", "Status"), QStringList(trips, QStringLiteral("0")));
    }

    // The firm's street address and whom to text about the pay are settings.
    void theFirmsTextsComeFromTheConfiguration()
    {
        ConfigValues config;
        config.firm.StreetAddress = QStringLiteral("12 Rizal Avenue, Cebu");
        config.firm.PayslipContact = QStringLiteral("Ms. Reyes");
        config.firm.PayslipMobile1 = QStringLiteral("0999-111-2222");
        // With the second mobile cleared, the note names only the first number.
        config.firm.PayslipMobile2.clear();
        modWMSFunction::setConfig(config);
        Fixture f;
        // The window's own address label takes the setting before any payslip is shown.
        QCOMPARE(f.get<QLabel>("Label4")->text(), QStringLiteral("12 Rizal Avenue, Cebu"));
        const QString pdf = f.app.file(QStringLiteral("payslip.pdf"));
        f.responder.setPrintOutput(pdf);
        QStringList seen;
        f.responder.answerModal([&](QWidget *slip) {
            seen << Fixture::label(slip, "Label2") << Fixture::label(slip, "NoteText");
            slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger();
        });
        f.click("ButPrev");
        const QString note =
            QStringLiteral("Kung may tanong tungkol sa inyong sahod, mag-text lamang sa Ms. Reyes: 0999-111-2222.");
        // The payslip's address label carries two trailing blanks, like its other figure labels.
        QCOMPARE(seen, (QStringList{"12 Rizal Avenue, Cebu  ", note}));
        const QString printed = PdfReadback::layoutText(pdf);
        QVERIFY(printed.contains(QStringLiteral("12 Rizal Avenue, Cebu")));
        QVERIFY(printed.contains(note));
    }

    // Ctrl+P held down prints the payslip once, whether Qt marks the key's repeats or, as on an X
    // display, leaves some unmarked.
    void heldCtrlPPrintsOnce()
    {
        Fixture f;
        f.responder.setPrintOutput(f.app.file(QStringLiteral("payslip.pdf")));
        // Keeps each print job, so a repeat that printed again would show as an extra job.
        f.responder.setKeepPrintJobs(true);
        f.responder.answerModal([](QWidget *slip) {
            slip->activateWindow();
            // Key events go to the active window, so the test waits until the payslip is active.
            QTRY_COMPARE(QApplication::activeWindow(), slip);
            HeldKey ctrlP(Qt::Key_P, Qt::ControlModifier, QStringLiteral("\x10"));
            ctrlP.setFallback(slip);
            ctrlP.hold(12);
        });
        f.click("ButPrev");
        // One job and the usual statuses: the repeats neither print again nor fail the marking.
        QCOMPARE(f.responder.printJobs().size(), 1);
        QCOMPARE(column("Payrolls", "Status"), (QStringList{"0", "0", "1", "1"}));
        QVERIFY(f.messages().isEmpty());
    }

    // The lists the payslip borrows come back to their places in the window's Tab order.
    void borrowedListsKeepTheirPlaceInTheTabOrder()
    {
        Fixture f;
        f.get("Text1")->setFocus();
        // Records the focus path over forty Tab presses, starting from Text1.
        const QStringList before = TestSupport::describe(TestSupport::pressTab(40));
        QVERIFY(before.contains(QStringLiteral("frmEmployeePatroll/Picture2/listEntries")));
        // Closes the payslip at once without printing.
        f.responder.answerModal([](QWidget *) {});
        f.click("ButPrev");
        QCOMPARE(f.responder.records(Platform::DialogRecord::Modal).size(), 1);
        f.get("Text1")->setFocus();
        QCOMPARE(TestSupport::describe(TestSupport::pressTab(40)), before);
    }

    void aPayslipNotPrintedMarksNothing_data()
    {
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<QString>("told");
        QTest::newRow("no default printer") << true << Platform::noPrinterMessage();
        QTest::newRow("printer cannot be written") << false
                                                   << "The payslip could not be printed. Nothing was marked paid.";
    }
    void aPayslipNotPrintedMarksNothing()
    {
        QFETCH(bool, noPrinter);
        QFETCH(QString, told);
        Fixture f;
        // The output path lies in a folder that does not exist, so writing fails when a printer is
        // present.
        f.responder.setPrintOutput(f.app.file(QStringLiteral("no/such/folder/payslip.pdf")));
        f.responder.setNoDefaultPrinter(noPrinter);
        f.responder.answerModal([](QWidget *slip) { slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger(); });
        f.click("ButPrev");
        QCOMPARE(f.messages(), QStringList{told});
        // No default printer is reported under the application title; a failed write is reported
        // under Printing.
        QCOMPARE(f.lastMessage().title, noPrinter ? Platform::applicationTitle() : QStringLiteral("Printing"));
        // Nothing is paid in either case.
        QCOMPARE(f.statuses(), NothingPaid);
    }

    void aRefusedMarkingIsTold()
    {
        Fixture f;
        f.responder.setPrintOutput(f.app.file(QStringLiteral("payslip.pdf")));
        // Deduction updates are refused once printing has succeeded.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.responder.answerModal([](QWidget *slip) { slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger(); });
        f.click("ButPrev");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // The pay rows also stay unpaid, so the whole marking rolls back together.
        QCOMPARE(f.statuses(), NothingPaid);
    }
};

PB_TEST_MAIN(TestCrewPayslip)
#include "tst_crew_payslip.moc"
