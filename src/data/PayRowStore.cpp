/*
 * Reads and writes pay rows in the Payrolls table through PayRow's column mapping. Trip entry adds
 * rows keyed by trip date, Ptime, period and name. The payroll side edits a listed row only by its
 * rowid, together with the shownOf conditions, so a row changed since it was listed is left alone.
 * markPaid and addOfficePay put their writes to this table, PayrollPersonStore and DeductionStore
 * under one LocalDb::Transaction. Any early return there leaves that transaction uncommitted.
 */
#include "PayRowStore.h"

#include "DeductionStore.h"
#include "PayrollPersonStore.h"
#include "RowMapping.h"

namespace PayRowStore {

namespace {
const QString kTable = QStringLiteral("Payrolls");

// The columns of a listed row that must still hold what they held when it was listed, as read
// (a NULL stays NULL, an amount stored as a number stays that number).
LocalDb::Conditions shownOf(const PayRow &row)
{
    // The conditions come from asRead, which select fills in PayRow::columns order. Status and
    // Ptime are not among them, so a row marked paid elsewhere can still have its amount set or be
    // removed.
    return LocalDb::shownAsRead(row, {QStringLiteral("ECOde"), QStringLiteral("coverdate"), QStringLiteral("DateTrip"),
                                      QStringLiteral("truckNumber"), QStringLiteral("TPO"),
                                      QStringLiteral("Particulars"), QStringLiteral("Cases"), QStringLiteral("Amount")});
}
} // namespace

QList<PayRow> ofPerson(const QString &name, const QString &period, bool *ok)
{
    // select reads every PayRow column by position. When the read fails it gives an empty list and
    // *ok is false.
    return LocalDb::select<PayRow>(kTable, {{QStringLiteral("ECOde"), name}, {QStringLiteral("coverdate"), period}}, ok);
}

LocalDb::Write addTripPay(const PayRow &row)
{
    // A copy is made so that Status is forced to not paid, whatever the caller set.
    PayRow added = row;
    added.Status = kNotPaid;
    // truckNumber is not part of the look-up key. So the same person's second row for the same
    // trip date, Ptime and period comes back Kept, even under another plate.
    return LocalDb::addUnlessFound(kTable,
                                   {{QStringLiteral("DateTrip"), row.DateTrip},
                                    {QStringLiteral("Ptime"), row.Ptime},
                                    {QStringLiteral("coverdate"), row.coverdate},
                                    {QStringLiteral("ECOde"), row.ECOde}},
                                   LocalDb::valuesOf(added));
}

bool addTripPays(const QList<PayRow> &rows)
{
    // Each addTripPay runs inside this one transaction. It opens none of its own.
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    for (const PayRow &row : rows) {
        // Kept counts as success here; only Failed stops the loop, before any commit.
        if (addTripPay(row) == LocalDb::Write::Failed)
            return false;
    }
    return transaction.commit();
}

std::optional<QString> tripPay(const QString &dateTrip, const QString &tripNumber, const QString &particulars,
                               const QString &name, const QString &plate, bool *ok)
{
    // The look-up adds Particulars and truckNumber and drops coverdate, so it differs from
    // addTripPay's key.
    const QSqlRecord r = LocalDb::firstRow(kTable,
                                           {{QStringLiteral("DateTrip"), dateTrip},
                                            {QStringLiteral("Ptime"), tripNumber},
                                            {QStringLiteral("Particulars"), particulars},
                                            {QStringLiteral("ECOde"), name},
                                            {QStringLiteral("truckNumber"), plate}},
                                           ok);
    // A record with no fields means no row matched, and the result is nothing.
    if (r.isEmpty())
        return std::nullopt;
    return LocalDb::text(r, QStringLiteral("Amount"));
}

// ---- payroll

LocalDb::Write setAmount(const PayRow &listed, const QString &amount)
{
    // Only Amount is written. The row is matched by rowid plus every shown column as read.
    return LocalDb::updateListed(kTable, listed.rowid, {{QStringLiteral("Amount"), amount}}, shownOf(listed));
}

LocalDb::Removal remove(const PayRow &listed)
{
    return LocalDb::deleteListed(kTable, listed.rowid, shownOf(listed));
}

bool markPaid(const QString &name, const QString &period, bool listPayee)
{
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    // The person is listed first, inside the same transaction, so a later failure leaves them
    // unlisted.
    if (listPayee && !PayrollPersonStore::addIfMissing(name))
        return false;
    bool ok = false;
    const QList<PayRow> rows = ofPerson(name, period, &ok);
    if (!ok)
        return false;
    for (const PayRow &row : rows) {
        // Rows already paid are skipped, so only unpaid rows are written.
        if (row.Status != kPaid && !LocalDb::updateRow(kTable, row.rowid, {{QStringLiteral("Status"), kPaid}}))
            return false;
    }
    // The && skips commit when the deductions could not be marked, so the Status writes above are
    // not committed.
    return DeductionStore::markPaid(name, period) && transaction.commit();
}

LocalDb::Write addOfficePay(const QString &name, const QString &period, const QString &amount, double deductions)
{
    LocalDb::Transaction transaction;
    // The person is listed even when a row exists already. In that case the listing is committed
    // and Kept is returned.
    if (!transaction.isActive() || !PayrollPersonStore::addIfMissing(name))
        return LocalDb::Write::Failed;
    bool ok = false;
    // Any row of that name and period counts, trip rows included, paid or not.
    const bool paidBefore =
        !LocalDb::firstRow(kTable, {{QStringLiteral("ECOde"), name}, {QStringLiteral("coverdate"), period}}, &ok).isEmpty();
    if (!ok)
        return LocalDb::Write::Failed;
    if (paidBefore)
        return transaction.commit() ? LocalDb::Write::Kept : LocalDb::Write::Failed;
    PayRow row;
    row.ECOde = name;
    row.Amount = amount;
    row.coverdate = period;
    row.Status = kNotPaid;
    // The deduction row is added only after the pay row insert gave a positive rowid.
    if (LocalDb::insertRow(kTable, LocalDb::valuesOf(row)) <= 0 || DeductionStore::addUnpaid(name, period, deductions) <= 0)
        return LocalDb::Write::Failed;
    return transaction.commit() ? LocalDb::Write::Added : LocalDb::Write::Failed;
}

} // namespace PayRowStore
