/*
 * Tests LocalDb in a temporary app folder. Opening creates or upgrades
 * Database/PayrollBilling1.db, and a file that cannot be opened leaves LocalDb failed: later calls
 * write nothing and report the same failure without trying again. The row helpers bind values,
 * compare text ignoring case beyond ASCII, and write a listed row only while it still holds the
 * listed values. The last test opens a second QSQLITE connection on the same file to play another
 * copy of the program.
 */
#include "LocalDb.h"
#include "RowMapping.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Two columns of Cwages, not in table order.
struct Wage
{
    // select fills this with each row's rowid, and the test compares it with insertRow's result.
    qint64 rowid = 0;
    QString Wages, Customer;
    // One function serves both const and mutable rows: f gets each column name with the field that
    // goes with it.
    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("Wages"), row.Wages);
        f(QStringLiteral("Customer"), row.Customer);
    }
};

} // namespace

// The local database file: created, checked, migrated and shared with another copy of the
// program; a file that cannot be used is named with its reason and never written.
class TestLocalDb : public QObject
{
    Q_OBJECT

    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QString pragma(const char *name)
    {
        const auto rows = LocalDb::query(QStringLiteral("PRAGMA ") + QLatin1String(name));
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    }

private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void newFileIsOwnerOnlyWithEveryTableAndSharedLog()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::open());
        QVERIFY(LocalDb::failure().isEmpty());
        const QString path = app.file(QStringLiteral("Database/PayrollBilling1.db"));
        QCOMPARE(LocalDb::filePath(), path);
        // The user bits are masked out of both sides before comparing. What is left must be
        // exactly owner read and write, with no group or other access.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Write-ahead logging lets a reader in another connection go on while this one writes; the
        // last test relies on it.
        QCOMPARE(pragma("journal_mode"), QStringLiteral("wal"));
        // user_version records the schema version the file was brought to.
        QCOMPARE(pragma("user_version").toInt(), LocalDb::schemaVersion());
        // A locked database is waited on for at least a second before a statement fails.
        QVERIFY(pragma("busy_timeout").toInt() >= 1000);
        const QStringList tables = LocalDb::database().tables();
        for (const char *t : {"DateCover", "Origin", "TruckWheel", "Personels", "Billings", "TripInfo",
                              "TruckTripExpense", "Payrolls", "TruckPersonel", "SalariesWages", "Cwages",
                              "PointOrigin", "EmployeeInfo", "DeductionsInfo", "PayrollPersonels"})
            QVERIFY2(tables.contains(QLatin1String(t)), t);
    }

    void existingFileKeepsItsRowsAndPermissionsAndIsBroughtUpToDate()
    {
        TestSupport::TempAppFolder app;
        const QString path = app.file(QStringLiteral("Database/PayrollBilling1.db"));
        {
            // A file of an earlier version: some tables, no version recorded, readable by all.
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            // Written by a plain QSQLITE connection: one table, and user_version left at 0.
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery q(old);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE Origin (Originname TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO Origin VALUES ('Manila')")));
            old.close();
        }
        // The connection is removed only after the block ends, once the QSqlDatabase copy using it
        // is gone.
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        // Readable by group and others, to check that opening does not tighten the permissions of
        // an existing file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);

        // Opening keeps the Manila row, adds the missing tables and records the current version.
        QVERIFY(LocalDb::open());
        QCOMPARE(LocalDb::columnValues(QStringLiteral("Origin"), QStringLiteral("Originname")),
                 QStringList{QStringLiteral("Manila")});
        QVERIFY(LocalDb::database().tables().contains(QStringLiteral("TripInfo")));
        QCOMPARE(pragma("user_version").toInt(), LocalDb::schemaVersion());
        QVERIFY(QFile::permissions(path) & QFileDevice::ReadOther);
    }

    void fileThatCannotBeUsedIsNamedAndNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << "damaged" << "damaged";
        QTest::newRow("read-only") << "readonly" << "read-only";
        QTest::newRow("missing folder") << "nofolder" << "does not exist";
    }

    void fileThatCannotBeUsedIsNamedAndNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestSupport::TempAppFolder app;
        const QString path = app.file(QStringLiteral("Database/PayrollBilling1.db"));
        QByteArray before;
        if (kind == QLatin1String("damaged")) {
            // The file starts with the SQLite header text and then holds only filler where the
            // rest of the file should be.
            before = QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4096, 'x');
            app.writeFile(QStringLiteral("Database/PayrollBilling1.db"), before);
        } else if (kind == QLatin1String("readonly")) {
            QVERIFY(LocalDb::open());
            QVERIFY(LocalDb::insertRow(QStringLiteral("Origin"), {{QStringLiteral("Originname"), QStringLiteral("A")}}) > 0);
            LocalDb::close();
            // With the log files removed, the whole content sits in the main file, so before holds
            // all of it, and a -wal seen later can only come from this test's open.
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
            before = contentOf(path);
            // Read-only for owner and group.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else {
            QVERIFY(QDir(app.file(QStringLiteral("Database"))).removeRecursively());
        }

        QVERIFY(!LocalDb::open());
        const QString failure = LocalDb::failure();
        // For the missing folder the message names the folder; otherwise it names the file, in
        // native separators.
        QVERIFY2(failure.contains(QDir::toNativeSeparators(kind == QLatin1String("nofolder") ? app.file(QStringLiteral("Database"))
                                                                                             : path)),
                 qPrintable(failure));
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        // After a failed open, the shared connection is left invalid.
        QVERIFY(!LocalDb::database().isValid());

        // Nothing is written, and asking again does not try again.
        QCOMPARE(LocalDb::insertRow(QStringLiteral("Origin"), {{QStringLiteral("Originname"), QStringLiteral("B")}}), -1);
        LocalDb::Transaction tx;
        QVERIFY(!tx.isActive());
        bool ok = true;
        QVERIFY(LocalDb::selectRows(QStringLiteral("Origin"), {}, &ok).isEmpty());
        QVERIFY(!ok);
        QCOMPARE(LocalDb::failure(), failure);
        if (kind == QLatin1String("nofolder")) {
            QVERIFY(!QFile::exists(path));
        } else {
            QCOMPARE(contentOf(path), before);
            // No log file was created, so nothing was written.
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void transactionsRollBackUnlessCommittedAndNest()
    {
        TestSupport::TempAppFolder app;
        const auto names = [] { return LocalDb::columnValues(QStringLiteral("PointOrigin"), QStringLiteral("POriginName")); };
        const auto add = [](const char *n) {
            return LocalDb::insertRow(QStringLiteral("PointOrigin"), {{QStringLiteral("POriginName"), QLatin1String(n)}}) > 0;
        };
        {
            // A transaction not committed by the end of its scope is rolled back.
            LocalDb::Transaction tx;
            QVERIFY(tx.isActive());
            QVERIFY(add("A"));
        }
        QCOMPARE(names(), QStringList());
        {
            LocalDb::Transaction outer;
            QVERIFY(add("B"));
            {
                // The nested transaction rolls back only its own insert, C; the outer one stays
                // active.
                LocalDb::Transaction inner;
                QVERIFY(inner.isActive());
                QVERIFY(add("C"));
            } // rolled back alone
            {
                LocalDb::Transaction inner;
                QVERIFY(add("D"));
                QVERIFY(inner.commit());
            }
            QVERIFY(outer.commit());
        }
        // A is gone with its transaction, and C with the inner one: only B and D remain.
        QCOMPARE(names(), QStringList({QStringLiteral("B"), QStringLiteral("D")}));
    }

    void valuesAreBoundAndLookupsIgnoreCaseBeyondAscii()
    {
        TestSupport::TempAppFolder app;
        // The two names differ only in case, including Ñ against ñ.
        for (const auto &[customer, wages] : {std::pair{"PEÑA STORE", "North"}, {"Peña Store", "South"}})
            QVERIFY(LocalDb::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QString::fromUtf8(customer)},
                                                                  {QStringLiteral("Wages"), QLatin1String(wages)}})
                    > 0);
        // Both rows match the lower-case "peña store", so case folding reaches beyond ASCII.
        const auto rows = LocalDb::selectRows(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("peña store")}});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(LocalDb::text(rows.first(), QStringLiteral("Wages")), QStringLiteral("North"));
        // Without the tilde nothing matches: accents are not folded away.
        QVERIFY(LocalDb::firstRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("pena store")}}).isEmpty());
        // The quote text is bound as a plain value, so it matches no row and changes no condition.
        QVERIFY(LocalDb::selectRows(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("x' OR '1'='1")}}).isEmpty());

        // insertRow returns the new row's rowid, which later calls use to address the row.
        const qint64 id = LocalDb::insertRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QStringLiteral("01/02/2026")},
                                                                         {QStringLiteral("Return"), QStringLiteral("0")}});
        QVERIFY(LocalDb::updateRow(QStringLiteral("TripInfo"), id, {{QStringLiteral("HS"), 350.5}}));
        const QSqlRecord r = LocalDb::firstRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QStringLiteral("01/02/2026")}});
        QCOMPARE(LocalDb::rowidOf(r), id);
        QCOMPARE(r.value(QStringLiteral("HS")).toDouble(), 350.5);
        QCOMPARE(LocalDb::text(r, QStringLiteral("Return")), QStringLiteral("0"));
        QVERIFY(LocalDb::deleteRow(QStringLiteral("TripInfo"), id));
        // Deleting a rowid that is no longer there returns false.
        QVERIFY(!LocalDb::deleteRow(QStringLiteral("TripInfo"), id));
    }

    void rowStructsAreReadByPosition()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("Abacus")},
                                                              {QStringLiteral("Wages"), QStringLiteral("North")}})
                > 0);
        // The second row has no Wages value, so that column is NULL.
        const qint64 second = LocalDb::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("ABACUS")}});
        QVERIFY(LocalDb::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("Other")}}) > 0);

        bool ok = false;
        // The condition ignores case: "Abacus" and "ABACUS" both match, and "Other" does not.
        const QList<Wage> rows = LocalDb::select<Wage>(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("abacus")}}, &ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), 2);
        QCOMPARE((QStringList{rows[0].Customer, rows[0].Wages}), (QStringList{"Abacus", "North"}));
        QCOMPARE(rows[1].rowid, second);
        QVERIFY(rows[1].Wages.isEmpty()); // NULL reads ""

        QVERIFY(LocalDb::exec(QStringLiteral("DROP TABLE Cwages")) >= 0);
        // An unreadable table gives an empty list and ok false, so it is not taken for an empty
        // table.
        QVERIFY(LocalDb::select<Wage>(QStringLiteral("Cwages"), {}, &ok).isEmpty());
        QVERIFY(!ok);
    }

    // A deleted last row's rowid goes to the next row added; a listed row is written only while
    // its shown columns still hold what was listed.
    void aReusedRowidIsNotTheListedRow()
    {
        TestSupport::TempAppFolder app;
        const QString table = QStringLiteral("TripInfo");
        auto add = [&](const char *date) {
            return LocalDb::insertRow(table, {{QStringLiteral("Tripdate"), QLatin1String(date)},
                                              {QStringLiteral("truckNumber"), QStringLiteral("ABC 123")}});
        };
        // A first row, so that the rowid of the row listed next is not the lowest one.
        QVERIFY(add("01/02/2026") > 0);
        const qint64 listed = add("01/03/2026");
        const LocalDb::Conditions shown = {{QStringLiteral("Tripdate"), QStringLiteral("01/03/2026")},
                                           {QStringLiteral("truckNumber"), QStringLiteral("ABC 123")}};
        QVERIFY(LocalDb::deleteRow(table, listed)); // deleted elsewhere
        QCOMPARE(add("01/04/2026"), listed);          // a new row takes its rowid

        // The rowid is the listed one, but Tripdate is now 01/04, so nothing is updated.
        QVERIFY(!LocalDb::updateRow(table, listed, {{QStringLiteral("HS"), 1.0}}, shown));
        QVERIFY(!LocalDb::deleteRow(table, listed, shown));
        // With the shown values the row counts as absent; by rowid alone it exists.
        QCOMPARE(LocalDb::hasRow(table, listed, shown), std::optional<bool>(false));
        QCOMPARE(LocalDb::hasRow(table, listed), std::optional<bool>(true));
        const QSqlRecord kept = LocalDb::firstRow(table, {{QStringLiteral("Tripdate"), QStringLiteral("01/04/2026")}});
        QCOMPARE(LocalDb::rowidOf(kept), listed);
        // HS was not changed by the refused update, so it is still NULL or 0.
        QVERIFY(kept.value(QStringLiteral("HS")).isNull() || kept.value(QStringLiteral("HS")).toDouble() == 0.0);

        // The row still as listed is written; a NULL column compares as NULL.
        const LocalDb::Conditions now = {{QStringLiteral("Tripdate"), QStringLiteral("01/04/2026")},
                                         {QStringLiteral("Particulars"), QVariant()}};
        // Particulars was never set, so the NULL condition matches and the write goes through.
        QVERIFY(LocalDb::updateRow(table, listed, {{QStringLiteral("HS"), 2.0}}, now));
        QVERIFY(LocalDb::deleteRow(table, listed, now));
    }

    void anIdleReaderInAnotherCopyDoesNotBlockAWrite()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::open());
        // Enough rows that the other connection's query, after reading one row, is still open
        // partway through its result.
        for (int i = 0; i < 50; ++i)
            LocalDb::insertRow(QStringLiteral("Origin"), {{QStringLiteral("Originname"), QString::number(i)}});

        // The other copy: a connection of its own that has read a row and sits idle mid-query.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(LocalDb::filePath());
        QVERIFY(other.open());
        {
            QSqlQuery idle(other);
            // The other connection's statement is unfinished, so it keeps a read open on the file.
            QVERIFY(idle.exec(QStringLiteral("SELECT * FROM Origin")));
            QVERIFY(idle.next());

            // Blocked, the write lock would only come after the busy timeout, and then fail.
            LocalDb::Transaction tx;
            QVERIFY(tx.isActive());
            // In write-ahead logging the write goes ahead while the other connection's read is
            // still open.
            QVERIFY(LocalDb::insertRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QStringLiteral("03/04/2026")}}) > 0);
            QVERIFY(tx.commit());

            // And this copy's own reads leave nothing open that would block the other one.
            LocalDb::selectRows(QStringLiteral("Origin"));
            // Ends the other connection's own read, so any lock still in the way can only come
            // from this copy.
            idle.finish();
            QSqlQuery write(other);
            // The other copy's write succeeds, so this copy's selectRows left no statement holding
            // the file.
            QVERIFY2(write.exec(QStringLiteral("INSERT INTO Origin VALUES ('other copy')")), qPrintable(write.lastError().text()));
        }
        other.close();
        // The last QSqlDatabase copy is dropped before removeDatabase, so the connection is no
        // longer in use when it is removed.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // This copy sees the row the other connection wrote.
        QVERIFY(LocalDb::columnValues(QStringLiteral("Origin"), QStringLiteral("Originname")).contains(QStringLiteral("other copy")));
    }
};

PB_TEST_MAIN(TestLocalDb)
#include "tst_localdb.moc"
