/*
 * Checks the data model of clsTablePrint without drawing anything. It covers the default shape,
 * and shows that a new row, column or header-row count rebuilds every element empty while scalar
 * settings survive. It also checks that a negative index fills a whole row or column, and that bad
 * subscripts and counts throw VbError 9 or 380 and leave the contents alone. errorOf turns a throw
 * into its number so data rows can compare it. fillAll marks every element and verifyEmpty checks
 * each one, so a rebuild shows wherever it clears something.
 */
#include "TestSupport.h"
#include "VbError.h"
#include "clsTablePrint.h"

#include <functional>

using TableCall = std::function<void(clsTablePrint &)>;
// Registers TableCall with Qt's meta-type system so QTest::addColumn and QFETCH can carry the
// setup and call lambdas of subscriptErrors_data.
Q_DECLARE_METATYPE(TableCall)

namespace {

// The error number a call throws, 0 when it throws none.
int errorOf(const std::function<void()> &call)
{
    // Only VbError is caught here; any other exception leaves errorOf and reaches QtTest, which
    // fails the test function.
    try {
        call();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

// Fills every element the table has, so that a rebuild shows in all of them.
void fillAll(clsTablePrint &t)
{
    // Passing -1 for both indices fills every cell, as negativeIndexFills shows, with values
    // unlike the empty text and null font and picture that verifyEmpty expects.
    t.setTextMatrix(-1, -1, QStringLiteral("x"));
    t.setFontMatrix(-1, -1, std::make_shared<QFont>());
    t.setPictureMatrix(-1, -1, std::make_shared<QImage>(2, 2, QImage::Format_RGB32));
    t.setHeaderText(-1, -1, QStringLiteral("h"));
    t.setHeaderFont(-1, -1, std::make_shared<QFont>());
    t.setColAlignment(-1, 2);
    // 900 differs from the default width of 15, and counts reads it back as 900.0f after a refused
    // count to prove the table was not rebuilt.
    t.setColWidth(-1, 900);
    // Merge flags are set one index at a time because the merge setters refuse a negative index
    // with error 9.
    for (int c = 0; c < t.Cols(); ++c) {
        t.setMergeCol(c, true);
        t.setMergeHeaderCol(c, true);
    }
    for (int r = 0; r < t.Rows(); ++r)
        t.setMergeRow(r, true);
    // Only header row 0 is merged, since the setter takes no -1 and a table always has at least
    // one header row.
    t.setMergeHeaderRow(0, true);
    // Footer setters throw 9 when the table has no footer, so they run only when one exists.
    if (t.HasFooter()) {
        t.setFooterText(-1, QStringLiteral("f"));
        t.setFooterFont(-1, std::make_shared<QFont>());
    }
}

// Checks the state a rebuild leaves behind: width 15 and alignment 0 in each column, no merge
// flags, and empty text with null font and picture in data and header cells. Footer entries are
// checked by the callers.
void verifyEmpty(const clsTablePrint &t)
{
    for (int c = 0; c < t.Cols(); ++c) {
        QCOMPARE(t.ColWidth(c), 15.0f);
        QCOMPARE(t.ColAlignment(c), 0);
        QVERIFY(!t.MergeCol(c));
        QVERIFY(!t.MergeHeaderCol(c));
        for (int r = 0; r < t.Rows(); ++r) {
            QCOMPARE(t.TextMatrix(r, c), QString());
            QVERIFY(!t.FontMatrix(r, c));
            QVERIFY(!t.PictureMatrix(r, c));
        }
        for (int h = 0; h < t.HeaderRows(); ++h) {
            QCOMPARE(t.HeaderText(h, c), QString());
            QVERIFY(!t.HeaderFont(h, c));
        }
    }
    for (int r = 0; r < t.Rows(); ++r)
        QVERIFY(!t.MergeRow(r));
    for (int h = 0; h < t.HeaderRows(); ++h)
        QVERIFY(!t.MergeHeaderRow(h));
}

} // namespace

class TestTablePrintModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTable()
    {
        clsTablePrint t;
        QCOMPARE(t.Rows(), 5);
        QCOMPARE(t.Cols(), 2);
        QCOMPARE(t.HeaderRows(), 1);
        QVERIFY(t.HasFooter());
        QCOMPARE(t.LineThickness(), qint16(1));
        QCOMPARE(t.HeaderLineThickness(), qint16(1));
        QCOMPARE(t.FooterLineThickness(), qint16(1));
        QCOMPARE(t.MarginLeft(), 0.0f);
        QCOMPARE(t.CellXOffset(), 0.0f);
        QVERIFY(!t.PrintHeaderOnEveryPage && !t.CenterMergedHeader && !t.ResizeCellsToPicHeight);
        verifyEmpty(t);
        QCOMPARE(t.FooterText(1), QString());
        QVERIFY(!t.FooterFont(1));
        // The footer holds one entry per column, so with the default 2 columns index 2 is past the
        // end and gives 9.
        QCOMPARE(errorOf([&] { t.FooterText(2); }), 9);
    }

    // Each valid count rebuilds the whole table empty, also when it is the value it had; an
    // invalid one is refused with 380 and the table keeps its shape and contents.
    void counts_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        QTest::newRow("rows same value") << "Rows" << 5 << 0;
        // Zero data rows are accepted, unlike zero columns or zero header rows, which give 380.
        QTest::newRow("rows 0") << "Rows" << 0 << 0;
        QTest::newRow("rows 12") << "Rows" << 12 << 0;
        QTest::newRow("rows -1") << "Rows" << -1 << 380;
        QTest::newRow("cols 4") << "Cols" << 4 << 0;
        QTest::newRow("cols 0") << "Cols" << 0 << 380;
        QTest::newRow("cols -3") << "Cols" << -3 << 380;
        QTest::newRow("header rows 3") << "HeaderRows" << 3 << 0;
        QTest::newRow("header rows 0") << "HeaderRows" << 0 << 380;
    }
    void counts()
    {
        QFETCH(QString, count);
        QFETCH(int, value);
        QFETCH(int, error);
        clsTablePrint t;
        // A setter-backed margin and a public field are set before the rebuild to show that both
        // survive it.
        t.setMarginTop(567);
        t.PrintHeaderOnEveryPage = true;
        fillAll(t);
        // The shape is taken before the call so a refused count can be compared with it.
        const int rows = t.Rows(), cols = t.Cols(), headers = t.HeaderRows();
        QCOMPARE(errorOf([&] {
                     if (count == QLatin1String("Rows"))
                         t.setRows(value);
                     else if (count == QLatin1String("Cols"))
                         t.setCols(value);
                     else
                         t.setHeaderRows(value);
                 }),
                 error);
        // Scalar settings and fields survive every rebuild.
        QCOMPARE(t.MarginTop(), 567.0f);
        QVERIFY(t.PrintHeaderOnEveryPage);
        if (error) {
            QCOMPARE(t.Rows(), rows);
            QCOMPARE(t.Cols(), cols);
            QCOMPARE(t.HeaderRows(), headers);
            // The last cell, a width and the last footer entry still holding fillAll's values show
            // that a refused count neither reshaped nor cleared the table.
            QCOMPARE(t.TextMatrix(rows - 1, cols - 1), QStringLiteral("x"));
            QCOMPARE(t.ColWidth(0), 900.0f);
            QCOMPARE(t.FooterText(cols - 1), QStringLiteral("f"));
            return;
        }
        // Reads back whichever count this data row changed, e.g. Cols for "cols 4", expecting 4.
        QCOMPARE(count == QLatin1String("Rows") ? t.Rows() : count == QLatin1String("Cols") ? t.Cols() : t.HeaderRows(), value);
        verifyEmpty(t);
        // verifyEmpty skips the footer, so its rebuild is checked here on the last column.
        QCOMPARE(t.FooterText(t.Cols() - 1), QString());
    }

    // A negative index stands for every row or column of the matrix.
    void negativeIndexFills_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("expected"); // the 3 x 3 texts, row by row
        // Expected texts sit at index r * 3 + c; cell (1, 2) is index 5, the only "v".
        QTest::newRow("one cell") << 1 << 2 << QStringList{"", "", "", "", "", "v", "", "", ""};
        QTest::newRow("column 2 of every row") << -1 << 2 << QStringList{"", "", "v", "", "", "v", "", "", "v"};
        QTest::newRow("every column of row 0") << 0 << -1 << QStringList{"v", "v", "v", "", "", "", "", "", ""};
        QTest::newRow("every cell") << -1 << -1 << QStringList{"v", "v", "v", "v", "v", "v", "v", "v", "v"};
    }
    void negativeIndexFills()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, expected);
        clsTablePrint t;
        t.setCols(3);
        t.setRows(3);
        // Data and header are both 3 x 3, so the same row and column pair addresses both grids and
        // one expected list serves for both.
        t.setHeaderRows(3);
        t.setTextMatrix(row, col, QStringLiteral("v"));
        t.setHeaderText(row, col, QStringLiteral("v"));
        auto font = std::make_shared<QFont>();
        t.setFontMatrix(row, col, font);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const bool set = expected[r * 3 + c] == QLatin1String("v");
                QCOMPARE(t.TextMatrix(r, c), expected[r * 3 + c]);
                QCOMPARE(t.HeaderText(r, c), expected[r * 3 + c]);
                // std::shared_ptr equality compares pointers, so this passes only where the fill
                // stored that very font object.
                QCOMPARE(t.FontMatrix(r, c) == font, set);
            }
        }
    }

    void columnsAndFooterFillAll()
    {
        clsTablePrint t;
        t.setCols(4);
        t.setColWidth(-1, 1000);
        t.setColAlignment(-1, 1);
        // A single-column setting after a fill overrides the fill in that column only, giving 2 in
        // column 3 and 1 in columns 0 to 2.
        t.setColAlignment(3, 2);
        t.setFooterText(-1, QStringLiteral("sum"));
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(t.ColWidth(c), 1000.0f);
            QCOMPARE(t.ColAlignment(c), c == 3 ? 2 : 1);
            QCOMPARE(t.FooterText(c), QStringLiteral("sum"));
        }
        // Clearing a header row through its negative column.
        t.setHeaderText(-1, -1, QStringLiteral("t"));
        // Row 0 with column -1 clears every column of header row 0; column 3, the last, is
        // checked.
        t.setHeaderText(0, -1, QString());
        QCOMPARE(t.HeaderText(0, 3), QString());
    }

    void colFontIsTheColumnOfFontMatrix()
    {
        clsTablePrint t;
        t.setCols(5);
        auto font = std::make_shared<QFont>();
        // Setting a column font writes it into every data row of that column of FontMatrix; column
        // 2 stays null.
        t.setColFont(3, font);
        for (int r = 0; r < t.Rows(); ++r) {
            QCOMPARE(t.FontMatrix(r, 3), font);
            QVERIFY(!t.FontMatrix(r, 2));
        }
        auto other = std::make_shared<QFont>();
        t.setFontMatrix(0, 3, other);
        // ColFont(3) follows FontMatrix: once row 0 of column 3 holds another font, ColFont
        // returns that font.
        QCOMPARE(t.ColFont(3), other);
        t.setColFont(-1, font);
        // A column of -1 fills every column, so row 4 of column 0 receives the font too.
        QCOMPARE(t.FontMatrix(4, 0), font);
        // The table keeps the object itself: a later change to it shows in the table.
        font->setBold(true);
        QVERIFY(t.FontMatrix(2, 1)->bold());
    }

    // Out of range, absent elements and negative indices where only real ones are taken: 9,
    // nothing changed. A fill over the zero rows of an empty table sets nothing.
    void subscriptErrors_data()
    {
        QTest::addColumn<TableCall>("setup");
        QTest::addColumn<TableCall>("call");
        QTest::addColumn<int>("error");
        const TableCall none = [](clsTablePrint &) {};
        const TableCall empty = [](clsTablePrint &t) { t.setRows(0); };
        // setRows rebuilds the table while the footer is off, which removes the footer's entries.
        const TableCall noFooter = [](clsTablePrint &t) { t.setHasFooter(false); t.setRows(5); };
        // Turning the footer on again gives it values only at the next rebuild.
        const TableCall footerBackOn = [](clsTablePrint &t) { t.setHasFooter(false); t.setRows(5); t.setHasFooter(true); };
        // setCols(2) rebuilds with the footer on again, so footer entries exist once more.
        const TableCall footerRebuilt = [](clsTablePrint &t) { t.setHasFooter(false); t.setRows(5); t.setHasFooter(true); t.setCols(2); };
        using F = TableCall;
        QTest::newRow("text row past the end") << none << F([](clsTablePrint &t) { t.setTextMatrix(5, 0, "v"); }) << 9;
        // A negative row is accepted as a fill, but column 2 is past the end of 2 columns, so 9 is
        // thrown.
        QTest::newRow("text column past the end") << none << F([](clsTablePrint &t) { t.setTextMatrix(-1, 2, "v"); }) << 9;
        QTest::newRow("getter, negative row") << none << F([](clsTablePrint &t) { t.TextMatrix(-1, 0); }) << 9;
        // The default table has one header row, so header row 1 is past the end.
        QTest::newRow("header row past the end") << none << F([](clsTablePrint &t) { t.setHeaderText(1, -1, "v"); }) << 9;
        QTest::newRow("width past the end") << none << F([](clsTablePrint &t) { t.setColWidth(2, 5); }) << 9;
        QTest::newRow("width getter negative") << none << F([](clsTablePrint &t) { t.ColWidth(-1); }) << 9;
        QTest::newRow("merge col negative") << none << F([](clsTablePrint &t) { t.setMergeCol(-1, true); }) << 9;
        QTest::newRow("merge row past the end") << none << F([](clsTablePrint &t) { t.MergeRow(5); }) << 9;
        QTest::newRow("merge header row negative") << none << F([](clsTablePrint &t) { t.setMergeHeaderRow(-1, true); }) << 9;
        QTest::newRow("empty table: read 0,0") << empty << F([](clsTablePrint &t) { t.TextMatrix(0, 0); }) << 9;
        // A fill over zero rows touches no cell and is not an error.
        QTest::newRow("empty table: fill all") << empty << F([](clsTablePrint &t) { t.setTextMatrix(-1, -1, "v"); }) << 0;
        // Column 1 exists after setRows(0), since the column count stays 2, but there are no rows
        // to set.
        QTest::newRow("empty table: fill a column") << empty << F([](clsTablePrint &t) { t.setColFont(1, nullptr); }) << 0;
        // A fill of row 0 still needs row 0 to exist, so the empty table refuses it.
        QTest::newRow("empty table: fill row 0") << empty << F([](clsTablePrint &t) { t.setTextMatrix(0, -1, "v"); }) << 9;
        QTest::newRow("empty table: col font") << empty << F([](clsTablePrint &t) { t.ColFont(0); }) << 9;
        QTest::newRow("no footer: read") << noFooter << F([](clsTablePrint &t) { t.FooterText(0); }) << 9;
        QTest::newRow("no footer: fill") << noFooter << F([](clsTablePrint &t) { t.setFooterText(-1, "v"); }) << 9;
        QTest::newRow("no footer: font") << noFooter << F([](clsTablePrint &t) { t.setFooterFont(0, nullptr); }) << 9;
        QTest::newRow("footer back on, no rebuild") << footerBackOn << F([](clsTablePrint &t) { t.setFooterText(0, "v"); }) << 9;
        QTest::newRow("footer back on, rebuilt") << footerRebuilt << F([](clsTablePrint &t) { t.setFooterText(0, "v"); }) << 0;
    }
    void subscriptErrors()
    {
        QFETCH(TableCall, setup);
        QFETCH(TableCall, call);
        QFETCH(int, error);
        clsTablePrint t;
        setup(t);
        // The fill comes after setup, so that any setup rebuild cannot clear it, and before the
        // call, so the call's effect on it shows.
        t.setTextMatrix(-1, -1, QStringLiteral("keep"));
        QCOMPARE(errorOf([&] { call(t); }), error);
        // A table with no rows has no cell to read back.
        if (t.Rows() > 0) {
            // Every setup that leaves rows keeps the default 5 x 2 shape, so (4, 1) is the last
            // cell.
            QCOMPARE(t.TextMatrix(4, 1), QStringLiteral("keep"));
            // Only the "keep" fill ran before the call, so a set merge flag would mean the failing
            // call changed the table.
            QVERIFY(!t.MergeCol(0) && !t.MergeRow(0) && !t.MergeHeaderRow(0));
        }
    }
};

PB_TEST_MAIN(TestTablePrintModel)
#include "tst_tableprint_model.moc"
