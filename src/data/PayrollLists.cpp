/*
 * Builds the payroll windows' choice lists by reading whole tables through LocalDb and turning
 * each record into texts.
 */
#include "PayrollLists.h"

#include "LocalDb.h"

namespace PayrollLists {

Periods periods()
{
    Periods out;
    for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("DateCover"))) {
        const QString period = LocalDb::text(r, QStringLiteral("CoveredDate"));
        out.all.append(period);
        // Later rows overwrite earlier ones, so rows A(1), B(0), C(1) give C as current.
        if (LocalDb::text(r, QStringLiteral("Status")) == QStringLiteral("1"))
            out.current = period;
    }
    return out;
}

QList<Truck> trucks()
{
    QList<Truck> out;
    for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("TruckPersonel")))
        out.append({LocalDb::text(r, QStringLiteral("PlateNumber")), LocalDb::text(r, QStringLiteral("Tructype"))});
    return out;
}

QStringList personnelGroups()
{
    return LocalDb::columnValues(QStringLiteral("Personels"), QStringLiteral("PersonelsType"));
}

} // namespace PayrollLists
