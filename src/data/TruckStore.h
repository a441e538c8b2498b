#pragma once

#include "LocalDb.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

// Trucks with their standing crews (TruckPersonel); key PlateNumber. Texts are compared
// ignoring case and as given (callers trim where the window trims).
namespace TruckStore {

struct Truck
{
    qint64 rowid = 0;
    QString PlateNumber; // the key
    QString Tructype, Driver;
    std::array<QString, 5> Helper; // Helper1 to Helper5
    QVariant TotalPerson;          // the crew with its driver; null when the row holds no value
    QString Perdonels;             // the personnel group

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("PlateNumber"), row.PlateNumber);
        f(QStringLiteral("Tructype"), row.Tructype);
        f(QStringLiteral("Driver"), row.Driver);
        for (int i = 0; i < 5; ++i)
            f(QStringLiteral("Helper%1").arg(i + 1), row.Helper[size_t(i)]);
        f(QStringLiteral("TotalPerson"), row.TotalPerson);
        f(QStringLiteral("Perdonels"), row.Perdonels);
    }
};

// The first truck with that plate; *ok is false when the table could not be read.
std::optional<Truck> find(const QString &plate, bool *ok = nullptr);
// The plate of every truck, in stored order.
QStringList plates(bool *ok = nullptr);
// Adds the truck, or rewrites every column but the plate of the first truck with its plate
// (the plate stays as stored).
LocalDb::Write save(const Truck &truck);
// Deletes the first truck with that plate.
LocalDb::Removal remove(const QString &plate);

// ---- payroll
// Every truck, in stored order.
QList<Truck> all(bool *ok = nullptr);

} // namespace TruckStore

// ---- the deductions window ---------------------------------------------------------------------
namespace TruckStore {

// The plate of the first truck that the person drives or helps on (names compared ignoring
// case, as given).
std::optional<QString> plateOfCrewMember(const QString &name, bool *ok = nullptr);

} // namespace TruckStore
