// Trucks and crews: the plate, type, personnel group, driver and helpers of every truck.
#include "FormSettings.h"
#include "ui_FormSettings.h"

#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "ListStore.h"
#include "TruckStore.h"
#include "VbRuntime.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <optional>

using Boxes::refill;

namespace {

// Total Helpers as Save reads it: a whole number from 0 to 5, else nothing.
std::optional<int> totalHelpers(const QString &text)
{
    // Parses the text with the regional number rules and keeps it only if it is whole and between
    // 0 and 5: "2" gives 2, while "2.5", "-1", "6" and text that is not a number all give nothing.
    double value = 0;
    if (!Vb::regionalNumber(Vb::trim(text), &value) || value != std::floor(value) || value < 0 || value > 5)
        return std::nullopt;
    return int(value);
}

} // namespace

// Replaces the plate list with the stored plates; newTruck calls it again after emptying the
// personnel group.
void FormSettings::LOADPlateNumbers()
{
    refill(ui->Combo5, TruckStore::plates());
}

void FormSettings::LOADTRuckWHeel()
{
    Boxes::addItems(ui->Combo6, ListStore::truckTypes());
}

void FormSettings::LOADPersonelsTypes()
{
    Boxes::addItems(ui->Combo1, ListStore::personnelGroups());
}

void FormSettings::helperCountPicked(int index)
{
    showHelpers(ui->Combo2->itemText(index));
}

// The count is taken only if it is one of "1" to "5". "3" has index 2, so n is 3: boxes 0 to 2 are
// shown and 3 and 4 are hidden. An empty or unknown count has index -1, so n is 0 and the boxes
// keep their present visibility.
void FormSettings::showHelpers(const QString &count)
{
    static const QStringList counts{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("5")};
    const int n = int(counts.indexOf(count)) + 1;
    if (n < 1)
        return;
    for (int i = 0; i < 5; ++i)
        m_helperBoxes[size_t(i)]->setHidden(i >= n);
}

// The texts are not trimmed here, so a box that holds only blanks counts as filled.
bool FormSettings::truckFieldsFilled() const
{
    return !ui->Combo1->currentText().isEmpty() && !ui->Combo5->currentText().isEmpty()
        && !ui->Combo4->text().isEmpty() && !ui->Text2->text().isEmpty();
}

void FormSettings::searchTruck()
{
    // The plate is matched as it stands in the box, blanks included.
    const auto truck = TruckStore::find(ui->Combo5->currentText());
    if (!truck)
        return;
    ui->Combo4->setText(truck->Driver);
    // TotalPerson counts the driver as well, so a stored 3 shows as 2 helpers. A null count gives
    // an empty text, which leaves the helper boxes as they were.
    const QString count = truck->TotalPerson.isNull() ? QString() : Vb::plainNumber(truck->TotalPerson.toDouble() - 1);
    ui->Combo2->setEditText(count);
    showHelpers(count);
    // Only the shown helper boxes take the stored names. A hidden box keeps whatever it held
    // before.
    for (int i = 0; i < 5; ++i) {
        if (!m_helperBoxes[size_t(i)]->isHidden())
            m_helperBoxes[size_t(i)]->setText(truck->Helper[size_t(i)]);
    }
    ui->Combo6->setEditText(truck->Tructype);
    ui->Combo1->setEditText(truck->Perdonels);
}

void FormSettings::saveTruck()
{
    if (!truckFieldsFilled())
        return;
    // A count that is not a whole number from 0 to 5 stops the save without any message.
    const std::optional<int> helpers = totalHelpers(ui->Combo2->currentText());
    if (!helpers)
        return;
    TruckStore::Truck truck;
    truck.PlateNumber = Vb::trim(ui->Combo5->currentText());
    truck.Tructype = Vb::trim(ui->Combo6->currentText());
    truck.Driver = Vb::trim(ui->Combo4->text());
    // A hidden helper box is above the count: its helper no longer rides, so the name is cleared.
    for (int i = 0; i < 5; ++i) {
        const QLineEdit *box = m_helperBoxes[size_t(i)];
        truck.Helper[size_t(i)] = box->isHidden() ? QString() : Vb::trim(box->text());
    }
    // This reverses searchTruck's conversion: a helper count of 2 is stored as 3 persons.
    truck.TotalPerson = *helpers + 1;
    truck.Perdonels = Vb::trim(ui->Combo1->currentText());
    // Only a Failed write is reported as an error; every other write result shows the saved
    // message.
    if (TruckStore::save(truck) == LocalDb::Write::Failed) {
        Vb::MsgBox(QStringLiteral("Data not saved.."), Vb::vbCritical, QStringLiteral("Error"));
        return;
    }
    Vb::MsgBox(QStringLiteral("Data save.."), Vb::vbInformation, QStringLiteral("Saving"));
    Boxes::focusAndSelect(ui->Combo5);
}

void FormSettings::deleteTruck()
{
    // Delete asks for the same four filled fields as Save, although it uses only the trimmed
    // plate.
    if (!truckFieldsFilled())
        return;
    switch (TruckStore::remove(Vb::trim(ui->Combo5->currentText()))) {
    case LocalDb::Removal::Missing:
        Vb::MsgBox(QStringLiteral("No Data to Delete"), Vb::vbCritical, QStringLiteral("Not Found"));
        break;
    case LocalDb::Removal::Deleted:
        Vb::MsgBox(QStringLiteral("Data Deleted"), Vb::vbInformation, QStringLiteral("Deleted"));
        break;
    case LocalDb::Removal::Failed:
        Vb::MsgBox(QStringLiteral("Data not deleted.."), Vb::vbCritical, QStringLiteral("Error"));
        break;
    }
}

// Only texts are cleared. The helper boxes stay shown or hidden, and the helper count in Combo2 is
// left as it is.
void FormSettings::newTruck()
{
    for (QLineEdit *box : m_helperBoxes)
        box->clear();
    ui->Combo4->clear();
    ui->Combo5->setEditText(QString());
    // Emptying the group is an edit of it: the plate list is filled again.
    if (!ui->Combo1->currentText().isEmpty()) {
        ui->Combo1->setEditText(QString());
        LOADPlateNumbers();
    }
    ui->Combo6->setEditText(QString());
}
