// Customer and rates of a trip: the customer type-ahead and look-up, the wage-route look-up
// and the rates.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "CustomerStore.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "VbRuntime.h"
#include "WageRateStore.h"
#include "trips_rules.h"
#include "trips_ui.h"

#include <QKeyEvent>

void frmTrips::customerChanged()
{
    Functions::AutoComplete(ui->List1, ui->Text9);
}

void frmTrips::customerListRowChanged(int row)
{
    // Row changes made while the type-ahead is filling the list, and row -1 (no current row), must
    // not overwrite what is typed in Text9.
    if (Functions::bAutoCompleting || row < 0)
        return;
    ui->Text9->setText(ui->List1->item(row)->text());
}

void frmTrips::customerListFocus()
{
    // Entering the list moves its selection one entry down, as a Down key would.
    const int row = ui->List1->currentRow();
    // At the last entry the selection stays where it is.
    if (row + 1 < ui->List1->count())
        ui->List1->setCurrentRow(row + 1);
}

bool frmTrips::customerKey(QKeyEvent *event)
{
    return Boxes::typeAheadBoxKey(event, ui->Text9, ui->List1, [this] { CustomerLookup(); });
}

bool frmTrips::customerListKey(QKeyEvent *event)
{
    customerListRowChanged(ui->List1->currentRow());
    return Boxes::typeAheadListKey(event, ui->Text9, ui->List1, [this] { CustomerLookup(); });
}

void frmTrips::CustomerLookup()
{
    // The count comes first because both withHelperSuffix and the rate look-up in OPENWAGES read
    // m_helperCount.
    m_helperCount = countHelpers();
    const auto customer = CustomerStore::find(Vb::trim(ui->Text9->text()));
    if (customer) {
        // Wages and Source are optional, so a customer without them leaves the wage route and
        // source boxes as they were.
        if (customer->Wages)
            ui->Combo7->setEditText(Vb::trim(*customer->Wages));
        if (customer->Source)
            ui->Text6->setText(Vb::trim(*customer->Source));
        ui->Text9->setText(TripRules::withHelperSuffix(ui->Text9->text(), m_helperCount));
        // WageRouteLookup moves focus to Combo5, and the next line then moves it on to Text12.
        WageRouteLookup();
        Boxes::focusAndSelect(ui->Text12);
    } else {
        ui->Text9->setText(TripRules::withHelperSuffix(ui->Text9->text(), m_helperCount));
        // An unknown customer still gets the helper suffix, and focus goes to the wage route so
        // one can be typed.
        Boxes::focusAndSelect(ui->Combo7);
    }
    ui->List1->hide();
}

void frmTrips::WageRouteLookup()
{
    m_helperCount = countHelpers();
    OPENWAGES();
    Boxes::focusAndSelect(ui->Combo5);
}

// Every pay box is cleared first. Rates are keyed by the trimmed wage route and truck type; with
// no match, the driver and helper rate boxes are emptied.
void frmTrips::OPENWAGES()
{
    for (const CrewMember &m : m_crew)
        m.pay->clear();
    const auto rates = WageRateStore::find(Vb::trim(ui->Combo7->currentText()), Vb::trim(ui->Combo8->currentText()));
    if (!rates) {
        ui->Text7->clear();
        ui->Text8->clear();
        return;
    }
    ui->Text7->setText(rates->DriverSalary);
    ui->Text21->setText(rates->DriverSalary);
    const int n = m_helperCount;
    // The helper rate depends on crew size: with 3 helpers, Helper[2] goes to Text8 and to the pay
    // boxes of slots 1 to 3. With 0 helpers, or more than 5, no helper pay is set.
    if (n >= 1 && n <= 5) {
        const QString rate = rates->Helper[size_t(n - 1)];
        ui->Text8->setText(rate);
        for (int i = 1; i <= n; ++i)
            m_crew[i].pay->setText(rate);
    }
}
