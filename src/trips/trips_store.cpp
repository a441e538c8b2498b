/*
 * Reads and writes the trip tables through the Functions table helpers. Each look-up opens its
 * table, takes the first row that matches the given column values, and copies the columns into a
 * plain structure. Each save first searches for the key. It then either inserts a new row with the
 * key in front or updates the found row by its rowid, writing only the columns after the key. Pay
 * rows are only ever added: a matching row stops the write.
 */
#include "trips_store.h"

#include "Functions.h"

#include <QSqlRecord>
#include <QVariant>

namespace TripStore {

namespace {

// Reads one column by name as text. A column that is absent, or whose QVariant is invalid, yields
// an empty string.
QString text(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString();
}

// The row's rowid column, which updateRow uses to address the row found; an absent column reads as
// 0.
qint64 rowidOf(const QSqlRecord &r)
{
    return r.value(QStringLiteral("rowid")).toLongLong();
}

// Copies each TripInfo column into a TripRow. HS is the only column read as a number, so an empty
// or non-numeric value becomes 0.
TripRow tripFrom(const QSqlRecord &r)
{
    TripRow t;
    t.PersonelTypes = text(r, "PersonelTypes");
    t.Tripdate = text(r, "Tripdate");
    t.truckNumber = text(r, "truckNumber");
    t.TimeTime = text(r, "TimeTime");
    t.tripamount = text(r, "tripamount");
    t.coverdate = text(r, "coverdate");
    t.TPO = text(r, "TPO");
    t.Cases = text(r, "Cases");
    t.Particulars = text(r, "Particulars");
    t.Status = text(r, "Status");
    t.WT = text(r, "WT");
    t.TType = text(r, "TType");
    t.DS = text(r, "DS");
    t.HS = r.value(QStringLiteral("HS")).toDouble();
    t.tripconsume = text(r, "tripconsume");
    t.ECOde = text(r, "ECOde");
    t.Return = text(r, "Return");
    t.Driver = text(r, "Driver");
    // The columns H1 to H5 fill H[0] to H[4].
    for (int i = 0; i < 5; ++i)
        t.H[i] = r.value(QStringLiteral("H") + QString::number(i + 1)).toString();
    return t;
}

// The columns after the key, in the order the trip is written.
Functions::Values tripValues(const TripRow &t)
{
    // The four key columns are left out of this list. saveTrip puts them in front of it for an
    // insert and passes the list alone for an update, so an update never changes the key. HS is
    // written as a number.
    Functions::Values v{{QStringLiteral("tripamount"), t.tripamount},
                        {QStringLiteral("coverdate"), t.coverdate},
                        {QStringLiteral("TPO"), t.TPO},
                        {QStringLiteral("Cases"), t.Cases},
                        {QStringLiteral("Particulars"), t.Particulars},
                        {QStringLiteral("Status"), t.Status},
                        {QStringLiteral("WT"), t.WT},
                        {QStringLiteral("TType"), t.TType},
                        {QStringLiteral("DS"), t.DS},
                        {QStringLiteral("HS"), t.HS},
                        {QStringLiteral("tripconsume"), t.tripconsume},
                        {QStringLiteral("ECOde"), t.ECOde},
                        {QStringLiteral("Return"), t.Return},
                        {QStringLiteral("Driver"), t.Driver}};
    // H1 to H5 are appended last, after Driver.
    for (int i = 0; i < 5; ++i)
        v.append({QStringLiteral("H") + QString::number(i + 1), t.H[i]});
    return v;
}

// Opens the table as every trucking look-up does; false when it cannot be read.
bool open(const char *table)
{
    return Functions::OpenTable(QLatin1String(table));
}

} // namespace

std::optional<TripRow> findTrip(const QString &personel, const QString &tripDate, const QString &plate,
                                const QString &tripNumber, bool *ok)
{
    // ok is set before the search, so a caller can tell an unreadable table (ok false) from a trip
    // that is not stored (ok true, empty result).
    const bool opened = open("TripInfo");
    if (ok)
        *ok = opened;
    if (!opened)
        return std::nullopt;
    const QSqlRecord r = Functions::firstRow(QStringLiteral("TripInfo"), {{QStringLiteral("PersonelTypes"), personel},
                                                                          {QStringLiteral("Tripdate"), tripDate},
                                                                          {QStringLiteral("truckNumber"), plate},
                                                                          {QStringLiteral("TimeTime"), tripNumber}});
    if (r.isEmpty())
        return std::nullopt;
    return tripFrom(r);
}

// Unlike findTrip, this gives no ok flag: a table that cannot be opened and a missing gate pass
// both return an empty result.
std::optional<TripRow> findTripByGatePass(const QString &gatePass)
{
    if (!open("TripInfo"))
        return std::nullopt;
    const QSqlRecord r = Functions::firstRow(QStringLiteral("TripInfo"), {{QStringLiteral("ECOde"), gatePass}});
    if (r.isEmpty())
        return std::nullopt;
    return tripFrom(r);
}

Write saveTrip(const TripRow &t)
{
    if (!open("TripInfo"))
        return Write::Failed;
    // The key is searched first, so saving the same trip twice gives Added and then Updated
    // instead of a second row.
    const QSqlRecord found = Functions::firstRow(QStringLiteral("TripInfo"), {{QStringLiteral("PersonelTypes"), t.PersonelTypes},
                                                                              {QStringLiteral("Tripdate"), t.Tripdate},
                                                                              {QStringLiteral("truckNumber"), t.truckNumber},
                                                                              {QStringLiteral("TimeTime"), t.TimeTime}});
    if (found.isEmpty()) {
        Functions::Values v{{QStringLiteral("PersonelTypes"), t.PersonelTypes},
                            {QStringLiteral("Tripdate"), t.Tripdate},
                            {QStringLiteral("truckNumber"), t.truckNumber},
                            {QStringLiteral("TimeTime"), t.TimeTime}};
        v.append(tripValues(t));
        // insertRow's result must be above zero for the write to count as Added; anything else is
        // Failed.
        return Functions::insertRow(QStringLiteral("TripInfo"), v) > 0 ? Write::Added : Write::Failed;
    }
    // Only the columns from tripValues are written, so the found row keeps its key.
    return Functions::updateRow(QStringLiteral("TripInfo"), rowidOf(found), tripValues(t)) ? Write::Updated
                                                                                          : Write::Failed;
}

QStringList tripDates()
{
    return Functions::columnValues(QStringLiteral("TripInfo"), QStringLiteral("Tripdate"));
}

// A table that cannot be opened gives an empty list, the same as a plate with no trips in that
// period.
QStringList tripDates(const QString &plate, const QString &period)
{
    QStringList dates;
    if (!open("TripInfo"))
        return dates;
    const auto rows = Functions::selectRows(QStringLiteral("TripInfo"), {{QStringLiteral("truckNumber"), plate},
                                                                       {QStringLiteral("coverdate"), period}});
    for (const QSqlRecord &r : rows)
        dates.append(text(r, "Tripdate"));
    return dates;
}

Write addPayRow(const PayRow &p)
{
    if (!open("Payrolls"))
        return Write::Failed;
    // The duplicate test compares trip date, trip number, period and name only. A second row for
    // the same person and trip with another amount, plate or customer is therefore Kept, and
    // nothing is written.
    const QSqlRecord found = Functions::firstRow(QStringLiteral("Payrolls"), {{QStringLiteral("DateTrip"), p.DateTrip},
                                                                              {QStringLiteral("Ptime"), p.Ptime},
                                                                              {QStringLiteral("coverdate"), p.coverdate},
                                                                              {QStringLiteral("ECOde"), p.ECOde}});
    if (!found.isEmpty())
        return Write::Kept;
    const qint64 id = Functions::insertRow(QStringLiteral("Payrolls"), {{QStringLiteral("ECOde"), p.ECOde},
                                                                        {QStringLiteral("Amount"), p.Amount},
                                                                        {QStringLiteral("DateTrip"), p.DateTrip},
                                                                        {QStringLiteral("truckNumber"), p.truckNumber},
                                                                        {QStringLiteral("coverdate"), p.coverdate},
                                                                        {QStringLiteral("TPO"), p.TPO},
                                                                        {QStringLiteral("Particulars"), p.Particulars},
                                                                        {QStringLiteral("Cases"), p.Cases},
                                                                        {QStringLiteral("Ptime"), p.Ptime},
                                                                        {QStringLiteral("Status"), QStringLiteral("1")}});
    return id > 0 ? Write::Added : Write::Failed;
}

std::optional<QString> storedPay(const QString &dateTrip, const QString &tripNumber, const QString &particulars,
                                 const QString &name, const QString &plate)
{
    if (!open("Payrolls"))
        return std::nullopt;
    // Unlike the duplicate test in addPayRow, this search also matches the customer text and the
    // plate. A row stored under another customer or plate is therefore not found here, even though
    // addPayRow would keep it.
    const QSqlRecord r = Functions::firstRow(QStringLiteral("Payrolls"), {{QStringLiteral("DateTrip"), dateTrip},
                                                                          {QStringLiteral("Ptime"), tripNumber},
                                                                          {QStringLiteral("Particulars"), particulars},
                                                                          {QStringLiteral("ECOde"), name},
                                                                          {QStringLiteral("truckNumber"), plate}});
    if (r.isEmpty())
        return std::nullopt;
    return text(r, "Amount");
}

std::optional<ExpenseRow> findExpense(const QString &tripDate, const QString &plate, const QString &tripNumber, bool *ok)
{
    // As in findTrip, ok tells an unreadable table apart from a trip with no expense row.
    const bool opened = open("TruckTripExpense");
    if (ok)
        *ok = opened;
    if (!opened)
        return std::nullopt;
    const QSqlRecord r = Functions::firstRow(QStringLiteral("TruckTripExpense"), {{QStringLiteral("Tdate"), tripDate},
                                                                                  {QStringLiteral("PlateNumber"), plate},
                                                                                  {QStringLiteral("TTime"), tripNumber}});
    if (r.isEmpty())
        return std::nullopt;
    ExpenseRow e;
    e.GasOil = text(r, "GasOil");
    e.NealAllow = text(r, "NealAllow");
    e.ToolFee = text(r, "ToolFee");
    e.Xerox = text(r, "Xerox");
    e.Parking = text(r, "Parking");
    e.Charges = text(r, "Charges");
    e.CInfo = text(r, "CInfo");
    e.TA = text(r, "TA");
    // TC is read as a number, so an empty or non-numeric value becomes 0; the other eight columns
    // stay text.
    e.TC = r.value(QStringLiteral("TC")).toDouble();
    return e;
}

Write saveExpense(const QString &tripDate, const QString &plate, const QString &tripNumber, const ExpenseRow &e)
{
    if (!open("TruckTripExpense"))
        return Write::Failed;
    // These are the non-key columns. They are used alone for an update and after the three key
    // columns for an insert.
    const Functions::Values values{{QStringLiteral("GasOil"), e.GasOil},
                                   {QStringLiteral("NealAllow"), e.NealAllow},
                                   {QStringLiteral("ToolFee"), e.ToolFee},
                                   {QStringLiteral("Xerox"), e.Xerox},
                                   {QStringLiteral("Parking"), e.Parking},
                                   {QStringLiteral("Charges"), e.Charges},
                                   {QStringLiteral("CInfo"), e.CInfo},
                                   {QStringLiteral("TA"), e.TA},
                                   {QStringLiteral("TC"), e.TC}};
    // The key is date, plate and trip number; a match means the row is updated in place.
    const QSqlRecord found = Functions::firstRow(QStringLiteral("TruckTripExpense"), {{QStringLiteral("Tdate"), tripDate},
                                                                                      {QStringLiteral("PlateNumber"), plate},
                                                                                      {QStringLiteral("TTime"), tripNumber}});
    if (found.isEmpty()) {
        Functions::Values v{{QStringLiteral("Tdate"), tripDate},
                            {QStringLiteral("PlateNumber"), plate},
                            {QStringLiteral("TTime"), tripNumber}};
        v.append(values);
        return Functions::insertRow(QStringLiteral("TruckTripExpense"), v) > 0 ? Write::Added : Write::Failed;
    }
    return Functions::updateRow(QStringLiteral("TruckTripExpense"), rowidOf(found), values) ? Write::Updated
                                                                                           : Write::Failed;
}

std::optional<BillingRow> findBilling(const QString &gatePass)
{
    if (!open("Billings"))
        return std::nullopt;
    // The gate pass number is matched against the Phealth column, not a column named after it.
    const QSqlRecord r = Functions::firstRow(QStringLiteral("Billings"), {{QStringLiteral("Phealth"), gatePass}});
    if (r.isEmpty())
        return std::nullopt;
    // The values follow the structure's order: Loans, SSS, Advances, ECOde.
    return BillingRow{text(r, "Loans"), text(r, "SSS"), text(r, "Advances"), text(r, "ECOde")};
}

std::optional<TruckCrew> findTruck(const QString &plate)
{
    if (!open("TruckPersonel"))
        return std::nullopt;
    const QSqlRecord r = Functions::firstRow(QStringLiteral("TruckPersonel"), {{QStringLiteral("PlateNumber"), plate}});
    if (r.isEmpty())
        return std::nullopt;
    TruckCrew c;
    c.Driver = text(r, "Driver");
    c.Tructype = text(r, "Tructype");
    // Helper1 to Helper5 fill Helper[0] to Helper[4].
    for (int i = 0; i < 5; ++i)
        c.Helper[i] = r.value(QStringLiteral("Helper") + QString::number(i + 1)).toString();
    return c;
}

std::optional<Customer> findCustomer(const QString &customer)
{
    if (!open("Cwages"))
        return std::nullopt;
    const QSqlRecord r = Functions::firstRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), customer}});
    if (r.isEmpty())
        return std::nullopt;
    Customer c;
    // A null column leaves its field as nullopt, so a caller can tell a stored empty text from no
    // value at all.
    if (!r.isNull(QStringLiteral("Wages")))
        c.Wages = text(r, "Wages");
    if (!r.isNull(QStringLiteral("Source")))
        c.Source = text(r, "Source");
    return c;
}

std::optional<Rates> findRates(const QString &wageRoute, const QString &truckType)
{
    if (!open("SalariesWages"))
        return std::nullopt;
    // The match needs both the route code and the truck type.
    const QSqlRecord r = Functions::firstRow(QStringLiteral("SalariesWages"), {{QStringLiteral("POriginCode"), wageRoute},
                                                                               {QStringLiteral("TruckTypes"), truckType}});
    if (r.isEmpty())
        return std::nullopt;
    Rates rates;
    rates.DriverSalary = text(r, "DriverSalary");
    // Helper1 to Helper5 become the per-helper rates, in that order.
    for (int i = 0; i < 5; ++i)
        rates.Helper[i] = r.value(QStringLiteral("Helper") + QString::number(i + 1)).toString();
    return rates;
}

bool employeeExists(const QString &name)
{
    if (!open("EmployeeInfo"))
        return false;
    // Any matching row counts, and a table that cannot be opened reads as no such employee.
    return !Functions::firstRow(QStringLiteral("EmployeeInfo"), {{QStringLiteral("EName"), name}}).isEmpty();
}

} // namespace TripStore
