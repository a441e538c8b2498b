/*
 * Maps TruckTripExpense rows to Expense through RowMapping. find takes the first row of a trip
 * key, ofDays hands the day listing to DayRows, and save writes by key.
 */
#include "TripExpenseStore.h"

#include "DayRows.h"
#include "RowMapping.h"

namespace TripExpenseStore {

namespace {
const QString kTable = QStringLiteral("TruckTripExpense");
// The first three entries of Expense::columns (Tdate, PlateNumber, TTime) form the key, and GasOil
// through TC are the rewritten values. Reordering those columns changes the key.
constexpr int kKeyColumns = 3;
} // namespace

std::optional<Expense> find(const QString &tripDate, const QString &plate, const QString &tripNumber, bool *ok)
{
    return LocalDb::fromFirst<Expense>(LocalDb::firstRow(kTable, {{QStringLiteral("Tdate"), tripDate},
                                                                  {QStringLiteral("PlateNumber"), plate},
                                                                  {QStringLiteral("TTime"), tripNumber}},
                                                         ok));
}

QList<Expense> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok)
{
    return DayRows::select<Expense>(kTable, QStringLiteral("Tdate"), days, QStringLiteral("PlateNumber"), plate, ok);
}

LocalDb::Write save(const Expense &expense)
{
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(expense, kKeyColumns),
                              LocalDb::valuesAfterKey(expense, kKeyColumns));
}

} // namespace TripExpenseStore
