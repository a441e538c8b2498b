/*
 * Tests the gate pass search of the trip window through a Fixture that opens the window, types,
 * clicks and reads its widgets, with rows seeded into the local database beforehand by insert and
 * exec. storedTrip seeds one TripInfo row under number 445566. search opens the GPass box, picks
 * the trip ticket source (Option2) or the billing source (Option1), types the number with Enter
 * and checks that the box closes. The three tests cover a number found as a stored trip, a number
 * found in Billings, and a number found in neither.
 */
#include "tst_trip_support.h"

using namespace TripTest;

class TestTripGatePass : public QObject
{
    Q_OBJECT

    static void storedTrip()
    {
        // The Particulars already carry the "   (2)" suffix for two helpers, and Return "0" marks
        // a trip that is not returned; the allowance 1500 less the consumed 1234.5 gives the
        // balance of 265.5 checked later.
        insert("TripInfo", {{"PersonelTypes", "Other Firm"}, {"Tripdate", "02/10/2026"}, {"truckNumber", "ABC-123"},
                            {"TimeTime", "3"}, {"tripamount", "1500"}, {"coverdate", "February 1-7, 2026"},
                            {"TPO", "Cebu"}, {"Cases", "80"}, {"Particulars", "Abacus Trading   (2)"},
                            {"Status", "Pick-Up"}, {"WT", "North Route"}, {"TType", "10 Wheels"}, {"DS", "750"},
                            {"HS", 900.0}, {"tripconsume", "1234.5"}, {"ECOde", "445566"}, {"Return", "0"},
                            {"Driver", "Juan Cruz"}, {"H1", "Pedro Reyes"}, {"H2", "Jose Santos"}});
    }

    // The gate pass box opened, a number typed and Enter pressed.
    static void search(Fixture &f, const QString &number, bool tripTicket)
    {
        // The keyboard must stay in txtGpass both when the box opens and after a source is picked,
        // so the typed number lands in the box.
        f.click("Command2");
        QVERIFY(f.get("GPass")->isVisible());
        QVERIFY(f.hasFocus("txtGpass"));
        f.click(tripTicket ? "Option2" : "Option1");
        QVERIFY(f.hasFocus("txtGpass"));
        f.type("txtGpass", number, true);
        QVERIFY(f.get("GPass")->isHidden());
    }

private Q_SLOTS:
    void tripTicketFillsTheStoredTrip()
    {
        Fixture f;
        storedTrip();
        // Pedro's pay row of the trip under the key on screen.
        insert("Payrolls", {{"ECOde", "Pedro Reyes"}, {"Amount", "425"}, {"DateTrip", today()}, {"Ptime", "1"},
                            {"truckNumber", "ABC-123"}, {"Particulars", "Abacus Trading   (2)"}});
        f.open();
        // The blanks around the number are dropped: both labelGpass and txtGpass show "445566".
        search(f, QStringLiteral(" 445566 "), true);
        QCOMPARE(f.text("labelGpass"), QStringLiteral("445566"));
        QCOMPARE(f.text("txtGpass"), QStringLiteral("445566"));
        QCOMPARE(f.text("Combo4"), QStringLiteral("ABC-123"));
        QCOMPARE(f.text("Text13"), QStringLiteral("1500"));
        QCOMPARE(f.text("Combo5"), QStringLiteral("Cebu"));
        QCOMPARE(f.text("Text12"), QStringLiteral("80"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (2)"));
        QCOMPARE(f.text("Combo10"), QStringLiteral("Pick-Up"));
        QCOMPARE(f.text("Combo8"), QStringLiteral("10 Wheels"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.text("Text2"), QStringLiteral("Jose Santos"));
        QCOMPARE(f.text("Text24"), QStringLiteral("1234.5"));
        // The balance is the stored tripamount less tripconsume: 1500 - 1234.5 = 265.5.
        QCOMPARE(f.text("Text5"), QStringLiteral("265.5"));
        // With Return "0" the status reads "Trip Returned"; after Return is set to "1" further
        // down it reads "Return Trip".
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Trip Returned"));
        QVERIFY(f.get("TRStatus")->isVisible());
        // The key on screen stays; the rates are today's; the marks show the stored rows.
        QCOMPARE(f.text("Combo3"), today());
        // The stored trip's date 02/10/2026 and TimeTime 3 are not copied over the key on screen,
        // which keeps today and trip 1.
        QCOMPARE(f.text("Combo1"), QStringLiteral("1"));
        QCOMPARE(f.text("Combo2"), Firm);
        QCOMPARE(f.text("Combo9"), Period);
        // These rates differ from the stored DS 750 and from the seeded Payrolls amount 425, so
        // they are not taken from those rows.
        QCOMPARE(f.text("Text7"), QStringLiteral("800"));
        QCOMPARE(f.text("Text8"), QStringLiteral("450"));
        QCOMPARE(f.text("Text22"), QStringLiteral("450"));
        // Text1 holds Pedro Reyes, who has a Payrolls row under the key, and is coloured; Text3
        // holds Juan Cruz, who has none, and stays white.
        QCOMPARE(f.backColor("Text1"), 0x00FFFFu);
        QCOMPARE(f.backColor("Text3"), 0xFFFFFFu);
        QVERIFY(f.hasFocus("Combo5"));
        QCOMPARE(f.responder.messages(), QStringList());

        // Saved, the found contents go under the key on screen with the same helpers' pay.
        f.click("StyledButton3");
        // The row is looked up under today's date, not 02/10/2026, so the save goes under the key
        // on screen; PersonelTypes becomes Firm rather than "Other Firm", while HS 900 is carried
        // over.
        const QSqlRecord r = LocalDb::firstRow(QStringLiteral("TripInfo"), {{"Tripdate", today()}});
        QCOMPARE(r.value("PersonelTypes").toString(), Firm);
        QCOMPARE(r.value("ECOde").toString(), QStringLiteral("445566"));
        QCOMPARE(r.value("HS").toDouble(), 900.0);
        // Two rows means the stored trip is left in place and a second row is added beside it.
        QCOMPARE(rows("TripInfo").size(), 2);

        // A returned trip keeps the expenses and balance shown before.
        exec(QStringLiteral("UPDATE TripInfo SET \"Return\" = '1' WHERE Tripdate = '02/10/2026'"));
        // Text24 is changed before the search so the test can show that a returned trip leaves the
        // shown expenses untouched.
        f.edit("Text24")->setText(QStringLiteral("77"));
        search(f, QStringLiteral("445566"), true);
        QCOMPARE(f.text("TRStatus"), QStringLiteral("Return Trip"));
        QCOMPARE(f.text("Text24"), QStringLiteral("77"));
    }

    void billingsPrefillANewTrip()
    {
        Fixture f;
        storedTrip();
        // The stored trip is given the same number as the billing row, so an empty Combo5
        // afterwards shows that the billing source alone was read.
        exec(QStringLiteral("UPDATE TripInfo SET ECOde = '777'"));
        insert("Billings", {{"Phealth", "777"}, {"Loans", "02/03/2026"}, {"SSS", "ABC-123"},
                            {"Advances", "Abacus Trading"}, {"ECOde", "55"}, {"Status", "INV-1"}});
        f.open();
        // Both fields are typed before the search to show that it clears the allowance and
        // replaces the source text.
        f.type("Text13", QStringLiteral("500"));
        f.type("Text6", QStringLiteral("old source"));
        search(f, QStringLiteral("777"), false); // "Billings" is the default source
        QCOMPARE(f.text("Text13"), QString());
        QCOMPARE(f.text("Text12"), QStringLiteral("55"));
        QCOMPARE(f.text("Combo4"), QStringLiteral("ABC-123"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
        QCOMPARE(f.text("Text1"), QStringLiteral("Pedro Reyes"));
        QCOMPARE(f.text("Text9"), QStringLiteral("Abacus Trading   (2)"));
        QCOMPARE(f.text("Combo7"), QStringLiteral("North Route"));
        QCOMPARE(f.text("Text6"), QStringLiteral("Depot A"));
        QCOMPARE(f.text("Text7"), QStringLiteral("800"));
        QCOMPARE(f.text("Text23"), QStringLiteral("450"));
        QCOMPARE(f.text("labelGpass"), QStringLiteral("777"));
        QCOMPARE(f.text("Combo3"), QStringLiteral("02/03/2026"));
        QCOMPARE(f.text("Combo5"), QString()); // the stored trip of that number is not read
        QVERIFY(f.get("TRStatus")->isHidden());
        QVERIFY(f.hasFocus("Text12"));
        QCOMPARE(f.responder.messages(), QStringList());

        // With the trip date empty the plate choice refuses and the crew is not loaded.
        f.click("StyledButton2");
        // With the date emptied, the second search shows the refusal message and leaves the driver
        // empty, and the billing date is written back into Combo3.
        f.type("Combo3", QString());
        search(f, QStringLiteral("777"), false);
        QCOMPARE(f.responder.messages(), QStringList{"Invalid Null.. Please check the date.."});
        QCOMPARE(f.text("Text3"), QString());
        QCOMPARE(f.text("Combo3"), QStringLiteral("02/03/2026"));
    }

    void numberFoundNowhere()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("900"));
        f.type("Text5", QStringLiteral("100"));
        f.click("Command1"); // marks the crew
        // Both passes run on the same window, billing first, so the trip ticket pass starts from
        // whatever the billing pass left behind.
        for (bool tripTicket : {false, true}) {
            search(f, QStringLiteral("999"), tripTicket);
            QCOMPARE(f.text("labelGpass"), QString());
            QCOMPARE(f.text("txtGpass"), QStringLiteral("999"));
            QCOMPARE(f.text("Text13"), QString());
            QCOMPARE(f.text("Text3"), QStringLiteral("Juan Cruz"));
            // The grey mark set by Command1 survives a search that finds nothing.
            QCOMPARE(f.backColor("Text3"), 0xE0E0E0u);
            // Emptying a balance that held a text leaves the expenses at 0.
            QCOMPARE(f.text("Text24"), tripTicket ? QString() : QStringLiteral("0"));
        }
        f.click("StyledButton3");
        // The number that was found nowhere is not saved with the trip.
        QCOMPARE(rows("TripInfo").first().value("ECOde").toString(), QString());

        // A click on the box's background hides it.
        f.click("Command2");
        QWidget *box = f.get("GPass");
        // The click lands 5 pixels inside the box's lower left corner, away from its controls.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() - 5));
        QVERIFY(box->isHidden());
    }
};

PB_TEST_MAIN(TestTripGatePass)
#include "tst_trip_gatepass.moc"
