#include "Functions.h"
#include "shell_period.h"

#include "TestSupport.h"

#include <QSqlQuery>

namespace {

// Every DateCover row as "text|status", in stored order.
QStringList rows()
{
    QStringList out;
    QSqlQuery q(Functions::dbPayroll());
    q.exec(QStringLiteral("SELECT CoveredDate, Status FROM DateCover ORDER BY rowid"));
    while (q.next())
        out.append(q.value(0).toString() + u'|' + q.value(1).toString());
    return out;
}

void addRow(const QString &text, const QString &status)
{
    Functions::insertRow(QStringLiteral("DateCover"), {{QStringLiteral("CoveredDate"), text}, {QStringLiteral("Status"), status}});
}

} // namespace

class TestSalaryPeriod : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Functions::closeDatabase(); }

    void periodTextForms_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("text");
        QTest::newRow("same month") << QStringList{"January", "1", "2010", "January", "7", "2010"} << "January 1-7, 2010";
        QTest::newRow("months differ") << QStringList{"January", "26", "2010", "February", "2", "2010"}
                                       << "January 26-February 2, 2010";
        QTest::newRow("years differ") << QStringList{"December", "26", "2010", "January", "2", "2011"}
                                      << "December 26, 2010-January 2, 2011";
        // Texts are compared and joined as they stand.
        QTest::newRow("month case differs") << QStringList{"January", "1", "2010", "january", "7", "2010"}
                                            << "January 1-january 7, 2010";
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
        QTest::newRow("26") << "26" << "2";
        QTest::newRow("31") << "31" << "7";
        QTest::newRow("empty") << "" << "6";
        QTest::newRow("letters") << "x" << "6";
    }
    void proposedToDay()
    {
        QFETCH(QString, fromDay);
        QFETCH(QString, toDay);
        QCOMPARE(ShellPeriod::proposedToDay(fromDay), toDay);
    }

    void currentPeriodIsTheFirstRowWithStatusOne()
    {
        TestSupport::TempAppFolder app;
        auto none = ShellPeriod::readCurrentPeriod();
        QVERIFY(none.readable);
        QVERIFY(!none.found);
        addRow(QStringLiteral("May 1-7, 2011"), QStringLiteral("0"));
        addRow(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        addRow(QStringLiteral("May 15-21, 2011"), QStringLiteral("1"));
        const auto period = ShellPeriod::readCurrentPeriod();
        QVERIFY(period.found);
        QCOMPARE(period.text, QStringLiteral("May 8-14, 2011"));
    }

    void savingTheCurrentTextAddsNoRow()
    {
        TestSupport::TempAppFolder app;
        addRow(QStringLiteral("May 1-7, 2011"), QStringLiteral("0"));
        addRow(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        QVERIFY(ShellPeriod::saveDateC(QStringLiteral("  May 8-14, 2011 ")));
        QCOMPARE(rows(), QStringList({"May 1-7, 2011|0", "May 8-14, 2011|1"}));
    }

    void aNewTextBecomesTheOnlyCurrentRow()
    {
        TestSupport::TempAppFolder app;
        addRow(QStringLiteral("May 1-7, 2011"), QStringLiteral("0"));
        addRow(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        addRow(QStringLiteral("stray"), QStringLiteral("1"));
        // An old period entered again is added again and becomes current.
        QVERIFY(ShellPeriod::saveDateC(QStringLiteral("May 1-7, 2011 ")));
        QCOMPARE(rows(), QStringList({"May 1-7, 2011|0", "May 8-14, 2011|0", "stray|0", "May 1-7, 2011|1"}));
        // Matching is exact: another case is another text.
        QVERIFY(ShellPeriod::saveDateC(QStringLiteral("MAY 1-7, 2011")));
        QCOMPARE(rows().last(), QStringLiteral("MAY 1-7, 2011|1"));
        QCOMPARE(rows().filter(QStringLiteral("|1")).size(), 1);
    }

    void aRefusedWriteChangesNothing()
    {
        TestSupport::TempAppFolder app;
        addRow(QStringLiteral("May 8-14, 2011"), QStringLiteral("1"));
        QSqlQuery q(Functions::dbPayroll());
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON DateCover BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!ShellPeriod::saveDateC(QStringLiteral("May 15-21, 2011")));
        QCOMPARE(rows(), QStringList({"May 8-14, 2011|1"}));
    }
};

PB_TEST_MAIN(TestSalaryPeriod)
#include "tst_salaryperiod.moc"
