/*
 * Checks the trip expense panel: how its amounts add up to a total, how saving writes an expense
 * row together with the trip row, and how the trip's expenses and balance follow from the
 * allowance. openPanel reaches the panel the way a user does, by choosing a plate and pressing
 * Enter in the allowance. The tests then type amounts, save with StyledButton6, reopen the panel
 * with StyledButton4 and read the stored rows back with rows().
 */
#include "tst_trip_support.h"

using namespace TripTest;

class TestTripExpenses : public QObject
{
    Q_OBJECT

    // The plate chosen and the allowance typed; Enter in the allowance opens the panel.
    static void openPanel(Fixture &f)
    {
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("2000"), true);
        QVERIFY(f.get("CompanyEX")->isVisible());
        QVERIFY(f.hasFocus("Text15"));
    }

private Q_SLOTS:
    void totalSaveAndBalance()
    {
        Fixture f;
        f.open();
        openPanel(f);
        QCOMPARE(f.text("Label12"), QStringLiteral("00")); // nothing stored, nothing changed
        f.type("Text15", QStringLiteral("1000"), true);
        QVERIFY(f.hasFocus("Text16"));
        f.type("Text16", QStringLiteral("250.50"));
        // While typing, the total is shown with group separators and two decimals: 1000 + 250.50 =
        // 1,250.50.
        QCOMPARE(f.text("Label12"), QStringLiteral("1,250.50"));
        f.get<QPlainTextEdit>("Text28")->setPlainText(QStringLiteral("fuel\nreceipt"));
        // Saving sets the expenses to the total, 1250.5, and the balance to the allowance less
        // that total, 2000 − 1250.5 = 749.5, then closes the panel.
        f.click("StyledButton6");

        QCOMPARE(f.text("Text24"), QStringLiteral("1250.5"));
        QCOMPARE(f.text("Text5"), QStringLiteral("749.5"));
        QVERIFY(f.get("CompanyEX")->isHidden());
        const auto expenses = rows("TruckTripExpense");
        QCOMPARE(expenses.size(), 1);
        const QSqlRecord e = expenses.first();
        const QList<std::pair<const char *, QString>> expected{
            {"Tdate", today()}, {"PlateNumber", "ABC-123"}, {"TTime", "1"}, {"GasOil", "1000"}, {"NealAllow", "250.50"},
            {"ToolFee", ""}, {"Xerox", ""}, {"Parking", ""}, {"Charges", ""}, {"CInfo", "fuel\nreceipt"}, {"TA", "2000"}};
        for (const auto &[column, value] : expected)
            QVERIFY2(e.value(QLatin1String(column)).toString() == value, column);
        // TC holds the balance as a double. The amounts are stored as the typed text, left empty
        // where nothing was typed.
        QCOMPARE(e.value("TC").typeId(), QMetaType::Double);
        QCOMPARE(e.value("TC").toDouble(), 749.5);
        // Save Trip ran after it: the trip row and the salary panel.
        const auto trips = rows("TripInfo");
        QCOMPARE(trips.size(), 1);
        QCOMPARE(trips.first().value("tripamount").toString(), QStringLiteral("2000"));
        QCOMPARE(trips.first().value("tripconsume").toString(), QStringLiteral("1250.5"));
        QVERIFY(f.get("sts")->isVisible());

        // Opening the panel again reloads the stored row; its total is shown plain until typed in.
        f.get("sts")->hide();
        f.edit("Text17")->setText(QStringLiteral("77")); // not saved: dropped by the reload
        // StyledButton4 reopens the panel from the stored row.
        f.click("StyledButton4");
        QCOMPARE(f.text("Text17"), QString());
        QCOMPARE(f.text("Text16"), QStringLiteral("250.50"));
        QCOMPARE(f.text("Label12"), QStringLiteral("1250.5"));
        // Adding 5 in Charges brings the total to 1,255.50 and the balance to 2000 − 1255.5 =
        // 744.5.
        f.type("Text20", QStringLiteral("5"));
        QCOMPARE(f.text("Label12"), QStringLiteral("1,255.50"));
        f.click("StyledButton6");
        // The second save rewrites the same expense and trip rows instead of adding new ones.
        QCOMPARE(rows("TruckTripExpense").size(), 1);
        QCOMPARE(rows("TruckTripExpense").first().value("Charges").toString(), QStringLiteral("5"));
        QCOMPARE(rows("TruckTripExpense").first().value("TC").toDouble(), 744.5);
        QCOMPARE(rows("TripInfo").size(), 1);
    }

    // The panel is filled and saved from the keyboard alone: Enter walks the amounts into the
    // info box, where Enter starts a new line and Tab goes on to Save.
    void keyboardAloneFillsAndSavesThePanel()
    {
        Fixture f;
        f.open();
        openPanel(f);
        for (const char *box : {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20"}) {
            QVERIFY2(f.hasFocus(box), box);
            // Each of the six boxes gets 10, so the expenses come to 60.
            QTest::keyClicks(f.focused(), QStringLiteral("10"));
            QTest::keyClick(f.focused(), Qt::Key_Return);
        }
        QVERIFY(f.hasFocus("Text28"));
        QTest::keyClicks(f.focused(), QStringLiteral("fuel"));
        QTest::keyClick(f.focused(), Qt::Key_Return);
        QTest::keyClicks(f.focused(), QStringLiteral("receipt"));
        QTest::keyClick(f.focused(), Qt::Key_Tab);
        QCOMPARE(f.text("Text28"), QStringLiteral("fuel\nreceipt"));
        QVERIFY(f.hasFocus("StyledButton6"));
        QTest::keyClick(f.focused(), Qt::Key_Return);

        QVERIFY(f.get("CompanyEX")->isHidden());
        const auto expenses = rows("TruckTripExpense");
        QCOMPARE(expenses.size(), 1);
        QCOMPARE(expenses.first().value("CInfo").toString(), QStringLiteral("fuel\nreceipt"));
        QCOMPARE(expenses.first().value("Charges").toString(), QStringLiteral("10"));
        QCOMPARE(f.text("Text24"), QStringLiteral("60"));
    }

    // Amounts typed with group separators count as they read; they are stored as typed.
    void groupedAmountsCountAsShown()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("2,000"), true);
        f.type("Text15", QStringLiteral("1,000"));
        f.type("Text16", QStringLiteral("250.50"));
        QCOMPARE(f.text("Label12"), QStringLiteral("1,250.50"));
        f.click("StyledButton6");
        QCOMPARE(f.text("Text24"), QStringLiteral("1250.5"));
        QCOMPARE(f.text("Text5"), QStringLiteral("749.5"));
        const QSqlRecord e = rows("TruckTripExpense").first();
        // The stored amounts keep their separators, and only TC is numeric.
        QCOMPARE(e.value("GasOil").toString(), QStringLiteral("1,000"));
        QCOMPARE(e.value("TA").toString(), QStringLiteral("2,000"));
        QCOMPARE(e.value("TC").toDouble(), 749.5);

        f.get("sts")->hide();
        f.click("StyledButton4");
        QCOMPARE(f.text("Label12"), QStringLiteral("1250.5"));
        // A balance typed with a separator derives the expenses from the number it shows.
        f.type("Text5", QStringLiteral("1,200"));
        // 2,000 less 1,200, read as 2000 − 1200, gives 800.
        QCOMPARE(f.text("Text24"), QStringLiteral("800"));
    }

    void typedBalanceDerivesTheExpenses()
    {
        Fixture f;
        f.open();
        f.type("Text13", QStringLiteral("2000"));
        f.edit("Text15")->setText(QStringLiteral("1000"));
        // A typed balance sets the expenses to the allowance less the balance, 2000 − 300 = 1700,
        // and leaves the amount boxes alone.
        f.type("Text5", QStringLiteral("300"));
        QCOMPARE(f.text("Text24"), QStringLiteral("1700"));
        QCOMPARE(f.text("Text15"), QStringLiteral("1000"));
        // An empty balance counts as zero, so the expenses become the whole allowance.
        f.type("Text5", QString());
        QCOMPARE(f.text("Text24"), QStringLiteral("2000"));
        // The allowance alone changes nothing.
        f.type("Text13", QStringLiteral("50"));
        QCOMPARE(f.text("Text24"), QStringLiteral("2000"));
        QVERIFY(rows("TruckTripExpense").isEmpty());
    }

    void saveNeedsTheTripKey()
    {
        Fixture f;
        f.open();
        openPanel(f);
        f.type("Text15", QStringLiteral("1000"));
        // A blank trip number counts as empty. The save is refused, nothing is written, and the
        // panel stays open with its amounts.
        f.type("Combo1", QStringLiteral(" "));
        f.click("StyledButton6");
        QCOMPARE(f.responder.messages(), QStringList{"Invalid Null.. Please check the date.."});
        QVERIFY(rows("TruckTripExpense").isEmpty());
        QVERIFY(rows("TripInfo").isEmpty());
        QVERIFY(f.get("CompanyEX")->isVisible());
        QCOMPARE(f.text("Text15"), QStringLiteral("1000"));
    }

    void expensesAndTripAreWrittenTogether()
    {
        Fixture f;
        f.open();
        openPanel(f);
        f.type("Text15", QStringLiteral("1000"));
        // With every TripInfo insert aborting, the expense row is not kept either, and one Error
        // dialog is raised.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TripInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        f.click("StyledButton6");
        QCOMPARE(f.responder.records().size(), 1);
        QCOMPARE(f.responder.records().at(0).title, QStringLiteral("Error"));
        QVERIFY(rows("TruckTripExpense").isEmpty());
        QVERIFY(rows("TripInfo").isEmpty());
        QVERIFY(f.get("CompanyEX")->isVisible());
        QVERIFY(f.get("TRStatus")->isHidden());
    }
};

PB_TEST_MAIN(TestTripExpenses)
#include "tst_trip_expenses.moc"
