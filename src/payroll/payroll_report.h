#pragma once

#include <QList>
#include <QString>

#include <optional>

// The payroll report's figures and rules, apart from its window: each person's salary,
// deductions and net of a period, the reading of the amounts its list shows, the breakdown of
// the period, the three views and the enabling of the row menu.
namespace PayrollReport {

// A person's pay of a period from the rows the crew payroll reads, paid or not: the sum of the
// pay rows' amounts and the sum of the deductions, neither rounded; the net rounded to cents.
struct Amounts
{
    double salary = 0;
    double deductions = 0;
    double net = 0;
};
Amounts amountsOf(const QString &name, const QString &period);

// An amount as the list shows it ("###,###.00": ".00", "1,250.00", "-.50").
QString amountText(double value);

// The number an amount cell shows, read with its group separators and rounded to cents; none
// when the cell holds no number (the rows of the summary block, an empty cell).
std::optional<double> cellNumber(const QString &text);
// The same with a cell that holds no number read as 0.
double cellAmount(const QString &text);

// The salary, deductions and net cells of one list row.
struct RowCells
{
    QString salary, deductions, net;
};

// The period's breakdown over the rows of the list as built. SHORT is minus the sum of the
// nets below 1.00, so TOTAL (SUB TOTAL plus SHORT) is the sum of the nets of 1.00 and more.
struct Breakdown
{
    double salary = 0;
    double deductions = 0;
    double subTotal = 0;
    double shortage = 0;
    double total = 0;
};
Breakdown breakdownOf(const QList<RowCells> &rows);

// The views: every person with pay or deductions, the persons with a net above zero, and the
// persons with a net below zero.
enum class View { All, WithSalary, ShortSalary };
bool keeps(View view, const RowCells &row);

// Which entries of the row menu a row enables: "View Deductions" for deductions of 1.00 or
// more, "Add Short to Deductions" for a net below 1.00. A row whose cells hold no number (a
// summary row) enables neither.
struct RowMenu
{
    bool viewDeductions = false;
    bool addShort = false;
};
RowMenu rowMenu(const RowCells &row);

// The amount "Add Short to Deductions" proposes: minus the row's net (-350.25 gives 350.25).
double shortOf(const RowCells &row);

} // namespace PayrollReport
