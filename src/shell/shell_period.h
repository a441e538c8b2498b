#pragma once

#include <QString>

// The salary period: a text such as "January 1-7, 2010" kept in DateCover, whose row with
// Status "1" is the current period.
namespace ShellPeriod {

// The period text of the six choices, each as it stands:
// same year and month "January 1-7, 2010"; same year "January 26-February 2, 2010";
// otherwise "December 26, 2010-January 2, 2011".
QString periodText(const QString &fromMonth, const QString &fromDay, const QString &fromYear,
                   const QString &toMonth, const QString &toDay, const QString &toYear);

// The TO day proposed for a FROM day: d + 6 up to 25, d + 7 - 31 above (26 gives 2).
QString proposedToDay(const QString &fromDay);

// The first current row: `readable` false when the table could not be read (the labels then
// keep their text), `found` false when no row is current.
struct CurrentPeriod
{
    bool readable = false;
    bool found = false;
    QString text;
};
CurrentPeriod readCurrentPeriod();

// Makes the trimmed text the one current period. The current row with that very text stays
// and nothing is added; every other current row becomes "0" and a new current row is added.
// All in one transaction; false when the database refused (nothing changed then).
bool saveDateC(const QString &periodText);

} // namespace ShellPeriod
