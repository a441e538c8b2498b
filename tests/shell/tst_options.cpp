/*
 * Tests LoadWMSOptions, LoadOwnCompany and modWMSFunction::warehouseId. The database test fills
 * dbo.tslWMSOptions and dbo.Kontrahent in a PostgreSQL warehouse database, opens the warehouse
 * connection, runs the loader, then snapshots the module's globals into a Loaded value and
 * compares it field by field. The database test skips when PostgreSQL is missing, while the
 * id-parsing and no-connection tests run either way. StartupFixture::reset runs after every test
 * function and data row.
 */
#include "StartupFixture.h"

using namespace modWMSFunction;

namespace {

// Snapshot of the globals the loaders fill, usable as a test data column once registered below.
struct Loaded
{
    int warehouseId;
    QString grnPrefix, nameOnDocuments, ginFilePath, poFilePath, certsText, companyName, companyAddress;
};

// Copies the globals at the moment of the call, so it must run after LoadWMSOptions.
Loaded loaded()
{
    return {iActiveWarehouseID, sGRNPrefix, sNameOnDocuments, sGinFilePath, sPOFilePath, sCertsPrintoutText,
            sCompanyName, sCompanyAddress};
}

} // namespace

Q_DECLARE_METATYPE(Loaded)

class TestOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::WarehouseDb> db;

private Q_SLOTS:
    // Without PostgreSQL db stays null, so the database test has to skip before using it.
    void initTestCase()
    {
        if (!TestSupport::postgresAvailable())
            return;
        db = std::make_unique<TestSupport::WarehouseDb>();
        QVERIFY2(db->isValid(), qPrintable(db->error()));
    }
    void cleanupTestCase() { db.reset(); }
    void cleanup() { StartupFixture::reset(); }

    void optionsAndCompanyFromTheWarehouse_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<Loaded>("expected");
        // Kontrahent row 1 is the own company, with blanks around every field; row 2 is another
        // party that never shows up in the results.
        const QString company = QStringLiteral(
            "INSERT INTO dbo.Kontrahent VALUES (1, '  Own Co  ', ' Main St 1 ', ' 1000 ', ' Metro ');"
            "INSERT INTO dbo.Kontrahent VALUES (2, 'Customer', 'Side St', '2000', 'Town');");
        // GRNPrefix, NameOnDocuments and the company parts are trimmed, while GinFilePath and
        // CertsPrintoutText keep their blanks; the address is "Address: " then street, postcode
        // and city joined by commas.
        QTest::newRow("one row, trimmed where it should be")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix, NameOnDocuments, "
                              "GinFilePath, POFilePath, CertsPrintoutText) VALUES (7, ' GRN- ', ' Own Co ', "
                              "' D:\\Gin Files\\ ', 'D:\\PO\\', ' {CertPrefix} of {DateofDocument} ');")
                   + company
            << Loaded{7, "GRN-", "Own Co", " D:\\Gin Files\\ ", "D:\\PO\\", " {CertPrefix} of {DateofDocument} ",
                      "Own Co", "Address: Main St 1,1000,Metro"};
        // Only the last row counts, so FIRST's GinFilePath is lost and unset columns read as empty
        // strings.
        QTest::newRow("two rows, the last one wins")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix, GinFilePath) "
                              "VALUES (1, 'FIRST', 'D:\\First\\');"
                              "INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (2, 'SECOND');")
                   + company
            << Loaded{2, "SECOND", "", "", "", "", "Own Co", "Address: Main St 1,1000,Metro"};
        // A NULL id leaves the id at 0 and even the company unread.
        QTest::newRow("NULL warehouse id leaves everything empty")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (NULL, 'GRN');")
                   + company
            << Loaded{0, "", "", "", "", "", "", ""};
        // 40000 must come through unchanged rather than wrap, so the id needs more than 16 bits.
        QTest::newRow("warehouse id beyond a 16-bit number")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (40000, 'GRN');")
                   + company
            << Loaded{40000, "GRN", "", "", "", "", "Own Co", "Address: Main St 1,1000,Metro"};
        // The first row's values remain, but the NULL id that follows still leaves the company
        // empty.
        QTest::newRow("a second row with NULL id keeps the first row")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (4, 'KEPT');"
                              "INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (NULL, 'LOST');")
                   + company
            << Loaded{4, "KEPT", "", "", "", "", "", ""};
        // A NULL street becomes an empty part, giving "Address: ,1000,Metro".
        QTest::newRow("NULL street")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID) VALUES (1);"
                              "INSERT INTO dbo.Kontrahent VALUES (1, 'Own Co', NULL, '1000', 'Metro');")
            << Loaded{1, "", "", "", "", "", "Own Co", "Address: ,1000,Metro"};
        // With no options rows the id stays 0, yet the company is still read, unlike with a NULL
        // id.
        QTest::newRow("empty options table still reads the company")
            << company << Loaded{0, "", "", "", "", "", "Own Co", "Address: Main St 1,1000,Metro"};
        // Without Kontrahent row 1 both company fields stay empty.
        QTest::newRow("no own company row")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix) VALUES (5, 'GRN');"
                              "INSERT INTO dbo.Kontrahent VALUES (2, 'Customer', 'Side St', '2000', 'Town');")
            << Loaded{5, "GRN", "", "", "", "", "", ""};
        // A NULL name leaves the address empty too.
        QTest::newRow("NULL company name")
            << QStringLiteral("INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID) VALUES (5);"
                              "INSERT INTO dbo.Kontrahent VALUES (1, NULL, 'Main St 1', '1000', 'Metro');")
            << Loaded{5, "", "", "", "", "", "", ""};
    }
    void optionsAndCompanyFromTheWarehouse()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        QFETCH(QString, rows);
        QFETCH(Loaded, expected);
        // Both tables are emptied first, so each row's inserts are the only data present.
        QVERIFY2(db->exec(QStringLiteral("DELETE FROM dbo.tslWMSOptions; DELETE FROM dbo.Kontrahent;\n") + rows),
                 qPrintable(db->error()));
        QVERIFY(WarehouseConnection::open(kLomagConnection, db->values(), kConnectionTimeOut));

        LoadWMSOptions();

        const Loaded got = loaded();
        QCOMPARE(got.warehouseId, expected.warehouseId);
        QCOMPARE(got.grnPrefix, expected.grnPrefix);
        QCOMPARE(got.nameOnDocuments, expected.nameOnDocuments);
        QCOMPARE(got.ginFilePath, expected.ginFilePath);
        QCOMPARE(got.poFilePath, expected.poFilePath);
        QCOMPARE(got.certsText, expected.certsText);
        QCOMPARE(got.companyName, expected.companyName);
        QCOMPARE(got.companyAddress, expected.companyAddress);
    }

    // Valid ids span the full signed 32-bit range, blanks around allowed; 2147483648 overflows and
    // is rejected, as are empty and partly numeric text.
    void warehouseIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("id");
        QTest::newRow("small") << "7" << true << 7;
        QTest::newRow("beyond 16 bits") << "40000" << true << 40000;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("blanks around") << " 12 " << true << 12;
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("not a number") << "12a" << false << 0;
    }
    void warehouseIds()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, id);
        const std::optional<qint32> got = modWMSFunction::warehouseId(text);
        QCOMPARE(got.has_value(), valid);
        if (valid)
            QCOMPARE(*got, id);
    }

    void withoutWarehouseConnectionNothingIsRead()
    {
        // Preset so an unchanged value proves nothing was read, which an empty result from empty
        // tables would not show.
        sGRNPrefix = QStringLiteral("untouched");
        LoadWMSOptions();
        QCOMPARE(sGRNPrefix, QStringLiteral("untouched"));
        QVERIFY(sCompanyName.isEmpty());
        QVERIFY(!LoadOwnCompany());
    }
};

PB_TEST_MAIN(TestOptions)
#include "tst_options.moc"
