#pragma once

#include <QString>

#include <array>

// The office payroll's arithmetic on the texts of its boxes: the three pays from their rates
// and the three totals. Every box counts as the number the user sees in it
// (Money::typed: "1,500" is 1500, a text that is no number 0 until a save refuses
// it); a figure "taken through text" is read back from its decimal text of at most 15
// significant digits, and rounding goes half to even.
namespace OfficePayroll {

// Pay for the days worked: a fifteenth of the rate per fifteen days, times the days, rounded
// to a whole number ("4500"). Each pay is empty while one of its two boxes holds no amount the
// payroll can take, so no figure is made of a misread one.
QString daysPay(const QString &ratePer15Days, const QString &days);
// Overtime pay: hours times the hourly rate, rounded to a whole number.
QString overtimePay(const QString &hours, const QString &ratePerHour);
// Holiday pay: holidays times the holiday rate, doubled ("999.99").
QString holidayPay(const QString &holidays, const QString &ratePerHoliday);

// The boxes the totals are made of, as typed.
struct Boxes
{
    QString daysPay, overtimePay, holidayPay, eCola;
    // Witholding tax, SSS premium, Medicare, loans, advances, others.
    std::array<QString, 6> deductions;
};

struct Totals
{
    double salary = 0;     // the three pays and the allowance, rounded to cents
    double deductions = 0; // the six deductions, rounded to cents
    double net = 0;        // salary less deductions, each taken through text, rounded to cents
    double deductionSum = 0; // the six deductions as a plain sum, not rounded
};
Totals totals(const Boxes &b);

// The form of the three total labels: "6,562.00", ".00", "-50.00".
QString totalText(double value);

// What a save stores as the pay row's amount: the gross salary in its plain text ("6562").
QString storedAmount(const Totals &t);

// The payslip's coverage line from the From and To days, the month and the year as chosen.
QString coverageLine(const QString &fromDay, const QString &toDay, const QString &month, const QString &year);
// An amount box on the payslip: a number in the form "###,###.00", any other text unchanged.
QString slipAmount(const QString &box);

} // namespace OfficePayroll
