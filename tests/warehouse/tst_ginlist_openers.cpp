/*
 * Checks the documents and addresses that the GIN list window opens from its note and item menus
 * and its certificate button. A Fixture writes small PDF files into the option folders and shows
 * March 2026, and the responder records each open request and dialog. Note menu entries act on the
 * row right-clicked, or on the current note when the click falls below the rows. Each missing
 * document or unknown carrier raises one Error message. The last test holds a desktop opener until
 * after the window is destroyed and checks that its late failure is still reported.
 */
#include "StandInOpener.h"
#include "tst_warehouse_support.h"

#include <QDir>

using namespace WarehouseTest;
using Platform::DialogRecord;

namespace {

// Message for a note document that cannot be opened, such as the missing voucher of note 11.
const QString kDocumentFailed = QStringLiteral("Failed to open PDF file! or PDF File does not exist");
// Message when the tracking entry finds no address, as for note 11's unknown carrier.
const QString kUrlFailed = QStringLiteral("Failed to open URL!");

} // namespace

class TestGinListOpeners : public QObject
{
    Q_OBJECT

    // The window over the seeded notes of March 2026, with the documents of notes 10 and 11
    // in the option folders (the voucher of note 11 is missing).
    struct Fixture : GinListDriver
    {
        // Each file holds only a PDF header line; the voucher of note 11 is not written, so
        // opening it must fail.
        Fixture()
        {
            setFolders(app);
            // Note 10's number AB 12/26 - M1 is expected under subfolder AB 12-26 as AB 12_26 _
            // M1.pdf; note 11's is written straight into gin/2026.
            for (const char *doc : {"gin/2026/AB 12-26/AB 12_26 _ M1.pdf", "gin/2026/GIN_0002_2026.pdf",
                                    "vouchers/TN100.pdf", "po/PO-771.pdf", "po/PO-772.pdf", "invoices/INV3001.pdf",
                                    "invoices/INV3002.pdf"})
                app.writeFile(QLatin1String(doc), "%PDF-1.4\n");
        }
        void openMarch()
        {
            open();
            showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        }
        // Builds the expected absolute path with a forward slash, the form in which the window's
        // open requests are compared.
        QString path(const char *relative) const { return app.path() + u'/' + QLatin1String(relative); }
    };

private Q_SLOTS:
    void noteMenuOpensTheDocumentsOfTheRowRightClicked()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.openMarch();

        // Each of the six entries is picked by its own right-click on note 10, which also makes
        // the note current and fills the labels.
        for (const char *entry : {"mnuShowGIN", "mnuVoucher", "mnuPO", "mnuESCInvoice", "mnuTracking", "mnuClose"})
            f.menu(f.notes(), Note10, entry);
        QCOMPARE(f.window->currentNote(), int(Note10));
        QCOMPARE(f.text("Label9"), QStringLiteral("AB 12/26 - M1"));
        QCOMPARE(f.opened(DialogRecord::OpenDocument),
                 (QStringList{f.path("gin/2026/AB 12-26/AB 12_26 _ M1.pdf"), f.path("vouchers/TN100.pdf"),
                              f.path("po/PO-771.pdf"), f.path("invoices/INV3001.pdf")}));
        // The carrier's link is found by a name holding an apostrophe.
        QCOMPARE(f.opened(DialogRecord::OpenAddress), QStringList{"https://track.example/?n=TN100"});
        QVERIFY(f.messages().isEmpty());

        // Note 11: no " _ " in its number, blanks around its numbers, no voucher, an unknown carrier.
        f.responder.clear();
        // The blanks around  PO-772  and  3002  are trimmed in the file names. The missing voucher
        // and the unknown carrier each add one message, in menu order.
        for (const char *entry : {"mnuShowGIN", "mnuVoucher", "mnuPO", "mnuESCInvoice", "mnuTracking"})
            f.menu(f.notes(), Note11, entry);
        // GIN/0002/2026 yields no subfolder part, so the expected path holds an empty folder name
        // and a double slash.
        QCOMPARE(f.opened(DialogRecord::OpenDocument),
                 (QStringList{f.path("gin/2026//GIN_0002_2026.pdf"), f.path("po/PO-772.pdf"),
                              f.path("invoices/INV3002.pdf")}));
        QVERIFY(f.opened(DialogRecord::OpenAddress).isEmpty());
        QCOMPARE(f.messages(), (QStringList{kDocumentFailed, kUrlFailed}));
        for (const DialogRecord &r : f.responder.records(DialogRecord::Message))
            QCOMPARE(r.title, QStringLiteral("Error"));
    }

    void beforeAnyNoteIsPickedTheNoteMenuOpensNothing()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.openMarch();
        // Row -1 is a right-click below the rows; with no note picked, no entry opens anything or
        // shows a dialog.
        for (const char *entry : {"mnuShowGIN", "mnuVoucher", "mnuPO", "mnuESCInvoice", "mnuTracking"})
            f.menu(f.notes(), -1, entry);
        QVERIFY(f.responder.records().isEmpty());

        auto *menu = f.window->findChild<QMenu *>(QStringLiteral("mnuMenu"));
        // The default entry switches to the details tab, which stays empty with no current note.
        QCOMPARE(menu->defaultAction()->objectName(), QStringLiteral("mnuGINDetails"));
        f.menu(f.notes(), -1, "mnuGINDetails");
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::GinDetailsTab));
        QCOMPARE(f.items()->topLevelItemCount(), 0);
        QVERIFY(f.responder.records().isEmpty());
    }

    void itemClicksLeaveTheNoteOfTheNoteMenuAlone()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.openMarch();
        f.clickRow(f.notes(), Note10);
        // Lists note 10's three items; the two item clicks after it change only the current item,
        // not the note.
        f.menu(f.notes(), Note10, "mnuGINDetails");
        QCOMPARE(f.items()->topLevelItemCount(), 3);
        f.clickRow(f.items(), 1);
        f.clickRow(f.items(), 0);
        QCOMPARE(f.window->currentItem(), 0);

        f.tabs()->setCurrentIndex(frmGINList::GinListTab);
        f.menu(f.notes(), -1, "mnuVoucher"); // below the rows: the current note stays
        QCOMPARE(f.opened(DialogRecord::OpenDocument), QStringList{f.path("vouchers/TN100.pdf")});
        QCOMPARE(f.window->currentNote(), int(Note10));
    }

    void itemMenuAndButtonShowTheCurrentItemsCertificate()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.openMarch();
        f.doubleClickRow(f.notes(), Note10);
        QCOMPARE(f.items()->topLevelItemCount(), 3);

        // Nothing picked yet.
        f.click("cbViewItemCert");
        QCOMPARE(f.messages(), QStringList{"A Part must be selected"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Information"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));

        // A certificate on file, its number trimmed; by the button and by the menu.
        f.responder.clear();
        // Row 1's certificate  C-1002  opens as C-1002.pdf in the certs folder, and the menu on
        // row 0 opens C-1001.pdf.
        f.clickRow(f.items(), 1);
        f.click("cbViewItemCert");
        f.menu(f.items(), 0, "mnuViewCerts");
        QCOMPARE(f.opened(DialogRecord::OpenDocument),
                 (QStringList{f.path("certs/C-1002.pdf"), f.path("certs/C-1001.pdf")}));
        QVERIFY(f.messages().isEmpty());

        // No program opens it: the user is told where the file is.
        f.responder.clear();
        // With the open refused, the message gives the full path in native separators and asks for
        // a PDF viewer.
        f.responder.answerOpenFailure();
        f.click("cbViewItemCert");
        QCOMPARE(f.opened(DialogRecord::OpenDocument), QStringList{f.path("certs/C-1001.pdf")});
        QCOMPARE(f.messages(), QStringList{"Failed to open PDF file!\nThe file is saved as:\n"
                                           + QDir::toNativeSeparators(f.path("certs/C-1001.pdf"))
                                           + "\nPlease open it with a PDF viewer."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));

        // A certificate that is not on file: the question, and on Yes its answer.
        const QString question = QStringLiteral("The certificate is not in the Application Database.\n"
                                                "Please press Yes to ask for the certificate from the Warehouse "
                                                "Administrators");
        f.responder.clear();
        f.responder.answer(Vb::vbNo);
        // Row 2, whose status is Not Found, gets a Yes/No question. No ends there, while Yes adds
        // one more message and still opens no file.
        f.clickRow(f.items(), 2);
        f.click("cbViewItemCert");
        QCOMPARE(f.messages(), QStringList{question});
        QCOMPARE(f.lastMessage().style, Vb::vbYesNo | Vb::vbExclamation);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Information"));
        f.responder.clear();
        f.responder.answer(Vb::vbYes);
        f.click("cbViewItemCert");
        QCOMPARE(f.messages(), (QStringList{question, "You have clicked the yes button"}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("PayrollBilling"));
        QVERIFY(f.opened(DialogRecord::OpenDocument).isEmpty());

        auto *menu = f.window->findChild<QMenu *>(QStringLiteral("mnuGINCerts"));
        QCOMPARE(menu->defaultAction()->objectName(), QStringLiteral("mnuViewCertificates"));
        // The two request entries of this menu exist but are hidden.
        for (const char *hidden : {"mnuAsk4Cert", "mnuAsk4Certificates"})
            QVERIFY(!menu->findChild<QAction *>(QLatin1String(hidden))->isVisible());
    }

    // The PDF viewer may take seconds to give up: the window does not wait for it, and the user
    // is told where the certificate is when it does, even once the window is closed.
    void aViewerThatFailsLateStillNamesTheFile()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        TestSupport::StandInOpener opener;
        opener.waitForRelease(3);
        Fixture f;
        f.openMarch();
        f.doubleClickRow(f.notes(), Note10);
        f.clickRow(f.items(), 1);
        f.responder.setDesktopOpener(true);

        // The click returns with the open request recorded and no message shown; the failure
        // message appears only after opener.release().
        f.click("cbViewItemCert");

        const QString certificate = f.path("certs/C-1002.pdf");
        QCOMPARE(f.opened(DialogRecord::OpenDocument), QStringList{certificate});
        QTRY_COMPARE(opener.arguments(), QStringList{certificate});
        QVERIFY(f.messages().isEmpty());

        // Destroying the window before the release checks that the report still comes without it;
        // QTRY polls up to 15 seconds for the message.
        f.window.reset();
        opener.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.messages(),
                                  QStringList{"Failed to open PDF file!\nThe file is saved as:\n"
                                              + QDir::toNativeSeparators(certificate)
                                              + "\nPlease open it with a PDF viewer."},
                                  15000);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
    }
};

PB_TEST_MAIN(TestGinListOpeners)
#include "tst_ginlist_openers.moc"
