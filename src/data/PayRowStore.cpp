#include "PayRowStore.h"

#include "RowMapping.h"

namespace PayRowStore {

namespace {
const QString kTable = QStringLiteral("Payrolls");
} // namespace

PayRow fromRecord(const QSqlRecord &r)
{
    return LocalDb::fromRecord<PayRow>(r);
}

LocalDb::Values valuesOf(const PayRow &p)
{
    return LocalDb::valuesOf(p);
}

QList<PayRow> ofPerson(const QString &name, const QString &period, bool *ok)
{
    return LocalDb::fromRecords<PayRow>(
        LocalDb::selectRows(kTable, {{QStringLiteral("ECOde"), name}, {QStringLiteral("coverdate"), period}}, ok));
}

LocalDb::Write addTripPay(const PayRow &row)
{
    PayRow added = row;
    added.Status = kNotPaid;
    return LocalDb::addUnlessFound(kTable,
                                   {{QStringLiteral("DateTrip"), row.DateTrip},
                                    {QStringLiteral("Ptime"), row.Ptime},
                                    {QStringLiteral("coverdate"), row.coverdate},
                                    {QStringLiteral("ECOde"), row.ECOde}},
                                   LocalDb::valuesOf(added));
}

bool addTripPays(const QList<PayRow> &rows)
{
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    for (const PayRow &row : rows) {
        if (addTripPay(row) == LocalDb::Write::Failed)
            return false;
    }
    return transaction.commit();
}

std::optional<QString> tripPay(const QString &dateTrip, const QString &tripNumber, const QString &particulars,
                               const QString &name, const QString &plate, bool *ok)
{
    const QSqlRecord r = LocalDb::firstRow(kTable,
                                           {{QStringLiteral("DateTrip"), dateTrip},
                                            {QStringLiteral("Ptime"), tripNumber},
                                            {QStringLiteral("Particulars"), particulars},
                                            {QStringLiteral("ECOde"), name},
                                            {QStringLiteral("truckNumber"), plate}},
                                           ok);
    if (r.isEmpty())
        return std::nullopt;
    return LocalDb::text(r, QStringLiteral("Amount"));
}

} // namespace PayRowStore
