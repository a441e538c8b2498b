/*
 * Shows both connection sections read at start-up in text boxes, but saves only the warehouse
 * (Log) section. The constructor wires Test to the start-up probe and Save to Command2_Click, then
 * fills the boxes from the module's configuration values. Saving first checks the warehouse boxes
 * one by one, then hands them to SaveLomagSettings. It reports a refused password or a failed
 * write, and on success it ends the program.
 */
#include "frmSqlConnection.h"
#include "ui_frmSqlConnection.h"

#include "Dialogs.h"
#include "IniFile.h"
#include "modWMSFunction.h"

#include <QDir>

frmSqlConnection::frmSqlConnection(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::frmSqlConnection>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    // Test ignores what is typed: TestLomagConnection probes the values in config(), so new
    // entries take part only after they are saved and the program has started again.
    connect(ui->Command3, &QPushButton::clicked, this, [] { modWMSFunction::TestLomagConnection(); });
    connect(ui->Command2, &QPushButton::clicked, this, &frmSqlConnection::Command2_Click);
    // Command1 has no function; "Windows Authentication" is read by nothing.
    Form_Load();
}

frmSqlConnection::~frmSqlConnection() = default;

// The ERP (Esc) boxes are filled here but never read back; only the Log boxes are saved.
void frmSqlConnection::Form_Load()
{
    using namespace modWMSFunction;
    ui->txtLogTermId->setText(sLogTermId());
    ui->txtLogTermAway->setText(sLogTermAway());
    ui->txtLogTermServer->setText(sLogTermServer());
    ui->txtLogTermUserName->setText(sLogTermUserName());
    ui->txtLogTermPassword->setText(sLogTermPassword());
    ui->txtLogTermDatabase->setText(sLogTermDatabase());
    ui->txtLogTermTimeOut->setText(sLogTermTimeOut());
    ui->txtEscTermId->setText(sEscTermId());
    ui->txtEscTermAway->setText(sEscTermAway());
    ui->txtEscTermServer->setText(sEscTermServer());
    ui->txtEscTermUserName->setText(sEscTermUserName());
    ui->txtEscTermPassword->setText(sEscTermPassword());
    ui->txtEscTermDatabase->setText(sEscTermDatabase());
    ui->txtEscTermTimeOut->setText(sEscTermTimeOut());
}

bool frmSqlConnection::boxesCanBeStored()
{
    // The password's own limit is checked on its stored form when saving.
    const std::pair<QLineEdit *, QLabel *> boxes[] = {
        {ui->txtLogTermId, ui->lblLogTermId},         {ui->txtLogTermAway, ui->lblLogTermAway},
        {ui->txtLogTermServer, ui->lblLogTermServer}, {ui->txtLogTermUserName, ui->lblLogTermUserName},
        {ui->txtLogTermDatabase, ui->lblLogTermDatabase}, {ui->txtLogTermTimeOut, ui->lblLogTermTimeOut},
    };
    // Stops at the first refused box, so each save reports only one problem. Its trimmed label is
    // quoted in the message and the box takes focus.
    for (const auto &[box, label] : boxes) {
        QString character;
        const IniFile::Refusal refusal = IniFile::refusal(box->text(), &character);
        if (refusal == IniFile::Refusal::None)
            continue;
        const QString name = u'"' + label->text().trimmed() + u'"';
        Vb::MsgBox(refusal == IniFile::Refusal::LineBreak
                       ? name + QStringLiteral(" may not contain a line break. Nothing was saved.")
                       : name + QStringLiteral(" contains the character \"") + character
                             + QStringLiteral("\", which the configuration file cannot hold. Nothing was saved."),
                   Vb::vbCritical, QStringLiteral("Error"));
        box->setFocus();
        return false;
    }
    return true;
}

void frmSqlConnection::Command2_Click()
{
    if (!boxesCanBeStored())
        return;
    using modWMSFunction::SaveResult;
    // TermDbType is left at its default because the window has no box for it.
    TerminalSettings settings;
    settings.TermId = ui->txtLogTermId->text();
    settings.TermAway = ui->txtLogTermAway->text();
    settings.TermServer = ui->txtLogTermServer->text();
    settings.TermUserName = ui->txtLogTermUserName->text();
    settings.TermPassword = ui->txtLogTermPassword->text();
    settings.TermDatabase = ui->txtLogTermDatabase->text();
    settings.TermTimeOut = ui->txtLogTermTimeOut->text();
    // Both failure cases return with the window still open, so the user can correct the values and
    // save again.
    switch (modWMSFunction::SaveLomagSettings(settings)) {
    case SaveResult::PasswordHasNoStoredForm:
        Vb::MsgBox(QStringLiteral("The password contains a character that cannot be stored in the configuration file. "
                                  "Please choose another password."),
                   Vb::vbCritical, QStringLiteral("Error"));
        return;
    case SaveResult::WriteFailed:
        Vb::MsgBox(QStringLiteral("The changes could not be saved to ")
                       + QDir::toNativeSeparators(modWMSFunction::configPath()) + u'.',
                   Vb::vbCritical, QStringLiteral("Error"));
        return;
    case SaveResult::Saved:
        break;
    }
    Vb::MsgBox(QStringLiteral("The changes have been saved. You need to restart the application"), Vb::vbExclamation);
    // Reached only on Saved. The program exits, and config() keeps its old values until then.
    modWMSFunction::EndProgram();
}
