/*
 * Checks how the GIN list window lists goods issue notes and their items from a seeded warehouse
 * database. Tests open a GinListDriver, usually show March 2026, then click, double-click or press
 * keys on the note and item lists. They compare rows, labels, status text and the dialogs the
 * responder recorded. A single click or arrow key makes a note current, a double-click opens its
 * items on the details tab, and refilling the note list clears the current note. The last test
 * breaks the connection mid-session and checks that each failing action raises one error and
 * leaves the window usable.
 */
#include "tst_warehouse_support.h"

#include "XANTitleBar.h"

#include <QProgressBar>
#include <QRadioButton>

using namespace WarehouseTest;
using Platform::DialogRecord;

class TestGinListNotes : public QObject
{
    Q_OBJECT

    static QString dates(const GinListDriver &f)
    {
        // The displayed texts of both pickers, joined as from - to in the dd/MM/yyyy form the
        // presets are compared against.
        return f.get<QDateEdit>("DTFrom")->text() + QStringLiteral(" - ") + f.get<QDateEdit>("DTTo")->text();
    }

private Q_SLOTS:
    // A fresh window shows only the note list with nothing in it, GIN chosen and GRN disabled, and
    // the details and communication tabs disabled.
    void opensOnTheNoteListOfThisMonthAndPresetsSetThePickers()
    {
        GinListDriver f;
        frmGINList &w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Certificates - "));
        QCOMPARE(f.get<XANTitleBar>("XANTitleBar1")->Caption(), QStringLiteral("WMS Movements"));
        QVERIFY(f.get<QRadioButton>("optGIN")->isChecked());
        QVERIFY(!f.get<QRadioButton>("optGRN")->isEnabled());
        QVERIFY(f.get("SearchFrame2")->isHidden());
        QVERIFY(f.get("SearchFrame3")->isHidden());
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::GinListTab));
        QCOMPARE(f.tabs()->tabText(1), QStringLiteral("GIN Details"));
        QVERIFY(!f.tabs()->isTabEnabled(frmGINList::GinDetailsTab));
        QVERIFY(!f.tabs()->isTabEnabled(frmGINList::CommunicationTab));
        QVERIFY(f.tabs()->isTabEnabled(frmGINList::Tab3));
        // The expected month comes from the same rule the window uses, with today's date, so the
        // check holds on any day it runs.
        const auto month = GinListRules::presetRange(GinListRules::DatePreset::ThisMonth, QDate::currentDate());
        QCOMPARE(f.get<QDateEdit>("DTFrom")->date(), month.from);
        QCOMPARE(f.get<QDateEdit>("DTTo")->date(), month.to);
        QCOMPARE(f.notes()->topLevelItemCount(), 0);
        QCOMPARE(f.notes()->headerItem()->text(8), QStringLiteral("Invoic Date"));
        QCOMPARE(f.items()->headerItem()->text(7), QStringLiteral("Cert. Status"));

        // A fixed today of 15 January 2025 makes the presets predictable: previous month gives 1
        // to 31 December 2024 and today gives 15 to 15 January. This year gives all of 2025 and
        // this month 1 to 31 January.
        w.setToday([] { return QDate(2025, 1, 15); });
        const std::pair<const char *, const char *> presets[] = {
            {"Command9", "01/12/2024 - 31/12/2024"}, {"Command3", "15/01/2025 - 15/01/2025"},
            {"Command5", "01/01/2025 - 31/12/2025"}, {"Command4", "01/01/2025 - 31/01/2025"}};
        for (const auto &[button, range] : presets) {
            f.click(button);
            QCOMPARE(dates(f), QLatin1String(range));
        }
        QVERIFY(f.responder.records().isEmpty()); // presets only set the pickers
    }

    void showListsTheRangeNewestFirstStripedAndCounted()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        GinListDriver f;
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));

        // Newest first: note 13 of 31 March heads the list and note 10 of 2 March ends it. Missing
        // fields give empty cells, and values stored with blanks, such as  3002 , keep them.
        QCOMPARE(rows(f.notes()),
                 (QStringList{"13|31/03/2026|GIN/0004/2026|Acme||||||||",
                              "12|05/03/2026|GIN/0003/2026|Santos Grocery|DHL||||||Open|",
                              "11|04/03/2026|GIN/0002/2026|Dela Cruz|Nobody Carriers|LBC-55501|| 3002 || PO-772 |Packed|Missing",
                              "10|02/03/2026|AB 12/26 - M1|Santos Grocery|O'Neil Freight|TN100|03/03/2026|3001|02/03/2026|PO-771|Shipped|Complete"}));
        // Status text, progress maximum and progress value all equal the row count of 4.
        QCOMPARE(f.status(), QStringLiteral("Records : 4"));
        auto *progress = f.get<QProgressBar>("ProgressBar1");
        QCOMPARE(progress->maximum(), 4);
        QCOMPARE(progress->value(), 4);
        QVERIFY(f.notes()->alternatingRowColors());
        QCOMPARE(f.notes()->palette().color(QPalette::Base), QColor(255, 255, 240));
        QCOMPARE(f.notes()->palette().color(QPalette::AlternateBase), QColor(238, 233, 191));
        // Every column fits its widest text.
        const QFontMetrics fm(f.notes()->font());
        QVERIFY(f.notes()->columnWidth(frmGINList::NoteForwarder) >= fm.horizontalAdvance(QStringLiteral("O'Neil Freight")));
        // The first row shows selected, but no note is current until the user picks one.
        QVERIFY(f.notes()->topLevelItem(0)->isSelected());
        QVERIFY(f.notes()->hasFocus());
        // Row 0 is selected, yet currentNote stays -1; only a click or a key move makes a note
        // current.
        QCOMPARE(f.window->currentNote(), -1);
        QVERIFY(f.responder.records().isEmpty());

        // A range without notes, and a reversed one, say so and leave count and progress.
        for (const auto &[from, to] : {std::pair{QDate(2026, 4, 1), QDate(2026, 4, 30)},
                                       std::pair{QDate(2026, 3, 31), QDate(2026, 3, 1)}}) {
            f.responder.clear();
            f.showRange(from, to);
            QCOMPARE(f.messages(), QStringList{"Not Matching Records.\nPlease, Select a different range of dates"});
            QCOMPARE(f.lastMessage().title, QStringLiteral("Info"));
            QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
            QCOMPARE(f.notes()->topLevelItemCount(), 0);
            QCOMPARE(f.status(), QStringLiteral("Records : 4"));
            QCOMPARE(progress->value(), 4);
        }
        f.responder.clear();
        // The list is empty after the last range, so a double-click at 20,20 hits no row and the
        // details tab stays disabled.
        f.doubleClickAt(f.notes(), QPoint(20, 20));
        QCOMPARE(f.messages(), QStringList{"A GIN must be selected"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Information"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QVERIFY(!f.tabs()->isTabEnabled(frmGINList::GinDetailsTab));
    }

    // 32768 is one past 32767, the largest signed 16-bit value.
    void listsAreNotCutAtASixteenBitCount()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        // Each note n is dated n seconds after midnight on 1 March, so GIN/1 is the oldest and,
        // newest first, lands in the last row, index 32767.
        QVERIFY(lomag.db.exec(QStringLiteral(
            "INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN) SELECT n, 'GIN', TIMESTAMP '2026-03-01' + n * INTERVAL "
            "'1 second', 'GIN/' || n FROM generate_series(1, 32768) AS n")));
        GinListDriver f;
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        QCOMPARE(f.notes()->topLevelItemCount(), 32768);
        QCOMPARE(f.status(), QStringLiteral("Records : 32768"));
        QCOMPARE(f.notes()->topLevelItem(32767)->text(frmGINList::NoteDocNumber), QStringLiteral("GIN/1"));
    }

    void aNoteClickedAndOpenedListsItsItemsWithTheirCertificates()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        GinListDriver f;
        setFolders(f.app);
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));

        // A single click makes note 10 current and fills the header labels from its row, both
        // dates included.
        f.clickRow(f.notes(), Note10);
        QCOMPARE(f.window->currentNote(), int(Note10));
        const std::pair<const char *, const char *> labels[] = {
            {"Label2", "10"}, {"Label7", "02/03/2026"}, {"Label8", "02/03/2026"}, {"Label9", "AB 12/26 - M1"},
            {"Label3", "Santos Grocery"}, {"Label4", "O'Neil Freight"}};
        for (const auto &[name, text] : labels)
            QCOMPARE(f.text(name), QLatin1String(text));
        // Moving with the keys picks the row moved to.
        f.press("lvGIN", Qt::Key_Up);
        QCOMPARE(f.window->currentNote(), int(Note11));
        QCOMPARE(f.text("Label9"), QStringLiteral("GIN/0002/2026"));
        f.press("lvGIN", Qt::Key_Down);
        QCOMPARE(f.window->currentNote(), int(Note10));

        f.doubleClickRow(f.notes(), Note10);
        QVERIFY(f.tabs()->isTabEnabled(frmGINList::GinDetailsTab));
        QCOMPARE(f.tabs()->currentIndex(), int(frmGINList::GinDetailsTab));
        QVERIFY(!f.tabs()->isTabEnabled(frmGINList::CommunicationTab));
        // Opening lists the note's three items with no item current; values stored with blanks,
        // such as  L-12  and  C-1002 , appear as stored.
        QCOMPARE(rows(f.items()), (QStringList{"1|BRG-6204|Ball bearing|12|L-11|B-441|C-1001|Ok",
                                               "2|SEAL-35|Oil seal|24| L-12 |B-442| C-1002 |Ok",
                                               "3|FLT-9|Oil filter|6|L-09|B-310|C-1003|Not Found"}));
        QCOMPARE(f.status(), QStringLiteral("Records : 3"));
        QCOMPARE(f.window->currentItem(), -1);
        QVERIFY(f.responder.records().isEmpty());

        // Row 2's certificate number and status go to Label6 and Label10, and the current note is
        // untouched.
        f.clickRow(f.items(), 2);
        QCOMPARE(f.window->currentItem(), 2);
        QCOMPARE(f.text("Label6"), QStringLiteral("C-1003"));
        QCOMPARE(f.text("Label10"), QStringLiteral("Not Found"));
        QCOMPARE(f.window->currentNote(), int(Note10));

        // A note without items says so; the items list is emptied and the count stays.
        f.tabs()->setCurrentIndex(frmGINList::GinListTab);
        // Note 12 has no items, so the message appears and the status still counts the 3 items of
        // note 10.
        f.doubleClickRow(f.notes(), Note12);
        QCOMPARE(f.messages(), QStringList{"Not Matching Records"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Info"));
        QCOMPARE(f.items()->topLevelItemCount(), 0);
        QCOMPARE(f.window->currentItem(), -1);
        QCOMPARE(f.status(), QStringLiteral("Records : 3"));

        // Refilling the note list leaves no note current; the labels keep the last one.
        f.tabs()->setCurrentIndex(frmGINList::GinListTab);
        // Label9 keeps GIN/0003/2026, the number of note 12 opened just before, since refilling
        // clears only the current note.
        f.click("cmdQuoteSearchByLog");
        QCOMPARE(f.window->currentNote(), -1);
        QCOMPARE(f.text("Label9"), QStringLiteral("GIN/0003/2026"));
    }

    void theCertificateSearchListsTheSameItems()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        GinListDriver f;
        setFolders(f.app);
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        f.clickRow(f.notes(), Note11);
        // Runs on note 11, made current by the click; its single item is listed with no row
        // selected.
        f.window->FillCertSearchItems();
        QCOMPARE(rows(f.items()), QStringList{"1|BLT-A42|V-belt|10|L-10|B-221|C-2001|Ok"});
        QVERIFY(f.items()->selectedItems().isEmpty());
        QCOMPARE(f.status(), QStringLiteral("Records : 1"));

        // The customer list puts each value under its own heading.
        f.window->FillGINListByCustomer(QStringLiteral("Santos Grocery"));
        // Only the first six columns are compared. Notes 10 and 12 both belong to the named
        // customer, whose column is left empty.
        QCOMPARE(rows(f.notes(), 6), (QStringList{"10|02/03/2026|AB 12/26 - M1||O'Neil Freight|TN100",
                                                  "12|05/03/2026|GIN/0003/2026||DHL|"}));
        // An unknown customer gives the same message as a note without items.
        f.window->FillGINListByCustomer(QStringLiteral("Nobody"));
        QCOMPARE(f.messages(), QStringList{"Not Matching Records"});
    }

    void aLostConnectionIsToldOnceAndTheWindowStaysUsable()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        QVERIFY(seedNotes(lomag));
        GinListDriver f;
        f.open();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        f.clickRow(f.notes(), Note10);
        // After the drop, opening the note's items raises exactly one critical error that names
        // the unreachable database.
        QVERIFY(lomag.dropProgramConnection());

        f.doubleClickRow(f.notes(), Note10);
        QCOMPARE(f.responder.records().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QVERIFY(f.lastMessage().text.contains(QStringLiteral("warehouse database cannot be reached")));

        f.responder.clear();
        f.tabs()->setCurrentIndex(frmGINList::GinListTab);
        // Refilling the list fails with one error too, yet the window stays open and the today
        // preset still sets the pickers, as presets only touch the pickers.
        f.click("cmdQuoteSearchByLog");
        QCOMPARE(f.responder.records().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QVERIFY(f.window->isVisible());
        f.click("Command3");
        QCOMPARE(f.get<QDateEdit>("DTFrom")->date(), QDate::currentDate());

        // A statement that fails on a live connection ends quietly.
        lomag.opened = WarehouseConnection::open(modWMSFunction::kLomagConnection, lomag.db.values(), 5);
        QVERIFY(lomag.opened);
        // The connection is open again before the function is dropped, so this failure comes from
        // the statement and shows no dialog at all.
        QVERIFY(lomag.db.exec(QStringLiteral("DROP FUNCTION dbo.tslFindGIN()")));
        f.responder.clear();
        f.showRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
        QVERIFY(f.responder.records().isEmpty());
    }
};

PB_TEST_MAIN(TestGinListNotes)
#include "tst_ginlist_notes.moc"
