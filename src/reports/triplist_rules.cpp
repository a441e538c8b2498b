/*
 * Builds what the trip status list and the trip expense report show, with no window involved.
 * Column tables are function-local statics handed out by reference. Cell builders turn one trip or
 * billed trip into trimmed texts. Two status functions pick a text and a fore/back colour pair
 * from the gate pass and the match result. Each expense-report row carries its money cells and, in
 * the same order, the values for the TOTAL row, which totalCells formats with the same pattern as
 * the row cells.
 */
#include "triplist_rules.h"

#include "Money.h"
#include "VbRuntime.h"

namespace TripListRules {

namespace {

// Two decimals with thousands grouping, shared by money() and storedMoney() so that row cells and
// TOTAL cells read alike.
const QString kMoney = QStringLiteral("###,###.00");

// Used for values computed here (total, change, salary, sums) rather than for stored texts.
QString money(double value)
{
    return Vb::format(value, kMoney);
}

// A stored amount as the list shows it: formatted when it reads as a number, else as stored.
QString storedMoney(const QString &text)
{
    // The result is trimmed after formatting, so the cell never carries surrounding blanks,
    // whatever the format returns.
    return Vb::trim(Money::format(text, kMoney));
}

} // namespace

// ---- trip status list -------------------------------------------------------------------------

const std::vector<Column> &statusColumns()
{
    // Built once on first call and shared by reference. Column 0 (date) and column 5 (status) are
    // not filled by statusCells; columns 1 to 4 are.
    static const std::vector<Column> columns = {
        {QStringLiteral("        Date"), 70, Left},      {QStringLiteral("    Plate"), 60, Left},
        {QStringLiteral(" Gate Pass"), 100, Centre},     {QStringLiteral("      Custumer"), 260, Left},
        {QStringLiteral("    Cases"), 60, Right},        {QStringLiteral(" Status"), 120, Centre},
    };
    return columns;
}

QStringList statusCells(const TripStore::StatusTrip &trip)
{
    // Each field is trimmed; the order must stay plate, gate pass, customer, cases to match the
    // column table.
    return {Vb::trim(trip.truckNumber), Vb::trim(trip.ECOde), Vb::trim(trip.Particulars), Vb::trim(trip.Cases)};
}

QStringList statusCells(const BillingStore::Billing &billing)
{
    // Fills the same four columns for a billed trip from SSS, Phealth, Advances and ECOde, in that
    // order.
    return {Vb::trim(billing.SSS), Vb::trim(billing.Phealth), Vb::trim(billing.Advances), Vb::trim(billing.ECOde)};
}

namespace {
// These are shared by both status functions; each Status pairs one of them as fore colour with one
// as back colour.
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Yellow = 0x00FFFF;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 Red = 0x0000FF;
} // namespace

Status tripStatus(const QString &gatePass, const std::optional<QString> &billingReference)
{
    // The gate pass is checked first, so a trip with a billing reference but a blank or all-blank
    // gate pass still shows "No Gate Pass".
    if (Vb::trim(gatePass).isEmpty())
        return {QStringLiteral("No Gate Pass"), Blue, Yellow};
    // Any reference that is present counts as billed and is appended untrimmed; for example,
    // reference B-12 gives "Billed in B-12".
    if (billingReference)
        return {QStringLiteral("Billed in ") + *billingReference, Blue, Green};
    return {QStringLiteral("Not yet Billed"), Yellow, Red};
}

Status billingStatus(const QString &gatePass, bool tripFound)
{
    // Uses the same order and the same three colour pairs as tripStatus: gate pass first, then
    // whether a matching trip was found.
    if (Vb::trim(gatePass).isEmpty())
        return {QStringLiteral("No Gate Pass"), Blue, Yellow};
    if (tripFound)
        return {QStringLiteral("Trip Found"), Blue, Green};
    return {QStringLiteral("Trip Not Found"), Yellow, Red};
}

bool isEmptyTrip(const TripStore::StatusTrip &trip)
{
    // The match is exact and case-sensitive after trimming, so " EMPTY " counts but "Empty" does
    // not.
    return Vb::trim(trip.Particulars) == QStringLiteral("EMPTY");
}

int gridWidthTwips(int rows)
{
    // Switches at 22 rows: 21 rows give 10125 and 22 or more give 10420, which is 295 twips wider.
    return rows >= 22 ? 10420 : 10125;
}

// ---- trip expense report ----------------------------------------------------------------------

const std::vector<Column> &breakdownColumns()
{
    // Eleven columns: date, plate, then nine money columns from index 2 (BreakdownFirstSum) in
    // breakdownRow's order.
    static const std::vector<Column> columns = {
        {QStringLiteral("        Date"), 70, Centre}, {QStringLiteral("    Plate"), 50, Left},
        {QStringLiteral("      C/A"), 70, Right},     {QStringLiteral("   Gas/Oil"), 60, Right},
        {QStringLiteral("     Meal"), 60, Right},     {QStringLiteral("  Toll Fee"), 60, Right},
        {QStringLiteral("    Load"), 60, Right},      {QStringLiteral("     LTO"), 60, Right},
        {QStringLiteral("   Others"), 60, Right},     {QStringLiteral("    Total"), 60, Right},
        {QStringLiteral("   Change"), 60, Right},
    };
    return columns;
}

const std::vector<Column> &customersColumns()
{
    // Eight columns; customersRow fills columns 1 to 7, and its four sums start at column 4
    // (CustomersFirstSum).
    static const std::vector<Column> columns = {
        {QStringLiteral("        Date"), 70, Left},  {QStringLiteral("    Plate"), 50, Left},
        {QStringLiteral("      Custumer"), 200, Left}, {QStringLiteral("    Cases"), 60, Right},
        {QStringLiteral("Cash Adv."), 70, Right},    {QStringLiteral("  Exp."), 70, Right},
        {QStringLiteral(" Change"), 70, Right},      {QStringLiteral("   Salary"), 70, Right},
    };
    return columns;
}

ReportRow breakdownRow(const TripExpenseStore::Expense &e)
{
    // The order must match the captions Gas/Oil, Meal, Toll Fee, Load, LTO, Others, since cells
    // and sums are appended in this order.
    const std::vector<QString> expenses = {e.GasOil, e.NealAllow, e.ToolFee, e.Xerox, e.Parking, e.Charges};
    ReportRow row;
    // The cash advance cell and its sum come from the same stored text, so the value shown and the
    // value counted agree.
    row.cells = {Vb::trim(e.PlateNumber), storedMoney(e.TA)};
    const double advance = Money::value(e.TA);
    row.sums.push_back(advance);
    double total = 0;
    // Each expense adds one cell and one sum and feeds the running total; the values are summed
    // unrounded.
    for (const QString &amount : expenses) {
        row.cells.append(storedMoney(amount));
        const double value = Money::value(amount);
        row.sums.push_back(value);
        total += value;
    }
    // Rounded once, after summing, with halves to even; for example, a summed 0.125 becomes 0.12,
    // not 0.13.
    total = Vb::roundHalfEven(total, 2);
    // Uses the unrounded advance but the rounded total. It is negative when the expenses exceed
    // the advance; for example, advance 500 and total 620.50 give -120.50.
    const double change = advance - total;
    row.cells << money(total) << money(change);
    // Pushed after the six expense sums so that the sums line up with the Total and Change
    // columns.
    row.sums.push_back(total);
    row.sums.push_back(change);
    return row;
}

ReportRow customersRow(const TripStore::ListedTrip &t)
{
    ReportRow row;
    // Cases use a whole-number pattern and add no sum, so they never reach the TOTAL row.
    row.cells = {Vb::trim(t.truckNumber), Vb::trim(t.Particulars),
                 Vb::trim(Money::format(Vb::trim(t.Cases), QStringLiteral("###,###")))};
    // Appends the cell and the sum together and returns the value, keeping row.cells and row.sums
    // in step.
    auto amount = [&row](const QString &text) {
        const double value = Money::value(text);
        row.cells.append(storedMoney(text));
        row.sums.push_back(value);
        return value;
    };
    // The call order sets the column order: cash advance, then expenses.
    const double advance = amount(t.tripamount);
    const double expenses = amount(t.tripconsume);
    const double change = advance - expenses;
    // The driver's pay is stored text read as a number, while the helpers' pay is already numeric;
    // neither is rounded before formatting.
    const double salary = Money::value(t.DS) + t.HS;
    row.cells << money(change) << money(salary);
    // Change and salary are pushed last to match the last two columns.
    row.sums.push_back(change);
    row.sums.push_back(salary);
    return row;
}

QStringList totalCells(const std::vector<double> &sums)
{
    // Produces one cell per sum, in the same order; an empty vector gives an empty list.
    QStringList cells;
    for (double s : sums)
        cells.append(money(s));
    return cells;
}

} // namespace TripListRules
