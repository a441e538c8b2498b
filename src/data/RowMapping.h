#pragma once

#include "LocalDb.h"
#include "Money.h"
#include "VbRuntime.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

// A row struct names its columns once, in a static member
//     template <class Row, class F> static void columns(Row &row, F &&f)
// that calls f(column name, field) for every column in table order. These functions read and
// write every row struct through it. A struct keeps the rowid of a row it was read from.
//
// Fields are texts (NULL reads ""), numbers (double; a text stored there counts as the number
// its cell shows), std::optional<QString> where a missing value must stay apart from an empty
// text, or QVariant where the stored value is kept as is.
//
// A struct whose rows are listed and later written by rowid (updateRow, deleteRow with `shown`
// conditions) also keeps every value as it was read, in a member `QVariantList asRead`: a column
// without a type of its own (Payrolls.Amount) or one that holds what another program wrote (a
// text or NULL in a REAL column) only compares equal to the value read, never to the field's
// conversion of it.
namespace LocalDb {

namespace detail {

inline void readValue(const QVariant &v, QString &field)
{
    field = v.toString();
}
inline void readValue(const QVariant &v, double &field)
{
    field = v.typeId() == QMetaType::QString ? Money::value(v.toString()) : v.toDouble();
}
inline void readValue(const QVariant &v, QVariant &field)
{
    field = v;
}
inline void readValue(const QVariant &v, std::optional<QString> &field)
{
    field = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

inline QVariant stored(const QString &field) { return field; }
inline QVariant stored(double field) { return field; }
inline QVariant stored(const QVariant &field) { return field; }
inline QVariant stored(const std::optional<QString> &field) { return field ? QVariant(*field) : QVariant(); }

template <class Row>
concept KeepsAsRead = requires(Row &row) { row.asRead.append(QVariant()); };

// Reads a value into its field, and keeps it as read where the struct does.
template <class Row, class Field>
void readInto(Row &row, Field &field, const QVariant &v)
{
    readValue(v, field);
    if constexpr (KeepsAsRead<Row>)
        row.asRead.append(v);
}

} // namespace detail

// A row struct filled from a record of selectRows/firstRow.
template <class Row>
Row fromRecord(const QSqlRecord &r)
{
    Row row;
    row.rowid = rowidOf(r);
    Row::columns(row, [&r, &row](const QString &column, auto &field) { detail::readInto(row, field, r.value(column)); });
    return row;
}


template <class Row>
std::optional<Row> fromFirst(const QSqlRecord &r)
{
    if (r.isEmpty())
        return std::nullopt;
    return fromRecord<Row>(r);
}

// The rowid and every column of a row struct as a select list ("rowid", then the columns in
// struct order, quoted), for reading long lists with fromQuery.
template <class Row>
QString selectList()
{
    QString list = QStringLiteral("rowid");
    Row row;
    Row::columns(row, [&list](const QString &column, auto &) { list += QStringLiteral(", \"") + column + u'"'; });
    return list;
}

// The place of a column in selectList<Row>() (0 is the rowid); -1 when the struct has no such
// column. Names compare ignoring case, as SQL's do.
template <class Row>
int selectPosition(const QString &name)
{
    int found = -1;
    int i = 1;
    Row row;
    Row::columns(row, [&](const QString &column, auto &) {
        if (found < 0 && column.compare(name, Qt::CaseInsensitive) == 0)
            found = i;
        ++i;
    });
    return found;
}

// A row struct read by position from a query that selected selectList<Row>().
template <class Row>
Row fromQuery(const QSqlQuery &q)
{
    Row row;
    row.rowid = q.value(0).toLongLong();
    int i = 1;
    Row::columns(row, [&q, &i, &row](const QString &, auto &field) { detail::readInto(row, field, q.value(i++)); });
    return row;
}

// The rows selectRows gives, as row structs; only the struct's columns are read, by position.
template <class Row>
QList<Row> select(const QString &table, const Conditions &where = {}, bool *ok = nullptr)
{
    QList<Row> rows;
    const bool read =
        forEachSelected(table, selectList<Row>(), where, [&rows](const QSqlQuery &q) { rows.append(fromQuery<Row>(q)); });
    if (ok)
        *ok = read;
    if (!read)
        rows.clear();
    return rows;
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

// The named columns of a listed row, as `shown` conditions of updateRow and deleteRow: each
// holding exactly the value read from it (the field's value for a row not read from the table).
template <class Row>
Conditions shownAsRead(const Row &row, const QStringList &names)
{
    Conditions shown;
    for (const QString &name : names) {
        int i = 0;
        Row::columns(row, [&](const QString &column, const auto &field) {
            if (column == name) {
                if constexpr (detail::KeepsAsRead<Row>)
                    shown.append({column, i < row.asRead.size() ? row.asRead.at(i) : detail::stored(field)});
                else
                    shown.append({column, detail::stored(field)});
            }
            ++i;
        });
    }
    return shown;
}

// The leading `keyCount` columns as conditions of a look-up.
template <class Row>
Conditions keyOf(const Row &row, int keyCount)
{
    return valuesOf(row).first(keyCount);
}

} // namespace LocalDb
