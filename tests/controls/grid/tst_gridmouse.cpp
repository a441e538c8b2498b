/*
 * Tests the grid's mouse handling by sending Qt Test presses, moves and releases to the grid's
 * viewport at pixel points worked out from 100-pixel columns and 16-pixel rows. Each test then
 * checks the current row, the selection, the sort order, column widths, check states or the order
 * in which signals came. The Clicked fixture builds a shown grid with a Name and an Amount column
 * and some rows. It records RowColChanged, SelectionChanged, Click and MouseUp as strings, so a
 * test can compare the exact order of events. Each test builds its own fixture, so tests share no
 * grid state.
 */
#include "DataGrid.h"
#include "TestSupport.h"

#include <QScrollBar>

// Clicks on rows and headers, the check boxes, column resizing, drag selection and HitTest,
// driven through the grid's client area as a user would.

namespace {

// Fixture for the mouse tests: a shown grid whose helpers turn a row and column into viewport
// pixels.
struct Clicked
{
    DataGrid grid;
    // Signal names in the order they were emitted; tests clear it just before the action they
    // check, so setup events are left out.
    QStringList events;
    // The height leaves room for exactly visibleRows 16-pixel rows under the header. For example,
    // visibleRows 8 gives 128 pixels of rows plus 4. The default of 6 rows is fewer than 8, so
    // nothing scrolls.
    explicit Clicked(int rows = 6, int visibleRows = 8)
    {
        grid.resize(400, grid.HeaderHeightPx() + 4 + 16 * visibleRows + 2 * grid.frameWidth());
        grid.show();
        grid.AddColumn(QStringLiteral("Name"), 100);
        grid.AddColumn(QStringLiteral("Amount"), 100, 6, GridType::Number);
        // Row r takes name r % 8 and amount (r * 37) % 11, so row 1 is "alpha" with 4 and row 2 is
        // "echo" with 8. The tab splits the text into the two cells. The six default names are all
        // different, so sorting on names gives one fixed order.
        const char *const names[] = {"delta", "alpha", "echo", "bravo", "charlie", "foxtrot", "golf", "hotel"};
        for (int r = 0; r < rows; ++r)
            grid.AddItem(QStringLiteral("%1\t%2").arg(QLatin1String(names[r % 8])).arg((r * 37) % 11));
        QObject::connect(&grid, &DataGrid::RowColChanged, [this] { events << "RowColChanged"; });
        QObject::connect(&grid, &DataGrid::SelectionChanged, [this] { events << "SelectionChanged"; });
        QObject::connect(&grid, &DataGrid::Click, [this] { events << "Click"; });
        // The button number is logged; the tests expect 1 for a left click and 2 for a right
        // click.
        QObject::connect(&grid, &DataGrid::MouseUp, [this](int button, int, float, float) {
            events << QStringLiteral("MouseUp(%1)").arg(button);
        });
    }
    QWidget *vp() const { return grid.viewport(); }
    // Centre of a cell in viewport coordinates, taking every column as 100 wide and every row as
    // 16 high; cell(2, 1) is (150, headerHeight + 40). Row counts display rows from the top of the
    // view.
    QPoint cell(int row, int col) const { return QPoint(col * 100 + 50, grid.headerHeight() + row * 16 + 8); }
    // Centre of a header cell: halfway down the header, in the middle of the 100-pixel column.
    QPoint header(int col) const { return QPoint(col * 100 + 50, grid.headerHeight() / 2); }
    void click(QPoint at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(vp(), button, mods, at);
    }
    // Column 0 read row by row; after a header sort the tests expect this list in sorted order.
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < grid.RowCount(); ++r)
            out << grid.CellText(r, 0);
        return out;
    }
    // Indices of the selected rows, in ascending order, so tests can compare with list literals.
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

class TestGridMouse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A right click must move the current row and the selection before the host's MouseUp handler
    // runs. The handler should see row 3 as current and as the only selected row; the earlier
    // selection of row 0 is replaced. Click comes after MouseUp.
    void rightClickSelectsBeforeTheHostsMouseUp()
    {
        Clicked c;
        c.grid.setItemSelected(0, true);
        int rowInHandler = -1;
        QList<int> selectedInHandler;
        QObject::connect(&c.grid, &DataGrid::MouseUp, [&](int button, int, float, float) {
            if (button == 2) {
                rowInHandler = c.grid.Row();
                selectedInHandler = c.selected();
            }
        });
        // Drops the events caused by setItemSelected, so only the right click's events are
        // compared.
        c.events.clear();
        c.click(c.cell(3, 1), {}, Qt::RightButton);
        QCOMPARE(rowInHandler, 3);
        QCOMPARE(selectedInHandler, QList<int>{3});
        QCOMPARE(c.events, (QStringList{"RowColChanged", "SelectionChanged", "MouseUp(2)", "Click"}));
    }

    // Shift extends from the current row 2 to row 4. A plain click inside the selection keeps it,
    // and Ctrl toggles row 3 out. With multi-select off, a Ctrl click just selects the one clicked
    // row.
    void clicksSelectRows()
    {
        Clicked c;
        c.click(c.cell(2, 0));
        QCOMPARE(c.grid.Row(), 2);
        QCOMPARE(c.grid.Col(), 0);
        QCOMPARE(c.selected(), QList<int>{2});

        c.grid.setMultiSelect(true);
        c.click(c.cell(4, 0), Qt::ShiftModifier);
        QCOMPARE(c.selected(), (QList<int>{2, 3, 4}));
        c.click(c.cell(3, 0)); // a plain click on a selected row keeps the selection
        QCOMPARE(c.selected(), (QList<int>{2, 3, 4}));
        c.click(c.cell(3, 0), Qt::ControlModifier);
        QCOMPARE(c.selected(), (QList<int>{2, 4}));

        c.grid.setMultiSelect(false);
        c.click(c.cell(1, 1), Qt::ControlModifier);
        QCOMPARE(c.selected(), QList<int>{1});
    }

    // Sorting by header click. The arrow is sampled at x 88, 12 pixels left of column 0's right
    // edge at 100. Ascending puts the grey line at y 10; descending moves it to y 6 and clears y
    // 10.
    void headerClickSortsAndTurnsTheArrow()
    {
        Clicked c;
        c.grid.setColumnSort(true);
        const QStringList ascending{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"};
        c.click(c.header(0));
        QCOMPARE(c.names(), ascending);
        QCOMPARE(c.grid.sortColumn(), 0);
        // The arrow's widest line is at the bottom (pointing up) while ascending.
        const QColor shadow = QColor(0xA0, 0xA0, 0xA0);
        QCOMPARE(c.grid.image().pixelColor(100 - 12, 10), shadow);
        c.click(c.header(0));
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(c.names(), descending);
        QCOMPARE(c.grid.image().pixelColor(100 - 12, 6), shadow);
        QVERIFY(c.grid.image().pixelColor(100 - 12, 10) != shadow);

        // The names are all distinct, so a sub-sort on Amount cannot change the order; the list
        // stays descending.
        c.click(c.header(1), Qt::ControlModifier); // added as the sub-sort column
        QCOMPARE(c.grid.subSortColumn(), 1);
        QCOMPARE(c.names(), descending);

        // A press released on another header is no click.
        QTest::mousePress(c.vp(), Qt::LeftButton, {}, c.header(0));
        QTest::mouseRelease(c.vp(), Qt::LeftButton, {}, c.header(1));
        QCOMPARE(c.names(), descending);
    }

    // With column sort off, a header click only emits ColumnClick with the column index and leaves
    // the rows in place.
    void headerClickWithoutColumnSortIsAnnounced()
    {
        Clicked c;
        QList<int> columns;
        QObject::connect(&c.grid, &DataGrid::ColumnClick, [&](int col) { columns << col; });
        const QStringList before = c.names();
        c.click(c.header(1));
        QCOMPARE(columns, QList<int>{1});
        QCOMPARE(c.names(), before);
    }

    // The resize zone is 3 pixels either side of the border at x 100. Points 97 to 103 show the
    // sizing cursor, while 96 and 104 show the arrow. Dragging to x 150 gives column 0 (left edge
    // 0) a width of 150, so the width follows the pointer's x and not the distance moved.
    // ColumnSizeChanged comes once, on release.
    void resizingInTheBorderZone()
    {
        Clicked c;
        c.grid.setAllowUserResizing(1);
        QList<int> resized;
        QObject::connect(&c.grid, &DataGrid::ColumnSizeChanged, [&](int col, int) { resized << col; });
        const int y = c.grid.headerHeight() / 2;
        // Starts the pointer in the rows so the following moves enter the header.
        QTest::mouseMove(c.vp(), QPoint(50, 60));
        for (int x : {96, 104}) {
            QTest::mouseMove(c.vp(), QPoint(x, y));
            QCOMPARE(c.vp()->cursor().shape(), Qt::ArrowCursor);
        }
        for (int x : {97, 100, 103}) {
            QTest::mouseMove(c.vp(), QPoint(x, y));
            QCOMPARE(c.vp()->cursor().shape(), Qt::SizeHorCursor);
        }
        QTest::mousePress(c.vp(), Qt::LeftButton, {}, QPoint(103, y));
        QTest::mouseMove(c.vp(), QPoint(150, y));
        QCOMPARE(c.grid.ColWidth(0), 150.0f);
        QTest::mouseMove(c.vp(), QPoint(1, y)); // narrower than 2 pixels: ignored
        QCOMPARE(c.grid.ColWidth(0), 150.0f);
        QTest::mouseRelease(c.vp(), Qt::LeftButton, {}, QPoint(1, y));
        QCOMPARE(resized, QList<int>{0});
        QCOMPARE(c.vp()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(c.grid.sortColumn(), -1); // a resize is no header click
    }

    // Starts with no rows and adds a 40-pixel check box column as column 2, at x 200 to 240,
    // beside the row check gutter. Each row's text leaves that third cell empty.
    void checkGutterAndCheckBoxCells()
    {
        Clicked c(0);
        c.grid.setCheckBoxes(true);
        c.grid.AddColumn(QStringLiteral("Ok"), 40, 5, GridType::CheckBox);
        for (int r = 0; r < 6; ++r)
            c.grid.AddItem(QStringLiteral("row %1\t1\t").arg(r));
        // Makes row 1 current first, so the test can show that a click in the gutter leaves it in
        // place.
        c.click(c.cell(1, 0));
        QList<int> checked;
        // Connected after the first click, so checked records only the gutter click at x 8 on row
        // 3.
        QObject::connect(&c.grid, &DataGrid::ItemCheckChanged, [&](int row) { checked << row; });
        c.click(QPoint(8, c.cell(3, 0).y()));
        QVERIFY(c.grid.ItemChecked(3));
        QCOMPARE(checked, QList<int>{3});
        QCOMPARE(c.grid.Row(), 1); // the current row and the selection stay
        QCOMPARE(c.selected(), QList<int>{1});

        bool refuse = true;
        int asked = 0;
        // Each click on a check box cell asks RequestEdit first; setting cancel refuses the
        // toggle, as the first click at box shows.
        QObject::connect(&c.grid, &DataGrid::RequestEdit, [&](int, int, bool &cancel) {
            ++asked;
            cancel = refuse;
        });
        const QPoint box(220, c.cell(2, 0).y());
        c.click(box);
        QVERIFY(!c.grid.CellChecked(2, 2));
        refuse = false;
        c.click(box);
        QVERIFY(c.grid.CellChecked(2, 2)); // toggled although the grid is not editable
        QCOMPARE(asked, 2);
    }

    // In a one-row grid with no current row, moving over a cell and the header emits no MouseMove,
    // and a click makes row 0 current and selected. In an empty grid, clicks on the header and
    // below it still give MouseUp and Click, but no row or selection change.
    void oneRowAndEmptyGrids()
    {
        Clicked one(1);
        one.grid.setRow(-1);
        int moves = 0;
        QObject::connect(&one.grid, &DataGrid::MouseMove, [&] { ++moves; });
        QTest::mouseMove(one.vp(), one.cell(0, 0));
        QTest::mouseMove(one.vp(), one.header(0));
        QCOMPARE(moves, 0);
        one.click(one.cell(0, 0));
        QCOMPARE(one.grid.Row(), 0);
        QVERIFY(one.grid.ItemSelected(0));

        Clicked none(0);
        none.events.clear();
        none.click(none.header(0));
        none.click(none.cell(0, 0));
        QCOMPARE(none.events, (QStringList{"MouseUp(1)", "Click", "MouseUp(1)", "Click"}));
    }

    // Eight rows with four in view. Dragging below the viewport scrolls on a timer, which
    // QTRY_VERIFY waits for. After the release, 80 ms with no change in the scroll value shows the
    // timer stopped.
    void dragSelectsAndScrollsOnATimer()
    {
        Clicked c(8, 4);
        c.grid.setMultiSelect(true);
        QTest::mousePress(c.vp(), Qt::LeftButton, {}, c.cell(1, 0));
        QTest::mouseMove(c.vp(), c.cell(2, 0));
        QCOMPARE(c.selected(), (QList<int>{1, 2}));
        QTest::mouseMove(c.vp(), QPoint(50, c.vp()->height() + 10));
        QTRY_VERIFY(c.grid.verticalScrollBar()->value() >= 2);
        QTest::mouseRelease(c.vp(), Qt::LeftButton, {}, QPoint(50, c.vp()->height() + 10));
        const int top = c.grid.verticalScrollBar()->value();
        QTest::qWait(80);
        QCOMPARE(c.grid.verticalScrollBar()->value(), top); // the release stopped it
        // Row top + 3 is the fourth row down from the scrolled top; its selection shows the drag
        // selection grew with the scrolling.
        QVERIFY(c.selected().contains(top + 3));
    }

    // HitTest returns the text of the cell under (x, y) and writes its column and row. In the
    // header, at y 2, it returns empty text and writes -1 to both; the starting 7s show that they
    // are overwritten. x 250 lies past the two 100-pixel columns, so empty text comes back.
    void hitTest()
    {
        Clicked c;
        int col = 7;
        int row = 7;
        QCOMPARE(c.grid.HitTest(50, 2, &col, &row), QString());
        QCOMPARE(col, -1);
        QCOMPARE(row, -1);
        QCOMPARE(c.grid.HitTest(250, 30, &col, &row), QString());
        QCOMPARE(c.grid.HitTest(150, c.cell(2, 1).y(), &col, &row), c.grid.CellText(2, 1));
        QCOMPARE(col, 1);
        QCOMPARE(row, 2);
    }
};

PB_TEST_MAIN(TestGridMouse)
#include "tst_gridmouse.moc"
