/*
 * Reads and writes the trucking master data (trucks and crews, customers, wage routes and salary
 * rates), mapping table rows onto the structs in settings_store.h. Every look-up goes through
 * first(), which opens the table and takes the first matching row; an empty record stands for both
 * "not found" and "read failed", so writers also ask whether the table opened. Writes go through
 * store(), which inserts key plus values when nothing was found and otherwise updates the found
 * row by its rowid. Deletes go through removeFirst(), which tells a failed open, a missing row and
 * a failed delete apart.
 */
#include "settings_store.h"

#include "Functions.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace SettingsStore {

namespace {

const QString kTrucks = QStringLiteral("TruckPersonel");
const QString kCustomers = QStringLiteral("Cwages");
const QString kRoutes = QStringLiteral("PointOrigin");
const QString kRates = QStringLiteral("SalariesWages");

QString text(const QSqlRecord &r, const QString &column)
{
    return r.value(column).toString();
}

// Column names are 1-based, while the arrays are 0-based: i = 0 gives "Helper1" and i = 4 gives
// "Helper5".
QString helperColumn(int i)
{
    return QStringLiteral("Helper") + QString::number(i + 1);
}

qint64 rowidOf(const QSqlRecord &r)
{
    return r.value(QStringLiteral("rowid")).toLongLong();
}

// A record that failed to read and one that is not there both come back empty.
QSqlRecord first(const QString &table, const Functions::Conditions &where, bool *opened = nullptr)
{
    // opened reports whether the table opened, so a caller can tell a failed open from a row that
    // isn't there.
    const bool ok = Functions::OpenTable(table);
    if (opened)
        *opened = ok;
    return ok ? Functions::firstRow(table, where) : QSqlRecord();
}

// An empty found record means insert, with key columns and values together; otherwise only the
// values are written to the found row by rowid, so the key columns are never rewritten.
Write store(const QString &table, const QSqlRecord &found, const Functions::Values &key,
            const Functions::Values &values)
{
    if (found.isEmpty()) {
        Functions::Values row = key;
        row.append(values);
        // insertRow's result must be above zero to count as added; zero or less reads as Failed.
        return Functions::insertRow(table, row) > 0 ? Write::Added : Write::Failed;
    }
    return Functions::updateRow(table, rowidOf(found), values) ? Write::Updated : Write::Failed;
}

// Only the first matching row is removed, even if several match.
Removal removeFirst(const QString &table, const Functions::Conditions &where)
{
    bool opened = false;
    const QSqlRecord found = first(table, where, &opened);
    // Checked before the empty record, because a failed open also gives an empty record and would
    // otherwise be reported as Missing.
    if (!opened)
        return Removal::Failed;
    if (found.isEmpty())
        return Removal::Missing;
    return Functions::deleteRow(table, rowidOf(found)) ? Removal::Deleted : Removal::Failed;
}

} // namespace

// Returns an empty list when the table fails to open; otherwise the rows are read from the shared
// query to its end.
QStringList listOf(const QString &table, const QString &column)
{
    QStringList out;
    if (!Functions::OpenTable(table))
        return out;
    QSqlQuery &rs = Functions::rsShared();
    while (rs.next())
        out.append(rs.value(column).toString());
    return out;
}

// ---- trucks --------------------------------------------------------------------------------

std::optional<Truck> findTruck(const QString &plate)
{
    // nullopt covers both "no such plate" and "the table did not open".
    const QSqlRecord r = first(kTrucks, {{QStringLiteral("PlateNumber"), plate}});
    if (r.isEmpty())
        return std::nullopt;
    Truck t;
    t.PlateNumber = text(r, QStringLiteral("PlateNumber"));
    t.Tructype = text(r, QStringLiteral("Tructype"));
    t.Driver = text(r, QStringLiteral("Driver"));
    for (int i = 0; i < 5; ++i)
        t.Helper[size_t(i)] = text(r, helperColumn(i));
    // Kept as a QVariant so that a null TotalPerson stays null instead of becoming zero.
    t.TotalPerson = r.value(QStringLiteral("TotalPerson"));
    t.Perdonels = text(r, QStringLiteral("Perdonels"));
    return t;
}

Write saveTruck(const TruckEdit &truck)
{
    bool opened = false;
    const QSqlRecord found = first(kTrucks, {{QStringLiteral("PlateNumber"), truck.PlateNumber}}, &opened);
    // Without this check a failed read would look like "not found", and store would insert a
    // second row for the plate.
    if (!opened)
        return Write::Failed;
    Functions::Values values{{QStringLiteral("Tructype"), truck.Tructype}, {QStringLiteral("Driver"), truck.Driver}};
    for (int i = 0; i < 5; ++i)
        values.append({helperColumn(i), truck.Helper[size_t(i)]});
    values.append({QStringLiteral("TotalPerson"), truck.TotalPerson});
    values.append({QStringLiteral("Perdonels"), truck.Perdonels});
    // On update the plate is matched but not written, so its stored spelling stays.
    return store(kTrucks, found, {{QStringLiteral("PlateNumber"), truck.PlateNumber}}, values);
}

Removal deleteTruck(const QString &plate)
{
    return removeFirst(kTrucks, {{QStringLiteral("PlateNumber"), plate}});
}

// ---- customers -----------------------------------------------------------------------------

QList<Customer> customers()
{
    QList<Customer> out;
    if (!Functions::OpenTable(kCustomers))
        return out;
    // Each row becomes a customer built from its Customer, Wages and Source columns, in that
    // order.
    for (const QSqlRecord &r : Functions::selectRows(kCustomers))
        out.append({text(r, QStringLiteral("Customer")), text(r, QStringLiteral("Wages")), text(r, QStringLiteral("Source"))});
    return out;
}

Write saveCustomer(const QString &customer, const QString &wages, const QString &source)
{
    bool opened = false;
    const QSqlRecord found = first(kCustomers, {{QStringLiteral("Customer"), customer}}, &opened);
    if (!opened)
        return Write::Failed;
    return store(kCustomers, found, {{QStringLiteral("Customer"), customer}},
                 {{QStringLiteral("Wages"), wages}, {QStringLiteral("Source"), source}});
}

// A customer is matched by both name and wage route, so the same name under another route is left
// in place.
Removal deleteCustomer(const QString &customer, const QString &wages)
{
    return removeFirst(kCustomers, {{QStringLiteral("Customer"), customer}, {QStringLiteral("Wages"), wages}});
}

// ---- wage routes and rates -----------------------------------------------------------------

std::optional<Rates> findRates(const QString &wageRoute, const QString &truckType)
{
    // Rates are keyed by the pair of wage route code and truck type; a route with no row for that
    // type gives nullopt.
    const QSqlRecord r = first(kRates, {{QStringLiteral("POriginCode"), wageRoute}, {QStringLiteral("TruckTypes"), truckType}});
    if (r.isEmpty())
        return std::nullopt;
    Rates rates;
    rates.DriverSalary = text(r, QStringLiteral("DriverSalary"));
    for (int i = 0; i < 5; ++i)
        rates.Helper[size_t(i)] = text(r, helperColumn(i));
    return rates;
}

bool addWageRoute(const QString &wageRoute)
{
    bool opened = false;
    const QSqlRecord found = first(kRoutes, {{QStringLiteral("POriginName"), wageRoute}}, &opened);
    if (!opened)
        return false;
    // A route that is already listed counts as success without a write; otherwise the insert must
    // return above zero.
    return !found.isEmpty() || Functions::insertRow(kRoutes, {{QStringLiteral("POriginName"), wageRoute}}) > 0;
}

Write saveRates(const QString &wageRoute, const QString &truckType, const Rates &rates)
{
    bool opened = false;
    const QSqlRecord found = first(kRates, {{QStringLiteral("POriginCode"), wageRoute}, {QStringLiteral("TruckTypes"), truckType}},
                                   &opened);
    if (!opened)
        return Write::Failed;
    Functions::Values values{{QStringLiteral("DriverSalary"), rates.DriverSalary}};
    for (int i = 0; i < 5; ++i)
        values.append({helperColumn(i), rates.Helper[size_t(i)]});
    // The route and truck type pair is written only when a new row is added; an update rewrites
    // only the driver salary and the five helper rates.
    return store(kRates, found, {{QStringLiteral("POriginCode"), wageRoute}, {QStringLiteral("TruckTypes"), truckType}},
                 values);
}

} // namespace SettingsStore
