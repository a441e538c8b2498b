#pragma once

#include "ChildHostWindow.h"
#include "payroll_report.h"

#include <memory>

namespace Ui {
class frmPayrollReport;
}
class QAction;
class QMenu;

// "Payroll Reports": every employee with the salary, deductions and net of one salary period,
// the period's breakdown, three views of the list, the crew payroll and deductions of a listed
// person, the Excel copy and the print preview. A child of the main window, opened by the
// ribbon's PAYROLL button; while it is open the crew payroll window walks its rows.
class frmPayrollReport : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmPayrollReport(QWidget *parent = nullptr);
    ~frmPayrollReport() override;

    // Fills the period list and shows the current period.
    void LOadcombo4();
    // Lists every employee anew, then the amounts and the breakdown.
    void ListEmployees();
    void ViewALLRecords();
    void TotalSalary();
    // The views, applied to the list as built.
    void ViewALLrecordsME();
    void ViewWSalary();
    void ViewShSalary();
    // Appends the summary block of the period (once per build).
    void ADDrowTotal();
    // "Record n of m", and the row the crew payroll window walks from.
    void ShowRecordCount();

    // The main window keeps its third side tab open while this window is active.
    Q_INVOKABLE bool Form_CanManageEmployee() const { return true; }
    void Form_Activate() override;

    QMenu *MnuFile() const { return m_mnuFile; }

protected:
    void Form_Unload() override;

private:
    void rebuild();
    void applyView(PayrollReport::View view);
    void rowSelected();
    PayrollReport::RowCells cellsOf(int row) const;
    QString period() const;
    QString currentName() const;
    void listEntries_MouseUp(int Button, int Shift, float X, float Y);
    void mnuVP_Click();
    void mnuVD_Click();
    void mnuSD_Click();
    void excelCopy();
    void printPreview();

    std::unique_ptr<Ui::frmPayrollReport> ui;
    QMenu *m_mnuFile = nullptr;
    QAction *m_mnuVP = nullptr;
    QAction *m_mnuVD = nullptr;
    QAction *m_mnuSD = nullptr;
    bool m_summaryAdded = false;
};
