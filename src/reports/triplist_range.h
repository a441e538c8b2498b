#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The date range of the two trip lists (trip status, trip expense report): the TO date proposed
// for a chosen FROM day, the day texts of a range, and the title of the printed list. Every
// month counts 31 days, so a range walks from the FROM day to day 31 and on from day 1 of the TO
// month until it meets the TO day; day texts of days a month lacks simply match no trip.
namespace TripListRange {

// The texts of the six date boxes, as the user left them.
struct DateBoxes
{
    QString fromMonth, fromDay, fromYear;
    QString toMonth, toDay, toYear;
};

// The TO date proposed when a FROM day is chosen: a week from the FROM day (day + 6), or, from
// day 26 on, day - 24 of the next month (January of the next year after December). Fields that
// stay as they are have no value. A FROM month that is not 01 to 12 leaves the month alone.
struct Proposal
{
    QString toDay; // always two digits
    std::optional<QString> toMonth;
    std::optional<QString> toYear;
};
Proposal proposeTo(const DateBoxes &boxes);

// Why a range cannot be listed.
enum class RangeError {
    None,
    FromDate, // FROM month not 01 to 12, FROM day not 1 to 31, or FROM year not four digits
    ToDay,    // TO day not 1 to 31 (empty included)
    ToMonth,  // the range runs past day 31 and the TO month is not 01 to 12
};

// Ranges never hold more days than this.
constexpr int MaxDays = 62;

struct Days
{
    RangeError error = RangeError::None;
    QStringList days; // "MM/DD/YYYY", in walking order; empty on an error
};
// The day texts of a range: the FROM month, the day with two digits and the FROM year, from the
// FROM day on; past day 31 the walk goes on from day 1 under the TO month, in the next year when
// the TO month comes before the FROM month.
Days expand(const DateBoxes &boxes);

// The message that explains a range error to the user.
QString errorMessage(RangeError error);

// Whether a text is a trip date as the trip tables keep them: "MM/DD/YYYY", a day that exists.
bool isTripDate(const QString &text);

// The title of the printed list: the period text, trimmed, then " --- Total TRIPS: " and the
// count as shown. The period reads FM-FD-TD, FY in one month, FM-FD-TM TD, FY in one year, and
// FM-FD, FY-TM-TD, TY across years (month and year texts compared exactly).
QString reportTitle(const DateBoxes &boxes, const QString &tripCount);

} // namespace TripListRange
