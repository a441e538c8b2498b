/*
 * Checks the warehouse query functions against a fresh database for each test. Each test seeds
 * rows with plain SQL over the test's own connection (lomag.db), then calls the query functions
 * and reads the Reply they return: ok, error and value. PB_NEED_LOMAG skips the test when there is
 * no PostgreSQL and fails it when the program's connection did not open. Lomag's destructor closes
 * the program's connections and resets the option values, so no test sees another's state.
 */
#include "tst_warehouse_support.h"
#include "warehouse_queries.h"

using namespace WarehouseQueries;
using WarehouseTest::Lomag;

namespace {

// Keeps the GIN text of each note in the order given, so one comparison checks both which notes
// came back and their order.
QStringList numbers(const QList<NoteRow> &notes)
{
    QStringList out;
    for (const NoteRow &n : notes)
        out.append(n.GIN);
    return out;
}

} // namespace

class TestWarehouseQueries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void notesOfARangeBothDaysIncludedNewestFirst()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(lomag.db.exec(QStringLiteral(
            "INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN, Account, Forwarder, TransportNumber, ShipDate, Invoice,"
            " InvDate, po, Status, Certs) VALUES"
            " (1, 'GIN', '2026-02-28 23:59:59', 'before', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (2, 'GIN', '2026-03-01 00:00:00', 'first day', 'Acme', 'DHL', 'T1', '2026-03-02 08:00', 'I1',"
            "  '2026-03-03', 'P1', 'Shipped', 'Complete'),"
            " (3, 'GIN', '2026-03-05 23:59:59', 'last day', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (4, 'GIN', '2026-03-05 23:59:59.5', 'after the last second', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL),"
            " (5, 'GIN', '2026-03-03 12:00:00', 'middle', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (6, 'GRN', '2026-03-03 13:00:00', 'received', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")));

        // From 1 to 5 March only notes 2, 3 and 5 qualify: note 1 falls on 28 February, note 4
        // lies half a second past 23:59:59 on 5 March, and note 6 is of kind GRN.
        const Reply<QList<NoteRow>> gin = findNotes(NoteKind::GIN, QDate(2026, 3, 1), QDate(2026, 3, 5));
        QVERIFY2(gin.ok, qPrintable(gin.error));
        // Newest first: note 3 (5 March), then note 5 (3 March), then note 2 (1 March).
        QCOMPARE(numbers(gin.value), (QStringList{"last day", "middle", "first day"}));
        // The oldest, note 2, is the only row with every column filled, so it checks each field's
        // mapping.
        const NoteRow &full = gin.value.last();
        QCOMPARE(full.idGIN, QStringLiteral("2"));
        QCOMPARE(full.nDate, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(QStringList({full.Account, full.Forwarder, full.TransportNumber, full.Invoice, full.po, full.Status,
                              full.Certs}),
                 (QStringList{"Acme", "DHL", "T1", "I1", "P1", "Shipped", "Complete"}));
        QCOMPARE(full.ShipDate.date(), QDate(2026, 3, 2));
        QCOMPARE(full.InvDate.date(), QDate(2026, 3, 3));
        // The newest, note 3, has NULL in every optional column: text comes back empty and dates
        // come back invalid.
        const NoteRow &bare = gin.value.first();
        QVERIFY(bare.Account.isEmpty() && bare.Certs.isEmpty());
        QVERIFY(!bare.ShipDate.isValid() && !bare.InvDate.isValid());

        const Reply<QList<NoteRow>> grn = findNotes(NoteKind::GRN, QDate(2026, 3, 1), QDate(2026, 3, 5));
        QCOMPARE(numbers(grn.value), QStringList{"received"});

        // A range whose start is after its end is no error, just an empty list.
        const Reply<QList<NoteRow>> reversed = findNotes(NoteKind::GIN, QDate(2026, 3, 5), QDate(2026, 3, 1));
        QVERIFY(reversed.ok);
        QVERIFY(reversed.value.isEmpty());
    }

    // Quotes, semicolons and SQL fragments in arguments must reach the server as plain values and
    // never as statement text.
    void argumentsTravelAsValues()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(lomag.db.exec(QStringLiteral(
            "INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN, Account) VALUES"
            " (7, 'GIN', '2026-03-01 10:00', 'GIN/7', 'O''Brien; Sons'),"
            " (8, 'GIN', '2026-03-02 10:00', 'GIN/8', 'Other');"
            "INSERT INTO dbo.wmsNoteItem (idGIN, Nr, Part_Number, ItemDescription, Qty, LotNumberIL, BatchNumnerIL,"
            " CertificateNumIL) VALUES"
            " (7, 2, 'P-2', 'Seal', 2.5, 'L2', 'B2', ' C-2 '),"
            " (7, 1, 'P-1', 'Bearing', 12, 'L1', 'B1', 'C-1'),"
            " (8, 1, 'P-9', 'Belt', 1, NULL, NULL, NULL);"
            "INSERT INTO dbo.tslForwarder (ForwarderName, DirectLink) VALUES"
            " ('O''Neil Freight', ' https://old.example/?n= '),"
            " ('Other', 'https://other.example/'),"
            " ('O''Neil Freight', '  https://track.example/?n=  ')")));

        const Reply<QList<NoteRow>> customer = notesByCustomer(QStringLiteral("O'Brien; Sons"));
        QVERIFY2(customer.ok, qPrintable(customer.error));
        QCOMPARE(numbers(customer.value), QStringList{"GIN/7"});
        QVERIFY(customer.value.first().Account.isEmpty()); // the function has no such column
        // This string would widen a query built by pasting text; here it matches nothing and still
        // succeeds.
        const Reply<QList<NoteRow>> injected = notesByCustomer(QStringLiteral("x') OR ('1'='1"));
        QVERIFY(injected.ok);
        QVERIFY(injected.value.isEmpty());

        // Note 7's items were inserted as Nr 2 then Nr 1 but come back ordered by Nr.
        const Reply<QList<ItemRow>> items = noteItems(7);
        QVERIFY2(items.ok, qPrintable(items.error));
        QCOMPARE(items.value.size(), 2);
        const ItemRow &i = items.value.first();
        QCOMPARE(QStringList({i.Nr, i.Part_Number, i.ItemDescription, i.Qty, i.LotNumberIL, i.BatchNumnerIL,
                              i.CertificateNumIL}),
                 (QStringList{"1", "P-1", "Bearing", "12", "L1", "B1", "C-1"}));
        // Qty turns into text with no fixed decimals (2.5 gives "2.5", 12 gives "12"), and the
        // certificate number keeps its blanks.
        QCOMPARE(items.value.last().Qty, QStringLiteral("2.5"));
        QCOMPARE(items.value.last().CertificateNumIL, QStringLiteral(" C-2 "));
        QVERIFY(noteItems(99).value.isEmpty());

        // Same item columns under other names; NULL lot, batch and certificate come back as empty
        // strings.
        const Reply<QList<CertSearchRow>> search = searchCertificates(8);
        QVERIFY2(search.ok, qPrintable(search.error));
        QCOMPARE(search.value.size(), 1);
        const CertSearchRow &c = search.value.first();
        QCOMPARE(QStringList({c.Nr, c.Part_Number, c.Nazwa, c.Ilosc, c.Numer_Serii, c.Batch_Number,
                              c.Certificate_Number}),
                 (QStringList{"1", "P-9", "Belt", "1", "", "", ""}));

        // The last row of the name, trimmed; an unknown name has no link.
        QCOMPARE(forwarderLink(QStringLiteral("O'Neil Freight")).value, QStringLiteral("https://track.example/?n="));
        // An unknown forwarder still gives ok, with an empty link.
        const Reply<QString> unknown = forwarderLink(QStringLiteral("Nobody"));
        QVERIFY(unknown.ok);
        QVERIFY(unknown.value.isEmpty());
    }

    void optionsAreWrittenColumnByColumnToEveryRow()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        // With no options row, nothing is written (0 rows) and wmsOptions gives an empty optional,
        // both without error.
        const Reply<int> none = storeOptions({{OptionsColumn::GINPrefix, QStringLiteral("GIN")}});
        QVERIFY2(none.ok, qPrintable(none.error));
        QCOMPARE(none.value, 0);
        QVERIFY(wmsOptions().ok && !wmsOptions().value);

        // Two rows (one too many): both get the values, so readers agree whichever row they take.
        QVERIFY(lomag.db.exec(QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GINPrefix, POFilePath)"
                                             " VALUES (1, 'A', '/po/'), (NULL, 'B', '/po2/')")));
        // The written value is 2 because every row is updated, the one with a NULL
        // ActiveWarehouseID included.
        const Reply<int> written = storeOptions({{OptionsColumn::ActiveWarehouseID, 40000},
                                                 {OptionsColumn::GINPrefix, QStringLiteral("x'; DROP TABLE dbo.Magazyn; --")}});
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(written.value, 2);
        const Reply<std::optional<OptionsRow>> row = wmsOptions();
        QVERIFY(row.ok && row.value);
        QCOMPARE(row.value->ActiveWarehouseID, QStringLiteral("40000"));
        QCOMPARE(row.value->GINPrefix, QStringLiteral("x'; DROP TABLE dbo.Magazyn; --"));
        // POFilePath is not among the stored columns, so each row keeps its own; the row read here
        // is the one holding '/po2/'.
        QCOMPARE(row.value->POFilePath, QStringLiteral("/po2/"));
        // The text stored in GINPrefix ran as no statement: dbo.Magazyn still exists and takes the
        // insert below.
        QVERIFY(warehouses().ok);

        // Warehouses by name ignore trailing blanks, as SQL Server compares.
        QVERIFY(lomag.db.exec(QStringLiteral("INSERT INTO dbo.Magazyn VALUES (3, 'Main  ', 'M'), (4, 'Main2', 'M2')")));
        // 'Main  ' with trailing blanks matches "Main", while 'Main2' does not.
        const Reply<QList<WarehouseRow>> named = warehousesNamed(QStringLiteral("Main"));
        QCOMPARE(named.value.size(), 1);
        QCOMPARE(named.value.first().IDMagazynu, QStringLiteral("3"));
    }

    void failuresAreReportedAndALostConnectionIsTold()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        // Without dbo.tslZorzor, noteItems fails with a message, yet the connection stays usable.
        QVERIFY(lomag.db.exec(QStringLiteral("DROP FUNCTION dbo.tslZorzor(INTEGER)")));
        const Reply<QList<ItemRow>> missing = noteItems(1);
        QVERIFY(!missing.ok);
        QVERIFY(!missing.error.isEmpty());
        QVERIFY(connectionAlive());

        // The server ends the program's session; the next query fails and connectionAlive then
        // reports false.
        QVERIFY(lomag.dropProgramConnection());
        const Reply<QList<NoteRow>> lost = findNotes(NoteKind::GIN, QDate(2026, 1, 1), QDate(2026, 12, 31));
        QVERIFY(!lost.ok);
        QVERIFY(!connectionAlive());

        // After the connections are closed, a query fails instead of opening the connection again.
        modWMSFunction::closeConnections();
        QVERIFY(!forwarderLink(QStringLiteral("x")).ok);
        QVERIFY(!connectionAlive());
    }
};

PB_TEST_MAIN(TestWarehouseQueries)
#include "tst_warehouse_queries.moc"
