/*
 * Tests the day lists of trips, billings and expenses, the gate pass lookups, the FoldedIndex
 * case-folding search, and the writes made to a listed trip through its rowid. Rows are inserted
 * by table and column name through LocalDb::insertRow rather than through a store's save, so the
 * same trip can be stored twice and unset columns stay NULL. seed() builds one shared data set
 * whose days are stored out of order. Each test works in a fresh TempAppFolder, and cleanup closes
 * the database after it.
 */
#include "BillingStore.h"
#include "FoldedIndex.h"
#include "LocalDb.h"
#include "RowMapping.h"
#include "TestSupport.h"
#include "TripExpenseStore.h"
#include "TripStore.h"

#include <QSqlQuery>

namespace {

// Sets only these four TripInfo columns and leaves every other column unset. ECOde holds the gate
// pass and Particulars the customer. The gate pass goes through fromUtf8 because it may hold
// letters beyond ASCII.
void trip(const char *date, const char *plate, const char *gatePass, const char *customer = "Abacus")
{
    QVERIFY(LocalDb::insertRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QLatin1String(date)},
                                                           {QStringLiteral("truckNumber"), QLatin1String(plate)},
                                                           {QStringLiteral("ECOde"), QString::fromUtf8(gatePass)},
                                                           {QStringLiteral("Particulars"), QLatin1String(customer)}})
            > 0);
}

// A billing keeps its date in Loans, its plate in SSS, its gate pass in Phealth and its reference
// in Status, and the readers below read them back from those columns.
void billing(const char *date, const char *plate, const char *gatePass, const char *reference)
{
    QVERIFY(LocalDb::insertRow(QStringLiteral("Billings"), {{QStringLiteral("Loans"), QLatin1String(date)},
                                                           {QStringLiteral("SSS"), QLatin1String(plate)},
                                                           {QStringLiteral("Phealth"), QLatin1String(gatePass)},
                                                           {QStringLiteral("Status"), QLatin1String(reference)}})
            > 0);
}

// The gas oil amount is the column the expense list shows beside each date.
void expense(const char *date, const char *plate, const char *gasOil)
{
    QVERIFY(LocalDb::insertRow(QStringLiteral("TruckTripExpense"), {{QStringLiteral("Tdate"), QLatin1String(date)},
                                                                   {QStringLiteral("PlateNumber"), QLatin1String(plate)},
                                                                   {QStringLiteral("GasOil"), QLatin1String(gasOil)}})
            > 0);
}

// Stored one day after another, mixed: each day's rows must come back in stored order.
void seed()
{
    // Day 05/02 is stored before 05/01, so a list returned in stored order rather than day order
    // would wrongly put G1 ahead of G2.
    trip("05/02/2008", "ABC-123", "G1");
    trip("05/01/2008", "ABC-123", "G2");
    // The plate and gate pass are in lower case, and they still match WNG-777 and G3 when compared
    // ignoring case.
    trip("05/02/2008", "wng-777", "g3");
    // An empty gate pass, which the lists show as "05/03/2008 " with a trailing space.
    trip("05/03/2008", "ABC-123", "");
    // The customer "EMPTY" does not keep this trip out of either trip list.
    trip("05/01/2008", "WNG-777", "G4", "EMPTY");
    trip("5/1/2008", "ABC-123", "G5"); // another form of a date matches no day text
    // Gate pass G1 has two billings that differ only in case. The first one stored, with reference
    // INV-1, is the one lookups return.
    billing("05/02/2008", "ABC-123", "g1", "INV-1");
    billing("05/01/2008", "wng-777", "G1", "INV-2");
    // A billing with an empty reference is found, but it yields an empty text rather than nothing.
    billing("05/02/2008", "ABC-123", "G9", "");
    expense("05/02/2008", "ABC-123", "100");
    // This plate is in lower case, yet it is listed under an ABC-123 filter.
    expense("05/01/2008", "abc-123", "200");
    expense("05/01/2008", "WNG-777", "300");
}

// Row and Columns are deduced separately, so a pointer to a member declared in a base class of Row
// still applies to each row.
template <class Row, class Columns>
QStringList summary(const QList<Row> &rows, QString Columns::*date, QString Columns::*other)
{
    QStringList out;
    for (const Row &r : rows)
        out.append(r.*date + u' ' + r.*other);
    return out;
}

} // namespace

// The list queries of the trip status and trip expense lists, and the writes they make by rowid.
class TestTripLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void rowsOfDaysComeDayByDayInListOrder_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QString>("plate"); // "*" for every truck
        QTest::addColumn<QStringList>("trips");
        QTest::addColumn<QStringList>("billings");
        QTest::addColumn<QStringList>("expenses");
        const QStringList days{"05/01/2008", "05/02/2008", "05/03/2008"};
        // Within each day rows keep their stored order: 05/01 gives G2 then G4, and the 5/1/2008
        // trip G5 matches no day. Billings and expenses follow the same rule.
        QTest::newRow("every truck") << days << "*"
                                     << QStringList{"05/01/2008 G2", "05/01/2008 G4", "05/02/2008 G1", "05/02/2008 g3",
                                                    "05/03/2008 "}
                                     << QStringList{"05/01/2008 G1", "05/02/2008 g1", "05/02/2008 G9"}
                                     << QStringList{"05/01/2008 200", "05/01/2008 300", "05/02/2008 100"};
        // Days come in the order asked, not in date order, so the 05/02 rows precede the 05/01
        // rows.
        QTest::newRow("days in the order given")
            << QStringList{"05/02/2008", "05/01/2008"} << "*"
            << QStringList{"05/02/2008 G1", "05/02/2008 g3", "05/01/2008 G2", "05/01/2008 G4"}
            << QStringList{"05/02/2008 g1", "05/02/2008 G9", "05/01/2008 G1"}
            << QStringList{"05/02/2008 100", "05/01/2008 200", "05/01/2008 300"};
        // The filter abc-123 matches the ABC-123 and abc-123 rows but none of WNG-777 or wng-777.
        QTest::newRow("one plate, any case") << days << "abc-123"
                                             << QStringList{"05/01/2008 G2", "05/02/2008 G1", "05/03/2008 "}
                                             << QStringList{"05/02/2008 g1", "05/02/2008 G9"}
                                             << QStringList{"05/01/2008 200", "05/02/2008 100"};
        // An empty text is a plate filter, not "every truck". No seeded row has an empty plate, so
        // all four lists come back empty.
        QTest::newRow("an empty plate lists trips without one") << days << "" << QStringList() << QStringList()
                                                                << QStringList();
        // Asking for no days yields empty lists from every reader.
        QTest::newRow("no days") << QStringList() << "*" << QStringList() << QStringList() << QStringList();
    }
    void rowsOfDaysComeDayByDayInListOrder()
    {
        QFETCH(QStringList, days);
        QFETCH(QString, plate);
        QFETCH(QStringList, trips);
        QFETCH(QStringList, billings);
        QFETCH(QStringList, expenses);
        TestSupport::TempAppFolder app;
        seed();
        // "*" becomes no filter at all; any other text, the empty one included, filters by plate.
        const std::optional<QString> filter = plate == QStringLiteral("*") ? std::nullopt : std::optional(plate);
        bool ok = false;
        QCOMPARE(summary(TripStore::ofDays(days, filter, &ok), &TripStore::ListedTrip::Tripdate, &TripStore::ListedTrip::ECOde), trips);
        QVERIFY(ok);
        // The status list must return the same trips, in the same order, as the trip list.
        QCOMPARE(summary(TripStore::statusOfDays(days, filter, &ok), &TripStore::StatusTrip::Tripdate,
                         &TripStore::StatusTrip::ECOde),
                 trips);
        QVERIFY(ok);
        QCOMPARE(summary(BillingStore::ofDays(days, filter, &ok), &BillingStore::Billing::Loans,
                         &BillingStore::Billing::Phealth),
                 billings);
        QVERIFY(ok);
        QCOMPARE(summary(TripExpenseStore::ofDays(days, filter, &ok), &TripExpenseStore::Expense::Tdate,
                         &TripExpenseStore::Expense::GasOil),
                 expenses);
        QVERIFY(ok);
    }

    void listedTripsCarryTheirColumnsAndRowid()
    {
        TestSupport::TempAppFolder app;
        trip("05/01/2008", "ABC-123", "G1");
        // Fills the remaining listed columns in place. HS is stored as a number and read back as a
        // double.
        LocalDb::exec(QStringLiteral("UPDATE TripInfo SET Cases = '12', tripamount = '2000', tripconsume = '1500', "
                                     "DS = '800', HS = 450.5"));
        const QList<TripStore::ListedTrip> rows = TripStore::ofDays({QStringLiteral("05/01/2008")}, std::nullopt);
        QCOMPARE(rows.size(), 1);
        const TripStore::ListedTrip &t = rows.first();
        // The rowid carried by the listed trip must lead back to the very row that was listed.
        const TripStore::Trip stored = *TripStore::findById(t.rowid);
        QCOMPARE((QStringList{t.Tripdate, t.truckNumber, t.Particulars, t.Cases, t.ECOde, t.tripamount, t.tripconsume, t.DS}),
                 (QStringList{stored.Tripdate, stored.truckNumber, stored.Particulars, "12", "G1", "2000", "1500", "800"}));
        QCOMPARE(t.HS, 450.5);
    }

    // The first billing of a gate pass gives its reference; a gate pass is matched ignoring case.
    void gatePassesAreLookedUpIgnoringCase()
    {
        TestSupport::TempAppFolder app;
        seed();
        bool ok = false;
        const QList<std::optional<QString>> refs = BillingStore::references(
            {QStringLiteral("G1"), QStringLiteral("g9"), QStringLiteral("G2"), QStringLiteral("g1"), QString()}, &ok);
        QVERIFY(ok);
        // One result per asked pass, in asked order. G1 and g1 both give INV-1, the first of the
        // two G1 billings. g9 gives the empty reference of G9. G2 has a trip but no billing, and
        // the empty pass finds nothing.
        QCOMPARE(refs, (QList<std::optional<QString>>{QStringLiteral("INV-1"), QString(""), std::nullopt,
                                                      QStringLiteral("INV-1"), std::nullopt}));
        const QList<bool> found = TripStore::gatePassesFound(
            {QStringLiteral("g1"), QStringLiteral("G3"), QStringLiteral("G9"), QStringLiteral("G1")}, &ok);
        QVERIFY(ok);
        // A pass is true when any trip holds it in any case. G3 finds the trip g3, while G9 exists
        // only as a billing, so it is false.
        QCOMPARE(found, (QList<bool>{true, true, false, true}));
        // Letters beyond ASCII are matched ignoring case too.
        trip("05/04/2008", "ABC-123", "ÑANDÚ-1");
        QCOMPARE(TripStore::gatePassesFound({QStringLiteral("ñandú-1")}), QList<bool>{true});
    }

    void aLongListFindsEveryTextIgnoringCase()
    {
        // Texts repeated in other letter case, empty ones among them, many more than the table's
        // first size, each found with all its places in order.
        QStringList texts;
        // A fixed linear congruential sequence, so every run builds the same 4000 texts.
        quint32 seed = 5;
        for (int i = 0; i < 4000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // n lies in 0..1499, so with 4000 draws most texts recur several times.
            const int n = int((seed >> 8) % 1500);
            const QString t = QStringLiteral("Gp-%1ñ").arg(n);
            // Every n divisible by 97 gives an empty text. Bit 20 of the state picks upper case,
            // e.g. "GP-12Ñ" instead of "Gp-12ñ".
            texts << (n % 97 == 0 ? QString() : (seed & 0x100000) ? t.toUpper() : t);
        }
        const FoldedIndex index(texts);
        // Asks for the first 300 texts, duplicates and empties included, plus one text never drawn
        // (n stops at 1499) and one in upper case.
        QStringList asked = texts.mid(0, 300);
        asked << QStringLiteral("gp-99999ñ") << QStringLiteral("GP-12Ñ");
        for (const QString &text : asked) {
            QList<int> expected;
            // The brute-force answer: every position whose text equals the asked one ignoring
            // case, in ascending order.
            for (int i = 0; i < texts.size(); ++i)
                if (texts[i].compare(text, Qt::CaseInsensitive) == 0)
                    expected << i;
            QList<int> found;
            // find gives the first matching position, and next steps to each following match; a
            // negative value ends the walk.
            for (int i = index.find(text); i >= 0; i = index.next(i))
                found << i;
            QCOMPARE(found, expected);
        }
    }

    void aListThatCannotBeReadSaysSo()
    {
        TestSupport::TempAppFolder app;
        seed();
        LocalDb::exec(QStringLiteral("DROP TABLE Billings"));
        // ok starts true so that the test sees each failed reader clear it.
        bool ok = true;
        QVERIFY(BillingStore::ofDays({QStringLiteral("05/01/2008")}, std::nullopt, &ok).isEmpty());
        QVERIFY(!ok);
        ok = true;
        // A failed lookup still returns one entry per asked pass, and each entry is nothing.
        QCOMPARE(BillingStore::references({QStringLiteral("G1")}, &ok), QList<std::optional<QString>>{std::nullopt});
        QVERIFY(!ok);
    }

    // Deletes and new dates act on the row of that rowid only, while it still holds the trip as
    // listed (its shown columns), and tell a trip that is gone.
    void writesByRowidWhileTheRowIsTheTripListed()
    {
        TestSupport::TempAppFolder app;
        trip("05/01/2008", "ABC-123", "G1");
        // Two rows with equal columns, told apart only by their rowid.
        trip("05/01/2008", "ABC-123", "G1"); // the same trip twice
        const QList<TripStore::ListedTrip> rows = TripStore::ofDays({QStringLiteral("05/01/2008")}, std::nullopt);
        QCOMPARE(rows.size(), 2);
        const TripStore::StatusTrip first = rows[0];
        const TripStore::StatusTrip second = rows[1];
        QCOMPARE(TripStore::isStored(second), std::optional<bool>(true));

        // Only the second rowid is changed; the first row keeps 05/01/2008.
        QCOMPARE(TripStore::setTripdate(second, QStringLiteral("05/09/2008")), TripStore::DateChange::Changed);
        QCOMPARE(TripStore::findById(second.rowid)->Tripdate, QStringLiteral("05/09/2008"));
        QCOMPARE(TripStore::findById(first.rowid)->Tripdate, QStringLiteral("05/01/2008"));
        // It no longer shows the date it was listed with.
        QCOMPARE(TripStore::isStored(second), std::optional<bool>(false));
        // The row is still there under that rowid, but no longer as listed, so the delete reports
        // Missing rather than Deleted.
        QCOMPARE(TripStore::remove(second), LocalDb::Removal::Missing);

        const TripStore::StatusTrip moved = TripStore::ofDays({QStringLiteral("05/09/2008")}, std::nullopt).first();
        QCOMPARE(TripStore::remove(moved), LocalDb::Removal::Deleted);
        // A second delete of the same listing finds no row.
        QCOMPARE(TripStore::remove(moved), LocalDb::Removal::Missing);
        QCOMPARE(TripStore::setTripdate(moved, QStringLiteral("05/10/2008")), TripStore::DateChange::Missing);

        // A trip of the same day and truck saved next takes the deleted trip's rowid; it is not the
        // trip listed.
        TripStore::Trip other;
        other.Tripdate = QStringLiteral("05/09/2008");
        other.truckNumber = QStringLiteral("ABC-123");
        other.TimeTime = QStringLiteral("2");
        QCOMPARE(TripStore::save(other), LocalDb::Write::Added);
        QVERIFY(TripStore::findById(moved.rowid));
        // The new row has the same day and plate but lacks gate pass G1, so the old listing does
        // not match it.
        QCOMPARE(TripStore::isStored(moved), std::optional<bool>(false));
        QCOMPARE(TripStore::remove(moved), LocalDb::Removal::Missing);
        QCOMPARE(TripStore::setTripdate(moved, QStringLiteral("05/10/2008")), TripStore::DateChange::Missing);
        // The refused date change left the new trip's date untouched.
        QCOMPARE(TripStore::findById(moved.rowid)->Tripdate, QStringLiteral("05/09/2008"));

        // A write the database refuses is a failure, not a missing row.
        QVERIFY(LocalDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON TripInfo BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END"))
                >= 0);
        // Both triggers abort, so every delete and update of TripInfo now fails inside SQLite.
        QVERIFY(LocalDb::exec(QStringLiteral("CREATE TRIGGER refuse2 BEFORE UPDATE ON TripInfo BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END"))
                >= 0);
        // Failed, unlike Missing, means the row matched its listing but the database refused the
        // write; its date stays 05/01/2008.
        QCOMPARE(TripStore::remove(first), LocalDb::Removal::Failed);
        QCOMPARE(TripStore::setTripdate(first, QStringLiteral("05/09/2008")), TripStore::DateChange::Failed);
        QCOMPARE(TripStore::findById(first.rowid)->Tripdate, QStringLiteral("05/01/2008"));
    }

    // A column stored empty is not one stored as NULL: each is listed and matched as stored.
    void emptyAndNullKeysAreMatchedAsStored()
    {
        TestSupport::TempAppFolder app;
        trip("05/01/2008", "ABC-123", "G1"); // no cases (NULL)
        // The second row stores empty text in each shown column, including Cases, where the first
        // row holds NULL.
        QVERIFY(LocalDb::exec(QStringLiteral("INSERT INTO TripInfo (Tripdate, truckNumber, ECOde, Particulars, Cases) "
                                             "VALUES ('05/01/2008', '', '', '', '')"))
                == 1);
        const QList<TripStore::ListedTrip> rows = TripStore::ofDays({QStringLiteral("05/01/2008")}, std::nullopt);
        QCOMPARE(rows.size(), 2);
        // Each row must match itself. A plain SQL equality test never holds for NULL, so the NULL
        // Cases row needs its own handling.
        for (const TripStore::ListedTrip &t : rows)
            QCOMPARE(TripStore::isStored(t), std::optional<bool>(true));
        // Deleting the empty-text row first must leave the NULL row in place for its own delete.
        QCOMPARE(TripStore::remove(rows[1]), LocalDb::Removal::Deleted);
        QCOMPARE(TripStore::remove(rows[0]), LocalDb::Removal::Deleted);
    }
};

PB_TEST_MAIN(TestTripLists)
#include "tst_trip_lists.moc"
