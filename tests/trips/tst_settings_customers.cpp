/*
 * Drives the Customers page of the settings form through Fixture and checks it against the Cwages
 * table. stored() reads the table itself, while shown() reads the grid's first three columns as
 * the user sees them. The tests cover the grid's layout, and saving, clearing and deleting a
 * customer with StyledButton1, StyledButton9 and StyledButton3. They also cover how failed writes
 * are reported, the type-ahead list under the customer box, and which grid row Enter takes when
 * names repeat.
 */
#include "tst_settings_support.h"

#include "GridRows.h"

using namespace SettingsTest;

class TestSettingsCustomers : public QObject
{
    Q_OBJECT

    // Each stored customer as "customer|wages|source", in table order.
    static QStringList stored()
    {
        QStringList out;
        for (const QSqlRecord &r : rows("Cwages"))
            out.append(value(r, "Customer") + u'|' + value(r, "Wages") + u'|' + value(r, "Source"));
        return out;
    }
    // The grid's rows as "customer|wages|source", in display order.
    static QStringList shown(const Fixture &f) { return GridRows::rows(f.grid(), 0, 2); }

private Q_SLOTS:
    void gridShowsEveryCustomerTrimmedWithBoldNames()
    {
        Fixture f;
        f.open(FormSettings::Customers);
        const DataGrid *g = f.grid();
        // The headings are padded with leading spaces and the comparison is exact, so the padding
        // is part of what is checked.
        QCOMPARE(g->ColHeading(0), QStringLiteral("         Customer"));
        QCOMPARE(g->ColHeading(1), QStringLiteral("         Wages"));
        QCOMPARE(g->ColHeading(2), QStringLiteral("      Source"));
        // The second name is stored as " Zeta Foods  ", as the list item below shows; the grid
        // shows it trimmed.
        QCOMPARE(shown(f), (QStringList{"Abacus Trading|North Route|Virenta", "Zeta Foods|South Route|Others"}));
        for (int row = 0; row < 2; ++row) {
            QVERIFY(g->CellFontBold(row, 0));
            QVERIFY(!g->CellFontBold(row, 1));
        }
        QVERIFY(g->ColumnSort());
        QVERIFY(g->Striped());
        QCOMPARE(g->SBackColor2(), 0xE3F9FBu);
        // The type-ahead list is filled at load but stays hidden until the customer box is
        // clicked.
        QVERIFY(f.list()->isHidden());
        QCOMPARE(f.list()->count(), 2);
        QCOMPARE(f.list()->item(1)->text(), QStringLiteral(" Zeta Foods  "));
    }

    void twoCustomersAreSavedAndDeleteNeedsTheirWageRoute()
    {
        Fixture f(false);
        // The wage routes chosen later in Combo9 are these PointOrigin rows; with false the form
        // opens on an empty Cwages table.
        for (const char *r : {"North Route", "South Route"})
            insert("PointOrigin", {{"POriginName", r}});
        f.open(FormSettings::Customers);
        QCOMPARE(f.grid()->RowCount(), 0);

        // Enter on an unknown customer empties Wages and Source and moves on to Wages.
        f.type("Combo9", QStringLiteral("old"));
        f.type("Combo8", QStringLiteral("old"));
        f.type("Text1", QStringLiteral("Acme Supply"));
        f.press("Text1", Qt::Key_Return);
        QCOMPARE(f.text("Combo9"), QString());
        QCOMPARE(f.text("Combo8"), QString());
        QVERIFY(f.hasFocus("Combo9"));
        f.choose("Combo9", QStringLiteral("North Route"));
        f.press("Combo9", Qt::Key_Return);
        QVERIFY(f.hasFocus("Combo8"));
        f.choose("Combo8", QStringLiteral("Virenta"));
        // StyledButton1 saves. It shows no message, puts the focus back on the customer box with
        // its text selected, and shows the new row with a bold name.
        f.click("StyledButton1");
        QVERIFY(f.messages().isEmpty());
        QVERIFY(f.hasFocus("Text1"));
        QCOMPARE(f.selected("Text1"), QStringLiteral("Acme Supply"));
        QCOMPARE(shown(f), QStringList{"Acme Supply|North Route|Virenta"});
        QVERIFY(f.grid()->CellFontBold(0, 0));

        // StyledButton9 empties all three boxes and puts the focus on the customer box.
        f.click("StyledButton9");
        for (const char *box : {"Text1", "Combo9", "Combo8"})
            QVERIFY2(f.text(box).isEmpty(), box);
        QVERIFY(f.hasFocus("Text1"));
        // Spaces around the name and the route are trimmed on save, as stored() shows below. Port
        // Area is typed rather than chosen and is stored as it is.
        f.type("Text1", QStringLiteral(" Beta Foods "));
        f.type("Combo9", QStringLiteral("South Route "));
        f.type("Combo8", QStringLiteral("Port Area"));
        f.click("StyledButton1");

        // A stored customer typed in other capitals is edited under its stored name.
        f.type("Text1", QStringLiteral("ACME SUPPLY"));
        f.type("Combo8", QStringLiteral("Morsethal"));
        f.click("StyledButton1");
        QCOMPARE(stored(), (QStringList{"Acme Supply|South Route|Morsethal", "Beta Foods|South Route|Port Area"}));
        QCOMPARE(f.list()->count(), 0); // the type-ahead list is filled only at load

        // Deleting needs the customer's own wage route.
        f.type("Text1", QStringLiteral("Beta Foods"));
        f.type("Combo9", QStringLiteral("North Route"));
        f.click("StyledButton3");
        QCOMPARE(f.messages(), QStringList{"Record Not Exist..."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("694 QUARLO"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QCOMPARE(stored().size(), 2);

        // The route is matched ignoring case and surrounding spaces, so " south route" finds Beta
        // Foods; a successful delete adds no message.
        f.type("Combo9", QStringLiteral(" south route"));
        f.click("StyledButton3");
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(stored(), QStringList{"Acme Supply|South Route|Morsethal"});
        QCOMPARE(shown(f), QStringList{"Acme Supply|South Route|Morsethal"});
        for (const char *box : {"Text1", "Combo9", "Combo8"})
            QVERIFY2(f.text(box).isEmpty(), box);
        QVERIFY(f.hasFocus("Text1"));

        // Delete with no customer only fills the grid again.
        insert("Cwages", {{"Customer", "Added Elsewhere"}});
        f.click("StyledButton3");
        QCOMPARE(f.grid()->RowCount(), 2);
        QCOMPARE(stored().size(), 2);
    }

    void failedSaveAndDeleteAreReported()
    {
        Fixture f;
        f.open(FormSettings::Customers);
        // These SQLite triggers make every update and delete of Cwages abort, while reads still
        // work.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Cwages BEGIN SELECT RAISE(ABORT, 'no'); END"));
        exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Cwages BEGIN SELECT RAISE(ABORT, 'no'); END"));
        const QStringList before = stored();

        // Saving a customer that is already stored runs into the refused update, so the save
        // fails.
        f.clickRow(0);
        f.type("Combo8", QStringLiteral("Others"));
        f.click("StyledButton1");
        QCOMPARE(f.messages(), QStringList{"Data not saved.."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));

        f.click("StyledButton3");
        // Messages pile up in order over the test, so the earlier one is still first.
        QCOMPARE(f.messages(), (QStringList{"Data not saved..", "Data not deleted.."}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(stored(), before);
        QCOMPARE(shown(f), (QStringList{"Abacus Trading|North Route|Virenta", "Zeta Foods|South Route|Others"}));
        QCOMPARE(f.text("Text1"), QStringLiteral("Abacus Trading")); // the fields stay for another try
    }

    void customerIsCompletedFromTheTypeAheadList()
    {
        Fixture f;
        f.open(FormSettings::Customers);
        QLineEdit *customer = f.edit("Text1");
        QTest::mouseClick(customer, Qt::LeftButton);
        QVERIFY(f.list()->isVisible());

        // Typing ab completes to the first listed name that starts with it, in any case, and
        // selects the part the user did not type.
        QTest::keyClicks(customer, QStringLiteral("ab"));
        QCOMPARE(customer->text(), QStringLiteral("Abacus Trading"));
        QCOMPARE(customer->selectedText(), QStringLiteral("acus Trading"));
        // Backspace removes only the selected completion and does not complete again; the next
        // letter does, turning Aba into Abacus Trading.
        QTest::keyClick(customer, Qt::Key_Backspace);
        QCOMPARE(customer->text(), QStringLiteral("Ab"));
        QTest::keyClick(customer, Qt::Key_A);
        QCOMPARE(customer->text(), QStringLiteral("Abacus Trading"));
        QTest::keyClick(customer, Qt::Key_Escape);
        QVERIFY(f.list()->isHidden());

        // Down shows the list and moves into it, one entry down.
        QTest::keyClick(customer, Qt::Key_Down);
        QVERIFY(f.list()->isVisible());
        QVERIFY(f.hasFocus("List1"));
        QCOMPARE(f.list()->currentRow(), 1);
        QCOMPARE(customer->text(), QStringLiteral(" Zeta Foods  "));
        QTest::keyClick(f.list(), Qt::Key_Up);
        QCOMPARE(customer->text(), QStringLiteral("Abacus Trading"));
        // Escape from the list hands the focus back to the box with all of its text selected.
        QTest::keyClick(f.list(), Qt::Key_Escape);
        QVERIFY(f.list()->isHidden());
        QVERIFY(f.hasFocus("Text1"));
        QCOMPARE(customer->selectedText(), QStringLiteral("Abacus Trading"));

        // Enter on an entry of the list takes the customer's wage route and source from the grid.
        QTest::keyClick(customer, Qt::Key_Down);
        QTest::keyClick(f.list(), Qt::Key_Return);
        QVERIFY(f.list()->isHidden());
        QCOMPARE(customer->text(), QStringLiteral(" Zeta Foods  "));
        QCOMPARE(f.text("Combo9"), QStringLiteral("South Route"));
        QCOMPARE(f.text("Combo8"), QStringLiteral("Others"));
        QVERIFY(f.hasFocus("Text1"));
        QCOMPARE(customer->selectedText(), customer->text());

        // Enter in Source, and in the rate boxes, changes nothing.
        f.press("Combo8", Qt::Key_Return);
        f.press("Text9", Qt::Key_Return);
        QCOMPARE(f.text("Combo8"), QStringLiteral("Others"));
        QCOMPARE(f.list()->count(), 2);
    }

    void gridRowIsCopiedAsItStandsAndFoundInDisplayOrder()
    {
        Fixture f(false);
        // Abacus Trading Co comes first and begins with Abacus Trading, and Dup and dup differ
        // only in case; these rows test completion and which of two equal rows wins.
        insert("Cwages", {{"Customer", "Abacus Trading Co"}, {"Wages", "North Route"}, {"Source", "Virenta"}});
        insert("Cwages", {{"Customer", "Abacus Trading"}, {"Wages", "South Route"}, {"Source", "Others"}});
        insert("Cwages", {{"Customer", "Dup"}, {"Wages", "Z Route"}, {"Source", "z"}});
        insert("Cwages", {{"Customer", "dup"}, {"Wages", "A Route"}, {"Source", "a"}});
        f.open(FormSettings::Customers);
        const QStringList before = stored();

        // A click copies the row; the name is not completed to the longer one listed first.
        f.clickRow(1);
        QCOMPARE(f.text("Text1"), QStringLiteral("Abacus Trading"));
        QCOMPARE(f.text("Combo9"), QStringLiteral("South Route"));
        QCOMPARE(f.text("Combo8"), QStringLiteral("Others"));
        // Saving the copied row unchanged writes the same values again, neither adding a row nor
        // changing one.
        f.click("StyledButton1");
        QCOMPARE(stored(), before);

        // Enter takes the first equal row as the grid shows it, so a sort decides.
        f.type("Text1", QStringLiteral("DUP "));
        f.press("Text1", Qt::Key_Return);
        QCOMPARE(f.text("Combo9"), QStringLiteral("Z Route"));
        DataGrid *g = f.grid();
        // Clicking the Wages heading sorts by that column and puts dup's A Route on top, so the
        // same Enter now takes dup.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(g->ColLeft(1) + 20, g->HeaderHeightPx() / 2));
        QCOMPARE(g->CellText(0, 1), QStringLiteral("A Route"));
        f.type("Text1", QStringLiteral("DUP "));
        f.press("Text1", Qt::Key_Return);
        QCOMPARE(f.text("Combo9"), QStringLiteral("A Route"));
        QCOMPARE(f.text("Combo8"), QStringLiteral("a"));
    }
};

// Expands to a main() that sets up the application as TestSupport expects and runs every slot
// above.
PB_TEST_MAIN(TestSettingsCustomers)
#include "tst_settings_customers.moc"
