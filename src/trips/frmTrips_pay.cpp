// Crew pay rows: the salary panel's Save, F12 in a crew box and the crew check.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "Functions.h"
#include "HeldKeys.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "VbRuntime.h"
#include "FunctionsBoxes.h"
#include "trips_ui.h"

#include <QKeyEvent>

namespace {

// A pay box has no caption of its own: it is named by the crew member beside it.
QString payCaption(const QString &name)
{
    return QStringLiteral("Pay of %1").arg(name);
}

} // namespace

PayRowStore::PayRow frmTrips::payRowOnScreen(const QString &name, const QString &salary) const
{
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    PayRowStore::PayRow row;
    row.ECOde = name;
    row.Amount = salary;
    row.DateTrip = t(ui->Combo3);
    row.truckNumber = t(ui->Combo4);
    row.coverdate = t(ui->Combo9);
    row.TPO = t(ui->Combo5);
    row.Particulars = t(ui->Text9);
    row.Cases = t(ui->Text12);
    row.Ptime = t(ui->Combo1);
    return row;
}

void frmTrips::SAVEPayroll(const QString &TXTName, const QString &TXTSalary)
{
    // An empty name box is no crew member: it gets no pay row.
    if (TXTName.isEmpty())
        return;
    if (PayRowStore::addTripPay(payRowOnScreen(TXTName, TXTSalary)) == LocalDb::Write::Failed)
        saveFailed();
}

bool frmTrips::SAVEPayrolls()
{
    QList<PayRowStore::PayRow> crew;
    for (const CrewMember &m : m_crew) {
        const QString name = Vb::trim(m.name->text());
        if (!name.isEmpty())
            crew.append(payRowOnScreen(name, Vb::trim(m.pay->text())));
    }
    return PayRowStore::addTripPays(crew);
}

bool frmTrips::crewPayTaken(const CrewMember *only)
{
    AmountBoxes pays;
    for (const CrewMember &m : m_crew) {
        const QString name = Vb::trim(m.name->text());
        if (!name.isEmpty() && (!only || only == &m))
            pays.append({m.pay, payCaption(name)});
    }
    return amountsTaken(pays);
}

void frmTrips::PayrollExist(const QString &Ename, QLineEdit *TXT, QLineEdit *TXTS)
{
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    const auto pay = PayRowStore::tripPay(t(ui->Combo3), t(ui->Combo1), t(ui->Text9), Vb::trim(Ename), t(ui->Combo4));
    if (pay) {
        Boxes::setBackColor(TXT, TripUi::PayStored);
        TXTS->setText(*pay);
    } else {
        Boxes::setBackColor(TXT, TripUi::PayMissing);
    }
}

void frmTrips::CrewCheck()
{
    greyCrew();
    for (const CrewMember &m : m_crew)
        PayrollExist(m.name->text(), m.name, m.pay);
}

void frmTrips::SalarySave()
{
    if (!crewPayTaken())
        return;
    if (!SAVEPayrolls()) {
        saveFailed();
        return;
    }
    ui->sts->hide();
    CrewCheck();
}

bool frmTrips::crewKey(QLineEdit *box, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F12:
        // One person's row per press: F12 held down stores nothing more.
        if (HeldKeys::isHeld(event))
            return true;
        // One person's row, keyed by the trip on screen: the trip's key must be there.
        if (!keyFieldsFilled()) {
            invalidNull();
            return true;
        }
        for (const CrewMember &m : m_crew)
            if (m.name == box && crewPayTaken(&m))
                SAVEPayroll(Vb::trim(m.name->text()), Vb::trim(m.pay->text()));
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        Functions::bNoAutoComplete = true;
        return false;
    default:
        return false;
    }
}
