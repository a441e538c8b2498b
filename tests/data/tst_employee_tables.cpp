/*
 * Tests the employee, pay-row, deduction and payroll-person stores. Rows are inserted through
 * LocalDb::valuesOf or raw SQL and read back with each store's lookups, which match names and
 * codes ignoring case. The second test fixes the rule for writing a row that was listed earlier.
 * setAmount and remove act by rowid only while the row still holds the listed values; otherwise
 * they return Kept or Missing and leave the row alone.
 */
#include "DeductionStore.h"
#include "EmployeeStore.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "PayrollPersonStore.h"
#include "RowMapping.h"
#include "TestSupport.h"

// Rows of the employee and payroll tables written through their column mapping and read back.
class TestEmployeeTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    // A code is valid only when it is not empty and has no slash, backslash, blank or
    // parent-folder reference.
    void employeeCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("generated") << "121420260001" << true;
        QTest::newRow("typed with a dash") << "DRV-07" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("blank inside") << "12 34" << false;
    }
    void employeeCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(EmployeeStore::isValidCode(code), valid);
    }

    void rowsRoundTripAndAreFoundIgnoringCase()
    {
        TestSupport::TempAppFolder app;
        EmployeeStore::Employee e;
        e.ECode = QStringLiteral("121420260001");
        e.EName = QStringLiteral("Juan Dela Cruz");
        e.EOccupation = QStringLiteral("Driver");
        e.ContactNumber = QStringLiteral("0917");
        QVERIFY(LocalDb::insertRow(QStringLiteral("EmployeeInfo"), LocalDb::valuesOf(e)) > 0);
        bool ok = false;
        // Upper case still finds the row. ok reports whether the read itself worked, apart from
        // whether a row was found.
        const auto found = EmployeeStore::findByName(QStringLiteral("JUAN DELA CRUZ"), &ok);
        QVERIFY(ok && found);
        QCOMPARE(found->ECode, e.ECode);
        QCOMPARE(found->ContactNumber, e.ContactNumber);
        QVERIFY(found->rowid > 0);
        // No such code: the result is empty and ok stays true, because a missing row is not a
        // failed read.
        QVERIFY(!EmployeeStore::findByCode(QStringLiteral("x"), &ok) && ok);
        QCOMPARE(EmployeeStore::all().size(), 1);

        const QString period = QStringLiteral("January 1-7, 2026");
        // Amounts are stored as text, so "1,200" keeps its comma.
        for (const char *amount : {"450", "1,200"}) {
            PayRowStore::PayRow p;
            // The pay row's ECOde column holds the employee's name, not the code.
            p.ECOde = e.EName;
            p.Amount = QLatin1String(amount);
            p.coverdate = period;
            p.Status = PayRowStore::kNotPaid;
            QVERIFY(LocalDb::insertRow(QStringLiteral("Payrolls"), LocalDb::valuesOf(p)) > 0);
        }
        // Looked up by a lower-case name and an exact period; the rows come back in insertion
        // order.
        const auto pay = PayRowStore::ofPerson(QStringLiteral("juan dela cruz"), period);
        QCOMPARE(pay.size(), 2);
        QCOMPARE(pay[1].Amount, QStringLiteral("1,200"));
        QVERIFY(PayRowStore::ofPerson(e.EName, QStringLiteral("January 8-14, 2026")).isEmpty());

        // Members in order: rowid, name, date, type, amount, status, period, then the last one
        // left at its default.
        DeductionStore::Deduction d{0, e.EName, QStringLiteral("01/05/2026"), QStringLiteral("Advance"), 250.5,
                                    DeductionStore::kNotPaid, period, {}};
        QVERIFY(LocalDb::insertRow(QStringLiteral("DeductionsInfo"), LocalDb::valuesOf(d)) > 0);
        const auto deductions = DeductionStore::ofPerson(e.EName, period);
        QCOMPARE(deductions.size(), 1);
        QCOMPARE(deductions[0].DAmount, 250.5);
        QCOMPARE(deductions[0].DType, QStringLiteral("Advance"));

        QVERIFY(!PayrollPersonStore::contains(e.EName));
        QVERIFY(PayrollPersonStore::add(e.EName));
        // After add, contains ignores case.
        QVERIFY(PayrollPersonStore::contains(QStringLiteral("juan dela CRUZ")));
    }

    // A listed row is written by rowid only while it still holds what was listed, empty and
    // missing (NULL) columns included; a row that took over the rowid of a deleted one is left
    // alone.
    void listedRowsAreWrittenOnlyWhileStillAsListed()
    {
        TestSupport::TempAppFolder app;
        const QString period = QStringLiteral("January 1-7, 2026");
        const auto exec = [](const char *sql) { QVERIFY(LocalDb::exec(QLatin1String(sql)) >= 0); };
        // A trip row with empty texts and an office row without trip columns.
        exec("INSERT INTO Payrolls (ECOde, Amount, DateTrip, truckNumber, coverdate, TPO, Particulars, Cases, Status) "
             "VALUES ('Ana', '450', '01/02/2026', 'ABC-123', 'January 1-7, 2026', '', '', '', '1')");
        // This row has no trip columns, so they are NULL rather than empty.
        exec("INSERT INTO Payrolls (ECOde, Amount, coverdate, Status) VALUES ('Ana', '6562', 'January 1-7, 2026', '1')");
        QList<PayRowStore::PayRow> pay = PayRowStore::ofPerson(QStringLiteral("Ana"), period);
        QCOMPARE(pay.size(), 2);
        // Matches, since the listed empty texts still equal the stored ones.
        QCOMPARE(PayRowStore::setAmount(pay[0], QStringLiteral("500")), LocalDb::Write::Updated);
        // Matches as well: NULL columns compare as NULL.
        QCOMPARE(PayRowStore::setAmount(pay[1], QStringLiteral("6000")), LocalDb::Write::Updated);
        // Listed before the change: the amount shown is no longer the stored one.
        QCOMPARE(PayRowStore::remove(pay[0]), LocalDb::Removal::Missing);
        // Listed again, so that pay[1] holds the current amount 6000.
        pay = PayRowStore::ofPerson(QStringLiteral("Ana"), period);
        QCOMPARE(PayRowStore::remove(pay[1]), LocalDb::Removal::Deleted);
        // Without AUTOINCREMENT, SQLite gives a new row the highest rowid plus one, so Ben takes
        // the rowid of the row just deleted.
        exec("INSERT INTO Payrolls (ECOde, Amount, coverdate, Status) VALUES ('Ben', '75', 'January 1-7, 2026', '1')");
        QCOMPARE(PayRowStore::ofPerson(QStringLiteral("Ben"), period)[0].rowid, pay[1].rowid);
        // Ben's row has that rowid but not Ana's listed values, so nothing is written; Ben's
        // amount below stays 75.
        QCOMPARE(PayRowStore::setAmount(pay[1], QStringLiteral("1")), LocalDb::Write::Kept);
        QCOMPARE(PayRowStore::remove(pay[1]), LocalDb::Removal::Missing);
        QCOMPARE(PayRowStore::ofPerson(QStringLiteral("Ben"), period)[0].Amount, QStringLiteral("75"));

        exec("INSERT INTO DeductionsInfo (DName, DAmount, Status, DateCover) VALUES ('Ana', 400, '1', 'January 1-7, 2026')");
        // An office deduction has only name, amount, status and period set; the other columns are
        // NULL.
        const DeductionStore::Deduction office = DeductionStore::ofPerson(QStringLiteral("Ana"), period)[0];
        QCOMPARE(DeductionStore::remove(office), LocalDb::Removal::Deleted);
        exec("INSERT INTO DeductionsInfo (DName, DAmount, Status, DateCover) VALUES ('Ben', 400, '1', 'January 1-7, 2026')");
        // Ben's deduction reused the rowid, and it is not removed in place of Ana's.
        QCOMPARE(DeductionStore::remove(office), LocalDb::Removal::Missing);
        QCOMPARE(DeductionStore::ofPerson(QStringLiteral("Ben"), period).size(), 1);

        exec("INSERT INTO EmployeeInfo (ECode, EName) VALUES ('A-100', 'Ana')");
        // The code is looked up in lower case and found stored as "A-100".
        const auto ana = EmployeeStore::findByCode(QStringLiteral("a-100"));
        QVERIFY(ana);
        QCOMPARE(EmployeeStore::remove(*ana), LocalDb::Removal::Deleted);
        exec("INSERT INTO EmployeeInfo (ECode, EName) VALUES ('B-200', 'Ben')");
        QCOMPARE(EmployeeStore::findByCode(QStringLiteral("B-200"))->rowid, ana->rowid);
        // Ben's row has Ana's old rowid but another code, so removing Ana again reports Missing.
        QCOMPARE(EmployeeStore::remove(*ana), LocalDb::Removal::Missing);
        QCOMPARE(EmployeeStore::all().size(), 1);
    }
};

PB_TEST_MAIN(TestEmployeeTables)
#include "tst_employee_tables.moc"
