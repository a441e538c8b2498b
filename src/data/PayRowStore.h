#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>

// Pay rows (Payrolls): one person's pay for one trip, written by trip entry with the typed
// amount, or for one period, written by the office payroll. Status "1" is not yet paid, "0"
// paid; persons are keyed by name (ECOde holds the name).
namespace PayRowStore {

inline const QString kNotPaid = QStringLiteral("1");
inline const QString kPaid = QStringLiteral("0");

struct PayRow
{
    qint64 rowid = 0;
    QString ECOde, Amount, DateTrip, truckNumber, coverdate, TPO, Particulars, Cases, Ptime, Status;
};

PayRow fromRecord(const QSqlRecord &r);
// Every column but the rowid, in table order.
LocalDb::Values valuesOf(const PayRow &p);

// Every pay row of a person in a period, paid or not, in stored order.
QList<PayRow> ofPerson(const QString &name, const QString &period, bool *ok = nullptr);

} // namespace PayRowStore
