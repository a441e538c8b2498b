#include "TripStore.h"

#include "RowMapping.h"

namespace TripStore {

namespace {
const QString kTable = QStringLiteral("TripInfo");
constexpr int kKeyColumns = 4;
} // namespace

std::optional<Trip> find(const QString &personel, const QString &tripDate, const QString &plate,
                         const QString &tripNumber, bool *ok)
{
    return LocalDb::fromFirst<Trip>(LocalDb::firstRow(kTable, {{QStringLiteral("PersonelTypes"), personel},
                                                               {QStringLiteral("Tripdate"), tripDate},
                                                               {QStringLiteral("truckNumber"), plate},
                                                               {QStringLiteral("TimeTime"), tripNumber}},
                                                      ok));
}

std::optional<Trip> findByGatePass(const QString &gatePass, bool *ok)
{
    return LocalDb::fromFirst<Trip>(LocalDb::firstRow(kTable, {{QStringLiteral("ECOde"), gatePass}}, ok));
}

LocalDb::Write save(const Trip &trip)
{
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(trip, kKeyColumns), LocalDb::valuesAfterKey(trip, kKeyColumns));
}

LocalDb::Write saveWithExpense(const Trip &trip, const TripExpenseStore::Expense &expense)
{
    LocalDb::Transaction transaction;
    if (!transaction.isActive() || TripExpenseStore::save(expense) == LocalDb::Write::Failed)
        return LocalDb::Write::Failed;
    const LocalDb::Write write = save(trip);
    return write != LocalDb::Write::Failed && transaction.commit() ? write : LocalDb::Write::Failed;
}

QStringList tripDates(bool *ok)
{
    return LocalDb::columnValues(kTable, QStringLiteral("Tripdate"), ok);
}

QStringList tripDates(const QString &plate, const QString &period, bool *ok)
{
    QStringList dates;
    for (const QSqlRecord &r :
         LocalDb::selectRows(kTable, {{QStringLiteral("truckNumber"), plate}, {QStringLiteral("coverdate"), period}}, ok))
        dates.append(LocalDb::text(r, QStringLiteral("Tripdate")));
    return dates;
}

} // namespace TripStore
