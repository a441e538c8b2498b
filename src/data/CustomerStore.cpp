/*
 * Reads and writes the Cwages customer table through LocalDb helpers, keyed by the Customer
 * column.
 */
#include "CustomerStore.h"

#include "RowMapping.h"

namespace CustomerStore {

namespace {
const QString kTable = QStringLiteral("Cwages");
const QString kCustomer = QStringLiteral("Customer");
} // namespace

QList<CustomerRow> all(bool *ok)
{
    return LocalDb::select<CustomerRow>(kTable, {}, ok);
}

QStringList names(bool *ok)
{
    return LocalDb::columnValues(kTable, kCustomer, ok);
}

std::optional<CustomerRow> find(const QString &customer, bool *ok)
{
    return LocalDb::fromFirst<CustomerRow>(LocalDb::firstRow(kTable, {{kCustomer, customer}}, ok));
}

LocalDb::Write save(const CustomerRow &customer)
{
    // Customer, the first mapped column, is the key; Wages and Source are the values written.
    return LocalDb::saveFirst(kTable, LocalDb::keyOf(customer, 1), LocalDb::valuesAfterKey(customer, 1));
}

LocalDb::Removal remove(const QString &customer, const QString &wages)
{
    // Both the name and the wage route must match for a row to be deleted.
    return LocalDb::deleteFirst(kTable, {{kCustomer, customer}, {QStringLiteral("Wages"), wages}});
}

} // namespace CustomerStore
