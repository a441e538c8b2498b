#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The expenses of one trip (TruckTripExpense); key Tdate + PlateNumber + TTime.
namespace TripExpenseStore {

struct Expense
{
    qint64 rowid = 0;
    QString Tdate, PlateNumber, TTime; // the key: trip date, plate, trip number
    QString GasOil, NealAllow, ToolFee, Xerox, Parking, Charges, CInfo, TA;
    double TC = 0;

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("Tdate"), row.Tdate);
        f(QStringLiteral("PlateNumber"), row.PlateNumber);
        f(QStringLiteral("TTime"), row.TTime);
        f(QStringLiteral("GasOil"), row.GasOil);
        f(QStringLiteral("NealAllow"), row.NealAllow);
        f(QStringLiteral("ToolFee"), row.ToolFee);
        f(QStringLiteral("Xerox"), row.Xerox);
        f(QStringLiteral("Parking"), row.Parking);
        f(QStringLiteral("Charges"), row.Charges);
        f(QStringLiteral("CInfo"), row.CInfo);
        f(QStringLiteral("TA"), row.TA);
        f(QStringLiteral("TC"), row.TC);
    }
};

// The first expense row of that trip; *ok is false when the table could not be read.
std::optional<Expense> find(const QString &tripDate, const QString &plate, const QString &tripNumber,
                            bool *ok = nullptr);
// The expense rows of the given day texts (Tdate), day by day in the order given and, within a
// day, in stored order; with a plate only that truck's (PlateNumber, ignoring case, as given).
QList<Expense> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok = nullptr);
// Adds the row, or rewrites every column but the key of the first row with its key.
LocalDb::Write save(const Expense &expense);

} // namespace TripExpenseStore
