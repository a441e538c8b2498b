/*
 * Lists every employee with code, name, position, contact and address, and keeps a record counter
 * for the current row. fillList rebuilds the grid from EmployeeStore and updates the counter, and
 * RowColChanged keeps the counter current while the user moves. A right click pops the File menu
 * at the click point; it refreshes the list or opens the entry, deductions or crew payroll window
 * for the name in the current row. Form_Activate and Form_Unload expand and collapse the host's
 * third side tab.
 */
#include "frmManageEmployee.h"
#include "ui_frmManageEmployee.h"

#include "ChildHost.h"
#include "EmployeeStore.h"
#include "GridLook.h"
#include "VbRuntime.h"
#include "payroll_forms.h"
#include "payroll_rules.h"
#include "payroll_ui.h"

#include <QMenu>

frmManageEmployee::frmManageEmployee(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmManageEmployee>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmManageEmployee"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The counter label gets its own bold font at a fixed point size.
    QFont counter(QStringLiteral("MS Sans Serif"));
    counter.setPointSizeF(8.25);
    counter.setBold(true);
    ui->lblRecSum->setFont(counter);

    m_mnuFile = new QMenu(QStringLiteral("File"), this);
    m_mnuFile->setObjectName(QStringLiteral("MnuFile"));
    // Each menu item gets an object name and is connected to its handler.
    const auto item = [this](const char *name, const QString &caption, void (frmManageEmployee::*handler)()) {
        QAction *action = m_mnuFile->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item("mnuRefList", QStringLiteral("Refresh List"), &frmManageEmployee::mnuRefList_Click);
    m_mnuFile->addSeparator()->setObjectName(QStringLiteral("mnu2"));
    item("mnuVinfo", QStringLiteral("View Employee Info"), &frmManageEmployee::mnuVinfo_Click);
    item("mnuVEdec", QStringLiteral("View Employee Deductions"), &frmManageEmployee::mnuVEdec_Click);
    m_mnuFile->addSeparator()->setObjectName(QStringLiteral("mnu1"));
    item("mnuVEP", QStringLiteral("View Employee Payroll"), &frmManageEmployee::mnuVEP_Click);

    DataGrid *grid = ui->listEntries;
    GridLook::dressList(grid, GridLook::Stripes::Yellow, true);
    // Every change of row or column updates the counter.
    connect(grid, &DataGrid::RowColChanged, this, &frmManageEmployee::updateCounter);
    connect(grid, &DataGrid::MouseUp, this, &frmManageEmployee::listEntries_MouseUp);

    // The first load shows the hourglass until the list is filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid->setRedraw(false);
    grid->AddColumn(QStringLiteral("  Employee Code"), 90);
    grid->AddColumn(QStringLiteral("                        Name"), 230);
    grid->AddColumn(QStringLiteral("      Position"), 80);
    grid->AddColumn(QStringLiteral("     Contact No."), 113);
    grid->AddColumn(QStringLiteral("                                      Address"), 270);
    grid->setRedraw(true);
    grid->Refresh();
    fillList();
    QApplication::restoreOverrideCursor();
}

frmManageEmployee::~frmManageEmployee() = default;

void frmManageEmployee::LSTREF()
{
    fillList();
}

void frmManageEmployee::fillList()
{
    DataGrid *grid = ui->listEntries;
    grid->setRedraw(false);
    // The grid is cleared before refilling, so repeated refreshes never double the rows.
    grid->Clear();
    // A table that cannot be read lists nothing.
    for (const EmployeeStore::Employee &e : EmployeeStore::all()) {
        // The code goes in column 0; the name, bold, goes in column 1, which currentName reads
        // back.
        const int row = grid->AddItem(Vb::trim(e.ECode));
        grid->setCellFontBold(row, 1, true);
        grid->setCellText(row, 1, Vb::trim(e.EName));
        grid->setCellText(row, 2, Vb::trim(e.EOccupation));
        grid->setCellText(row, 3, Vb::trim(e.ContactNumber));
        grid->setCellText(row, 4, Vb::trim(e.EAddress));
    }
    grid->setRedraw(true);
    grid->Refresh();
    // The counter is updated after the fill, because the row count has changed.
    updateCounter();
}

void frmManageEmployee::updateCounter()
{
    ui->lblRecSum->setText(PayrollRules::recordCounter(ui->listEntries->Row(), ui->listEntries->RowCount()));
}

void frmManageEmployee::listEntries_MouseUp(int Button, int, float X, float Y)
{
    // Button 2 is the right button; the click point is in viewport coordinates and is mapped to
    // the screen for the popup.
    if (Button == 2)
        m_mnuFile->popup(ui->listEntries->viewport()->mapToGlobal(QPoint(int(X), int(Y))));
}

void frmManageEmployee::mnuRefList_Click()
{
    // The window is repainted before the store is read, so it is drawn before the list is rebuilt.
    repaint();
    fillList();
}

QString frmManageEmployee::currentName() const
{
    const int row = ui->listEntries->Row();
    // With no current row the openers receive an empty name.
    return row < 0 ? QString() : Vb::trim(ui->listEntries->CellText(row, 1));
}

void frmManageEmployee::mnuVinfo_Click()
{
    PayrollUi::openEmployeeEntry(currentName());
}

void frmManageEmployee::mnuVEdec_Click()
{
    PayrollUi::openDeductions(currentName());
}

void frmManageEmployee::mnuVEP_Click()
{
    PayrollUi::openCrewPayroll(currentName());
}

void frmManageEmployee::Form_Activate()
{
    // The host may be absent; the side tab is expanded before the base activation runs.
    if (ChildHost::Host *host = ChildHost::host())
        host->setSideTabExpanded(2, true);
    ChildHost::Window::Form_Activate();
}

void frmManageEmployee::Form_Unload()
{
    if (ChildHost::Host *host = ChildHost::host())
        host->setSideTabExpanded(2, false);
}
