#pragma once

#include <QDate>
#include <QString>

// Rules of the employee windows that need no window.
namespace PayrollRules {

// The date part of a generated employee code: "MMDDYYYY".
QString codePrefix(const QDate &day);

// The record counter of the employee manager, the payroll report and the crew payroll's walk:
// "Record 3 of 10"; row counts from 0, -1 when none is current.
QString recordCounter(int row, int count);

// An amount typed into a box counts as the number the user sees there: "1,500" is 1500, as a
// cell then shows it, "1 500" too, an empty box 0. Separators out of place make it no number
// (Vb::typedNumber). Amounts are carried through texts of 15
// significant digits, so a box takes less than a trillion: ten boxes then still add up to the
// cent.
constexpr double kAmountLimit = 1e12;
struct TypedAmount
{
    enum Problem { Taken, NotANumber, TooLarge };
    Problem problem = Taken;
    double value = 0; // the number read (also when too large); 0 when not a number
};
TypedAmount typedAmount(const QString &text);
// Why a box's text cannot be taken as an amount, naming the box; empty when it can.
QString amountRefusal(const QString &box, const QString &text);

} // namespace PayrollRules
