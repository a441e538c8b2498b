#pragma once

#include "LocalDb.h"
#include "RowMapping.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rows of a table kept under a list of day texts, as the trip lists show them: day by day in
// the order of the list and, within a day, in stored order. Day texts are "MM/DD/YYYY" and hold
// no letters, so they are matched exactly; a plate, when given, is matched ignoring case, as
// given. The table is read once, whatever the number of days.
namespace DayRows {

template <class Row>
QList<Row> select(const QString &table, const QString &dateColumn, const QStringList &days,
                  const QString &plateColumn, const std::optional<QString> &plate, bool *ok)
{
    if (ok)
        *ok = true;
    QList<Row> out;
    if (days.isEmpty())
        return out;

    QHash<QString, int> dayIndex;
    QStringList marks;
    QVariantList values;
    for (const QString &day : days) {
        if (dayIndex.contains(day))
            continue;
        dayIndex.insert(day, int(dayIndex.size()));
        marks.append(QStringLiteral("?"));
        values.append(day);
    }
    QString sql = QStringLiteral("SELECT ") + LocalDb::selectList<Row>() + QStringLiteral(" FROM ") + table
                  + QStringLiteral(" WHERE \"") + dateColumn + QStringLiteral("\" IN (") + marks.join(u',') + u')';
    if (plate) {
        sql += QStringLiteral(" AND \"") + plateColumn + QStringLiteral("\" = ? COLLATE UNICASE");
        values.append(*plate);
    }
    sql += QStringLiteral(" ORDER BY rowid");

    const int datePosition = LocalDb::selectPosition<Row>(dateColumn);
    // One bucket per day; the rows come in stored order, so each bucket keeps it.
    std::vector<std::vector<Row>> buckets(size_t(dayIndex.size()));
    qsizetype total = 0;
    const bool read = LocalDb::forEachRow(sql, values, [&](const QSqlQuery &q) {
        const auto day = dayIndex.constFind(q.value(datePosition).toString());
        if (day == dayIndex.constEnd())
            return;
        buckets[size_t(*day)].push_back(LocalDb::fromQuery<Row>(q));
        ++total;
    });
    if (ok)
        *ok = read;
    out.reserve(total);
    for (std::vector<Row> &bucket : buckets)
        for (Row &row : bucket)
            out.append(std::move(row));
    return out;
}

} // namespace DayRows
