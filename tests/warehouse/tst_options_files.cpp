/*
 * Drives the options window through OptionsDriver against a seeded database to check the folder
 * buttons, the two picture labels, the file-open procedure and the carrier tracking links. Each
 * test seeds the database, opens the window and queues on the responder the answer that the next
 * dialog should get. It then clicks and checks the recorded dialogs, the shown messages, the
 * options row read back by optionsRow and, where one exists, the matching modWMSFunction value. A
 * snapshot of the row taken before the action, changed in a single column, proves that nothing
 * else was written.
 */
#include "tst_options_support.h"

// Registers the pointer type so a data row can carry the address of the modWMSFunction string that
// the folder set must update.
Q_DECLARE_METATYPE(QString *)

using namespace OptionsTest;
using Platform::DialogRecord;

class TestOptionsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a button with its text box, the lower-case column name as optionsRow returns
    // it, the confirmation text and the module value. One test body thus covers all eight folders.
    void eachFolderSetStoresItsOwnColumn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString *>("moduleValue");
        using namespace modWMSFunction;
        QTest::newRow("GRN") << "cmdGRNFolderSet" << "txtGRNPath" << "grnfilepath" << "The GRN File Path is changed!"
                             << &sGRNFilePath;
        QTest::newRow("GIN") << "cmdGINFolderSet" << "txtGINPath" << "ginfilepath" << "The GIN File Path is changed!"
                             << &sGinFilePath;
        QTest::newRow("images") << "cmdImagesPath" << "txtImagesPath" << "imagesfilepath"
                                << "The Image File Path is changed!" << &sImagesFilePath;
        QTest::newRow("temporary certificates")
            << "cbTempCertGenPath" << "txtTempCertGenPath" << "tempcertfilepath"
            << "The Temporary folder for Certificates File Path is changed!" << &sTempCertFilePath;
        QTest::newRow("current certificates")
            << "cmdtxtCurrCerts" << "txtCurrCertsFolder" << "currentcertsfilepath"
            << "The folder for Produced Certificates File Path is changed!" << &sCurrentCertsFilePath;
        QTest::newRow("vouchers") << "cmdVouchers" << "txtVouchersFolder" << "vouchersfilepath"
                                  << "The folder for Vouchers File Path is changed!" << &sVouchersFilePath;
        QTest::newRow("invoices") << "cmdInvoices" << "txtInvoicesFolder" << "invoicesfilepath"
                                  << "The folder for Invoices File Path is changed!" << &sInvoicesFilePath;
        QTest::newRow("purchase orders") << "cmdPO" << "txtPOFolder" << "pofilepath"
                                         << "The folder for Purchase Orders File Path is changed!" << &sPOFilePath;
    }
    void eachFolderSetStoresItsOwnColumn()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(QString, message);
        QFETCH(QString *, moduleValue);
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::FilesTab);
        // Snapshot of the whole row, compared again after the cancel and used as the base of the
        // expected row.
        const QVariantMap before = optionsRow(lomag);
        const QString shown = f.text(qPrintable(box));

        // A cancelled picker changes nothing and says nothing.
        f.responder.answerCancel();
        f.click(qPrintable(button));
        // Exactly one folder dialog was asked for, and cancelling it left the box, the row and the
        // messages as they were.
        QCOMPARE(f.responder.records(DialogRecord::Folder).size(), 1);
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(f.text(qPrintable(box)), shown);
        QCOMPARE(optionsRow(lomag), before);

        // The folder is made under the application folder with native separators. The stored value
        // adds a trailing separator, so on Unix a picked '.../Docs/cmdGRNFolderSet' is stored as
        // '.../Docs/cmdGRNFolderSet/'.
        const QString picked = f.folder(QStringLiteral("Docs/") + button);
        const QString stored = picked + QDir::separator();
        f.responder.answerText(picked);
        f.click(qPrintable(button));
        QCOMPARE(f.text(qPrintable(box)), stored);
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Update"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
        // Only this row's column differs from the snapshot, so a write to any other column fails
        // the compare.
        QVariantMap expected = before;
        expected[column] = stored;
        QCOMPARE(optionsRow(lomag), expected);
        // The module value is read through the pointer from the data row, checking that the window
        // refreshed the right global.
        QCOMPARE(*moduleValue, stored);
    }

    void aFolderSetWithoutAnOptionsRowChangesNothing()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        // The row is deleted after the window opened, so the load saw it but the set finds nothing
        // to update.
        QVERIFY(lomag.db.exec(QStringLiteral("DELETE FROM dbo.tslWMSOptions")));
        f.tabs()->setCurrentIndex(frmOptions::FilesTab);
        f.responder.answerText(f.folder(QStringLiteral("Docs/GIN")));
        f.click("cmdGINFolderSet");
        QCOMPARE(f.messages(),
                 QStringList{"The warehouse options table (tslWMSOptions) has no row.\nNothing was changed."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // The box keeps the folder loaded at open time, trimmed, and does not take the picked one.
        QCOMPARE(f.text("txtGINPath"), QStringLiteral("/docs/gin/"));
        // optionsRow returns an empty map when the select finds no row, so this also proves that
        // no row was inserted.
        QVERIFY(optionsRow(lomag).isEmpty());
    }

    void anOpenGinListUsesANewFolderAtOnce()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(WarehouseTest::seedNotes(lomag));
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // The module values come from the seeded row, so the list looks for certificates in the
        // seeded folder, where C-2001.pdf was never written.
        modWMSFunction::LoadWMSOptions(); // as at start-up: certificates in "/docs/certs/"
        WarehouseTest::GinListDriver list;
        list.open();
        list.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        list.doubleClickRow(list.notes(), WarehouseTest::Note11);
        // Opening note 11 lists its items, and the first item's certificate is not found in the
        // seeded folder.
        QCOMPARE(list.items()->topLevelItem(0)->text(frmGINList::ItemCertStatus), QStringLiteral("Not Found"));

        // The certificate lies in another folder, which the options window now stores.
        const QString certs = f.folder(QStringLiteral("certs"));
        // A file with a PDF header in the new folder, named after the certificate the list looks
        // for.
        f.app.writeFile(QStringLiteral("certs/C-2001.pdf"), "%PDF-1.4\n");
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::FilesTab);
        // The boxes go to the responder made last, the GIN list's.
        list.responder.answerText(certs);
        f.click("cmdtxtCurrCerts");
        // The confirmation lands with the list's responder too, so the options driver records no
        // message here.
        QCOMPARE(list.messages(), QStringList{"The folder for Produced Certificates File Path is changed!"});

        // The list is not reopened. Opening the note again must redo the lookup with the updated
        // module folder and now report Ok.
        list.window->activateWindow();
        list.doubleClickRow(list.notes(), WarehouseTest::Note11);
        QCOMPARE(list.items()->topLevelItem(0)->text(frmGINList::ItemCertStatus), QStringLiteral("Ok"));
    }

    void picturesAreChosenShownAndStored_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("logo") << "imgCompanyLogo" << "companylogofilepath" << "The company logo has been changed!";
        QTest::newRow("signature") << "imgSignature" << "documentsignaturefilepath" << "The Signature has been changed!";
    }
    void picturesAreChosenShownAndStored()
    {
        QFETCH(QString, image);
        QFETCH(QString, column);
        QFETCH(QString, message);
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        const QVariantMap before = optionsRow(lomag);
        // Centre colour shown before any change: red for the seeded logo, green for the
        // signature's fallback.
        const QColor shown = f.pictureColour(qPrintable(image));

        // Cancelled, or a file that is no picture: nothing shown, stored or said.
        f.responder.answerCancel();
        f.doubleClick(qPrintable(image));
        // The .jpg name passes the picker's image filter, but the text content cannot load as a
        // picture.
        const QString notAPicture = f.app.file(QStringLiteral("pictures/notes.jpg"));
        f.app.writeFile(QStringLiteral("pictures/notes.jpg"), "just text");
        f.responder.answerText(notAPicture);
        f.doubleClick(qPrintable(image));
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(f.pictureColour(qPrintable(image)), shown);
        QCOMPARE(optionsRow(lomag), before);

        // writePicture saves BMP under a .gif name, so showing blue proves the file was read
        // despite its extension.
        const QString blue = f.writePicture(QStringLiteral("pictures/new.gif"), Qt::blue);
        f.responder.answerText(blue);
        f.doubleClick(qPrintable(image));
        QCOMPARE(f.pictureColour(qPrintable(image)), QColor(Qt::blue));
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Update"));
        QVariantMap expected = before;
        expected[column] = blue;
        QCOMPARE(optionsRow(lomag), expected);

        // One dialog for both pictures: image files only, starting at the file it last gave.
        const QList<DialogRecord> dialogs = f.responder.records(DialogRecord::OpenFile);
        // Three open-file dialogs ran: the cancel, the non-picture and the blue file. The detail
        // is the filter, '|' and a start file. The first has none, and the third starts at the
        // non-picture path even though that file was rejected.
        QCOMPARE(dialogs.size(), 3);
        QCOMPARE(dialogs[0].detail, QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.gif)|"));
        QCOMPARE(dialogs[2].detail, QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.gif)|") + notAPicture);

        // Opened again, the window shows the stored picture.
        OptionsDriver g;
        g.writePicture(QStringLiteral("bin/images/no-image.jpg"), Qt::green);
        g.open();
        QCOMPARE(g.pictureColour(qPrintable(image)), QColor(Qt::blue));
    }

    void anEmptyStoredPictureShowsTheFallback()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // An empty stored path must show no-image.jpg, which seed wrote green.
        QVERIFY(lomag.db.exec(QStringLiteral("UPDATE dbo.tslWMSOptions SET CompanyLogoFilePath = ''")));
        f.open();
        QCOMPARE(f.pictureColour("imgCompanyLogo"), QColor(Qt::green));
    }

    void theFileOpenProcedureSaysWhichFileWasPicked()
    {
        OptionsDriver f;
        frmOptions &w = f.open();
        // Drops the records of the opening so that first() is this procedure's dialog.
        f.responder.clear();
        f.responder.answerCancel();
        // A cancelled dialog shows no message, so only the second call adds one.
        w.ShowNonModalOpenDialog();
        f.responder.answerText(QStringLiteral("/tmp/any file.txt"));
        w.ShowNonModalOpenDialog();
        QCOMPARE(f.responder.records(DialogRecord::OpenFile).first().text, QStringLiteral("Select a file"));
        QCOMPARE(f.messages(), QStringList{"Selected File: /tmp/any file.txt"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("PayrollBilling"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbOKOnly));
    }

    void aCarrierLinkIsAddedThenUpdated()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::CompanyTab);

        // A carrier with links shows the last one, trimmed; one without empties the box.
        f.chooseWithMouse("cmbCarrierName", QStringLiteral("DHL"));
        QCOMPARE(f.text("txtCarrierURL"), QStringLiteral("https://dhl.example/?awb="));
        f.chooseWithMouse("cmbCarrierName", QStringLiteral("UPS"));
        QCOMPARE(f.text("txtCarrierURL"), QString());

        // The carrier has no link yet, so the first save adds a row; the quotes in the link are
        // part of the stored text.
        f.type("txtCarrierURL", QStringLiteral("https://ups.example/?t='x'"));
        f.click("cmbForwarderSave");
        QCOMPARE(f.messages(), QStringList{"The Forwarder URL is Add!"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Added"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
        // A second save for the same carrier updates instead of adding, and the box keeps the new
        // link untrimmed.
        f.type("txtCarrierURL", QStringLiteral("https://ups.example/track?n="));
        f.click("cmbForwarderSave");
        QCOMPARE(f.lastMessage().text, QStringLiteral("The Forwarder URL is updated!"));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Updated"));
        QCOMPARE(f.text("txtCarrierURL"), QStringLiteral("https://ups.example/track?n="));

        // Both links of a carrier named twice take the new one; the GIN list's opener reads it.
        f.chooseWithMouse("cmbCarrierName", QStringLiteral("DHL"));
        // The carrier seeded with two rows gets an empty link, and the update changes both of
        // them, leaving two 'DHL|' entries in the dump.
        f.type("txtCarrierURL", QString());
        f.click("cmbForwarderSave");
        // A typed name not in the list is stored under that name.
        f.type("cmbCarrierName", QStringLiteral("Courier; X"));
        f.type("txtCarrierURL", QStringLiteral("https://x.example/"));
        f.click("cmbForwarderSave");
        // Four saves give four messages in order: add, update, update of both rows, add.
        QCOMPARE(f.messages(), (QStringList{"The Forwarder URL is Add!", "The Forwarder URL is updated!",
                                            "The Forwarder URL is updated!", "The Forwarder URL is Add!"}));
        // forwarders() sorts by name then link, so the typed carrier comes first; the first link
        // stored with quotes is gone after the update.
        QCOMPARE(forwarders(lomag), (QStringList{"Courier; X|https://x.example/", "DHL|", "DHL|",
                                                 "UPS|https://ups.example/track?n="}));
        // The GIN list's lookup reads the same table and sees the updated link.
        QCOMPARE(WarehouseQueries::forwarderLink(QStringLiteral("UPS")).value, QStringLiteral("https://ups.example/track?n="));
    }

    void aLinkThatCannotBeStoredChangesNothing()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // The insert of a new carrier fails after nothing else was written.
        QVERIFY(lomag.db.exec(QStringLiteral("ALTER TABLE dbo.tslForwarder ADD CONSTRAINT short_links "
                                             "CHECK (length(DirectLink) < 20) NOT VALID")));
        // NOT VALID leaves the two long seeded links in place while any new row needs a link under
        // 20 characters, so inserting this carrier fails.
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::CompanyTab);
        f.chooseWithMouse("cmbCarrierName", QStringLiteral("UPS"));
        f.type("txtCarrierURL", QStringLiteral("https://a-very-long-link.example/"));
        f.click("cmbForwarderSave");
        QCOMPARE(f.messages().size(), 1);
        // Only the opening lines of the message are fixed; the text after them is not checked.
        QVERIFY(f.messages().first().startsWith(QStringLiteral("The tracking link could not be stored.\nNothing was changed.\n")));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // Both seeded rows are untouched, the untrimmed link included.
        QCOMPARE(forwarders(lomag), (QStringList{"DHL|  https://dhl.example/?awb=  ", "DHL|https://old.example/?n="}));
    }
};

PB_TEST_MAIN(TestOptionsFiles)
#include "tst_options_files.moc"
