/*
 * Tests the deduction store against a temporary app folder made in each test, writing through
 * DeductionStore::addAmount, remove or direct row inserts. Results are checked on the whole
 * DeductionsInfo table through rows(), or through DeductionStore::listed. cleanup closes the
 * LocalDb connection after every test, so the next test opens the database again. The expected
 * strings hold amounts as QString::number prints them: 150.5 reads "150.5" and 100 reads "100".
 */
#include "DeductionStore.h"
#include "LocalDb.h"
#include "RowMapping.h"
#include "TestSupport.h"

using DeductionStore::Deduction;

// Deductions as the deductions window writes them: amounts added into an equal unpaid row,
// lists by status and period, and single rows removed.
class TestDeductionStore : public QObject
{
    Q_OBJECT

    static const inline QString Period = QStringLiteral("March 1-7, 2026");

    // Builds an unsaved deduction (rowid 0) for one person with an empty status, so the "1" seen
    // in rows() is the status addAmount sets. The trailing {} leaves the last member at its
    // default.
    static Deduction deduction(const char *date, const char *type, double amount, const QString &period = Period)
    {
        return {0, QStringLiteral("Juan Cruz"), QLatin1String(date), QLatin1String(type), amount, QString(), period, {}};
    }
    // Every row as "date|type|amount|status|period".
    static QStringList rows()
    {
        QStringList out;
        // The tests compare against lists in insertion order, so they depend on the order
        // selectRows returns.
        for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("DeductionsInfo"))) {
            const Deduction d = LocalDb::fromRecord<DeductionStore::Deduction>(r);
            out.append(QStringList{d.DDate, d.DType, QString::number(d.DAmount), d.Status, d.DateCover}.join(u'|'));
        }
        return out;
    }
    // QVERIFY inside a helper returns only from the helper: a failed statement marks the test
    // failed, but the calling test goes on.
    static void exec(const QString &sql) { QVERIFY(LocalDb::exec(sql) >= 0); }

private Q_SLOTS:
    // Runs after every test function, so no test inherits an open connection from the one before.
    void cleanup() { LocalDb::close(); }

    void amountsAddIntoTheFirstEqualUnpaidRow()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "Advance", 100)));
        // This differs from the first row only in the case of the name and the type, so it is
        // merged: 100 + 50.5 = 150.5.
        Deduction sameIgnoringCase = deduction("03/02/2026", "ADVANCE", 50.5);
        sameIgnoringCase.DName = QStringLiteral("juan cruz");
        QVERIFY(DeductionStore::addAmount(sameIgnoringCase));
        QVERIFY(DeductionStore::addAmount(deduction("03/03/2026", "Advance", 20)));
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "Loans", 30)));
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "Advance", 5, QStringLiteral("March 8-14, 2026"))));
        // The merged row keeps the first spelling, "Advance". A different date, a different type
        // or a different period each start a row of their own.
        QCOMPARE(rows(), (QStringList{"03/02/2026|Advance|150.5|1|" + Period, "03/03/2026|Advance|20|1|" + Period,
                                      "03/02/2026|Loans|30|1|" + Period, "03/02/2026|Advance|5|1|March 8-14, 2026"}));
    }

    void aPaidRowTakesNoMoreAmounts()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "SSS", 100)));
        // Marks every row paid. Status '0' is what listed counts under kPaid in the check below.
        exec(QStringLiteral("UPDATE DeductionsInfo SET Status = '0'"));
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "SSS", 40)));
        // The paid row takes nothing, so 40 starts a new unpaid row and 2 is added into it: 42.
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "SSS", 2)));
        QCOMPARE(rows(), (QStringList{"03/02/2026|SSS|100|0|" + Period, "03/02/2026|SSS|42|1|" + Period}));

        const auto unpaid = DeductionStore::listed(QStringLiteral("JUAN CRUZ"), DeductionStore::kNotPaid, Period);
        QCOMPARE(unpaid.size(), 1);
        QCOMPARE(unpaid[0].DAmount, 42.0);
        QCOMPARE(DeductionStore::listed(QStringLiteral("Juan Cruz"), DeductionStore::kPaid, Period).size(), 1);
        // An empty period matches no rows; it is not read as "any period".
        QVERIFY(DeductionStore::listed(QStringLiteral("Juan Cruz"), DeductionStore::kPaid, QString()).isEmpty());
    }

    void failedWritesChangeNothing()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(DeductionStore::addAmount(deduction("03/02/2026", "SSS", 100)));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // The row exists, so addAmount updates it, and the update trigger refuses the write: the
        // result is false and the amount stays 100.
        QVERIFY(!DeductionStore::addAmount(deduction("03/02/2026", "SSS", 1)));
        exec(QStringLiteral("CREATE TRIGGER refuseNew BEFORE INSERT ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // A new date needs an insert, and the insert trigger refuses it too.
        QVERIFY(!DeductionStore::addAmount(deduction("03/09/2026", "SSS", 1)));
        exec(QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON DeductionsInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        const Deduction listed = DeductionStore::listed(QStringLiteral("Juan Cruz"), DeductionStore::kNotPaid, Period)[0];
        // Failed is not Missing: the row is still there, but its delete was refused.
        QCOMPARE(DeductionStore::remove(listed), LocalDb::Removal::Failed);
        QCOMPARE(rows(), QStringList{"03/02/2026|SSS|100|1|" + Period});
    }

    void removeDeletesExactlyThatRow()
    {
        TestSupport::TempAppFolder app;
        for (int i = 0; i < 2; ++i) {
            Deduction d = deduction("03/02/2026", "Loans", 10);
            d.Status = DeductionStore::kNotPaid;
            // The rows are inserted directly so that the two equal rows stay apart; addAmount
            // would merge them.
            QVERIFY(LocalDb::insertRow(QStringLiteral("DeductionsInfo"), LocalDb::valuesOf(d)) > 0);
        }
        const auto listed = DeductionStore::listed(QStringLiteral("Juan Cruz"), DeductionStore::kNotPaid, Period);
        QCOMPARE(listed.size(), 2);
        // Removal goes by rowid, so only listed[1] is deleted, although listed[0] holds the same
        // columns.
        QCOMPARE(DeductionStore::remove(listed[1]), LocalDb::Removal::Deleted);
        // Removing the same listed row again finds nothing and reports Missing, not Failed.
        QCOMPARE(DeductionStore::remove(listed[1]), LocalDb::Removal::Missing);
        const auto left = DeductionStore::listed(QStringLiteral("Juan Cruz"), DeductionStore::kNotPaid, Period);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].rowid, listed[0].rowid);
    }
};

PB_TEST_MAIN(TestDeductionStore)
#include "tst_deduction_store.moc"
