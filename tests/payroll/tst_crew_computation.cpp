/*
 * Checks how CrewPayroll works out one person's payroll for a period from stored pay and deduction
 * rows, and how settle marks that period paid. Each test gets a fresh application folder with
 * seeded lists and adds rows through the support helpers. It then calls compute with the loaded
 * truck types and reads back trip lines, group sums, totals and status texts. Rows of other people
 * and of the Earlier period are added alongside to show they are left out. The settle test
 * installs a trigger to check that a refused update changes nothing at all.
 */
#include "tst_payroll_support.h"

#include "LocalDb.h"
#include "crew_payroll.h"

using namespace PayrollTest;

// The crew payroll of one person and period worked out from the stored rows, and its Save.
class TestCrewComputation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::TempAppFolder> m_app;

    // Computes for the fixed Period, loading the truck types afresh on each call. The name
    // defaults to the driver most tests use.
    static CrewPayroll::Payroll compute(const QString &name = QStringLiteral("Juan Cruz"))
    {
        return CrewPayroll::compute(name, Period, CrewPayroll::loadTruckTypes());
    }

private Q_SLOTS:
    void init()
    {
        // A new folder per test, with the lists seeded before any row is added.
        m_app = std::make_unique<TestSupport::TempAppFolder>();
        seedLists();
    }
    void cleanup()
    {
        // The database is closed before its folder is removed.
        LocalDb::close();
        m_app.reset();
    }

    void subTotalIsRoundedAfterEveryRow_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("subTotal");
        QTest::newRow("half to even after the second row; an amount counts as its cell shows it")
            << QStringList{"450", "0.125", "1,200"} << QStringList{"450.00", ".13", "1,200.00"} << 1650.12;
        QTest::newRow("group separators and decimals") << QStringList{"1,500.50", " 2,000 "}
                                                       << QStringList{"1,500.50", "2,000.00"} << 3500.5;
        // 0.125 rounds to 0.12, then 0.12 + 0.125 = 0.245 rounds to 0.24. Rounding each row to .13
        // would give 0.26 instead.
        QTest::newRow("each row rounded, not the sum") << QStringList{"0.125", "0.125"} << QStringList{".13", ".13"}
                                                       << 0.24;
        // " 1 500" reads as 1500, while "abc" and the empty amount add nothing. They still count
        // as trips, so the trip count here is 3.
        QTest::newRow("blanks group as commas do, a text without a number is shown as typed")
            << QStringList{" 1 500", "abc", ""} << QStringList{"1,500.00", "abc", ""} << 1500.0;
        // -250.5 + 100 = -150.5, and the negative cell keeps its minus sign.
        QTest::newRow("negative") << QStringList{"-250.5", "100"} << QStringList{"-250.50", "100.00"} << -150.5;
    }
    void subTotalIsRoundedAfterEveryRow()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, cells);
        QFETCH(double, subTotal);
        for (const QString &a : amounts)
            addPay(QStringLiteral("Juan Cruz"), a);
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("999"), Earlier); // another period
        addPay(QStringLiteral("Pedro Reyes"), QStringLiteral("999"));         // another person

        // The name is padded and in upper case, yet it matches the stored rows, so compute trims
        // it and ignores letter case.
        const CrewPayroll::Payroll p = compute(QStringLiteral(" JUAN CRUZ "));
        QStringList shown;
        for (const CrewPayroll::TripLine &t : p.trips)
            shown.append(t.amount);
        QCOMPARE(shown, cells);
        QCOMPARE(p.subTotal, subTotal);
        QCOMPARE(p.tripCount(), QStringLiteral("Total Trips: %1").arg(amounts.size()));
        // With no deductions, the net equals the sub total; both are compared as formatted text.
        QCOMPARE(CrewPayroll::totalText(p.net()), CrewPayroll::totalText(subTotal));
    }

    void tripCellsAndTruckTypes()
    {
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"), Period, QStringLiteral("WNG-777"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"), Period, QStringLiteral("XYZ-000")); // not a truck
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"), Period, QStringLiteral("abc-123")); // plate case
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"), Period, QString());
        // Cases are stored as text: 1200 shows with a group separator, and 0 shows as an empty
        // cell.
        exec(QStringLiteral("UPDATE Payrolls SET Cases = '1200' WHERE rowid = 1"));
        exec(QStringLiteral("UPDATE Payrolls SET Cases = '0' WHERE rowid = 2"));

        const CrewPayroll::Payroll p = compute();
        QStringList types;
        for (const CrewPayroll::TripLine &t : p.trips)
            types.append(t.truckType);
        // An unmatched plate keeps the type before it; plates compare with their letter case;
        // an empty plate finds an empty entry.
        QCOMPARE(types, (QStringList{"Wing Van", "Wing Van", "Wing Van", ""}));
        const CrewPayroll::TripLine &first = p.trips.first();
        QCOMPARE((QStringList{first.date, first.plate, first.origin, first.customer, first.cases}),
                 (QStringList{"03/02/2026", "WNG-777", "Manila", "Abacus Trading   (2)", "1,200"}));
        QCOMPARE(p.trips.at(1).cases, QString());
        // Each line carries the stored row it came from, with its rowid.
        QVERIFY(first.stored.rowid > 0);
    }

    void deductionTypesGroupWithTheirLetterCase_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("group");
        // Only the exact spellings SSS, P-Health, Advance, Shortage and Loans pick their own
        // group. Any other case or text, including the empty type, falls into Others.
        QTest::newRow("SSS") << "SSS" << int(CrewPayroll::SSS);
        QTest::newRow("sss") << "sss" << int(CrewPayroll::Others);
        QTest::newRow("P-Health") << "P-Health" << int(CrewPayroll::PHealth);
        QTest::newRow("P-HEALTH") << "P-HEALTH" << int(CrewPayroll::Others);
        QTest::newRow("Advance") << "Advance" << int(CrewPayroll::Advances);
        QTest::newRow("Shortage") << "Shortage" << int(CrewPayroll::Shortages);
        QTest::newRow("Loans") << "Loans" << int(CrewPayroll::Loans);
        QTest::newRow("loans") << "loans" << int(CrewPayroll::Others);
        QTest::newRow("short on last salary") << "Short on last Salary" << int(CrewPayroll::Others);
        QTest::newRow("free text") << "Cash bond" << int(CrewPayroll::Others);
        QTest::newRow("empty (office payroll)") << "" << int(CrewPayroll::Others);
    }
    void deductionTypesGroupWithTheirLetterCase()
    {
        QFETCH(QString, type);
        QFETCH(int, group);
        QCOMPARE(int(CrewPayroll::groupOf(type)), group);
    }

    void deductionsOfThePeriodAreSummedByGroup()
    {
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("1000"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("P-Health"), 100);
        // The lower-case name still matches. With "sss" landing in Others, Others is 50.125 + 0.25
        // = 50.375, shown as 50.38.
        addDeduction(QStringLiteral("juan cruz"), QStringLiteral("sss"), 50.125, Period, QStringLiteral("0"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Short on last Salary"), 0.25);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 1234.5);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 500, Earlier); // another period

        const CrewPayroll::Payroll p = compute();
        QCOMPARE(CrewPayroll::groupText(p.groups[CrewPayroll::PHealth]), QStringLiteral("100.00"));
        QCOMPARE(CrewPayroll::groupText(p.groups[CrewPayroll::Others]), QStringLiteral("50.38"));
        // The Earlier Loans of 500 stay out, so Loans is 1,234.50.
        QCOMPARE(CrewPayroll::groupText(p.groups[CrewPayroll::Loans]), QStringLiteral("1,234.50"));
        // A group with nothing in it shows .00, with no leading zero.
        QCOMPARE(CrewPayroll::groupText(p.groups[CrewPayroll::SSS]), QStringLiteral(".00"));
        QCOMPARE(p.deductions, 1384.88); // 1384.875 rounds to even
        // 1000 - 1384.88 = -384.88.
        QCOMPARE(CrewPayroll::totalText(p.net()), QStringLiteral("-384.88"));
    }

    void paidMarkAndNoAccount_data()
    {
        QTest::addColumn<QStringList>("statuses"); // of the person's pay rows in the period
        QTest::addColumn<QString>("status");
        // Status "1" marks unpaid rows; a single "0" among them is enough for PAID.
        QTest::newRow("not paid") << QStringList{"1", "1"} << "";
        QTest::newRow("one paid row") << QStringList{"1", "0", "1"} << "PAID";
        QTest::newRow("no rows") << QStringList{} << "No Account";
    }
    void paidMarkAndNoAccount()
    {
        QFETCH(QStringList, statuses);
        QFETCH(QString, status);
        for (const QString &s : statuses)
            addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"), Period, QStringLiteral("ABC-123"), s);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Advance"), 300);
        const CrewPayroll::Payroll p = compute();
        QCOMPARE(p.status(), status);
        // With no pay rows, the deductions still count, so the net goes below zero.
        if (statuses.isEmpty()) {
            QCOMPARE(CrewPayroll::totalText(p.deductions), QStringLiteral("300.00"));
            QCOMPARE(CrewPayroll::totalText(p.net()), QStringLiteral("-300.00"));
            QCOMPARE(p.tripCount(), QStringLiteral("Total Trips: 0"));
        }
        // An empty name lists nothing, whatever is stored under it.
        addPay(QString(), QStringLiteral("5"));
        // A blank name, trimmed to empty, reports No Account even though a row with an empty name
        // now exists.
        QCOMPARE(compute(QStringLiteral("  ")).status(), QStringLiteral("No Account"));
    }

    void saveMarksThePeriodPaidInOneTransaction()
    {
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("100"));
        addPay(QStringLiteral("JUAN CRUZ"), QStringLiteral("200"));
        addPay(QStringLiteral("Juan Cruz"), QStringLiteral("300"), Earlier);
        addPay(QStringLiteral("Pedro Reyes"), QStringLiteral("400"));
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("SSS"), 50);
        addDeduction(QStringLiteral("Juan Cruz"), QStringLiteral("Loans"), 70, Earlier);
        addDeduction(QStringLiteral("Pedro Reyes"), QStringLiteral("SSS"), 50);

        // A refused write leaves every row as it was.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY(!CrewPayroll::settle(QStringLiteral("Juan Cruz"), Period));
        // Pay statuses, deduction statuses and the PayrollPersonels list all stay as before, so
        // all three writes share one transaction.
        QCOMPARE(column("Payrolls", "Status"), (QStringList{"1", "1", "1", "1"}));
        QCOMPARE(column("DeductionsInfo", "Status"), (QStringList{"1", "1", "1"}));
        QVERIFY(rows("PayrollPersonels").isEmpty());
        exec(QStringLiteral("DROP TRIGGER refuse"));

        // Padding on both the name and the period is trimmed before matching.
        QVERIFY(CrewPayroll::settle(QStringLiteral(" Juan Cruz "), QStringLiteral(" ") + Period));
        // The person's rows of the period only, in any letter case; deductions of other periods
        // stay to be deducted then.
        QCOMPARE(column("Payrolls", "Status"), (QStringList{"0", "0", "1", "1"}));
        QCOMPARE(column("DeductionsInfo", "Status"), (QStringList{"0", "1", "1"}));
        // The listed name is the trimmed one.
        QCOMPARE(column("PayrollPersonels", "Names"), QStringList{"Juan Cruz"});
        QCOMPARE(compute().status(), QStringLiteral("PAID"));

        // Saving again, also under another letter case, lists the person once.
        QVERIFY(CrewPayroll::settle(QStringLiteral("juan cruz"), Period));
        QCOMPARE(column("PayrollPersonels", "Names"), QStringList{"Juan Cruz"});
    }
};

PB_TEST_MAIN(TestCrewComputation)
#include "tst_crew_computation.moc"
