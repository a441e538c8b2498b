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
        QTest::newRow("cents only") << ".50" << int(A::Taken) << 0.5;
        QTest::newRow("zero as the lists show it") << ".00" << int(A::Taken) << 0.0;
        QTest::newRow("minus cents") << "-.75" << int(A::Taken) << -0.75;
        QTest::newRow("leading zeros") << "0012.5" << int(A::Taken) << 12.5;
        QTest::newRow("long ungrouped") << "1500000" << int(A::Taken) << 1500000.0;
        QTest::newRow("blank groups") << "1 500 000.25" << int(A::Taken) << 1500000.25;
        QTest::newRow("decimal comma") << "12,50" << int(A::NotANumber) << 0.0;
        QTest::newRow("European grouping") << "1.234,50" << int(A::NotANumber) << 0.0;
        QTest::newRow("commas everywhere") << "1,2,3" << int(A::NotANumber) << 0.0;
        QTest::newRow("a group of four") << "1,5000" << int(A::NotANumber) << 0.0;
        QTest::newRow("a first group of four") << "1500,000" << int(A::NotANumber) << 0.0;
        QTest::newRow("a comma at the end") << "1500," << int(A::NotANumber) << 0.0;
        QTest::newRow("a comma at the start") << ",500" << int(A::NotANumber) << 0.0;
        QTest::newRow("a comma after the point") << "1.500,00" << int(A::NotANumber) << 0.0;
        QTest::newRow("commas and blanks mixed") << "1,000 000" << int(A::NotANumber) << 0.0;
        QTest::newRow("two blanks") << "1  500" << int(A::NotANumber) << 0.0;
        QTest::newRow("a point without decimals") << "12." << int(A::NotANumber) << 0.0;
        QTest::newRow("a minus alone") << "-" << int(A::NotANumber) << 0.0;
        QTest::newRow("a point alone") << "." << int(A::NotANumber) << 0.0;
        QTest::newRow("a plus") << "+5" << int(A::NotANumber) << 0.0;
        QTest::newRow("an exponent") << "1e308" << int(A::NotANumber) << 0.0;
        QTest::newRow("a figure the program wrote") << "6.66666665993333E+19" << int(A::TooLarge) << 6.66666665993333e19;
        QTest::newRow("an exponent the program never writes") << "1E+3" << int(A::NotANumber) << 0.0;
        QTest::newRow("a minus after the digits") << "50-" << int(A::NotANumber) << 0.0;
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
