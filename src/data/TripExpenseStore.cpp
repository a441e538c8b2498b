#include "TripExpenseStore.h"

#include "RowMapping.h"

namespace TripExpenseStore {

namespace {
const QString kTable = QStringLiteral("TruckTripExpense");
constexpr int kKeyColumns = 3;
} // namespace

std::optional<Expense> find(const QString &tripDate, const QString &plate, const QString &tripNumber, bool *ok)
{
    return LocalDb::fromFirst<Expense>(LocalDb::firstRow(kTable, {{QStringLiteral("Tdate"), tripDate},
                                                                  {QStringLiteral("PlateNumber"), plate},
                                                                  {QStringLiteral("TTime"), tripNumber}},
                                                         ok));
}

LocalDb::Write save(const Expense &expense)
{
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(expense, kKeyColumns),
                              LocalDb::valuesAfterKey(expense, kKeyColumns));
}

} // namespace TripExpenseStore
