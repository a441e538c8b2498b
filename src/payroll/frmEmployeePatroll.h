#pragma once

#include "ChildHostWindow.h"
#include "crew_payroll.h"

#include <QHash>

#include <memory>
#include <optional>

namespace Ui {
class frmEmployeePatroll;
}
class DataGrid;
class QMenu;
class QTimer;

// "Employee Payroll": the pay of one truck crew member for one salary period, looked up by
// code or name, with its trips, deductions, net and paid mark; amounts of single trips edited
// or deleted; the period saved as paid; the payslip; and a walk through the payroll report's
// rows. A child of the main window, opened by the ribbon's EMPLOYEE button and by the
// employee manager and the payroll report.
class frmEmployeePatroll : public ChildHost::Window
{
    Q_OBJECT

    friend class FormPreviewPayroll;

public:
    explicit frmEmployeePatroll(QWidget *parent = nullptr);
    ~frmEmployeePatroll() override;

    // Looks up the person whose name the caller wrote into the name box.
    Q_INVOKABLE void OpenMe();
    // The window keeps the main window's third side tab open.
    Q_INVOKABLE bool Form_CanManageEmployee() { return true; }
    void Form_Activate() override;

    // The computation of the person and period on screen, shown in the window.
    void OpenSALARYDeduction();
    // Fills the plate to truck type table.
    void LoadTruckType();
    // Fills the period list and shows the current period.
    void LOadcombo3();
    // Fills the deductions popup's list with the person's deductions of the period.
    void OpenDeducTionINFO();
    // "Record n of m" while the payroll report is open.
    void RefreshRecs();
    // One blink of the net salary (the timer's tick).
    void Timer1_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Form_Unload() override;

private:
    void lookUpByName();
    void lookUpByCode();
    void showEmployee(bool found, const QString &code, const QString &name, const QString &occupation, bool byCode);
    void search();
    void periodChosen();
    void clearForm();
    void save();
    void preview();
    void editAmount();
    void deleteRow();
    void listKey(int &code, int shift, bool pressed);
    void walkFirst();
    void walkBack();
    void walkNext();
    void walkLast();
    void showReportRow(int row);
    void enableWalk(bool back, bool forward);
    // The pay row the current list row shows, as it was read; none without a current row.
    std::optional<PayRowStore::PayRow> currentRow() const;

    std::unique_ptr<Ui::frmEmployeePatroll> ui;
    CrewPayroll::TruckTypeTable m_truckTypes;
    QHash<qint64, PayRowStore::PayRow> m_listed; // by rowid, the tag of its list row
    QMenu *m_rowMenu = nullptr;
    QTimer *m_blink = nullptr;
};
