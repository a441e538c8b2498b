/*
 * Builds the payroll report of one salary period. rebuild lists every employee, fills each row's
 * salary, deductions and net, sums them into the total labels, and then lets the chosen option
 * remove the rows its view does not keep. Each period pick or option change runs rebuild.
 * ShowRecordCount writes the current row into Functions::lPayrollRow, and Form_Activate and
 * Form_Unload set and clear Functions::bPayrollReportOpen, which the employee payroll window reads
 * for its record walk. The print preview adds one summary block per build and hands the list to a
 * preview window; the Excel button copies the grid.
 */
#include "frmPayrollReport.h"
#include "ui_frmPayrollReport.h"

#include "ChildHost.h"
#include "EmployeeStore.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "GridExport.h"
#include "GridLook.h"
#include "SalaryPeriodStore.h"
#include "VbRuntime.h"
#include "frmPreviewPayroll.h"
#include "payroll_forms.h"
#include "payroll_rules.h"
#include "payroll_ui.h"

#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int kRightButton = 2;
// Cell alignment code for the amount columns.
constexpr int kRight = 6;
// Grid column indexes, in the order the columns are added.
enum Column { Signature, Name, Salary, Deductions, Net };

// The main window shows the hourglass while the list is built and viewed.
class Busy
{
public:
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

} // namespace

frmPayrollReport::frmPayrollReport(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmPayrollReport>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPayrollReport"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setTitleBar(ui->XANTitleBar1);
    // The report opens at the top-left corner of its parent.
    move(0, 0);

    m_mnuFile = new QMenu(QStringLiteral("File"), this);
    m_mnuFile->setObjectName(QStringLiteral("MnuFile"));
    const auto item = [this](const char *name, const QString &caption, void (frmPayrollReport::*handler)()) {
        QAction *action = m_mnuFile->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_mnuVP = item("mnuVP", QStringLiteral("View Payroll"), &frmPayrollReport::mnuVP_Click);
    m_mnuVD = item("mnuVD", QStringLiteral("View Deductions"), &frmPayrollReport::mnuVD_Click);
    m_mnuFile->addSeparator();
    m_mnuSD = item("mnuSD", QStringLiteral("Add Short to Deductions"), &frmPayrollReport::mnuSD_Click);
    // Stays off until rowSelected finds a row whose menu allows it.
    m_mnuSD->setEnabled(false);

    Boxes::keepTypedText(ui->Combo4);
    connect(ui->Combo4, &QComboBox::activated, this, &frmPayrollReport::rebuild);
    for (QRadioButton *option : {ui->Option1, ui->Option2, ui->Option3}) {
        // toggled fires for both the radio that turns off and the one that turns on; only the one
        // that turns on rebuilds, so a switch builds once.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                rebuild();
        });
    }
    connect(ui->StyledButton1, &StyledButton::Click, this, &frmPayrollReport::excelCopy);
    connect(ui->ButPrev, &StyledButton::Click, this, &frmPayrollReport::printPreview);

    DataGrid *list = ui->listEntries;
    GridLook::dressList(list);
    connect(list, &DataGrid::Click, this, &frmPayrollReport::rowSelected);
    // Moving the current row updates both the counter and the menu.
    connect(list, &DataGrid::RowColChanged, this, [this] {
        ShowRecordCount();
        rowSelected();
    });
    connect(list, &DataGrid::MouseUp, this, &frmPayrollReport::listEntries_MouseUp);

    // Load: the columns, the periods, then the list of the current period.
    list->setRedraw(false);
    list->AddColumn(QStringLiteral("Employee Signature"), 120);
    list->AddColumn(QStringLiteral("                         Name"), 250);
    list->AddColumn(QStringLiteral("      Salary"), 80);
    list->AddColumn(QStringLiteral("     Deductions"), 80);
    list->AddColumn(QStringLiteral("     Net Salary"), 80);
    list->setRedraw(true);
    list->Refresh();
    LOadcombo4();
    // The first build uses the period LOadcombo4 just put in the box.
    rebuild();
}

frmPayrollReport::~frmPayrollReport() = default;

QString frmPayrollReport::period() const
{
    // The trimmed period is used for the amounts and for the summary title.
    return Vb::trim(ui->Combo4->currentText());
}

void frmPayrollReport::LOadcombo4()
{
    Boxes::refill(ui->Combo4, SalaryPeriodStore::periods());
    if (const auto current = SalaryPeriodStore::lastCurrent())
        ui->Combo4->setEditText(*current);
}

// ---- building the list ----------------------------------------------------------------------

void frmPayrollReport::rebuild()
{
    // Every choice builds the list from the database anew before a view takes rows out.
    const Busy busy;
    // TotalSalary runs inside ListEmployees, before the view removes rows, so the total labels
    // cover every employee and not just the rows shown.
    ListEmployees();
    if (ui->Option1->isChecked())
        ViewALLrecordsME();
    else if (ui->Option2->isChecked())
        ViewWSalary();
    else if (ui->Option3->isChecked())
        ViewShSalary();
}

void frmPayrollReport::ListEmployees()
{
    DataGrid *list = ui->listEntries;
    list->setRedraw(false);
    list->Clear();
    // Clear removed any summary block, so the next preview or copy may add it again.
    m_summaryAdded = false;
    // A table that cannot be read lists nobody.
    for (const EmployeeStore::Employee &e : EmployeeStore::all()) {
        // The signature column is left empty; the name goes in bold.
        const int row = list->AddItem(QString());
        list->setCellFontBold(row, Name, true);
        list->setCellText(row, Name, Vb::trim(e.EName));
    }
    list->setRedraw(true);
    list->Refresh();
    ShowRecordCount();
    ViewALLRecords();
}

void frmPayrollReport::ViewALLRecords()
{
    DataGrid *list = ui->listEntries;
    // The list is drawn once before redraw is switched off for the cell writes.
    list->Refresh();
    list->setRedraw(false);
    const QString when = period();
    for (int row = 0; row < list->RowCount(); ++row) {
        // The name is read back from the grid cell, trimmed, and looked up for the current period.
        const PayrollReport::Amounts a = PayrollReport::amountsOf(Vb::trim(list->CellText(row, Name)), when);
        list->setCellText(row, Salary, PayrollReport::amountText(a.salary));
        list->setCellText(row, Deductions, PayrollReport::amountText(a.deductions));
        list->setCellText(row, Net, PayrollReport::amountText(a.net));
        for (int col : {Salary, Deductions, Net})
            list->setCellAlignment(row, col, kRight);
    }
    list->setRedraw(true);
    list->Refresh();
    TotalSalary();
}

PayrollReport::RowCells frmPayrollReport::cellsOf(int row) const
{
    const DataGrid *list = ui->listEntries;
    return {list->CellText(row, Salary), list->CellText(row, Deductions), list->CellText(row, Net)};
}

void frmPayrollReport::TotalSalary()
{
    // Rows are passed as cell text; breakdownOf works from those texts.
    QList<PayrollReport::RowCells> rows;
    for (int row = 0; row < ui->listEntries->RowCount(); ++row)
        rows.append(cellsOf(row));
    const PayrollReport::Breakdown b = PayrollReport::breakdownOf(rows);
    ui->TS->setText(PayrollReport::amountText(b.salary));
    ui->TD->setText(PayrollReport::amountText(b.deductions));
    ui->Label4->setText(PayrollReport::amountText(b.subTotal));
    ui->Label7->setText(PayrollReport::amountText(b.shortage));
    ui->NT->setText(PayrollReport::amountText(b.total));
}

// ---- views ----------------------------------------------------------------------------------

void frmPayrollReport::applyView(PayrollReport::View view)
{
    // The grid draws itself whole after every change while Redraw is on: the walk draws nothing,
    // and the list is drawn once as the view leaves it.
    DataGrid *list = ui->listEntries;
    const bool redraw = list->Redraw();
    list->setRedraw(false);
    // A row is skipped only when it is kept, since RemoveItem moves the next row into the same
    // index; with four rows and row 1 removed, the old row 2 is checked next at index 1.
    for (int row = 0; row < list->RowCount();) {
        if (PayrollReport::keeps(view, cellsOf(row)))
            ++row;
        else
            list->RemoveItem(row);
    }
    list->Refresh();
    // The redraw state from before the walk is put back, so a caller that had turned it off keeps
    // it off.
    list->setRedraw(redraw);
    // The counter is updated because the row count may have dropped.
    ShowRecordCount();
}

void frmPayrollReport::ViewALLrecordsME()
{
    applyView(PayrollReport::View::All);
}

void frmPayrollReport::ViewWSalary()
{
    applyView(PayrollReport::View::WithSalary);
}

void frmPayrollReport::ViewShSalary()
{
    applyView(PayrollReport::View::ShortSalary);
}

void frmPayrollReport::ADDrowTotal()
{
    // One block per build: a second preview or copy of the same list shows it once.
    if (m_summaryAdded)
        return;
    // The flag is set before any row is added and is cleared only by ListEmployees.
    m_summaryAdded = true;
    DataGrid *list = ui->listEntries;
    list->setRedraw(false);
    // One blank row separates the block from the employees, and another follows it.
    list->AddItem(QString());
    const int title = list->AddItem(QString());
    list->setCellFontBold(title, Signature, true);
    list->setCellFontBold(title, Name, true);
    // The title names the period in the combo box at the moment the block is added.
    list->setCellText(title, Name, QStringLiteral("694 PAYROLL for ") + period());
    // Each pair is a caption and the total label whose current text goes in the Salary column of
    // that row.
    const std::pair<QString, QLabel *> figures[] = {{QStringLiteral("Salary"), ui->TS},
                                                    {QStringLiteral("Deductions"), ui->TD},
                                                    {QStringLiteral("Subtotal"), ui->Label4},
                                                    {QStringLiteral("Short"), ui->Label7},
                                                    {QStringLiteral("Grand Total"), ui->NT}};
    for (const auto &[word, value] : figures) {
        const int row = list->AddItem(QString());
        list->setCellFontBold(row, Name, true);
        list->setCellText(row, Name, word);
        list->setCellText(row, Salary, Vb::trim(value->text()));
    }
    list->AddItem(QString());
    list->setRedraw(true);
    list->Refresh();
}

void frmPayrollReport::ShowRecordCount()
{
    const DataGrid *list = ui->listEntries;
    // Every counter update also moves the shared walk row to the grid's current row.
    Functions::lPayrollRow = list->Row();
    ui->lblRecSum->setText(PayrollRules::recordCounter(list->Row(), list->RowCount()));
}

// ---- the row menu -------------------------------------------------------------------------------

void frmPayrollReport::rowSelected()
{
    const int row = ui->listEntries->Row();
    const PayrollReport::RowMenu menu =
        row >= 0 && row < ui->listEntries->RowCount() ? PayrollReport::rowMenu(cellsOf(row)) : PayrollReport::RowMenu{};
    m_mnuSD->setEnabled(menu.addShort);
    m_mnuVD->setEnabled(menu.viewDeductions);
    m_mnuVP->setEnabled(true);
}

void frmPayrollReport::listEntries_MouseUp(int Button, int, float X, float Y)
{
    if (Button != kRightButton)
        return;
    rowSelected();
    // The menu is brought up to date before it pops up at the click point, mapped from viewport to
    // screen coordinates.
    m_mnuFile->popup(ui->listEntries->viewport()->mapToGlobal(QPoint(int(X), int(Y))));
}

QString frmPayrollReport::currentName() const
{
    const int row = ui->listEntries->Row();
    return row < 0 ? QString() : Vb::trim(ui->listEntries->CellText(row, Name));
}

void frmPayrollReport::mnuVP_Click()
{
    PayrollUi::openCrewPayroll(currentName());
}

void frmPayrollReport::mnuVD_Click()
{
    PayrollUi::openDeductions(currentName());
}

void frmPayrollReport::mnuSD_Click()
{
    const int row = ui->listEntries->Row();
    // Without a current row there is no short to pass on.
    if (row < 0 || row >= ui->listEntries->RowCount())
        return;
    PayrollUi::openDeductionsWithShort(currentName(), PayrollReport::shortOf(cellsOf(row)));
}

// ---- copies ---------------------------------------------------------------------------------

void frmPayrollReport::excelCopy()
{
    GridExport::toExcel(*ui->listEntries, 2, windowTitle());
}

void frmPayrollReport::printPreview()
{
    setCursor(Qt::WaitCursor);
    // The block is added before the list is handed over, so the preview gets it; it stays in this
    // list until the next rebuild.
    ADDrowTotal();
    // An open preview shows the list again; otherwise a new one copies it as it loads.
    const QList<frmPreviewPayroll *> open = PayrollUi::openWindows<frmPreviewPayroll>();
    frmPreviewPayroll *preview = open.isEmpty() ? nullptr : open.first();
    // The first preview found among the open windows receives the list; others are left as they
    // are.
    if (preview)
        preview->TransferDataList(*ui->listEntries);
    else
        preview = new frmPreviewPayroll;
    unsetCursor();
    if (ChildHost::host()) {
        // Under the host the preview becomes one of its children.
        ChildHost::AddChild(preview, true);
    } else {
        // On its own the report shows the preview as a window of its own.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
    }
}

// ---- window ---------------------------------------------------------------------------------

void frmPayrollReport::Form_Activate()
{
    ChildHost::Window::Form_Activate();
    // Set on every activation and cleared only on unload, so the employee payroll window can walk
    // this report while another window is active.
    Functions::bPayrollReportOpen = true;
}

void frmPayrollReport::Form_Unload()
{
    Functions::bPayrollReportOpen = false;
}
