#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Customers with their wage route and source (Cwages); key Customer. Texts are compared
// ignoring case and as given (callers trim where the window trims).
namespace CustomerStore {

struct CustomerRow
{
    qint64 rowid = 0;
    QString Customer;                     // the key
    std::optional<QString> Wages, Source; // the wage route; empty when the row holds no value

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("Customer"), row.Customer);
        f(QStringLiteral("Wages"), row.Wages);
        f(QStringLiteral("Source"), row.Source);
    }
};

// Every customer, in stored order, as stored.
QList<CustomerRow> all(bool *ok = nullptr);
// The name of every customer, in stored order.
QStringList names(bool *ok = nullptr);
// The first customer of that name; *ok is false when the table could not be read.
std::optional<CustomerRow> find(const QString &customer, bool *ok = nullptr);
// Adds the customer, or rewrites the wage route and source of the first one of that name
// (the name stays as stored).
LocalDb::Write save(const CustomerRow &customer);
// Deletes the first customer stored under that name and wage route.
LocalDb::Removal remove(const QString &customer, const QString &wages);

} // namespace CustomerStore
