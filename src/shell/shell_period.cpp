/*
 * Builds the text of a salary period from its six parts, and the TO day proposed for a FROM day.
 */
#include "shell_period.h"

#include "VbRuntime.h"

namespace ShellPeriod {

QString periodText(const QString &fromMonth, const QString &fromDay, const QString &fromYear,
                   const QString &toMonth, const QString &toDay, const QString &toYear)
{
    // The parts are compared as text, so "01" and "1" count as different months or years.
    if (fromYear == toYear && fromMonth == toMonth)
        return fromMonth + u' ' + fromDay + u'-' + toDay + QStringLiteral(", ") + fromYear;
    if (fromYear == toYear)
        return fromMonth + u' ' + fromDay + u'-' + toMonth + u' ' + toDay + QStringLiteral(", ") + fromYear;
    return fromMonth + u' ' + fromDay + QStringLiteral(", ") + fromYear + u'-' + toMonth + u' ' + toDay
        + QStringLiteral(", ") + toYear;
}

QString proposedToDay(const QString &fromDay)
{
    const double d = Vb::Val(fromDay);
    // Every month is treated as 31 days long; for example 10 gives 16, 25 gives 31 and 28 gives 4.
    return Vb::plainNumber(d <= 25 ? d + 6 : d + 7 - 31);
}

} // namespace ShellPeriod
