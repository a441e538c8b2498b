/*
 * Checks two employee-window rules without a window: the code prefix built from a date, and the
 * record counter text. The prefix is the month, day and year digits, with month and day padded to
 * two, so 7 March 2026 gives 03072026. The counter shows the zero-based row plus one against the
 * count.
 */
#include "TestSupport.h"
#include "payroll_rules.h"

// The employee windows' rules that need no window.
class TestPayrollRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codePrefix_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("January to September begin with a zero") << QDate(2026, 3, 7) << "03072026";
        QTest::newRow("two-digit month and day") << QDate(2025, 12, 25) << "12252025";
    }
    void codePrefix()
    {
        QFETCH(QDate, day);
        QFETCH(QString, prefix);
        QCOMPARE(PayrollRules::codePrefix(day), prefix);
    }

    void recordCounter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // A row of -1, meaning no current row, reads as record 0 whether or not the list has rows.
        QTest::newRow("empty list") << -1 << 0 << "Record 0 of 0";
        QTest::newRow("no current row") << -1 << 4 << "Record 0 of 4";
        QTest::newRow("last row") << 3 << 4 << "Record 4 of 4";
    }
    void recordCounter()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(PayrollRules::recordCounter(row, count), text);
    }
};

PB_TEST_MAIN(TestPayrollRules)
#include "tst_payroll_rules.moc"
