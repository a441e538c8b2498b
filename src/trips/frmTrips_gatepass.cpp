// Gate pass search: the gate pass box, its number field and its two sources.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "BillingStore.h"
#include "TripStore.h"
#include "VbRuntime.h"

void frmTrips::ShowGatePass()
{
    ui->GPass->show();
    ui->GPass->raise();
    ui->txtGpass->setFocus(Qt::OtherFocusReason);
}

void frmTrips::gatePassChanged()
{
    ui->labelGpass->setText(Vb::trim(ui->txtGpass->text()));
}

void frmTrips::gatePassOptionClicked()
{
    ui->txtGpass->setFocus(Qt::OtherFocusReason);
}

void frmTrips::SearchTRIPexistGatePass()
{
    const QString number = Vb::trim(ui->txtGpass->text());
    if (ui->Option2->isChecked()) {
        // "Trip Ticket": the stored trip of that gate pass, under the key shown now.
        const auto trip = TripStore::findByGatePass(number);
        if (trip) {
            fillFromTrip(*trip, true);
            ui->labelGpass->setText(Vb::trim(ui->txtGpass->text()));
            WageRouteLookup();
        } else {
            tripNotFound();
        }
    } else {
        // "Billings": a new trip prefilled from the billed trip.
        resetTripFields();
        const auto billing = BillingStore::find(number);
        if (billing) {
            ui->TRStatus->hide();
            ui->Text12->setText(billing->ECOde);
            ui->Text9->setText(billing->Advances);
            ui->Combo4->setEditText(billing->SSS);
            PlateChoice();
            CustomerLookup();
            ui->labelGpass->setText(Vb::trim(ui->txtGpass->text()));
            ui->Combo3->setEditText(billing->Loans);
        } else {
            greyCrew();
            ui->TRStatus->hide();
            ui->labelGpass->clear();
        }
    }
    ui->GPass->hide();
}
