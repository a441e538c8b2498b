// The folders, the logo and signature pictures and the carriers' tracking links.

#include "frmOptions.h"
#include "ui_frmOptions.h"

#include "AppFolder.h"
#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "VbRuntime.h"
#include "modGetOpenFolder.h"
#include "modWMSFunction.h"
#include "options_rules.h"

#include <QMouseEvent>

using namespace WarehouseQueries;

// Pairs each of the eight folders with its box, button, column and a pointer to its OptionsRow
// field. The pointer lets one loop load every folder and one handler store any of them. The list
// order decides nothing beyond the order of connection.
void frmOptions::setUpFiles()
{
    using C = OptionsColumn;
    using R = OptionsRow;
    m_folders = {
        {ui->txtGRNPath, ui->cmdGRNFolderSet, C::GRNFilePath, &R::GRNFilePath,
         QStringLiteral("The GRN File Path is changed!")},
        {ui->txtGINPath, ui->cmdGINFolderSet, C::GinFilePath, &R::GinFilePath,
         QStringLiteral("The GIN File Path is changed!")},
        {ui->txtImagesPath, ui->cmdImagesPath, C::ImagesFilePath, &R::ImagesFilePath,
         QStringLiteral("The Image File Path is changed!")},
        {ui->txtTempCertGenPath, ui->cbTempCertGenPath, C::TempCertFilePath, &R::TempCertFilePath,
         QStringLiteral("The Temporary folder for Certificates File Path is changed!")},
        {ui->txtCurrCertsFolder, ui->cmdtxtCurrCerts, C::CurrentCertsFilePath, &R::CurrentCertsFilePath,
         QStringLiteral("The folder for Produced Certificates File Path is changed!")},
        {ui->txtVouchersFolder, ui->cmdVouchers, C::VouchersFilePath, &R::VouchersFilePath,
         QStringLiteral("The folder for Vouchers File Path is changed!")},
        {ui->txtInvoicesFolder, ui->cmdInvoices, C::InvoicesFilePath, &R::InvoicesFilePath,
         QStringLiteral("The folder for Invoices File Path is changed!")},
        {ui->txtPOFolder, ui->cmdPO, C::POFilePath, &R::POFilePath,
         QStringLiteral("The folder for Purchase Orders File Path is changed!")},
    };
    for (const Folder &folder : std::as_const(m_folders))
        connect(folder.button, &QPushButton::clicked, this, [this, folder] { setFolder(folder); });

    m_logo = {ui->imgCompanyLogo, C::CompanyLogoFilePath, &R::CompanyLogoFilePath,
              QStringLiteral("The company logo has been changed!")};
    m_signature = {ui->imgSignature, C::DocumentSignatureFilePath, &R::DocumentSignatureFilePath,
                   QStringLiteral("The Signature has been changed!")};
    // The picture labels have no click signal, so their double-clicks reach this window through
    // eventFilter.
    ui->imgCompanyLogo->installEventFilter(this);
    ui->imgSignature->installEventFilter(this);

    connect(ui->cmbCarrierName, &QComboBox::activated, this, &frmOptions::cmbCarrierName_Click);
    connect(ui->cmbForwarderSave, &QPushButton::clicked, this, &frmOptions::cmbForwarderSave_Click);
}

// ---- folders

void frmOptions::LoadLomagDocumentsFileFolders()
{
    const std::optional<OptionsRow> options = readOptions();
    if (!options)
        return;
    for (const Folder &folder : std::as_const(m_folders))
        folder.box->setText(Vb::trim((*options).*folder.stored));
}

// An empty answer from PickedFolder is taken as a cancel. OptionsRules::storedFolder turns the
// picked path into the form that is stored, and the box shows that form only after store succeeds.
void frmOptions::setFolder(const Folder &folder)
{
    modGetOpenFolder::PickFolder(this);
    const QString picked = modGetOpenFolder::PickedFolder();
    if (picked.isEmpty())
        return; // cancelled: the stored folder stays
    const QString stored = OptionsRules::storedFolder(picked);
    if (!store({{folder.column, stored}}))
        return;
    folder.box->setText(stored);
    Vb::MsgBox(folder.message, Vb::vbInformation, QStringLiteral("Update"));
}

// ---- pictures

void frmOptions::LoadCompanyLogo()
{
    loadPicture(m_logo);
}

void frmOptions::LoadSignature()
{
    loadPicture(m_signature);
}

// Each picture reads the options row afresh. When the row cannot be read, the label is left as it
// was, without the fallback picture.
void frmOptions::loadPicture(const Picture &picture)
{
    const std::optional<OptionsRow> options = readOptions();
    if (!options)
        return;
    showPicture(picture.image, (*options).*picture.stored);
}

// The stored picture is shown only when its path is non-empty, the file exists and it loads as a
// picture. Every other case falls back.
void frmOptions::showPicture(QLabel *image, const QString &path)
{
    if (!path.isEmpty() && modWMSFunction::FileExists(path)) {
        const QPixmap stored(path);
        if (!stored.isNull()) {
            image->setPixmap(stored);
            return;
        }
    }
    // A fallback that cannot be shown either leaves the picture empty.
    image->setPixmap(QPixmap(AppFolder::file(QStringLiteral("bin/images/no-image.jpg"))));
}

// The chosen file is remembered even when it is not a picture, so the dialog reopens there. Unlike
// folders, the path is stored exactly as chosen, and the label changes only after the store
// succeeds.
void frmOptions::changePicture(const Picture &picture)
{
    const QString file = Platform::getOpenFileName(this, QStringLiteral("Open"), m_cdFileName,
                                                   QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.gif)"));
    if (file.isEmpty())
        return;
    m_cdFileName = file;
    const QPixmap chosen(file);
    if (chosen.isNull())
        return; // not a picture: nothing to show or store
    if (!store({{picture.column, file}}))
        return;
    picture.image->setPixmap(chosen);
    Vb::MsgBox(picture.message, Vb::vbInformation, QStringLiteral("Update"));
}

void frmOptions::ShowNonModalOpenDialog()
{
    const QString file =
        Platform::getOpenFileName(nullptr, QStringLiteral("Select a file"), QString(), QStringLiteral("All Files (*)"));
    if (!file.isEmpty())
        Vb::MsgBox(QStringLiteral("Selected File: ") + file, Vb::vbOKOnly);
}

// ---- carriers

void frmOptions::ForwardersLoad()
{
    // The carrier names are trimmed before they fill the combo, and Boxes::refill replaces its
    // earlier entries.
    const Reply<QStringList> names = carrierNames();
    if (!names.ok) {
        failed(QStringLiteral("The carriers could not be read."), names.error);
        return;
    }
    QStringList trimmed;
    for (const QString &name : names.value)
        trimmed.append(Vb::trim(name));
    Boxes::refill(ui->cmbCarrierName, trimmed);
}

void frmOptions::cmbCarrierName_Click()
{
    // The link box is cleared first, so a failed lookup leaves it empty rather than showing the
    // previous carrier's link.
    ui->txtCarrierURL->clear();
    const Reply<QString> link = forwarderLink(Vb::trim(ui->cmbCarrierName->currentText()));
    if (!link.ok) {
        failed(QStringLiteral("The carrier's tracking link could not be read."), link.error);
        return;
    }
    ui->txtCarrierURL->setText(link.value);
}

void frmOptions::cmbForwarderSave_Click()
{
    // Stored under the name as it stands in the box: a typed name that is not in the list
    // becomes a carrier of its own.
    const Reply<LinkStored> stored = storeForwarderLink(ui->cmbCarrierName->currentText(), ui->txtCarrierURL->text());
    if (!stored.ok) {
        failed(QStringLiteral("The tracking link could not be stored.") + QStringLiteral("\nNothing was changed."),
               stored.error);
        return;
    }
    // LinkStored tells whether an existing carrier's link was replaced or a new carrier row was
    // added, and the box says which.
    if (stored.value == LinkStored::Updated)
        Vb::MsgBox(QStringLiteral("The Forwarder URL is updated!"), Vb::vbInformation, QStringLiteral("Updated"));
    else
        Vb::MsgBox(QStringLiteral("The Forwarder URL is Add!"), Vb::vbInformation, QStringLiteral("Added"));
}

// ---- events

bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // A left double-click on either picture starts its change and is consumed. All other events go
    // on to the default handling.
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ui->imgCompanyLogo) {
            changePicture(m_logo);
            return true;
        }
        if (watched == ui->imgSignature) {
            changePicture(m_signature);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
