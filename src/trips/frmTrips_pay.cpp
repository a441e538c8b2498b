// Crew pay rows: the salary panel's Save, F12 in a crew box and the crew check.
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "Functions.h"
#include "LocalDb.h"
#include "VbRuntime.h"
#include "trips_store.h"
#include "FunctionsBoxes.h"
#include "trips_ui.h"

#include <QKeyEvent>

int frmTrips::addPayRow(const QString &name, const QString &salary)
{
    // An empty name box is no crew member: it gets no pay row.
    if (name.isEmpty())
        return int(TripStore::Write::Kept);
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    TripStore::PayRow row{name,           salary,         t(ui->Combo3), t(ui->Combo4), t(ui->Combo9),
                          t(ui->Combo5), t(ui->Text9), t(ui->Text12), t(ui->Combo1)};
    return int(TripStore::addPayRow(row));
}

void frmTrips::SAVEPayroll(const QString &TXTName, const QString &TXTSalary)
{
    addPayRow(TXTName, TXTSalary);
}

bool frmTrips::SAVEPayrolls()
{
    // The crew's rows are written together or not at all.
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    for (const CrewMember &m : m_crew)
        if (addPayRow(Vb::trim(m.name->text()), Vb::trim(m.pay->text())) == int(TripStore::Write::Failed))
            return false;
    return transaction.commit();
}

void frmTrips::PayrollExist(const QString &Ename, QLineEdit *TXT, QLineEdit *TXTS)
{
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    const auto pay = TripStore::storedPay(t(ui->Combo3), t(ui->Combo1), t(ui->Text9), Vb::trim(Ename), t(ui->Combo4));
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
        // One person's row, keyed by the trip on screen: the trip's key must be there.
        if (!keyFieldsFilled()) {
            invalidNull();
            return true;
        }
        for (const CrewMember &m : m_crew)
            if (m.name == box)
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
