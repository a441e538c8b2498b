/*
 * Keeps the PayrollPersonels name list. addIfMissing builds on contains and add.
 */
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

bool addIfMissing(const QString &name)
{
    bool ok = false;
    if (contains(name, &ok))
        return true;
    // A failed read returns false without inserting, so the name is not added when the read fails.
    return ok && add(name);
}

} // namespace PayrollPersonStore
