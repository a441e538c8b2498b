/*
 * Checks how the options window loads its settings and how it stores the active warehouse and the
 * document settings. It also covers the error paths: a missing options row, a stored id that does
 * not fit, and a lost connection. Each test seeds the database through OptionsDriver, opens the
 * window and compares widget texts, recorded dialogs, the options row from optionsRow and the
 * modWMSFunction values that the window refreshes. The message constants are compared whole, so
 * they must match the window's texts exactly.
 */
#include "tst_options_support.h"

#include "XANTitleBar.h"

using namespace OptionsTest;
using Platform::DialogRecord;

namespace {

const QString kLostConnection = QStringLiteral("The warehouse database cannot be reached.\n"
                                               "Please check the network connection and start the program again.");
const QString kNoRow = QStringLiteral("The warehouse options table (tslWMSOptions) has no row.");
// The store actions say the load message plus a second line stating that nothing was written.
const QString kNoRowNothingChanged = kNoRow + QStringLiteral("\nNothing was changed.");

} // namespace

class TestOptionsWindow : public QObject
{
    Q_OBJECT

    static void checkMessage(const DialogRecord &r, const QString &text, const QString &title, int style)
    {
        QCOMPARE(r.text, text);
        QCOMPARE(r.title, title);
        QCOMPARE(r.style, style);
    }

private Q_SLOTS:
    void opensOnTheStoredSettings()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // Stale values prove that opening the window overwrites the module's company name and
        // address.
        modWMSFunction::sCompanyName = QStringLiteral("stale");
        modWMSFunction::sCompanyAddress = QStringLiteral("stale");
        frmOptions &w = f.open();

        // A clean load opens no dialog at all.
        QVERIFY(f.responder.records().isEmpty());
        // The caption is on the title bar widget, and the window title itself stays empty.
        QCOMPARE(w.windowTitle(), QString());
        QCOMPARE(f.get<XANTitleBar>("XANTitleBar1")->Caption(), QStringLiteral("Options"));
        QStringList captions;
        for (int i = 0; i < f.tabs()->count(); ++i)
            captions.append(f.tabs()->tabText(i));
        QCOMPARE(captions, (QStringList{"General Settings", "Lomag Company Settings", "Lomag Documents Settings",
                                        "Lomag Files Location", "Escape Company Settings", "Escape Documents Settings",
                                        "Escape File Locations", "Network Settings", "Printers", "Tab 9"}));
        QCOMPARE(f.tabs()->currentIndex(), int(frmOptions::GeneralTab));
        // The last tab is present but disabled.
        QVERIFY(!f.tabs()->isTabEnabled(frmOptions::Tab9));

        // The own company, refreshed in the module values too.
        QCOMPARE(f.text("logCompanyName"), QStringLiteral("Firm"));
        // The VAT label puts 'VAT : ' before the trimmed number. The address joins the trimmed
        // street, postcode and town with commas and no blanks.
        QCOMPARE(f.text("LogVAT"), QStringLiteral("VAT : 123"));
        QCOMPARE(f.plain("txtLogAddress"), QStringLiteral("Address: Main Street 1,1000,Town"));
        QCOMPARE(modWMSFunction::sCompanyName, QStringLiteral("Firm"));
        QCOMPARE(modWMSFunction::sCompanyAddress, QStringLiteral("Address: Main Street 1,1000,Town"));

        // The warehouses as the server gives them, trailing blanks dropped; the stored one shown.
        QCOMPARE(f.items("cmbLogWH"), (QStringList{"Main", "Annex", "Far Depot", "Annex"}));
        // No list entry is selected at open. The label shows the stored warehouse name untrimmed,
        // while the list drops trailing blanks.
        QCOMPARE(f.text("cmbLogWH"), QString());
        QCOMPARE(f.text("LogActiveWH"), QStringLiteral("Main  "));
        QCOMPARE(f.text("txtActiveWarehouseSymbol"), QStringLiteral("MG1"));
        QCOMPARE(f.backColor("txtActiveWarehouseSymbol"), quint32(0xC0FFFF));
        // lblWHID stays empty until a warehouse is picked from the list.
        QCOMPARE(f.text("lblWHID"), QString());

        // Document settings, trimmed, with the previews.
        QCOMPARE(f.text("txtGRNPrefix"), QStringLiteral("PZ"));
        QCOMPARE(f.text("txtGINPrefix"), QStringLiteral("WZ"));
        // Each preview is the trimmed prefix, '9999/25 - ' and the active warehouse symbol.
        QCOMPARE(f.text("lblGRNPreview"), QStringLiteral("PZ9999/25 - MG1"));
        QCOMPARE(f.text("lblGINPreview"), QStringLiteral("WZ9999/25 - MG1"));
        QCOMPARE(f.text("txtNameOnDocuments"), QStringLiteral("Firm Ltd"));
        QCOMPARE(f.plain("txtCertsApproval"), QStringLiteral("Approved {CertPrefix} on {DateofDocument} {certprefix}"));
        // The preview starts with the company name, not the name on documents, and leaves
        // '{certprefix}' as it is because matching is case-sensitive.
        QCOMPARE(f.text("lblCertsTextPreview"), QStringLiteral("Firm Approved WZ9999/25 - MG1 on 31/12/9999 {certprefix}"));

        // Folders trimmed (NULL empty); carriers trimmed, sorted by the names as stored.
        const std::pair<const char *, const char *> folders[] = {
            {"txtGRNPath", "/docs/grn/"},          {"txtGINPath", "/docs/gin/"},
            {"txtImagesPath", "/docs/images/"},    {"txtTempCertGenPath", "/docs/temp/"},
            {"txtCurrCertsFolder", "/docs/certs/"}, {"txtVouchersFolder", "/docs/vouchers/"},
            {"txtInvoicesFolder", "/docs/invoices/"}, {"txtPOFolder", ""}};
        // POFilePath is NULL in the seed and must show as an empty box.
        for (const auto &[box, folder] : folders)
            QCOMPARE(f.text(box), QLatin1String(folder));
        // The order follows the stored names, where the one seeded with a leading blank sorts
        // first; the names are trimmed only for display.
        QCOMPARE(f.items("cmbCarrierName"), (QStringList{"UPS", "DHL", "Own truck"}));

        // The stored logo; the signature's file is gone, so the fallback shows.
        QCOMPARE(f.pictureColour("imgCompanyLogo"), QColor(Qt::red));
        QCOMPARE(f.pictureColour("imgSignature"), QColor(Qt::green));
        QCOMPARE(f.label("imgCompanyLogo")->toolTip(), QStringLiteral("Double Click to change the logo"));
    }

    void theActiveWarehouseSetStoresThePickedIdOnly()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::CompanyTab);
        const QVariantMap before = optionsRow(lomag);

        // Nothing picked yet: said, and nothing stored.
        f.click("cmdAWHSet");
        QCOMPARE(f.messages(), QStringList{"Select a warehouse from the list first."});
        checkMessage(f.lastMessage(), f.messages().last(), QStringLiteral("Error"), Vb::vbExclamation);
        QCOMPARE(optionsRow(lomag), before);

        // Of two warehouses of one name the last one counts; a typed name picks nothing.
        f.chooseWithMouse("cmbLogWH", QStringLiteral("Annex"));
        // Two warehouses are named Annex, with ids 5 and 7, and choosing the name gives 7, the
        // later one.
        QCOMPARE(f.text("lblWHID"), QStringLiteral("7"));
        f.type("cmbLogWH", QStringLiteral("Main"));
        // Typing a name into the combo leaves the picked id as it was.
        QCOMPARE(f.text("lblWHID"), QStringLiteral("7"));
        f.chooseWithMouse("cmbLogWH", QStringLiteral("Far Depot"));
        // 40000 is beyond 16 bits, so the id must pass through without being narrowed.
        QCOMPARE(f.text("lblWHID"), QStringLiteral("40000"));

        // A prefix edit rebuilds its preview; storing the warehouse throws the edit away.
        f.tabs()->setCurrentIndex(frmOptions::DocumentsTab);
        f.type("txtGINPrefix", QStringLiteral("XX"));
        // Typing the prefix rebuilds the preview at once with the current symbol.
        QCOMPARE(f.text("lblGINPreview"), QStringLiteral("XX9999/25 - MG1"));
        f.tabs()->setCurrentIndex(frmOptions::CompanyTab);
        // Drops the earlier error so that messages() holds only this click's confirmation.
        f.responder.clear();
        f.click("cmdAWHSet");
        QCOMPARE(f.messages(), QStringList{"The Active Warehouse is changed!"});
        checkMessage(f.lastMessage(), f.messages().last(), QStringLiteral("Update"), Vb::vbInformation);
        QVariantMap expected = before;
        // Only the active warehouse id differs from the snapshot.
        expected[QStringLiteral("activewarehouseid")] = 40000;
        QCOMPARE(optionsRow(lomag), expected);
        QCOMPARE(modWMSFunction::iActiveWarehouseID, 40000);
        QCOMPARE(f.text("LogActiveWH"), QStringLiteral("Far Depot"));
        // The label and symbol follow the new warehouse without reopening the window.
        QCOMPARE(f.text("txtActiveWarehouseSymbol"), QStringLiteral("FAR"));
        QCOMPARE(f.text("txtGINPrefix"), QStringLiteral("WZ"));
        // The preview follows the prefix box's change, with the symbol of that moment.
        QCOMPARE(f.text("lblGINPreview"), QStringLiteral("WZ9999/25 - FAR"));
    }

    void documentSettingsAreStoredAsTyped()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        f.tabs()->setCurrentIndex(frmOptions::DocumentsTab);
        const QVariantMap before = optionsRow(lomag);
        const QString preview = f.text("lblCertsTextPreview");

        // A blank-padded prefix with a quote and a semicolon must be stored exactly as typed.
        f.type("txtGRNPrefix", QStringLiteral(" GR'N; "));
        f.type("txtGINPrefix", QStringLiteral("GI"));
        f.type("txtNameOnDocuments", QStringLiteral("Northgate"));
        // The plain text edit is replaced by selecting everything and typing over it.
        f.get<QPlainTextEdit>("txtCertsApproval")->selectAll();
        QTest::keyClicks(f.get("txtCertsApproval"), QStringLiteral("{CertPrefix} ok"));
        // The preview uses the prefix untrimmed, blanks included.
        QCOMPARE(f.text("lblGRNPreview"), QStringLiteral(" GR'N; 9999/25 - MG1"));
        f.click("cmdLomagDocSettings");

        QCOMPARE(f.messages(), QStringList{"The Lomag Documents Setting is changed!"});
        checkMessage(f.lastMessage(), f.messages().last(), QStringLiteral("Update"), Vb::vbInformation);
        QVariantMap expected = before;
        // The row keeps the blanks, while the module value sGRNPrefix is checked trimmed below.
        expected[QStringLiteral("grnprefix")] = QStringLiteral(" GR'N; ");
        expected[QStringLiteral("ginprefix")] = QStringLiteral("GI");
        expected[QStringLiteral("nameondocuments")] = QStringLiteral("Northgate");
        expected[QStringLiteral("certsprintouttext")] = QStringLiteral("{CertPrefix} ok");
        QCOMPARE(optionsRow(lomag), expected);
        // The wing reads the new text at once; this window's preview stays until it is opened again.
        QCOMPARE(modWMSFunction::sCertsPrintoutText, QStringLiteral("{CertPrefix} ok"));
        QCOMPARE(modWMSFunction::sGRNPrefix, QStringLiteral("GR'N;"));
        QCOMPARE(f.text("lblCertsTextPreview"), preview);
    }

    void aMissingOptionsRowIsToldAndNothingIsWritten()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // Deleted before opening, so the load itself meets the missing row.
        QVERIFY(lomag.db.exec(QStringLiteral("DELETE FROM dbo.tslWMSOptions")));
        f.open();
        // One message for the whole load; the parts that do not need the row are there.
        QCOMPARE(f.messages(), QStringList{kNoRow});
        // The load reports a critical message, while the later store actions use only the Error
        // title.
        checkMessage(f.lastMessage(), kNoRow, QStringLiteral("Error"), Vb::vbCritical);
        // The company and the carriers do not depend on the row and still load.
        QCOMPARE(f.text("logCompanyName"), QStringLiteral("Firm"));
        QCOMPARE(f.items("cmbCarrierName").size(), 3);
        // The folder boxes come from the row and stay empty.
        QCOMPARE(f.text("txtGINPath"), QString());

        f.responder.clear();
        f.tabs()->setCurrentIndex(frmOptions::CompanyTab);
        f.chooseWithMouse("cmbLogWH", QStringLiteral("Far Depot"));
        f.click("cmdAWHSet");
        f.tabs()->setCurrentIndex(frmOptions::DocumentsTab);
        f.click("cmdLomagDocSettings");
        // Both store actions give the longer text, and neither writes anything.
        QCOMPARE(f.messages(), (QStringList{kNoRowNothingChanged, kNoRowNothingChanged}));
        for (const DialogRecord &r : f.responder.records(DialogRecord::Message))
            QCOMPARE(r.title, QStringLiteral("Error"));
        // The active warehouse label stays empty because nothing was stored.
        QCOMPARE(f.text("LogActiveWH"), QString());
        QVERIFY(optionsRow(lomag).isEmpty());
    }

    void aStoredIdThatDoesNotConvertIsToldAndNothingShown()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        // Widening the column lets a value beyond the int range be stored: 3000000000 exceeds
        // 2147483647.
        QVERIFY(lomag.db.exec(QStringLiteral("ALTER TABLE dbo.tslWMSOptions ALTER COLUMN ActiveWarehouseID TYPE BIGINT;"
                                             "UPDATE dbo.tslWMSOptions SET ActiveWarehouseID = 3000000000")));
        f.open();
        // The message quotes the stored value as text.
        QCOMPARE(f.messages(), QStringList{"The warehouse id \"3000000000\" is not a whole number that fits."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.text("LogActiveWH"), QString());
        // The rest loads all the same.
        QCOMPARE(f.text("txtGINPrefix"), QStringLiteral("WZ"));
        QCOMPARE(f.text("txtGINPath"), QStringLiteral("/docs/gin/"));

        // No active warehouse at all (NULL) is no error.
        QVERIFY(lomag.db.exec(QStringLiteral("UPDATE dbo.tslWMSOptions SET ActiveWarehouseID = NULL")));
        OptionsDriver g;
        g.open();
        // NULL gives no message, and the preview then has nothing after ' - '.
        QVERIFY(g.messages().isEmpty());
        QCOMPARE(g.text("LogActiveWH"), QString());
        QCOMPARE(g.text("lblGINPreview"), QStringLiteral("WZ9999/25 - "));
    }

    void aLostConnectionIsToldOnceAndChangesNothing()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        OptionsDriver f;
        QVERIFY(f.seed(lomag));
        f.open();
        const QVariantMap before = optionsRow(lomag);
        // Only the program's connection is dropped; lomag's own connection still reads the row for
        // the compare.
        QVERIFY(lomag.dropProgramConnection());

        f.tabs()->setCurrentIndex(frmOptions::DocumentsTab);
        f.type("txtGINPrefix", QStringLiteral("NEW"));
        f.click("cmdLomagDocSettings");
        // The store fails with the single connection message, and the row keeps its old prefix.
        QCOMPARE(f.messages(), QStringList{kLostConnection});
        checkMessage(f.lastMessage(), kLostConnection, QStringLiteral("Error"), Vb::vbCritical);
        QCOMPARE(optionsRow(lomag), before);

        // A window opened without the connection says so once.
        OptionsDriver g;
        g.open();
        QCOMPARE(g.messages(), QStringList{kLostConnection});
        // Nothing from the database reaches the widgets: the company name and the warehouse list
        // stay empty.
        QCOMPARE(g.text("logCompanyName"), QString());
        QCOMPARE(g.items("cmbLogWH"), QStringList());
    }
};

PB_TEST_MAIN(TestOptionsWindow)
#include "tst_options_window.moc"
