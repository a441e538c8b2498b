/*
 * Each list is one column of its table, read in rowid order through LocalDb::columnValues, so a
 * database that cannot be used gives an empty list with *ok false.
 */
#include "ListStore.h"

#include "LocalDb.h"

namespace ListStore {

QStringList origins(bool *ok)
{
    return LocalDb::columnValues(QStringLiteral("Origin"), QStringLiteral("Originname"), ok);
}

QStringList truckTypes(bool *ok)
{
    return LocalDb::columnValues(QStringLiteral("TruckWheel"), QStringLiteral("TruckTypes"), ok);
}

QStringList personnelGroups(bool *ok)
{
    return LocalDb::columnValues(QStringLiteral("Personels"), QStringLiteral("PersonelsType"), ok);
}

} // namespace ListStore
