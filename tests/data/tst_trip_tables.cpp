/*
 * Exercises the stores behind trip entry against a fresh local database in each test: trips, their
 * expenses, the crew's pay rows and billed trips. Helpers build one filled record of each kind,
 * count a table's rows, and install an aborting SQLite trigger so a test can make a chosen insert
 * fail. Each test opens its own temporary application folder, LocalDb opens its database there on
 * first use, and cleanup closes it so the next test starts empty. Results are checked through the
 * stores' Write outcomes and through raw table reads.
 */
#include "BillingStore.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "RowMapping.h"
#include "TestSupport.h"
#include "TripExpenseStore.h"
#include "TripStore.h"
#include "sqlite_handle.h"

#include <QSqlError>
#include <QSqlQuery>

using LocalDb::Write;

namespace {

// A trip with every column filled. The crew slots hold two names, two blanks and a last name, so
// both the gaps and the final slot are seen to round-trip. ECOde holds the value that
// findByGatePass looks up.
TripStore::Trip aTrip()
{
    TripStore::Trip t;
    t.PersonelTypes = QStringLiteral("694 QUARLO (Tremo)");
    t.Tripdate = QStringLiteral("03/02/2026");
    t.truckNumber = QStringLiteral("ABC-123");
    t.TimeTime = QStringLiteral("1");
    t.tripamount = QStringLiteral("2000");
    t.coverdate = QStringLiteral("March 1-7, 2026");
    t.TPO = QStringLiteral("Manila");
    t.Cases = QStringLiteral("120");
    t.Particulars = QStringLiteral("Abacus Trading   (2)");
    t.Status = QStringLiteral("Delivery");
    t.WT = QStringLiteral("North Route");
    t.TType = QStringLiteral("10 Wheels");
    t.DS = QStringLiteral("800");
    t.HS = 900.5;
    t.tripconsume = QStringLiteral("1500");
    t.ECOde = QStringLiteral("777");
    t.Return = QStringLiteral("0");
    t.Driver = QStringLiteral("Juan Cruz");
    t.H = {QStringLiteral("Pedro Reyes"), QStringLiteral("Jose Santos"), QString(), QString(), QStringLiteral("Last One")};
    return t;
}

// An expense whose amounts stay text as typed, with a group separator and a two-line note, plus a
// numeric TC, so the stored values must come back unchanged.
TripExpenseStore::Expense anExpense()
{
    TripExpenseStore::Expense e;
    e.Tdate = QStringLiteral("03/02/2026");
    e.PlateNumber = QStringLiteral("ABC-123");
    e.TTime = QStringLiteral("1");
    e.GasOil = QStringLiteral("1,000.00");
    e.Parking = QStringLiteral("50");
    e.CInfo = QStringLiteral("toll\nand parking");
    e.TA = QStringLiteral("2000");
    e.TC = 950;
    return e;
}

// Builds a pay row for one crew member on the sample trip. The name goes into ECOde and the amount
// stays text, so formatted amounts such as "1,250.00" are stored as given.
PayRowStore::PayRow aPayRow(const char *name, const char *amount)
{
    PayRowStore::PayRow p;
    p.ECOde = QLatin1String(name);
    p.Amount = QLatin1String(amount);
    p.DateTrip = QStringLiteral("03/02/2026");
    p.truckNumber = QStringLiteral("ABC-123");
    p.coverdate = QStringLiteral("March 1-7, 2026");
    p.TPO = QStringLiteral("Manila");
    p.Particulars = QStringLiteral("Abacus Trading   (2)");
    p.Cases = QStringLiteral("120");
    p.Ptime = QStringLiteral("1");
    return p;
}

// Counts a table's rows by reading them all, so a test can see whether a write left rows behind.
int count(const char *table)
{
    return int(LocalDb::selectRows(QLatin1String(table)).size());
}

// Installs a trigger that aborts the statement described by when, e.g. "BEFORE INSERT ON Payrolls
// WHEN ...". It is always named refuse, so only one can exist per database. A negative result from
// exec fails the calling test, with the clause as the message.
void refuse(const char *when)
{
    QVERIFY2(LocalDb::exec(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(when)
                           + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                 >= 0,
             when);
}

} // namespace

// Trip entry's tables: trips, their expenses, the crew's pay rows and the billed trips.
class TestTripTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Closes the database after each test, so the next TempAppFolder starts with a new file.
    void cleanup() { LocalDb::close(); }

    void tripIsAddedThenRewrittenUnderItsStoredKey()
    {
        TestSupport::TempAppFolder app;
        const TripStore::Trip trip = aTrip();
        QCOMPARE(TripStore::save(trip), Write::Added);

        bool ok = false;
        // The personnel group and plate are given in lower case, so a hit shows that the lookup
        // ignores letter case on those keys.
        const auto found = TripStore::find(QStringLiteral("694 quarlo (tremo)"), trip.Tripdate, QStringLiteral("abc-123"),
                                           trip.TimeTime, &ok);
        QVERIFY(ok && found);
        // valuesOf compares equal on both sides although only the found trip has a positive rowid,
        // so valuesOf leaves rowid out.
        QCOMPARE(LocalDb::valuesOf(*found), LocalDb::valuesOf(trip));
        QVERIFY(found->rowid > 0);
        QCOMPARE(TripStore::findByGatePass(QStringLiteral("777"))->rowid, found->rowid);

        TripStore::Trip edited = trip;
        edited.truckNumber = QStringLiteral("abc-123");
        edited.tripamount = QStringLiteral("2500");
        edited.H[4].clear();
        // Saving the same key with the plate in lower case updates the existing row rather than
        // adding one. The stored plate keeps its original case, while the other columns, including
        // the cleared last crew slot, are rewritten.
        QCOMPARE(TripStore::save(edited), Write::Updated);
        QCOMPARE(count("TripInfo"), 1);
        const auto stored = TripStore::findByGatePass(QStringLiteral("777"));
        QCOMPARE(stored->truckNumber, QStringLiteral("ABC-123"));
        QCOMPARE(stored->tripamount, QStringLiteral("2500"));
        QCOMPARE(stored->H[4], QString());
    }

    void everyKeyColumnCounts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        // The column number indexes the key array in the test body: 0 personnel group, 1 trip
        // date, 2 plate, 3 trip number.
        QTest::newRow("personnel group") << 0 << "Other Firm";
        QTest::newRow("trip date") << 1 << "03/03/2026";
        QTest::newRow("plate") << 2 << "WNG-777";
        QTest::newRow("trip number") << 3 << "2";
        // A trailing blank is not trimmed, so it makes a different plate and a second row.
        QTest::newRow("plate with a blank") << 2 << "ABC-123 ";
    }
    void everyKeyColumnCounts()
    {
        QFETCH(int, column);
        QFETCH(QString, value);
        TestSupport::TempAppFolder app;
        QCOMPARE(TripStore::save(aTrip()), Write::Added);
        TripStore::Trip other = aTrip();
        // Pointers to the four key fields let one data column pick which key to change.
        QString *key[] = {&other.PersonelTypes, &other.Tripdate, &other.truckNumber, &other.TimeTime};
        *key[column] = value;
        bool ok = false;
        // find returns no trip and still sets ok, which tells an absent row apart from a failed
        // query.
        QVERIFY(!TripStore::find(other.PersonelTypes, other.Tripdate, other.truckNumber, other.TimeTime, &ok));
        QVERIFY(ok);
        QCOMPARE(TripStore::save(other), Write::Added);
        QCOMPARE(count("TripInfo"), 2);
    }

    void tripDatesInStoredOrder()
    {
        TestSupport::TempAppFolder app;
        const QList<std::array<const char *, 3>> trips{{"03/05/2026", "ABC-123", "March 1-7, 2026"},
                                                       {"03/02/2026", "WNG-777", "March 1-7, 2026"},
                                                       {"02/03/2026", "ABC-123", "February 1-7, 2026"},
                                                       {"03/01/2026", "abc-123", "March 1-7, 2026"}};
        for (const auto &[date, plate, period] : trips) {
            TripStore::Trip t = aTrip();
            t.Tripdate = QLatin1String(date);
            t.truckNumber = QLatin1String(plate);
            t.coverdate = QLatin1String(period);
            QCOMPARE(TripStore::save(t), Write::Added);
        }
        // Dates come back in insertion order, not sorted: 02/03/2026 sits third. The filtered call
        // keeps the lower-case plate's 03/01/2026. It drops 02/03/2026, whose period differs, and
        // 03/02/2026, whose plate differs.
        QCOMPARE(TripStore::tripDates(), (QStringList{"03/05/2026", "03/02/2026", "02/03/2026", "03/01/2026"}));
        QCOMPARE(TripStore::tripDates(QStringLiteral("ABC-123"), QStringLiteral("March 1-7, 2026")),
                 (QStringList{"03/05/2026", "03/01/2026"}));
    }

    void expenseIsAddedThenRewrittenUnderItsStoredKey()
    {
        TestSupport::TempAppFolder app;
        const TripExpenseStore::Expense expense = anExpense();
        QCOMPARE(TripExpenseStore::save(expense), Write::Added);
        bool ok = false;
        // The plate is looked up in lower case against the stored "ABC-123".
        auto found = TripExpenseStore::find(expense.Tdate, QStringLiteral("abc-123"), expense.TTime, &ok);
        QVERIFY(ok && found);
        QCOMPARE(LocalDb::valuesOf(*found), LocalDb::valuesOf(expense));

        TripExpenseStore::Expense edited = expense;
        edited.PlateNumber = QStringLiteral("abc-123");
        edited.GasOil = QStringLiteral("1200");
        edited.TC = 0.25;
        // As with a trip, an edited expense under the same key in another plate case is an update,
        // and the stored plate keeps "ABC-123".
        QCOMPARE(TripExpenseStore::save(edited), Write::Updated);
        found = TripExpenseStore::find(expense.Tdate, expense.PlateNumber, expense.TTime);
        QCOMPARE(found->PlateNumber, QStringLiteral("ABC-123"));
        QCOMPARE(found->GasOil, QStringLiteral("1200"));
        QCOMPARE(found->TC, 0.25);
        // Another trip number on the same date and plate finds nothing.
        QVERIFY(!TripExpenseStore::find(expense.Tdate, expense.PlateNumber, QStringLiteral("2")));
    }

    void tripAndExpenseAreWrittenTogether_data()
    {
        QTest::addColumn<QString>("refused"); // the trigger that refuses a write, or empty
        QTest::addColumn<int>("write");
        // An empty refused value installs no trigger. Otherwise the clause names the table whose
        // insert is aborted.
        QTest::newRow("both stored") << "" << int(Write::Added);
        QTest::newRow("trip refused") << "BEFORE INSERT ON TripInfo" << int(Write::Failed);
        QTest::newRow("expense refused") << "BEFORE INSERT ON TruckTripExpense" << int(Write::Failed);
    }
    void tripAndExpenseAreWrittenTogether()
    {
        QFETCH(QString, refused);
        QFETCH(int, write);
        TestSupport::TempAppFolder app;
        if (!refused.isEmpty())
            refuse(refused.toLatin1().constData());
        // The trip and its expense are written together. When either insert is aborted, the result
        // is Failed and neither table keeps a row, so a trip is never left without its expense or
        // the reverse.
        QCOMPARE(int(TripStore::saveWithExpense(aTrip(), anExpense())), write);
        const int rows = write == int(Write::Failed) ? 0 : 1;
        QCOMPARE(count("TripInfo"), rows);
        QCOMPARE(count("TruckTripExpense"), rows);
    }

    void crewPayRowsAreAddedOncePerTripAndPerson()
    {
        TestSupport::TempAppFolder app;
        // addTripPays stores the whole list in order and reports success as a bool.
        QVERIFY(PayRowStore::addTripPays({aPayRow("Juan Cruz", "800"), aPayRow("Pedro Reyes", "1,250.00")}));
        const auto stored = LocalDb::selectRows(QStringLiteral("Payrolls"));
        QCOMPARE(stored.size(), 2);
        // Rows come back in insertion order, so at(1) is the second person. Status ends up
        // kNotPaid although aPayRow never sets it.
        const PayRowStore::PayRow second = LocalDb::fromRecord<PayRowStore::PayRow>(stored.at(1));
        QCOMPARE(second.Amount, QStringLiteral("1,250.00"));
        QCOMPARE(second.Status, PayRowStore::kNotPaid);

        // The same person on the same trip date, trip number and period is kept, whatever the
        // truck, customer or amount; another trip number is another row.
        PayRowStore::PayRow again = aPayRow("PEDRO REYES", "999");
        again.truckNumber = QStringLiteral("WNG-777");
        again.Particulars = QStringLiteral("Zeta Foods");
        QCOMPARE(PayRowStore::addTripPay(again), Write::Kept);
        again.Ptime = QStringLiteral("2");
        QCOMPARE(PayRowStore::addTripPay(again), Write::Added);
        // Two rows from the first call plus the row under trip number 2 make three.
        QCOMPARE(count("Payrolls"), 3);

        // The stored pay of a person is found by the trip on screen, its customer and plate included.
        const auto p = aPayRow("pedro reyes", "");
        // The name matches in lower case, and the amount comes back as the stored text, separator
        // included.
        QCOMPARE(PayRowStore::tripPay(p.DateTrip, p.Ptime, p.Particulars, p.ECOde, p.truckNumber),
                 std::optional<QString>(QStringLiteral("1,250.00")));
        // The row that used WNG-777 with trip number 1 was kept out, and the one stored with that
        // plate has trip number 2, so nothing matches.
        QVERIFY(!PayRowStore::tripPay(p.DateTrip, p.Ptime, p.Particulars, p.ECOde, QStringLiteral("WNG-777")));
    }

    void aCrewIsPaidTogetherOrNotAtAll()
    {
        TestSupport::TempAppFolder app;
        // Only the third person's insert is aborted.
        refuse("BEFORE INSERT ON Payrolls WHEN NEW.ECOde = 'Jose Santos'");
        QVERIFY(!PayRowStore::addTripPays(
            {aPayRow("Juan Cruz", "800"), aPayRow("Pedro Reyes", "450"), aPayRow("Jose Santos", "450")}));
        // The first two rows, already inserted by the same call, are rolled back with it.
        QCOMPARE(count("Payrolls"), 0);
    }

    void billingIsFoundByItsGatePass()
    {
        TestSupport::TempAppFolder app;
        const BillingStore::Billing billed{0, QStringLiteral("100231"), QStringLiteral("12/01/2026"), QStringLiteral("ABC-1234"),
                                           QStringLiteral("Santos Grocery"), QStringLiteral("120"), QStringLiteral("BL-7")};
        // Inserted straight through LocalDb, so only BillingStore's lookup is under test.
        QVERIFY(LocalDb::insertRow(QStringLiteral("Billings"), LocalDb::valuesOf(billed)) > 0);
        bool ok = false;
        const auto found = BillingStore::find(QStringLiteral("100231"), &ok);
        QVERIFY(ok && found);
        QCOMPARE(LocalDb::valuesOf(*found), LocalDb::valuesOf(billed));
        // A prefix of the gate pass finds nothing while ok stays true, so the match is on the
        // whole value.
        QVERIFY(!BillingStore::find(QStringLiteral("10023"), &ok) && ok);
    }

    void anIdleReaderNeverKeepsATripFromBeingSaved()
    {
        TestSupport::TempAppFolder app;
        // Twenty trips with trip numbers 2 to 21, which leaves number 1 free for the save made
        // while the other connection reads.
        for (int i = 0; i < 20; ++i) {
            TripStore::Trip t = aTrip();
            t.TimeTime = QString::number(i + 2);
            QCOMPARE(TripStore::save(t), Write::Added);
        }
        // Another copy of the program with a wait of a second for the write lock.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other copy"));
        // The second connection opens the same file, as a second running copy would.
        other.setDatabaseName(LocalDb::filePath());
        // The other copy waits at most 1000 ms for a lock before its statement fails as busy.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        QVERIFY(other.open());
        {
            // The other copy has read a row and sits idle in the middle of its query: this copy saves.
            QSqlQuery idle(other);
            QVERIFY(idle.exec(QStringLiteral("SELECT * FROM TripInfo")));
            QVERIFY(idle.next());
            // This save must succeed although the other connection's statement is still stepping
            // over TripInfo.
            QCOMPARE(TripStore::save(aTrip()), Write::Added);
            // Ends the other connection's read before that connection writes below.
            idle.finish();

            // This copy reads as its windows do and sits idle: the other copy saves within its second.
            QVERIFY(TripStore::find(aTrip().PersonelTypes, aTrip().Tripdate, aTrip().truckNumber, QStringLiteral("5")));
            // The twenty trips plus the one saved during the other copy's read make 21.
            QCOMPARE(TripStore::tripDates().size(), 21);
            // Both reads must have finished their statements here, because the insert that follows
            // has only its one-second wait to get the write lock.
            QVERIFY(!anyStatementRunning());
            QSqlQuery save(other);
            QVERIFY2(save.exec(QStringLiteral("INSERT INTO TripInfo (truckNumber, Tripdate) VALUES ('OTHER-1', '03/04/2026')")),
                     qPrintable(save.lastError().text()));
        }
        other.close();
        // Drops the last handle before removeDatabase, which otherwise warns that the connection
        // is still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other copy"));
        // The 21 rows from this copy plus the other copy's row.
        QCOMPARE(count("TripInfo"), 22);
    }
};

PB_TEST_MAIN(TestTripTables)
#include "tst_trip_tables.moc"
