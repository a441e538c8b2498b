/*
 * Tests the salaries-and-wages tab of the settings window: saving a wage route with its four rate
 * rows, finding stored rates for a route, and refusing or rolling back a save. The helpers map the
 * 24 rate boxes by row and column, read them back from the form, and read the SalariesWages rows
 * and the PointOrigin route names for comparison. Each test builds a seeded Fixture, which already
 * holds two routes. It then drives the form with typing, clicks and list picks, and checks both
 * the widgets and the database.
 */
#include "tst_settings_support.h"

using namespace SettingsTest;

class TestSettingsRates : public QObject
{
    Q_OBJECT

    // The rate boxes row by row: 10 Wheels, Forward, ELF, 4 WHEELS; driver, then helpers 1 to 5.
    static const std::array<std::array<const char *, 6>, 4> &grid()
    {
        // The table is built once, as a function-local static. Its row order matches the
        // TruckTypes order of the stored rows, and its column order matches DriverSalary followed
        // by Helper1 to Helper5.
        static const std::array<std::array<const char *, 6>, 4> g{{
            {"Text12", "Text13", "Text14", "Text15", "Text16", "Text17"},
            {"Text18", "Text19", "Text20", "Text21", "Text22", "Text23"},
            {"Text24", "Text25", "Text26", "Text27", "Text28", "Text29"},
            {"Text5", "Text6", "Text7", "Text8", "Text9", "Text30"},
        }};
        return g;
    }
    static QStringList boxes(const Fixture &f, int row)
    {
        QStringList out;
        // The row must be 0 to 3. The six texts come back in driver-then-helpers order, so
        // boxes(f, 3)[2] is the second helper's rate for the last truck type.
        for (const char *box : grid()[size_t(row)])
            out.append(f.text(box));
        return out;
    }
    static QStringList allBoxes(const Fixture &f)
    {
        QStringList out;
        // Four rows of six give the 24 strings that the emptiness checks compare against
        // QStringList(24, QString()).
        for (int row = 0; row < 4; ++row)
            out += boxes(f, row);
        return out;
    }
    // Each stored rate row as "route|type|driver|h1|...|h5", in table order.
    static QStringList storedRates()
    {
        QStringList out;
        for (const QSqlRecord &r : rows("SalariesWages")) {
            QStringList cells;
            for (const char *c : {"POriginCode", "TruckTypes", "DriverSalary", "Helper1", "Helper2", "Helper3", "Helper4",
                                  "Helper5"})
                cells.append(value(r, c));
            // Empty cells leave runs of bars. For example, "East Route|ELF||||||" is a route, a
            // type and six empty rates.
            out.append(cells.join(u'|'));
        }
        return out;
    }
    static QStringList routes()
    {
        return LocalDb::columnValues(QStringLiteral("PointOrigin"), QStringLiteral("POriginName"));
    }

private Q_SLOTS:
    void routeWithItsFourRateRowsIsSavedTwiceWithoutDuplicates()
    {
        Fixture f;
        f.open(FormSettings::SalariesAndWages);
        // The blanks around the route and the driver rate show that the stored values are trimmed,
        // while the boxes keep what was typed.
        f.type("Combo3", QStringLiteral(" East Route "));
        f.type("Text12", QStringLiteral(" 1,500.00 "));
        f.type("Text14", QStringLiteral("450"));
        f.type("Text7", QStringLiteral("300.50"));
        f.click("StyledButton6");

        QCOMPARE(f.messages(), QStringList{"Data Save...."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("694 QUARLO"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
        QCOMPARE(routes(), (QStringList{"North Route", "South Route", "East Route"}));
        // All four truck-type rows are written even when their boxes are empty. Text14 is row 0,
        // column 2, so "450" lands in Helper2 and Helper1 stays empty.
        QCOMPARE(storedRates(), (QStringList{"East Route|10 Wheels|1,500.00||450|||", "East Route|Forward||||||",
                                             "East Route|ELF||||||", "East Route|4 WHEELS|||300.50|||"}));
        // Both wage-route lists are filled again and left empty; the boxes keep the rates.
        QCOMPARE(f.items("Combo3"), routes());
        QCOMPARE(f.items("Combo9"), routes());
        QCOMPARE(f.text("Combo3"), QString());
        QCOMPARE(f.text("Combo9"), QString());
        QCOMPARE(f.text("Text12"), QStringLiteral(" 1,500.00 "));

        // New empties the rates, keeps the wage route selected; a pick in the list shows them again.
        f.type("Combo3", QStringLiteral("typed"));
        // StyledButton8 empties the rate boxes, but the typed route stays in Combo3.
        f.click("StyledButton8");
        QCOMPARE(allBoxes(f), QStringList(24, QString()));
        QVERIFY(f.hasFocus("Combo3"));
        QCOMPARE(f.selected("Combo3"), QStringLiteral("typed"));
        f.choose("Combo3", QStringLiteral("East Route"));
        // Picking the route reloads the rates trimmed, without the blanks that were typed before
        // the first save.
        QCOMPARE(boxes(f, 0), (QStringList{"1,500.00", "", "450", "", "", ""}));
        QCOMPARE(boxes(f, 3), (QStringList{"", "", "300.50", "", "", ""}));

        // Saved again under other capitals: the same rows are rewritten, an emptied box empties its rate.
        f.type("Combo3", QStringLiteral("east ROUTE"));
        f.type("Text14", QString());
        // Text18 is row 1, column 0: the Forward driver rate.
        f.type("Text18", QStringLiteral("900"));
        f.click("StyledButton6");
        QCOMPARE(f.messages(), (QStringList{"Data Save....", "Data Save...."}));
        QCOMPARE(routes(), (QStringList{"North Route", "South Route", "East Route"}));
        QCOMPARE(storedRates(), (QStringList{"East Route|10 Wheels|1,500.00|||||", "East Route|Forward|900|||||",
                                             "East Route|ELF||||||", "East Route|4 WHEELS|||300.50|||"}));
    }

    void searchShowsTheStoredRowsOnly()
    {
        Fixture f;
        // The row is stored with the type in lower case to show that the search matches truck
        // types regardless of case.
        insert("SalariesWages", {{"POriginCode", "North Route"}, {"TruckTypes", "elf"}, {"DriverSalary", "700"},
                                 {"Helper1", "400"}, {"Helper5", "200"}});
        f.open(FormSettings::SalariesAndWages);
        // Every box is set to "old" first, so the check can tell that the search also empties the
        // rows that have no stored rate.
        for (int row = 0; row < 4; ++row)
            for (const char *box : grid()[size_t(row)])
                f.edit(box)->setText(QStringLiteral("old"));
        f.type("Combo3", QStringLiteral("  NORTH route "));
        f.press("Combo3", Qt::Key_Return); // Enter runs nothing
        QCOMPARE(f.text("Text12"), QStringLiteral("old"));
        f.click("StyledButton4");
        // Only the ELF row matches the stored "elf" row. Its Helper2 to Helper4 come back empty
        // and Helper5 shows 200.
        QCOMPARE(boxes(f, 2), (QStringList{"700", "400", "", "", "", "200"}));
        for (int row : {0, 1, 3})
            QCOMPARE(boxes(f, row), QStringList(6, QString()));

        // South Route has no stored rates, so all 24 boxes are emptied.
        f.choose("Combo3", QStringLiteral("South Route"));
        QCOMPARE(allBoxes(f), QStringList(24, QString()));
    }

    void saveWithoutAWageRouteOrWithAFailedRowWritesNothing()
    {
        Fixture f;
        f.open(FormSettings::SalariesAndWages);
        f.type("Text12", QStringLiteral("800"));
        // A route of blanks only counts as no route. The save shows no message and writes neither
        // a rate row nor a route.
        f.type("Combo3", QStringLiteral("   "));
        f.click("StyledButton6");
        QVERIFY(f.messages().isEmpty());
        QVERIFY(rows("SalariesWages").isEmpty());
        QCOMPARE(routes().size(), 2);

        // The third row fails: the route and the rows before it are not kept either.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SalariesWages WHEN NEW.TruckTypes = 'ELF' "
                            "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.type("Combo3", QStringLiteral("West Route"));
        f.click("StyledButton6");
        QCOMPARE(f.messages(), QStringList{"Data not saved.."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // Neither the new route nor the earlier rows survive, so the route and the four rows are
        // written as one unit.
        QVERIFY(rows("SalariesWages").isEmpty());
        QCOMPARE(routes().size(), 2);
        // The route text stays in the box, so the same click can retry the save.
        QCOMPARE(f.text("Combo3"), QStringLiteral("West Route"));

        exec(QStringLiteral("DROP TRIGGER refuse"));
        // With the trigger gone, the unchanged form saves all four rows.
        f.click("StyledButton6");
        QCOMPARE(f.messages(), (QStringList{"Data not saved..", "Data Save...."}));
        QCOMPARE(rows("SalariesWages").size(), 4);
    }
};

PB_TEST_MAIN(TestSettingsRates)
#include "tst_settings_rates.moc"
