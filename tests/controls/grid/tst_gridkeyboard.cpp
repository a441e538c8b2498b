/*
 * Checks how DataGrid turns key clicks into moves of the current row and column, scrolling,
 * selection, check toggles and a search by typed prefix. It also checks which keys the grid
 * consumes and which it hands to the host through KeyDown and KeyPress. Keyed builds a shown grid
 * of four columns, sized to show a given number of rows, and records the codes the host receives.
 * FindItem's match modes are checked separately on a grid that is never shown.
 */
#include "DataGrid.h"
#include "TestSupport.h"

#include <QScrollBar>

// Keys, the current cell, the selection and the search by typing.

namespace {

struct Keyed
{
    DataGrid grid;
    QList<int> keyDowns;
    QList<int> keyPresses;
    // The height fits visibleRows rows below the header and frame; the page and scroll
    // expectations rely on ten rows being in view, so with 50 rows the top row can reach at most
    // 40.
    explicit Keyed(int rows = 50, int visibleRows = 10)
    {
        grid.resize(400, grid.HeaderHeightPx() + 4 + 16 * visibleRows + 2 * grid.frameWidth());
        grid.show();
        for (int c = 0; c < 4; ++c)
            grid.AddColumn(QStringLiteral("c%1").arg(c), 80);
        // Redraw stays off while the rows are added and is turned back on afterwards.
        grid.setRedraw(false);
        for (int r = 0; r < rows; ++r)
            grid.AddItem(QStringLiteral("r%1\tb\tc\td").arg(r));
        grid.setRedraw(true);
        // Shift, Ctrl and Alt themselves reach the host too; the tests look at the other keys.
        QObject::connect(&grid, &DataGrid::KeyDown, [this](int &code, int) {
            if (code < 16 || code > 18)
                keyDowns << code;
        });
        QObject::connect(&grid, &DataGrid::KeyPress, [this](int &ascii) { keyPresses << ascii; });
    }
    // The first row in view, read from the vertical scroll bar.
    int top() const { return grid.verticalScrollBar()->value(); }
    // Lists the rows that report selected, in row order.
    QList<int> selected() const
    {
        QList<int> out;
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.ItemSelected(r))
                out << r;
        return out;
    }
};

} // namespace

class TestGridKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyTable_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startTop");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("top");
        // Columns are the start row, the start top row, the key and its modifiers, then the
        // expected row, column and top row.
        QTest::newRow("down") << 5 << 0 << int(Qt::Key_Down) << 0 << 6 << 1 << 0;
        QTest::newRow("up") << 5 << 0 << int(Qt::Key_Up) << 0 << 4 << 1 << 0;
        QTest::newRow("up on the first row") << 0 << 0 << int(Qt::Key_Up) << 0 << 0 << 1 << 0;
        QTest::newRow("down on the last row") << 49 << 40 << int(Qt::Key_Down) << 0 << 49 << 1 << 40;
        // Row 9 is the last one in view, so moving to row 10 scrolls by exactly one row.
        QTest::newRow("down past the view scrolls one row") << 9 << 0 << int(Qt::Key_Down) << 0 << 10 << 1 << 1;
        QTest::newRow("left") << 5 << 0 << int(Qt::Key_Left) << 0 << 5 << 0 << 0;
        QTest::newRow("right") << 5 << 0 << int(Qt::Key_Right) << 0 << 5 << 2 << 0;
        QTest::newRow("home") << 5 << 0 << int(Qt::Key_Home) << 0 << 5 << 0 << 0;
        QTest::newRow("end") << 5 << 0 << int(Qt::Key_End) << 0 << 5 << 3 << 0;
        // Ctrl with Home or End changes the row only; the column stays at 1.
        QTest::newRow("ctrl+home") << 20 << 15 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << 1 << 0;
        QTest::newRow("ctrl+end") << 5 << 0 << int(Qt::Key_End) << int(Qt::ControlModifier) << 49 << 1 << 40;
        // Page Down moves nine rows, one less than the ten in view, and puts the new row at the
        // top: from row 0 to row 9, with top 9.
        QTest::newRow("page down from the top") << 0 << 0 << int(Qt::Key_PageDown) << 0 << 9 << 1 << 9;
        // From row 45 it is clamped to the last row, 49, and the top stays at 40, the highest it
        // can be.
        QTest::newRow("page down near the end") << 45 << 40 << int(Qt::Key_PageDown) << 0 << 49 << 1 << 40;
        // Page Up from row 20 goes nine rows up to 11, which becomes the top row.
        QTest::newRow("page up") << 20 << 15 << int(Qt::Key_PageUp) << 0 << 11 << 1 << 11;
        QTest::newRow("page up on the first row") << 0 << 0 << int(Qt::Key_PageUp) << 0 << 0 << 1 << 0;
    }
    void keyTable()
    {
        QFETCH(int, startRow);
        QFETCH(int, startTop);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, top);
        Keyed k;
        k.grid.setRow(startRow);
        k.grid.setCol(1);
        k.grid.verticalScrollBar()->setValue(startTop);
        QTest::keyClick(&k.grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(k.grid.Row(), row);
        QCOMPARE(k.grid.Col(), col);
        QCOMPARE(k.top(), top);
        QVERIFY(k.keyDowns.isEmpty()); // consumed keys do not reach the host
        // Without MultiSelect, the current row is the only selected row after every move.
        QCOMPARE(k.selected(), QList<int>{row});
    }

    void anEmptyGridIgnoresMoves()
    {
        Keyed k(0);
        int changes = 0;
        QObject::connect(&k.grid, &DataGrid::RowColChanged, [&] { ++changes; });
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(&k.grid, key);
        // No row becomes current, and RowColChanged never fires.
        QCOMPARE(k.grid.Row(), -1);
        QCOMPARE(changes, 0);
    }

    void shiftAndCtrlWithMultiSelect()
    {
        Keyed k(20);
        k.grid.setMultiSelect(true);
        k.grid.setRow(3);
        QTest::keyClick(&k.grid, Qt::Key_Down);
        QCOMPARE(k.selected(), QList<int>{4});
        QTest::keyClick(&k.grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&k.grid, Qt::Key_Down, Qt::ShiftModifier);
        // Shift+Down extends the selection downward from row 4.
        QCOMPARE(k.selected(), (QList<int>{4, 5, 6}));
        QTest::keyClick(&k.grid, Qt::Key_Home, Qt::ShiftModifier);
        // Shift+Home adds rows 0 to 3, keeps rows 4 to 6 selected and makes row 0 current.
        QCOMPARE(k.selected(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(k.grid.Row(), 0);
        QTest::keyClick(&k.grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(k.grid.SelectedCount(), 20);
        // Ctrl+A selects all 20 rows, and its code, 65, is kept from the host.
        QVERIFY(!k.keyDowns.contains(65));

        k.grid.setMultiSelect(false);
        // Turning MultiSelect off clears every selection, the current row's included.
        QCOMPARE(k.grid.SelectedCount(), 0);
        QTest::keyClick(&k.grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(k.keyDowns, QList<int>{65}); // not consumed without MultiSelect
    }

    void enterReachesKeyDownButNotKeyPress()
    {
        Keyed k(3);
        QTest::keyClick(&k.grid, Qt::Key_Return);
        QTest::keyClick(&k.grid, Qt::Key_Escape);
        // Return and Escape reach KeyDown as 13 and 27 but never KeyPress, while a letter reaches
        // KeyPress in lower case.
        QCOMPARE(k.keyDowns, (QList<int>{13, 27}));
        QVERIFY(k.keyPresses.isEmpty());
        QTest::keyClick(&k.grid, Qt::Key_X);
        QCOMPARE(k.keyPresses, QList<int>{'x'});
    }

    void spaceTogglesTheRowCheckBox()
    {
        Keyed k(3);
        k.grid.setCheckBoxes(true);
        QList<int> checked;
        QObject::connect(&k.grid, &DataGrid::ItemCheckChanged, [&](int row) { checked << row; });
        k.grid.setRow(1);
        // Space toggles the check box of the current row, signals ItemCheckChanged with that row
        // and is not forwarded.
        QTest::keyClick(&k.grid, Qt::Key_Space);
        QVERIFY(k.grid.ItemChecked(1));
        QCOMPARE(checked, QList<int>{1});
        QVERIFY(!k.keyDowns.contains(32));
    }

    void ignoreEmptyKeepsTheCurrentRow()
    {
        Keyed k(0);
        k.grid.AddItem(QStringLiteral("a"));
        k.grid.AddItem(QStringLiteral("  \tx"));
        k.grid.setIgnoreEmpty(true);
        // Row 1 has only blanks in its first cell, so Down selects it but leaves Row at 0.
        QTest::keyClick(&k.grid, Qt::Key_Down);
        QCOMPARE(k.grid.Row(), 0);
        QVERIFY(k.grid.ItemSelected(1));
        QVERIFY(!k.grid.ItemSelected(0));
    }

    void typingSearchesWithATimeOut()
    {
        Keyed k(0);
        for (const char *t : {"Apple", "Banana", "Brown", "Cherry", "Citrus"})
            k.grid.AddItem(QLatin1String(t));
        qint64 now = 5000;
        // A fake clock replaces the real one, so the gaps between keys are exact milliseconds.
        k.grid.setTickSource([&now] { return now; });
        QTest::keyClick(&k.grid, Qt::Key_B);
        QCOMPARE(k.grid.Row(), 1);
        now += 999;
        // A gap of 999 ms after B still falls within the search, so the text becomes BR.
        QTest::keyClick(&k.grid, Qt::Key_R);
        QCOMPARE(k.grid.Row(), 2); // "BR" finds Brown
        // A gap of 1000 ms ends the search, and the next letter starts a new one.
        now += 1000;
        QTest::keyClick(&k.grid, Qt::Key_I); // a new search: "I" finds nothing
        QCOMPARE(k.grid.Row(), 2);
        now += 1000;
        QTest::keyClick(&k.grid, Qt::Key_C);
        now += 10;
        // 10 ms after C the search text is CI, which finds Citrus at row 4.
        QTest::keyClick(&k.grid, Qt::Key_I);
        QCOMPARE(k.grid.Row(), 4);
        QCOMPARE(k.keyPresses.size(), 5); // the host still sees every character
    }

    void findItemModes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("found");
        // As the rows show, mode 0 is equal, 1 is the first row not less, 2 is begins with (?
        // matches any letter), 4 is same first letter then not less, 5 is contains, and 3 finds
        // nothing.
        QTest::newRow("equal, any case") << "abc" << 0 << false << 1;
        QTest::newRow("equal, case") << "abc" << 0 << true << -1;
        // Ignoring case, Aardvark and ABC sort before B, so Bee at row 2 is the first row not less
        // than it.
        QTest::newRow("not less") << "B" << 1 << false << 2;
        QTest::newRow("begins, any case") << "ab" << 2 << false << 1;
        // With case, only abd at row 3 begins with ab; ignoring case, ABC at row 1 would come
        // first.
        QTest::newRow("begins, case") << "ab" << 2 << true << 3;
        QTest::newRow("begins with a wildcard") << "a?c" << 2 << false << 1;
        // Among the rows starting with A, abd is the first not less than ABD when case is ignored.
        QTest::newRow("first letter then not less") << "ABD" << 4 << false << 3;
        QTest::newRow("contains") << "XY" << 5 << false << 4;
        QTest::newRow("mode 3 matches nothing") << "abc" << 3 << false << -1;
        QTest::newRow("empty text") << "" << 0 << false << -1;
    }
    void findItemModes()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(bool, matchCase);
        QFETCH(int, found);
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 80);
        for (const char *t : {"Aardvark", "ABC", "Bee", "abd", "wxyz"})
            g.AddItem(QLatin1String(t));
        QCOMPARE(g.FindItem(text, -1, mode, matchCase), found);
        // A start index of 7, past the five rows, finds nothing.
        QCOMPARE(g.FindItem(QStringLiteral("abc"), 7), -1);
    }
};

PB_TEST_MAIN(TestGridKeyboard)
#include "tst_gridkeyboard.moc"
