#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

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
    QVariantList asRead; // the values as stored, when read from the table (Amount has no type)

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("ECOde"), row.ECOde);
        f(QStringLiteral("Amount"), row.Amount);
        f(QStringLiteral("DateTrip"), row.DateTrip);
        f(QStringLiteral("truckNumber"), row.truckNumber);
        f(QStringLiteral("coverdate"), row.coverdate);
        f(QStringLiteral("TPO"), row.TPO);
        f(QStringLiteral("Particulars"), row.Particulars);
        f(QStringLiteral("Cases"), row.Cases);
        f(QStringLiteral("Ptime"), row.Ptime);
        f(QStringLiteral("Status"), row.Status);
    }
};

// Every pay row of a person in a period, paid or not, in stored order.
QList<PayRow> ofPerson(const QString &name, const QString &period, bool *ok = nullptr);

// ---- trip entry
// Adds one person's pay for a trip, not yet paid, unless a row of the same trip date, trip
// number (Ptime), period and name is stored, whatever its truck (then Kept).
LocalDb::Write addTripPay(const PayRow &row);
// The pay of a crew, each row as addTripPay, all in one transaction; false when any write
// failed (then none is kept).
bool addTripPays(const QList<PayRow> &rows);
// The stored pay of a person for a trip (trip date, trip number, customer text, name, plate).
std::optional<QString> tripPay(const QString &dateTrip, const QString &tripNumber, const QString &particulars,
                               const QString &name, const QString &plate, bool *ok = nullptr);

// ---- payroll
// A pay row the crew payroll lists is written only while the stored row still holds what the
// list shows of it (trip date, plate, origin, customer, cases, amount) under the person and
// period it was listed for: another copy of the program may have changed it, or deleted it and
// added a row that took over its rowid.
// Replaces the listed row's amount with the text given (Kept: the row is no longer the one
// listed, nothing written).
LocalDb::Write setAmount(const PayRow &listed, const QString &amount);
// Deletes the listed row (Missing: it is no longer the one listed, nothing deleted).
LocalDb::Removal remove(const PayRow &listed);

// Settles a person's period: every pay row of the person in the period and every unpaid
// deduction of that period become paid, and, with listPayee, the person is listed among the
// paid (PayrollPersonels) unless listed already. One transaction: false when anything failed,
// and then nothing changed.
bool markPaid(const QString &name, const QString &period, bool listPayee);

// An office payslip: the person is listed among the paid; unless the person has a pay row in
// the period already (then Kept), one pay row (not paid, Amount the text given) and one
// deduction row of its own (not paid, no date, no type) are added. One transaction.
LocalDb::Write addOfficePay(const QString &name, const QString &period, const QString &amount, double deductions);

} // namespace PayRowStore
