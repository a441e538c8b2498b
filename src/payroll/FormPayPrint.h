#pragma once

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class FormPayPrint;
}

// The texts of an office payslip, as the office payroll window hands them over.
struct OfficePayslip
{
    QString group, name, date, coverage;
    QString days, overtimeHours, holidays;
    // Days pay, OT pay, holidays pay, E-Cola, witholding tax, SSS premium, Medicare, loans,
    // advances, others: the boxes' texts as typed.
    std::array<QString, 10> amounts;
    QString totalSalary, totalDeductions, netPay;
};

// "Preview Payroll": the office payslip, shown modally and printed as it is shown.
class FormPayPrint : public QDialog
{
    Q_OBJECT

public:
    explicit FormPayPrint(const OfficePayslip &slip, QWidget *parent = nullptr);
    ~FormPayPrint() override;

    // Prints the payslip as shown on the default printer; false when it was not printed.
    bool Print();

private:
    std::unique_ptr<Ui::FormPayPrint> ui;
};
