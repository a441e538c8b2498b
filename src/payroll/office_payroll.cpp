#include "office_payroll.h"

#include "VbRuntime.h"

namespace OfficePayroll {

namespace {

double throughText(double value)
{
    return Vb::Val(Vb::plainNumber(value));
}

} // namespace

QString daysPay(const QString &ratePer15Days, const QString &days)
{
    const double daily = throughText(Vb::Val(ratePer15Days) / 15);
    return Vb::plainNumber(Vb::roundHalfEven(throughText(Vb::Val(days) * daily)));
}

QString overtimePay(const QString &hours, const QString &ratePerHour)
{
    return Vb::plainNumber(Vb::roundHalfEven(throughText(Vb::Val(hours) * Vb::Val(ratePerHour))));
}

QString holidayPay(const QString &holidays, const QString &ratePerHoliday)
{
    return Vb::plainNumber(throughText(Vb::Val(holidays) * Vb::Val(ratePerHoliday)) * 2);
}

Totals totals(const Boxes &b)
{
    Totals t;
    const double gross = Vb::Val(b.daysPay) + Vb::Val(b.overtimePay) + Vb::Val(b.holidayPay) + Vb::Val(b.eCola);
    for (const QString &d : b.deductions)
        t.deductionSum += Vb::Val(d);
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
