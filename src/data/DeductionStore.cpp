/*
 * Reads and writes DeductionsInfo through LocalDb: per-person, per-period lists; marking
 * deductions paid; adding unpaid amounts; and deleting a listed row only while it is unchanged.
 * Paid and unpaid are the kPaid and kNotPaid Status texts.
 */
#include "DeductionStore.h"

#include "RowMapping.h"

namespace DeductionStore {

namespace {
const QString kTable = QStringLiteral("DeductionsInfo");
} // namespace

QList<Deduction> ofPerson(const QString &name, const QString &period, bool *ok)
{
    return LocalDb::select<Deduction>(kTable, {{QStringLiteral("DName"), name}, {QStringLiteral("DateCover"), period}}, ok);
}

// ---- payroll ----------------------------------------------------------------------------------

bool markPaid(const QString &name, const QString &period)
{
    // The rows are read first, then updated one by one by rowid; a failed read returns false
    // before any write.
    bool ok = false;
    const QList<Deduction> rows = ofPerson(name, period, &ok);
    if (!ok)
        return false;
    for (const Deduction &d : rows) {
        // Already-paid rows are skipped. The first failed update stops the loop, leaving earlier
        // updates to the caller's transaction.
        if (d.Status == kNotPaid && !LocalDb::updateRow(kTable, d.rowid, {{QStringLiteral("Status"), kPaid}}))
            return false;
    }
    // No deductions in the period counts as success.
    return true;
}

qint64 addUnpaid(const QString &name, const QString &period, double amount)
{
    // Date and type are left out; the result is whatever insertRow returns.
    return LocalDb::insertRow(kTable, {{QStringLiteral("DName"), name},
                                       {QStringLiteral("DAmount"), amount},
                                       {QStringLiteral("Status"), kNotPaid},
                                       {QStringLiteral("DateCover"), period}});
}

} // namespace DeductionStore

// ---- the deductions window ---------------------------------------------------------------------
namespace DeductionStore {

QList<Deduction> listed(const QString &name, const QString &status, const QString &period, bool *ok)
{
    return LocalDb::select<Deduction>(
        kTable, {{QStringLiteral("DName"), name}, {QStringLiteral("Status"), status}, {QStringLiteral("DateCover"), period}},
        ok);
}

bool addAmount(const Deduction &d)
{
    LocalDb::Transaction transaction;
    // The lookup and the write share this transaction, so the match found is the row that gets
    // updated.
    if (!transaction.isActive())
        return false;
    bool ok = false;
    const QSqlRecord match = LocalDb::firstRow(kTable,
                                               {{QStringLiteral("DName"), d.DName},
                                                {QStringLiteral("DDate"), d.DDate},
                                                {QStringLiteral("DType"), d.DType},
                                                {QStringLiteral("DateCover"), d.DateCover},
                                                {QStringLiteral("Status"), kNotPaid}},
                                               &ok);
    if (!ok)
        return false;
    if (match.isEmpty()) {
        Deduction added = d;
        added.Status = kNotPaid;
        // The copy is forced to unpaid whatever Status d carried.
        ok = LocalDb::insertRow(kTable, LocalDb::valuesOf(added)) > 0;
    } else {
        const Deduction stored = LocalDb::fromRecord<Deduction>(match);
        // Example: a stored 150 plus d.DAmount 50 becomes 200.
        ok = LocalDb::updateRow(kTable, stored.rowid, {{QStringLiteral("DAmount"), stored.DAmount + d.DAmount}});
    }
    // The commit is tried only when the write succeeded.
    return ok && transaction.commit();
}

LocalDb::Removal remove(const Deduction &listed)
{
    // As read: an amount another program stored as a text or NULL is still the one listed.
    const LocalDb::Conditions shown =
        LocalDb::shownAsRead(listed, {QStringLiteral("DName"), QStringLiteral("DDate"), QStringLiteral("DType"),
                                      QStringLiteral("DAmount"), QStringLiteral("DateCover")});
    // Status is not among the checked columns, so a row paid since it was listed still matches and
    // is deleted.
    return LocalDb::deleteListed(kTable, listed.rowid, shown);
}

} // namespace DeductionStore
