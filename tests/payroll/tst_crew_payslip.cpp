#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "modWMSFunction.h"

#include <QAction>

using namespace PayrollTest;

namespace {

class Fixture : public CrewFixture
{
public:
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

    static QString label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name))->text(); }
    QStringList statuses() const { return column("Payrolls", "Status") + column("DeductionsInfo", "Status"); }
};

const QStringList NothingPaid{"1", "1", "1", "1", "1", "1", "1", "1"};

} // namespace

class TestCrewPayslip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { modWMSFunction::setConfig({}); }

    void payslipShowsTheFiguresPrintsAndMarksThePeriodPaid()
    {
        Fixture f;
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
            borrowedHome = trips->parentWidget()->parentWidget()->objectName();
            borrowedColour = trips->BackColorSel();
            QCOMPARE(deductions->RowCount(), 2);
            statusesBeforePrint = f.statuses();
            slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger();
        });
        f.click("ButPrev");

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
        QCOMPARE(f.responder.records(Platform::DialogRecord::Modal).size(), 1);
    }

    // The firm's street address and whom to text about the pay are settings.
    void theFirmsTextsComeFromTheConfiguration()
    {
        ConfigValues config;
        config.firm.StreetAddress = QStringLiteral("12 Rizal Avenue, Cebu");
        config.firm.PayslipContact = QStringLiteral("Ms. Reyes");
        config.firm.PayslipMobile1 = QStringLiteral("0999-111-2222");
        config.firm.PayslipMobile2.clear();
        modWMSFunction::setConfig(config);
        Fixture f;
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
        QCOMPARE(seen, (QStringList{"12 Rizal Avenue, Cebu  ", note}));
        const QString printed = PdfReadback::layoutText(pdf);
        QVERIFY(printed.contains(QStringLiteral("12 Rizal Avenue, Cebu")));
        QVERIFY(printed.contains(note));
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
        f.responder.setPrintOutput(f.app.file(QStringLiteral("no/such/folder/payslip.pdf")));
        f.responder.setNoDefaultPrinter(noPrinter);
        f.responder.answerModal([](QWidget *slip) { slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger(); });
        f.click("ButPrev");
        QCOMPARE(f.messages(), QStringList{told});
        QCOMPARE(f.lastMessage().title, noPrinter ? Platform::applicationTitle() : QStringLiteral("Printing"));
        QCOMPARE(f.statuses(), NothingPaid);
    }

    void aRefusedMarkingIsTold()
    {
        Fixture f;
        f.responder.setPrintOutput(f.app.file(QStringLiteral("payslip.pdf")));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.responder.answerModal([](QWidget *slip) { slip->findChild<QAction *>(QStringLiteral("MnuPrint"))->trigger(); });
        f.click("ButPrev");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.statuses(), NothingPaid);
    }
};

PB_TEST_MAIN(TestCrewPayslip)
#include "tst_crew_payslip.moc"
