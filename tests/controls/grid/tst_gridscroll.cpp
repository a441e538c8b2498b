/*
 * Tests the grid's scrolling through Shown, which builds a visible grid of numbered rows sized for
 * a chosen count of visible rows and counts the Scroll signals and BeforeDrawGrid paints that
 * follow. Each test moves the view with synthetic wheel events on the viewport, with scroll bar
 * actions or with grid members. It then checks the bars' ranges and positions, whether the grid
 * turned each bar on, and the row the latest paint started from.
 */
#include "DataGrid.h"
#include "TestSupport.h"

#include <QScrollBar>
#include <QWheelEvent>

// Scroll ranges (a page of 5, the position running to Max + 1), when the bars show, and the
// wheel's one step per turn.

namespace {

// Owns a shown grid filled with rows whose text is their index. It records how often the grid
// scrolled and painted, and the top row of the latest paint.
struct Shown
{
    DataGrid grid;
    int scrolls = 0;
    int paints = 0;
    int firstDrawn = -1;
    Shown(int rows, int visibleRows, int columnWidth = 100, int columns = 1)
    {
        // The height is the header, 4 spare pixels, 16 pixels for each of visibleRows rows and the
        // frame on both sides; visibleRows 6 gives ItemsVisible() 6 in the first test.
        grid.resize(400, grid.HeaderHeightPx() + 4 + 16 * visibleRows + 2 * grid.frameWidth());
        grid.show();
        for (int c = 0; c < columns; ++c)
            grid.AddColumn(QStringLiteral("c%1").arg(c), float(columnWidth));
        // Rows go in with redraw off and it is turned back on at the end, as the windows fill
        // their lists; the tests check the state reached after setRedraw(true).
        grid.setRedraw(false);
        for (int r = 0; r < rows; ++r)
            grid.AddItem(QString::number(r));
        grid.setRedraw(true);
        // The counters are connected after filling, so they start at zero and count only what each
        // test does.
        QObject::connect(&grid, &DataGrid::Scroll, [this] { ++scrolls; });
        // BeforeDrawGrid passes the first row to draw by reference and a second reference that is
        // ignored here; firstDrawn keeps the value from the latest paint.
        QObject::connect(&grid, &DataGrid::BeforeDrawGrid, [this](int &s, int &) {
            ++paints;
            firstDrawn = s;
        });
    }
    // Sends one wheel event with angleDelta (0, delta) at a fixed point in the viewport. The tests
    // show a negative delta moving toward later rows, and Control with the wheel moving the
    // horizontal bar.
    void wheel(int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF at(20, 40);
        QWheelEvent e(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &e);
    }
    QScrollBar *v() const { return grid.verticalScrollBar(); }
    QScrollBar *h() const { return grid.horizontalScrollBar(); }
    // The grid shows a bar by setting its policy to always on, so the policy tells whether the
    // grid chose to show it.
    bool vShown() const { return grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }
    bool hShown() const { return grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }
};

} // namespace

class TestGridScroll : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With ten rows and six visible, the top row runs from 0 to 4, and rows 4 to 9 fill the view
    // at the end. Eight downward turns stop there after four moves.
    void tenRowsOfWhichSixFit()
    {
        Shown s(10, 6);
        QCOMPARE(s.grid.ItemsVisible(), 6);
        QVERIFY(s.vShown());
        QCOMPARE(s.v()->maximum(), 4); // Max 3, the position runs to Max + 1
        QCOMPARE(s.v()->pageStep(), 5);
        for (int i = 0; i < 8; ++i)
            s.wheel(-120);
        QCOMPARE(s.v()->value(), 4);
        QCOMPARE(s.scrolls, 4); // turns that move nothing raise no Scroll
        QCOMPARE(s.firstDrawn, 4);
        s.wheel(120);
        QCOMPARE(s.v()->value(), 3);
    }

    // One wheel turn moves one row whatever its size: -720 moves down one and +15 moves back up
    // one. A page step then moves five, to 5.
    void wheelMovesOneLineWhateverTheDistance()
    {
        Shown s(100, 6);
        s.wheel(-720);
        QCOMPARE(s.v()->value(), 1);
        s.wheel(15);
        QCOMPARE(s.v()->value(), 0);
        s.v()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(s.v()->value(), 5);
        QCOMPARE(s.scrolls, 3);
        s.v()->triggerAction(QAbstractSlider::SliderToMaximum);
        // The top row can reach 94, the point where rows 94 to 99 fill the six-row view.
        QCOMPARE(s.v()->value(), 100 - 6);
        QCOMPARE(s.firstDrawn, 94);
    }

    // Four rows fit in a six-row view, so the bar stays hidden, the wheel moves nothing and no
    // Scroll is raised.
    void fewRowsHideTheBar()
    {
        Shown s(4, 6);
        QVERIFY(!s.vShown());
        s.wheel(-120);
        s.wheel(120);
        QCOMPARE(s.v()->value(), 0);
        QCOMPARE(s.scrolls, 0);
    }

    // After the view is scrolled to 80, the list shrinks to three rows. The bar stays shown with
    // its position at 3, so the user can wheel back up, and only a Refresh at the top hides it.
    void aScrolledBarStaysUntilScrolledBack()
    {
        Shown s(100, 6);
        s.v()->setValue(80);
        QCOMPARE(s.scrolls, 1);
        s.grid.setRedraw(false); // refilled as the windows fill their lists
        s.grid.Clear();
        for (int r = 0; r < 3; ++r)
            s.grid.AddItem(QString::number(r));
        s.grid.setRedraw(true);
        QVERIFY(s.vShown());
        QCOMPARE(s.v()->value(), 3);
        for (int i = 0; i < 3; ++i)
            s.wheel(120);
        QCOMPARE(s.v()->value(), 0);
        s.grid.Refresh();
        QVERIFY(!s.vShown());
    }

    // Three 300-pixel columns do not fit in the 400-pixel grid, so the horizontal bar shows.
    // Control with the wheel moves one column: column 0 then starts at -1 and column 1 at 0, and
    // the vertical position stays at 0.
    void columnsWiderThanTheGrid()
    {
        Shown s(3, 6, 300, 3);
        QVERIFY(s.hShown());
        QCOMPARE(s.h()->maximum(), s.grid.Cols()); // Max Cols - 1
        s.wheel(-120, Qt::ControlModifier);
        QCOMPARE(s.h()->value(), 1);
        QCOMPARE(s.grid.ColLeft(0), -1);
        QCOMPARE(s.grid.ColLeft(1), 0);
        QCOMPARE(s.v()->value(), 0);

        // At 1200 pixels all the columns fit, but the bar stays while the view is scrolled
        // sideways. Scrolling back one column and calling Refresh hide it.
        s.grid.resize(1200, s.grid.height());
        QVERIFY(s.hShown()); // still scrolled sideways
        s.wheel(120, Qt::ControlModifier);
        s.grid.Refresh();
        QVERIFY(!s.hShown());
    }

    // With ScrollTrack off, each move of the held slider raises Scroll but paints nothing.
    // Releasing the slider paints once from the last position, 20, with no further Scroll.
    void withoutScrollTrackTheDragDoesNotRepaint()
    {
        Shown s(100, 6);
        s.grid.setScrollTrack(false);
        const int paints = s.paints;
        s.v()->setSliderDown(true);
        s.v()->setValue(10);
        s.v()->setValue(20);
        QCOMPARE(s.scrolls, 2);
        QCOMPARE(s.paints, paints);
        s.v()->setSliderDown(false);
        QCOMPARE(s.paints, paints + 1);
        QCOMPARE(s.firstDrawn, 20);
        QCOMPARE(s.scrolls, 2);
    }

    // setTopRow(9) ends at the last top row, 4. EnsureVisible(2) makes row 2 current and puts it
    // at the top, directly under the header; row 4 is then two rows, 32 pixels, lower.
    void topRowAndEnsureVisible()
    {
        Shown s(10, 6);
        s.grid.setTopRow(9); // beyond the range: scrolls to the end, still makes row 9 current
        QCOMPARE(s.v()->value(), 4);
        QCOMPARE(s.grid.Row(), 9);
        s.grid.EnsureVisible(2);
        QCOMPARE(s.grid.Row(), 2);
        QCOMPARE(s.v()->value(), 2);
        QCOMPARE(s.firstDrawn, 2);
        QCOMPARE(s.grid.RowTop(2), s.grid.HeaderHeightPx());
        QCOMPARE(s.grid.RowTop(4), s.grid.HeaderHeightPx() + 32);
    }
};

PB_TEST_MAIN(TestGridScroll)
#include "tst_gridscroll.moc"
