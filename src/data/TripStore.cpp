/*
 * Stores trip tickets in TripInfo through the Trip, ListedTrip and StatusTrip mappings. Look-ups
 * go by key, gate pass or rowid. save writes by the four leading columns, and saveWithExpense
 * writes the expense, then the trip, in one transaction. Listed trips are checked, deleted or
 * redated by rowid, guarded by shownOf. StatusTrip keeps no asRead, so shownOf uses the field
 * values directly.
 */
#include "TripStore.h"

#include "DayRows.h"
#include "FoldedIndex.h"
#include "RowMapping.h"

namespace TripStore {

namespace {
const QString kTable = QStringLiteral("TripInfo");
// The first four entries of Trip::columns (PersonelTypes, Tripdate, truckNumber, TimeTime) form
// the key.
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
    // The expense is written first; when it fails, the trip is not saved.
    if (!transaction.isActive() || TripExpenseStore::save(expense) == LocalDb::Write::Failed)
        return LocalDb::Write::Failed;
    const LocalDb::Write write = save(trip);
    // The trip's own result comes back only when the commit succeeds. Otherwise the result is
    // Failed and neither write is kept.
    return write != LocalDb::Write::Failed && transaction.commit() ? write : LocalDb::Write::Failed;
}

QList<ListedTrip> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok)
{
    return DayRows::select<ListedTrip>(kTable, QStringLiteral("Tripdate"), days, QStringLiteral("truckNumber"), plate,
                                       ok);
}

QList<StatusTrip> statusOfDays(const QStringList &days, const std::optional<QString> &plate, bool *ok)
{
    return DayRows::select<StatusTrip>(kTable, QStringLiteral("Tripdate"), days, QStringLiteral("truckNumber"), plate,
                                       ok);
}

QList<bool> gatePassesFound(const QStringList &gatePasses, bool *ok)
{
    // The result has one entry per input, in input order, all false to start.
    QList<bool> found(gatePasses.size(), false);
    const FoldedIndex wanted(gatePasses);
    bool read = true;
    // An empty index skips the table read, and read stays true.
    if (!wanted.isEmpty()) {
        read = LocalDb::forEachRow(QStringLiteral("SELECT ECOde FROM TripInfo"), {}, [&](const QSqlQuery &q) {
            const QString gatePass = q.value(0).toString();
            // find and next walk every input position holding that number. Given ["A1", "a1"], a
            // stored "A1" marks both.
            for (int i = wanted.find(gatePass); i >= 0; i = wanted.next(i))
                found[i] = true;
        });
    }
    if (ok)
        *ok = read;
    // A failed read gives all false, never a partial answer.
    return read ? found : QList<bool>(gatePasses.size(), false);
}

std::optional<Trip> findById(qint64 rowid, bool *ok)
{
    // The rowid is passed as an ordinary condition of firstRow.
    return LocalDb::fromFirst<Trip>(LocalDb::firstRow(kTable, {{QStringLiteral("rowid"), rowid}}, ok));
}

namespace {
// The shown columns as listed, each holding exactly what it held (NULL was read as a null text,
// which is bound as NULL again).
LocalDb::Conditions shownOf(const StatusTrip &trip)
{
    return {{QStringLiteral("Tripdate"), trip.Tripdate},
            {QStringLiteral("truckNumber"), trip.truckNumber},
            {QStringLiteral("ECOde"), trip.ECOde},
            {QStringLiteral("Particulars"), trip.Particulars},
            {QStringLiteral("Cases"), trip.Cases}};
}
} // namespace

std::optional<bool> isStored(const StatusTrip &trip)
{
    return LocalDb::hasRow(kTable, trip.rowid, shownOf(trip));
}

LocalDb::Removal remove(const StatusTrip &trip)
{
    return LocalDb::deleteListed(kTable, trip.rowid, shownOf(trip));
}

DateChange setTripdate(const StatusTrip &trip, const QString &tripDate)
{
    // Updated means the guarded row was rewritten. Kept means no row still matched the listed
    // values, so the trip counts as Missing. Any other result is Failed.
    switch (LocalDb::updateListed(kTable, trip.rowid, {{QStringLiteral("Tripdate"), tripDate}}, shownOf(trip))) {
    case LocalDb::Write::Updated:
        return DateChange::Changed;
    case LocalDb::Write::Kept:
        return DateChange::Missing;
    default:
        return DateChange::Failed;
    }
}

QStringList tripDates(bool *ok)
{
    return LocalDb::columnValues(kTable, QStringLiteral("Tripdate"), ok);
}

QStringList tripDates(const QString &plate, const QString &period, bool *ok)
{
    QStringList dates;
    // Only Tripdate is taken from each row whose plate and period match.
    for (const QSqlRecord &r :
         LocalDb::selectRows(kTable, {{QStringLiteral("truckNumber"), plate}, {QStringLiteral("coverdate"), period}}, ok))
        dates.append(LocalDb::text(r, QStringLiteral("Tripdate")));
    return dates;
}

} // namespace TripStore
