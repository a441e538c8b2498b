#include "DeductionStore.h"

namespace DeductionStore {

namespace {
const QString kTable = QStringLiteral("DeductionsInfo");
} // namespace

Deduction fromRecord(const QSqlRecord &r)
{
    Deduction d;
    d.rowid = LocalDb::rowidOf(r);
    d.DName = LocalDb::text(r, QStringLiteral("DName"));
    d.DDate = LocalDb::text(r, QStringLiteral("DDate"));
    d.DType = LocalDb::text(r, QStringLiteral("DType"));
    d.DAmount = r.value(QStringLiteral("DAmount")).toDouble();
    d.Status = LocalDb::text(r, QStringLiteral("Status"));
    d.DateCover = LocalDb::text(r, QStringLiteral("DateCover"));
    return d;
}

LocalDb::Values valuesOf(const Deduction &d)
{
    return {{QStringLiteral("DName"), d.DName},
            {QStringLiteral("DDate"), d.DDate},
            {QStringLiteral("DType"), d.DType},
            {QStringLiteral("DAmount"), d.DAmount},
            {QStringLiteral("Status"), d.Status},
            {QStringLiteral("DateCover"), d.DateCover}};
}

QList<Deduction> ofPerson(const QString &name, const QString &period, bool *ok)
{
    QList<Deduction> out;
    for (const QSqlRecord &r : LocalDb::selectRows(kTable, {{QStringLiteral("DName"), name},
                                                            {QStringLiteral("DateCover"), period}},
                                                   ok))
        out.append(fromRecord(r));
    return out;
}

} // namespace DeductionStore
