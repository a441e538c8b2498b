/*
 * Keeps one trip-expense preview window alive through a function-local QPointer, so Open reuses it
 * while it exists and builds a new one once it has been deleted. Open stores the source grid and
 * copies it into the ListPreview table at once. PrintPL later rebuilds the table from that same
 * grid, so the printout follows edits made after opening. Both paths pass the icon and
 * column-width check boxes to mdlImportLVTR::ImportGrid through a fill callback that ListPreview
 * calls with the table and a fit width.
 */
#include "frmPreviewTripExpenses.h"
#include "ui_frmPreviewTripExpenses.h"

#include "ChildHost.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "ListPreview.h"
#include "mdlImportLVTR.h"


namespace {

// The one preview that is open.
QPointer<frmPreviewTripExpenses> &openPreview()
{
    // The QPointer turns null when the preview is deleted, so Open then makes a new window instead
    // of reusing a dangling one.
    static QPointer<frmPreviewTripExpenses> preview;
    return preview;
}

} // namespace

frmPreviewTripExpenses::frmPreviewTripExpenses(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmPreviewTripExpenses>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPreviewTripExpenses"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_preview = new ListPreview(ui->picScroll, ui->picTarget, ui->hscScroll, ui->vscScroll, this);
    connect(ui->ButPrev, &StyledButton::Click, this, &frmPreviewTripExpenses::PrintPL);
    m_preview->SetPageSize();
}

frmPreviewTripExpenses::~frmPreviewTripExpenses() = default;

frmPreviewTripExpenses *frmPreviewTripExpenses::current()
{
    return openPreview();
}

frmPreviewTripExpenses *frmPreviewTripExpenses::Open(DataGrid *source)
{
    QPointer<frmPreviewTripExpenses> &preview = openPreview();
    if (!preview)
        preview = new frmPreviewTripExpenses;
    // A null source is stored too; the table then keeps whatever was copied before.
    preview->m_source = source;
    if (source)
        preview->TransferDataList(*source);
    ChildHost::AddChild(preview, true);
    return preview;
}

clsTablePrint &frmPreviewTripExpenses::cTP()
{
    return m_preview->table();
}

QImage frmPreviewTripExpenses::page() const
{
    return ui->picTarget->image();
}

void frmPreviewTripExpenses::TransferDataList(const DataGrid &G)
{
    const bool icons = ui->chkIcons->isChecked();
    m_preview->drawTable([&G, icons](clsTablePrint &table, float fitWidth) {
        mdlImportLVTR::ImportGrid(mdlImportLVTR::sReportTitle, table, G, fitWidth, icons);
    }, ui->chkColWidth->isChecked());
    m_copied = true;
}

void frmPreviewTripExpenses::PrintPL()
{
    // Returns before asking anything when no grid is attached and no list was ever copied.
    if (!m_source && !m_copied)
        return;
    if (Vb::MsgBox(QStringLiteral("Print this Trip Expense Report?"), Vb::vbOKCancel | Vb::vbInformation,
                   QStringLiteral("Print"))
        != Vb::vbOK)
        return;
    // The list as it is now, under the title stored now; a list whose window has gone prints as
    // last copied.
    const QPointer<DataGrid> source = m_source;
    const bool icons = ui->chkIcons->isChecked();
    const auto fill = [source, icons](clsTablePrint &table, float fitWidth) {
        if (source)
            mdlImportLVTR::ImportGrid(mdlImportLVTR::sReportTitle, table, *source, fitWidth, icons);
    };
    // Only a Failed result is reported; any other outcome passes without a message.
    if (m_preview->printTable(fill, ui->chkColWidth->isChecked()) == ListPreview::Printed::Failed)
        Vb::MsgBox(QStringLiteral("The trip expense report could not be printed."), Vb::vbExclamation,
                   QStringLiteral("Print"));
}
