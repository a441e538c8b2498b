#pragma once

#include "ChildHostWindow.h"

#include <memory>

namespace Ui {
class frmTripStatus;
}
class TripListFrame;

// Trip status ("Trip Status"): the trips of a range of days, from the trip tickets or from the
// billings, each with its billing state; a listed trip can be deleted or given another date, and
// the list previewed, printed and copied into a workbook. A child of the main window, opened by
// the ribbon's STATUS button.
class frmTripStatus : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmTripStatus(QWidget *parent = nullptr);
    ~frmTripStatus() override;

    // Lists the trips of the day list with their state.
    void OPENTrucExpense();
    void LOADPlateNumbers();
    void DELrecsme();
    void EditDATEme();
    void ShowRecSum();

private:
    std::unique_ptr<Ui::frmTripStatus> ui;
    TripListFrame *m_frame = nullptr;
};
