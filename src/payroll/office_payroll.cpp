#include "office_payroll.h"

#include "Money.h"
#include "VbRuntime.h"

#include <optional>
#include <utility>

namespace OfficePayroll {

namespace {

// A figure read back from its plain text (which turns to E notation from 15 digits on).
double throughText(double value)
{
    return Money::value(Vb::plainNumber(value));
}

// The number the user sees in a box; a text that is no number counts 0 until it is refused.
double valueOf(const QString &box)
{
    return Money::typed(box).value;
}

// The numbers of the two boxes a pay is made of; none while either holds no amount the payroll
// can take.
std::optional<std::pair<double, double>> amountsOf(const QString &count, const QString &rate)
{
    const Money::Typed c = Money::typed(count);
    const Money::Typed r = Money::typed(rate);
    if (c.problem != Money::Typed::Taken || r.problem != Money::Typed::Taken)
        return std::nullopt;
    return std::pair{c.value, r.value};
}

} // namespace

QString daysPay(const QString &ratePer15Days, const QString &days)
{
    const auto amounts = amountsOf(days, ratePer15Days);
    if (!amounts)
        return QString();
    const auto [dayCount, rate] = *amounts;
    const double daily = throughText(rate / 15);
    return Vb::plainNumber(Vb::roundHalfEven(throughText(dayCount * daily)));
}

QString overtimePay(const QString &hours, const QString &ratePerHour)
{
    const auto amounts = amountsOf(hours, ratePerHour);
    if (!amounts)
        return QString();
    return Vb::plainNumber(Vb::roundHalfEven(throughText(amounts->first * amounts->second)));
}

QString holidayPay(const QString &holidays, const QString &ratePerHoliday)
{
    const auto amounts = amountsOf(holidays, ratePerHoliday);
    if (!amounts)
        return QString();
    return Vb::plainNumber(throughText(amounts->first * amounts->second) * 2);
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
    return Money::format(box, QStringLiteral("###,###.00"));
}

} // namespace OfficePayroll
