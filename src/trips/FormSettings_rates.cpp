// Salary rates: the driver's and helpers' pay of the four truck types for one wage route.
#include "FormSettings.h"
#include "ui_FormSettings.h"

#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "VbRuntime.h"
#include "WageRateStore.h"

#include <QLabel>
#include <QLineEdit>

void FormSettings::LOADComboOrigin()
{
    const QStringList routes = WageRateStore::routes();
    Boxes::refill(ui->Combo3, routes);
    Boxes::refill(ui->Combo9, routes);
}

void FormSettings::SearchORIGIN()
{
    for (const RateRow &row : m_rateRows)
        for (QLineEdit *box : row.boxes)
            box->clear();
    const QString route = Vb::trim(ui->Combo3->currentText());
    for (const RateRow &row : m_rateRows) {
        const auto rates = WageRateStore::find(route, row.truckType->text());
        if (!rates)
            continue;
        row.boxes[0]->setText(rates->DriverSalary);
        for (int i = 0; i < 5; ++i)
            row.boxes[size_t(i) + 1]->setText(rates->Helper[size_t(i)]);
    }
}

WageRateStore::Rates FormSettings::ratesOnScreen(int index) const
{
    const RateRow &row = m_rateRows[size_t(index)];
    WageRateStore::Rates rates;
    rates.TruckTypes = Vb::trim(row.truckType->text());
    rates.DriverSalary = Vb::trim(row.boxes[0]->text());
    for (int i = 0; i < 5; ++i)
        rates.Helper[size_t(i)] = Vb::trim(row.boxes[size_t(i) + 1]->text());
    return rates;
}

void FormSettings::saveRates()
{
    // Rates need a wage route to be found by; a save without one writes nothing.
    const QString route = Vb::trim(ui->Combo3->currentText());
    if (route.isEmpty())
        return;
    // A rate box is named by its truck type and its column ("10 Wheels, Driver").
    const std::array<QLabel *, 6> columns{ui->Label7, ui->Label8, ui->Label9, ui->Label10, ui->Label11, ui->Label12};
    Boxes::AmountBoxes rates;
    for (const RateRow &row : m_rateRows)
        for (size_t i = 0; i < row.boxes.size(); ++i)
            rates.append({row.boxes[i], row.truckType->text() + QStringLiteral(", ") + columns[i]->text().simplified()});
    if (!Boxes::amountsTaken(rates))
        return;
    // The wage route and its four rows (10 Wheels, Forward, ELF, 4 WHEELS) go together.
    QList<WageRateStore::Rates> rows;
    for (int i = 0; i < int(m_rateRows.size()); ++i)
        rows.append(ratesOnScreen(i));
    if (!WageRateStore::saveRoute(route, rows)) {
        Vb::MsgBox(QStringLiteral("Data not saved.."), Vb::vbCritical, QStringLiteral("Error"));
        return;
    }
    Vb::MsgBox(QStringLiteral("Data Save...."), Vb::vbInformation | Vb::vbOKOnly, QStringLiteral("694 QUARLO"));
    LOADComboOrigin();
}

void FormSettings::newRates()
{
    for (const RateRow &row : m_rateRows)
        for (QLineEdit *box : row.boxes)
            box->clear();
    Boxes::focusAndSelect(ui->Combo3);
}
