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

    void typedAmounts_data()
    {
        using A = PayrollRules::TypedAmount;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("problem");
        QTest::addColumn<double>("value");
        QTest::newRow("empty is nothing") << "  " << int(A::Taken) << 0.0;
        QTest::newRow("group separators") << " 1,250.50 " << int(A::Taken) << 1250.5;
        QTest::newRow("blanks as separators") << "1 500" << int(A::Taken) << 1500.0;
        QTest::newRow("negative") << "-50" << int(A::Taken) << -50.0;
        QTest::newRow("the largest taken") << "999,999,999,999.99" << int(A::Taken) << 999999999999.99;
        QTest::newRow("a trillion") << "1000000000000" << int(A::TooLarge) << 1e12;
        QTest::newRow("minus a trillion") << "-1,000,000,000,000" << int(A::TooLarge) << -1e12;
        QTest::newRow("letters") << "abc" << int(A::NotANumber) << 0.0;
        QTest::newRow("figures then letters") << "12abc" << int(A::NotANumber) << 0.0;
        QTest::newRow("two points") << "1.2.3" << int(A::NotANumber) << 0.0;
        QTest::newRow("infinity") << "inf" << int(A::NotANumber) << 0.0;
    }
    void typedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, problem);
        QFETCH(double, value);
        const PayrollRules::TypedAmount a = PayrollRules::typedAmount(typed);
        QCOMPARE(int(a.problem), problem);
        QCOMPARE(a.value, value);
        QCOMPARE(PayrollRules::amountRefusal(QStringLiteral("Loans"), typed).isEmpty(), problem == int(PayrollRules::TypedAmount::Taken));
    }
};

PB_TEST_MAIN(TestPayrollRules)
#include "tst_payroll_rules.moc"
