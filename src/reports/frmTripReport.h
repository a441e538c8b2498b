#pragma once

#include "ChildHostWindow.h"

#include <memory>

namespace Ui {
class frmTripReport;
}
class DataGrid;
class QWidget;
class TripListFrame;

// Trip expense report ("Trip Expense Report"): the trips of a range of days in one of two views,
// each trip's expense breakdown ("Breakdown Exp.") or each trip with its customer, cases, cash
// advance, expenses, change and crew salary ("With Customers"), closed by a TOTAL row; a listed
// trip can be deleted or given another date, and the list previewed, printed and copied into a
// workbook. A child of the main window, opened by the ribbon's TRIP EXPENSE button.
class frmTripReport : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmTripReport(QWidget *parent = nullptr);
    ~frmTripReport() override;

    // Lists the trips of the day list in the chosen view.
    void OPENTrucExpense();
    void LOADPlateNumbers();
    void DELrecsme();
    void EditDATEme();
    void ShowRecSum();

    // The list and the borderless panel that holds it (the grid print window borrows the panel).
    DataGrid *listEntries() const;
    QWidget *Picture1() const;

private:
    std::unique_ptr<Ui::frmTripReport> ui;
    TripListFrame *m_frame = nullptr;
};
