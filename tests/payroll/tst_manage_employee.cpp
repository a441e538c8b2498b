/*
 * Drives the employee management window through its grid and right-click popup. Fixture seeds
 * three employees and opens the window. It clicks rows at their vertical middle and picks popup
 * entries by object name. The tests check the listing, the record counter and the refresh. They
 * check that the popup opens the entry and deduction windows through a RecordingHost on the person
 * of the row shown, and that a save or delete in a separate entry window refills the open list.
 * They also check that closing from the title bar collapses side tab 2 and removes the window.
 * Each test builds its own Fixture.
 */
#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "VbColor.h"
#include "XANPic.h"
#include "XANTitleBar.h"
#include "frmEmployeeDeductions.h"
#include "frmEmployeeEntry.h"
#include "frmManageEmployee.h"

#include <QMenu>
#include <QRadioButton>

using namespace PayrollTest;

namespace {

// Seeds the employees out of name order, so the load order and the sort by name give different row
// sequences.
class Fixture : public FormDriver<frmManageEmployee>
{
public:
    Fixture()
    {
        // The padded name is expected back as "Carl Uy", so the list must trim it.
        addEmployee(QStringLiteral("C-3"), QStringLiteral(" Carl Uy "), QStringLiteral("Helper"), QStringLiteral("Davao"));
        addEmployee(QStringLiteral("A-1"), QStringLiteral("Ana Lim"), QStringLiteral("Clerk"), QStringLiteral("Cebu"));
        // Given no fourth value, so this row's last column is expected to be empty.
        addEmployee(QStringLiteral("B-2"), QStringLiteral("Ben Go"), QStringLiteral("Driver"));
    }
    frmManageEmployee &open() { return show(std::make_unique<frmManageEmployee>()); }
    DataGrid *grid() const { return get<DataGrid>("listEntries"); }
    QStringList column(int col) const { return GridRows::column(grid(), col); }
    // Uses the grid's own row top and row height to aim at the middle of the row, at a fixed x of
    // 40.
    QPoint rowPoint(int row) const { return QPoint(40, grid()->RowTop(row) + grid()->RowHeightPx() / 2); }
    void clickRow(int row) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rowPoint(row)); }
    // Right-clicks the current row and picks an entry of the popup.
    void popup(const char *entry)
    {
        // A negative Row() is raised to 0, so the right-click then lands on the first row.
        const int row = std::max(grid()->Row(), 0);
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, rowPoint(row));
        QMenu *menu = window->MnuFile();
        // QTRY_VERIFY keeps processing events until the menu shows or the timeout passes, so the
        // menu need not be up the moment the click returns.
        QTRY_VERIFY(menu->isVisible());
        // Entries are found by their QAction object name, so the string passed must match it
        // exactly.
        QAction *action = menu->findChild<QAction *>(QLatin1String(entry));
        QVERIFY(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Waiting for the menu to close keeps the next click from reaching a popup still on
        // screen.
        QTRY_VERIFY(!menu->isVisible());
    }
};

} // namespace

class TestManageEmployee : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsEveryEmployeeAndCountsTheCurrentRow()
    {
        Fixture f;
        f.open();
        // The heading's leading spaces are part of the expected text.
        QCOMPARE(f.grid()->ColHeading(1), QStringLiteral("                        Name"));
        QCOMPARE(f.grid()->ColWidth(4), 270.0f);
        QCOMPARE(f.column(0), (QStringList{"C-3", "A-1", "B-2"}));
        QCOMPARE(f.column(1), (QStringList{"Carl Uy", "Ana Lim", "Ben Go"}));
        QCOMPARE(f.column(2), (QStringList{"Helper", "Clerk", "Driver"}));
        QCOMPARE(f.column(3), (QStringList{"0917-C-3", "0917-A-1", "0917-B-2"}));
        QCOMPARE(f.column(4), (QStringList{"Davao", "Cebu", ""}));
        // The two calls differ in one index only and give opposite results, so boldness is set per
        // cell.
        QVERIFY(f.grid()->CellFontBold(1, 1));
        QVERIFY(!f.grid()->CellFontBold(1, 0));
        // The counter is one-based, and the first row is current after load.
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 3"));

        // Index 2 is the third row, hence "Record 3 of 3"; Key_Up then moves from index 2 to index
        // 1, "Record 2 of 3".
        f.clickRow(2);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 3 of 3"));
        f.grid()->setFocus();
        QTest::keyClick(f.grid(), Qt::Key_Up);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 2 of 3"));

        // Refresh List fills the list anew.
        exec(QStringLiteral("DELETE FROM EmployeeInfo"));
        // The rows were deleted in the table behind the window. This checks that the popup's
        // refresh reloads the grid, down to zero rows and a "Record 0 of 0" counter.
        f.popup("mnuRefList");
        QCOMPARE(f.grid()->RowCount(), 0);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 0 of 0"));
    }

    void popupOpensTheWindowsOnThePersonOfTheRowShown()
    {
        Fixture f;
        RecordingHost host;
        // The factories let the host build real windows when the manage window asks for them by
        // class name; host.window<T>() then returns the one it made.
        host.factories[QStringLiteral("frmEmployeeEntry")] = [] { return new frmEmployeeEntry; };
        host.factories[QStringLiteral("frmEmployeeDeductions")] = [] { return new frmEmployeeDeductions; };
        // A 20 by 24 picture saved at B-2's path lets the entry window's image be checked by its
        // size.
        writePicture(picturePath(QStringLiteral("B-2")), QSize(20, 24));
        f.open();
        // Sorted by name, the second row shown is Ben Go's.
        QTest::mouseClick(f.grid()->viewport(), Qt::LeftButton, {}, QPoint(150, f.grid()->HeaderHeightPx() / 2));
        QCOMPARE(f.column(1), (QStringList{"Ana Lim", "Ben Go", "Carl Uy"}));
        // After sorting, row index 1 is Ben Go. In load order it would be Ana Lim (A-1), so B-2 in
        // the opened window proves the shown row is used.
        f.clickRow(1);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 2 of 3"));

        f.popup("mnuVinfo");
        auto *entry = host.window<frmEmployeeEntry>();
        QVERIFY(entry);
        QCOMPARE(entry->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("B-2"));
        QCOMPARE(entry->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QStringLiteral("Ben Go"));
        QCOMPARE(entry->findChild<XANPic *>(QStringLiteral("Image1"))->imgPic()->pixmap().size(), QSize(20, 24));
        // The opened window takes the host's back color, compared as a VbColor value.
        QCOMPARE(VbColor::fromColor(entry->palette().color(QPalette::Window)), host.BackColor());

        f.popup("mnuVEdec");
        auto *deductions = host.window<frmEmployeeDeductions>();
        QVERIFY(deductions);
        QCOMPARE(deductions->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("B-2"));
        QCOMPARE(VbColor::fromColor(deductions->palette().color(QPalette::Window)), host.BackColor());
        // Every radio button in the deductions window must show the same back color as the window
        // itself.
        for (QRadioButton *option : deductions->findChildren<QRadioButton *>())
            QCOMPARE(VbColor::fromColor(option->palette().color(QPalette::Window)), host.BackColor());

        // The crew payroll window is not part of this program yet: its entry does nothing.
        f.popup("mnuVEP");
        // Only two add calls are recorded, so the mnuVEP entry made no window.
        QCOMPARE(host.calls.filter(QStringLiteral("add ")),
                 (QStringList{"add frmEmployeeEntry", "add frmEmployeeDeductions"}));

        // Again on another row: the open entry window is used, on the new person.
        f.clickRow(0);
        f.popup("mnuVinfo");
        // host.made stays at 2: the entry window already open is reused, and it now shows A-1, the
        // person of sorted row 0.
        QCOMPARE(host.made.size(), 2);
        QCOMPARE(entry->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("A-1"));
    }

    void aSaveInTheEntryWindowRefreshesTheOpenList()
    {
        Fixture f;
        f.open();
        // The entry window is shown on its own, not through the popup; the open list is still
        // expected to refill when it saves.
        frmEmployeeEntry entry;
        entry.show();
        entry.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("D-4"));
        entry.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("Dan Sy"));
        QWidget *save = entry.findChild<QWidget *>(QStringLiteral("ButSave"));
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        // Dan Sy comes last, after the three rows in load order, and the counter goes back to the
        // first row.
        QCOMPARE(f.column(1), (QStringList{"Carl Uy", "Ana Lim", "Ben Go", "Dan Sy"}));
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 4"));
    }

    void aDeleteInTheEntryWindowRefreshesTheOpenList()
    {
        Fixture f;
        f.open();
        // Row 2 is made current first, so the check after the delete shows the counter reset to
        // the first row.
        f.clickRow(2);
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 3 of 3"));
        frmEmployeeEntry entry;
        entry.show();
        entry.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("A-1"));
        entry.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("Ana Lim"));
        // The answer is queued before the click because the confirmation is asked during the
        // click.
        f.responder.answer(Vb::vbYes);
        QWidget *remove = entry.findChild<QWidget *>(QStringLiteral("ButDelete"));
        QTest::mouseClick(remove, Qt::LeftButton, {}, remove->rect().center());
        // The confirmation is the only message shown, and its text is compared exactly as the
        // window writes it.
        QCOMPARE(f.messages(), QStringList{"Want ot delete this Record?"});
        QCOMPARE(f.column(1), (QStringList{"Carl Uy", "Ben Go"}));
        // A-1 is gone, leaving two rows in load order.
        QCOMPARE(f.text("lblRecSum"), QStringLiteral("Record 1 of 2"));
    }

    void keepsTheSideTabOpenWhileActive()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        bool keeps = false;
        // The call is made by name, so it fails the test unless the window has an invokable method
        // of that name returning bool; the method must also return true.
        QVERIFY(QMetaObject::invokeMethod(f.window.get(), "Form_CanManageEmployee", Q_RETURN_ARG(bool, keeps)));
        QVERIFY(keeps);
        // Form_Activate is run directly, and the host's call list at the end expects its "activate
        // frmManageEmployee" entry.
        QMetaObject::invokeMethod(f.window.get(), "Form_Activate");
        auto *bar = f.get<XANTitleBar>("XANTitleBar1");
        QCOMPARE(bar->Caption(), QStringLiteral("Manage Employee Records"));
        // The fixture gives up ownership so the close can delete the window itself; the QPointer
        // turns null once the window is gone.
        QPointer<frmManageEmployee> window(f.window.release());
        // A press and a release on the close box make a full click on the title bar.
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->closeRect().center());
        // Runs pending deleteLater deletions now, so the window's deletion can be checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        // The host sees the side tab expand before activation, then collapse before the window is
        // removed.
        QCOMPARE(host.calls, (QStringList{"side tab 2 expanded", "activate frmManageEmployee", "side tab 2 collapsed",
                                          "remove frmManageEmployee"}));
    }
};

PB_TEST_MAIN(TestManageEmployee)
#include "tst_manage_employee.moc"
