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
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(truck, 1), LocalDb::valuesAfterKey(truck, 1));
}

LocalDb::Removal remove(const QString &plate)
{
    return LocalDb::deleteFirst(kTable, {{kPlate, plate}});
}

} // namespace TruckStore
