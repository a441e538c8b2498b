/*
 * Reads and writes the TruckPersonel table through LocalDb helpers, matching on the PlateNumber
 * column. It covers lookup, plate listing, save, delete and a full listing for payroll.
 * plateOfCrewMember builds its own SQL query so that a name can be matched against all six crew
 * columns at once.
 */
#include "TruckStore.h"

#include "RowMapping.h"

namespace TruckStore {

namespace {
const QString kTable = QStringLiteral("TruckPersonel");
const QString kPlate = QStringLiteral("PlateNumber");
} // namespace

std::optional<Truck> find(const QString &plate, bool *ok)
{
    return LocalDb::fromFirst<Truck>(LocalDb::firstRow(kTable, {{kPlate, plate}}, ok));
}

QStringList plates(bool *ok)
{
    return LocalDb::columnValues(kTable, kPlate, ok);
}

LocalDb::Write save(const Truck &truck)
{
    // keyOf and valuesAfterKey split Truck::columns after its first entry, so PlateNumber is the
    // match key and the other nine columns (Tructype, Driver, Helper1 to Helper5, TotalPerson,
    // Perdonels) are the values.
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(truck, 1), LocalDb::valuesAfterKey(truck, 1));
}

LocalDb::Removal remove(const QString &plate)
{
    return LocalDb::deleteFirst(kTable, {{kPlate, plate}});
}

// ---- payroll

QList<Truck> all(bool *ok)
{
    return LocalDb::select<Truck>(kTable, {}, ok);
}

} // namespace TruckStore

// ---- the deductions window ---------------------------------------------------------------------
namespace TruckStore {

std::optional<QString> plateOfCrewMember(const QString &name, bool *ok)
{
    QStringList crew;
    // Each of the six crew columns gets its own placeholder, joined with OR, so a name matches
    // when it sits in any one of them.
    for (const char *column : {"Driver", "Helper1", "Helper2", "Helper3", "Helper4", "Helper5"})
        crew.append(QLatin1String(column) + QStringLiteral(" = ? COLLATE UNICASE"));
    const QList<QSqlRecord> rows =
        LocalDb::query(QStringLiteral("SELECT PlateNumber FROM TruckPersonel WHERE ") + crew.join(QStringLiteral(" OR "))
                           + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                       QVariantList(6, name), ok);
    // No row means the name is on no truck's crew.
    if (rows.isEmpty())
        return std::nullopt;
    return LocalDb::text(rows.first(), kPlate);
}

} // namespace TruckStore
