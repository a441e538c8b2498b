#include "frmSqlConnection.h"
#include "ui_frmSqlConnection.h"

#include "Dialogs.h"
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
    connect(ui->Command3, &QPushButton::clicked, this, [] { modWMSFunction::TestLomagConnection(); });
    connect(ui->Command2, &QPushButton::clicked, this, &frmSqlConnection::Command2_Click);
    // Command1 has no function; "Windows Authentication" is read by nothing.
    Form_Load();
}

frmSqlConnection::~frmSqlConnection() = default;

void frmSqlConnection::Form_Load()
{
    using namespace modWMSFunction;
    ui->txtLogTermId->setText(sLogTermId);
    ui->txtLogTermAway->setText(sLogTermAway);
    ui->txtLogTermServer->setText(sLogTermServer);
    ui->txtLogTermUserName->setText(sLogTermUserName);
    ui->txtLogTermPassword->setText(sLogTermPassword);
    ui->txtLogTermDatabase->setText(sLogTermDatabase);
    ui->txtLogTermTimeOut->setText(sLogTermTimeOut);
    ui->txtEscTermId->setText(sEscTermId);
    ui->txtEscTermAway->setText(sEscTermAway);
    ui->txtEscTermServer->setText(sEscTermServer);
    ui->txtEscTermUserName->setText(sEscTermUserName);
    ui->txtEscTermPassword->setText(sEscTermPassword);
    ui->txtEscTermDatabase->setText(sEscTermDatabase);
    ui->txtEscTermTimeOut->setText(sEscTermTimeOut);
}

void frmSqlConnection::Command2_Click()
{
    using modWMSFunction::SaveResult;
    const SaveResult result = modWMSFunction::SaveLomagSettings(
        {ui->txtLogTermId->text(), ui->txtLogTermAway->text(), ui->txtLogTermServer->text(),
         ui->txtLogTermUserName->text(), ui->txtLogTermPassword->text(), ui->txtLogTermDatabase->text(),
         ui->txtLogTermTimeOut->text()});
    switch (result) {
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
    modWMSFunction::EndProgram();
}
