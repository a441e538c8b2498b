/*
 * Checks that each store write which looks up a key before writing runs as a single BEGIN
 * IMMEDIATE … COMMIT transaction with at least one SELECT inside it. A StatementLog hooks SQLite
 * tracing on the program's connection and records the first two words of every statement started
 * while it lives. Each WriteCase runs twice: once on an empty database, and once after a row of
 * key "K" has been stored. The log is built only after LocalDb::open has succeeded and the setup
 * writes are done, so it sees just the write under test.
 */
#include "CustomerStore.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "SalaryPeriodStore.h"
#include "TestSupport.h"
#include "TripExpenseStore.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "WageRateStore.h"
#include "sqlite_handle.h"

#include <QRegularExpression>

#include <functional>

namespace {

// The statements the program's connection runs while it lives, each as its first words.
class StatementLog
{
public:
    // SQLITE_TRACE_STMT calls traced as each statement starts, with the prepared statement as its
    // third argument and this log as the context pointer.
    StatementLog() { sqlite3_trace_v2(localDbHandle(), SQLITE_TRACE_STMT, &StatementLog::traced, this); }
    // Dropping the hook here stops SQLite from calling into a log that no longer exists.
    ~StatementLog() { sqlite3_trace_v2(localDbHandle(), 0, nullptr, nullptr); }
    // Holds one entry per statement started, in run order. "BEGIN IMMEDIATE" stays whole, a lone
    // "COMMIT" stays one word, and a query keeps "SELECT" plus its next word.
    QStringList statements;

private:
    static int traced(unsigned, void *self, void *statement, void *)
    {
        // simplified folds line breaks and runs of spaces into single spaces, so the split below
        // sees exactly one space between words.
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))).simplified();
        // Keeps words 0 and 1 and uppercases them, so a statement written in lower case still
        // compares equal to the expected text.
        static_cast<StatementLog *>(self)->statements.append(sql.section(u' ', 0, 1).toUpper());
        return 0;
    }
};

struct WriteCase
{
    const char *name;
    std::function<bool()> write; // false when it failed
};

// Rows of one key "K".
TripStore::Trip trip()
{
    TripStore::Trip t;
    // The chained assignment gives every key column the same text "K", so repeated calls always
    // write the same key.
    t.PersonelTypes = t.Tripdate = t.truckNumber = t.TimeTime = QStringLiteral("K");
    return t;
}
TripExpenseStore::Expense expense()
{
    TripExpenseStore::Expense e;
    e.Tdate = e.PlateNumber = e.TTime = QStringLiteral("K");
    return e;
}
PayRowStore::PayRow payRow()
{
    PayRowStore::PayRow p;
    p.ECOde = p.DateTrip = p.coverdate = p.Ptime = QStringLiteral("K");
    return p;
}
TruckStore::Truck truck()
{
    TruckStore::Truck t;
    t.PlateNumber = QStringLiteral("K");
    return t;
}
CustomerStore::CustomerRow customer()
{
    CustomerStore::CustomerRow c;
    c.Customer = QStringLiteral("K");
    c.Wages = QStringLiteral("K");
    return c;
}
WageRateStore::Rates rates()
{
    WageRateStore::Rates r;
    r.TruckTypes = QStringLiteral("K");
    return r;
}

// Each removal case sits right after the save of the same key, because the test runs the case
// before a removal to store its row. Reordering the list breaks that.
const QList<WriteCase> &writes()
{
    static const QList<WriteCase> cases{
        {"trip", [] { return TripStore::save(trip()) != LocalDb::Write::Failed; }},
        {"trip with expenses", [] { return TripStore::saveWithExpense(trip(), expense()) != LocalDb::Write::Failed; }},
        {"trip expenses", [] { return TripExpenseStore::save(expense()) != LocalDb::Write::Failed; }},
        {"crew pay row", [] { return PayRowStore::addTripPay(payRow()) != LocalDb::Write::Failed; }},
        {"crew pay rows", [] { return PayRowStore::addTripPays({payRow()}); }},
        {"truck", [] { return TruckStore::save(truck()) != LocalDb::Write::Failed; }},
        {"truck removal", [] { return TruckStore::remove(QStringLiteral("K")) != LocalDb::Removal::Failed; }},
        {"customer", [] { return CustomerStore::save(customer()) != LocalDb::Write::Failed; }},
        {"customer removal", [] { return CustomerStore::remove(QStringLiteral("K"), QStringLiteral("K")) != LocalDb::Removal::Failed; }},
        {"wage route and rates", [] { return WageRateStore::saveRoute(QStringLiteral("K"), {rates()}); }},
        {"salary period", [] { return SalaryPeriodStore::makeCurrent(QStringLiteral("K")); }},
    };
    return cases;
}

} // namespace

// Every look-then-write of a store runs in one transaction that takes the write lock before
// the look, so that two copies of the program cannot both find a key missing and both add it.
class TestStoreWrites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void lookAndWriteShareOneImmediateTransaction_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("stored"); // a row of the key is there already
        for (int i = 0; i < writes().size(); ++i) {
            QTest::addRow("%s, new", writes().at(i).name) << i << false;
            QTest::addRow("%s, stored", writes().at(i).name) << i << true;
        }
    }
    void lookAndWriteShareOneImmediateTransaction()
    {
        QFETCH(int, index);
        QFETCH(bool, stored);
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::open());
        // A removal finds a row of the key only when one was saved first.
        const WriteCase &c = writes().at(index);
        if (stored) {
            // A removal cannot store a row itself, so the preceding save stores it; any other case
            // stores its row by running once first.
            if (QByteArray(c.name).endsWith("removal"))
                QVERIFY(writes().at(index - 1).write());
            else
                QVERIFY(c.write());
        }

        // The log starts only now, so the setup writes above leave nothing in it.
        StatementLog log;
        QVERIFY(c.write());
        const QStringList &s = log.statements;
        QVERIFY2(!s.isEmpty(), "nothing ran");
        // BEGIN IMMEDIATE takes the write lock before the first look, and the write must open with
        // it and close with COMMIT.
        QCOMPARE(s.first(), QStringLiteral("BEGIN IMMEDIATE"));
        QCOMPARE(s.last(), QStringLiteral("COMMIT"));
        // Exactly one of each is allowed: a second transaction would let another writer slip in
        // between the look and the write.
        QCOMPARE(s.count(QStringLiteral("BEGIN IMMEDIATE")), 1);
        QCOMPARE(s.count(QStringLiteral("COMMIT")), 1);
        // The look must have run inside the transaction. On failure the message lists every logged
        // statement, joined by slashes.
        QVERIFY2(!s.filter(QRegularExpression(QStringLiteral("^SELECT"))).isEmpty(), qPrintable(s.join(u'/')));
        // No prepared statement may be left mid-step once the write has returned.
        QVERIFY(!anyStatementRunning());
    }
};

PB_TEST_MAIN(TestStoreWrites)
#include "tst_store_writes.moc"
