// Trip records: Save Trip, Search Trip and the trip-date list.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "Dialogs.h"
#include "LocalDb.h"
#include "TripStore.h"
#include "VbRuntime.h"
#include "trips_rules.h"
#include "FunctionsBoxes.h"
#include "trips_ui.h"

namespace {

const QString kInvalidNull = QStringLiteral("Invalid Null.. Please check the date..");
const QString kSaveFailed = QStringLiteral("Saving failed.. Nothing was saved, please try again..");

// Texts of combo boxes and line edits, read through Boxes::text, with blanks trimmed.
QString trimmed(const QWidget *box)
{
    return Vb::trim(Boxes::text(box));
}

} // namespace

// The four boxes checked here are the trip's key. SaveTrip, ExpenseSave and F12 in a crew box call
// this before they write anything keyed by the trip.
bool frmTrips::keyFieldsFilled() const
{
    // A text of blanks would be stored as an empty key part: it counts as empty.
    for (const QWidget *box : {static_cast<QWidget *>(ui->Combo3), static_cast<QWidget *>(ui->Combo9),
                               static_cast<QWidget *>(ui->Combo4), static_cast<QWidget *>(ui->Combo1)})
        if (trimmed(box).isEmpty())
            return false;
    return true;
}

void frmTrips::invalidNull()
{
    Vb::MsgBox(kInvalidNull, Vb::vbCritical, QStringLiteral("Error"));
}

void frmTrips::saveFailed()
{
    Vb::MsgBox(kSaveFailed, Vb::vbCritical, QStringLiteral("Error"));
}

bool frmTrips::prepareSalaryPanel()
{
    // A wage route of "EMPTY" means no salary panel; the labels are then left as they were.
    if (ui->Combo7->currentText() == QStringLiteral("EMPTY"))
        return false;
    const std::array<QLabel *, 6> lines{ui->Label16, ui->Label17, ui->Label30, ui->Label31, ui->Label35, ui->Label36};
    // All six crew slots are written, empty ones too, as "name   =   pay".
    for (int i = 0; i < 6; ++i)
        lines[i]->setText(m_crew[i].name->text() + QStringLiteral("   =   ") + m_crew[i].pay->text());
    // The panel opens for a trip that the window does not show as on file.
    return ui->TRStatus->isHidden();
}

// Order matters here: prepareSalaryPanel must run before the save, because saving a new trip shows
// TRStatus and would then hide the salary panel.
void frmTrips::SaveTrip()
{
    if (!keyFieldsFilled()) {
        invalidNull();
        return;
    }
    // The balance is not stored, but the expenses stored are worked out from a typed one.
    if (!amountsTaken(m_crewRates + m_tripAmounts))
        return;
    // If this call came after saveTripsInfo, a trip just added would already show TRStatus, and
    // the salary panel would never open.
    const bool openSalary = prepareSalaryPanel();
    if (!saveTripsInfo()) {
        saveFailed();
        return;
    }
    if (openSalary)
        ui->sts->show();
}

// Builds the stored trip row from the screen: key, route, rates, expenses, gate pass and crew.
TripStore::Trip frmTrips::tripOnScreen() const
{
    TripStore::Trip t;
    t.PersonelTypes = trimmed(ui->Combo2);
    t.Tripdate = trimmed(ui->Combo3);
    t.truckNumber = trimmed(ui->Combo4);
    t.TimeTime = trimmed(ui->Combo1);
    t.tripamount = trimmed(ui->Text13);
    t.coverdate = trimmed(ui->Combo9);
    t.TPO = trimmed(ui->Combo5);
    t.Cases = trimmed(ui->Text12);
    t.Particulars = trimmed(ui->Text9);
    t.Status = trimmed(ui->Combo10);
    t.WT = trimmed(ui->Combo7);
    t.TType = trimmed(ui->Combo8);
    t.DS = trimmed(ui->Text7);
    // The helpers' pay is worked out from the one helper rate in Text8 and the current helper
    // count, not read from the crew pay boxes.
    t.HS = TripRules::helpersPay(ui->Text8->text(), m_helperCount);
    t.tripconsume = trimmed(ui->Text24);
    t.ECOde = Vb::trim(ui->labelGpass->text());
    // A trip saved here is never marked as a return trip; fillFromTrip reads a Return of one as
    // "Return Trip".
    t.Return = QStringLiteral("0");
    t.Driver = trimmed(ui->Text3);
    for (int i = 0; i < 5; ++i)
        t.H[size_t(i)] = trimmed(m_crew[i + 1].name);
    return t;
}

void frmTrips::showSaved(LocalDb::Write write)
{
    // Only a newly added row shows the status; an update leaves it shown or hidden as it was, and
    // the text is set either way.
    if (write == LocalDb::Write::Added)
        ui->TRStatus->show();
    ui->TRStatus->setText(QStringLiteral("Trip Returned"));
}

bool frmTrips::saveTripsInfo()
{
    const LocalDb::Write write = TripStore::save(tripOnScreen());
    if (write == LocalDb::Write::Failed)
        return false;
    showSaved(write);
    return true;
}

// Clears the pay boxes and the trip's own fields, but keeps the key boxes, the crew names and the
// driver, so a new trip can be entered for the same truck.
void frmTrips::resetTripFields()
{
    for (const CrewMember &m : m_crew)
        m.pay->clear();
    for (QWidget *box : std::initializer_list<QWidget *>{ui->Text13, ui->Text6, ui->Combo5, ui->Text12, ui->Text9,
                                                         ui->Combo10, ui->Combo7, ui->Text7, ui->Text8, ui->Text24,
                                                         ui->Text5, ui->Text28})
        Boxes::setText(box, QString());
}

void frmTrips::tripNotFound()
{
    resetTripFields();
    greyCrew();
    ui->TRStatus->hide();
    ui->labelGpass->clear();
}

// withPlate is false after a key search, where the plate is already on screen, and true after a
// gate pass search.
void frmTrips::fillFromTrip(const TripStore::Trip &row, bool withPlate)
{
    ui->Text13->setText(row.tripamount);
    ui->txtGpass->setText(row.ECOde);
    ui->Combo5->setEditText(row.TPO);
    if (withPlate)
        ui->Combo4->setEditText(row.truckNumber);
    ui->Text12->setText(row.Cases);
    ui->Text9->setText(row.Particulars);
    ui->Combo10->setEditText(row.Status);
    ui->Combo7->setEditText(row.WT);
    ui->Combo8->setEditText(row.TType);
    ui->Text7->setText(row.DS);
    ui->Text8->setText(Vb::plainNumber(row.HS));
    ui->Text3->setText(row.Driver);
    for (int i = 0; i < 5; ++i)
        m_crew[i + 1].name->setText(row.H[size_t(i)]);

    // Runs after the names are filled, so each name box is coloured by whether a pay row is stored
    // for it and its pay box shows the stored amount.
    CrewCheck();

    // For a return trip the expense and balance boxes are not filled from the row and keep what
    // they held.
    if (TripUi::isOne(row.Return)) {
        ui->TRStatus->setText(QStringLiteral("Return Trip"));
    } else {
        ui->Text24->setText(row.tripconsume);
        ui->Text5->setText(TripRules::roundedBalance(ui->Text13->text(), ui->Text24->text()));
        ui->TRStatus->setText(QStringLiteral("Trip Returned"));
    }
    ui->TRStatus->show();
}

void frmTrips::SearchTRIPexist()
{
    // A text of blanks passes here; the look-up then compares the trimmed key.
    for (const QWidget *box : {static_cast<QWidget *>(ui->Combo1), static_cast<QWidget *>(ui->Combo4),
                               static_cast<QWidget *>(ui->Combo9), static_cast<QWidget *>(ui->Combo3)}) {
        if (Boxes::text(box).isEmpty()) {
            invalidNull();
            return;
        }
    }
    // ok false means the read failed: the screen is left untouched and no "not found" reset is
    // made.
    bool ok = false;
    // The personnel type Combo2 is part of the search key even though the check above does not
    // require it.
    const auto row = TripStore::find(trimmed(ui->Combo2), trimmed(ui->Combo3), trimmed(ui->Combo4),
                                     trimmed(ui->Combo1), &ok);
    if (!ok)
        return;
    if (row)
        fillFromTrip(*row, false);
    else
        tripNotFound();
}

void frmTrips::SearchTrip()
{
    SearchTRIPexist();
    // The rates are looked up again from the wage route and truck type that were just loaded.
    WageRouteLookup();
}

void frmTrips::LOADdateTime()
{
    // Lists every stored trip date, with no plate or cover-date filter, and clears the time.
    Boxes::refill(ui->Combo3, TripStore::tripDates());
    ui->Combo1->setEditText(QString());
}
