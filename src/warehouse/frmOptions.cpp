/*
 * Builds the options window, styles it and wires its controls, then Form_Load fills every tab from
 * the options row and from the company, warehouse and carrier queries. Reads go through
 * readOptions, and writes go through store, which treats zero written rows as a missing options
 * row and then reloads the module values. Every failure is routed through failed. While m_loading
 * is set, failed shows only the first failure, and when the connection is gone it shows the
 * lost-connection text instead of the specific message.
 */
#include "frmOptions.h"
#include "ui_frmOptions.h"

#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "modWMSFunction.h"
#include "options_rules.h"

#include <QTextOption>

using namespace WarehouseQueries;

namespace {

constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kNavy = 0x800000;

const QString kErrorTitle = QStringLiteral("Error");
const QString kNoOptionsRow = QStringLiteral("The warehouse options table (tslWMSOptions) has no row.");
const QString kNothingChanged = QStringLiteral("\nNothing was changed.");

// Colours a label's text through the WindowText palette role, after converting the colour value
// with VbColor::toColor.
void setForeColor(QWidget *label, quint32 color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, VbColor::toColor(color));
    label->setPalette(p);
}

// Builds the message for an id text that modWMSFunction::warehouseId does not turn into a number.
QString notAnId(const QString &text)
{
    return QStringLiteral("The warehouse id \"") + text + QStringLiteral("\" is not a whole number that fits.");
}

} // namespace

// setUpFiles runs before Form_Load because the folder and picture loaders read m_folders, m_logo
// and m_signature, which it fills.
frmOptions::frmOptions(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmOptions>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmOptions"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setLook();

    connect(ui->cmbLogWH, &QComboBox::activated, this, &frmOptions::cmbLogWH_Click);
    connect(ui->cmdAWHSet, &QPushButton::clicked, this, &frmOptions::cmdAWHSet_Click);
    connect(ui->cmdLomagDocSettings, &QPushButton::clicked, this, &frmOptions::cmdLomagDocSettings_Click);
    // QLineEdit emits textChanged for setText as well as for typing, so the previews also refresh
    // when the load fills the prefix boxes.
    connect(ui->txtGRNPrefix, &QLineEdit::textChanged, this,
            [this](const QString &prefix) { previewNote(ui->lblGRNPreview, prefix); });
    connect(ui->txtGINPrefix, &QLineEdit::textChanged, this,
            [this](const QString &prefix) { previewNote(ui->lblGINPreview, prefix); });
    setUpFiles();

    Form_Load();
}

frmOptions::~frmOptions() = default;

void frmOptions::setLook()
{
    for (QWidget *box : {static_cast<QWidget *>(ui->txtActiveWarehouseSymbol), static_cast<QWidget *>(ui->txtGRNPrefix),
                         static_cast<QWidget *>(ui->txtGINPrefix), static_cast<QWidget *>(ui->txtNameOnDocuments),
                         static_cast<QWidget *>(ui->txtCertsApproval)})
        Boxes::setBackColor(box, kLightYellow);
    setForeColor(ui->LogActiveWH, kBlue);
    setForeColor(ui->lblVariables, kNavy);
    // Centres the certificate text by changing the document's default text option, so the centring
    // applies to every paragraph of the box.
    QTextOption centred = ui->txtCertsApproval->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    ui->txtCertsApproval->document()->setDefaultTextOption(centred);
    for (QComboBox *combo : {ui->cmbLogWH, ui->cmbCarrierName})
        Boxes::keepTypedText(combo);
}

// The order matters. LomagCompany fills the company name, and Chk4ActiveWH fills the warehouse
// symbol and, through the prefix previews, lblGINPreview. LomagDocSettings needs all three for the
// certificate preview. m_loading brackets the calls so failed shows only one box.
void frmOptions::Form_Load()
{
    m_loading = true;
    m_loadFailureTold = false;
    ui->SSTab1->setCurrentIndex(GeneralTab);
    ui->SSTab1->setTabEnabled(Tab9, false);
    centreTabs();
    LomagCompany();
    FillWH();
    Chk4ActiveWH();
    LoadCompanyLogo();
    LoadSignature();
    LomagDocSettings();
    LoadLomagDocumentsFileFolders();
    ForwardersLoad();
    m_loading = false;
}

// Example: a window 800 wide with tabs 600 wide gives left = 100. If the window is narrower than
// the tabs, left is clamped to 0.
void frmOptions::centreTabs()
{
    // Centred in the window, which fills the main window's client area; never above the title
    // bar or off the left edge.
    QTabWidget *tabs = ui->SSTab1;
    const int left = qMax(0, (width() - tabs->width()) / 2);
    const int top = qMax(ui->XANTitleBar1->height(), (height() - tabs->height()) / 2);
    tabs->move(left, top);
}

// ---- own company

void frmOptions::LomagCompany()
{
    QString vat;
    if (!modWMSFunction::LoadOwnCompany(&vat)) {
        failed(QStringLiteral("The own company (contractor 1) could not be read."));
        return;
    }
    ui->logCompanyName->setText(modWMSFunction::sCompanyName);
    // The VAT number is added after a space to whatever caption the label already has.
    ui->LogVAT->setText(ui->LogVAT->text() + u' ' + Vb::trim(vat));
    ui->txtLogAddress->setPlainText(modWMSFunction::sCompanyAddress);
}

// ---- active warehouse

void frmOptions::FillWH()
{
    const Reply<QList<WarehouseRow>> rows = warehouses();
    if (!rows.ok) {
        failed(QStringLiteral("The warehouses could not be read."), rows.error);
        return;
    }
    QStringList names;
    for (const WarehouseRow &w : rows.value)
        names.append(Vb::rtrim(w.Nazwa));
    // Boxes::refill replaces the combo's entries with the names, right-trimmed.
    Boxes::refill(ui->cmbLogWH, names);
}

void frmOptions::cmbLogWH_Click()
{
    // Looks the warehouse up by the combo's text. The id it finds in lblWHID is what
    // cmdAWHSet_Click later stores.
    const Reply<QList<WarehouseRow>> rows = warehousesNamed(ui->cmbLogWH->currentText());
    if (!rows.ok) {
        failed(QStringLiteral("The warehouses could not be read."), rows.error);
        return;
    }
    // Of warehouses that share the name, the last one counts; no match keeps the last pick.
    if (!rows.value.isEmpty())
        ui->lblWHID->setText(Vb::rtrim(rows.value.last().IDMagazynu));
}

// When no active warehouse is stored, the lookup is skipped but the prefixes are still filled. A
// bad id or a failed query returns early, leaving the prefix boxes as they were.
void frmOptions::Chk4ActiveWH()
{
    const std::optional<OptionsRow> options = readOptions();
    if (!options)
        return;
    // An options row without an active warehouse (NULL) shows none.
    const QString stored = Vb::trim(options->ActiveWarehouseID);
    if (!stored.isEmpty()) {
        const std::optional<qint32> id = modWMSFunction::warehouseId(stored);
        if (!id) {
            failed(notAnId(stored));
            return;
        }
        const Reply<QList<WarehouseRow>> rows = warehousesWithId(*id);
        if (!rows.ok) {
            failed(QStringLiteral("The warehouses could not be read."), rows.error);
            return;
        }
        // Each row overwrites the name and symbol, so the last row shown wins. With no rows, both
        // keep their earlier text.
        for (const WarehouseRow &w : rows.value) {
            ui->LogActiveWH->setText(w.Nazwa);
            ui->txtActiveWarehouseSymbol->setText(w.Symbol);
        }
    }
    ui->txtGRNPrefix->setText(Vb::trim(options->GRNPrefix));
    ui->txtGINPrefix->setText(Vb::trim(options->GINPrefix));
}

void frmOptions::cmdAWHSet_Click()
{
    // lblWHID stays empty until cmbLogWH_Click finds a warehouse, so an empty label means nothing
    // has been picked yet.
    const QString picked = ui->lblWHID->text();
    if (picked.isEmpty()) {
        Vb::MsgBox(QStringLiteral("Select a warehouse from the list first."), Vb::vbExclamation, kErrorTitle);
        return;
    }
    const std::optional<qint32> id = modWMSFunction::warehouseId(picked);
    if (!id) {
        failed(notAnId(picked));
        return;
    }
    // The id is stored as a number, not as the label's text.
    if (!store({{OptionsColumn::ActiveWarehouseID, *id}}))
        return;
    ui->LogActiveWH->setText(ui->cmbLogWH->currentText());
    Vb::MsgBox(QStringLiteral("The Active Warehouse is changed!"), Vb::vbInformation, QStringLiteral("Update"));
    // The name and symbol as stored, and the stored prefixes over any unsaved edit.
    Chk4ActiveWH();
}

// ---- document settings

void frmOptions::previewNote(QLabel *preview, const QString &prefix)
{
    // The preview combines the prefix with the symbol box's current text. It is redrawn only when
    // a prefix changes, not when the symbol alone changes.
    preview->setText(OptionsRules::notePreview(prefix, ui->txtActiveWarehouseSymbol->text()));
}

// Reads the options row afresh. The GIN prefix is set before the certificate preview is built,
// because that setText updates lblGINPreview through textChanged, and certsPreview reads that
// label.
void frmOptions::LomagDocSettings()
{
    const std::optional<OptionsRow> options = readOptions();
    if (!options)
        return;
    const QString certsText = Vb::trim(options->CertsPrintoutText);
    ui->txtGRNPrefix->setText(Vb::trim(options->GRNPrefix));
    ui->txtGINPrefix->setText(Vb::trim(options->GINPrefix));
    ui->txtNameOnDocuments->setText(Vb::trim(options->NameOnDocuments));
    ui->txtCertsApproval->setPlainText(certsText);
    ui->lblCertsTextPreview->setText(
        OptionsRules::certsPreview(ui->logCompanyName->text(), certsText, ui->lblGINPreview->text()));
}

void frmOptions::cmdLomagDocSettings_Click()
{
    // All four columns go into one store call, so they are saved together or not at all. The box
    // texts are stored untrimmed, although loading trims them.
    if (!store({{OptionsColumn::GRNPrefix, ui->txtGRNPrefix->text()},
                {OptionsColumn::GINPrefix, ui->txtGINPrefix->text()},
                {OptionsColumn::NameOnDocuments, ui->txtNameOnDocuments->text()},
                {OptionsColumn::CertsPrintoutText, ui->txtCertsApproval->toPlainText()}}))
        return;
    Vb::MsgBox(QStringLiteral("The Lomag Documents Setting is changed!"), Vb::vbInformation, QStringLiteral("Update"));
}

// ---- statements

std::optional<OptionsRow> frmOptions::readOptions()
{
    // Both a failed query and a missing row are reported through failed and give nullopt, so
    // callers only need to check for a value.
    const Reply<std::optional<OptionsRow>> options = wmsOptions();
    if (!options.ok) {
        failed(QStringLiteral("The warehouse options could not be read."), options.error);
        return std::nullopt;
    }
    if (!options.value)
        failed(kNoOptionsRow);
    return options.value;
}

// Writes the given columns of the options row. A successful statement that touched no rows means
// the row is missing, so it is reported and false is returned. The on-screen change should be made
// only when this returns true.
bool frmOptions::store(const QList<OptionValue> &values)
{
    const Reply<int> written = storeOptions(values);
    if (!written.ok) {
        failed(QStringLiteral("The setting could not be stored.") + kNothingChanged, written.error);
        return false;
    }
    if (written.value == 0) {
        failed(kNoOptionsRow + kNothingChanged);
        return false;
    }
    // The rest of the warehouse wing reads the module values: give them the change now.
    modWMSFunction::LoadWMSOptions();
    return true;
}

void frmOptions::failed(const QString &what, const QString &why)
{
    // A load that fails tells its first failure only; the later steps would only repeat it.
    if (m_loading) {
        if (m_loadFailureTold)
            return;
        m_loadFailureTold = true;
    }
    // m_loadFailureTold is already set at this point, so during a load a lost connection also
    // counts as the one failure shown.
    if (!connectionAlive()) {
        Vb::MsgBox(kConnectionLost, Vb::vbCritical, kErrorTitle);
        return;
    }
    Vb::MsgBox(why.isEmpty() ? what : what + u'\n' + why, Vb::vbCritical, kErrorTitle);
}

// ---- window

void frmOptions::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, so centreTabs works with the new window size.
    ChildHost::Window::resizeEvent(event);
    centreTabs();
}
