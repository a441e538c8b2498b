/*
 * Checks how the warehouse connection helper builds ODBC connection strings, reads the statement
 * time-out from configured text, and behaves against a live PostgreSQL database. The live tests
 * open a named connection with WarehouseConnection::open and use it through QSqlDatabase::database
 * by that name. They check isConnected around each step and end with WarehouseConnection::close.
 * Tests that need a server are skipped by PB_SKIP_WITHOUT_POSTGRES, and each builds its own
 * database or pausable server, so they share no state.
 */
#include "PausableServer.h"
#include "TestSupport.h"
#include "WarehouseConnection.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

class TestWarehouseConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connectionStrings()
    {
        WarehouseConnection::Values v{QStringLiteral("db01,1444"), QStringLiteral("sa"), QStringLiteral("p;w}d"),
                                      QStringLiteral("LoMag"), QString()};
        // The comma in the server splits host from port. The password is wrapped in braces with
        // its closing brace doubled, so the semicolon and brace inside it cannot end the value.
        QCOMPARE(WarehouseConnection::odbcConnectionString(v),
                 QStringLiteral("DRIVER={FreeTDS};SERVER=db01;PORT=1444;TDS_Version=7.4;ClientCharset=UTF-8;"
                                "DATABASE=LoMag;UID=sa;PWD={p;w}}d};"));
        // For PostgreSQL the port follows a colon instead, and the expected string carries no TDS
        // version or charset keywords.
        v.dbType = QStringLiteral("PostgreSQL");
        v.server = QStringLiteral("127.0.0.1:5433");
        QCOMPARE(WarehouseConnection::odbcConnectionString(v),
                 QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=5433;DATABASE=LoMag;UID=sa;PWD={p;w}}d};"));
        // No typed value may add a keyword.
        for (auto field : {&WarehouseConnection::Values::server, &WarehouseConnection::Values::userName,
                           &WarehouseConnection::Values::database}) {
            WarehouseConnection::Values bad = v;
            // Each field in turn gets an extra semicolon-separated keyword; the helper must refuse
            // it with an empty string and a non-empty error text rather than pass it through.
            bad.*field = QStringLiteral("x;DRIVER={Other}");
            QString error;
            QVERIFY(WarehouseConnection::odbcConnectionString(bad, &error).isEmpty());
            QVERIFY(!error.isEmpty());
        }
    }

    void statementTimeOutFromTheConfiguration()
    {
        // Surrounding spaces are ignored; empty, zero, negative, fractional and non-numeric texts
        // all give the 15-second default.
        const std::pair<const char *, int> cases[] = {
            {"30", 30}, {" 7 ", 7}, {"", 15}, {"0", 15}, {"-5", 15}, {"2.5", 15}, {"abc", 15},
        };
        for (const auto &[configured, seconds] : cases)
            QCOMPARE(WarehouseConnection::statementTimeOut(QLatin1String(configured)), seconds);
    }

    void liveQueryWithBoundDateRange()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::WarehouseDb db;
        QVERIFY2(db.isValid(), qPrintable(db.error()));
        // Rows 1 and 2 lie on the edges of the queried range, row 3 lies one second past its end,
        // and row 4 is of kind GRN inside the range.
        QVERIFY2(db.exec(QStringLiteral(
                     "INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN) VALUES "
                     "(1, 'GIN', '2026-03-01 00:00:00', 'GIN/1'),"
                     "(2, 'GIN', '2026-03-05 23:59:59', 'GIN/2'),"
                     "(3, 'GIN', '2026-03-06 00:00:00', 'GIN/3'),"
                     "(4, 'GRN', '2026-03-02 10:00:00', 'GRN/1');")),
                 qPrintable(db.error()));

        int nativeError = 0;
        QString errorText;
        // Both out-parameters are optional: the other tests pass nullptr for one or leave both
        // off.
        QVERIFY2(WarehouseConnection::open(QStringLiteral("live"), db.values(), 5, &nativeError, &errorText),
                 qPrintable(errorText));
        QVERIFY(WarehouseConnection::isConnected(QStringLiteral("live")));
        {
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("live")));
            QVERIFY(q.prepare(QStringLiteral("SELECT * FROM dbo.tslFindGIN() WHERE nDate BETWEEN ? AND ? ORDER BY nDate DESC")));
            // BETWEEN includes both ends, so GIN/1 at midnight and GIN/2 at 23:59:59 match while
            // GIN/3 does not; GRN/1 is expected absent as well, and the rows come newest first.
            q.addBindValue(QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0)));
            q.addBindValue(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QStringList notes;
            while (q.next())
                notes.append(q.record().value(QStringLiteral("GIN")).toString());
            QCOMPARE(notes, QStringList({QStringLiteral("GIN/2"), QStringLiteral("GIN/1")}));

            QSqlQuery items(QSqlDatabase::database(QStringLiteral("live")));
            // No rows for id 1 are expected from this function in the freshly built database.
            QVERIFY(items.prepare(QStringLiteral("SELECT COUNT(*) AS RSCount FROM dbo.tslZorzor(CAST(? AS INTEGER))")));
            items.addBindValue(1);
            QVERIFY2(items.exec(), qPrintable(items.lastError().text()));
            QVERIFY(items.next());
            QCOMPARE(items.record().value(QStringLiteral("RSCount")).toInt(), 0);

            // A transaction rolled back leaves nothing behind.
            QSqlDatabase live = QSqlDatabase::database(QStringLiteral("live"));
            // The insert inside the transaction is undone, so the count stays at the four rows
            // added at the start.
            QVERIFY(live.transaction());
            QSqlQuery insert(live);
            QVERIFY(insert.exec(QStringLiteral("INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN) "
                                               "VALUES (5, 'GIN', '2026-03-02 00:00:00', 'GIN/5')")));
            QVERIFY(live.rollback());
            QSqlQuery count(live);
            QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM dbo.wmsNote")));
            QVERIFY(count.next());
            QCOMPARE(count.value(0).toInt(), 4);
        }
        WarehouseConnection::close(QStringLiteral("live"));
        QVERIFY(!WarehouseConnection::isConnected(QStringLiteral("live")));
    }

    void aSilentServerEndsTheStatementAndLosesTheConnection()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::PausableServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        WarehouseConnection::Values v = server.values();
        // A three-second statement time-out makes the paused server be given up on quickly; the
        // same number appears in the expected error text.
        v.timeOut = QStringLiteral("3");
        const QString name = QStringLiteral("silent");
        QString errorText;
        QVERIFY2(WarehouseConnection::open(name, v, 5, nullptr, &errorText), qPrintable(errorText));
        QVERIFY(WarehouseConnection::isConnected(name));
        // Passing false keeps QSqlDatabase::database from trying to open the connection itself, so
        // only WarehouseConnection::open does that.
        QSqlDatabase db = QSqlDatabase::database(name, false);

        // While paused the server does not answer, so the next statement runs into the time-out.
        server.pause();
        QSqlQuery q(db);
        // Without the time-out the statement would wait for the server (resumed after a minute at
        // the latest) and succeed.
        QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
        QCOMPARE(q.lastError().type(), QSqlError::ConnectionError);
        QCOMPARE(q.lastError().text(), QStringLiteral("The server did not answer within 3 s; the connection is lost."));
        server.resume();

        // The connection stays lost, as a dropped one would; opening it again starts afresh.
        QSqlQuery prepared(db);
        // After the time-out the same connection refuses even a new prepared statement, and
        // isConnected reports it closed until open is called again.
        QVERIFY(!(prepared.prepare(QStringLiteral("SELECT ?")) && prepared.exec()));
        QCOMPARE(prepared.lastError().type(), QSqlError::ConnectionError);
        QVERIFY(!WarehouseConnection::isConnected(name));
        QVERIFY(WarehouseConnection::open(name, v, 5));
        QVERIFY(WarehouseConnection::isConnected(name));
        // Drops this test's copy of the database handle before close, so no handle to the named
        // connection is still held.
        db = QSqlDatabase();
        WarehouseConnection::close(name);
    }

    void wrongPasswordFails()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::WarehouseDb db;
        QVERIFY2(db.isValid(), qPrintable(db.error()));
        WarehouseConnection::Values v = db.values();
        // One extra character makes the password wrong; open must fail, report why, and leave no
        // connection marked as connected.
        v.password += QStringLiteral("x");
        QString errorText;
        QVERIFY(!WarehouseConnection::open(QStringLiteral("bad"), v, 5, nullptr, &errorText));
        QVERIFY(!errorText.isEmpty());
        QVERIFY(!WarehouseConnection::isConnected(QStringLiteral("bad")));
        WarehouseConnection::close(QStringLiteral("bad"));
    }
};

PB_TEST_MAIN(TestWarehouseConnection)
#include "tst_warehouseconnection.moc"
