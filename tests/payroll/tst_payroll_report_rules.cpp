/*
 * Checks the payroll report's rules through data-driven Qt tests, with each table row feeding one
 * run of its test. Cell text is read as a number, allowing group separators, surrounding blanks
 * and rounding to cents; words and empty cells read as no number. Amounts are formatted back into
 * the same style. Rows of salary, deduction and net cells are folded into a breakdown, filtered
 * into the three views and turned into a row menu with its short amount. No window or database is
 * involved, so each case depends only on the cells given.
 */
#include "TestSupport.h"
#include "payroll_report.h"

#include <optional>

using PayrollReport::RowCells;
using PayrollReport::View;

// Registered so that QFETCH can carry an absent number and a whole row of cells as test data.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(RowCells)

// The payroll report's rules that need no window: reading the amounts the list shows, the
// breakdown, the views and the row menu.
class TestPayrollReportRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellsReadAsFormattedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("zero as listed") << ".00" << std::optional<double>(0.0);
        QTest::newRow("group separator") << "1,234.50" << std::optional<double>(1234.5);
        QTest::newRow("negative with separator") << "-1,250.00" << std::optional<double>(-1250.0);
        QTest::newRow("minus one half") << "-.50" << std::optional<double>(-0.5);
        QTest::newRow("blanks around") << "  450.00 " << std::optional<double>(450.0);
        // 2.125 lies exactly halfway between two cents, so rounding half to even gives 2.12 rather
        // than 2.13.
        QTest::newRow("rounded to cents, halves to even") << "2.125" << std::optional<double>(2.12);
        QTest::newRow("empty cell") << "" << std::optional<double>();
        QTest::newRow("a word") << "Grand Total" << std::optional<double>();
    }
    void cellsReadAsFormattedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, number);
        QCOMPARE(PayrollReport::cellNumber(text), number);
        // cellAmount is expected to give zero exactly where cellNumber gives no number, and the
        // same value otherwise.
        QCOMPARE(PayrollReport::cellAmount(text), number.value_or(0.0));
    }

    void amountsShowAsTheListShowsThem()
    {
        // Zero shows as ".00", with no digit before the point, the same text the first data row
        // reads back as 0.
        QCOMPARE(PayrollReport::amountText(0), QStringLiteral(".00"));
        QCOMPARE(PayrollReport::amountText(-1250), QStringLiteral("-1,250.00"));
        QCOMPARE(PayrollReport::amountText(-0.5), QStringLiteral("-.50"));
        QCOMPARE(PayrollReport::amountText(1234567.5), QStringLiteral("1,234,567.50"));
    }

    void breakdown_data()
    {
        QTest::addColumn<QList<RowCells>>("rows");
        QTest::addColumn<QList<double>>("figures"); // salary, deductions, sub total, short, total
        // Shortage is minus the sum of the nets below 1.00, so -(-200.00 + .50) = 199.5. The total
        // is sub total plus shortage, 800.5 + 199.5 = 1000, which is the sum of the nets of 1.00
        // and more.
        QTest::newRow("nets of 1,000.00, -200.00 and .50")
            << QList<RowCells>{{"1,500.00", "500.00", "1,000.00"}, {"100.00", "300.00", "-200.00"}, {".50", ".00", ".50"}}
            << QList<double>{1600.5, 800, 800.5, 199.5, 1000};
        // The .99 net falls under 1.00, so shortage is -.99 and the total is 1.99 - .99 = 1.
        QTest::newRow("a net of 1.00 is no short, .99 is")
            << QList<RowCells>{{"1.00", ".00", "1.00"}, {".99", ".00", ".99"}}
            << QList<double>{1.99, 0, 1.99, -0.99, 1};
        QTest::newRow("empty cells count nothing") << QList<RowCells>{{"", "", ""}} << QList<double>{0, 0, 0, 0, 0};
        QTest::newRow("empty list") << QList<RowCells>{} << QList<double>{0, 0, 0, 0, 0};
    }
    void breakdown()
    {
        QFETCH(QList<RowCells>, rows);
        QFETCH(QList<double>, figures);
        const PayrollReport::Breakdown b = PayrollReport::breakdownOf(rows);
        QCOMPARE((QList<double>{b.salary, b.deductions, b.subTotal, b.shortage, b.total}), figures);
    }

    void views_data()
    {
        QTest::addColumn<RowCells>("row");
        QTest::addColumn<QList<bool>>("kept"); // all, with salary, short salary
        // All drops a row only when both pay and deductions are zero. WithSalary needs a net above
        // zero, and ShortSalary needs a net below it.
        QTest::newRow("neither pay nor deductions") << RowCells{".00", ".00", ".00"} << QList<bool>{false, false, false};
        QTest::newRow("pay equals deductions") << RowCells{"250.00", "250.00", ".00"} << QList<bool>{true, false, false};
        QTest::newRow("net above zero") << RowCells{"1,500.00", "500.00", "1,000.00"} << QList<bool>{true, true, false};
        QTest::newRow("net below zero") << RowCells{"100.00", "300.00", "-200.00"} << QList<bool>{true, false, true};
        QTest::newRow("cent of net") << RowCells{".01", ".00", ".01"} << QList<bool>{true, true, false};
    }
    void views()
    {
        QFETCH(RowCells, row);
        QFETCH(QList<bool>, kept);
        QCOMPARE((QList<bool>{PayrollReport::keeps(View::All, row), PayrollReport::keeps(View::WithSalary, row),
                              PayrollReport::keeps(View::ShortSalary, row)}),
                 kept);
    }

    void rowMenu_data()
    {
        QTest::addColumn<RowCells>("row");
        QTest::addColumn<bool>("viewDeductions");
        QTest::addColumn<bool>("addShort");
        QTest::addColumn<double>("shortage");
        // viewDeductions turns on at deductions of 1.00 or more, addShort turns on at a net below
        // 1.00, and shortOf is the net negated.
        QTest::newRow("deductions of .50") << RowCells{"100.00", ".50", "99.50"} << false << false << -99.5;
        QTest::newRow("deductions of 1.00") << RowCells{"100.00", "1.00", "99.00"} << true << false << -99.0;
        QTest::newRow("net of exactly 1.00") << RowCells{"1.00", ".00", "1.00"} << false << false << -1.0;
        QTest::newRow("net of .99") << RowCells{".99", ".00", ".99"} << false << true << -0.99;
        // Both amounts carry a group separator; read whole, they give a short of 1234.5 and
        // deductions well over 1.00.
        QTest::newRow("separator does not cut the short")
            << RowCells{"100.00", "1,334.50", "-1,234.50"} << true << true << 1234.5;
        // The empty deduction and net cells read as zero, so the summary row offers neither entry
        // and has no short.
        QTest::newRow("summary row") << RowCells{"1,850.50", "", ""} << false << false << 0.0;
    }
    void rowMenu()
    {
        QFETCH(RowCells, row);
        QFETCH(bool, viewDeductions);
        QFETCH(bool, addShort);
        QFETCH(double, shortage);
        const PayrollReport::RowMenu menu = PayrollReport::rowMenu(row);
        QCOMPARE(menu.viewDeductions, viewDeductions);
        QCOMPARE(menu.addShort, addShort);
        QCOMPARE(PayrollReport::shortOf(row), shortage);
    }
};

PB_TEST_MAIN(TestPayrollReportRules)
#include "tst_payroll_report_rules.moc"
