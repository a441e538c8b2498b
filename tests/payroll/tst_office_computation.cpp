/*
 * Checks the office payroll's arithmetic without a window. It covers the pay for days, overtime
 * and holidays worked out from typed text. It covers the totals of a Boxes value, with their
 * display texts and stored text, and the payslip's coverage line and amounts. Inputs are strings
 * as a user would type them, and a refused input gives an empty pay.
 */
#include "TestSupport.h"
#include "office_payroll.h"

// The office payroll's arithmetic: pays from rates, totals, and the payslip's texts.
class TestOfficeComputation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Days pay is the rate for fifteen days, divided by 15, times the days, rounded whole. For
    // example, 7500/15 = 500 a day, times 10 is 5000, and 8000/15 = 533.33 gives 533. The comma in
    // 7,500 is read as grouping, and empty days count as 0.
    void paysFromTheirRates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("pay");
        QTest::newRow("ten days at 7500 a fifteenth") << "days" << "10" << "7500" << "5000";
        QTest::newRow("one day at 8000 a fifteenth") << "days" << "1" << "8000" << "533";
        QTest::newRow("a rate with a group separator") << "days" << "10" << "7,500" << "5000";
        QTest::newRow("no days") << "days" << "" << "7500" << "0";
        // A pay is made only of amounts the payroll can take, and read back whole however large.
        QTest::newRow("a huge day count gives no pay") << "days" << "99999999999999999999" << "7500" << "";
        // 999999999 × 999999999990/15 = 66,666,666,599,333,333,334. It comes back in 15
        // significant figures with an exponent, not refused.
        QTest::newRow("a pay beyond 15 figures stays whole") << "days" << "999999999" << "999999999990"
                                                             << "6.66666665993333E+19";
        // Overtime is hours times rate, with halves going to the even whole: 62.5 gives 62 and
        // 87.5 gives 88.
        QTest::newRow("overtime 2.5 hours at 25 (62.5 to the even 62)") << "overtime" << "2.5" << "25" << "62";
        QTest::newRow("overtime 3.5 hours at 25") << "overtime" << "3.5" << "25" << "88";
        // Holiday pay is count times rate times 2 and is not rounded: 1.5 × 333.33 × 2 = 999.99.
        QTest::newRow("one holiday at 500, doubled") << "holiday" << "1" << "500" << "1000";
        QTest::newRow("1.5 holidays at 333.33") << "holiday" << "1.5" << "333.33" << "999.99";
        QTest::newRow("holiday rate not a number") << "holiday" << "2" << "abc" << "";
    }
    void paysFromTheirRates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, count);
        QFETCH(QString, rate);
        QFETCH(QString, pay);
        // daysPay takes the rate first, while the other two take the count first.
        const QString got = kind == QStringLiteral("days")       ? OfficePayroll::daysPay(rate, count)
                          : kind == QStringLiteral("overtime") ? OfficePayroll::overtimePay(count, rate)
                                                                : OfficePayroll::holidayPay(count, rate);
        QCOMPARE(got, pay);
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("earnings"); // days pay, overtime pay, holidays pay, E-Cola
        QTest::addColumn<QStringList>("deductions");
        QTest::addColumn<QStringList>("shown");    // total salary, total deductions, net
        QTest::addColumn<QString>("stored");
        // Salary 5000+62+1000+500 = 6562 and deductions 100+200+100 = 400 give a net of 6162. The
        // stored amount is the salary, not the net.
        QTest::newRow("worked example") << QStringList{"5000", "62", "1000", "500"}
                                        << QStringList{"100", "200", "100", "", "", ""}
                                        << QStringList{"6,562.00", "400.00", "6,162.00"} << "6562";
        // The display format has no leading zero, so zero shows as ".00" while the stored text is
        // "0".
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << QStringList{"", "", "", "", "", ""}
                                   << QStringList{".00", ".00", ".00"} << "0";
        // 0.125 and 0.375 are exact in binary, so their halves go to the even cent: .12 and .38.
        QTest::newRow("E-Cola 0.125 rounds to even") << QStringList{"", "", "", "0.125"}
                                                     << QStringList{"", "", "", "", "", ""}
                                                     << QStringList{".12", ".00", ".12"} << "0.12";
        QTest::newRow("E-Cola 0.375") << QStringList{"", "", "", "0.375"} << QStringList{"", "", "", "", "", ""}
                                      << QStringList{".38", ".00", ".38"} << "0.38";
        // 250.5 less 1500 gives a negative net, and the unreadable "abc" adds nothing.
        QTest::newRow("a deduction typed 1,500 counts 1500, one not a number 0")
            << QStringList{"250.5", "", "", ""} << QStringList{"", "", "", "1,500", "", "abc"}
            << QStringList{"250.50", "1,500.00", "-1,249.50"} << "250.5";
        // The 15-figure text is read back as 66,666,666,599,333,300,000 and shown in full, not in
        // exponent form.
        QTest::newRow("a pay read back whole") << QStringList{"6.66666665993333E+19", "", "", ""}
                                               << QStringList{"", "", "", "", "", ""}
                                               << QStringList{"66,666,666,599,333,300,000.00", ".00", "66,666,666,599,333,300,000.00"}
                                               << "6.66666665993333E+19";
        QTest::newRow("more deductions than pay") << QStringList{"", "", "", "50"}
                                                  << QStringList{"", "", "", "", "100", ""}
                                                  << QStringList{"50.00", "100.00", "-50.00"} << "50";
    }
    void totals()
    {
        QFETCH(QStringList, earnings);
        QFETCH(QStringList, deductions);
        QFETCH(QStringList, shown);
        QFETCH(QString, stored);
        // The deductions array starts value-initialised and is filled below from the row's
        // entries, so each data row must list six.
        OfficePayroll::Boxes b{earnings[0], earnings[1], earnings[2], earnings[3], {}};
        for (int i = 0; i < 6; ++i)
            b.deductions[size_t(i)] = deductions[i];
        const OfficePayroll::Totals t = OfficePayroll::totals(b);
        // Each total is formatted by totalText before it is compared with the expected display
        // texts.
        QCOMPARE((QStringList{OfficePayroll::totalText(t.salary), OfficePayroll::totalText(t.deductions),
                              OfficePayroll::totalText(t.net)}),
                 shown);
        // storedAmount gives the salary total as plain text, such as 6562, 0.12 or the 15-figure
        // exponent form.
        QCOMPARE(OfficePayroll::storedAmount(t), stored);
    }

    void payslipTexts()
    {
        // The coverage line pads its parts with fixed runs of spaces and dashes, and it is
        // compared character for character.
        QCOMPARE(OfficePayroll::coverageLine(QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("Sept"),
                                             QStringLiteral("2026")),
                 QStringLiteral("Coverage date of Salary from      1 - Sept    to   15 - Sept - - - - - 2026"));
        QCOMPARE(OfficePayroll::slipAmount(QStringLiteral("4500")), QStringLiteral("4,500.00"));
        // slipAmount returns text that is not a number unchanged, and the empty string too, while
        // zero formats to ".00".
        QCOMPARE(OfficePayroll::slipAmount(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(OfficePayroll::slipAmount(QString()), QString());
        QCOMPARE(OfficePayroll::slipAmount(QStringLiteral("0")), QStringLiteral(".00"));
    }
};

PB_TEST_MAIN(TestOfficeComputation)
#include "tst_office_computation.moc"
