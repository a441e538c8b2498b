#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Wage routes (PointOrigin) and the crew's pay per wage route and truck type (SalariesWages;
// key POriginCode + TruckTypes). Texts are compared ignoring case and as given.
namespace WageRateStore {

struct Rates
{
    qint64 rowid = 0;
    QString POriginCode, TruckTypes; // the key: wage route, truck type
    QString DriverSalary;
    std::array<QString, 5> Helper; // each helper's pay for a crew of 1 to 5 helpers

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("POriginCode"), row.POriginCode);
        f(QStringLiteral("TruckTypes"), row.TruckTypes);
        f(QStringLiteral("DriverSalary"), row.DriverSalary);
        for (int i = 0; i < 5; ++i)
            f(QStringLiteral("Helper%1").arg(i + 1), row.Helper[size_t(i)]);
    }
};

// Every wage route, in stored order.
QStringList routes(bool *ok = nullptr);
// The first rates of that wage route and truck type; *ok is false when the table could not be read.
std::optional<Rates> find(const QString &route, const QString &truckType, bool *ok = nullptr);
// Lists the wage route unless it is listed, and adds or rewrites each row of rates under it
// (the key columns are written only when a row is added), all in one transaction; false when
// any write failed (then nothing is kept).
bool saveRoute(const QString &route, const QList<Rates> &rates);

} // namespace WageRateStore
