/*
 * Data-driven Qt tests of the date range rules behind the trip lists: proposing a TO date from the
 * FROM boxes, expanding FROM–TO into listed days, refusing ranges that cannot be walked with a
 * reason, checking single trip dates, and building the report title. Each `_data` slot fills rows
 * that QTest runs through its matching test slot via QFETCH. The `boxes` helper turns the two
 * "MM/DD/YYYY" strings of a row into the six DateBoxes fields every call here takes.
 */
#include "TestSupport.h"
#include "triplist_range.h"

using TripListRange::DateBoxes;
using TripListRange::RangeError;

// Registers RangeError as a metatype so QTest can use it as a data column type in
// refusesInvalidRanges_data.
Q_DECLARE_METATYPE(TripListRange::RangeError)

namespace {

DateBoxes boxes(const QString &from, const QString &to)
{
    // "MM/DD/YYYY" split into the boxes; parts may be empty or odd.
    const QStringList f = from.split(u'/');
    const QStringList t = to.split(u'/');
    // QStringList::value returns an empty string past the end, so "05//2008" gives an empty day
    // and "//" gives three empty parts; the order is FROM month, day, year, then TO month, day,
    // year.
    return {f.value(0), f.value(1), f.value(2), t.value(0), t.value(1), t.value(2)};
}

} // namespace

// The date range shared by the trip status list and the trip expense report.
class TestTripListRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void proposesTheToDate_data()
    {
        QTest::addColumn<QString>("from");    // FROM month/day/year
        QTest::addColumn<QString>("to");      // TO boxes before
        QTest::addColumn<QString>("proposed"); // TO boxes after
        // The proposed TO day is the FROM day plus 6, so day 03 becomes 09.
        QTest::newRow("day 03") << "05/03/2008" << "05//2008" << "05/09/2008";
        QTest::newRow("day 04") << "05/04/2008" << "05//2008" << "05/10/2008";
        // No month length is consulted: 25 + 6 = 31 stays in the month even for February.
        QTest::newRow("day 25 stays in the month") << "02/25/2008" << "02//2008" << "02/31/2008";
        // Past 31 the day is the sum minus 30 and the month advances: 26 + 6 = 32, so the day is
        // 02 of month 02.
        QTest::newRow("day 26 goes to the next month") << "01/26/2008" << "01//2008" << "02/02/2008";
        QTest::newRow("day 28 of a leap February") << "02/28/2008" << "02//2008" << "03/04/2008";
        QTest::newRow("day 31") << "09/31/2008" << "09//2008" << "10/07/2008";
        QTest::newRow("December goes to January of the next year") << "12/28/2008" << "12//2008" << "01/04/2009";
        // December's year is carried over only when given: an empty year stays empty while the
        // month still becomes 01.
        QTest::newRow("December of a year not yet given") << "12/27/" << "12//" << "01/03/";
        QTest::newRow("a month that is no number stays") << "xx/28/2008" << "07//2008" << "07/04/2008";
        QTest::newRow("an empty month stays") << "/30/2008" << "//2008" << "/06/2008";
        // A one-digit FROM month is accepted here and the advanced month is written with two
        // digits ("5" gives "06"); expand refuses the same month.
        QTest::newRow("a month written with one digit") << "5/27/2008" << "5//2008" << "06/03/2008";
    }
    void proposesTheToDate()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, proposed);
        const DateBoxes b = boxes(from, to);
        const TripListRange::Proposal p = TripListRange::proposeTo(b);
        // An empty toMonth or toYear means the proposal leaves that box alone, so the box's own
        // text is kept; the day is taken from the proposal as is.
        const QString after = p.toMonth.value_or(b.toMonth) + u'/' + p.toDay + u'/' + p.toYear.value_or(b.toYear);
        QCOMPARE(after, proposed);
    }

    void expandsTheDays_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("one day") << "05/05/2008" << "05/05/2008" << QStringList{"05/05/2008"};
        QTest::newRow("a proposed week") << "01/28/2008" << "02/04/2008"
                                        << QStringList{"01/28/2008", "01/29/2008", "01/30/2008", "01/31/2008",
                                                       "02/01/2008", "02/02/2008", "02/03/2008", "02/04/2008"};
        // The walk treats every month as having 31 days, so a day 31 appears even in April.
        QTest::newRow("April 31 is listed") << "04/28/2008" << "05/02/2008"
                                           << QStringList{"04/28/2008", "04/29/2008", "04/30/2008", "04/31/2008",
                                                          "05/01/2008", "05/02/2008"};
        // The TO month is used only after the walk passes day 31: here TO day 07 is reached first,
        // so March is never entered.
        QTest::newRow("a later TO day stays in the FROM month")
            << "01/05/2008" << "03/07/2008"
            << QStringList{"01/05/2008", "01/06/2008", "01/07/2008"};
        QTest::newRow("an earlier TO day of the same month wraps")
            << "05/29/2008" << "05/02/2008" << QStringList{"05/29/2008", "05/30/2008", "05/31/2008", "05/01/2008", "05/02/2008"};
        QTest::newRow("across the year end") << "12/30/2008" << "01/02/2009"
                                            << QStringList{"12/30/2008", "12/31/2008", "01/01/2009", "01/02/2009"};
        // Surrounding blanks are trimmed and one-digit days are padded to two digits in the listed
        // days.
        QTest::newRow("one-digit days and blanks") << " 06/7/2008 " << "06/ 9/2008"
                                                  << QStringList{"06/07/2008", "06/08/2008", "06/09/2008"};
        QStringList longest;
        for (int d = 2; d <= 31; ++d)
            longest.append(QStringLiteral("07/%1/2008").arg(d, 2, 10, QLatin1Char('0')));
        longest.append(QStringLiteral("08/01/2008"));
        // 30 July days (02 to 31) plus 08/01 gives 31 days, the most a range can list, checked
        // against MaxDays below.
        QTest::newRow("the longest range") << "07/02/2008" << "08/01/2008" << longest;
    }
    void expandsTheDays()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, days);
        const TripListRange::Days d = TripListRange::expand(boxes(from, to));
        QCOMPARE(d.error, RangeError::None);
        QCOMPARE(d.days, days);
        QVERIFY(d.days.size() <= TripListRange::MaxDays);
    }

    // A range that cannot be walked ends at once with the reason, and lists no day.
    void refusesInvalidRanges_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<RangeError>("error");
        // TO day errors cover an empty, zero, too large or non-numeric day; each must be 1 to 31.
        QTest::newRow("empty TO day") << "05/05/2008" << "05//2008" << RangeError::ToDay;
        QTest::newRow("TO day 0") << "05/05/2008" << "05/0/2008" << RangeError::ToDay;
        QTest::newRow("TO day 32") << "05/05/2008" << "05/32/2008" << RangeError::ToDay;
        QTest::newRow("TO day too large for a small integer") << "05/05/2008" << "05/99999/2008" << RangeError::ToDay;
        QTest::newRow("TO day not a number") << "05/05/2008" << "05/1a/2008" << RangeError::ToDay;
        // FROM must be a full MM/DD/YYYY date with a two-digit month of 01 to 12, a day of 01 to
        // 31 and a four-digit year.
        QTest::newRow("FROM day 0") << "05/0/2008" << "05/05/2008" << RangeError::FromDate;
        QTest::newRow("FROM day 40") << "05/40/2008" << "05/05/2008" << RangeError::FromDate;
        QTest::newRow("FROM day negative") << "05/-3/2008" << "05/05/2008" << RangeError::FromDate;
        QTest::newRow("FROM month 13") << "13/05/2008" << "13/06/2008" << RangeError::FromDate;
        QTest::newRow("FROM month 00") << "00/05/2008" << "00/06/2008" << RangeError::FromDate;
        QTest::newRow("FROM month of one digit") << "5/05/2008" << "5/06/2008" << RangeError::FromDate;
        QTest::newRow("two-digit year") << "05/05/08" << "05/06/08" << RangeError::FromDate;
        // When the walk passes day 31 it needs a TO month of 1 to 12; an empty month or 13 is
        // refused as ToMonth.
        QTest::newRow("wrap without a TO month") << "05/28/2008" << "/02/2008" << RangeError::ToMonth;
        QTest::newRow("wrap into month 13") << "12/28/2008" << "13/02/2008" << RangeError::ToMonth;
    }
    void refusesInvalidRanges()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(RangeError, error);
        const TripListRange::Days d = TripListRange::expand(boxes(from, to));
        QCOMPARE(d.error, error);
        QVERIFY(d.days.isEmpty());
        // Every error value tested here must have a non-empty message to show.
        QVERIFY(!TripListRange::errorMessage(error).isEmpty());
    }

    void tripDates()
    {
        // Unlike the range boxes, a trip date is checked against the real calendar: 02/29/2008 is
        // a leap day and 02/30/2008 is refused.
        for (const char *good : {"11/22/2007", "02/29/2008", "12/31/2050"})
            QVERIFY2(TripListRange::isTripDate(QLatin1String(good)), good);
        // Anything but exactly two-digit month, two-digit day and four-digit year with '/' is
        // refused, including surrounding blanks.
        for (const char *bad : {"", "11/22/07", "1/22/2007", "11-22-2007", "02/30/2008", "13/01/2008", " 11/22/2007",
                                "11/22/2007 ", "ab/cd/efgh", "00/10/2008"})
            QVERIFY2(!TripListRange::isTripDate(QLatin1String(bad)), bad);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("title");
        // Same year and month: "MM-DD-DD, YYYY"; same year, other month: "MM-DD-MM DD, YYYY";
        // otherwise both dates are written out with their years.
        QTest::newRow("one month") << "01/05/2008" << "01/11/2008" << "12" << "01-05-11, 2008 --- Total TRIPS: 12";
        QTest::newRow("one year") << "06/28/2008" << "07/04/2008" << "3" << "06-28-07 04, 2008 --- Total TRIPS: 3";
        QTest::newRow("two years") << "06/28/2008" << "07/04/2009" << "0" << "06-28, 2008-07-04, 2009 --- Total TRIPS: 0";
        // The count is appended as given, so an empty count leaves the title ending after "Total
        // TRIPS: ".
        QTest::newRow("before any search") << "05/01/2008" << "05/07/2008" << "" << "05-01-07, 2008 --- Total TRIPS: ";
        // Empty boxes compare as the same month and year, giving "--, " before the count part.
        QTest::newRow("empty boxes") << "//" << "//" << "" << "--, --- Total TRIPS: ";
    }
    void titles()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, count);
        QFETCH(QString, title);
        QCOMPARE(TripListRange::reportTitle(boxes(from, to), count), title);
    }
};

PB_TEST_MAIN(TestTripListRange)
#include "tst_triplist_range.moc"
