/*
 * Shows the payroll report's list as a printable table and prints it on request. The constructor
 * sets up a ListPreview over the scroll picture, sizes an empty page and then copies the report's
 * list if the report is still open. TransferDataList and PrintPL both fill the table through
 * mdlImportLVPR::ImportGrid, reading the icon and column-width check boxes at the moment of the
 * call. ReportBusy shows the wait cursor on the report window for the length of a copy, and print
 * falls back to the copy already drawn once the report is gone.
 */
#include "frmPreviewPayroll.h"
#include "ui_frmPreviewPayroll.h"

#include "DataGrid.h"
#include "Dialogs.h"
#include "ListPreview.h"
#include "mdlImportLVPR.h"
#include "payroll_walk.h"

#include <QPointer>

namespace {

// The report shows the hourglass while its list is copied.
class ReportBusy
{
public:
    ReportBusy()
        : m_report(PayrollWalk::reportWindow())
    {
        if (m_report)
            m_report->setCursor(Qt::WaitCursor);
    }
    ~ReportBusy()
    {
        if (m_report)
            m_report->unsetCursor();
    }
    ReportBusy(const ReportBusy &) = delete;
    ReportBusy &operator=(const ReportBusy &) = delete;

private:
    // A QPointer, so a report window destroyed while the guard lives becomes null and the
    // destructor leaves it alone.
    QPointer<QWidget> m_report;
};

} // namespace

frmPreviewPayroll::frmPreviewPayroll(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmPreviewPayroll>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPreviewPayroll"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_preview = new ListPreview(ui->picScroll, ui->picTarget, ui->hscScroll, ui->vscScroll, this);
    connect(ui->ButPrev, &StyledButton::Click, this, &frmPreviewPayroll::print);

    // Load: one empty page, then the report's list as it is now.
    {
        // The busy guard covers only SetPageSize; TransferDataList sets up its own guard.
        const ReportBusy busy;
        m_preview->SetPageSize();
    }
    // Without an open report the preview stays an empty page and m_copied stays false, so Print
    // then does nothing.
    if (const DataGrid *list = PayrollWalk::reportList())
        TransferDataList(*list);
}

frmPreviewPayroll::~frmPreviewPayroll() = default;

clsTablePrint &frmPreviewPayroll::cTP()
{
    return m_preview->table();
}

void frmPreviewPayroll::TransferDataList(const DataGrid &grid)
{
    const ReportBusy busy;
    // Both check boxes are read once here, before the fill runs.
    const bool icons = ui->chkIcons->isChecked();
    m_preview->drawTable([&grid, icons](clsTablePrint &table, float fitWidth) {
        mdlImportLVPR::ImportGrid(table, grid, fitWidth, icons);
    }, ui->chkColWidth->isChecked());
    // Records that the table holds a copy, which lets print() still work after the report closes.
    m_copied = true;
}

void frmPreviewPayroll::print()
{
    // While the report is open its list is imported again, so the print-out follows its current
    // rows rather than the drawn copy.
    if (const DataGrid *list = PayrollWalk::reportList())
        PrintPL(*list);
    else if (m_copied) // the report has been closed: the copy shown is printed as it stands
        askAndPrint([](clsTablePrint &, float) {}, false);
}

void frmPreviewPayroll::PrintPL(const DataGrid &grid)
{
    const bool icons = ui->chkIcons->isChecked();
    askAndPrint([&grid, icons](clsTablePrint &table, float fitWidth) {
        mdlImportLVPR::ImportGrid(table, grid, fitWidth, icons);
    }, ui->chkColWidth->isChecked());
}

void frmPreviewPayroll::askAndPrint(const std::function<void(clsTablePrint &, float)> &fill, bool fitToPage)
{
    // Any answer but OK, including closing the box, cancels without printing.
    if (Vb::MsgBox(QStringLiteral("Print this Payroll Report?"), Vb::vbOKCancel | Vb::vbInformation,
                   QStringLiteral("Printing")) != Vb::vbOK)
        return;
    // Only a Failed result is reported; every other result passes without a message.
    if (m_preview->printTable(fill, fitToPage) == ListPreview::Printed::Failed)
        Vb::MsgBox(QStringLiteral("The payroll report could not be printed."), Vb::vbExclamation,
                   QStringLiteral("Printing"));
}
