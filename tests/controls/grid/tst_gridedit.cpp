/*
 * Drives DataGrid's in-place editing through its public calls and real key and focus events on a
 * shown window. Each test builds a fresh Host and opens an edit with EditCell or Return. It then
 * types into the grid's txtEdit child or a bound control and closes the edit with UpdateCell, a
 * key, focus loss, a row removal or Clear. Finally it compares the RequestUpdate calls recorded in
 * Host::updates with the cell text that results.
 */
#include "DataGrid.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>

// In-place editing with the grid's own editor and with a control of the window bound to a column.

namespace {

// A window holding an editable grid of three rows and another text box to move the focus to.
struct Host
{
    QWidget window;
    DataGrid *grid = new DataGrid(&window);
    QLineEdit *other = new QLineEdit(&window);
    // Each RequestUpdate call appends the row, the column and the value as the grid passed it,
    // before any later handler changes it. Tests compare this list to see whether the grid asked,
    // and with what value.
    QStringList updates; // "row,col=value"
    // Copied into cancel on every RequestUpdate, so true makes the grid refuse the value and keep
    // the edit open.
    bool refuse = false;
    Host()
    {
        window.resize(500, 300);
        grid->setGeometry(10, 10, 400, 200);
        other->setGeometry(10, 220, 100, 20);
        grid->AddColumn(QStringLiteral("Name"), 100);
        // Alignment 6 makes the editor open right-aligned over this column, as
        // editorOpensOverTheCellAndStores checks.
        grid->AddColumn(QStringLiteral("Amount"), 100, 6);
        grid->AddColumn(QStringLiteral("Ok"), 40, 5, GridType::CheckBox);
        // Each row ends with a tab, so the check-box column gets an empty cell.
        for (const char *r : {"alpha\t10\t", "bravo\t20\t", "charlie\t30\t"})
            grid->AddItem(QLatin1String(r));
        grid->setEditable(true);
        QObject::connect(grid, &DataGrid::RequestUpdate, [this](int row, int col, QString &value, bool &cancel) {
            updates << QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(value);
            cancel = refuse;
        });
        window.show();
        window.activateWindow();
        // Key clicks need an active window, so the test stops here if the window never becomes
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Return and arrow keys sent to the grid in later tests only act while it holds the focus.
        grid->setFocus();
    }
    // Looked up by object name on each call, since the editor is the grid's own child and not a
    // member of Host.
    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(QStringLiteral("txtEdit")); }
    void type(const QString &text) { QTest::keyClicks(editor(), text); }
};

} // namespace

class TestGridEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editorOpensOverTheCellAndStores()
    {
        Host h;
        h.grid->EditCell(1, 1);
        QVERIFY(h.grid->isEditing());
        QLineEdit *e = h.editor();
        QVERIFY(e->isVisible());
        QCOMPARE(e->text(), QStringLiteral("20"));
        // The whole old text starts selected, so typing "25" replaces it instead of appending to
        // it.
        QCOMPARE(e->selectedText(), QStringLiteral("20"));
        QVERIFY(e->alignment() & Qt::AlignRight);
        // The editor sits one pixel inside the cell's left and top edges.
        QCOMPARE(e->geometry().left(), h.grid->ColLeft(1) + 1);
        QCOMPARE(e->geometry().top(), h.grid->RowTop(1) + 1);
        h.type(QStringLiteral("25"));
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.updates, QStringList{"1,1=25"});
        QCOMPARE(h.grid->CellText(1, 1), QStringLiteral("25"));
        QVERIFY(!e->isVisible());

        // Closing an edit whose text was not changed asks nothing.
        h.grid->EditCell(0, 0);
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.updates.size(), 1);
    }

    void aRefusedValueKeepsTheEditOpen()
    {
        Host h;
        h.refuse = true;
        h.grid->setRow(0);
        h.grid->setCol(0);
        // Row and Col are set first so that the later Down key starts from row 0.
        h.grid->EditCell(0, 0);
        h.type(QStringLiteral("x"));
        QVERIFY(!h.grid->UpdateCell());
        QVERIFY(h.grid->isEditing());
        QVERIFY(h.editor()->isVisible());
        QCOMPARE(h.grid->CellText(0, 0), QStringLiteral("alpha"));

        // Moving away needs the edit closed: Down goes to the host instead.
        QList<int> keys;
        QObject::connect(h.grid, &DataGrid::KeyDown, [&](int &code, int) { keys << code; });
        // While the value is refused, Down in the editor does not move: the grid forwards it to
        // KeyDown as 40 and Row stays 0.
        QTest::keyClick(h.editor(), Qt::Key_Down);
        QCOMPARE(h.grid->Row(), 0);
        QCOMPARE(keys, QList<int>{40});
        // So does a new edit elsewhere and a sort.
        h.grid->EditCell(2, 0);
        // EditCell on another row is ignored while the refused edit stays open; the final Down
        // stores "x" into (0,0), which shows the edit never moved.
        QVERIFY(h.grid->isEditing());
        h.grid->ColSort(0, false);
        // A descending sort on column 0 would put charlie first, so alpha still at row 0 shows the
        // sort did not run.
        QCOMPARE(h.grid->CellText(0, 0), QStringLiteral("alpha"));
        QVERIFY(h.grid->ToggleEdit()); // true although the value was refused
        QVERIFY(h.grid->isEditing());

        h.refuse = false;
        // With refuse cleared, the same Down key stores the pending "x" and then moves to row 1.
        QTest::keyClick(h.editor(), Qt::Key_Down);
        QCOMPARE(h.grid->CellText(0, 0), QStringLiteral("x"));
        QCOMPARE(h.grid->Row(), 1);
    }

    void enterAndEscape()
    {
        Host h;
        h.grid->setRow(2);
        h.grid->setCol(0);
        QTest::keyClick(h.grid, Qt::Key_Return); // opens the edit on the current cell
        QVERIFY(h.grid->isEditing());
        h.type(QStringLiteral("dropped"));
        // Escape discards the typed text without calling RequestUpdate.
        QTest::keyClick(h.editor(), Qt::Key_Escape);
        QVERIFY(!h.grid->isEditing());
        QVERIFY(!h.editor()->isVisible());
        QCOMPARE(h.grid->CellText(2, 0), QStringLiteral("charlie"));
        QVERIFY(h.updates.isEmpty());

        QTest::keyClick(h.grid, Qt::Key_Return);
        h.type(QStringLiteral("kept"));
        QTest::keyClick(h.editor(), Qt::Key_Return); // closes and stores
        QVERIFY(!h.grid->isEditing());
        QCOMPARE(h.grid->CellText(2, 0), QStringLiteral("kept"));
    }

    void refusedOrImpossibleEditsDoNotOpen()
    {
        Host h;
        int asked = 0;
        bool cancel = true;
        // Every RequestEdit call is counted and answered with cancel, where true refuses the edit.
        QObject::connect(h.grid, &DataGrid::RequestEdit, [&](int, int, bool &c) {
            ++asked;
            c = cancel;
        });
        h.grid->EditCell(0, 0);
        QVERIFY(!h.grid->isEditing());
        h.grid->EditCell(0, 2); // a check-box column: no edit, no question
        h.grid->EditCell(3, 0);
        h.grid->EditCell(0, 3);
        // Only (0,0) asked. The check-box column, row 3 of a three-row grid and column 3 of a
        // three-column grid are turned down before RequestEdit is raised.
        QCOMPARE(asked, 1);
        QVERIFY(!h.grid->isEditing());

        h.grid->setEditable(false);
        cancel = false;
        // With editing off, ToggleEdit returns false even though RequestEdit would now allow the
        // edit.
        QVERIFY(!h.grid->ToggleEdit());
        h.grid->EditCell(0, 0);
        QVERIFY(!h.grid->isEditing());
    }

    void anEditWhoseRowGoesIsDropped()
    {
        Host h;
        h.grid->EditCell(1, 0);
        h.type(QStringLiteral("orphan"));
        // Removing the edited row closes the edit without a RequestUpdate, so the typed "orphan"
        // is lost.
        h.grid->RemoveItem(1);
        QVERIFY(!h.grid->isEditing());
        QVERIFY(!h.editor()->isVisible());
        // With no edit open, UpdateCell returns true and asks nothing.
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.grid->CellText(0, 0), QStringLiteral("alpha"));
        QCOMPARE(h.grid->CellText(1, 0), QStringLiteral("charlie"));
        QVERIFY(h.updates.isEmpty());

        // A row removed above the edit: the edit follows its own row.
        h.grid->AddItem(QStringLiteral("delta\t40\t"));
        h.grid->EditCell(2, 0);
        h.type(QStringLiteral("DELTA"));
        // The edit opened on row 2 (delta) moves up to row 1 together with its row and stores
        // there.
        h.grid->RemoveItem(0);
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.grid->CellText(1, 0), QStringLiteral("DELTA"));
        QCOMPARE(h.grid->CellText(0, 0), QStringLiteral("charlie"));

        h.grid->EditCell(0, 1);
        h.type(QStringLiteral("99"));
        // Clear closes the open edit; a later UpdateCell leaves the newly added row's "1"
        // untouched.
        h.grid->Clear();
        QVERIFY(!h.grid->isEditing());
        h.grid->AddItem(QStringLiteral("new\t1\t"));
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.grid->CellText(0, 1), QStringLiteral("1"));
    }

    void leavingTheEditorForAnotherControlStores()
    {
        Host h;
        h.grid->EditCell(0, 1);
        h.type(QStringLiteral("12"));
        h.other->setFocus();
        // Focus loss closes the edit through the event loop, so the check is retried until it
        // holds.
        QTRY_VERIFY(!h.grid->isEditing());
        QCOMPARE(h.grid->CellText(0, 1), QStringLiteral("12"));
    }

    void aBoundControlIsMovedOverTheCell()
    {
        Host h;
        auto *combo = new QComboBox(&h.window);
        combo->addItems({QStringLiteral("Cash"), QStringLiteral("Check")});
        combo->hide();
        // From now on, column 0 opens the combo box instead of txtEdit.
        h.grid->BindControl(0, combo);
        // Connected after Host's handler, so Host records the value before this handler sets it to
        // the combo text. The grid stores whatever the last handler leaves in value.
        QObject::connect(h.grid, &DataGrid::RequestUpdate, [&](int, int, QString &value, bool &) {
            value = combo->currentText();
        });
        h.grid->EditCell(1, 0);
        QVERIFY(combo->isVisible());
        QVERIFY(combo->hasFocus());
        // The cell's inner corner, mapped from the viewport to the window, because the combo is a
        // child of the window and not of the grid.
        const QPoint cellTopLeft = h.grid->viewport()->mapTo(&h.window, QPoint(h.grid->ColLeft(0) + 1, h.grid->RowTop(1) + 1));
        QCOMPARE(combo->geometry().topLeft(), cellTopLeft);
        // The combo is one less than the column width of 100, matching the one-pixel left inset.
        QCOMPARE(combo->width(), 100 - 1);
        combo->setCurrentIndex(1);
        QVERIFY(h.grid->UpdateCell());
        QCOMPARE(h.updates.last(), QStringLiteral("1,0=")); // asked with an empty value
        QCOMPARE(h.grid->CellText(1, 0), QStringLiteral("Check"));
        QVERIFY(!combo->isVisible());
    }
};

PB_TEST_MAIN(TestGridEdit)
#include "tst_gridedit.moc"
