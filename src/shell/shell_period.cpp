#include "shell_period.h"

#include "Functions.h"
#include "LocalDb.h"
#include "VbRuntime.h"

#include <QSqlQuery>

namespace {
const QString kTable = QStringLiteral("DateCover");
const QString kStatus = QStringLiteral("Status");
const QString kCoveredDate = QStringLiteral("CoveredDate");
const QString kCurrent = QStringLiteral("1");
} // namespace

namespace ShellPeriod {

QString periodText(const QString &fromMonth, const QString &fromDay, const QString &fromYear,
                   const QString &toMonth, const QString &toDay, const QString &toYear)
{
    if (fromYear == toYear && fromMonth == toMonth)
        return fromMonth + u' ' + fromDay + u'-' + toDay + QStringLiteral(", ") + fromYear;
    if (fromYear == toYear)
        return fromMonth + u' ' + fromDay + u'-' + toMonth + u' ' + toDay + QStringLiteral(", ") + fromYear;
    return fromMonth + u' ' + fromDay + QStringLiteral(", ") + fromYear + u'-' + toMonth + u' ' + toDay
        + QStringLiteral(", ") + toYear;
}

QString proposedToDay(const QString &fromDay)
{
    const double d = Vb::Val(fromDay);
    return Vb::plainNumber(d <= 25 ? d + 6 : d + 7 - 31);
}

CurrentPeriod readCurrentPeriod()
{
    CurrentPeriod period;
    if (!Functions::OpenTable(kTable))
        return period;
    QSqlQuery q(Functions::dbPayroll());
    q.prepare(QStringLiteral("SELECT CoveredDate FROM DateCover WHERE Status = ? ORDER BY rowid"));
    q.addBindValue(kCurrent);
    if (!q.exec())
        return period;
    period.readable = true;
    if (q.next()) {
        period.found = true;
        period.text = q.value(0).toString();
    }
    return period;
}

bool saveDateC(const QString &periodText)
{
    const QString text = Vb::trim(periodText);
    if (!Functions::OpenTable(kTable))
        return false;
    LocalDb::Transaction transaction;
    if (!transaction.isActive())
        return false;
    QSqlQuery current(Functions::dbPayroll());
    current.prepare(QStringLiteral("SELECT rowid, CoveredDate FROM DateCover WHERE Status = ? ORDER BY rowid"));
    current.addBindValue(kCurrent);
    if (!current.exec())
        return false;
    QList<qint64> older;
    while (current.next()) {
        if (current.value(1).toString() == text)
            break;
        older.append(current.value(0).toLongLong());
    }
    const bool found = current.isValid();
    current.finish();
    for (qint64 rowid : older) {
        if (!Functions::updateRow(kTable, rowid, {{kStatus, QStringLiteral("0")}}))
            return false;
    }
    if (found)
        return transaction.commit();
    if (Functions::insertRow(kTable, {{kCoveredDate, text}, {kStatus, kCurrent}}) < 0)
        return false;
    return transaction.commit();
}

} // namespace ShellPeriod
