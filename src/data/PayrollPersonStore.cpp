#include "PayrollPersonStore.h"

#include "LocalDb.h"

namespace PayrollPersonStore {

namespace {
const QString kTable = QStringLiteral("PayrollPersonels");
const QString kNames = QStringLiteral("Names");
} // namespace

bool contains(const QString &name, bool *ok)
{
    return !LocalDb::firstRow(kTable, {{kNames, name}}, ok).isEmpty();
}

bool add(const QString &name)
{
    return LocalDb::insertRow(kTable, {{kNames, name}}) > 0;
}

} // namespace PayrollPersonStore
