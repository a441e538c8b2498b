/*
 * Checks how a person's rows within a salary period are found in Payrolls and DeductionsInfo. One
 * data-driven test seeds pay rows with `addPay` and counts the matches for differently written
 * names. Another reads SQLite's EXPLAIN QUERY PLAN for the look-up's condition and expects the
 * named index. The last writes through a second, plain QSQLITE connection and then reads those
 * rows back through the stores.
 */
#include "DeductionStore.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "RowMapping.h"
#include "TestSupport.h"

#include <QSqlError>
#include <QSqlQuery>

// A person's rows of a period are found through an index, ignoring case for every letter, and
// the file stays writable for any other SQLite client.
class TestPersonPeriodIndex : public QObject
{
    Q_OBJECT

    static void addPay(const QString &name, const QString &period)
    {
        // Builds an unpaid pay row of amount "100" and inserts it through the row mapping of
        // `PayRow`.
        PayRowStore::PayRow p;
        p.ECOde = name;
        p.coverdate = period;
        p.Amount = QStringLiteral("100");
        p.Status = PayRowStore::kNotPaid;
        QVERIFY(LocalDb::insertRow(QStringLiteral("Payrolls"), LocalDb::valuesOf(p)) > 0);
    }

private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void lookUpsIgnoreCaseForEveryLetter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("same") << "Juan Cruz" << "Juan Cruz" << true;
        QTest::newRow("other case") << "Juan Cruz" << "JUAN CRUZ" << true;
        // Ñ and ñ count as the same letter.
        QTest::newRow("enye, other case") << "PEÑAFLOR" << "peñaflor" << true;
        // Ñ is not folded to a plain n.
        QTest::newRow("enye against n") << "Peñaflor" << "Penaflor" << false;
        QTest::newRow("blank after") << "Juan Cruz" << "Juan Cruz " << false;
        // The quote and the percent sign match only themselves, so they do not act as pattern
        // characters.
        QTest::newRow("quote and wildcard are plain letters") << "O'Neil %" << "o'neil %" << true;
        QTest::newRow("wildcard matches nothing else") << "O'Neil" << "O'Neil%" << false;
        // A plain ASCII name is compared as SQLite's NOCASE does, which lets the index serve it:
        // the Kelvin sign, which no keyboard types, is then not a "k".
        QTest::newRow("ASCII look-up through the index") << "\u212Aelvin" << "kelvin" << false;
        // A non-ASCII name takes the other comparison, where the Kelvin sign does fold to k and Ñ
        // folds to ñ.
        QTest::newRow("non-ASCII look-up folds every letter") << "\u212Aelvi\u00D1" << "KELVI\u00F1" << true;
    }
    void lookUpsIgnoreCaseForEveryLetter()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        TestSupport::TempAppFolder app;
        const QString period = QStringLiteral("January 1-7, 2026");
        addPay(stored, period);
        // A second person in the same period makes the expected count exactly 1 or 0.
        addPay(QStringLiteral("Someone Else"), period);
        bool ok = false;
        // The period is asked in upper case, so the period comparison must ignore case as well.
        QCOMPARE(PayRowStore::ofPerson(asked, period.toUpper(), &ok).size(), found ? 1 : 0);
        QVERIFY(ok);
    }

    void personPeriodLookUpsUseAnIndex_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("index");
        // The table text carries "WHERE" and the name column. The query built below reads, for
        // example, "SELECT * FROM Payrolls WHERE ECOde = ? COLLATE NOCASE AND coverdate = ?
        // COLLATE NOCASE ORDER BY rowid".
        QTest::newRow("pay rows") << "Payrolls WHERE ECOde" << "PayrollsPersonPeriod";
        QTest::newRow("deductions") << "DeductionsInfo WHERE DName" << "DeductionsInfoPersonPeriod";
    }
    void personPeriodLookUpsUseAnIndex()
    {
        QFETCH(QString, table);
        QFETCH(QString, index);
        TestSupport::TempAppFolder app;
        const QString period = table.startsWith(QStringLiteral("Pay")) ? QStringLiteral("coverdate")
                                                                        : QStringLiteral("DateCover");
        // The condition as the look-ups write it for a name of plain letters.
        const auto plan = LocalDb::query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM ") + table
                                             + QStringLiteral(" = ? COLLATE NOCASE AND ") + period
                                             + QStringLiteral(" = ? COLLATE NOCASE ORDER BY rowid"),
                                         {QStringLiteral("Juan"), QStringLiteral("P")});
        // Each plan row's "detail" text is joined with '|'. The index name must appear in it, and
        // the joined text is shown if it does not.
        QStringList details;
        for (const QSqlRecord &r : plan)
            details.append(r.value(QStringLiteral("detail")).toString());
        QVERIFY2(details.join(u'|').contains(index), qPrintable(details.join(u'|')));
    }

    void anotherSqliteClientCanStillWrite()
    {
        TestSupport::TempAppFolder app;
        // Opening once creates the file and its tables before the other connection uses it.
        QVERIFY(LocalDb::open());
        LocalDb::close();
        {
            // A plain SQLite connection, without the program's collation.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(LocalDb::filePath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            // Inserts and an update on the indexed name and period columns must succeed on this
            // connection. The error text is shown if they fail.
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO Payrolls (ECOde, coverdate, Amount) VALUES ('A', 'P', '1')")),
                     qPrintable(q.lastError().text()));
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO DeductionsInfo (DName, DateCover, DAmount) VALUES ('A', 'P', 1)")),
                     qPrintable(q.lastError().text()));
            QVERIFY(q.exec(QStringLiteral("UPDATE Payrolls SET ECOde = 'B'")));
            other.close();
        }
        // Runs after the block has ended, so no `QSqlDatabase` handle to "other" is still alive
        // when the connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // The update renamed the pay row to "B". The look-up then finds it with "b" and "p" in
        // lower case.
        QCOMPARE(PayRowStore::ofPerson(QStringLiteral("b"), QStringLiteral("p")).size(), 1);
        QCOMPARE(DeductionStore::ofPerson(QStringLiteral("a"), QStringLiteral("p")).size(), 1);
    }
};

PB_TEST_MAIN(TestPersonPeriodIndex)
#include "tst_person_period_index.moc"
