// Crew of a trip: the plate choice, the helper count and the employee check.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "Dialogs.h"
#include "EmployeeStore.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "VbRuntime.h"
#include "trips_rules.h"
#include "FunctionsBoxes.h"
#include "trips_ui.h"

#include <QDate>

// Resets every crew name box, driver slot included, to grey, so the stored or missing pay colours
// that CrewCheck sets don't stay on a changed crew.
void frmTrips::greyCrew()
{
    for (const CrewMember &m : m_crew)
        Boxes::setBackColor(m.name, TripUi::Grey);
}

// Counts slots 1 to 5 only: those are the helper boxes that tripOnScreen stores as H1 to H5, and
// slot 0 is left out.
int frmTrips::countHelpers() const
{
    QStringList names;
    for (int i = 1; i < 6; ++i)
        names.append(m_crew[i].name->text());
    return TripRules::helperCount(names);
}

// Needs the four key boxes (date, cover date, plate, time) to be filled, then replaces the crew
// with the one stored for the plate and sets the helper count that the rate look-up uses.
void frmTrips::PlateChoice()
{
    for (const QWidget *box : {static_cast<QWidget *>(ui->Combo3), static_cast<QWidget *>(ui->Combo9),
                               static_cast<QWidget *>(ui->Combo4), static_cast<QWidget *>(ui->Combo1)}) {
        // The text is not trimmed here, so a box holding only blanks passes this check, unlike in
        // keyFieldsFilled.
        if (Boxes::text(box).isEmpty()) {
            invalidNull();
            return;
        }
    }
    for (int i = 1; i < 6; ++i)
        m_crew[i].name->clear();
    greyCrew();

    // The plate is matched as it stands: a plate typed with a blank is not found.
    const QString plate = ui->Combo4->currentText();
    const auto truck = TruckStore::find(plate);
    if (!truck) {
        // The helper boxes are empty now, and so is the count.
        m_helperCount = 0;
        Vb::MsgBox(QStringLiteral("Plate Number ") + plate + QStringLiteral(" Not Exist in the Truck personel"),
                   Vb::vbInformation, QStringLiteral("Not Exist"));
        return;
    }
    ui->Text3->setText(truck->Driver);
    ui->Combo8->setEditText(truck->Tructype);
    int count = 0;
    // The count is the last filled slot, gaps included: helpers "A", "", "B" fill slots 1 and 3
    // and give a count of 3.
    for (int i = 0; i < 5; ++i) {
        if (!truck->Helper[size_t(i)].isEmpty()) {
            m_crew[i + 1].name->setText(truck->Helper[size_t(i)]);
            count = i + 1;
        }
    }
    m_helperCount = count;

    ui->Combo1->setEditText(QStringLiteral("1"));
    // The date list is refilled for this plate and cover date before today's date is put in the
    // edit text.
    Boxes::refill(ui->Combo3, TripStore::tripDates(plate, ui->Combo9->currentText()));
    ui->Combo3->setEditText(Vb::dateText(QDate::currentDate()));
    Boxes::focusAndSelect(ui->Combo3);
}

// Names is the text looked up, not TXT's text. An empty TXT sends focus back to the date, an
// unknown name keeps focus in TXT, and a known one moves it on to txtSet.
void frmTrips::OpenEXIST(const QString &Names, QLineEdit *TXT, QWidget *txtSet)
{
    if (TXT->text().isEmpty()) {
        Boxes::focusAndSelect(ui->Combo3);
        return;
    }
    if (!EmployeeStore::findByName(Names)) {
        Vb::MsgBox(QStringLiteral("Employee Not Exist.."), Vb::vbInformation, QStringLiteral("Not Found"));
        Boxes::focusAndSelect(TXT);
        return;
    }
    Boxes::focusAndSelect(txtSet);
}
