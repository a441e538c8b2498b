// The certificate bundle of a note as the user makes it from the "GIN Details" tab, read back
// from the files it leaves; and the earlier single-file procedures.

#include "Dialogs.h"
#include "IniFile.h"
#include "PdfFiles.h"
#include "PdfReadback.h"
#include "certbundle.h"
#include "tst_warehouse_support.h"

#include <QDir>
#include <QFile>

using namespace WarehouseTest;
using namespace PdfReadback;
using Platform::DialogRecord;

namespace {

// This message, naming the PDF library in use, is shown by the merge steps; the first bundle test
// checks that it names qpdf.
const QString kVersion = QStringLiteral("Library version: ") + Pdf::libraryVersion();
// The expected watermark for note 10 is the company, a space, then sCertsPrintoutText with
// {CertPrefix} filled as AB 12/26 - M1 and {DateofDocument} as 02/03/2026.
const QString kMark = QStringLiteral("Northgate Parts AB 12/26 - M1 certified 02/03/2026");

} // namespace

// Each test first needs a Lomag database seeded by seedNotes, then drives the GIN list window and
// checks the files it leaves and the messages it shows.
class TestGinListBundle : public QObject
{
    Q_OBJECT

    // The window with the items of note 10 listed (BRG-6204 / C-1001, SEAL-35 / " C-1002 ",
    // FLT-9 / C-1003), real certificates for the first two, and the options the bundle reads.
    struct Fixture : GinListDriver
    {
        // Certificates are looked up as <number>.pdf under the certs folder; C-1003 is absent
        // until addThirdCertificate writes it.
        Fixture()
        {
            setFolders(app);
            QVERIFY(makePdf(app.file("certs/C-1001.pdf"), {QStringLiteral("Cert1001")}));
            // A5 landscape, then A4 portrait turned a quarter.
            QVERIFY(makePdf(app.file("unturned/C-1002.pdf"), {QStringLiteral("Cert1002a"), QStringLiteral("Cert1002b")},
                            {QSizeF(595, 420), QSizeF(595, 842)}));
            // qpdf rotates page 2 of C-1002 by 90 degrees while writing the certs copy; a nonzero
            // exit code fails the fixture.
            int code = 0;
            run(QStringLiteral("qpdf"), {app.file("unturned/C-1002.pdf"), QStringLiteral("--rotate=+90:2"),
                                         app.file("certs/C-1002.pdf")}, &code);
            QCOMPARE(code, 0);
            // These two settings feed the watermark and give kMark for note 10.
            modWMSFunction::sCompanyName = QStringLiteral("Northgate Parts");
            modWMSFunction::sCertsPrintoutText = QStringLiteral("{CertPrefix} certified {DateofDocument}");
        }
        void openNote10()
        {
            // A fixed today makes the contents page print 15/04/2026. The responder is cleared so
            // later checks see only what the action under test produced.
            open().setToday([] { return QDate(2026, 4, 15); });
            showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
            doubleClickRow(notes(), Note10);
            responder.clear();
        }
        void addThirdCertificate()
        {
            // Landscape, so the bundle mixes page sizes.
            QVERIFY(makePdf(app.file("certs/C-1003.pdf"), {QStringLiteral("Cert1003")}, {QSizeF(842, 595)}));
        }
        // A "Stale" PDF at each output path lets a test see whether a run replaces or removes
        // earlier files.
        void writeStaleFiles() const
        {
            for (const QString &path : {CertBundle::mergedPath(), CertBundle::bundlePath(), CertBundle::tocPath()})
                QVERIFY(makePdf(path, {QStringLiteral("Stale")}));
        }
        QStringList opened() const { return GinListDriver::opened(DialogRecord::OpenDocument); }
    };

private Q_SLOTS:
    void bundleHoldsTheContentsThenEveryCertificateUnderTheWatermark()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.addThirdCertificate();
        f.writeStaleFiles();
        f.openNote10();
        QCOMPARE(f.items()->topLevelItemCount(), 3);

        f.click("cmdCertsGen");
        const QString toc = CertBundle::tocPath();
        // The library version is shown twice, around the message giving the contents file's native
        // path.
        QCOMPARE(f.messages(), (QStringList{kVersion, "File " + QDir::toNativeSeparators(toc) + " written successfully.",
                                            kVersion}));
        QVERIFY(kVersion.startsWith(QStringLiteral("Library version: qpdf ")));
        for (const DialogRecord &r : f.responder.records(DialogRecord::Message))
            QCOMPARE(r.title, QStringLiteral("PayrollBilling"));
        // The status matches the number of listed items, 3 here; the note without items shows 0.
        QCOMPARE(f.status(), QStringLiteral("3"));
        QCOMPARE(f.opened(), QStringList{CertBundle::bundlePath()});
        // Only the bundle is left, because the intermediate merged file is removed.
        QVERIFY(!QFile::exists(CertBundle::mergedPath()));
        QCOMPARE(pageCount(toc), 1);

        // The contents, then each item's certificate in list order, the watermark on every page.
        const QString bundle = CertBundle::bundlePath();
        // Five pages: the contents, the one page of C-1001, the two of C-1002 and the one of
        // C-1003.
        QCOMPARE(pageCount(bundle), 5);
        const QString contents = pageText(bundle, 1);
        for (const char *expected : {"Northgate Parts - Warehouse", "Print Date:15/04/2026",
                                     "List of items from the AB 12/26 - M1 on the date on 02/03/2026 for the client",
                                     "Santos Grocery", "1. Part Number : BRG-6204 x 12, Qty Certificate No. B-441",
                                     "2. Part Number : SEAL-35 x 24, Qty Certificate No. B-442",
                                     "3. Part Number : FLT-9 x 6, Qty Certificate No. B-310", "Page - 1"})
            QVERIFY2(contents.contains(QLatin1String(expected)), expected);
        // Page p, for p above 1, holds certificates[p - 2], keeping both the item order and the
        // page order inside each file.
        const QStringList certificates = {"Cert1001", "Cert1002a", "Cert1002b", "Cert1003"};
        for (int page = 1; page <= 5; ++page) {
            const QString text = pageText(bundle, page);
            QVERIFY2(text.contains(kMark), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Stale")));
            if (page > 1)
                QVERIFY2(text.contains(certificates[page - 2]), qPrintable(text));
        }
        // The watermark alike along the bottom of the contents' A4 page and of every certificate.
        const QString difference = bottomLineDifference(PdfReadback::pages(bundle), kMark);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // Again from the items menu, with another print-out text: both files are replaced.
        // No program opens it: the user is told where the bundle was written.
        modWMSFunction::sCertsPrintoutText = QStringLiteral("TRUE COPY of {CertPrefix}");
        f.responder.clear();
        for (int box = 0; box < 3; ++box) // the two version messages and the contents written
            f.responder.answer(Vb::vbOK);
        // Opening the bundle fails, so the user is given the saved path under an Error title
        // instead.
        f.responder.answerOpenFailure();
        f.menu(f.items(), 0, "mnuViewCertificates");
        QCOMPARE(f.opened(), QStringList{bundle});
        QCOMPARE(f.messages().last(), "Failed to open PDF file!\nThe file is saved as:\n" + QDir::toNativeSeparators(bundle)
                                          + "\nPlease open it with a PDF viewer.");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // The bundle is still five pages and carries only the new watermark, so both files were
        // rewritten and not added to.
        QCOMPARE(pageCount(bundle), 5);
        for (int page = 1; page <= 5; ++page) {
            const QString text = pageText(bundle, page);
            QVERIFY(text.contains(QStringLiteral("Northgate Parts TRUE COPY of AB 12/26 - M1")));
            QVERIFY(!text.contains(kMark));
        }
        QVERIFY(!QFile::exists(CertBundle::mergedPath()));
    }

    // A click on another note after its items were listed changes nothing in the bundle: the
    // heading, the client and the watermark name the note whose items it holds.
    void theBundleNamesTheNoteWhoseItemsAreListed()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.addThirdCertificate();
        f.openNote10();
        // Clicking note 11 changes the header label, but the items list still holds note 10's
        // items.
        f.clickRow(f.notes(), Note11);
        QCOMPARE(f.label("Label9")->text(), QStringLiteral("GIN/0002/2026"));

        f.click("cmdCertsGen");
        const QString bundle = CertBundle::bundlePath();
        QCOMPARE(f.opened(), QStringList{bundle});
        QCOMPARE(pageCount(bundle), 5);
        const QString contents = pageText(bundle, 1);
        QVERIFY2(contents.contains(
                     QStringLiteral("List of items from the AB 12/26 - M1 on the date on 02/03/2026 for the client")),
                 qPrintable(contents));
        QVERIFY(contents.contains(QStringLiteral("Santos Grocery")));
        QVERIFY(contents.contains(QStringLiteral("1. Part Number : BRG-6204")));
        for (int page = 1; page <= 5; ++page) {
            const QString text = pageText(bundle, page);
            QVERIFY2(text.contains(kMark), qPrintable(text));
            // Neither note 11's number nor its client appears on any page.
            QVERIFY2(!text.contains(QStringLiteral("GIN/0002/2026")) && !text.contains(QStringLiteral("Dela Cruz")),
                     qPrintable(text));
        }

        // The earlier procedures' watermark names it too.
        QVERIFY(IniFile::write(CertBundle::kEarlierSection, CertBundle::kEarlierFolderKey, f.app.file("certs") + u'/',
                               modWMSFunction::configPath()));
        f.responder.clear();
        // MergeGINCertificates, too, marks its result with note 10's prefix and date.
        f.window->MergeGINCertificates();
        QCOMPARE(f.opened(), QStringList{CertBundle::earlierResultPath()});
        QVERIFY(pageText(CertBundle::earlierResultPath(), 1)
                    .contains(QStringLiteral("***AB 12/26 - M1*** Certificate of Approval on 02/03/2026")));
    }

    void aMissingCertificateOrAFailedWriteStopsTheBundle()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.writeStaleFiles();
        f.openNote10();

        // C-1003 is not on file: named before anything is made; the old files are gone.
        f.click("cmdViewGINCers");
        // The message numbers the item, names its part and the missing file, and ends by saying
        // that no bundle was made.
        QCOMPARE(f.messages(), QStringList{"The certificates of these items are not on file:\n"
                                           "  3. FLT-9: C-1003.pdf\n"
                                           "The bundle was not made."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QVERIFY(f.opened().isEmpty());
        for (const QString &path : {CertBundle::mergedPath(), CertBundle::bundlePath(), CertBundle::tocPath()})
            QVERIFY2(!QFile::exists(path), qPrintable(path));

        // The contents cannot be written: the output folder is a file.
        f.addThirdCertificate();
        // Replacing the output folder with a plain file makes writing the contents fail after the
        // version message.
        const QString folder = f.app.file("bin/certsoutput");
        QVERIFY(QDir(folder).removeRecursively());
        f.app.writeFile(QStringLiteral("bin/certsoutput"), "not a folder");
        f.responder.clear();
        f.click("cmdCertsGen");
        QCOMPARE(f.messages(), (QStringList{kVersion, "Error, file could not be written."}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QVERIFY(f.opened().isEmpty());
        QVERIFY(!QFile::exists(CertBundle::mergedPath()));

        // Folders that are missing are made; a certificate that is no PDF fails the merge.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir(f.app.file("bin/temp")).removeRecursively());
        f.app.writeFile(QStringLiteral("certs/C-1003.pdf"), "scanned later");
        f.responder.clear();
        f.click("cmdCertsGen");
        // Four messages: the version, the contents written, the version again, then the merge
        // failure naming C-1003.pdf.
        QCOMPARE(f.messages().size(), 4);
        QVERIFY2(f.messages().last().startsWith(QStringLiteral("The certificates could not be put together.\n")),
                 qPrintable(f.messages().last()));
        QVERIFY(f.messages().last().contains(QStringLiteral("C-1003.pdf")));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QVERIFY(f.opened().isEmpty());
        QCOMPARE(pageCount(CertBundle::tocPath()), 1);
        // A failed merge leaves neither the merged file nor a bundle, while the contents file
        // stays.
        QVERIFY(!QFile::exists(CertBundle::mergedPath()));
        QVERIFY(!QFile::exists(CertBundle::bundlePath()));
    }

    void aNoteWithoutItemsGivesTheContentsAlone()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        f.open().setToday([] { return QDate(2026, 4, 15); });
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        f.doubleClickRow(f.notes(), Note12);
        QCOMPARE(f.items()->topLevelItemCount(), 0);
        f.responder.clear();
        f.click("cmdCertsGen");
        QCOMPARE(f.status(), QStringLiteral("0"));
        // The bundle is the contents page alone, marked with this note's own prefix and date:
        // GIN/0003/2026 certified 05/03/2026.
        QCOMPARE(f.opened(), QStringList{CertBundle::bundlePath()});
        QCOMPARE(pageCount(CertBundle::bundlePath()), 1);
        const QString text = pageText(CertBundle::bundlePath(), 1);
        QVERIFY(text.contains(QStringLiteral("Page - 1")));
        QVERIFY(text.contains(QStringLiteral("Northgate Parts GIN/0003/2026 certified 05/03/2026")));
        QVERIFY(!text.contains(QStringLiteral("Part Number :")));
    }

    void earlierProceduresWatermarkTheirFileInTheApplicationFolder()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        Fixture f;
        // Their certificates folder is a setting; file names as the list shows them.
        QVERIFY(IniFile::write(CertBundle::kEarlierSection, CertBundle::kEarlierFolderKey, f.app.file("parts") + u'/',
                               modWMSFunction::configPath()));
        // One PDF is written per part number and per certificate number, plus one whose name keeps
        // the spaces of " C-1002 ". Each page's text uses the trimmed name, so both C-1002 files
        // read "Part C-1002".
        for (const char *name : {"BRG-6204", "SEAL-35", "FLT-9", "C-1001", "C-1002", " C-1002 "})
            QVERIFY(makePdf(f.app.file(QStringLiteral("parts/%1.pdf").arg(QLatin1String(name))),
                            {QStringLiteral("Part %1").arg(QString::fromLatin1(name).trimmed())}));
        f.openNote10();
        const QString result = CertBundle::earlierResultPath();
        // These procedures use a fixed company and wording in their watermark, not sCompanyName or
        // sCertsPrintoutText.
        const QString mark = QStringLiteral("Tarsel Aviation Ltd - ***AB 12/26 - M1*** Certificate of Approval on "
                                            "02/03/2026 *** TRUE COPY ***");

        // By part number: one page per item, in list order (BRG-6204, SEAL-35, FLT-9), and the
        // intermediate merged file is removed afterwards.
        f.window->MergeGINPartCertificates();
        QCOMPARE(f.messages(), QStringList{kVersion});
        QCOMPARE(f.opened(), QStringList{result});
        QCOMPARE(pageCount(result), 3);
        const QStringList parts = {"Part BRG-6204", "Part SEAL-35", "Part FLT-9"};
        for (int page = 1; page <= 3; ++page) {
            QVERIFY(pageText(result, page).contains(parts[page - 1]));
            QVERIFY(pageText(result, page).contains(mark));
        }
        QVERIFY(!QFile::exists(CertBundle::earlierMergedPath()));

        // By certificate number: C-1003 is not in the folder, so nothing is made.
        f.responder.clear();
        // The result of the previous step is deleted as well, so a missing certificate leaves no
        // earlier result to open.
        f.window->MergeGINCertificates();
        QCOMPARE(f.messages(), (QStringList{kVersion, "There is not all the Certification in the system"}));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QVERIFY(f.opened().isEmpty());
        QVERIFY(!QFile::exists(result));

        // The current item alone, its certificate number as shown.
        f.responder.clear();
        f.window->WatermarkItemCertificate();
        // No item is current yet, so only the version and the information message appear.
        QCOMPARE(f.messages(), (QStringList{kVersion, "A Part must be selected"}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Information"));
        f.responder.clear();
        // Row 1 is SEAL-35, whose certificate number shows as " C-1002 ".
        f.clickRow(f.items(), 1);
        f.window->WatermarkItemCertificate();
        QCOMPARE(f.opened(), QStringList{result});
        QCOMPARE(pageCount(result), 1);
        QVERIFY(pageText(result, 1).contains(QStringLiteral("Part C-1002")));
        QVERIFY(pageText(result, 1).contains(mark));

        // An item shown "Not Found" asks instead; Yes fills the request mail.
        f.clickRow(f.items(), 2);
        f.responder.clear();
        // Answering No gives one Yes/No question and nothing else.
        f.responder.answer(Vb::vbNo);
        f.window->WatermarkItemCertificate();
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.lastMessage().style, Vb::vbYesNo | Vb::vbExclamation);
        f.responder.clear();
        // Yes is followed by OK to the next message and an address for the text prompt; the
        // address ends up in txtTo on the communication tab.
        f.responder.answer(Vb::vbYes);
        f.responder.answer(Vb::vbOK);
        f.responder.answerText(QStringLiteral("me@example.com"));
        f.window->WatermarkItemCertificate();
        QCOMPARE(f.messages().last(), QStringLiteral("You have clicked the yes button"));
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::CommunicationTab));
        QCOMPARE(f.text("txtTo"), QStringLiteral("me@example.com"));
        QVERIFY(f.opened().isEmpty());
        // The result from row 1 is left untouched and still has one page.
        QCOMPARE(pageCount(result), 1);
    }
};

PB_TEST_MAIN(TestGinListBundle)
#include "tst_ginlist_bundle.moc"
