/*
 * Drives the GIN list window's communication tab against a temporary install folder whose mail
 * keys are written before the window opens. One test checks the defaults read from those keys. One
 * fills the form from the note and item requests after a note is opened. One swaps in a subclass
 * whose SendMail override captures each message, so the send path is checked without a mail
 * server. The override also samples the status label and the enabled state of the form at the
 * moment of sending, which the test checks after cmdSend returns.
 */
#include "tst_warehouse_support.h"

#include "IniFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using namespace WarehouseTest;
using Platform::DialogRecord;

namespace {

// The window with a mail routine that keeps what it was handed and how the form looked then.
class RecordingGINList : public frmGINList
{
public:
    // What each SendMail call returns; a default-constructed QString until the test assigns it.
    QString answer;
    // One entry per SendMail call in call order, so its size counts only the sends that got past
    // the form's checks.
    QList<GinListMail::Message> sent;
    // Kept in step with sent: the status label text and whether any part of the form was usable at
    // each call.
    QStringList statusWhileSending;
    QList<bool> formEnabledWhileSending;

protected:
    QString SendMail(const GinListMail::Message &message) override
    {
        sent.append(message);
        statusWhileSending.append(findChild<QLabel *>(QStringLiteral("Label11"))->text());
        // True if any one of the three parts is enabled, so a recorded false proves all three were
        // disabled during the send.
        formEnabledWhileSending.append(findChild<QWidget *>(QStringLiteral("FrameBody"))->isEnabled()
                                       || findChild<QWidget *>(QStringLiteral("FrameSMTP"))->isEnabled()
                                       || findChild<QWidget *>(QStringLiteral("cmdSend"))->isEnabled());
        return answer;
    }
};

// Creates an empty bin/Config.ini in the app folder and writes the four mail keys under
// GinListMail::kSection into the file configPath() names. A failed write fails the running test
// through QVERIFY, which here returns only from this helper.
void writeMailSettings(const TestSupport::TempAppFolder &app)
{
    const QString file = modWMSFunction::configPath();
    app.writeFile(QStringLiteral("bin/Config.ini"), QByteArray());
    const std::pair<const char *, const char *> values[] = {{"FromEmail", "certs@firm.example"},
                                                            {"AdminEmail", "admins@warehouse.example"},
                                                            {"SmtpServer", "smtp.firm.example"},
                                                            {"SmtpUser", "certs"}};
    for (const auto &[key, value] : values)
        QVERIFY(IniFile::write(GinListMail::kSection, QLatin1String(key), QLatin1String(value), file));
}

} // namespace

class TestGinListMail : public QObject
{
    Q_OBJECT

    static bool formEnabled(const GinListDriver &f)
    {
        // True only when body, SMTP frame and send button are all enabled, the state the form must
        // be back in after a send or a refused one.
        return f.get("FrameBody")->isEnabled() && f.get("FrameSMTP")->isEnabled() && f.get("cmdSend")->isEnabled();
    }

private Q_SLOTS:
    // FromEmail feeds the sender box, AdminEmail both To and CC, SmtpServer and SmtpUser the
    // server boxes. Port 465, SSL on, an empty password and the hidden request buttons are not
    // taken from the keys written here.
    void theFormStartsWithTheInstallationsSettings()
    {
        GinListDriver f;
        writeMailSettings(f.app);
        f.open();
        const std::pair<const char *, QString> boxes[] = {
            {"txtFromName", "Korvanel - Ask for Certificates"}, {"txtFromEmail", "certs@firm.example"},
            {"txtTo", "admins@warehouse.example"},             {"txtNameTo", "Tarsel Aviation Ltd"},
            {"txtCCto", "admins@warehouse.example"},           {"txtSubject", "Ask for an Item Certicate"},
            {"txtMsg", QStringLiteral("Δοκιμη Test\n")},        {"txtAttach", "c:\\email_test.txt"},
            {"txtServer", "smtp.firm.example"},                {"txtPort", "465"},
            {"txtUsername", "certs"},                          {"txtPassword", ""},
            {"Label11", ""}};
        for (const auto &[name, text] : boxes)
            QCOMPARE(f.text(name), text);
        QCOMPARE(f.edit("txtPort")->maxLength(), 4);
        QCOMPARE(f.edit("txtPassword")->echoMode(), QLineEdit::Password);
        QVERIFY(f.get<QCheckBox>("chkSSL")->isChecked());
        QVERIFY(f.get("AskGinCerts")->isHidden());
        QVERIFY(f.get("AskforItemCert")->isHidden());
    }

    // The note request takes the address typed into the input dialog as To and moves CC to
    // FromEmail. It builds subject and body from the number and date of the note opened by the
    // double-click.
    void requestsFillTheFormForTheNoteAndForTheItem()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        GinListDriver f;
        writeMailSettings(f.app);
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        f.doubleClickRow(f.notes(), Note10);

        // The answer must be queued before the click that raises the input dialog.
        f.responder.answerText(QStringLiteral("buyer@client.example"));
        f.get<QPushButton>("AskGinCerts")->click();
        const DialogRecord input = f.responder.records(DialogRecord::Input).last();
        QCOMPARE(input.text, QStringLiteral("Please confirm or input your email address"));
        QCOMPARE(input.title, QStringLiteral("Email Address"));
        QCOMPARE(f.text("txtFromName"), QStringLiteral("Korvanel - Ask for Certificates"));
        QCOMPARE(f.text("txtNameTo"), QString());
        QCOMPARE(f.text("txtTo"), QStringLiteral("buyer@client.example"));
        QCOMPARE(f.text("txtCCto"), QStringLiteral("certs@firm.example"));
        // Note 10's number AB 12/26 - M1 and date 02/03/2026 go into the text with its leading
        // blank and doubled blanks as the window builds them.
        QCOMPARE(f.text("txtSubject"), QStringLiteral(" GIN certificates from AB 12/26 - M1,  Date - 02/03/2026"));
        QCOMPARE(f.text("txtMsg"),
                 QStringLiteral("Kindly send us the all the certificates from  AB 12/26 - M1,  Date - 02/03/2026"));
        QCOMPARE(f.text("txtAttach"), QString());
        QVERIFY(f.tabs()->isTabEnabled(frmGINList::CommunicationTab));
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::CommunicationTab));

        // Without a current item the item request fills the parties and stops there.
        f.tabs()->setCurrentIndex(frmGINList::GinDetailsTab);
        // A cancelled input empties To; with no item row clicked yet, the request then changes
        // neither the subject nor the tab.
        f.responder.answerCancel();
        f.get<QPushButton>("AskforItemCert")->click();
        QCOMPARE(f.text("txtTo"), QString());
        QCOMPARE(f.text("txtSubject"), QStringLiteral(" GIN certificates from AB 12/26 - M1,  Date - 02/03/2026"));
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::GinDetailsTab));

        // The item is one of note 10's, even after a click on another note.
        f.tabs()->setCurrentIndex(frmGINList::GinListTab);
        // Clicking note 11 makes it current on the list, but the items list still holds note 10's
        // rows and the request still names note 10.
        f.clickRow(f.notes(), Note11);
        f.tabs()->setCurrentIndex(frmGINList::GinDetailsTab);
        // Item row 1 holds the lot with blanks around it, as  L-12 ; the message shows it trimmed
        // to L-12.
        f.clickRow(f.items(), 1);
        f.responder.answerText(QStringLiteral("buyer@client.example"));
        f.get<QPushButton>("AskforItemCert")->click();
        QCOMPARE(f.text("txtSubject"), QStringLiteral("Certificate Request From AB 12/26 - M1,  Date - 02/03/2026"));
        QCOMPARE(f.text("txtMsg"), QStringLiteral("Kindly send us the certificate with Lot Number - L-12, from "
                                                  "AB 12/26 - M1,  Date - 02/03/2026"));
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::CommunicationTab));
    }

    void sendHandsTheTrimmedFormToTheMailRoutineAndShowsItsAnswer()
    {
        GinListDriver f;
        writeMailSettings(f.app);
        // The driver takes ownership through the unique_ptr, so w stays valid only while f lives.
        auto *w = new RecordingGINList;
        f.open(std::unique_ptr<frmGINList>(w));
        w->AskGinCerts_Click(); // brings the tab up
        // Padded values check that name, address, password and port are trimmed before they reach
        // the message.
        f.type("txtNameTo", QStringLiteral("  Ann Admin "));
        f.type("txtTo", QStringLiteral(" ann@warehouse.example"));
        f.type("txtPassword", QStringLiteral(" s3cret "));
        f.type("txtPort", QStringLiteral("587 "));
        f.type("txtAttach", QStringLiteral("/tmp/list.pdf"));
        // SSL starts checked, so this click turns it off and the message must carry false.
        f.click("chkSSL");

        f.click("cmdSend");
        QCOMPARE(w->sent.size(), 1);
        const GinListMail::Message &m = w->sent.first();
        // Name and address, each trimmed, are joined as name<address> with no blank between them.
        QCOMPARE(m.sTo, QStringLiteral("Ann Admin<ann@warehouse.example>"));
        QCOMPARE(m.sCCto, QStringLiteral("certs@firm.example"));
        // No note is open, so the note fields are empty; only the outer blanks of the form's
        // subject are dropped, the inner ones stay.
        QCOMPARE(m.sSubject, QStringLiteral("GIN certificates from ,  Date -"));
        QCOMPARE(m.sFrom, QStringLiteral("Korvanel - Ask for Certificates<certs@firm.example>"));
        QCOMPARE(m.sBody, QStringLiteral("Kindly send us the all the certificates from  ,  Date -"));
        QCOMPARE(m.sSmtpServer, QStringLiteral("smtp.firm.example"));
        QCOMPARE(m.iSmtpPort, quint16(587));
        QCOMPARE(m.sSmtpUser, QStringLiteral("certs"));
        QCOMPARE(m.sSmtpPword, QStringLiteral("s3cret"));
        QCOMPARE(m.sFilePath, QStringLiteral("/tmp/list.pdf"));
        QCOMPARE(m.bSmtpSSL, false);
        // Sampled inside SendMail: the label read Sending... and every part of the form was
        // disabled while the routine ran.
        QCOMPARE(w->statusWhileSending, QStringList{"Sending..."});
        QCOMPARE(w->formEnabledWhileSending, QList<bool>{false});
        // The routine's empty answer is shown as it is.
        QCOMPARE(f.text("Label11"), QString());
        QVERIFY(formEnabled(f));

        // The answer ok becomes the fixed text Message sent!, while any other answer is shown as
        // it came.
        w->answer = QStringLiteral("ok");
        f.click("cmdSend");
        QCOMPARE(f.text("Label11"), QStringLiteral("Message sent!"));
        w->answer = QStringLiteral("Relay refused");
        f.click("cmdSend");
        QCOMPARE(f.text("Label11"), QStringLiteral("Relay refused"));

        // A port that is no port is refused before anything is sent.
        f.type("txtPort", QStringLiteral("0"));
        f.click("cmdSend");
        // 0 is outside 1 to 65535, so the send is refused. The count stays at the three earlier
        // sends, the status keeps its last text and focus goes back to the port box.
        QCOMPARE(w->sent.size(), 3);
        QCOMPARE(f.lastMessage().text, QStringLiteral("The port must be a whole number from 1 to 65535."));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.text("Label11"), QStringLiteral("Relay refused"));
        QVERIFY(formEnabled(f));
        QVERIFY(f.hasFocus("txtPort"));

        // The password shows in no box, label or message.
        for (const DialogRecord &r : f.responder.records())
            QVERIFY(!r.text.contains(QStringLiteral("s3cret")));
        for (const QLabel *l : w->findChildren<QLabel *>())
            QVERIFY(!l->text().contains(QStringLiteral("s3cret")));
        // Echo mode Password masks the box, and the loops above check that no dialog or label
        // repeats the typed value.
        QCOMPARE(f.edit("txtPassword")->displayText().contains(QStringLiteral("s3cret")), false);
    }
};

PB_TEST_MAIN(TestGinListMail)
#include "tst_ginlist_mail.moc"
