#pragma once

#include "LocalDb.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

// A row struct names its columns once, in a static member
//     template <class Row, class F> static void columns(Row &row, F &&f)
// that calls f(column name, field) for every column in table order. These functions read and
// write every row struct through it. A struct keeps the rowid of a row it was read from.
//
// Fields are texts (NULL reads ""), numbers (double), std::optional<QString> where a missing
// value must stay apart from an empty text, or QVariant where the stored value is kept as is.
namespace LocalDb {

namespace detail {

inline void read(const QSqlRecord &r, const QString &column, QString &field)
{
    field = r.value(column).toString();
}
inline void read(const QSqlRecord &r, const QString &column, double &field)
{
    field = r.value(column).toDouble();
}
inline void read(const QSqlRecord &r, const QString &column, QVariant &field)
{
    field = r.value(column);
}
inline void read(const QSqlRecord &r, const QString &column, std::optional<QString> &field)
{
    const QVariant v = r.value(column);
    field = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

inline QVariant stored(const QString &field) { return field; }
inline QVariant stored(double field) { return field; }
inline QVariant stored(const QVariant &field) { return field; }
inline QVariant stored(const std::optional<QString> &field) { return field ? QVariant(*field) : QVariant(); }

} // namespace detail

// A row struct filled from a record of selectRows/firstRow.
template <class Row>
Row fromRecord(const QSqlRecord &r)
{
    Row row;
    row.rowid = rowidOf(r);
    Row::columns(row, [&r](const QString &column, auto &field) { detail::read(r, column, field); });
    return row;
}

template <class Row>
QList<Row> fromRecords(const QList<QSqlRecord> &records)
{
    QList<Row> rows;
    rows.reserve(records.size());
    for (const QSqlRecord &r : records)
        rows.append(fromRecord<Row>(r));
    return rows;
}

template <class Row>
std::optional<Row> fromFirst(const QSqlRecord &r)
{
    if (r.isEmpty())
        return std::nullopt;
    return fromRecord<Row>(r);
}

// Every column of a row struct but the rowid, in table order.
template <class Row>
Values valuesOf(const Row &row)
{
    Values values;
    Row::columns(row, [&values](const QString &column, const auto &field) {
        values.append({column, detail::stored(field)});
    });
    return values;
}

// The columns of a row struct, less the leading `keyCount` (what a save rewrites of a stored row).
template <class Row>
Values valuesAfterKey(const Row &row, int keyCount)
{
    return valuesOf(row).mid(keyCount);
}

// The leading `keyCount` columns as conditions of a look-up.
template <class Row>
Conditions keyOf(const Row &row, int keyCount)
{
    return valuesOf(row).first(keyCount);
}

} // namespace LocalDb
