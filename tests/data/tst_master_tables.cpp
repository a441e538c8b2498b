/*
 * Checks the stores for master data against a fresh temporary application folder in each test, and
 * `cleanup` closes the database after each one. Most tests seed rows straight through
 * `LocalDb::insertRow` and then read or write them through a store, so each check tests the store
 * and not the seeding. One data-driven test walks a shared table of list readers. `refuse`
 * installs an SQLite trigger that aborts chosen writes, which lets the failure paths be driven
 * without touching the stores.
 */
#include "CustomerStore.h"
#include "ListStore.h"
#include "LocalDb.h"
#include "RowMapping.h"
#include "SalaryPeriodStore.h"
#include "TestSupport.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "WageRateStore.h"

#include <functional>

using LocalDb::Removal;
using LocalDb::Write;

namespace {

// One list reader: the table and column it reads, and the store function that returns that column.
// The function reports success through its bool pointer.
struct ListCase
{
    const char *table;
    const char *column;
    std::function<QStringList(bool *)> read;
};

// Every list a window loads: one column of every row of its table.
const QList<ListCase> &lists()
{
    // A function-local static builds the table once, so the `_data` function and the test body
    // index the same entries.
    static const QList<ListCase> cases{
        {"Origin", "Originname", ListStore::origins},
        {"TruckWheel", "TruckTypes", ListStore::truckTypes},
        {"Personels", "PersonelsType", ListStore::personnelGroups},
        {"TruckPersonel", "PlateNumber", TruckStore::plates},
        {"Cwages", "Customer", CustomerStore::names},
        {"PointOrigin", "POriginName", WageRateStore::routes},
        {"DateCover", "CoveredDate", SalaryPeriodStore::periods},
        {"TripInfo", "Tripdate", [](bool *ok) { return TripStore::tripDates(ok); }},
    };
    return cases;
}

// Creates a trigger with the fixed name "refuse" from the given timing text. For example, "BEFORE
// INSERT ON Cwages" becomes "CREATE TRIGGER refuse BEFORE INSERT ON Cwages BEGIN SELECT
// RAISE(ABORT, 'refused'); END". Because the name is fixed, it can be used once per database. A
// negative result from `exec` fails the check, with the timing text as the message.
void refuse(const char *when)
{
    QVERIFY2(LocalDb::exec(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(when)
                           + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                 >= 0,
             when);
}

} // namespace

// The master data: lists, trucks and crews, customers, wage routes and their rates.
class TestMasterTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function, so the next temporary folder starts with a closed
    // connection.
    void cleanup() { LocalDb::close(); }

    void listsKeepStoredOrderAndReadMissingValuesEmpty_data()
    {
        QTest::addColumn<int>("list");
        // Each row is named after its table and carries only the index into `lists()`.
        for (int i = 0; i < lists().size(); ++i)
            QTest::newRow(lists().at(i).table) << i;
    }
    void listsKeepStoredOrderAndReadMissingValuesEmpty()
    {
        QFETCH(int, list);
        const ListCase &c = lists().at(list);
        TestSupport::TempAppFolder app;
        // The third value is a null variant. The expected result keeps insertion order ("Zeta"
        // stays before "alpha", so nothing is sorted), and the null reads back as an empty string.
        for (const QVariant &v : {QVariant(QStringLiteral("Zeta")), QVariant(QStringLiteral("alpha")), QVariant(),
                                  QVariant(QStringLiteral("Mid"))})
            QVERIFY(LocalDb::insertRow(QLatin1String(c.table), {{QLatin1String(c.column), v}}) > 0);
        bool ok = false;
        QCOMPARE(c.read(&ok), (QStringList{"Zeta", "alpha", "", "Mid"}));
        QVERIFY(ok);
    }

    void truckIsSavedUnderItsStoredPlateAndRemovedOnce()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::insertRow(QStringLiteral("TruckPersonel"), {{QStringLiteral("PlateNumber"), QStringLiteral("OLD-1")}}) > 0);
        bool ok = false;
        // Asking for "old-1" finds the row stored as "OLD-1", so the plate look-up ignores case.
        // Columns that were never written read as a null `TotalPerson` and an empty `Driver`.
        const auto bare = TruckStore::find(QStringLiteral("old-1"), &ok);
        QVERIFY(ok && bare);
        QVERIFY(bare->TotalPerson.isNull());
        QCOMPARE(bare->Driver, QString());

        TruckStore::Truck truck;
        truck.PlateNumber = QStringLiteral("NEW-7");
        truck.Tructype = QStringLiteral("Forward");
        truck.Driver = QStringLiteral("Ana Lim");
        truck.Helper = {QStringLiteral("Ben Go"), QStringLiteral("Carl Uy"), QString(), QString(), QString()};
        truck.TotalPerson = 3;
        truck.Perdonels = QStringLiteral("694 QUARLO (Tremo)");
        // No stored plate matches "NEW-7", so the save adds a row.
        QCOMPARE(TruckStore::save(truck), Write::Added);
        QCOMPARE(TruckStore::find(QStringLiteral("NEW-7"))->TotalPerson.toInt(), 3);

        // "new-7" matches the stored "NEW-7" regardless of case, so this save updates. `plates()`
        // afterwards still shows "NEW-7", so the stored spelling is kept.
        truck.PlateNumber = QStringLiteral("new-7");
        truck.Driver = QStringLiteral("Ana Lim-Cruz");
        // Clearing the second helper must clear the stored value too, not leave the old "Carl Uy".
        truck.Helper[1].clear();
        truck.TotalPerson = 2;
        QCOMPARE(TruckStore::save(truck), Write::Updated);
        QCOMPARE(TruckStore::plates(), (QStringList{"OLD-1", "NEW-7"}));
        const auto stored = TruckStore::find(QStringLiteral("NEW-7"));
        QCOMPARE(stored->Driver, QStringLiteral("Ana Lim-Cruz"));
        QCOMPARE(stored->Helper[1], QString());
        QCOMPARE(stored->TotalPerson.toInt(), 2);
        // A trailing blank is not trimmed away, so this look-up finds nothing.
        QVERIFY(!TruckStore::find(QStringLiteral("NEW-7 ")));

        // Removal ignores case. The second call finds nothing left to delete and reports
        // `Missing`.
        QCOMPARE(TruckStore::remove(QStringLiteral("New-7")), Removal::Deleted);
        QCOMPARE(TruckStore::remove(QStringLiteral("NEW-7")), Removal::Missing);
        QCOMPARE(TruckStore::plates(), QStringList{"OLD-1"});
    }

    void customerKeepsItsStoredNameAndMissingValues()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("Bare")}}) > 0);
        // The name look-up ignores case. The wage and source columns, never written, read as
        // `std::nullopt`.
        const auto bare = CustomerStore::find(QStringLiteral("BARE"));
        QVERIFY(bare);
        QVERIFY(!bare->Wages && !bare->Source);

        CustomerStore::CustomerRow c;
        c.Customer = QStringLiteral("Acme Supply");
        c.Wages = QStringLiteral("North Route");
        c.Source = QStringLiteral(""); // an empty text, not a missing one
        QCOMPARE(CustomerStore::save(c), Write::Added);
        // An empty text is stored as an empty string and reads back as an engaged optional, unlike
        // the bare row's `nullopt`.
        QCOMPARE(CustomerStore::find(QStringLiteral("acme supply"))->Source, std::optional<QString>(QString()));

        // An upper-case name still matches, so the save updates. `all()` then shows that the
        // stored name "Acme Supply" keeps its spelling while the other columns take the new
        // values.
        c.Customer = QStringLiteral("ACME SUPPLY");
        c.Wages = QStringLiteral("South Route");
        c.Source = QStringLiteral("Port");
        QCOMPARE(CustomerStore::save(c), Write::Updated);
        const auto all = CustomerStore::all();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1).Customer, QStringLiteral("Acme Supply"));
        QCOMPARE(all.at(1).Wages, std::optional<QString>(QStringLiteral("South Route")));
        QCOMPARE(all.at(1).Source, std::optional<QString>(QStringLiteral("Port")));

        // Deleting needs the customer's own wage route.
        QCOMPARE(CustomerStore::remove(QStringLiteral("Acme Supply"), QStringLiteral("North Route")), Removal::Missing);
        // Both the name and the route match regardless of case.
        QCOMPARE(CustomerStore::remove(QStringLiteral("acme supply"), QStringLiteral("south route")), Removal::Deleted);
        QCOMPARE(CustomerStore::names(), QStringList{"Bare"});
    }

    void aRefusedWriteIsFailedAndKeepsTheRow_data()
    {
        QTest::addColumn<QString>("refused");
        // Each row gives the trigger's timing and table. The flag picks whether a truck or a
        // customer is written.
        QTest::addColumn<bool>("truck"); // a truck, else a customer
        QTest::newRow("truck added") << "BEFORE INSERT ON TruckPersonel" << true;
        QTest::newRow("truck rewritten") << "BEFORE UPDATE ON TruckPersonel" << true;
        QTest::newRow("customer added") << "BEFORE INSERT ON Cwages" << false;
        QTest::newRow("customer rewritten") << "BEFORE UPDATE ON Cwages" << false;
    }
    void aRefusedWriteIsFailedAndKeepsTheRow()
    {
        QFETCH(QString, refused);
        QFETCH(bool, truck);
        TestSupport::TempAppFolder app;
        // For the UPDATE cases, a row keyed "K-1" is seeded first so that the save takes its
        // update path. For the INSERT cases the table is empty, so the save tries to add.
        const bool rewritten = refused.contains(QLatin1String("UPDATE"));
        const QString table = truck ? QStringLiteral("TruckPersonel") : QStringLiteral("Cwages");
        const QString key = truck ? QStringLiteral("PlateNumber") : QStringLiteral("Customer");
        if (rewritten)
            QVERIFY(LocalDb::insertRow(table, {{key, QStringLiteral("K-1")}}) > 0);
        refuse(refused.toLatin1().constData());
        // The snapshot taken before the save proves the failed save left every row as it was.
        const auto before = LocalDb::selectRows(table);
        if (truck) {
            TruckStore::Truck t;
            t.PlateNumber = QStringLiteral("K-1");
            t.Driver = QStringLiteral("Someone");
            QCOMPARE(TruckStore::save(t), Write::Failed);
        } else {
            CustomerStore::CustomerRow c;
            c.Customer = QStringLiteral("K-1");
            c.Wages = QStringLiteral("North Route");
            QCOMPARE(CustomerStore::save(c), Write::Failed);
        }
        QCOMPARE(LocalDb::selectRows(table), before);
    }

    void routeAndItsRatesAreSavedTogether()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(LocalDb::insertRow(QStringLiteral("PointOrigin"), {{QStringLiteral("POriginName"), QStringLiteral("North Route")}}) > 0);
        auto rates = [](const char *type, const char *driver, const char *helper1) {
            WageRateStore::Rates r;
            r.TruckTypes = QLatin1String(type);
            r.DriverSalary = QLatin1String(driver);
            r.Helper[0] = QLatin1String(helper1);
            return r;
        };
        // The first save creates "East Route" with two rates. The driver pay is kept as the given
        // text "1,500.00".
        QVERIFY(WageRateStore::saveRoute(QStringLiteral("East Route"), {rates("10 Wheels", "1,500.00", "450"), rates("ELF", "", "")}));
        // "east ROUTE" matches "East Route" regardless of case, so no second route appears. The
        // expected rows show the effect: the "10 wheels" rate overwrites the stored "10 Wheels"
        // row but keeps its type and route spelling, and it clears that row's first helper. ELF is
        // left untouched. "Forward" is added with the route text as given.
        QVERIFY(WageRateStore::saveRoute(QStringLiteral("east ROUTE"), {rates("10 wheels", "1600", ""), rates("Forward", "900", "")}));
        QCOMPARE(WageRateStore::routes(), (QStringList{"North Route", "East Route"}));

        QStringList stored;
        for (const QSqlRecord &r : LocalDb::selectRows(QStringLiteral("SalariesWages"))) {
            const auto row = LocalDb::fromRecord<WageRateStore::Rates>(r);
            stored.append(QStringList{row.POriginCode, row.TruckTypes, row.DriverSalary, row.Helper[0]}.join(u'|'));
        }
        QCOMPARE(stored, (QStringList{"East Route|10 Wheels|1600|", "East Route|ELF||", "east ROUTE|Forward|900|"}));
        bool ok = false;
        // Route and truck type both match regardless of case, and the result carries the stored
        // spelling "ELF".
        QCOMPARE(WageRateStore::find(QStringLiteral("EAST ROUTE"), QStringLiteral("elf"), &ok)->TruckTypes, QStringLiteral("ELF"));
        QVERIFY(ok);
        // A missing rate is `nullopt` with `ok` still true, so not finding a rate is not an error.
        QVERIFY(!WageRateStore::find(QStringLiteral("North Route"), QStringLiteral("ELF"), &ok) && ok);

        // A refused row keeps the route and the rows before it out as well.
        refuse("BEFORE INSERT ON SalariesWages WHEN NEW.TruckTypes = '4 WHEELS'");
        // Only the second rate hits the trigger. The route is still missing afterwards and three
        // rate rows remain, so the first rate row was rolled back along with it.
        QVERIFY(!WageRateStore::saveRoute(QStringLiteral("West Route"), {rates("10 Wheels", "1", ""), rates("4 WHEELS", "2", "")}));
        QCOMPARE(WageRateStore::routes().size(), 2);
        QCOMPARE(LocalDb::selectRows(QStringLiteral("SalariesWages")).size(), 3);
    }

    void crewMemberHasThePlateOfTheFirstTruckFound()
    {
        TestSupport::TempAppFolder app;
        // Seeds a truck with its plate, driver and third helper only.
        const auto truck = [](const char *plate, const char *driver, const char *helper3) {
            QVERIFY(LocalDb::insertRow(QStringLiteral("TruckPersonel"), {{QStringLiteral("PlateNumber"), QLatin1String(plate)},
                                                                         {QStringLiteral("Driver"), QLatin1String(driver)},
                                                                         {QStringLiteral("Helper3"), QLatin1String(helper3)}}) > 0);
        };
        truck("ABC-123", "Juan Cruz", "Pedro Reyes");
        truck("WNG-777", "Pedro Reyes", "Ana Lim");
        bool ok = false;
        // "Pedro Reyes" is the third helper of ABC-123 and the driver of WNG-777. The first truck
        // in stored order wins, and the name matches regardless of case.
        QCOMPARE(TruckStore::plateOfCrewMember(QStringLiteral("pedro reyes"), &ok), std::optional<QString>(QStringLiteral("ABC-123")));
        QVERIFY(ok);
        QCOMPARE(TruckStore::plateOfCrewMember(QStringLiteral("Ana Lim")), std::optional<QString>(QStringLiteral("WNG-777")));
        // A name that is on no truck gives `nullopt`.
        QCOMPARE(TruckStore::plateOfCrewMember(QStringLiteral("Nobody")), std::nullopt);
    }
};

PB_TEST_MAIN(TestMasterTables)
#include "tst_master_tables.moc"
