#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

// The master data of the trucking side as the settings window reads and writes it: trucks with
// their crews, customers with their wage routes, wage routes and their salary rates. Every
// look-up opens its table through Functions::OpenTable; texts are compared as given (callers
// trim where the window trims), ignoring case. A failed database call reads as "nothing found"
// or returns Failed.
namespace SettingsStore {

enum class Write { Failed, Added, Updated };
enum class Removal { Failed, Missing, Deleted };

// One column of every row of a table, in table order (the window's lists).
QStringList listOf(const QString &table, const QString &column);

// ---- trucks and crews (TruckPersonel) ------------------------------------------------------
struct Truck
{
    QString PlateNumber;
    QString Tructype;
    QString Driver;
    std::array<QString, 5> Helper;
    QVariant TotalPerson; // null when the row holds no value
    QString Perdonels;
};

std::optional<Truck> findTruck(const QString &plate);

// What a save writes; the plate of a stored row is kept as stored.
struct TruckEdit
{
    QString PlateNumber;
    QString Tructype;
    QString Driver;
    std::array<QString, 5> Helper;
    int TotalPerson = 1;
    QString Perdonels;
};
Write saveTruck(const TruckEdit &truck);
Removal deleteTruck(const QString &plate);

// ---- customers (Cwages) --------------------------------------------------------------------
struct Customer
{
    QString Customer;
    QString Wages;
    QString Source;
};

// Every customer, in table order, as stored.
QList<Customer> customers();
// Adds the customer or rewrites the wage route and source of the stored one.
Write saveCustomer(const QString &customer, const QString &wages, const QString &source);
// Deletes the first customer stored under that name and wage route.
Removal deleteCustomer(const QString &customer, const QString &wages);

// ---- wage routes and salary rates (PointOrigin, SalariesWages) ------------------------------
struct Rates
{
    QString DriverSalary;
    std::array<QString, 5> Helper; // per helper, for a crew of 1 to 5 helpers
};

std::optional<Rates> findRates(const QString &wageRoute, const QString &truckType);
// Adds the wage route unless it is listed; false when the write failed.
bool addWageRoute(const QString &wageRoute);
// Adds or rewrites the rates of one wage route and truck type; the key columns are written
// only when the row is added.
Write saveRates(const QString &wageRoute, const QString &truckType, const Rates &rates);

} // namespace SettingsStore
