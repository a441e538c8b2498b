/*
 * Tests the daily record window by driving it as a user would, over a local database that each
 * test seeds through open() before the window loads. Six panels stay hidden until their picture is
 * clicked. Each panel takes its fields in turn by Enter, adds a formatted row to its own grid, and
 * can save that row again with its button. A fresh Driver is made in init and dropped in cleanup,
 * so no window or typed text carries over from one test to the next.
 */
#include "frmDailyRecord.h"
#include "HeldKey.h"
#include "triplist_support.h"

#include <QLabel>

using namespace TripListTest;

namespace {

// Object names of the six entry panels; shownPanels reports the visible ones in this order, so
// expected lists must follow it.
const char *const Panels[] = {"ARE", "PE", "AE", "TME", "TTAE", "ECA"};

} // namespace

class TestDailyRecord : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver<frmDailyRecord>> d;

    // Seeding comes before d->open() because the window fills its plate combos and customer list
    // while loading; the tests rely on exactly two plates, one customer and employee E-007.
    frmDailyRecord &open()
    {
        addTruck("ABC-123");
        addTruck("WNG-777");
        insert("Cwages", {{"Customer", "Abacus Trading"}});
        insert("EmployeeInfo", {{"ECode", "E-007"}, {"EName", "Juan Cruz"}});
        return d->open();
    }
    // Returns an empty list when every panel is hidden, which is how the tests check that a click
    // opened nothing.
    QStringList shownPanels() const
    {
        QStringList out;
        for (const char *p : Panels)
            if (d->get(p)->isVisible())
                out << QLatin1String(p);
        return out;
    }
    void clickImage(const char *name)
    {
        QTest::mouseClick(d->get(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Types into a field and passes true to type; the tests use this to end an entry with Enter,
    // whereas a plain d->type leaves the Enter to the caller.
    void enter(const char *name, const QString &text) { d->type(name, text, true); }

private Q_SLOTS:
    // A new driver per test means a new window, so focus, panel visibility and grid rows start
    // fresh each time.
    void init() { d = std::make_unique<Driver<frmDailyRecord>>(); }
    void cleanup() { d.reset(); }

    void loadsColumnsListsAndHiddenPanels()
    {
        frmDailyRecord &w = open();
        // Each entry is heading text, including its padding spaces, then ':' and the column width;
        // for example " Plate #:50" is heading " Plate #" with width 50.
        const QMap<QString, QStringList> columns{
            {"listAllowance", {"            Account from:130", "     Amount:78"}},
            {"listPayroll", {"                  Name:130", "      Amount:78"}},
            {"ListAdministrativeEx", {"          Expense Name:130", "      Amount:78"}},
            {"ListTruckMaintenance", {" Plate #:50", "       Items:83", "   Amount:75"}},
            {"ListTruckAllowance", {"    Plate #:60", "                 Customer:183", "       Amount:78"}},
            {"ListCashAdvances", {"                    Name:180", "       Amount:78"}},
        };
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            const DataGrid *g = d->get<DataGrid>(qPrintable(it.key()));
            QStringList got;
            // The bound includes Cols(), so the number of entries read per grid is Cols() + 1.
            for (int c = 0; c <= g->Cols(); ++c)
                got << g->ColHeading(c) + u':' + QString::number(g->ColWidth(c));
            QCOMPARE(got, it.value());
            QCOMPARE(g->RowCount(), 0);
        }
        QVERIFY(shownPanels().isEmpty());
        // Every panel centred in the window.
        for (const char *p : Panels) {
            const QWidget *panel = d->get(p);
            // Integer division: a 600-wide window and a 301-wide panel give 300 - 150 = 150 for x.
            QCOMPARE(panel->x(), w.width() / 2 - panel->width() / 2);
            QCOMPARE(panel->y(), w.height() / 2 - panel->height() / 2);
        }
        QCOMPARE(d->items("Combo4"), (QStringList{"ABC-123", "WNG-777"}));
        QCOMPARE(d->items("Combo1"), (QStringList{"ABC-123", "WNG-777"}));
        // A single customer is offered too.
        QCOMPARE(d->get<QListWidget>("List1")->count(), 1);

        // VPics(5) shows the trip allowance panel alone; VPics(7) leaves all six hidden.
        w.VPics(5);
        QCOMPARE(shownPanels(), QStringList{"TTAE"});
        w.VPics(7);
        QVERIFY(shownPanels().isEmpty());
    }

    // Each panel opens from its picture, takes its fields by Enter and adds a formatted row.
    void panelsAddFormattedRows_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("panel");
        // Each entry is "name=text", in the order Enter moves through the fields.
        QTest::addColumn<QStringList>("fields"); // name=text, in Enter order
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("save");
        QTest::newRow("allowance") << "Image1" << "ARE" << QStringList{"TxTAccountfrom= Office ", "TxTAmount=1500"}
                                   << "listAllowance" << "Office|1,500.00" << "TxTAccountfrom" << "StyledButton5";
        QTest::newRow("payroll") << "Image3" << "PE" << QStringList{"Text2=Pedro Reyes", "Text1=1250.5"} << "listPayroll"
                                 << "Pedro Reyes|1,250.50" << "Text2" << "StyledButton1";
        // Only the text before the thousands separator counts, so "1,250.50" becomes 1 and shows
        // as "1.00".
        QTest::newRow("an amount with a separator counts to it") << "Image4" << "AE"
                                                                 << QStringList{"Text4=Xerox", "Text3=1,250.50"}
                                                                 << "ListAdministrativeEx" << "Xerox|1.00" << "Text4" << "StyledButton2";
        // ".005" rounds to ".01" and "abc" (in the next row) shows as ".00": amounts have two
        // decimals and no leading zero.
        QTest::newRow("maintenance") << "Image5" << "TME" << QStringList{"Combo4=ABC-123", "Text6=Tyres", "Text5=.005"}
                                     << "ListTruckMaintenance" << "ABC-123|Tyres|.01" << "Combo4" << "StyledButton3";
        QTest::newRow("trip allowance") << "Image6" << "TTAE"
                                        << QStringList{"Combo1=WNG-777", "Text8=Zeta", "Text7=abc"}
                                        << "ListTruckAllowance" << "WNG-777|Zeta|.00" << "Combo1" << "StyledButton4";
        // The lower-case code "e-007" still finds the employee, and the row shows the name "Juan
        // Cruz" instead of the code.
        QTest::newRow("cash advance") << "Image7" << "ECA" << QStringList{"Text10=e-007", "Text11=300"}
                                      << "ListCashAdvances" << "Juan Cruz|300.00" << "Text10" << "StyledButton6";
    }
    void panelsAddFormattedRows()
    {
        QFETCH(QString, image);
        QFETCH(QString, panel);
        QFETCH(QStringList, fields);
        QFETCH(QString, grid);
        QFETCH(QString, row);
        QFETCH(QString, focus);
        QFETCH(QString, save);
        open();
        clickImage(qPrintable(image));
        QCOMPARE(shownPanels(), QStringList{panel});
        for (const QString &f : fields) {
            // section(u'=', 1) takes everything after the first '=', so the text itself may hold
            // further '=' signs.
            const QString name = f.section(u'=', 0, 0);
            // Each field must already hold focus before typing, which checks that Enter on the
            // previous field moved focus here.
            QVERIFY2(d->hasFocus(qPrintable(name)), qPrintable(name));
            enter(qPrintable(name), f.section(u'=', 1));
        }
        QCOMPARE(d->rows(qPrintable(grid)), QStringList{row});
        // After a row is added, focus returns to the panel's first field with its whole text
        // selected, ready for the next entry.
        QVERIFY(d->hasFocus(qPrintable(focus)));
        QCOMPARE(d->selected(qPrintable(focus)), d->text(qPrintable(focus)));
        // The fields keep their text: saving again adds a second row.
        Q_EMIT d->get<StyledButton>(qPrintable(save))->Click();
        QCOMPARE(d->rows(qPrintable(grid)), (QStringList{row, row}));
        QVERIFY(d->messages().isEmpty());
    }

    // Enter held down on a panel's last field adds one row: the repeats walking back through the
    // fields add no more.
    void aHeldEnterAddsOneRow()
    {
        open();
        clickImage("Image1");
        enter("TxTAccountfrom", QStringLiteral("Office"));
        d->type("TxTAmount", QStringLiteral("1500"));
        // Twelve repeats of Return walk back through the fields; only the first Enter on the
        // amount field may add a row.
        TestSupport::HeldKey(Qt::Key_Return).hold(12);
        QCOMPARE(d->rows("listAllowance"), QStringList{"Office|1,500.00"});
    }

    void emptyBoxesAreRefused()
    {
        open();
        clickImage("Image1");
        enter("TxTAmount", QStringLiteral("100"));
        // An empty account name is refused with a critical "Error" box, focus goes back to the
        // name, and no row is added.
        QCOMPARE(d->lastMessage().text, QStringLiteral("Invalid value.."));
        QCOMPARE(d->lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(d->lastMessage().style & Vb::vbCritical, int(Vb::vbCritical));
        QVERIFY(d->hasFocus("TxTAccountfrom"));
        QCOMPARE(d->get<DataGrid>("listAllowance")->RowCount(), 0);
        // An empty amount is no empty name: the row shows the format of zero.
        enter("TxTAccountfrom", QStringLiteral("Office"));
        // The allowance panel takes an empty amount as zero, whereas the payroll panel below
        // refuses it.
        enter("TxTAmount", QString());
        QCOMPARE(d->rows("listAllowance"), QStringList{"Office|.00"});

        clickImage("Image3");
        enter("Text2", QStringLiteral("Ana"));
        enter("Text1", QString());
        // Two messages: the allowance refusal from earlier plus the payroll refusal of an empty
        // amount.
        QCOMPARE(d->messages().size(), 2);
        QVERIFY(d->hasFocus("Text1"));
        QCOMPARE(d->get<DataGrid>("listPayroll")->RowCount(), 0);
    }

    // The trip allowance list: an empty one opens the panel as it was; a listed row is shown for
    // a look, "By:" takes an employee code and ticks the row, and saving adds a new row.
    void tripAllowanceRows()
    {
        open();
        DataGrid *g = d->get<DataGrid>("ListTruckAllowance");
        // A click on the grid while its panel is hidden must not open the panel.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
        QVERIFY(shownPanels().isEmpty()); // a click while the panel is hidden
        clickImage("Image6");
        d->type("Text8", QStringLiteral("typed"));
        // A double-click on an empty grid opens the panel, keeps text already typed, leaves the
        // "By:" box Text9 hidden and puts focus on the plate.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
        QCOMPARE(shownPanels(), QStringList{"TTAE"});
        QCOMPARE(d->text("Text8"), QStringLiteral("typed"));
        QVERIFY(!d->get("Text9")->isVisible());
        QVERIFY(d->hasFocus("Combo1"));

        enter("Combo1", QStringLiteral("ABC-123"));
        d->get("List1")->hide();
        enter("Text8", QStringLiteral("Abacus Trading"));
        d->get("List1")->hide();
        enter("Text7", QStringLiteral("500"));
        QCOMPARE(d->rows("ListTruckAllowance"), QStringList{"ABC-123|Abacus Trading|500.00"});
        // Check boxes appear on the grid once it holds a row.
        QVERIFY(g->CheckBoxes());

        // The point lies 5 pixels below the top of row 0, so this double-click lands on that row
        // and loads its cells back into the fields.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, QPoint(60, g->RowTop(0) + 5));
        QVERIFY(d->get("Text9")->isVisible());
        QVERIFY(d->hasFocus("Text9"));
        QCOMPARE(d->text("Combo1") + u'|' + d->text("Text8") + u'|' + d->text("Text7"),
                 QStringLiteral("ABC-123|Abacus Trading|500.00"));
        // An unknown employee code leaves the row unticked; a known code is replaced by the
        // employee's name and ticks the row.
        enter("Text9", QStringLiteral("nobody"));
        QVERIFY(!g->ItemChecked(0));
        enter("Text9", QStringLiteral("E-007"));
        QCOMPARE(d->text("Text9"), QStringLiteral("Juan Cruz"));
        QVERIFY(g->ItemChecked(0));
        QVERIFY(d->hasFocus("Text9"));

        // Saving after a look at a row appends a copy; the listed row is not replaced.
        Q_EMIT d->get<StyledButton>("StyledButton4")->Click();
        QCOMPARE(d->rows("ListTruckAllowance"),
                 (QStringList{"ABC-123|Abacus Trading|500.00", "ABC-123|Abacus Trading|500.00"}));
    }

    void customerTypeAhead()
    {
        open();
        clickImage("Image6");
        d->get("Combo1")->setFocus();
        // Typing "ab" completes to the only customer and selects the part not typed, so the next
        // Enter accepts the completion.
        QTest::keyClicks(d->get("Text8"), QStringLiteral("ab"));
        QCOMPARE(d->text("Text8"), QStringLiteral("Abacus Trading"));
        QCOMPARE(d->selected("Text8"), QStringLiteral("acus Trading"));
        d->press("Text8", Qt::Key_Return);
        QVERIFY(d->hasFocus("Text7"));
    }

    // Over a panel its plain close image shows; over that, the active one beneath; a click on the
    // active one closes the panel.
    void closeImages()
    {
        open();
        clickImage("Image3");
        QWidget *panel = d->get("PE");
        QWidget *plain = d->get("imgClose3");
        // Sends a move event with no button held straight to the widget, as if the pointer passed
        // over it.
        auto moveOver = [](QWidget *w, QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        };
        // Moving over the plain image hides it, uncovering the active image beneath; moving over
        // the panel shows the plain one again.
        moveOver(plain, QPoint(5, 5));
        QVERIFY(!plain->isVisible());
        moveOver(panel, QPoint(20, 100));
        QVERIFY(plain->isVisible());
        QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(panel->isVisible()); // the plain image does nothing
        // The plain image is hidden by hand so the click below reaches the active image imgClose2.
        plain->hide();
        QTest::mouseClick(d->get("imgClose2"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!panel->isVisible());
    }
};

PB_TEST_MAIN(TestDailyRecord)
#include "tst_dailyrecord.moc"
