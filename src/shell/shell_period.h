#pragma once

#include <QString>

// The text rules of the salary period window (the periods themselves are kept by
// SalaryPeriodStore).
namespace ShellPeriod {

// The period text of the six choices, each as it stands:
// same year and month "January 1-7, 2010"; same year "January 26-February 2, 2010";
// otherwise "December 26, 2010-January 2, 2011".
QString periodText(const QString &fromMonth, const QString &fromDay, const QString &fromYear,
                   const QString &toMonth, const QString &toDay, const QString &toYear);

// The TO day proposed for a FROM day: d + 6 up to 25, d + 7 - 31 above (26 gives 2).
QString proposedToDay(const QString &fromDay);

} // namespace ShellPeriod
