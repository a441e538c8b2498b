// Money typed on the trucking side, read as the payroll reads it: a text that is no amount is
// refused where it would be stored, by the caption of its box, which takes the keyboard, and
// nothing is stored; the figures that follow the typing show nothing while it stands in a box.
// Amount texts stored before are shown as they stand and count by their leading number.
#include "SeenControls.h"
#include "tst_settings_support.h"
#include "tst_trip_support.h"

using LocalDbTest::insert;
using LocalDbTest::rows;
using LocalDbTest::value;

class TestTripMoney : public QObject
{
    Q_OBJECT

    // One table of texts for every box that takes money.
    static void texts()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("total");       // the running total, with 1000 beside the text
        QTest::addColumn<QString>("expenses");    // "Expenses :" after the expense panel's Save
        QTest::addColumn<QString>("fromBalance"); // "Expenses :" with the text as balance of 2000
        QTest::newRow("decimal comma") << "12,50" << false << "" << "" << "";
        QTest::newRow("European grouping") << "1.234,50" << false << "" << "" << "";
        QTest::newRow("commas everywhere") << "1,2,3" << false << "" << "" << "";
        QTest::newRow("letters") << "abc" << false << "" << "" << "";
        QTest::newRow("a point without decimals") << "12." << false << "" << "" << "";
        QTest::newRow("grouped thousands") << "1,500" << true << "2,500.00" << "2500" << "500";
        QTest::newRow("decimals") << "12.50" << true << "1,012.50" << "1012.5" << "1987.5";
        QTest::newRow("empty") << "" << true << "1,000.00" << "1000" << "2000";
        QTest::newRow("blanks around") << " 300 " << true << "1,300.00" << "1300" << "1700";
    }

    static QString refusal(const QString &box, const QString &typed)
    {
        return QStringLiteral("%1: \"%2\" is not a number. Type the amount in figures, such as 1,500.50.")
            .arg(box, typed.trimmed());
    }

    template <class Fixture>
    static void checkRefused(const Fixture &f, const char *box, const QString &caption, const QString &typed)
    {
        QCOMPARE(f.messages(), QStringList{refusal(caption, typed)});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Invalid Amount"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbExclamation));
        QVERIFY(f.hasFocus(box));
        QCOMPARE(f.selected(box), typed);
    }

private Q_SLOTS:
    void expensePanel_data() { texts(); }
    void expensePanel()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, total);
        QFETCH(QString, expenses);
        using namespace TripTest;
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("2000"), true);
        f.type("Text15", QStringLiteral("1000"));
        f.type("Text17", typed);
        QCOMPARE(f.text("Label12"), total);
        f.click("StyledButton6");

        if (!taken) {
            checkRefused(f, "Text17", QStringLiteral("TOLL FEE"), typed);
            QVERIFY(f.get("CompanyEX")->isVisible());
            QCOMPARE(f.text("Text24"), QString());
            QCOMPARE(f.text("Text5"), QString());
            QVERIFY(rows("TruckTripExpense").isEmpty());
            QVERIFY(rows("TripInfo").isEmpty());
            return;
        }
        QCOMPARE(f.messages(), QStringList());
        QVERIFY(f.get("CompanyEX")->isHidden());
        QCOMPARE(f.text("Text24"), expenses);
        const auto stored = rows("TruckTripExpense");
        QCOMPARE(stored.size(), 1);
        QCOMPARE(value(stored.first(), "ToolFee"), typed.trimmed());
        QCOMPARE(rows("TripInfo").size(), 1);
        QCOMPARE(value(rows("TripInfo").first(), "tripconsume"), expenses);
    }

    // A balance typed into the window: the expenses worked out from it, and Save Trip.
    void balanceBox_data() { texts(); }
    void balanceBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, fromBalance);
        using namespace TripTest;
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("2000"));
        f.type("Text5", QStringLiteral("100"));
        f.type("Text5", typed);
        QCOMPARE(f.text("Text24"), fromBalance);
        f.click("StyledButton3");

        if (!taken) {
            checkRefused(f, "Text5", QStringLiteral("Balance"), typed);
            QVERIFY(f.get("sts")->isHidden());
            QVERIFY(rows("TripInfo").isEmpty());
            return;
        }
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(rows("TripInfo").size(), 1);
        QCOMPARE(value(rows("TripInfo").first(), "tripconsume"), fromBalance);
    }

    // The driver's pay and the helpers' rate of the trip, stored by Save Trip and by the expense
    // panel's Save, which stores the trip too.
    void crewRateBoxes_data() { texts(); }
    void crewRateBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        using namespace TripTest;
        for (const auto &[box, caption] : {std::pair{"Text7", "Driver"}, std::pair{"Text8", "Helper"}}) {
            for (const bool byExpensePanel : {false, true}) {
                Fixture f;
                f.open();
                f.choosePlate(QStringLiteral("ABC-123"));
                f.type(box, typed);
                if (byExpensePanel) {
                    f.click("StyledButton4");
                    f.click("StyledButton6");
                } else {
                    f.click("StyledButton3");
                }
                if (!taken) {
                    checkRefused(f, box, QLatin1String(caption), typed);
                    QVERIFY(rows("TripInfo").isEmpty());
                    QVERIFY(rows("TruckTripExpense").isEmpty());
                    continue;
                }
                QCOMPARE(f.messages(), QStringList());
                QCOMPARE(rows("TripInfo").size(), 1);
            }
        }
    }

    // A crew member's pay, stored by the salary panel's Save or by F12 in the member's name box.
    void payBox_data() { texts(); }
    void payBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        using namespace TripTest;
        Fixture f;
        f.open();
        f.saveNewTrip();
        f.type("Text22", typed);
        f.click("StyledButton5");

        if (!taken) {
            checkRefused(f, "Text22", QStringLiteral("Pay of Pedro Reyes"), typed);
            QVERIFY(f.get("sts")->isVisible());
            QVERIFY(rows("Payrolls").isEmpty());
            f.pressKey("Text1", Qt::Key_F12);
            QCOMPARE(f.messages(), (QStringList{refusal("Pay of Pedro Reyes", typed), refusal("Pay of Pedro Reyes", typed)}));
            QVERIFY(f.hasFocus("Text22"));
            QVERIFY(rows("Payrolls").isEmpty());
            // The others' pay is not held up by it.
            f.pressKey("Text2", Qt::Key_F12);
            QCOMPARE(rows("Payrolls").size(), 1);
            QCOMPARE(value(rows("Payrolls").first(), "ECOde"), QStringLiteral("Jose Santos"));
            return;
        }
        QCOMPARE(f.messages(), QStringList());
        QVERIFY(f.get("sts")->isHidden());
        const auto stored = rows("Payrolls");
        QCOMPARE(stored.size(), 3);
        QCOMPARE(value(stored.at(1), "ECOde"), QStringLiteral("Pedro Reyes"));
        QCOMPARE(value(stored.at(1), "Amount"), typed.trimmed());
    }

    // A rate of "Salaries and Wages", named by its truck type and its column.
    void rateBox_data() { texts(); }
    void rateBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        using namespace SettingsTest;
        Fixture f;
        f.open(FormSettings::SalariesAndWages);
        f.type("Combo3", QStringLiteral("East Route"));
        f.type("Text12", QStringLiteral("800"));
        f.type("Text14", typed);
        f.click("StyledButton6");

        if (!taken) {
            checkRefused(f, "Text14", QStringLiteral("10 Wheels, 2 Helper"), typed);
            QVERIFY(rows("SalariesWages").isEmpty());
            QCOMPARE(LocalDb::columnValues(QStringLiteral("PointOrigin"), QStringLiteral("POriginName")).size(), 2);
            QCOMPARE(f.text("Combo3"), QStringLiteral("East Route"));
            return;
        }
        QCOMPARE(f.messages(), QStringList{"Data Save...."});
        const auto stored = rows("SalariesWages");
        QCOMPARE(stored.size(), 4);
        QCOMPARE(value(stored.first(), "DriverSalary"), QStringLiteral("800"));
        QCOMPARE(value(stored.first(), "Helper2"), typed.trimmed());
    }

    // Every rate box is checked, row by row, and named by its own row and column.
    void rateBoxesAreNamedByTruckTypeAndColumn()
    {
        using namespace SettingsTest;
        Fixture f;
        f.open(FormSettings::SalariesAndWages);
        f.type("Combo3", QStringLiteral("East Route"));
        f.type("Text30", QStringLiteral("1,2,3"));
        f.type("Text23", QStringLiteral("abc"));
        f.click("StyledButton6");
        checkRefused(f, "Text23", QStringLiteral("Forward, 5 Helper"), QStringLiteral("abc"));
        f.type("Text23", QStringLiteral("400"));
        f.click("StyledButton6");
        QCOMPARE(f.lastMessage().text, refusal("4 WHEELS, 5 Helper", "1,2,3"));
        QVERIFY(f.hasFocus("Text30"));
        QVERIFY(rows("SalariesWages").isEmpty());
    }

    // The allowance lies under the expense panel: it is refused before the panel opens, and a
    // box refused under a panel is brought into view.
    void boxesUnderThePanelsAreBroughtIntoView()
    {
        using namespace TripTest;
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("12,50"), true);
        checkRefused(f, "Text13", QStringLiteral("Trip Allowance"), QStringLiteral("12,50"));
        QVERIFY(f.get("CompanyEX")->isHidden());
        f.click("StyledButton4");
        QCOMPARE(f.messages().size(), 2);
        QVERIFY(f.get("CompanyEX")->isHidden());
        QVERIFY(f.hasFocus("Text13"));

        // A balance typed before the panel opened, refused by Save Trip while the panel lies over it.
        f.type("Text13", QStringLiteral("2000"));
        f.type("Text5", QStringLiteral("abc"));
        f.type("Text13", QString(), true);
        QVERIFY(f.get("CompanyEX")->isVisible());
        f.type("Text15", QStringLiteral("1000"));
        f.click("StyledButton3");
        QCOMPARE(f.lastMessage().text, refusal("Balance", "abc"));
        QVERIFY(f.get("CompanyEX")->isHidden());
        QVERIFY(f.hasFocus("Text5"));
        QVERIFY(SeenControls::canBeSeen(f.get("Text5")));
        QCOMPARE(f.selected("Text5"), QStringLiteral("abc"));
        QVERIFY(rows("TripInfo").isEmpty());
        QVERIFY(rows("TruckTripExpense").isEmpty());
    }

    // Amounts stored before typing was checked: shown as they stand, counted by their leading
    // number ("12,50" counts 12, "1,500" 1500), never rewritten.
    void storedTextsCountByTheirLeadingNumber()
    {
        using namespace TripTest;
        Fixture f;
        insert("TruckTripExpense", {{"Tdate", today()}, {"PlateNumber", "ABC-123"}, {"TTime", "1"},
                                    {"GasOil", "12,50"}, {"NealAllow", "1,500"}, {"ToolFee", "abc"}});
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.type("Text13", QStringLiteral("2000"), true);
        QCOMPARE(f.text("Text15"), QStringLiteral("12,50"));
        QCOMPARE(f.text("Text16"), QStringLiteral("1,500"));
        QCOMPARE(f.text("Label12"), QStringLiteral("1512"));

        QStringList ticket;
        f.responder.answerModal([&](QWidget *w) {
            for (const char *name : {"GO", "MA", "TF", "TE", "BAL"})
                ticket << w->findChild<QLabel *>(QLatin1String(name))->text();
        });
        f.click("ButPreview");
        QCOMPARE(ticket, (QStringList{"12,50", "1,500", "abc", "1512", "488"}));

        // Typed on, the panel's figures are those of typed money; its Save asks for the amount.
        f.type("Text18", QStringLiteral("5"));
        QCOMPARE(f.text("Label12"), QString());
        f.click("StyledButton6");
        checkRefused(f, "Text15", QStringLiteral("GAS and OIL"), QStringLiteral("12,50"));
        QCOMPARE(value(rows("TruckTripExpense").first(), "GasOil"), QStringLiteral("12,50"));
        QCOMPARE(value(rows("TruckTripExpense").first(), "Xerox"), QString());
        QVERIFY(rows("TripInfo").isEmpty());
    }

    void aFoundTripCountsItsStoredTextsByTheirLeadingNumber_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<QString>("expenses"); // "Expenses :" once the balance is shown
        QTest::addColumn<QString>("balance");
        QTest::newRow("expenses of a decimal comma") << "2000" << "12,50" << "12" << "1988";
        QTest::newRow("grouped expenses") << "2,000" << "1,500" << "1500" << "500";
        // The expenses follow the balance rule, which counts no allowance that is no amount.
        QTest::newRow("an allowance of a decimal comma") << "12,50" << "5" << "" << "7";
    }
    void aFoundTripCountsItsStoredTextsByTheirLeadingNumber()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, consumed);
        QFETCH(QString, expenses);
        QFETCH(QString, balance);
        using namespace TripTest;
        Fixture f;
        insert("TripInfo", {{"PersonelTypes", Firm}, {"Tripdate", "03/02/2026"}, {"truckNumber", "ABC-123"},
                            {"TimeTime", "2"}, {"tripamount", allowance}, {"coverdate", Period},
                            {"tripconsume", consumed}, {"Return", "0"}});
        f.open();
        f.type("Combo4", QStringLiteral("ABC-123"));
        f.type("Combo3", QStringLiteral("03/02/2026"));
        f.type("Combo1", QStringLiteral("2"), true);
        QCOMPARE(f.text("Text13"), allowance);
        QCOMPARE(f.text("Text5"), balance);
        QCOMPARE(f.text("Text24"), expenses);
        QCOMPARE(value(rows("TripInfo").first(), "tripamount"), allowance);
        QCOMPARE(value(rows("TripInfo").first(), "tripconsume"), consumed);
    }
};

PB_TEST_MAIN(TestTripMoney)
#include "tst_trip_money.moc"
