#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>
#include <QVariantList>

// Deductions (DeductionsInfo): one amount to be taken from one person's pay in one salary
// period. Status "1" is not yet paid, "0" paid; persons are keyed by name.
namespace DeductionStore {

inline const QString kNotPaid = QStringLiteral("1");
inline const QString kPaid = QStringLiteral("0");

struct Deduction
{
    qint64 rowid = 0;
    QString DName, DDate, DType;
    double DAmount = 0;
    QString Status, DateCover;
    QVariantList asRead; // the values as stored, when read from the table

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("DName"), row.DName);
        f(QStringLiteral("DDate"), row.DDate);
        f(QStringLiteral("DType"), row.DType);
        f(QStringLiteral("DAmount"), row.DAmount);
        f(QStringLiteral("Status"), row.Status);
        f(QStringLiteral("DateCover"), row.DateCover);
    }
};

// Every deduction of a person in a period, paid or not, in stored order.
QList<Deduction> ofPerson(const QString &name, const QString &period, bool *ok = nullptr);

// ---- payroll ----------------------------------------------------------------------------------

// Marks every unpaid deduction of a person in a period paid; false when a row could not be read
// or written (callers run it inside their transaction).
bool markPaid(const QString &name, const QString &period);
// Adds an unpaid deduction without date or type; returns its rowid, or -1 when the write failed.
qint64 addUnpaid(const QString &name, const QString &period, double amount);

} // namespace DeductionStore

// ---- the deductions window ---------------------------------------------------------------------
namespace DeductionStore {

// A person's deductions in a period with the given status, in stored order.
QList<Deduction> listed(const QString &name, const QString &status, const QString &period, bool *ok = nullptr);

// Adds d.DAmount into the first unpaid deduction with d's name, date, type and period (texts
// compared ignoring case, as given), or adds d as a new unpaid deduction when there is none (a
// paid one takes no more amounts: it has already been deducted). One transaction; false when
// the write failed.
bool addAmount(const Deduction &d);

// Deletes a listed deduction, only while the stored row still holds what the list showed of it
// (name, date, amount, type and period): another copy of the program may have deleted it and
// added a row that took over its rowid. Missing: it is no longer the one listed.
LocalDb::Removal remove(const Deduction &listed);

} // namespace DeductionStore
