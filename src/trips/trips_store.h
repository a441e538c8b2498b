#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The rows trip entry reads and writes in the local database, one plain structure per table,
// with the look-ups and writes the window runs. Every text is passed as a bound value; texts
// are compared ignoring case and as given (callers trim where the window trims).
namespace TripStore {

enum class Write { Added, Updated, Kept, Failed };

// A trip ticket (TripInfo); key PersonelTypes + Tripdate + truckNumber + TimeTime.
struct TripRow
{
    QString PersonelTypes, Tripdate, truckNumber, TimeTime;
    QString tripamount, coverdate, TPO, Cases, Particulars, Status, WT, TType, DS;
    double HS = 0;
    QString tripconsume, ECOde, Return, Driver;
    std::array<QString, 5> H; // H1 to H5
};

// The first trip of that key; *ok is false when the table could not be read.
std::optional<TripRow> findTrip(const QString &personel, const QString &tripDate, const QString &plate,
                                const QString &tripNumber, bool *ok = nullptr);
// The first trip bearing that gate pass number.
std::optional<TripRow> findTripByGatePass(const QString &gatePass);
// Adds the trip, or rewrites every column but the key of the first row with its key.
Write saveTrip(const TripRow &trip);
// Trip dates of every trip, or of one plate in one salary period, in stored order.
QStringList tripDates();
QStringList tripDates(const QString &plate, const QString &period);

// One person's pay for one trip (Payrolls); trip entry writes Status "1".
struct PayRow
{
    QString ECOde, Amount, DateTrip, truckNumber, coverdate, TPO, Particulars, Cases, Ptime;
};
// Adds the row unless one with the same trip date, trip number, salary period and name is
// stored (then Kept: nothing is written).
Write addPayRow(const PayRow &row);
// The stored pay of a person for the trip on screen (trip date, trip number, customer text,
// name, plate), when there is such a row.
std::optional<QString> storedPay(const QString &dateTrip, const QString &tripNumber, const QString &particulars,
                                 const QString &name, const QString &plate);

// The expenses of one trip (TruckTripExpense); key Tdate + PlateNumber + TTime.
struct ExpenseRow
{
    QString GasOil, NealAllow, ToolFee, Xerox, Parking, Charges, CInfo, TA;
    double TC = 0;
};
std::optional<ExpenseRow> findExpense(const QString &tripDate, const QString &plate, const QString &tripNumber,
                                      bool *ok = nullptr);
// Adds the row with its key, or rewrites the amounts, note, TA and TC of the first one found.
Write saveExpense(const QString &tripDate, const QString &plate, const QString &tripNumber, const ExpenseRow &row);

// A billed trip (Billings), read only.
struct BillingRow
{
    QString Loans, SSS, Advances, ECOde;
};
std::optional<BillingRow> findBilling(const QString &gatePass);

// A truck with its standing crew (TruckPersonel); a column without a value reads empty.
struct TruckCrew
{
    QString Driver, Tructype;
    std::array<QString, 5> Helper;
};
std::optional<TruckCrew> findTruck(const QString &plate);

// A customer's wage route and source (Cwages); a column without a value is left out.
struct Customer
{
    std::optional<QString> Wages, Source;
};
std::optional<Customer> findCustomer(const QString &customer);

// The rates of a wage route and truck type (SalariesWages), texts as stored.
struct Rates
{
    QString DriverSalary;
    std::array<QString, 5> Helper;
};
std::optional<Rates> findRates(const QString &wageRoute, const QString &truckType);

// Whether an employee of that name is on file.
bool employeeExists(const QString &name);

} // namespace TripStore
