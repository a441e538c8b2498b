#pragma once

#include "BillingStore.h"
#include "TripExpenseStore.h"
#include "TripStore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the trip lists show, without a window: their columns, the trip status texts and colours,
// the money cells and TOTAL row of the trip expense report, and the width of the list.
namespace TripListRules {

// Cell alignments of the grid.
enum Alignment { Left = 4, Centre = 5, Right = 6 };

struct Column
{
    QString caption; // leading blanks kept
    int width;       // pixels
    int alignment;   // of the cells of a listed trip
};

// ---- trip status list -----------------------------------------------------------------------

const std::vector<Column> &statusColumns();
// Columns 1 to 4 of a listed trip ticket, or of a billed trip: plate, gate pass, customer, cases.
QStringList statusCells(const TripStore::StatusTrip &trip);
QStringList statusCells(const BillingStore::Billing &billing);

struct Status
{
    QString text;
    quint32 foreColor; // &HBBGGRR
    quint32 backColor;
};
// A trip ticket's billing state: "No Gate Pass", "Billed in <reference>" or "Not yet Billed".
Status tripStatus(const QString &gatePass, const std::optional<QString> &billingReference);
// A billed trip's trip state: "No Gate Pass", "Trip Found" or "Trip Not Found".
Status billingStatus(const QString &gatePass, bool tripFound);

// Whether a listed trip ticket is an empty trip, which the status list leaves out.
bool isEmptyTrip(const TripStore::StatusTrip &trip);

// The width of either list (twips): wider from 22 rows on, for the vertical scroll bar.
int gridWidthTwips(int rows);

// ---- trip expense report --------------------------------------------------------------------

const std::vector<Column> &breakdownColumns();
const std::vector<Column> &customersColumns();

// The cells of one listed trip from column 1 on, and the values it adds to the money columns
// of the TOTAL row (in column order from the first money column).
struct ReportRow
{
    QStringList cells;
    std::vector<double> sums;
};
// Stored amount texts show formatted when they read as numbers, else as stored, and count as
// they show (Money::value).
// "Breakdown Exp.": plate, the cash advance and the six expenses, the trip's total (its
// expenses, rounded to cents with halves to even) and its change (cash advance less that total).
ReportRow breakdownRow(const TripExpenseStore::Expense &expense);
// "With Customers": plate, customer, cases, cash advance, expenses, change and the crew's
// salary (driver's pay text and helpers' pay).
ReportRow customersRow(const TripStore::ListedTrip &trip);

// The first money column of each view and the number of columns.
constexpr int BreakdownFirstSum = 2;
constexpr int CustomersFirstSum = 4;

// The money cells of the TOTAL row: the sums formatted "###,###.00".
QStringList totalCells(const std::vector<double> &sums);

} // namespace TripListRules
