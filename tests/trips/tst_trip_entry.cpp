/*
 * Drives the trip entry window through its widgets as a user would and checks what it shows, which
 * dialogs it raises and which rows it writes. Each test builds its own Fixture, seeds tables with
 * insert() where it needs to, calls open(), and then types, presses keys and clicks. Stored rows
 * are read back with rows() or LocalDb::firstRow. Dialogs are read back from the fixture's
 * responder records. Most look-ups in the window run on Enter, so many checks look at which widget
 * holds the focus after a keystroke. enterTrip is the shared path that fills a complete new trip.
 */
#include "tst_trip_support.h"

#include "ChildHost.h"
#include "XANTitleBar.h"

#include <QPointer>

using namespace TripTest;

class TestTripEntry : public QObject
{
    Q_OBJECT

    static QString message(const Fixture &f, int i) { return f.responder.records(Platform::DialogRecord::Message).at(i).text; }
    static QString title(const Fixture &f, int i) { return f.responder.records(Platform::DialogRecord::Message).at(i).title; }
    static int messages(const Fixture &f) { return int(f.responder.records(Platform::DialogRecord::Message).size()); }

    // Plate, origin, customer by type-ahead, cases and allowance of a new trip.
    static void enterTrip(Fixture &f)
    {
        // The plate comes first because choosing it fills the crew that the customer look-up later
        // prices. ABC-123 counts two helpers.
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Combo5", QStringLiteral("Manila"));
        f.type("Combo10", QStringLiteral("Delivery"));
        f.type("Text9", QStringLiteral("ab"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading")); // completed from the list
        // Enter on the completed name looks the customer up. It appends the bracketed count and
        // fills the route, depot and rates that fullTripIsSavedWithItsRow checks.
        f.pressEnter("Text9");
        f.type("Text12", QStringLiteral("120"));
        f.type("Text13", QStringLiteral("2000"));
    }

private Q_SLOTS:
    // A freshly opened window shows today's date, trip number 1, the current period and the firm.
    // The list counts are those of the rows the fixture provides.
    void opensWithListsAndANewTrip()
    {
        Fixture f;
        f.open();
        QCOMPARE(f.text("Combo3"), today());
        QCOMPARE(f.text("Combo1"), QStringLiteral("1"));
        QCOMPARE(f.combo("Combo1")->count(), 5);
        QCOMPARE(f.text("Combo9"), Period);
        QCOMPARE(f.combo("Combo9")->count(), 2);
        QCOMPARE(f.text("Combo2"), Firm);
        QCOMPARE(f.combo("Combo2")->count(), 2);
        QCOMPARE(f.combo("Combo4")->itemText(1), QStringLiteral("WNG-777"));
        QCOMPARE(f.combo("Combo7")->count(), 2);
        QCOMPARE(f.combo("Combo8")->count(), 3);
        QCOMPARE(f.combo("Combo5")->count(), 2);
        QCOMPARE(f.combo("Combo10")->count(), 4);
        QCOMPARE(f.get<QListWidget>("List1")->count(), 2);
        // The gate-pass label starts at six zeros, and that is what is saved as ECOde when nothing
        // else is entered.
        QCOMPARE(f.text("labelGpass"), QStringLiteral("000000"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Trip Entry"));
        // These panels and the customer list stay hidden until focus, a look-up or a save shows
        // them.
        for (const char *hidden : {"TRStatus", "sts", "CompanyEX", "GPass", "List1"})
            QVERIFY2(f.get(hidden)->isHidden(), hidden);
        QCOMPARE(f.backColor("Text9"), 0xE0E0E0u);
    }

    void oneCustomerIsListedToo()
    {
        // With Fixture(false) there is no current period. The customer row goes in before open(),
        // so the window's list holds just that one entry.
        Fixture f(false);
        insert("Cwages", {{"Customer", "Only Customer"}});
        f.open();
        QCOMPARE(f.get<QListWidget>("List1")->count(), 1);
        // No current period: the covered date stays empty and Save Trip refuses.
        QCOMPARE(f.text("Combo9"), QString());
        // The empty period is refused with the same null-key message used for the other key
        // fields, and nothing is written.
        f.click("StyledButton3");
        QCOMPARE(f.responder.messages(), QStringList{"Invalid Null.. Please check the date.."});
        QVERIFY(rows("TripInfo").isEmpty());
    }

    void fullTripIsSavedWithItsRow()
    {
        Fixture f;
        f.open();
        enterTrip(f);
        // The number in brackets matches the plate's helper count in these tests: (2) for ABC-123,
        // (3) for WNG-777 and (0) with no plate chosen.
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (2)"));
        QCOMPARE(f.text("Combo7"), QStringLiteral("North Route"));
        QCOMPARE(f.text("Text6"), QStringLiteral("Depot A"));
        // Text7 is the driver's rate and Text8 the rate per helper for two helpers on a 10 Wheels
        // truck. The pay boxes copy them, one box per counted helper, and the rest stay empty.
        QCOMPARE(f.text("Text7"), QStringLiteral("800"));
        QCOMPARE(f.text("Text8"), QStringLiteral("450"));
        for (const char *pay : {"Text21"})
            QCOMPARE(f.text(pay), QStringLiteral("800"));
        for (const char *pay : {"Text22", "Text23"})
            QCOMPARE(f.text(pay), QStringLiteral("450"));
        for (const char *pay : {"Text25", "Text26", "Text27"})
            QCOMPARE(f.text(pay), QString());

        f.click("StyledButton3");
        // The empty list shows that the save raised no dialog at all.
        QCOMPARE(f.responder.messages(), QStringList());
        const auto trips = rows("TripInfo");
        QCOMPARE(trips.size(), 1);
        const QSqlRecord r = trips.first();
        const QList<std::pair<const char *, QString>> expected{
            {"PersonelTypes", Firm}, {"Tripdate", today()}, {"truckNumber", "ABC-123"}, {"TimeTime", "1"},
            {"tripamount", "2000"}, {"coverdate", Period}, {"TPO", "Manila"}, {"Cases", "120"},
            {"Particulars", "Abacus Trading   (2)"}, {"Status", "Delivery"}, {"WT", "North Route"},
            {"TType", "10 Wheels"}, {"DS", "800"}, {"tripconsume", ""}, {"ECOde", "000000"}, {"Return", "0"},
            {"Driver", "Juan Cruz"}, {"H1", "Pedro Reyes"}, {"H2", "Jose Santos"}, {"H3", ""}, {"H4", ""}, {"H5", ""}};
        // QVERIFY2 names the column whose text differs.
        for (const auto &[column, value] : expected)
            QVERIFY2(r.value(QLatin1String(column)).toString() == value, column);
        // HS is the helpers' total, two helpers at 450 giving 900, and it is stored as a double
        // rather than as text.
        QCOMPARE(r.value("HS").toDouble(), 900.0);
        QCOMPARE(r.value("HS").typeId(), QMetaType::Double);
        // A trip not yet on file opens the salary panel and now shows as on file.
        QVERIFY(f.get("sts")->isVisible());
        QCOMPARE(f.text("Label16"), QStringLiteral("Juan Cruz   =   800"));
        QCOMPARE(f.text("Label17"), QStringLiteral("Pedro Reyes   =   450"));
        QCOMPARE(f.text("Label36"), QStringLiteral("   =   "));
        QVERIFY(f.get("TRStatus")->isVisible());
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Trip Returned"));
    }

    void savingTheSameTripAgainRewritesItsRow()
    {
        Fixture f;
        f.open();
        enterTrip(f);
        f.click("StyledButton3");
        // The panel is hidden by hand, so the check after the second save shows whether that save
        // opened it again.
        f.get("sts")->hide();
        f.type("Text13", QStringLiteral("2500"));
        // Blanks around the key find the same row.
        f.type("Combo4", QStringLiteral("  ABC-123 "));
        f.click("StyledButton3");
        const auto trips = rows("TripInfo");
        QCOMPARE(trips.size(), 1);
        QCOMPARE(trips.first().value("tripamount").toString(), QStringLiteral("2500"));
        QCOMPARE(trips.first().value("truckNumber").toString(), QStringLiteral("ABC-123"));
        QVERIFY(f.get("sts")->isHidden()); // the trip is on file: no salary panel
        // Another personnel group is another trip.
        f.type("Combo2", QStringLiteral("Other Firm"));
        f.click("StyledButton3");
        QCOMPARE(rows("TripInfo").size(), 2);
    }

    void helpersPayFollowsTheHelperCount_data()
    {
        QTest::addColumn<QStringList>("helpers");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("hs");
        // The rate follows the counted helpers (none gives an empty rate, one gives 500, three
        // give 400), and HS is the count times the rate, so three at 400 give 1200.
        QTest::newRow("no helper") << QStringList{"", "", "", "", ""} << QString() << 0.0;
        QTest::newRow("one helper") << QStringList{"Pedro Reyes", "", "", "", ""} << "500" << 500.0;
        // Boxes 1 and 3 filled count as three helpers, because the count runs to the last filled
        // box rather than counting the names.
        QTest::newRow("three by a gap") << QStringList{"Pedro Reyes", "", "Jose Santos", "", ""} << "400" << 1200.0;
    }
    void helpersPayFollowsTheHelperCount()
    {
        QFETCH(QStringList, helpers);
        QFETCH(QString, rate);
        QFETCH(double, hs);
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        // The five helper boxes in crew order. setText skips the key handlers, so only the route
        // look-up below recounts.
        const char *boxes[] = {"Text1", "Text2", "Text10", "Text4", "Text11"};
        for (int i = 0; i < 5; ++i)
            f.edit(boxes[i])->setText(helpers.at(i));
        f.type("Combo7", QStringLiteral("North Route"), true); // the wage-route look-up recounts
        QVERIFY(f.hasFocus("Combo5"));
        QCOMPARE(f.text("Text8"), rate);
        f.click("StyledButton3");
        // The stored HS is the helper count times the rate shown in Text8.
        QCOMPARE(rows("TripInfo").first().value("HS").toDouble(), hs);
    }

    // A found trip's balance is the allowance less the expenses to the even cent, on a half,
    // beside one and negative; the expenses then follow from it. The halves are exact in binary,
    // so that half to even, half up and half away from zero each give another figure.
    void aFoundTripsBalanceTakesItsHalvesToEven_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("expenses");
        // 0.125 gives 0.12 and 0.375 gives 0.38, the even digit in each case. The expenses are
        // then the allowance less the balance: 0.125 − 0.12 = 0.005.
        QTest::newRow(".125") << "0.125" << "" << "0.12" << "0.005";
        QTest::newRow(".375") << "0.375" << "" << "0.38" << "-0.005";
        QTest::newRow(".625") << "0.625" << "" << "0.62" << "0.005";
        // An empty allowance counts as zero: −0.125 rounds to −0.12, and the expenses come to 0 −
        // (−0.12) = 0.12.
        QTest::newRow("-.125") << "" << "0.125" << "-0.12" << "0.12";
        QTest::newRow("-.375") << "0" << "0.375" << "-0.38" << "0.38";
        // The expenses shown come from the rounded balance, not from the stored consumption: 100 −
        // 0.12 = 99.88 rather than 99.875.
        QTest::newRow("a difference of .125") << "100" << "99.875" << "0.12" << "99.88";
        // Separators are read as part of the number: 1500.625 − 1000 = 500.625, which rounds to
        // 500.62. The expenses are 1500.625 − 500.62 = 1000.005, shown without separators.
        QTest::newRow("grouped, 500.625") << "1,500.625" << "1,000" << "500.62" << "1000.005";
        // Off the half, the value rounds to the nearest cent either way.
        QTest::newRow(".124") << "2.124" << "" << "2.12" << "0.004";
        QTest::newRow(".126") << "2.126" << "" << "2.13" << "-0.004";
    }
    void aFoundTripsBalanceTakesItsHalvesToEven()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, consumed);
        QFETCH(QString, balance);
        QFETCH(QString, expenses);
        Fixture f;
        // The stored trip has the plate, date and trip number that are typed below, so the search
        // on Enter in Combo1 finds it.
        insert("TripInfo", {{"PersonelTypes", Firm}, {"Tripdate", "03/02/2026"}, {"truckNumber", "ABC-123"},
                            {"TimeTime", "2"}, {"tripamount", allowance}, {"coverdate", Period},
                            {"tripconsume", consumed}, {"Return", "0"}, {"Driver", "Juan Cruz"}});
        f.open();
        f.type("Combo4", QStringLiteral("ABC-123"));
        f.type("Combo3", QStringLiteral("03/02/2026"));
        f.type("Combo1", QStringLiteral("2"), true);
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Trip Returned"));
        QCOMPARE(f.text("Text5"), balance);
        QCOMPARE(f.text("Text24"), expenses);
    }

    void searchFillsTheWindow()
    {
        Fixture f;
        insert("TripInfo", {{"PersonelTypes", Firm}, {"Tripdate", "03/02/2026"}, {"truckNumber", "ABC-123"},
                            {"TimeTime", "2"}, {"tripamount", "1500"}, {"coverdate", Period}, {"TPO", "Cebu"},
                            {"Cases", "80"}, {"Particulars", "Abacus Trading   (2)"}, {"Status", "Pick-Up"},
                            {"WT", "North Route"}, {"TType", "10 Wheels"}, {"DS", "750"}, {"HS", 900.0},
                            {"tripconsume", "1234.5"}, {"ECOde", "445566"}, {"Return", "0"}, {"Driver", "Juan Cruz"},
                            {"H1", "Pedro Reyes"}, {"H2", "Jose Santos"}});
        // Only Pedro Reyes has a payroll row for this trip, so the crew check marks his box and
        // leaves Jose Santos's box white.
        insert("Payrolls", {{"ECOde", "Pedro Reyes"}, {"Amount", "425"}, {"DateTrip", "03/02/2026"},
                            {"truckNumber", "ABC-123"}, {"Particulars", "Abacus Trading   (2)"}, {"Ptime", "2"}});
        f.open();
        f.type("Combo4", QStringLiteral("ABC-123"));
        f.type("Combo3", QStringLiteral("03/02/2026"));
        f.type("Combo1", QStringLiteral("2"), true); // Enter in the trip number searches
        QVERIFY(f.hasFocus("Combo5"));
        QCOMPARE(f.text("Text13"), QStringLiteral("1500"));
        QCOMPARE(f.text("txtGpass"), QStringLiteral("445566"));
        QCOMPARE(f.text("labelGpass"), QStringLiteral("445566"));
        QCOMPARE(f.text("Combo5"), QStringLiteral("Cebu"));
        QCOMPARE(f.text("Text12"), QStringLiteral("80"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (2)"));
        QCOMPARE(f.text("Combo10"), QStringLiteral("Pick-Up"));
        QCOMPARE(f.text("Combo7"), QStringLiteral("North Route"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.text("Text2"), QStringLiteral("Jose Santos"));
        QCOMPARE(f.text("Text24"), QStringLiteral("1234.5"));
        // The balance is the stored allowance less the stored consumption: 1500 − 1234.5 = 265.5.
        QCOMPARE(f.text("Text5"), QStringLiteral("265.5"));
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Trip Returned"));
        QVERIFY(f.get("TRStatus")->isVisible());
        // The crew check marked the stored pay row; the rates are today's again.
        QCOMPARE(f.backColor("Text1"), 0x00FFFFu);
        QCOMPARE(f.backColor("Text2"), 0xFFFFFFu);
        // The rates come back from the current look-up, not from the stored DS of 750.
        QCOMPARE(f.text("Text7"), QStringLiteral("800"));
        QCOMPARE(f.text("Text8"), QStringLiteral("450"));
        QCOMPARE(f.text("Text22"), QStringLiteral("450"));
        // Saved again unchanged, the helpers' pay stays as it was.
        f.click("StyledButton3");
        QCOMPARE(rows("TripInfo").size(), 1);
        QCOMPARE(rows("TripInfo").first().value("HS").toDouble(), 900.0);
        QVERIFY(f.get("sts")->isHidden());

        // A trip not on file empties the trip's fields but keeps the crew and truck type.
        f.type("Combo1", QStringLiteral("3"), true);
        for (const char *empty : {"Text13", "Combo5", "Text12", "Text9", "Combo7", "Text7", "Text8", "Text21", "Text22",
                                  "labelGpass"})
            QVERIFY2(f.text(empty).isEmpty(), empty);
        QCOMPARE(f.text("Text24"), QStringLiteral("0")); // the balance was emptied
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.text("Combo8"), QStringLiteral("10 Wheels"));
        QVERIFY(f.get("TRStatus")->isHidden());
        // The crew marks go back to grey along with the cleared fields.
        QCOMPARE(f.backColor("Text1"), 0xE0E0E0u);
        QCOMPARE(f.responder.messages(), QStringList());

        // A returned trip shows "Return Trip" and leaves the expenses as they are.
        exec(QStringLiteral("UPDATE TripInfo SET \"Return\" = '1'"));
        // Text24 is set by hand first, so the check can tell that the returned trip leaves it
        // untouched.
        f.edit("Text24")->setText(QStringLiteral("77"));
        f.type("Combo1", QStringLiteral("2"), true);
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Return Trip"));
        QCOMPARE(f.text("Text24"), QStringLiteral("77"));
    }

    void newAndEmptyTrip()
    {
        Fixture f;
        f.open();
        enterTrip(f);
        // The gate pass entered before the save is what labelGpass still shows after New Trip.
        f.edit("txtGpass")->setText(QStringLiteral("123"));
        f.edit("Text5")->setText(QStringLiteral("10"));
        f.click("StyledButton3");
        f.click("StyledButton2"); // New Trip
        for (const char *empty : {"Combo4", "Text3", "Text1", "Text2", "Text9", "Text13", "Combo7", "Text21", "Text5"})
            QVERIFY2(f.text(empty).isEmpty(), empty);
        QCOMPARE(f.text("Text24"), QStringLiteral("0"));
        // The group, gate pass, trip number 1 and period survive New Trip, so the next trip starts
        // from them.
        QCOMPARE(f.text("Combo2"), Firm);
        QCOMPARE(f.text("labelGpass"), QStringLiteral("123"));
        QCOMPARE(f.text("Combo1"), QStringLiteral("1"));
        QCOMPARE(f.text("Combo9"), Period);
        QVERIFY(f.get("TRStatus")->isHidden());

        // An empty trip is stored without the salary panel.
        f.get("sts")->hide();
        f.type("Combo4", QStringLiteral("WNG-777"));
        f.type("Combo1", QStringLiteral("2"));
        // ButEmpty fills the trip's descriptive fields with EMPTY and moves focus on to the
        // allowance.
        f.click("ButEmpty");
        QVERIFY(f.hasFocus("Text13"));
        f.click("StyledButton3");
        QVERIFY(f.get("sts")->isHidden());
        // The row is picked by plate, because the full trip saved earlier is also in the table.
        const QSqlRecord r = LocalDb::firstRow(QStringLiteral("TripInfo"), {{"truckNumber", "WNG-777"}});
        for (const char *column : {"TPO", "Cases", "Particulars", "Status", "WT"})
            QVERIFY2(r.value(QLatin1String(column)).toString() == QStringLiteral("EMPTY"), column);
    }

    void plateAndCrewChecks()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        // Choosing the plate counts its helpers and moves on to the date, which is filled with
        // today's date.
        QCOMPARE(f.window->HelperCount(), 2);
        QVERIFY(f.hasFocus("Combo3"));
        QCOMPARE(f.text("Combo3"), today());

        // A plate not on file: the message names it, the helpers are emptied and not counted.
        f.choosePlate(QStringLiteral("ZZZ-1"));
        QCOMPARE(messages(f), 1);
        QCOMPARE(message(f, 0), QStringLiteral("Plate Number ZZZ-1 Not Exist in the Truck personel"));
        QCOMPARE(title(f, 0), QStringLiteral("Not Exist"));
        // The unfiltered records() can be used here because this is the test's first dialog.
        QCOMPARE(f.responder.records().at(0).style, int(Vb::vbInformation));
        // The driver and truck type keep the previous plate's values, while the helper boxes are
        // cleared.
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.text("Text1"), QString());
        QCOMPARE(f.text("Combo8"), QStringLiteral("10 Wheels"));
        QCOMPARE(f.window->HelperCount(), 0);

        // A key field empty: only the message, the crew stays.
        f.choosePlate(QStringLiteral("ABC-123"));
        // An empty trip number stops the next plate look-up at the null-key message.
        f.type("Combo1", QString());
        f.choosePlate(QStringLiteral("WNG-777"));
        QCOMPARE(message(f, 1), QStringLiteral("Invalid Null.. Please check the date.."));
        QCOMPARE(title(f, 1), QStringLiteral("Error"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));

        // Helpers 1 and 3 of a truck count 3; the trip dates are those of the plate and period.
        insert("TripInfo", {{"truckNumber", "WNG-777"}, {"coverdate", Period}, {"Tripdate", "03/03/2026"}});
        insert("TripInfo", {{"truckNumber", "WNG-777"}, {"coverdate", Period}, {"Tripdate", "03/03/2026"}});
        insert("TripInfo", {{"truckNumber", "WNG-777"}, {"coverdate", "February 1-7, 2026"}, {"Tripdate", "02/02/2026"}});
        f.type("Combo1", QStringLiteral("4"));
        f.choosePlate(QStringLiteral("WNG-777"));
        QCOMPARE(f.window->HelperCount(), 3);
        QCOMPARE(f.text("Text2"), QString());
        QCOMPARE(f.text("Text10"), QStringLiteral("Carl Uy"));
        // The plate look-up resets the trip number to 1 and reloads the date list, with 03/03/2026
        // first.
        QCOMPARE(f.text("Combo1"), QStringLiteral("1"));
        QCOMPARE(f.combo("Combo3")->count(), 2);
        QCOMPARE(f.combo("Combo3")->itemText(0), QStringLiteral("03/03/2026"));

        // The employee check: unknown name, known name in other capitals, empty box.
        f.type("Text3", QStringLiteral("Nobody"), true);
        QCOMPARE(message(f, 2), QStringLiteral("Employee Not Exist.."));
        QCOMPARE(title(f, 2), QStringLiteral("Not Found"));
        QVERIFY(f.hasFocus("Text3"));
        QCOMPARE(f.edit("Text3")->selectedText(), QStringLiteral("Nobody"));
        // The match ignores case and outer blanks but leaves the typed text as it is. Focus moves
        // on with the next helper's text selected.
        f.type("Text3", QStringLiteral(" juan cruz "), true);
        QVERIFY(f.hasFocus("Text1"));
        QCOMPARE(f.edit("Text1")->selectedText(), QStringLiteral("Ben Go"));
        QCOMPARE(f.text("Text3"), QStringLiteral(" juan cruz "));
        // An empty box passes with no message, so the dialog count stays at three.
        f.type("Text2", QString(), true);
        QVERIFY(f.hasFocus("Combo3"));
        QCOMPARE(messages(f), 3);
    }

    void unknownTruckTypeGivesNoRates()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("WNG-777")); // a "Wing Van" has no rates
        // The customer match ignores case and writes the stored spelling, followed by WNG-777's
        // count of three.
        f.enterCustomer(QStringLiteral("abacus trading"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (3)"));
        QCOMPARE(f.text("Combo7"), QStringLiteral("North Route"));
        QVERIFY(f.hasFocus("Text12"));
        // This truck type has no rates, so every rate and pay box stays empty.
        for (const char *empty : {"Text7", "Text8", "Text21", "Text22", "Text23", "Text25", "Text26", "Text27"})
            QVERIFY2(f.text(empty).isEmpty(), empty);
        // The same type written like a stored one finds the rates; the suffix is replaced.
        f.type("Combo8", QStringLiteral("10 WHEELS"));
        f.pressEnter("Text9");
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (3)"));
        QVERIFY(f.hasFocus("Combo7")); // the suffixed text is no customer
        // Enter in the route looks the rates up again, giving 400 per helper for three helpers.
        f.pressEnter("Combo7");
        QCOMPARE(f.text("Text8"), QStringLiteral("400"));
        QCOMPARE(f.text("Text25"), QStringLiteral("400"));
        QCOMPARE(f.text("Text23"), QStringLiteral("400")); // below the count, although unnamed
    }

    void customerTypeAhead()
    {
        Fixture f;
        f.open();
        QListWidget *list = f.get<QListWidget>("List1");
        // Focusing the customer box is enough to show the list.
        f.get("Text9")->setFocus();
        QVERIFY(list->isVisible());
        QTest::keyClicks(f.get("Text9"), QStringLiteral("z"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Zeta Foods"));
        // The completion selects the untyped rest, so the next key replaces it.
        QCOMPARE(f.edit("Text9")->selectedText(), QStringLiteral("eta Foods"));
        // Backspace: the change it makes is left as typed.
        f.pressKey("Text9", Qt::Key_Backspace);
        QCOMPARE(f.text("Text9"), QStringLiteral("Z"));
        QTest::keyClicks(f.get("Text9"), QStringLiteral("e"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Zeta Foods"));
        f.pressKey("Text9", Qt::Key_Escape);
        QVERIFY(list->isHidden());
        // Down: into the list, one entry down, the field following; Enter looks it up.
        f.edit("Text9")->clear();
        list->setCurrentRow(0);
        // Down moves from current row 0 to row 1, and Text9 shows that entry.
        f.pressKey("Text9", Qt::Key_Down);
        QVERIFY(f.hasFocus("List1"));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(f.text("Text9"), QStringLiteral("Zeta Foods"));
        f.pressEnter("List1");
        QVERIFY(list->isHidden());
        QCOMPARE(f.text("Text9"), QStringLiteral("Zeta Foods   (0)"));
        // Zeta Foods carries its own route and depot, and its count is (0) because no plate is
        // chosen.
        QCOMPARE(f.text("Combo7"), QStringLiteral("South Route"));
        QCOMPARE(f.text("Text6"), QStringLiteral("Port"));
        // A customer not on file: the suffix only, then the wage route.
        f.enterCustomer(QStringLiteral("Walk-in"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Walk-in   (0)"));
        // An unknown customer keeps the route from the previous look-up and sends the focus there.
        QCOMPARE(f.text("Combo7"), QStringLiteral("South Route"));
        QVERIFY(f.hasFocus("Combo7"));
    }

    void enterOrderDateCheckAndColours()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        // Enter in the date passes when the whole date is selected.
        f.pressEnter("Combo3"); // the whole date is selected: it passes
        QVERIFY(f.hasFocus("Combo1"));
        // This typed date is refused with a critical Invalid Date Format dialog, and the focus
        // returns to the date.
        f.type("Combo3", QStringLiteral("03/07/2024"), true);
        QCOMPARE(f.responder.messages(), QStringList{"Invalid Date Format"});
        QCOMPARE(f.responder.records().at(0).title, QStringLiteral("Invalid"));
        QCOMPARE(f.responder.records().at(0).style, int(Vb::vbCritical));
        QVERIFY(f.hasFocus("Combo3"));
        f.pressEnter("Combo3");
        QVERIFY(f.hasFocus("Combo1"));
        // With a one-digit day the date is nine characters long, and it is refused even when fully
        // selected.
        f.type("Combo3", QStringLiteral("3/07/2024"));
        f.get("Combo3")->setFocus();
        f.combo("Combo3")->lineEdit()->selectAll();
        f.pressEnter("Combo3"); // nine characters never pass
        QVERIFY(f.hasFocus("Combo3"));

        // Enter walks Combo5, Combo10, then Text9. Text12 leads to Text13 and Text6 back to Text9,
        // while Enter in Text11 does nothing.
        f.type("Combo5", QStringLiteral("Cebu"), true);
        QVERIFY(f.hasFocus("Combo10"));
        f.pressEnter("Combo10");
        QVERIFY(f.hasFocus("Text9"));
        f.type("Text12", QStringLiteral("5"), true);
        QVERIFY(f.hasFocus("Text13"));
        f.type("Text6", QStringLiteral("x"), true);
        QVERIFY(f.hasFocus("Text9"));
        f.pressEnter("Text11"); // nothing
        QVERIFY(f.hasFocus("Text9"));

        // Edit colours, also over the crew check's marks.
        QCOMPARE(f.backColor("Text9"), 0xC0FFFFu);
        QCOMPARE(f.backColor("Combo10"), 0xE0E0E0u);
        // Command1 marks the crew, turning Text3 white, and focus then overrides that mark.
        f.click("Command1");
        QCOMPARE(f.backColor("Text3"), 0xFFFFFFu);
        f.get("Text3")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.backColor("Text3"), 0xC0FFFFu);
        f.get("Combo9")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.backColor("Text3"), 0xE0E0E0u);
        QCOMPARE(f.backColor("Combo9"), 0xC0FFFFu);
        // Focus by Tab also selects the combo's whole text.
        QCOMPARE(f.combo("Combo9")->lineEdit()->selectedText(), Period);
        QCOMPARE(f.backColor("Text21"), 0xE0E0E0u); // pay boxes keep their colour
        f.get("Text21")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.backColor("Text21"), 0xE0E0E0u);
        // A click on the plate caption turns the crew grey again.
        f.click("Command1");
        f.click("Label1");
        QCOMPARE(f.backColor("Text1"), 0xE0E0E0u);
    }

    void closedFromItsTitleBar()
    {
        // The host only records RemoveChild calls and ignores every other call.
        struct Host : ChildHost::Host
        {
            QStringList removed;
            void AddChild(QWidget *, bool) override {}
            void ActivateChild(QWidget *) override {}
            void RemoveChild(const QString &formName) override { removed << formName; }
            QPixmap LoadBackground() const override { return {}; }
            quint32 BackColor() const override { return 0; }
            void setSideTabExpanded(int, bool) override {}
        } host;
        // The host is set before the window is built and cleared at the end, so later tests never
        // reach this stack object.
        ChildHost::setHost(&host);
        Fixture f;
        f.open();
        auto *bar = f.get<XANTitleBar>("XANTitleBar1");
        QCOMPARE(bar->Caption(), QStringLiteral("Trip Entry"));
        // The press and release land on the centre of the title bar's close area.
        const QPoint close = bar->closeRect().center();
        QPointer<frmTrips> window(f.window.release()); // the window deletes itself once closed
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, close);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, close);
        // The window's deletion arrives as a DeferredDelete event, and delivering it here is what
        // turns the guarded pointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        // Closing asks the host to remove the child under the form name frmTrips.
        QCOMPARE(host.removed, QStringList{"frmTrips"});
        ChildHost::setHost(nullptr);
    }

    void failedWriteIsReported()
    {
        Fixture f;
        f.open();
        enterTrip(f);
        // The trigger makes every insert into TripInfo abort, so the save fails at the database.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TripInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        f.click("StyledButton3");
        // Exactly one Error dialog reports the failure. Nothing is stored, and neither the status
        // nor the salary panel appears.
        QCOMPARE(f.responder.records().size(), 1);
        QCOMPARE(f.responder.records().at(0).title, QStringLiteral("Error"));
        QVERIFY(rows("TripInfo").isEmpty());
        QVERIFY(f.get("TRStatus")->isHidden());
        QVERIFY(f.get("sts")->isHidden());

        // Key fields of blanks count as empty.
        exec(QStringLiteral("DROP TRIGGER refuse"));
        // A trip number of blanks counts as empty, so this save stops at the key check.
        f.type("Combo1", QStringLiteral("   "));
        f.click("StyledButton3");
        QCOMPARE(f.responder.messages().last(), QStringLiteral("Invalid Null.. Please check the date.."));
        QVERIFY(rows("TripInfo").isEmpty());
    }
};

PB_TEST_MAIN(TestTripEntry)
#include "tst_trip_entry.moc"
