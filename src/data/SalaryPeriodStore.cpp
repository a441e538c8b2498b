/*
 * Reads and switches salary periods in DateCover. firstCurrent and lastCurrent share currentRows
 * and pick its two ends. makeCurrent demotes current rows and may add a new current row, all in
 * one transaction.
 */
#include "SalaryPeriodStore.h"

#include "LocalDb.h"
#include "VbRuntime.h"

namespace SalaryPeriodStore {

namespace {
const QString kTable = QStringLiteral("DateCover");
const QString kCoveredDate = QStringLiteral("CoveredDate");
const QString kStatus = QStringLiteral("Status");

// The current rows, in stored order.
QList<QSqlRecord> currentRows(bool *ok)
{
    return LocalDb::selectRows(kTable, {{kStatus, kCurrent}}, ok);
}
} // namespace

QStringList periods(bool *ok)
{
    return LocalDb::columnValues(kTable, kCoveredDate, ok);
}

std::optional<QString> firstCurrent(bool *ok)
{
    const QList<QSqlRecord> rows = currentRows(ok);
    if (rows.isEmpty())
        return std::nullopt;
    return LocalDb::text(rows.first(), kCoveredDate);
}

std::optional<QString> lastCurrent(bool *ok)
{
    const QList<QSqlRecord> rows = currentRows(ok);
    if (rows.isEmpty())
        return std::nullopt;
    return LocalDb::text(rows.last(), kCoveredDate);
}

bool makeCurrent(const QString &periodText)
{
    // The text is trimmed before it is compared and stored, so " January 1-7, 2010 " matches a
    // stored "January 1-7, 2010".
    const QString text = Vb::trim(periodText);
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    bool ok = false;
    const QList<QSqlRecord> current = currentRows(&ok);
    if (!ok)
        return false;
    for (const QSqlRecord &row : current) {
        // Matched exactly: another case is another period text.
        if (LocalDb::text(row, kCoveredDate) == text)
            return transaction.commit();
        if (!LocalDb::updateRow(kTable, LocalDb::rowidOf(row), {{kStatus, kPast}}))
            return false;
    }
    // The insert is reached only when no current row matched, after every one of them was demoted.
    return LocalDb::insertRow(kTable, {{kCoveredDate, text}, {kStatus, kCurrent}}) > 0 && transaction.commit();
}

} // namespace SalaryPeriodStore
