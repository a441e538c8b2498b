/*
 * Drives the employee registration window through its widgets against the test database and checks
 * the EmployeeInfo rows and .pic files it leaves behind. The Fixture only opens the window and
 * fills its boxes; each test seeds employees and pictures itself before open(). Tests cover new
 * codes built from today's prefix and a counter, lookups by code or by name, deletion behind a
 * confirmation, renumbering, pictures chosen by content, codes refused because they cannot name a
 * file, and writes forced to fail with SQLite triggers.
 */
#include "tst_payroll_support.h"

#include "HeldKey.h"
#include "StyledButton.h"
#include "XANPic.h"
#include "XANTitleBar.h"
#include "frmEmployeeEntry.h"

using namespace PayrollTest;

namespace {

// Seeds nothing: every test adds its own employees and picture files before open().
class Fixture : public FormDriver<frmEmployeeEntry>
{
public:
    frmEmployeeEntry &open() { return show(std::make_unique<frmEmployeeEntry>()); }
    XANPic *frame() const { return get<XANPic>("Image1"); }
    QSize shownPicture() const { return frame()->imgPic()->pixmap().size(); }
    // Fills the form as a user would, from the name down.
    void fill(const QString &name)
    {
        type("Text2", name);
        type("Text3", QStringLiteral("12 Rizal St."));
        type("Text5", QStringLiteral("01-02-80"));
        type("Text4", QStringLiteral("46"));
        type("Text9", QStringLiteral("05-06-07"));
        chooseWithMouse("Combo2", QStringLiteral("Driver"));
        chooseWithMouse("Combo3", QStringLiteral("Male"));
        type("Combo1", QStringLiteral("Married"));
        type("Text11", QStringLiteral("0917-555"));
    }
};

// Puts the columns in one fixed order so a stored row compares against a single list.
QStringList employeeRow(const QSqlRecord &r)
{
    QStringList out;
    for (const char *c : {"ECode", "EName", "EAddress", "EBdate", "EAge", "EDEmployed", "EOccupation", "EGender",
                          "ECivilStatus", "ContactNumber"})
        out.append(value(r, c));
    return out;
}

} // namespace

class TestEmployeeEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Enter held down walks into the last box and saves nothing there: the employee is saved by
    // a press of its own.
    void aHeldEnterSavesNothing()
    {
        Fixture f;
        f.open();
        // New gives a code before filling, so the held Enter below has a complete employee it
        // could save.
        f.click("ButNew");
        f.fill(QStringLiteral("Juan Cruz"));
        // The lists' drop-downs took the keyboard; the window has it back.
        f.window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.window.get());
        // Combo2 is the box just before Text11 in the Enter order checked further down.
        f.get("Combo2")->setFocus();
        TestSupport::HeldKey(Qt::Key_Return).hold(12);
        // The held Enter walked into the last box yet stored nothing.
        QVERIFY(rows("EmployeeInfo").isEmpty());
        QVERIFY(f.hasFocus("Text11"));
        // A separate press in the last box is what saves.
        f.press("Text11", Qt::Key_Return);
        QCOMPARE(rows("EmployeeInfo").size(), 1);
    }

    void newAndSaveGiveTodaysCodeAndOneRowWithItsPicture()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        QCOMPARE(f.text("Text1"), QStringLiteral("0000000000000"));
        // With no employee loaded the frame shows its placeholder.
        QVERIFY(f.frame()->isPlaceholderShown());

        f.click("ButNew");
        // A new code is today's prefix followed by a four-digit counter, starting at 0001 on a day
        // with no employees.
        const QString first = todayPrefix() + QStringLiteral("0001");
        QCOMPARE(f.text("Text1"), first);
        // The new code cannot be edited, and the name box takes the focus.
        QVERIFY(f.edit("Text1")->isReadOnly());
        QVERIFY(f.hasFocus("Text2"));
        f.fill(QStringLiteral("Juan Cruz"));
        f.press("Text11", Qt::Key_Return); // Enter in the last box saves
        QCOMPARE(rows("EmployeeInfo").size(), 1);
        QCOMPARE(employeeRow(rows("EmployeeInfo").first()),
                 (QStringList{first, "Juan Cruz", "12 Rizal St.", "01-02-80", "46", "05-06-07", "Driver", "Male",
                              "Married", "0917-555"}));
        // Without the installed placeholder file the frame's own placeholder is the picture.
        QVERIFY(contentOf(picturePath(first)).startsWith("BM"));
        // The saved size is the frame's own placeholder size, since no placeholder file is
        // installed yet.
        QCOMPARE(QImage(picturePath(first)).size(), QSize(103, 103));
        QVERIFY(f.hasFocus("Text1"));
        QVERIFY(f.messages().isEmpty());

        // The next new employee of the day gets the next counter; the contact number stays.
        writePicture(EmployeeStore::placeholderPicturePath(), QSize(40, 30), Qt::gray);
        f.click("ButNew");
        QCOMPARE(f.text("Text1"), todayPrefix() + QStringLiteral("0002"));
        QCOMPARE(f.text("Text2"), QString());
        QCOMPARE(f.text("Combo2"), QString());
        // New empties the other boxes but leaves the contact number as it was.
        QCOMPARE(f.text("Text11"), QStringLiteral("0917-555"));
        QCOMPARE(f.shownPicture(), QSize(40, 30));
        f.type("Text2", QStringLiteral("Pedro Reyes"));
        f.click("ButSave");
        QCOMPARE(rows("EmployeeInfo").size(), 2);
        const QImage saved(picturePath(todayPrefix() + QStringLiteral("0002")));
        QCOMPARE(saved.size(), QSize(40, 30));
        QCOMPARE(saved.pixelColor(5, 5), QColor(Qt::gray));

        // F12 in the code box proposes the next free code as well.
        f.edit("Text1")->setReadOnly(false);
        f.press("Text1", Qt::Key_F12);
        // Two codes already exist today, so the next free one is 0003.
        QCOMPARE(f.text("Text1"), todayPrefix() + QStringLiteral("0003"));
    }

    void saveUnderAnExistingCodeRenamesThatEmployee()
    {
        Fixture f;
        addEmployee(QStringLiteral("A-100"), QStringLiteral("Ana Lim"), QStringLiteral("Clerk"));
        f.open();
        // Lower case finds the stored A-100, and the boxes show that employee.
        f.type("Text1", QStringLiteral("a-100"), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Ana Lim"));
        // Blanks around the new name are trimmed when it is saved.
        f.type("Text2", QStringLiteral("  Ana Lim-Uy "));
        f.click("ButSave");
        const auto stored = rows("EmployeeInfo");
        // Still one row: saving under a found code updates it rather than adding one, and fields
        // not typed, such as occupation, keep their values.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(value(stored.first(), "ECode"), QStringLiteral("A-100"));
        QCOMPARE(value(stored.first(), "EName"), QStringLiteral("Ana Lim-Uy"));
        QCOMPARE(value(stored.first(), "EOccupation"), QStringLiteral("Clerk"));
        QCOMPARE(pictureFiles(), QStringList{"A-100.pic"}); // under the stored code
    }

    // Codes are found ignoring case; the picture file is the one of the stored code.
    void picturesFollowTheStoredCode()
    {
        Fixture f;
        addEmployee(QStringLiteral("A-100"), QStringLiteral("Ana Lim"));
        addEmployee(QStringLiteral("B-200"), QStringLiteral("Ben Cruz"));
        writePicture(picturePath(QStringLiteral("A-100")), QSize(60, 80));
        writePicture(picturePath(QStringLiteral("B-200")), QSize(30, 40), Qt::blue);
        // Ben's bytes are kept to prove later that saving Ana leaves his file untouched.
        const QByteArray ben = contentOf(picturePath(QStringLiteral("B-200")));
        f.open();
        f.type("Text1", QStringLiteral("B-200"), true);
        QCOMPARE(f.shownPicture(), QSize(30, 40));
        f.type("Text1", QStringLiteral("a-100"), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Ana Lim"));
        QCOMPARE(f.shownPicture(), QSize(60, 80));
        // Saving rewrites only the current employee's file, named by the stored code A-100, not
        // the typed a-100.
        f.click("ButSave");
        QCOMPARE(pictureFiles(), (QStringList{"A-100.pic", "B-200.pic"}));
        QCOMPARE(contentOf(picturePath(QStringLiteral("B-200"))), ben);
        QCOMPARE(QImage(picturePath(QStringLiteral("A-100"))).size(), QSize(60, 80));
    }

    // The employee found is deleted only while it is still stored as found: here another copy
    // of the program deletes it while the question is open and adds an employee that takes
    // over its rowid.
    void anEmployeeReplacedWhileAskedIsNotDeleted()
    {
        Fixture f;
        addEmployee(QStringLiteral("A-100"), QStringLiteral("Ana Lim"));
        f.open();
        f.type("Text1", QStringLiteral("A-100"), true);
        const qint64 ana = LocalDb::rowidOf(rows("EmployeeInfo").first());
        // The callback runs while the question is open: it deletes every employee and adds one
        // whose rowid equals Ana's, which the test then asserts.
        f.responder.answer(Vb::vbYes, [ana] {
            exec(QStringLiteral("DELETE FROM EmployeeInfo"));
            addEmployee(QStringLiteral("B-200"), QStringLiteral("Ben Cruz"));
            QCOMPARE(LocalDb::rowidOf(rows("EmployeeInfo").first()), ana);
        });
        f.click("ButDelete");
        // After Yes the window finds no row still matching what it found, and reports the code as
        // not found instead of deleting Ben.
        QCOMPARE(f.messages(), (QStringList{"Want ot delete this Record?", "Employee Code number A-100 not found."}));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Record not Found"));
        QCOMPARE(column("EmployeeInfo", "EName"), QStringList{"Ben Cruz"});
        QCOMPARE(f.text("Text2"), QStringLiteral("Ana Lim")); // nothing was deleted: the boxes stay
        // The code box resets while the other boxes keep the found employee.
        QCOMPARE(f.text("Text1"), QStringLiteral("0000"));
    }

    void searchByCodeAndByName()
    {
        Fixture f;
        addEmployee(QStringLiteral("A-100"), QStringLiteral("Ana Lim"), QStringLiteral("Clerk"), QStringLiteral("Cebu"));
        writePicture(picturePath(QStringLiteral("A-100")), QSize(60, 80));
        f.open();

        f.type("Text1", QStringLiteral("A-100"), true);
        QCOMPARE(f.text("Text2"), QStringLiteral("Ana Lim"));
        QCOMPARE(f.text("Text3"), QStringLiteral("Cebu"));
        QCOMPARE(f.text("Combo2"), QStringLiteral("Clerk"));
        // The stored fields and the picture all load into the form from one code lookup.
        QCOMPARE(f.text("Text11"), QStringLiteral("0917-100"));
        QCOMPARE(f.shownPicture(), QSize(60, 80)); // a ".pic" file read by its content
        QVERIFY(f.hasFocus("Text2"));
        QCOMPARE(f.selected("Text2"), QStringLiteral("Ana Lim"));

        // Not found: the question, and the answer decides where the focus goes.
        f.responder.answer(Vb::vbNo);
        f.type("Text1", QStringLiteral("B-7"), true);
        QCOMPARE(f.lastMessage().text, QStringLiteral("Employee Code number B-7 not found.. Add new record?"));
        QCOMPARE(f.lastMessage().title, QStringLiteral("Search not Found"));
        QCOMPARE(f.lastMessage().style, Vb::vbYesNo | Vb::vbInformation);
        // No keeps the focus in the code box and leaves the earlier boxes filled.
        QVERIFY(f.hasFocus("Text1"));
        QCOMPARE(f.text("Text2"), QStringLiteral("Ana Lim")); // the other boxes stay
        f.responder.answer(Vb::vbYes);
        // An empty code is still looked up: the question shows the blank code, and Yes moves the
        // focus to the name box.
        f.type("Text1", QString(), true);
        QCOMPARE(f.lastMessage().text, QStringLiteral("Employee Code number  not found.. Add new record?"));
        QVERIFY(f.hasFocus("Text2"));

        // The Search button empties the fields first and ends in the code box.
        f.type("Text1", QStringLiteral("B-7"));
        // The code is typed without Enter, so only the Search button acts on it.
        f.click("ButSearch");
        QCOMPARE(f.text("Text2"), QString());
        // The contact number survives the emptying, as it does after New.
        QCOMPARE(f.text("Text11"), QStringLiteral("0917-100"));
        QVERIFY(f.hasFocus("Text1"));

        // By name (blanks around it do no harm): the code comes with the row.
        f.type("Text2", QStringLiteral(" ana lim "), true);
        QCOMPARE(f.text("Text1"), QStringLiteral("A-100"));
        QCOMPARE(f.text("Text2"), QStringLiteral(" ana lim "));
        QCOMPARE(f.selected("Text1"), QStringLiteral("A-100"));
        // Not found: the code stays, the placeholder file shows, the address box is next.
        f.type("Text2", QStringLiteral("Nobody"), true);
        QCOMPARE(f.text("Text1"), QStringLiteral("A-100"));
        QVERIFY(f.hasFocus("Text3"));
        QVERIFY(f.frame()->isPlaceholderShown());
        // Three messages have been shown since the start of the test.
        QCOMPARE(f.messages().size(), 3);
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("codeAfter");
        QTest::addColumn<int>("rowsLeft");
        // Yes deletes the row, resets the code box and empties the name.
        QTest::newRow("yes") << "A-100" << int(Vb::vbYes) << "Want ot delete this Record?" << "Confirm" << "0000" << 0;
        QTest::newRow("no keeps the code") << "A-100" << int(Vb::vbNo) << "Want ot delete this Record?" << "Confirm" << "A-100" << 1;
        // A code that matches nobody is reported as not found; the code box resets while the name
        // stays.
        QTest::newRow("not found") << "A-101" << int(Vb::vbOK) << "Employee Code number A-101 not found." << "Record not Found" << "0000" << 1;
    }
    void deleteAsksFirst()
    {
        QFETCH(QString, code);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, codeAfter);
        QFETCH(int, rowsLeft);
        Fixture f;
        addEmployee(QStringLiteral("A-100"), QStringLiteral("Ana Lim"), QStringLiteral("Clerk"));
        writePicture(picturePath(QStringLiteral("A-100")), QSize(8, 8));
        f.open();
        f.type("Text1", QStringLiteral("A-100"), true);
        // Typed without Enter: only the code box changes, the boxes still show Ana.
        f.type("Text1", code);
        f.responder.answer(answer);
        f.click("ButDelete");
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.lastMessage().title, title);
        QCOMPARE(rows("EmployeeInfo").size(), rowsLeft);
        QCOMPARE(f.text("Text1"), codeAfter);
        QCOMPARE(f.text("Text2"), QLatin1String(rowsLeft ? "Ana Lim" : ""));
        QCOMPARE(f.text("Text11"), QStringLiteral("0917-100"));
        QVERIFY(f.hasFocus("Text1"));
        // The picture file stays in every case, even after the row is deleted.
        QCOMPARE(pictureFiles(), QStringList{"A-100.pic"});
    }

    void codesThatCannotNameAFileAreRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("slash") << "x/../../db";
        QTest::newRow("parent folder") << "..";
        QTest::newRow("backslash") << "a\\b";
    }
    void codesThatCannotNameAFileAreRefused()
    {
        QFETCH(QString, code);
        Fixture f;
        // Stored directly so there is a row that has such a code.
        addEmployee(code, QStringLiteral("Ana Lim"));
        f.open();
        for (const char *button : {"ButSave", "ButSearch", "ButDelete"}) {
            f.type("Text2", QStringLiteral("Ana Lim"));
            f.type("Text1", code);
            // Cleared per button so each click is checked for exactly one message of its own.
            f.responder.clear();
            f.click(button);
            QCOMPARE(f.messages().size(), 1);
            QVERIFY2(f.messages().first().contains(code), button);
            QCOMPARE(f.lastMessage().title, QStringLiteral("Employee Code"));
        }
        // None of the three buttons wrote, deleted or renamed anything.
        QCOMPARE(rows("EmployeeInfo").size(), 1);
        QVERIFY(pictureFiles().isEmpty());
        // Nothing was written under the Database folder either.
        QVERIFY(!QFile::exists(f.app.file(QStringLiteral("Database/db.pic"))));
        // Found by name, such an employee shows no picture file.
        f.type("Text2", QStringLiteral("Ana Lim"), true);
        // A name lookup still shows the stored code, but no picture file is read for it.
        QCOMPARE(f.text("Text1"), code);
        QVERIFY(!f.frame()->IsPicLoaded());
    }

    void renumberingAsksAndRenamesThePictures()
    {
        Fixture f;
        addEmployee(QStringLiteral("OLD-1"), QStringLiteral("Ana Lim"));
        addEmployee(QStringLiteral("OLD-2"), QStringLiteral("Ben Go"));
        writePicture(picturePath(QStringLiteral("OLD-2")), QSize(9, 9));
        f.open();
        // No leaves every code as stored.
        f.responder.answer(Vb::vbNo);
        f.click("Command1");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Confirm"));
        QCOMPARE(value(rows("EmployeeInfo").first(), "ECode"), QStringLiteral("OLD-1"));

        f.responder.answer(Vb::vbYes);
        f.click("Command1");
        // Renumbering gives today's prefix and a five-digit counter in row order, 00001 and 00002.
        QCOMPARE(value(rows("EmployeeInfo").at(0), "ECode"), todayPrefix() + QStringLiteral("00001"));
        QCOMPARE(value(rows("EmployeeInfo").at(1), "ECode"), todayPrefix() + QStringLiteral("00002"));
        // OLD-2's picture is renamed to its new code; OLD-1 had none, so no file appears for it.
        QCOMPARE(pictureFiles(), QStringList{todayPrefix() + QStringLiteral("00002.pic")});
        QCOMPARE(f.messages().size(), 2);

        // Failed: the error names the file, and nothing changed.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EmployeeInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // Inserted directly, so there is a code that the failed renumbering would have changed.
        LocalDbTest::insert("EmployeeInfo", {{"ECode", "NEW-3"}, {"EName", "Carl"}});
        f.click("Command1");
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        // After the error the new row still has its old code.
        QCOMPARE(value(rows("EmployeeInfo").at(2), "ECode"), QStringLiteral("NEW-3"));
    }

    void pictureChosenByItsContent()
    {
        Fixture f;
        f.open();
        const QString photo = f.app.file(QStringLiteral("bin/photo.dat"));
        // A picture saved under a .dat name is still shown, since the file's content decides.
        writePicture(photo, QSize(30, 20));
        const QString text = f.app.file(QStringLiteral("bin/notes.bmp"));
        // A .bmp name over plain text gives a file that is not a picture.
        f.app.writeFile(QStringLiteral("bin/notes.bmp"), "not a picture");

        f.responder.answerText(photo);
        f.click("Image1");
        QCOMPARE(f.shownPicture(), QSize(30, 20));
        QCOMPARE(f.responder.records(Platform::DialogRecord::OpenFile).size(), 1);
        f.responder.answerText(text);
        // The text file leaves the earlier picture shown without a message, and so does cancelling
        // the dialog.
        f.click("Image1");
        f.responder.answerCancel();
        f.click("Image1");
        QCOMPARE(f.shownPicture(), QSize(30, 20));
        QVERIFY(f.messages().isEmpty());

        // It reaches the pictures folder with the next save, as a bitmap.
        f.type("Text1", QStringLiteral("C-3"));
        f.type("Text2", QStringLiteral("Carl Uy"));
        f.click("ButSave");
        // The chosen picture is written at save time, as a bitmap, whatever the source file was.
        QVERIFY(contentOf(picturePath(QStringLiteral("C-3"))).startsWith("BM"));
        QCOMPARE(QImage(picturePath(QStringLiteral("C-3"))).size(), QSize(30, 20));
    }

    void failedSaveShowsAnErrorAndWritesNothing()
    {
        Fixture f;
        f.open();
        // The trigger aborts every insert, so the save of a new code must fail.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EmployeeInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        f.type("Text1", QStringLiteral("C-3"));
        f.type("Text2", QStringLiteral("Carl Uy"));
        f.click("ButSave");
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f.lastMessage().style, int(Vb::vbCritical));
        QVERIFY(rows("EmployeeInfo").isEmpty());
        // No picture file is written when the row could not be stored.
        QVERIFY(pictureFiles().isEmpty());

        // An empty name saves nothing, without a word.
        exec(QStringLiteral("DROP TRIGGER refuse"));
        f.type("Text2", QString());
        f.click("ButSave");
        QVERIFY(rows("EmployeeInfo").isEmpty());
        // No new message came from the empty name: the count is still the one from the failed
        // save.
        QCOMPARE(f.messages().size(), 1);
    }

    void enterMovesThroughTheFormAndFocusedBoxesLightUp()
    {
        Fixture f;
        f.open();
        // Each pair is a box and the one Enter must move to from it.
        const QList<std::pair<const char *, const char *>> moves = {
            {"Text3", "Text5"}, {"Text5", "Combo1"}, {"Combo1", "Text4"}, {"Text4", "Combo3"},
            {"Combo3", "Text9"}, {"Text9", "Combo2"}, {"Combo2", "Text11"}};
        for (const auto &[from, to] : moves) {
            f.type(from, QStringLiteral("x"), true);
            QVERIFY2(f.hasFocus(to), to);
        }
        QCOMPARE(f.selected("Text11"), QString());
        // The focused box is lit and bold; the box left behind is back to white and plain.
        QCOMPARE(f.backColor("Text11"), 0xC0FFFFu);
        QVERIFY(f.get("Text11")->font().bold());
        QCOMPARE(f.backColor("Text3"), 0xFFFFFFu);
        QVERIFY(!f.get("Text3")->font().bold());
        // The code box stays black and only turns bold.
        f.get("Text1")->setFocus(Qt::TabFocusReason);
        QVERIFY(f.get("Text1")->font().bold());
        // The code box turns bold on focus and loses it on leaving, but its colour stays 0x000000.
        QCOMPARE(f.backColor("Text1"), 0x000000u);
        f.get("Text2")->setFocus(Qt::TabFocusReason);
        QVERIFY(!f.get("Text1")->font().bold());
        // Delete in the name box keeps the next completion elsewhere from replacing text.
        f.press("Text2", Qt::Key_Backspace);
        // Backspace in the name box sets the shared flag that turns completion off.
        QVERIFY(Functions::bNoAutoComplete);
    }

    void activatedAndClosedThroughTheRegistry()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        QMetaObject::invokeMethod(f.window.get(), "Form_Activate");
        // Activation puts the focus in the code box.
        QVERIFY(f.hasFocus("Text1"));
        auto *bar = f.get<XANTitleBar>("XANTitleBar1");
        QCOMPARE(bar->Caption(), QStringLiteral("Employee Registration"));
        QPointer<frmEmployeeEntry> window(f.window.release()); // deletes itself once closed
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        // Deferred deletes only run when posted events are processed, so the test flushes them
        // before checking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        // The RecordingHost saw activation first and removal on close, in that order.
        QCOMPARE(host.calls, (QStringList{"activate frmEmployeeEntry", "remove frmEmployeeEntry"}));
    }
};

PB_TEST_MAIN(TestEmployeeEntry)
#include "tst_employee_entry.moc"
