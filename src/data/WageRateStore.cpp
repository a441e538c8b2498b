/*
 * Keeps the wage routes in PointOrigin and the crew's pay per route and truck type in
 * SalariesWages. saveRoute lists a route and writes all of its rate rows inside one
 * LocalDb::Transaction. Any failed write returns before the commit, so no part of the save is
 * kept.
 */
#include "WageRateStore.h"

#include "RowMapping.h"

namespace WageRateStore {

namespace {
const QString kRoutes = QStringLiteral("PointOrigin");
const QString kRouteName = QStringLiteral("POriginName");
const QString kRates = QStringLiteral("SalariesWages");
// POriginCode and TruckTypes, the first two entries of Rates::columns, form the key.
constexpr int kKeyColumns = 2;
} // namespace

QStringList routes(bool *ok)
{
    return LocalDb::columnValues(kRoutes, kRouteName, ok);
}

std::optional<Rates> find(const QString &route, const QString &truckType, bool *ok)
{
    return LocalDb::fromFirst<Rates>(LocalDb::firstRow(
        kRates, {{QStringLiteral("POriginCode"), route}, {QStringLiteral("TruckTypes"), truckType}}, ok));
}

bool saveRoute(const QString &route, const QList<Rates> &rates)
{
    LocalDb::Transaction transaction;
    if (!transaction.isActive()
        || LocalDb::addUnlessFound(kRoutes, {{kRouteName, route}}, {{kRouteName, route}}) == LocalDb::Write::Failed)
        return false;
    // Each row is taken by value so the route can be stamped on it without touching the caller's
    // list. Any POriginCode the caller set is replaced.
    for (Rates row : rates) {
        row.POriginCode = route;
        if (LocalDb::saveFirst(kRates, LocalDb::keyOf(row, kKeyColumns), LocalDb::valuesAfterKey(row, kKeyColumns))
            == LocalDb::Write::Failed)
            return false;
    }
    // Only this commit keeps the route and its rates. Every earlier return leaves the transaction
    // uncommitted.
    return transaction.commit();
}

} // namespace WageRateStore
