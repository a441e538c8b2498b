/*
 * Turns the six date box texts into checked numbers and into the day texts of a range, proposes a
 * TO date from a FROM day, checks a typed trip date and builds the printed title. Parsing goes
 * through digitsValue, which accepts only plain digits of a set length; monthOf, dayOf and yearOf
 * add the allowed ranges. expand walks the days from the FROM day to the TO day, crossing into the
 * TO month after day 31.
 */
#include "triplist_range.h"

#include "VbRuntime.h"

#include <QDate>

namespace TripListRange {

namespace {

// A whole number written in minDigits to maxDigits digits and nothing else (blanks around it
// allowed).
std::optional<int> digitsValue(const QString &text, int minDigits, int maxDigits)
{
    const QString t = Vb::trim(text);
    if (t.size() < minDigits || t.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : t) {
        // A sign, an inner blank or any other character refuses the text: " 7 " reads 7, but "+7"
        // and "7a" do not.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Callers allow at most four digits, so the value stays small.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<int> monthOf(const QString &text, int minDigits)
{
    const auto m = digitsValue(text, minDigits, 2);
    return m && *m >= 1 && *m <= 12 ? m : std::nullopt;
}

std::optional<int> dayOf(const QString &text)
{
    const auto d = digitsValue(text, 1, 2);
    return d && *d >= 1 && *d <= 31 ? d : std::nullopt;
}

std::optional<int> yearOf(const QString &text)
{
    return digitsValue(text, 4, 4);
}

QString twoDigits(int value)
{
    return value <= 9 ? u'0' + QString::number(value) : QString::number(value);
}

QString yearText(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

Proposal proposeTo(const DateBoxes &boxes)
{
    Proposal p;
    // The day is read with Val rather than dayOf, so it is not range-checked here; 10 proposes day
    // 16 and 30 proposes day 06 of the next month.
    const int from = int(Vb::Val(boxes.fromDay));
    if (from > 25) {
        p.toDay = twoDigits(from - 24);
        // The proposal reads the month as a number; "5" counts as well as "05".
        if (const auto month = monthOf(boxes.fromMonth, 1)) {
            if (*month == 12) {
                p.toMonth = QStringLiteral("01");
                if (const auto year = yearOf(boxes.fromYear))
                    p.toYear = yearText(*year + 1);
            } else {
                p.toMonth = twoDigits(*month + 1);
            }
        }
    } else {
        p.toDay = twoDigits(from + 6);
    }
    return p;
}

Days expand(const DateBoxes &boxes)
{
    Days out;
    // Unlike proposeTo, expand requires two-digit months, so "5" is refused here.
    const auto fromMonth = monthOf(boxes.fromMonth, 2);
    const auto first = dayOf(boxes.fromDay);
    const auto fromYear = yearOf(boxes.fromYear);
    if (!fromMonth || !first || !fromYear) {
        out.error = RangeError::FromDate;
        return out;
    }
    const auto last = dayOf(boxes.toDay);
    if (!last) {
        out.error = RangeError::ToDay;
        return out;
    }
    // Past day 31 the walk needs the TO month.
    const bool wraps = *first > *last;
    const auto toMonth = monthOf(boxes.toMonth, 2);
    if (wraps && !toMonth) {
        out.error = RangeError::ToMonth;
        return out;
    }

    QString month = Vb::trim(boxes.fromMonth);
    QString year = Vb::trim(boxes.fromYear);
    int d = *first;
    // The walk stops at the TO day before it could wrap twice; a FROM day after the TO day gives
    // (32 - FROM) + TO days, so 28 to 03 gives 7.
    for (int n = 0; n < MaxDays; ++n) {
        if (d > 31) {
            d = 1;
            // After the wrap the TO box's trimmed text is used, and the year moves on only when
            // the TO month number is smaller, as with 12 then 01.
            month = Vb::trim(boxes.toMonth);
            if (*toMonth < *fromMonth)
                year = yearText(*fromYear + 1);
        }
        // Month and year keep their trimmed texts; only the day is rebuilt with two digits.
        out.days.append(month + u'/' + twoDigits(d) + u'/' + year);
        if (d == *last)
            break;
        ++d;
    }
    return out;
}

QString errorMessage(RangeError error)
{
    switch (error) {
    case RangeError::FromDate:
        return QStringLiteral("Please choose a valid FROM date: month 01 to 12, day 01 to 31 and a four-digit year.");
    case RangeError::ToDay:
        return QStringLiteral("Please choose a valid TO day: 01 to 31.");
    case RangeError::ToMonth:
        return QStringLiteral("Please choose a valid TO month: 01 to 12.");
    case RangeError::None:
        break;
    }
    return QString();
}

bool isTripDate(const QString &text)
{
    // Fixed positions: two-digit month, slash, two-digit day, slash, four-digit year.
    if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/')
        return false;
    const auto month = digitsValue(text.left(2), 2, 2);
    const auto day = digitsValue(text.mid(3, 2), 2, 2);
    const auto year = digitsValue(text.right(4), 4, 4);
    // QDate rejects days the month lacks, so 02/29/2007 fails and 02/29/2008 passes.
    return month && day && year && QDate(*year, *month, *day).isValid();
}

QString reportTitle(const DateBoxes &b, const QString &tripCount)
{
    QString period;
    // For example, month 04, days 01 to 07, year 2008 in both boxes gives "04-01-07, 2008".
    if (b.fromYear == b.toYear && b.fromMonth == b.toMonth)
        period = b.fromMonth + u'-' + b.fromDay + u'-' + b.toDay + QStringLiteral(", ") + b.fromYear;
    else if (b.fromYear == b.toYear)
        period = b.fromMonth + u'-' + b.fromDay + u'-' + b.toMonth + u' ' + b.toDay + QStringLiteral(", ") + b.fromYear;
    else
        period = b.fromMonth + u'-' + b.fromDay + QStringLiteral(", ") + b.fromYear + u'-' + b.toMonth + u'-' + b.toDay
                 + QStringLiteral(", ") + b.toYear;
    // Trimming removes blanks only at the ends of the period, not those inside it.
    return Vb::trim(period) + QStringLiteral(" --- Total TRIPS: ") + tripCount;
}

} // namespace TripListRange
