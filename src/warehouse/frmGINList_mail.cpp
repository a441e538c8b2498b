// The certificate request mail on the "Communication" tab.

#include "frmGINList.h"
#include "ui_frmGINList.h"

#include "Dialogs.h"
#include "VbRuntime.h"

using namespace GinListRules;

namespace {

// The sender name is set here at setup and again by every request button, so an edited From name
// is overwritten each time a request is prepared.
const QString kFromName = QStringLiteral("Korvanel - Ask for Certificates");

} // namespace

// Fills the Communication tab from the mail settings and wires its three buttons. The settings are
// kept in m_mail, which fillRequestParties reads again, so this must run before any request button
// is clicked.
void frmGINList::setUpMail()
{
    m_mail = GinListMail::readSettings();
    ui->txtFromName->setText(kFromName);
    ui->txtFromEmail->setText(m_mail.FromEmail);
    ui->txtTo->setText(m_mail.AdminEmail);
    ui->txtNameTo->setText(QStringLiteral("Tarsel Aviation Ltd"));
    ui->txtCCto->setText(m_mail.AdminEmail);
    ui->txtSubject->setText(QStringLiteral("Ask for an Item Certicate"));
    ui->txtMsg->setPlainText(QStringLiteral("Δοκιμη Test\n"));
    ui->txtAttach->setText(QStringLiteral("c:\\email_test.txt"));
    ui->txtServer->setText(m_mail.SmtpServer);
    // 465 is the SMTP port for a connection that is encrypted from the start, which matches the
    // SSL box being checked below.
    ui->txtPort->setText(QStringLiteral("465"));
    ui->txtUsername->setText(m_mail.SmtpUser);
    ui->txtPassword->clear(); // typed by the user; never kept
    ui->chkSSL->setChecked(true);

    connect(ui->AskGinCerts, &QPushButton::clicked, this, &frmGINList::AskGinCerts_Click);
    connect(ui->AskforItemCert, &QPushButton::clicked, this, &frmGINList::AskforItemCert_Click);
    connect(ui->cmdSend, &QPushButton::clicked, this, &frmGINList::cmdSend_Click);
}

// Prepares the parties of a request. The address the user types becomes the To address, and
// whatever the box returns replaces it, even an empty text. The sender is always the settings'
// FromEmail, and the recipient's name is taken from Label5.
void frmGINList::fillRequestParties()
{
    const QString address = Vb::InputBox(QStringLiteral("Please confirm or input your email address"),
                                         QStringLiteral("Email Address"), QString());
    ui->txtFromName->setText(kFromName);
    ui->txtFromEmail->setText(m_mail.FromEmail);
    ui->txtNameTo->setText(ui->Label5->text());
    ui->txtTo->setText(address);
    // This reads the From box after the line above has set it, so the CC is always the settings'
    // sender address. Moving this line above that one would copy the old text instead.
    ui->txtCCto->setText(ui->txtFromEmail->text());
}

void frmGINList::showCommunication()
{
    ui->txtAttach->clear();
    ui->SSTab1->setTabEnabled(CommunicationTab, true);
    ui->SSTab1->setCurrentIndex(CommunicationTab);
}

// Asks for the certificates of the whole note. The note number (Label9) and date (Label8) feed
// both the subject and the message builders, then the tab is shown.
void frmGINList::AskGinCerts_Click()
{
    fillRequestParties();
    const QString number = ui->Label9->text();
    const QString date = ui->Label8->text();
    ui->txtSubject->setText(ginRequestSubject(number, date));
    ui->txtMsg->setPlainText(ginRequestMessage(number, date));
    // Clearing the attachment here means a prepared request never carries the path that setUpMail
    // put in the box.
    showCommunication();
}

void frmGINList::AskforItemCert_Click()
{
    fillRequestParties();
    // Without a current item the request ends here; the parties keep their new texts.
    if (m_item < 0 || m_item >= ui->lvGINItems->topLevelItemCount())
        return;
    // The item belongs to the note whose items are listed.
    const QString number = m_listed.documentNumber;
    const QString date = m_listed.date;
    ui->txtSubject->setText(itemRequestSubject(number, date));
    // The lot of the current row m_item goes into the message, together with the listed note's
    // number and date.
    ui->txtMsg->setPlainText(itemRequestMessage(itemText(ItemLot), number, date));
    showCommunication();
}

// Switches the server frame, the body frame and the Send button on or off together. cmdSend_Click
// turns them off before SendMail and back on after it, whatever SendMail answers.
void frmGINList::setMailFormEnabled(bool enabled)
{
    ui->FrameSMTP->setEnabled(enabled);
    ui->FrameBody->setEnabled(enabled);
    ui->cmdSend->setEnabled(enabled);
}

// A port that parsePort rejects (the box says 1 to 65535, so "0", "70000" or "abc") stops here
// with focus on the box, before anything is disabled. Otherwise every text is trimmed into a
// Message, and SendMail's answer is shown in Label11.
void frmGINList::cmdSend_Click()
{
    quint16 port = 0;
    if (!parsePort(ui->txtPort->text(), &port)) {
        Vb::MsgBox(QStringLiteral("The port must be a whole number from 1 to 65535."), Vb::vbExclamation,
                   QStringLiteral("Error"));
        ui->txtPort->setFocus(Qt::OtherFocusReason);
        return;
    }
    setMailFormEnabled(false);
    ui->Label11->setText(QStringLiteral("Sending..."));

    const auto box = [](const QLineEdit *e) { return Vb::trim(e->text()); };
    GinListMail::Message m;
    // mailParty joins the trimmed name and address into the single party text the Message expects
    // for To and From.
    m.sTo = mailParty(box(ui->txtNameTo), box(ui->txtTo));
    m.sCCto = box(ui->txtCCto);
    m.sSubject = box(ui->txtSubject);
    m.sFrom = mailParty(box(ui->txtFromName), box(ui->txtFromEmail));
    m.sBody = Vb::trim(ui->txtMsg->toPlainText());
    m.sSmtpServer = box(ui->txtServer);
    m.iSmtpPort = port;
    m.sSmtpUser = box(ui->txtUsername);
    // The password goes through the same trim, so spaces at either end of it are dropped.
    m.sSmtpPword = box(ui->txtPassword);
    m.sFilePath = box(ui->txtAttach);
    m.bSmtpSSL = ui->chkSSL->isChecked();
    const QString answer = SendMail(m);

    setMailFormEnabled(true);
    // Only the exact answer "ok" shows as success; any other text SendMail returns is shown as it
    // stands.
    ui->Label11->setText(answer == QStringLiteral("ok") ? QStringLiteral("Message sent!") : answer);
}

QString frmGINList::SendMail(const GinListMail::Message &)
{
    return QString();
}
