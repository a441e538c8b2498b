/*
 * Checks the salary-period store on the DateCover table. `addRows` seeds rows from "text|status"
 * strings and `rows()` reads them back in the same form, so each case compares the whole table
 * before and after. The cases cover the period list, the first and last current period,
 * `makeCurrent` on new, repeated and mismatched texts, and a write refused by a trigger.
 */
#include "LocalDb.h"
#include "SalaryPeriodStore.h"
#include "TestSupport.h"

namespace {

// Every DateCover row as "text|status", in stored order.
QStringList rows()
{
    // Returns every row as "text|status", in stored order.
    QStringList out;
    for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("DateCover")))
        out.append(LocalDb::text(r, QStringLiteral("CoveredDate")) + u'|' + LocalDb::text(r, QStringLiteral("Status")));
    return out;
}

// Splits each entry at its first '|'. The text goes to CoveredDate and everything after the bar,
// blanks included, goes to Status: "B| 1" stores " 1".
void addRows(const QStringList &rows)
{
    for (const QString &row : rows)
        QVERIFY(LocalDb::insertRow(QStringLiteral("DateCover"), {{QStringLiteral("CoveredDate"), row.section(u'|', 0, 0)},
                                                                 {QStringLiteral("Status"), row.section(u'|', 1)}})
                > 0);
}

} // namespace

// Salary periods: the list, the two readings of the current period, and a new current period.
class TestSalaryPeriods : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void currentPeriodReadings_data()
    {
        QTest::addColumn<QStringList>("stored");
        // The first and last current period expected, or "-" when there is none.
        QTest::addColumn<QString>("first"); // "-" for none
        QTest::addColumn<QString>("last");
        QTest::newRow("empty table") << QStringList() << "-" << "-";
        QTest::newRow("none current") << QStringList{"May 1-7, 2011|0"} << "-" << "-";
        QTest::newRow("one current") << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|1"} << "May 8-14, 2011"
                                     << "May 8-14, 2011";
        QTest::newRow("two current") << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|1", "May 15-21, 2011|1"}
                                     << "May 8-14, 2011" << "May 15-21, 2011";
        // Status is a text: only "1" is current.
        QTest::newRow("status as typed elsewhere") << QStringList{"A|1.0", "B| 1", "C|1", "D|01"} << "C" << "C";
    }
    // Runs each stored table through `firstCurrent`, `lastCurrent` and `periods()`.
    void currentPeriodReadings()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TestSupport::TempAppFolder app;
        addRows(stored);
        bool ok = false;
        // `value_or("-")` turns "no current period" into "-". With two current rows, the first is
        // May 8-14 and the last is May 15-21, in stored order.
        QCOMPARE(SalaryPeriodStore::firstCurrent(&ok).value_or(QStringLiteral("-")), first);
        QVERIFY(ok);
        QCOMPARE(SalaryPeriodStore::lastCurrent(&ok).value_or(QStringLiteral("-")), last);
        QVERIFY(ok);
        QStringList texts;
        for (const QString &row : stored)
            texts.append(row.section(u'|', 0, 0));
        // The list holds every period text in stored order, current or not.
        QCOMPARE(SalaryPeriodStore::periods(), texts);
    }

    void makeCurrent_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        // The text is trimmed before comparing, so it equals the current row and the table is
        // unchanged.
        QTest::newRow("the current text again adds nothing")
            << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|1"} << "  May 8-14, 2011 "
            << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|1"};
        // An old period entered again is added again and becomes current.
        QTest::newRow("an old text is added again")
            << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|1", "stray|1"} << "May 1-7, 2011 "
            << QStringList{"May 1-7, 2011|0", "May 8-14, 2011|0", "stray|0", "May 1-7, 2011|1"};
        // The comparison is case-sensitive, so a new row is added.
        QTest::newRow("matching is exact") << QStringList{"May 1-7, 2011|1"} << "MAY 1-7, 2011"
                                           << QStringList{"May 1-7, 2011|0", "MAY 1-7, 2011|1"};
        // The matching current row stays current and no row is added, but the earlier "stray" row
        // loses its current status.
        QTest::newRow("rows before the match become past")
            << QStringList{"stray|1", "May 8-14, 2011|1"} << "May 8-14, 2011"
            << QStringList{"stray|0", "May 8-14, 2011|1"};
        // An empty table gets its first row, already current.
        QTest::newRow("first period") << QStringList() << "May 1-7, 2011" << QStringList{"May 1-7, 2011|1"};
    }
    void makeCurrent()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        TestSupport::TempAppFolder app;
        addRows(stored);
        QVERIFY(SalaryPeriodStore::makeCurrent(text));
        QCOMPARE(rows(), after);
    }

    void aRefusedWriteChangesNothing()
    {
        TestSupport::TempAppFolder app;
        addRows({QStringLiteral("May 8-14, 2011|1")});
        // The trigger aborts only the insert. The failed call leaves the old row current, so the
        // status change made before the insert is not kept either.
        QVERIFY(LocalDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON DateCover BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END"))
                >= 0);
        QVERIFY(!SalaryPeriodStore::makeCurrent(QStringLiteral("May 15-21, 2011")));
        QCOMPARE(rows(), QStringList({"May 8-14, 2011|1"}));
    }
};

PB_TEST_MAIN(TestSalaryPeriods)
#include "tst_salary_periods.moc"
