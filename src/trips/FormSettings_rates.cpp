// Salary rates: the driver's and helpers' pay of the four truck types for one wage route.
#include "FormSettings.h"
#include "ui_FormSettings.h"

#include "Dialogs.h"
#include "Functions.h"
#include "LocalDb.h"
#include "VbRuntime.h"
#include "settings_store.h"
#include "FunctionsBoxes.h"

#include <QLabel>
#include <QLineEdit>

void FormSettings::LOADComboOrigin()
{
    const QStringList routes = SettingsStore::listOf(QStringLiteral("PointOrigin"), QStringLiteral("POriginName"));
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
        const auto rates = SettingsStore::findRates(route, row.truckType->text());
        if (!rates)
            continue;
        row.boxes[0]->setText(rates->DriverSalary);
        for (int i = 0; i < 5; ++i)
            row.boxes[size_t(i) + 1]->setText(rates->Helper[size_t(i)]);
    }
}

bool FormSettings::SaveOrigin()
{
    return SettingsStore::addWageRoute(Vb::trim(ui->Combo3->currentText()));
}

bool FormSettings::saveRateRow(int index)
{
    const RateRow &row = m_rateRows[size_t(index)];
    SettingsStore::Rates rates;
    rates.DriverSalary = Vb::trim(row.boxes[0]->text());
    for (int i = 0; i < 5; ++i)
        rates.Helper[size_t(i)] = Vb::trim(row.boxes[size_t(i) + 1]->text());
    return SettingsStore::saveRates(Vb::trim(ui->Combo3->currentText()), Vb::trim(row.truckType->text()), rates)
        != SettingsStore::Write::Failed;
}

bool FormSettings::SaveTenWheels()
{
    return saveRateRow(0);
}

bool FormSettings::SaveForward()
{
    return saveRateRow(1);
}

bool FormSettings::SaveELF()
{
    return saveRateRow(2);
}

bool FormSettings::Save4W()
{
    return saveRateRow(3);
}

void FormSettings::saveRates()
{
    // Rates need a wage route to be found by; a save without one writes nothing.
    if (Vb::trim(ui->Combo3->currentText()).isEmpty())
        return;
    bool saved = false;
    {
        // The wage route and its four rows are written together or not at all.
        LocalDb::Transaction transaction;
        saved = transaction.isActive() && SaveOrigin() && SaveTenWheels() && SaveForward() && SaveELF() && Save4W()
            && transaction.commit();
    }
    if (!saved) {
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
