#pragma once

#include "TabPlace.h"

#include <QDialog>
#include <QPoint>

#include <memory>

namespace Ui {
class FormPreviewPayroll;
}
class DataGrid;
class frmEmployeePatroll;

// "Print Preview [Drivers and Employees Payroll]": the crew payslip of the person and period on
// the crew payroll window, shown modally. While open it holds that window's trips and deductions
// lists; printing it marks the person's period paid, as the crew payroll's Save does.
class FormPreviewPayroll : public QDialog
{
    Q_OBJECT

public:
    // Fills the payslip from the crew payroll window and borrows its two list panels.
    explicit FormPreviewPayroll(frmEmployeePatroll &crew);
    ~FormPreviewPayroll() override;

    // Prints the payslip; the period is marked paid only when it was printed. False when it
    // was not printed or the marking failed (the user is told).
    bool Print();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // A borrowed list panel and what it had before.
    struct Borrowed
    {
        QWidget *panel = nullptr;
        QWidget *home = nullptr;
        QWidget *below = nullptr; // the sibling it lay beneath at home
        QPoint place;
        TabPlace tabPlace; // its place in its window's Tab order
        DataGrid *list = nullptr;
        quint32 back = 0, sel = 0, edit = 0, grid = 0;
    };
    void borrow(Borrowed &b, QWidget *panel, DataGrid *list, QWidget *below, const QPoint &at);
    void giveBack();

    std::unique_ptr<Ui::FormPreviewPayroll> ui;
    frmEmployeePatroll &m_crew;
    Borrowed m_trips, m_deductions;
    bool m_givenBack = false;
};
