/*
 * Shows an office payslip built from an OfficePayslip. The constructor copies its texts into the
 * slip's labels and reformats only the ten amounts through slipAmount. The print menu item hands
 * the slip widget as shown to WindowPrint.
 */
#include "FormPayPrint.h"
#include "ui_FormPayPrint.h"

#include "Dialogs.h"
#include "WindowPrint.h"
#include "modWMSFunction.h"
#include "office_payroll.h"
#include "payroll_forms.h"

FormPayPrint::FormPayPrint(const OfficePayslip &slip, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FormPayPrint>())
{
    ui->setupUi(this);
    PayrollForms::dressPayslip(this, ui->Slip);
    // The payslip holds no control: the slip itself takes the keyboard when the window opens,
    // so that its keys work without a click first.
    ui->Slip->setFocusPolicy(Qt::StrongFocus);
    connect(ui->MnuP, &QAction::triggered, this, &FormPayPrint::Print);
    connect(ui->mnuC, &QAction::triggered, this, &QDialog::close);

    ui->Label1->setText(modWMSFunction::config().firm.TownAddress);
    ui->po->setText(slip.group);
    ui->n->setText(slip.name);
    ui->d->setText(slip.date);
    ui->cd->setText(slip.coverage);
    ui->nd->setText(slip.days);
    ui->no->setText(slip.overtimeHours);
    ui->nh->setText(slip.holidays);
    // These labels must follow the order of OfficePayslip::amounts, which FormPAY::preview fills
    // in the same sequence.
    const std::array<QLabel *, 10> amounts{ui->dp, ui->op, ui->hp, ui->ec, ui->wh,
                                           ui->ss, ui->md, ui->lo, ui->ad, ui->ors};
    for (size_t i = 0; i < amounts.size(); ++i)
        amounts[i]->setText(OfficePayroll::slipAmount(slip.amounts[i]));
    // The three totals arrive already formatted by the payroll window and are shown unchanged.
    ui->ts->setText(slip.totalSalary);
    ui->td->setText(slip.totalDeductions);
    ui->nt->setText(slip.netPay);
}

FormPayPrint::~FormPayPrint() = default;

bool FormPayPrint::Print()
{
    const WindowPrint::Printed printed = WindowPrint::asShown(ui->Slip);
    // Only Failed is reported. Any result other than Done returns false.
    if (printed == WindowPrint::Printed::Failed)
        Vb::MsgBox(QStringLiteral("The payslip could not be printed."), Vb::vbExclamation, QStringLiteral("Printing"));
    return printed == WindowPrint::Printed::Done;
}
