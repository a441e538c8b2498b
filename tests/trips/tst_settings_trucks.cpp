/*
 * Tests the truck-personnel tab and the window as a whole. It checks that the window opens on the
 * requested tab with its lists filled from the seeded tables and closes through its title bar. It
 * checks that trucks are saved, found, edited and deleted by plate, that incomplete fields and bad
 * helper counts are refused, and that editing the group refills the plate list. RecordingHost
 * installs itself as ChildHost's host for its lifetime, so the window's activate and remove
 * requests are captured as strings in order. The helpers read a TruckPersonel row by plate, its
 * five helper columns, and which of the five helper boxes are visible. The boxes are read in the
 * order Text2, Text10, Text11, Text3, Text4, which matches Helper1 to Helper5.
 */
#include "tst_settings_support.h"

#include "ChildHost.h"
#include "XANTitleBar.h"

#include <QPointer>

using namespace SettingsTest;

namespace {

// Records what the window asks of the main window's registry.
class RecordingHost : public ChildHost::Host
{
public:
    RecordingHost() { ChildHost::setHost(this); }
    // Clearing the host on destruction keeps later tests from reaching a destroyed recorder.
    ~RecordingHost() override { ChildHost::setHost(nullptr); }
    void AddChild(QWidget *, bool) override {}
    // The child's objectName is recorded, so the expected entry reads "activate FormSettings".
    void ActivateChild(QWidget *child) override { calls.append(QStringLiteral("activate ") + child->objectName()); }
    void RemoveChild(const QString &formName) override { calls.append(QStringLiteral("remove ") + formName); }
    QPixmap LoadBackground() const override { return {}; }
    quint32 BackColor() const override { return 0; }
    void setSideTabExpanded(int, bool) override {}
    QStringList calls;
};

} // namespace

class TestSettingsTrucks : public QObject
{
    Q_OBJECT

    static QSqlRecord truck(const char *plate)
    {
        // Matches the exact plate. The tests treat an empty record as "no such truck".
        return LocalDb::firstRow(QStringLiteral("TruckPersonel"), {{QStringLiteral("PlateNumber"), QLatin1String(plate)}});
    }
    static QStringList helpers(const QSqlRecord &r)
    {
        QStringList out;
        for (const char *c : {"Helper1", "Helper2", "Helper3", "Helper4", "Helper5"})
            out.append(value(r, c));
        return out;
    }
    static QList<bool> shown(const Fixture &f)
    {
        QList<bool> out;
        for (const char *box : {"Text2", "Text10", "Text11", "Text3", "Text4"})
            out.append(!f.get(box)->isHidden());
        return out;
    }

private Q_SLOTS:
    void opensOnTheChosenTabWithItsListsAndClosesThroughItsTitleBar()
    {
        Fixture f;
        RecordingHost host;
        // Customers is tab index 2. Opening there still fills the lists of the other tabs.
        f.open(FormSettings::Customers);
        auto *tabs = f.get<QTabWidget>("SSTab1");
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Truck Personnels"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Salaries and Wages"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Customers"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(f.get<XANTitleBar>("XANTitleBar1")->Caption(), QStringLiteral("Settings"));
        QCOMPARE(f.window->pos(), QPoint(0, 0));

        QCOMPARE(f.items("Combo1"), (QStringList{"694 QUARLO (Tremo)", "Other Firm"}));
        QCOMPARE(f.items("Combo6"), (QStringList{"10 Wheels", "Forward", "Wing Van"}));
        QCOMPARE(f.items("Combo5"), QStringList{"ABC-123"});
        // The helper count list offers 1 to 5, but the count box starts at "0" after opening.
        QCOMPARE(f.items("Combo2"), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(f.items("Combo3"), (QStringList{"North Route", "South Route"}));
        QCOMPARE(f.items("Combo9"), (QStringList{"North Route", "South Route"}));
        QCOMPARE(f.items("Combo8"), (QStringList{"Virenta", "Morsethal", "Others"}));
        for (const char *box : {"Combo1", "Combo5", "Combo6", "Combo3", "Combo9", "Combo8"})
            QVERIFY2(f.text(box).isEmpty(), box);
        QCOMPARE(f.text("Combo2"), QStringLiteral("0"));
        QCOMPARE(shown(f), QList<bool>(5, true));

        // The same window switched to another tab keeps what was typed.
        f.type("Text1", QStringLiteral("Someone New"));
        // showTab on a window that is already open only switches tabs, so text typed before the
        // switch stays.
        f.window->showTab(FormSettings::TruckPersonnels);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.text("Text1"), QStringLiteral("Someone New"));

        // Form_Activate produces the "activate FormSettings" call that is checked at the end.
        f.window->Form_Activate();
        // Ownership leaves the unique_ptr because the title bar's close deletes the window. The
        // QPointer then turns null instead of dangling.
        QPointer<FormSettings> window = f.window.release(); // the title bar deletes it
        auto *bar = window->findChild<XANTitleBar *>(QStringLiteral("XANTitleBar1"));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        // QTRY_VERIFY processes events while it waits, so a deletion that happens later in the
        // event loop is still seen.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(host.calls, (QStringList{"activate FormSettings", "remove FormSettings"}));
    }

    void truckWithTwoHelpersIsSavedFoundEditedAndDeleted()
    {
        Fixture f;
        f.open();
        f.type("Combo1", QStringLiteral("694 QUARLO (Tremo)"));
        f.type("Combo5", QStringLiteral(" NEW-7 "));
        f.choose("Combo6", QStringLiteral("Forward"));
        f.type("Combo4", QStringLiteral("Ana Lim"));
        // Choosing a count of 2 shows exactly the first two helper boxes.
        f.choose("Combo2", QStringLiteral("2"));
        QCOMPARE(shown(f), (QList<bool>{true, true, false, false, false}));
        f.type("Text2", QStringLiteral("Ben Go "));
        f.type("Text10", QStringLiteral("Carl Uy"));
        f.click("ButSave");

        QCOMPARE(f.messages(), QStringList{"Data save.."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Saving"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
        QVERIFY(f.hasFocus("Combo5"));
        // Focus returns to the plate box with its text selected as typed, blanks included,
        // although the stored plate is trimmed.
        QCOMPARE(f.selected("Combo5"), QStringLiteral(" NEW-7 "));
        QSqlRecord r = truck("NEW-7");
        QCOMPARE(value(r, "PlateNumber"), QStringLiteral("NEW-7"));
        QCOMPARE(value(r, "Tructype"), QStringLiteral("Forward"));
        QCOMPARE(value(r, "Driver"), QStringLiteral("Ana Lim"));
        QCOMPARE(helpers(r), (QStringList{"Ben Go", "Carl Uy", "", "", ""}));
        // TotalPerson is the helper count plus one for the driver: 2 helpers give 3.
        QCOMPARE(r.value(QStringLiteral("TotalPerson")).toInt(), 3);
        QCOMPARE(value(r, "Perdonels"), QStringLiteral("694 QUARLO (Tremo)"));
        QCOMPARE(f.items("Combo5"), QStringList{"ABC-123"}); // a save does not fill the list again

        // New empties the fields; emptying the group fills the plate list again.
        f.click("ButNew");
        for (const char *box : {"Combo1", "Combo5", "Combo6", "Combo4", "Text2", "Text10"})
            QVERIFY2(f.text(box).isEmpty(), box);
        QCOMPARE(f.text("Combo2"), QStringLiteral("2"));
        QCOMPARE(shown(f), (QList<bool>{true, true, false, false, false}));
        QCOMPARE(f.items("Combo5"), (QStringList{"ABC-123", "NEW-7"}));

        // A pick in the plate list finds the truck.
        f.choose("Combo5", QStringLiteral("NEW-7"));
        QCOMPARE(f.text("Combo4"), QStringLiteral("Ana Lim"));
        QCOMPARE(f.text("Combo2"), QStringLiteral("2"));
        // The helper was saved trimmed, so the trailing blank typed earlier is gone.
        QCOMPARE(f.text("Text2"), QStringLiteral("Ben Go"));
        QCOMPARE(f.text("Text10"), QStringLiteral("Carl Uy"));
        QCOMPARE(f.text("Combo6"), QStringLiteral("Forward"));
        QCOMPARE(f.text("Combo1"), QStringLiteral("694 QUARLO (Tremo)"));
        QCOMPARE(f.text("Combo5"), QStringLiteral("NEW-7"));

        // One helper less: the hidden box keeps its text, the stored name above the count goes.
        f.choose("Combo2", QStringLiteral("1"));
        QCOMPARE(shown(f), (QList<bool>{true, false, false, false, false}));
        QCOMPARE(f.text("Text10"), QStringLiteral("Carl Uy"));
        f.type("Combo4", QStringLiteral("Ana Lim-Cruz"));
        f.click("ButSave");
        // Two rows still means the existing NEW-7 row was updated, not inserted again.
        QCOMPARE(rows("TruckPersonel").size(), 2);
        r = truck("NEW-7");
        QCOMPARE(value(r, "Driver"), QStringLiteral("Ana Lim-Cruz"));
        QCOMPARE(helpers(r), (QStringList{"Ben Go", "", "", "", ""}));
        QCOMPARE(r.value(QStringLiteral("TotalPerson")).toInt(), 2);

        // Clearing the responder leaves only the delete's message to check.
        f.responder.clear();
        f.click("ButDelete");
        QCOMPARE(f.messages(), QStringList{"Data Deleted"});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Deleted"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbInformation));
        QVERIFY(truck("NEW-7").isEmpty());
        QVERIFY(!truck("ABC-123").isEmpty());
        QCOMPARE(f.text("Combo4"), QStringLiteral("Ana Lim-Cruz")); // the fields stay

        // The same plate deleted a second time is reported as not found, with the critical style.
        f.click("ButDelete");
        QCOMPARE(f.messages(), (QStringList{"Data Deleted", "No Data to Delete"}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Not Found"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
    }

    void plateIsSearchedAsTypedAndSavedTrimmed()
    {
        Fixture f;
        // TotalPerson 1 means a count of 0, yet two helpers are stored. This shows how the form
        // loads helpers beyond the count.
        insert("TruckPersonel", {{"PlateNumber", "XYZ-9"}, {"Driver", "Solo Driver"}, {"Helper1", "First"},
                                 {"Helper2", "Second"}, {"TotalPerson", 1}});
        f.open();
        // Enter does not search; a trailing blank finds nothing.
        f.type("Combo5", QStringLiteral("ABC-123"));
        f.press("Combo5", Qt::Key_Return);
        QCOMPARE(f.text("Combo4"), QString());
        // The search ignores case ("abc-123" finds ABC-123 below) but not a trailing blank.
        f.type("Combo5", QStringLiteral("abc-123 "));
        f.click("ButSearch");
        QCOMPARE(f.text("Combo4"), QString());

        f.type("Combo5", QStringLiteral("abc-123"));
        f.click("ButSearch");
        QCOMPARE(f.text("Combo4"), QStringLiteral("Juan Cruz"));
        // ABC-123 has TotalPerson 2, so the count shows 2 - 1 = 1 and only the first box is shown.
        QCOMPARE(f.text("Combo2"), QStringLiteral("1"));
        QCOMPARE(shown(f), (QList<bool>{true, false, false, false, false}));
        // A text in the hidden second box shows whether the next search overwrites it.
        f.edit("Text10")->setText(QStringLiteral("kept"));

        // A count of 0 shows and hides nothing; only the shown boxes are filled.
        f.type("Combo5", QStringLiteral("XYZ-9"));
        f.click("ButSearch");
        QCOMPARE(f.text("Combo2"), QStringLiteral("0"));
        QCOMPARE(shown(f), (QList<bool>{true, false, false, false, false}));
        QCOMPARE(f.text("Text2"), QStringLiteral("First"));
        QCOMPARE(f.text("Text10"), QStringLiteral("kept"));

        // Saved under a plate with a trailing blank and other capitals: the stored row is edited.
        f.type("Combo1", QStringLiteral("Other Firm"));
        f.type("Combo5", QStringLiteral("abc-123 "));
        f.type("Combo4", QStringLiteral("New Driver"));
        f.click("ButSave");
        QCOMPARE(f.messages(), QStringList{"Data save.."});
        QCOMPARE(rows("TruckPersonel").size(), 2);
        const QSqlRecord r = truck("ABC-123");
        QCOMPARE(value(r, "PlateNumber"), QStringLiteral("ABC-123"));
        QCOMPARE(value(r, "Driver"), QStringLiteral("New Driver"));
        QCOMPARE(value(r, "Perdonels"), QStringLiteral("Other Firm"));
        // The count is still 0 from the last search and only the first box is shown. So only
        // Helper1 is kept, and TotalPerson becomes 0 + 1.
        QCOMPARE(helpers(r), (QStringList{"First", "", "", "", ""}));
        QCOMPARE(r.value(QStringLiteral("TotalPerson")).toInt(), 1);
    }

    void saveAndDeleteRefuseIncompleteFields()
    {
        Fixture f;
        f.open();
        f.type("Combo1", QStringLiteral("Other Firm"));
        f.type("Combo5", QStringLiteral("ABC-123"));
        f.type("Combo4", QStringLiteral("Someone"));
        // The first helper is required.
        f.click("ButSave");
        f.click("ButDelete");
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(value(truck("ABC-123"), "Driver"), QStringLiteral("Juan Cruz"));

        // Total Helpers must be a whole number of helpers.
        f.type("Text2", QStringLiteral("Helper"));
        // A non-number, a count above 5 and a fraction are each refused silently.
        for (const char *count : {"two", "6", "1.5"}) {
            f.type("Combo2", QLatin1String(count));
            f.click("ButSave");
            QVERIFY2(f.messages().isEmpty(), count);
        }
        QCOMPARE(value(truck("ABC-123"), "Driver"), QStringLiteral("Juan Cruz"));

        // A failed write is reported and never announced as saved.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TruckPersonel BEGIN SELECT RAISE(ABORT, 'no'); END"));
        f.type("Combo2", QStringLiteral("1"));
        f.click("ButSave");
        QCOMPARE(f.messages(), QStringList{"Data not saved.."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(value(truck("ABC-123"), "Driver"), QStringLiteral("Juan Cruz"));

        // So is a failed delete; the truck stays.
        exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON TruckPersonel BEGIN SELECT RAISE(ABORT, 'no'); END"));
        // The failed save's message is cleared, so the delete's error is the only one left.
        f.responder.clear();
        f.click("ButDelete");
        QCOMPARE(f.messages(), QStringList{"Data not deleted.."});
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QVERIFY(!truck("ABC-123").isEmpty());
    }

    // The count is left at its opening "0" while all five boxes are still shown. All five names
    // are stored and TotalPerson is 0 + 1, and the untouched type list stores an empty Tructype.
    void newTruckWithTheCountUntouchedStoresEveryHelperBox()
    {
        Fixture f;
        f.open();
        f.type("Combo1", QStringLiteral("Other Firm"));
        f.type("Combo5", QStringLiteral("FIVE-5"));
        f.type("Combo4", QStringLiteral("Driver Five"));
        const QStringList names{"H One", "H Two", "H Three", "H Four", "H Five"};
        const char *boxes[] = {"Text2", "Text10", "Text11", "Text3", "Text4"};
        for (int i = 0; i < 5; ++i)
            f.type(boxes[i], names[i]);
        f.click("ButSave");
        const QSqlRecord r = truck("FIVE-5");
        QCOMPARE(helpers(r), names);
        QCOMPARE(r.value(QStringLiteral("TotalPerson")).toInt(), 1);
        QCOMPARE(value(r, "Tructype"), QString());
    }

    void editingTheGroupFillsThePlateListAgain()
    {
        Fixture f;
        f.open();
        // The plate is inserted after opening, so it only appears once the list is refilled.
        insert("TruckPersonel", {{"PlateNumber", "LATE-1"}});
        f.type("Combo5", QStringLiteral("X"));
        // A pick from the group list changes neither the plate text nor the plate list.
        f.choose("Combo1", QStringLiteral("Other Firm")); // a pick is no edit
        QCOMPARE(f.text("Combo5"), QStringLiteral("X"));
        QCOMPARE(f.items("Combo5"), QStringList{"ABC-123"});
        // Typing in the group empties the plate box and reloads the plates, including LATE-1.
        f.type("Combo1", QStringLiteral("Oth"));
        QCOMPARE(f.text("Combo5"), QString());
        QCOMPARE(f.items("Combo5"), (QStringList{"ABC-123", "LATE-1"}));
    }

    void deleteKeyInACrewBoxSkipsTheNextCompletion()
    {
        Fixture f;
        f.open();
        f.type("Combo4", QStringLiteral("Ana"));
        // Backspace in a crew box deletes a character without completing. It also makes the next
        // completion be skipped, even in another tab's box.
        f.press("Combo4", Qt::Key_Backspace);
        QCOMPARE(f.text("Combo4"), QStringLiteral("An"));
        f.window->showTab(FormSettings::Customers);
        f.get("Text1")->setFocus();
        QTest::keyClick(f.get("Text1"), Qt::Key_A);
        // The first key after that is left uncompleted. The second key completes to the seeded
        // customer's name.
        QCOMPARE(f.text("Text1"), QStringLiteral("a"));
        QTest::keyClick(f.get("Text1"), Qt::Key_B);
        QCOMPARE(f.text("Text1"), QStringLiteral("Abacus Trading"));
    }
};

PB_TEST_MAIN(TestSettingsTrucks)
#include "tst_settings_trucks.moc"
