#include "DeductionStore.h"

#include "RowMapping.h"

namespace DeductionStore {

namespace {
const QString kTable = QStringLiteral("DeductionsInfo");
} // namespace

Deduction fromRecord(const QSqlRecord &r)
{
    return LocalDb::fromRecord<Deduction>(r);
}

LocalDb::Values valuesOf(const Deduction &d)
{
    return LocalDb::valuesOf(d);
}

QList<Deduction> ofPerson(const QString &name, const QString &period, bool *ok)
{
    return LocalDb::fromRecords<Deduction>(
        LocalDb::selectRows(kTable, {{QStringLiteral("DName"), name}, {QStringLiteral("DateCover"), period}}, ok));
}

} // namespace DeductionStore
