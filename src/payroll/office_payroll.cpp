#include "office_payroll.h"

#include "VbRuntime.h"
#include "payroll_rules.h"

namespace OfficePayroll {

namespace {

// A figure read back from its plain text (which turns to E notation from 15 digits on).
double throughText(double value)
{
    return Vb::amountValue(Vb::plainNumber(value));
}

// The number the user sees in a box; a text that is no number counts 0 until it is refused.
double valueOf(const QString &box)
{
    return PayrollRules::typedAmount(box).value;
}

// Both boxes a pay is made of hold amounts the payroll can take.
bool taken(const QString &count, const QString &rate)
{
    return PayrollRules::typedAmount(count).problem == PayrollRules::TypedAmount::Taken
        && PayrollRules::typedAmount(rate).problem == PayrollRules::TypedAmount::Taken;
}

} // namespace

QString daysPay(const QString &ratePer15Days, const QString &days)
{
    if (!taken(days, ratePer15Days))
        return QString();
    const double daily = throughText(valueOf(ratePer15Days) / 15);
    return Vb::plainNumber(Vb::roundHalfEven(throughText(valueOf(days) * daily)));
}

QString overtimePay(const QString &hours, const QString &ratePerHour)
{
    if (!taken(hours, ratePerHour))
        return QString();
    return Vb::plainNumber(Vb::roundHalfEven(throughText(valueOf(hours) * valueOf(ratePerHour))));
}

QString holidayPay(const QString &holidays, const QString &ratePerHoliday)
{
    if (!taken(holidays, ratePerHoliday))
        return QString();
    return Vb::plainNumber(throughText(valueOf(holidays) * valueOf(ratePerHoliday)) * 2);
}

Totals totals(const Boxes &b)
{
    Totals t;
    const double gross = valueOf(b.daysPay) + valueOf(b.overtimePay) + valueOf(b.holidayPay) + valueOf(b.eCola);
    for (const QString &d : b.deductions)
        t.deductionSum += valueOf(d);
    t.salary = Vb::roundHalfEven(gross, 2);
    t.deductions = Vb::roundHalfEven(t.deductionSum, 2);
    t.net = Vb::roundHalfEven(throughText(gross) - throughText(t.deductionSum), 2);
    return t;
}

QString totalText(double value)
{
    return Vb::format(value, QStringLiteral("###,###.00"));
}

QString storedAmount(const Totals &t)
{
    return Vb::plainNumber(t.salary);
}

QString coverageLine(const QString &fromDay, const QString &toDay, const QString &month, const QString &year)
{
    return QStringLiteral("Coverage date of Salary from      ") + fromDay + QStringLiteral(" - ") + month
        + QStringLiteral("    to   ") + toDay + QStringLiteral(" - ") + month + QStringLiteral(" - - - - - ") + year;
}

QString slipAmount(const QString &box)
{
    return Vb::formatText(box, QStringLiteral("###,###.00"));
}

} // namespace OfficePayroll
