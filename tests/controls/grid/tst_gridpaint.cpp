/*
 * Tests what the grid paints by reading pixels from grid.image(), its off-screen picture, after
 * changing colours, header styles, sorting, selection, focus and the redraw switch. The Shown
 * fixture sizes a grid so a given number of 16-pixel rows fit under the header. It counts
 * BeforeDrawGrid emissions and keeps the row range the last paint reported. Expected colours are
 * given as stored values and turned into QColor through VbColor::toColor. near() compares with a
 * tolerance where header styles blend colours. Each test builds its own grid.
 */
#include "DataGrid.h"
#include "TestSupport.h"
#include "VbColor.h"

#include <QScrollBar>

// What the grid draws: pixels sampled from its off-screen picture.

namespace {

// A shown grid sized so that exactly `visibleRows` standard rows fit under the header.
struct Shown
{
    DataGrid grid;
    // Number of BeforeDrawGrid emissions, used to tell whether a change painted or was deferred.
    int beforeDrawGrid = 0;
    // First and last display rows reported by the latest paint; -1 until a paint happens.
    int startRow = -1;
    int endRow = -1;
    // Same height formula as the mouse fixture: header, 4 pixels, visibleRows rows of 16 and the
    // frame on both sides.
    explicit Shown(int visibleRows = 8, int width = 400)
    {
        grid.resize(width, grid.HeaderHeightPx() + 4 + 16 * visibleRows + 2 * grid.frameWidth());
        grid.show();
        QObject::connect(&grid, &DataGrid::BeforeDrawGrid, [this](int &s, int &e) {
            ++beforeDrawGrid;
            startRow = s;
            endRow = e;
        });
    }
    QColor at(int x, int y) const { return grid.image().pixelColor(x, y); }
    // Vertical middle of a display row; display row 3 is at headerHeight + 56.
    int rowMid(int displayRow) const { return grid.headerHeight() + displayRow * 16 + 8; }
};

// Converts a stored colour the way the grid does, so QCOMPARE sees the same QColor the picture
// holds.
QColor rgb(quint32 stored)
{
    return VbColor::toColor(stored);
}

// True when red, green and blue each differ by at most tolerance; alpha is ignored. With the
// default 24, (100, 100, 100) and (120, 90, 100) match.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestGridPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Stripes follow display rows, not the order rows were added. Even display rows get
    // SBackColor1 and odd ones get SBackColor2, and a selected row shows the highlight instead. x
    // 200 falls in column 1 (60 to 260), x 30 in column 0, and x 300 lies past the last column.
    void stripesFollowTheDisplayPosition()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 60);
        g.AddColumn(QStringLiteral("pad"), 200);
        for (const char *t : {"b", "a", "d", "c", "e"})
            g.AddItem(QLatin1String(t));
        g.setStriped(true);
        g.setSBackColor1(0x0000FF);
        g.setSBackColor2(0x00FF00);
        g.setItemSelected(1, true);
        // Row 2 is "d", the third row added; after the sort it shows at display row 3, so the cell
        // colour stays with the row and not with the position.
        g.setCellBackColor(2, 1, 0x808000);
        g.ColSort(0); // a, b, c, d, e: the selected "a" now shows first
        g.Refresh();

        QCOMPARE(s.at(200, s.rowMid(0)), rgb(VbColor::Highlight)); // selected: no stripe
        QCOMPARE(s.at(200, s.rowMid(1)), rgb(0x00FF00));
        QCOMPARE(s.at(200, s.rowMid(2)), rgb(0x0000FF));
        QCOMPARE(s.at(200, s.rowMid(3)), rgb(0x808000)); // "d" keeps its own back colour
        QCOMPARE(s.at(200, s.rowMid(4)), rgb(0x0000FF));
        QCOMPARE(s.at(30, s.rowMid(3)), rgb(0x00FF00));  // its other cell shows the stripe
        QCOMPARE(s.at(1, s.rowMid(0)), rgb(VbColor::WindowBackground)); // left of the text: not highlighted
        QCOMPARE(s.at(300, s.rowMid(1)), rgb(g.BackColorBkg())); // right of the last column
    }

    // With full-row select on, the selected row shows BackColorSel. Turning full-row select off
    // removes the highlight, and multi-select brings it back once row 1 is selected again.
    void selectionIsHighlightedOnlyWithFullRowOrMultiSelect()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 100);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"));
        g.setItemSelected(1, true);
        g.setBackColorSel(0x00C0FF);
        QCOMPARE(s.at(90, s.rowMid(1)), rgb(0x00C0FF));
        QCOMPARE(s.at(90, s.rowMid(0)), rgb(VbColor::WindowBackground));
        g.setFullRowSelect(false);
        QCOMPARE(s.at(90, s.rowMid(1)), rgb(VbColor::WindowBackground));
        g.setMultiSelect(true);
        g.setItemSelected(1, true);
        QCOMPARE(s.at(90, s.rowMid(1)), rgb(0x00C0FF));
    }

    // Progress cell in a 102-pixel column starting at x 50, set to 50. The bar covers x 52 through
    // 99, with nothing at 51 or 100. It starts two pixels below the row's top, and row 1, left at
    // 0, shows no bar.
    void progressCellAtHalf()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("name"), 50);
        g.AddColumn(QStringLiteral("done"), 102, 4, GridType::ProgressBar);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"));
        g.setCellProgressValue(0, 1, 50);
        const QColor bar = rgb(g.ProgressBarColor());
        const int y = s.rowMid(0);
        QCOMPARE(s.at(52, y), bar);
        QCOMPARE(s.at(99, y), bar);
        QVERIFY(s.at(100, y) != bar);
        QVERIFY(s.at(51, y) != bar);
        QVERIFY(s.at(60, g.headerHeight() + 1) != bar); // two pixels clear of the row's top
        QVERIFY(s.at(60, s.rowMid(1)) != bar);            // 0 % draws nothing
    }

    // Each row gives a theme style, a state (1 plain, 2 pointer over the header, 3 button pressed
    // on it), a point to sample and the expected stored colour.
    void headerStylesAndStates_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("point"); // y < 0 counts from the header's bottom
        QTest::addColumn<quint32>("color");
        QTest::newRow("button face") << 0 << 1 << QPoint(30, 6) << quint32(VbColor::ButtonFace);
        QTest::newRow("button raised edge") << 0 << 1 << QPoint(0, 0) << quint32(VbColor::ButtonHighlight);
        QTest::newRow("button pressed edge") << 0 << 3 << QPoint(0, 0) << quint32(VbColor::DarkShadow3D);
        QTest::newRow("flat frame") << 1 << 1 << QPoint(0, 0) << quint32(VbColor::ButtonShadow);
        QTest::newRow("flat hot is raised") << 1 << 2 << QPoint(0, 0) << quint32(VbColor::ButtonHighlight);
        QTest::newRow("styles face") << 2 << 1 << QPoint(30, 6) << quint32(VbColor::ButtonFace);
        QTest::newRow("styles bottom line") << 2 << 1 << QPoint(30, -1) << quint32(0xB2C2C5);
        QTest::newRow("styles separator") << 2 << 1 << QPoint(99, 4) << quint32(0x99A8AC);
        QTest::newRow("styles hot face") << 2 << 2 << QPoint(30, 6) << quint32(0xF3F8FA);
        QTest::newRow("styles hot line") << 2 << 2 << QPoint(30, -1) << quint32(0x19B1F9);
        QTest::newRow("styles pressed black") << 2 << 3 << QPoint(30, 6) << quint32(0x000000);
        QTest::newRow("gradient outline") << 3 << 1 << QPoint(30, 0) << quint32(0x9C613B);
        QTest::newRow("gradient separator") << 3 << 1 << QPoint(99, 5) << quint32(0xCB8C6A);
        QTest::newRow("gradient light line") << 3 << 1 << QPoint(0, 5) << quint32(0xFFFFFF);
        QTest::newRow("gradient hot top") << 3 << 2 << QPoint(30, 1) << quint32(0xDCFFFF);
        QTest::newRow("gradient pressed top") << 3 << 3 << QPoint(30, 1) << quint32(0x087FE8);
    }
    // Sets up the state over column 0's header, then checks one pixel against the expected colour
    // within near()'s tolerance, naming both colours on failure.
    void headerStylesAndStates()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(QPoint, point);
        QFETCH(quint32, color);
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QString(), 100);
        g.AddColumn(QString(), 100);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"));
        g.setThemeStyle(style);
        const QPoint over(50, g.headerHeight() / 2);
        if (state == 2) {
            QTest::mouseMove(g.viewport(), QPoint(150, 60)); // the pointer must really move
            QTest::mouseMove(g.viewport(), over);
        }
        else if (state == 3)
            QTest::mousePress(g.viewport(), Qt::LeftButton, {}, over);
        // A y of -1 becomes headerHeight - 1, the header's last pixel row.
        const int y = point.y() < 0 ? g.headerHeight() + point.y() : point.y();
        QVERIFY2(near(s.at(point.x(), y), rgb(color)),
                 qPrintable(s.at(point.x(), y).name() + QLatin1String(" expected ") + rgb(color).name()));
        // Releases the pressed button away from the header, after the sample is taken.
        if (state == 3)
            QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    }

    // In style 3, hovering column 0 hides the separator at x 99. In style 2, the sort arrow of
    // column 1 sits at x 188 (100 + 100 - 12). Ascending draws a 9-pixel line at y 10 and a
    // 1-pixel tip at x + 4 on y 6; descending swaps them.
    void gradientHotCellHasNoSeparatorAndArrowsShowDirection()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QString(), 100);
        g.AddColumn(QString(), 100);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"));
        g.setThemeStyle(3);
        QTest::mouseMove(g.viewport(), QPoint(150, 60));
        QTest::mouseMove(g.viewport(), QPoint(50, 5));
        QVERIFY(!near(s.at(99, 5), rgb(0xCB8C6A), 8));

        // The sort column's triangle: widest line at the bottom when ascending.
        g.setThemeStyle(2);
        g.ColSort(1, true);
        const QColor shadow = rgb(VbColor::ButtonShadow);
        const int x = 100 + 100 - 12; // L + W - 12
        QCOMPARE(s.at(x, 6 + 4), shadow);    // bottom line, 9 long
        QCOMPARE(s.at(x + 8, 6 + 4), shadow);
        QVERIFY(s.at(x, 6) != shadow);       // top line is the 1-pixel tip
        QCOMPARE(s.at(x + 4, 6), shadow);
        g.ColSort(1, false);
        QCOMPARE(s.at(x, 6), shadow);        // now the widest line is at the top
        QCOMPARE(s.at(x + 4, 6 + 4), shadow);
        QVERIFY(s.at(x, 6 + 4) != shadow);
    }

    // With check boxes and an image list, column 0 holds a 12-pixel check box, then a 16-pixel
    // image at x 12 to 27, then text from x 30. Row 0 has no image, so x 12 on it is not red.
    void rowCheckBoxesAndImagesInColumnZero()
    {
        Shown s;
        DataGrid &g = s.grid;
        ImageList images(QSize(16, 16));
        QPixmap red(16, 16);
        red.fill(Qt::red);
        images.add(red);
        g.AddColumn(QStringLiteral("k"), 120);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"), 0, true);
        g.setCheckBoxes(true);
        g.setImageList(&images);
        // Index 1 selects the one image added, so the red square appears on row 1.
        g.setItemImage(1, 1);
        g.Refresh();
        QCOMPARE(g.checkBoxSize(), 12);
        QCOMPARE(g.textLeft(), 12 + 16 + 2);
        const int top1 = g.RowTop(1);
        QCOMPARE(s.at(12, top1 + 8), QColor(Qt::red));  // the image starts where the check box ends
        QCOMPARE(s.at(27, top1 + 8), QColor(Qt::red));
        QVERIFY(s.at(12, g.RowTop(0) + 8) != QColor(Qt::red)); // row 0 has no image
        QCOMPARE(s.at(3, top1 + 8), VbColor::toColor(VbColor::ButtonShadow)); // check box frame
    }

    // With redraw off, changes leave the picture and the BeforeDrawGrid count unchanged, yet
    // AfterDrawGrid still fires. Turning redraw on paints exactly once. DrawGrid(true) paints even
    // while redraw is off.
    void redrawFalsePaintsNothingUntilSetBack()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 100);
        g.AddItem(QStringLiteral("a"));
        const QImage before = g.image();
        int after = 0;
        QObject::connect(&g, &DataGrid::AfterDrawGrid, [&] { ++after; });
        const int paints = s.beforeDrawGrid;
        g.setRedraw(false);
        g.AddItem(QStringLiteral("b"));
        g.setCellText(0, 0, QStringLiteral("changed"));
        g.setBackColor(0x00FFFF);
        g.setCellFontBold(1, 0, true);
        QCOMPARE(g.image(), before);
        QCOMPARE(s.beforeDrawGrid, paints);
        QVERIFY(after > 0); // announced even when deferred
        g.setRedraw(true);
        QCOMPARE(s.beforeDrawGrid, paints + 1);
        QVERIFY(g.image() != before);

        g.setRedraw(false);
        g.DrawGrid(true); // a forced paint happens anyway
        QCOMPARE(s.beforeDrawGrid, paints + 2);
    }

    // A Number column with format "###,###.00" draws 1234.5 as "1,234.50" through BeforeDrawText,
    // but CellText keeps the raw text. A second Refresh must not apply the format to already
    // formatted text.
    void formattedTextIsDrawnNotStored()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("amount"), 100, 6, GridType::Number, QStringLiteral("###,###.00"));
        QStringList drawn;
        QObject::connect(&g, &DataGrid::BeforeDrawText, [&](int, int, QString &text) { drawn << text; });
        g.AddItem(QStringLiteral("1234.5"));
        g.Refresh();
        QVERIFY(drawn.contains(QStringLiteral("1,234.50")));
        g.Refresh();
        QCOMPARE(g.CellText(0, 0), QStringLiteral("1234.5"));
        QVERIFY(!drawn.contains(QStringLiteral("1,234.50.00")));
    }

    // BeforeDrawText names a row by its place among the rows in the order they were added:
    // removed rows close up, sorting moves nothing.
    void drawnTextNamesTheRowRecord()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 100);
        for (const char *k : {"a", "b", "c", "d"})
            g.AddItem(QLatin1String(k));
        // Removing "b" leaves a, c and d as records 0, 1 and 2. The descending sort shows them as
        // d, c, a, but BeforeDrawText still reports 0, 1 and 2.
        g.RemoveItem(1);
        g.ColSort(0, false);
        QMap<QString, int> record;
        QObject::connect(&g, &DataGrid::BeforeDrawText, [&](int row, int, QString &text) { record[text] = row; });
        g.Refresh();
        QCOMPARE(record, (QMap<QString, int>{{"a", 0}, {"c", 1}, {"d", 2}}));
    }

    // An empty grid reports the range 0 to -1 and draws no line under the header. With 50 rows and
    // 10 in view, the paint covers rows 0 to 10, the partly shown eleventh included, and the grid
    // line appears at y headerHeight.
    void visibleRowsAndAnEmptyGrid()
    {
        Shown s(10);
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 100);
        g.Refresh();
        QCOMPARE(s.startRow, 0); // no rows: an empty range
        QCOMPARE(s.endRow, -1);
        const int belowHeader = g.headerHeight() + 1;
        QCOMPARE(s.at(50, belowHeader), rgb(g.BackColorBkg()));
        QCOMPARE(s.at(50, g.headerHeight()), rgb(g.BackColorBkg())); // no line under the header

        // Redraw off while adding 50 rows, so the range checked comes from the single paint made
        // when redraw is turned back on.
        g.setRedraw(false);
        for (int i = 0; i < 50; ++i)
            g.AddItem(QString::number(i));
        g.setRedraw(true);
        QCOMPARE(g.ItemsVisible(), 10);
        QCOMPARE(s.startRow, 0);
        QCOMPARE(s.endRow, 10); // the eleventh row, partly visible, is drawn too
        QCOMPARE(s.at(50, g.headerHeight()), rgb(g.GridColor()));
    }

    // The last row, shown only in part, is drawn as far as it shows (text, grid lines, back
    // colour): the grid's picture is, over its whole height, the top of the picture of a taller
    // grid that shows the same rows whole. Both grids hold more rows than they show, so both have
    // a vertical scroll bar and pictures of one width.
    void partlyShownLastRowIsDrawn_data()
    {
        // Pixels of display row 5 that lie inside the viewport; both values are below the 16-pixel
        // row height.
        QTest::addColumn<int>("shown"); // pixels of the last row in view
        QTest::newRow("under half a row in view") << 6;
        QTest::newRow("over half a row in view") << 14;
    }
    // partly shows five whole rows and shown pixels of the sixth; whole shows eight whole rows.
    // Both hold 40 rows, so both have a scroll bar. Every pixel of partly's picture must equal the
    // pixel at the same point in whole's picture.
    void partlyShownLastRowIsDrawn()
    {
        QFETCH(int, shown);
        constexpr int WholeRows = 5;
        // Adds the rows with redraw off and gives row 5's amount cell its own colour, so the
        // partly shown row has text, a grid line and a back colour to compare.
        const auto fill = [](DataGrid &g, int rowsHeight) {
            g.AddColumn(QStringLiteral("name"), 120);
            g.AddColumn(QStringLiteral("amount"), 100, 6);
            g.setRedraw(false);
            for (int i = 0; i < 40; ++i) {
                g.AddItem(QStringLiteral("Row %1").arg(i));
                g.setCellText(i, 1, QStringLiteral("%1.50").arg(i * 1000));
            }
            g.setCellBackColor(WholeRows, 1, 0x80FFFF);
            g.setRedraw(true);
            g.resize(360, g.HeaderHeightPx() + rowsHeight + 2 * g.frameWidth());
            g.show();
            g.Refresh();
        };
        DataGrid partly;
        fill(partly, 16 * WholeRows + shown);
        DataGrid whole;
        fill(whole, 16 * (WholeRows + 3));
        const QImage picture = partly.image();
        const QImage expected = whole.image();
        const int rowTop = partly.RowTop(WholeRows);
        // The picture ends where the viewport ends, shown pixels below the top of row 5.
        QCOMPARE(picture.height(), rowTop + shown);
        QCOMPARE(picture.width(), expected.width());

        // What the row shows of itself: its text's ink, the line above it, its cell's colour.
        const QColor ink = rgb(partly.ForeColor());
        int inked = 0;
        // Looks in whole's picture for pixels close to the fore colour (tolerance 100) in column
        // 0, within the band partly shows, to prove the row's text reaches into that band.
        for (int y = rowTop + 1; y < picture.height(); ++y)
            for (int x = 2; x < 118; ++x)
                inked += near(expected.pixelColor(x, y), ink, 100);
        QVERIFY2(inked > 0, "the row's text does not reach into the part in view");
        QCOMPARE(expected.pixelColor(60, rowTop), rgb(partly.GridColor()));
        // x 125 lies in column 1 (from 120), and rowTop + shown - 1 is the last row of pixels in
        // view, so the cell colour reaches the bottom.
        QCOMPARE(expected.pixelColor(125, rowTop + shown - 1), rgb(0x80FFFF));

        // Describes a y for failure messages. Points in the header are named as such; below it the
        // row is (y - headerHeight) / 16, capped at 5, with the offset from that row's top.
        const auto place = [&](int y) {
            if (y < partly.headerHeight())
                return QStringLiteral("in the header");
            const int row = std::min(WholeRows, (y - partly.headerHeight()) / 16);
            return QStringLiteral("%1 pixels into display row %2%3")
                .arg(y - partly.RowTop(row))
                .arg(row)
                .arg(row == WholeRows ? QStringLiteral(", the row shown in part") : QString());
        };
        // Stops at the first pixel that differs and reports its place and both colours.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != expected.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2), %3: %4, expected %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(place(y), picture.pixelColor(x, y).name(), expected.pixelColor(x, y).name())));
                }
            }
        }
    }

    // The focus rectangle in FocusRectColor appears only while the grid has focus. By default it
    // surrounds the current row: lines at top + 1 and top + 15, left edge at textLeft. Mode 2
    // draws it round the current cell instead, so after setCol(1) its left edge is at x 100 and
    // not at textLeft.
    void focusRectangleAroundTheCurrentRow()
    {
        Shown s;
        DataGrid &g = s.grid;
        g.AddColumn(QStringLiteral("k"), 100);
        g.AddColumn(QStringLiteral("l"), 100);
        g.AddItem(QStringLiteral("a"));
        g.AddItem(QStringLiteral("b"));
        g.setFocusRectColor(0x0000FF);
        g.setRow(1);
        const int top = g.RowTop(1);
        QVERIFY(s.at(150, top + 1) != rgb(0x0000FF)); // no focus, no rectangle
        g.activateWindow();
        g.setFocus();
        // Focus arrives through the window system after activateWindow, so the test waits for it
        // before sampling.
        QVERIFY(QTest::qWaitFor([&] { return g.hasFocus(); }));
        QCOMPARE(s.at(150, top + 1), rgb(0x0000FF));
        QCOMPARE(s.at(150, top + 15), rgb(0x0000FF));
        QCOMPARE(s.at(g.textLeft(), top + 8), rgb(0x0000FF));

        g.setFocusRectMode(2); // round the current cell
        g.setCol(1);
        QCOMPARE(s.at(100, top + 8), rgb(0x0000FF));
        QVERIFY(s.at(g.textLeft(), top + 8) != rgb(0x0000FF));
    }
};

PB_TEST_MAIN(TestGridPaint)
#include "tst_gridpaint.moc"
