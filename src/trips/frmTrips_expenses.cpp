// Trip expenses: the expense panel, its running total and Save, and the balance rule.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "LocalDb.h"
#include "Money.h"
#include "TripExpenseStore.h"
#include "TripStore.h"
#include "VbRuntime.h"
#include "trips_rules.h"
#include "FunctionsBoxes.h"
#include "trips_ui.h"

#include <QPlainTextEdit>

QStringList frmTrips::expenseTexts() const
{
    QStringList amounts;
    for (const QLineEdit *box : m_expenseBoxes)
        amounts.append(box->text());
    return amounts;
}

void frmTrips::runningTotal()
{
    ui->Label12->setText(TripRules::runningTotal(expenseTexts()));
}

void frmTrips::balanceChanged()
{
    ui->Text24->setText(TripRules::expensesFromBalance(ui->Text13->text(), ui->Text5->text()));
}

void frmTrips::OpenExpensePanel()
{
    // The panel covers the allowance, and every opening drops amounts typed and not saved: an
    // allowance the panel's Save would refuse is refused before the panel opens.
    if (!amountsTaken({m_tripAmounts.first()}))
        return;
    ui->CompanyEX->show();
    OPENTrucExpense();
    Boxes::focusAndSelect(ui->Text15);
}

void frmTrips::OPENTrucExpense()
{
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    bool ok = false;
    const auto row = TripExpenseStore::find(t(ui->Combo3), t(ui->Combo4), t(ui->Combo1), &ok);
    if (!ok)
        return;
    for (QLineEdit *box : m_expenseBoxes)
        box->clear();
    ui->Text28->clear();
    if (!row)
        return;
    const std::array<QString, 6> amounts{row->GasOil, row->NealAllow, row->ToolFee, row->Xerox, row->Parking, row->Charges};
    for (int i = 0; i < 6; ++i)
        m_expenseBoxes[i]->setText(amounts[i]);
    ui->Text28->setPlainText(row->CInfo);
    ui->Label12->setText(Vb::plainNumber(TripRules::amountSum({amounts.begin(), amounts.end()})));
}

TripExpenseStore::Expense frmTrips::expenseOnScreen() const
{
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    TripExpenseStore::Expense row;
    row.Tdate = t(ui->Combo3);
    row.PlateNumber = t(ui->Combo4);
    row.TTime = t(ui->Combo1);
    row.GasOil = t(ui->Text15);
    row.NealAllow = t(ui->Text16);
    row.ToolFee = t(ui->Text17);
    row.Xerox = t(ui->Text18);
    row.Parking = t(ui->Text19);
    row.Charges = t(ui->Text20);
    row.CInfo = t(ui->Text28);
    row.TA = t(ui->Text13);
    row.TC = Money::value(ui->Text5->text());
    return row;
}

bool frmTrips::SAVETrucExpense()
{
    return TripExpenseStore::save(expenseOnScreen()) != LocalDb::Write::Failed;
}

void frmTrips::ExpenseSave()
{
    // The trip's key comes first: without it neither the expenses nor the trip are stored.
    if (!keyFieldsFilled()) {
        invalidNull();
        return;
    }
    // The trip row goes with the expenses: its own money is checked too.
    if (!amountsTaken(m_expenseAmounts + AmountBoxes{m_tripAmounts.first()} + m_crewRates))
        return;
    ui->Text24->setText(Vb::plainNumber(TripRules::amountSum(expenseTexts())));
    ui->Text5->setText(TripRules::balance(ui->Text13->text(), ui->Text24->text()));

    // The expense row and the trip row are stored together or not at all.
    const bool openSalary = prepareSalaryPanel();
    const LocalDb::Write write = TripStore::saveWithExpense(tripOnScreen(), expenseOnScreen());
    if (write == LocalDb::Write::Failed) {
        saveFailed();
        return;
    }
    ui->CompanyEX->hide();
    showSaved(write);
    if (openSalary)
        ui->sts->show();
}
