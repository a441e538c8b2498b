#include "PayRowStore.h"

namespace PayRowStore {

namespace {
const QString kTable = QStringLiteral("Payrolls");
} // namespace

PayRow fromRecord(const QSqlRecord &r)
{
    const auto t = [&r](const char *column) { return LocalDb::text(r, QLatin1String(column)); };
    PayRow p;
    p.rowid = LocalDb::rowidOf(r);
    p.ECOde = t("ECOde");
    p.Amount = t("Amount");
    p.DateTrip = t("DateTrip");
    p.truckNumber = t("truckNumber");
    p.coverdate = t("coverdate");
    p.TPO = t("TPO");
    p.Particulars = t("Particulars");
    p.Cases = t("Cases");
    p.Ptime = t("Ptime");
    p.Status = t("Status");
    return p;
}

LocalDb::Values valuesOf(const PayRow &p)
{
    return {{QStringLiteral("ECOde"), p.ECOde},
            {QStringLiteral("Amount"), p.Amount},
            {QStringLiteral("DateTrip"), p.DateTrip},
            {QStringLiteral("truckNumber"), p.truckNumber},
            {QStringLiteral("coverdate"), p.coverdate},
            {QStringLiteral("TPO"), p.TPO},
            {QStringLiteral("Particulars"), p.Particulars},
            {QStringLiteral("Cases"), p.Cases},
            {QStringLiteral("Ptime"), p.Ptime},
            {QStringLiteral("Status"), p.Status}};
}

QList<PayRow> ofPerson(const QString &name, const QString &period, bool *ok)
{
    QList<PayRow> out;
    for (const QSqlRecord &r : LocalDb::selectRows(kTable, {{QStringLiteral("ECOde"), name},
                                                            {QStringLiteral("coverdate"), period}},
                                                   ok))
        out.append(fromRecord(r));
    return out;
}

} // namespace PayRowStore
