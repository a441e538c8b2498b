/*
 * Reads the Billings table through LocalDb and DayRows: a single lookup by gate pass, trips
 * bucketed by day, and the billing references of many gate passes in one pass over the table. Each
 * function reports a failed read through the optional ok pointer.
 */
#include "BillingStore.h"

#include "DayRows.h"
#include "FoldedIndex.h"
#include "RowMapping.h"

namespace BillingStore {

std::optional<Billing> find(const QString &gatePass, bool *ok)
{
    return LocalDb::fromFirst<Billing>(
        LocalDb::firstRow(QStringLiteral("Billings"), {{QStringLiteral("Phealth"), gatePass}}, ok));
}

QList<Billing> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok)
{
    return DayRows::select<Billing>(QStringLiteral("Billings"), QStringLiteral("Loans"), days, QStringLiteral("SSS"),
                                    plate, ok);
}

QList<std::optional<QString>> references(const QStringList &gatePasses, bool *ok)
{
    QList<std::optional<QString>> found(gatePasses.size());
    const FoldedIndex wanted(gatePasses);
    bool read = true;
    // An empty list skips the query; read stays true and the result is empty.
    if (!wanted.isEmpty()) {
        read = LocalDb::forEachRow(QStringLiteral("SELECT Phealth, Status FROM Billings ORDER BY rowid"), {},
                                   [&](const QSqlQuery &q) {
                                       const int first = wanted.find(q.value(0).toString());
                                       // The first billing of a gate pass counts.
                                       if (first < 0 || found[first])
                                           return;
                                       const QString reference = q.value(1).toString();
                                       // next walks the other positions holding the same number,
                                       // case-folded. Example: passes ["A1", "b2", "a1"] and a row
                                       // "a1" with Status "R7" fill positions 0 and 2.
                                       for (int i = first; i >= 0; i = wanted.next(i))
                                           found[i] = reference;
                                   });
    }
    if (ok)
        *ok = read;
    // A failed read yields all-none entries, never a partial result.
    return read ? found : QList<std::optional<QString>>(gatePasses.size());
}

} // namespace BillingStore
