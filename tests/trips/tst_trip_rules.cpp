/*
 * Unit tests of the TripRules functions that work on plain strings. They cover helper counts taken
 * from five name fields, the helper suffix on a customer name, helpers' pay, expense totals,
 * balances and ticket totals. Each _data slot builds a table whose rows are read back with QFETCH.
 */
#include "TestSupport.h"
#include "trips_rules.h"

class TestTripRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helperCount_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << QStringList{"", "", "", "", ""} << 0;
        QTest::newRow("two") << QStringList{"A", "B", "", "", ""} << 2;
        // The count is the position of the last filled name, not the number of names: A, empty, C
        // gives 3.
        QTest::newRow("gap does not lower it") << QStringList{"A", "", "C", "", ""} << 3;
        // A name of blanks alone counts as filled, so the fourth field gives 4.
        QTest::newRow("blanks count as a name") << QStringList{"", "", "", "   ", ""} << 4;
        QTest::newRow("fifth") << QStringList{"", "", "", "", "E"} << 5;
    }
    void helperCount()
    {
        QFETCH(QStringList, names);
        QFETCH(int, count);
        QCOMPARE(TripRules::helperCount(names), count);
    }

    void helperSuffix_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("result");
        QTest::newRow("appended") << "Abacus Trading" << 2 << "Abacus Trading   (2)";
        // The customer is kept untrimmed and the suffix of three blanks and the count in brackets
        // is appended.
        QTest::newRow("as typed") << "  abacus trading " << 0 << "  abacus trading    (0)";
        // An existing suffix in the program's own form is replaced rather than doubled.
        QTest::newRow("replaced") << "Abacus Trading   (2)" << 3 << "Abacus Trading   (3)";
        QTest::newRow("empty") << "" << 1 << "   (1)";
        // Only the program's own form is a suffix.
        QTest::newRow("not a suffix") << "Store (North)" << 1 << "Store (North)   (1)";
        // Two blanks before the brackets do not match the three-blank form, so a new suffix is
        // appended.
        QTest::newRow("two blanks only") << "Store  (4)" << 1 << "Store  (4)   (1)";
    }
    void helperSuffix()
    {
        QFETCH(QString, customer);
        QFETCH(int, count);
        QFETCH(QString, result);
        QCOMPARE(TripRules::withHelperSuffix(customer, count), result);
    }

    void helpersPay_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("pay");
        QTest::newRow("three helpers") << "350" << 3 << 1050.0;
        QTest::newRow("no helpers") << "350" << 0 << 0.0;
        // A rate that is empty or not a number pays nothing, whatever the count.
        QTest::newRow("empty rate") << "" << 2 << 0.0;
        QTest::newRow("letters") << "abc" << 2 << 0.0;
        // The grouping comma is accepted: 1500 * 2 = 3000.
        QTest::newRow("a grouped rate counts as shown") << "1,500.00" << 2 << 3000.0;
        // In doubles 0.1 * 3 is 0.30000000000000004, so an exact compare with 0.3 holds only if
        // the result is rounded to 15 digits.
        QTest::newRow("decimals kept to 15 digits") << "0.1" << 3 << 0.3;
    }
    void helpersPay()
    {
        QFETCH(QString, rate);
        QFETCH(int, count);
        QFETCH(double, pay);
        QCOMPARE(TripRules::helpersPay(rate, count), pay);
    }

    void expenseFigures()
    {
        const QStringList amounts{"1000", "250.50", "", "", "", ""};
        QCOMPARE(TripRules::runningTotal(amounts), QStringLiteral("1,250.50"));
        // With every box empty the total is formatted with no leading zero.
        QCOMPARE(TripRules::runningTotal({"", "", "", "", "", ""}), QStringLiteral(".00"));
        // A grouped amount counts as it reads ("1,000" is 1000). While a box holds no amount the
        // running total shows nothing; a stored text that is none counts by its leading number.
        QCOMPARE(TripRules::runningTotal({"1,000", " 500 ", "-2"}), QStringLiteral("1,498.00"));
        QCOMPARE(TripRules::runningTotal({"1,000", "P500", "-2"}), QString());
        QCOMPARE(TripRules::runningTotal({"1,000", "12,50"}), QString());
        // Each text counts by its leading number: 1000.5 + 250 + 12 + 12 = 1274.5.
        QCOMPARE(TripRules::amountSum({"1,000.50", " 250 ", "12abc", "12,50"}), 1274.5);
        QCOMPARE(TripRules::balance("2000", "1250.5"), QStringLiteral("749.5"));
        // An empty allowance counts as 0, so the balance is the negative of the expenses.
        QCOMPARE(TripRules::balance("", "300"), QStringLiteral("-300"));
        // The expenses are the allowance less the balance: 2000 - 300 = 1700.
        QCOMPARE(TripRules::expensesFromBalance("2000", "300"), QStringLiteral("1700"));
        QCOMPARE(TripRules::expensesFromBalance("", ""), QStringLiteral("0"));
        QCOMPARE(TripRules::balance("2,000", "1,250.50"), QStringLiteral("749.5"));
        QCOMPARE(TripRules::expensesFromBalance("2,000", "1,200"), QStringLiteral("800"));
        // If either text is not an amount the result is empty rather than a number.
        QCOMPARE(TripRules::expensesFromBalance("2000", "12,50"), QString());
        QCOMPARE(TripRules::expensesFromBalance("abc", "300"), QString());
        QCOMPARE(TripRules::roundedBalance("1500", "1234.5"), QStringLiteral("265.5"));
        QCOMPARE(TripRules::roundedBalance("1,500", "1,234.50"), QStringLiteral("265.5"));
        // Halves go to the even cent.
        QCOMPARE(TripRules::roundedBalance("0.125", ""), QStringLiteral("0.12"));
    }

    void ticketTotals_data()
    {
        QTest::addColumn<QStringList>("charges");
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("cashReturn");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("typed balance") << QStringList{"1000", "250.50", "", "", "", ""} << "2000" << "700"
                                       << QStringList{"1250.5", "749.5", "49.5"};
        QTest::newRow("balance as saved") << QStringList{"1000", "250.50", "", "", "", ""} << "2000" << "749.5"
                                          << QStringList{"1250.5", "749.5", "0"};
        // shortOver is the balance less the cash return: 749.5 - 700 = 49.5 in the first row, and
        // -300 - 0 = -300 here.
        QTest::newRow("no allowance") << QStringList{"100", "", "", "", "", "200"} << "" << ""
                                      << QStringList{"300", "-300", "-300"};
        QTest::newRow("grouped texts count as shown") << QStringList{"1,000", "", "", "", "", "250.50"} << "2,000"
                                                      << "1,000" << QStringList{"1250.5", "749.5", "-250.5"};
    }
    void ticketTotals()
    {
        QFETCH(QStringList, charges);
        QFETCH(QString, allowance);
        QFETCH(QString, cashReturn);
        QFETCH(QStringList, totals);
        const TripRules::TicketTotals t = TripRules::ticketTotals(charges, allowance, cashReturn);
        // The three totals are compared in a fixed order: total expense, balance, short or over.
        QCOMPARE((QStringList{t.totalExpense, t.balance, t.shortOver}), totals);
    }
};

PB_TEST_MAIN(TestTripRules)
#include "tst_trip_rules.moc"
