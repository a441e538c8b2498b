/*
 * Checks two static helpers of ShellPeriod with table rows. periodText joins a FROM and a TO
 * choice, each a month, day and year, into one label, and states a shared month or year only once.
 * proposedToDay suggests the TO day for a given FROM day.
 */
#include "shell_period.h"

#include "TestSupport.h"

class TestSalaryPeriod : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void periodTextForms_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("text");
        QTest::newRow("same month") << QStringList{"January", "1", "2010", "January", "7", "2010"} << "January 1-7, 2010";
        QTest::newRow("months differ") << QStringList{"January", "26", "2010", "February", "2", "2010"}
                                       << "January 26-February 2, 2010";
        // Each end keeps its own year only when the years differ; otherwise a single year closes
        // the text.
        QTest::newRow("years differ") << QStringList{"December", "26", "2010", "January", "2", "2011"}
                                      << "December 26, 2010-January 2, 2011";
        // Texts are compared and joined as they stand.
        QTest::newRow("month case differs") << QStringList{"January", "1", "2010", "january", "7", "2010"}
                                            << "January 1-january 7, 2010";
        // An empty day is not checked, so the dash is followed straight by the comma.
        QTest::newRow("empty TO day") << QStringList{"March", "3", "2012", "March", "", "2012"} << "March 3-, 2012";
    }
    void periodTextForms()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, text);
        QCOMPARE(ShellPeriod::periodText(choices[0], choices[1], choices[2], choices[3], choices[4], choices[5]), text);
    }

    void proposedToDay_data()
    {
        QTest::addColumn<QString>("fromDay");
        QTest::addColumn<QString>("toDay");
        QTest::newRow("1") << "1" << "7";
        QTest::newRow("25") << "25" << "31";
        // The proposed day wraps past the month's end: 26 gives 2 and 31 gives 7, while 25 still
        // gives 31.
        QTest::newRow("26") << "26" << "2";
        QTest::newRow("31") << "31" << "7";
        // Text that is not a day number, whether empty or letters, yields 6 rather than a failure.
        QTest::newRow("empty") << "" << "6";
        QTest::newRow("letters") << "x" << "6";
    }
    void proposedToDay()
    {
        QFETCH(QString, fromDay);
        QFETCH(QString, toDay);
        QCOMPARE(ShellPeriod::proposedToDay(fromDay), toDay);
    }
};

PB_TEST_MAIN(TestSalaryPeriod)
#include "tst_salaryperiod.moc"
