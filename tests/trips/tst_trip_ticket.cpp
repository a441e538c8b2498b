/*
 * Drives the trip entry window's Print Preview. A trip is entered through the Fixture of
 * tst_trip_support.h, then ButPreview is clicked. A handler given to responder.answerModal reads
 * the modal ticket's labels and may trigger its mnuPrint action. What is printed goes to the PDF
 * path set with setPrintOutput and is read back as text. The tests cover a full trip, a trip with
 * no expenses, the firm's address taken from modWMSFunction's configuration, and the two ways
 * printing can fail; in each, the handler must be set before the click that opens the ticket.
 */
#include "PdfReadback.h"
#include "modWMSFunction.h"
#include "tst_trip_support.h"

#include <QAction>
#include <QFile>

using namespace TripTest;

class TestTripTicket : public QObject
{
    Q_OBJECT

    static QString label(QWidget *window, const char *name)
    {
        // A missing label gives a marker that names it instead of a null dereference, so a
        // QCOMPARE over the collected texts shows which label was absent.
        auto *l = window->findChild<QLabel *>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

private Q_SLOTS:
    // A test may change the configuration, as the address test does; resetting it to empty values
    // keeps the next test on the defaults.
    void cleanup() { modWMSFunction::setConfig({}); }

    void previewShowsTheStoredTripAndPrints()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Combo5", QStringLiteral("Manila"));
        f.type("Combo10", QStringLiteral("Delivery"));
        f.enterCustomer(QStringLiteral("Abacus Trading"));
        f.type("Text12", QStringLiteral("120"));
        f.type("Text13", QStringLiteral("2000"), true);
        f.type("Text15", QStringLiteral("1000"));
        f.type("Text16", QStringLiteral("250.50"));
        f.get<QPlainTextEdit>("Text28")->setPlainText(QStringLiteral("two tolls"));
        f.click("StyledButton6");
        // sts is hidden before Text5 is typed; Text5 ends up as the ticket's CR figure of 700.
        f.get("sts")->hide();
        f.type("Text5", QStringLiteral("700"));
        f.edit("Text17")->setText(QStringLiteral("5555")); // typed, never saved

        const QString pdf = f.app.file(QStringLiteral("ticket.pdf"));
        f.responder.setPrintOutput(pdf);
        QStringList seen;
        // The ticket is modal, so the click below returns only after this handler has run. It
        // records the title, twenty labels in a fixed order and the remarks box, then prints.
        f.responder.answerModal([&](QWidget *ticket) {
            seen << ticket->windowTitle();
            for (const char *name : {"Label1", "Label5", "LP", "DN", "H1", "H2", "H3", "DC", "PO", "DT", "CA", "NC", "GO",
                                     "MA", "TF", "TCA", "TE", "BAL", "CR", "SO"})
                seen << label(ticket, name);
            seen << ticket->findChild<QPlainTextEdit *>()->toPlainText();
            ticket->findChild<QAction *>(QStringLiteral("mnuPrint"))->trigger();
        });
        f.click("ButPreview");

        // Worked figures: TE 1250.5 is gas 1000 plus meal 250.50. BAL 749.5 is the cash allowance
        // 2000 less TE. SO 49.5 is BAL less the cash return 700. H3 is empty because ABC-123 has
        // two helpers.
        QCOMPARE(seen, (QStringList{"Print Preview [Trip]", Firm, "TRIP TICKET", "ABC-123", "Juan Cruz", "Pedro Reyes",
                                    "Jose Santos", "", today(), "Manila", "Delivery", "Abacus Trading   (2)", "120",
                                    "1000", "250.50", "", "2000", "1250.5", "749.5", "700", "49.5", "two tolls"}));
        // No printer dialog was recorded, so mnuPrint went straight to the default printer.
        QVERIFY(f.responder.records(Platform::DialogRecord::Printer).isEmpty()); // the default printer
        QCOMPARE(f.text("Text17"), QString()); // the stored expenses were reloaded

        // The PDF made by the print must carry the same headings and figures as the preview.
        const QString printed = PdfReadback::layoutText(pdf);
        for (const char *expected : {"TRIP TICKET", "PLATE NO. :", "ABC-123", "DRIVER :", "Juan Cruz", "HELPERS",
                                     "Pedro Reyes", "POINT OF ORIGIN :", "Manila", "CUSTOMERS & ADDRESS :",
                                     "GAS AND", "1000", "MEAL ALLOW.", "250.50", "CASH ALLOWANCE", "2000",
                                     "TOTAL TRIP EXPENCE", "1250.5", "BALANCE", "749.5", "CASH RETURN", "700",
                                     "SHORT/OVER", "49.5", "two tolls"})
            QVERIFY2(printed.contains(QLatin1String(expected)), expected);
    }

    void aTripWithoutExpensesShowsZero()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        // Text15 gets 300 without key events, and the cash allowance is typed empty. Total and
        // balance still read 0, so neither comes from that unsaved 300.
        f.edit("Text15")->setText(QStringLiteral("300"));
        f.type("Text13", QStringLiteral(""));
        QString total, balance;
        f.responder.setPrintOutput(f.app.file(QStringLiteral("ticket.pdf")));
        f.responder.answerModal([&](QWidget *ticket) {
            total = label(ticket, "TE");
            balance = label(ticket, "BAL");
        });
        f.click("ButPreview");
        QCOMPARE(total, QStringLiteral("0"));
        QCOMPARE(balance, QStringLiteral("0"));
        QVERIFY(!QFile::exists(f.responder.printOutput())); // not printed
    }

    // The firm's address in the heading is a setting.
    void theFirmsAddressComesFromTheConfiguration()
    {
        // Only the postal address is set; the rest of ConfigValues keeps its defaults, and cleanup
        // restores the empty configuration.
        ConfigValues config;
        config.firm.PostalAddress = QStringLiteral("12 Rizal Avenue, Cebu City");
        modWMSFunction::setConfig(config);
        Fixture f;
        f.open();
        QString address;
        f.responder.answerModal([&](QWidget *ticket) { address = label(ticket, "Label4"); });
        f.click("ButPreview");
        QCOMPARE(address, QStringLiteral("12 Rizal Avenue, Cebu City"));
    }

    // Print without a default printer, or on one that cannot be written: the user is told once,
    // nothing is printed and the ticket stays open.
    void aTicketNotPrintedIsTold_data()
    {
        // With noPrinter true, the platform's own message appears under the application title.
        // With false, a default printer exists but the output lies under a folder that does not
        // exist, so the write fails.
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        QTest::newRow("no default printer") << true << Platform::noPrinterMessage() << Platform::applicationTitle();
        QTest::newRow("printer cannot be written") << false << "The trip ticket could not be printed." << "Printing";
    }
    void aTicketNotPrintedIsTold()
    {
        QFETCH(bool, noPrinter);
        QFETCH(QString, told);
        QFETCH(QString, title);
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        // This folder is missing in both rows, so no file can appear whichever failure is
        // simulated.
        f.responder.setPrintOutput(f.app.file(QStringLiteral("no/such/folder/ticket.pdf")));
        f.responder.setNoDefaultPrinter(noPrinter);
        bool openAfter = false;
        f.responder.answerModal([&](QWidget *ticket) {
            ticket->findChild<QAction *>(QStringLiteral("mnuPrint"))->trigger();
            openAfter = ticket->isVisible();
        });
        f.click("ButPreview");
        // Exactly one message is expected: the failure is told once.
        QCOMPARE(f.messages(), QStringList{told});
        QCOMPARE(f.lastMessage().title, title);
        // The ticket is still visible after the print attempt, so a failed print does not close
        // it.
        QVERIFY(openAfter);
        QVERIFY(!QFile::exists(f.responder.printOutput()));
    }
};

PB_TEST_MAIN(TestTripTicket)
#include "tst_trip_ticket.moc"
