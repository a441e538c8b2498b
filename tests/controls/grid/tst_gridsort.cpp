/*
 * Checks how DataGrid orders its rows when sorted. It covers comparison by column data type,
 * flipping direction when Sort is repeated, sub-sorting runs of equal keys, asking the host
 * through CustomSort, and carrying the current row, selection, checks and cell formatting along
 * with each row. The helpers fill a grid with one AddItem per row and read a column back in
 * display order. They also replay a plain in-place quicksort over row numbers, so the exact order
 * the grid gives equal keys can be predicted and compared. killerKeys builds keys by answering
 * that quicksort's comparisons while it runs.
 */
#include "DataGrid.h"
#include "TestSupport.h"
#include "VbError.h"

#include <QSet>

#include <algorithm>
#include <functional>

// Sorting: comparison by data type, direction per column, sub-sort, custom comparison and what
// happens to the current row.

namespace {

QStringList columnTexts(const DataGrid &g, int c)
{
    // Reads rows 0 to RowCount() - 1, so after a sort the list is the column in its new display
    // order.
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        out << g.CellText(r, c);
    return out;
}

void fill(DataGrid &g, const QStringList &rows)
{
    // Each string becomes one row; a tab separates the column values, as in "x\tr1".
    for (const QString &r : rows)
        g.AddItem(r);
}

// The original's quicksort written out plainly, over row numbers: the middle row (halves to
// even) is the pivot, moved to the start, and every row of the range is tested against it.
void plainQuickSort(QList<int> &order, const std::function<bool(int, int)> &before, int lo, int hi)
{
    // Partitions, recurses into the left part and loops on the right part, so recursion only ever
    // goes into the part before the pivot.
    while (lo < hi) {
        const int sum = lo + hi;
        // When lo + hi is odd and its half is odd, the half rounds up to the even neighbour: lo 1,
        // hi 2 gives sum 3, half 1, so mid becomes 2; lo 0, hi 5 gives half 2, which stays.
        int mid = sum / 2;
        if ((sum & 1) && (mid & 1))
            ++mid;
        // Parks the pivot at lo so the scan below can compare every other row of the range against
        // order[lo].
        order.swapItemsAt(lo, mid);
        int last = lo;
        // Rows that come before the pivot are gathered just after lo, and last marks the end of
        // that group; rows equal to the pivot are never moved forward, which is why equal keys get
        // reordered.
        for (int i = lo + 1; i <= hi; ++i) {
            if (before(order[i], order[lo]))
                order.swapItemsAt(++last, i);
        }
        // Puts the pivot between the two groups; positions below last come before it, and
        // positions above last do not.
        order.swapItemsAt(lo, last);
        plainQuickSort(order, before, lo, last - 1);
        lo = last + 1;
    }
}

// Keys that make the plain quicksort read nearly every row at every partition: McIlroy's
// adversary decides each comparison as late as it can, against the pivot.
QList<int> killerKeys(int n)
{
    // gas is n, above every value handed out, so an undecided row compares after any decided one.
    const int gas = n;
    QList<int> value(n, gas);
    int solid = 0;
    int candidate = -1;
    // When both rows are undecided, one of them is fixed at the next smallest value, preferring
    // the row that was left undecided last time. That row is then no longer the candidate, and the
    // other one, still undecided, becomes it.
    auto before = [&](int x, int y) {
        if (value[x] == gas && value[y] == gas)
            value[x == candidate ? x : y] = solid++;
        if (value[x] == gas)
            candidate = x;
        else if (value[y] == gas)
            candidate = y;
        return value[x] < value[y];
    };
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order << i;
    // Running the sort here only records the decisions; the comparator fixes values as the
    // partitions ask for them.
    plainQuickSort(order, before, 0, n - 1);
    // Rows never fixed get the remaining values in index order, so the result is a permutation of
    // 0 to n - 1, each value given once.
    for (int &v : value)
        if (v == gas)
            v = solid++;
    return value;
}

} // namespace

class TestGridSort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparesByDataType_data()
    {
        // Types 0, 1, 2 and 4 are read here as text, number, date and progress bar, going by the
        // row names.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("numbers") << 1 << QStringList{"10", "9", "100"} << true << QStringList{"9", "10", "100"};
        QTest::newRow("numbers descending") << 1 << QStringList{"10", "9", "100"} << false << QStringList{"100", "10", "9"};
        QTest::newRow("same as text") << 0 << QStringList{"10", "9", "100"} << true << QStringList{"10", "100", "9"};
        // The comma ends the number, so "1,500.00" reads as 1 and sorts before 20.
        QTest::newRow("thousands separator ends the number")
            << 1 << QStringList{"20.00", "1,500.00"} << true << QStringList{"1,500.00", "20.00"};
        // The expected order fits "abc" as no number, 2E1 as 20, "3 0" as 30 with the blank
        // skipped, and &H1F as hexadecimal 31.
        QTest::newRow("leading number, blanks, exponent, hex")
            << 1 << QStringList{"3 0", "2E1", "&H1F", "abc"} << true << QStringList{"abc", "2E1", "3 0", "&H1F"};
        // Upper-case codes are below lower-case ones, so "B" comes before "a", and the empty text
        // comes first.
        QTest::newRow("letter case by character code") << 0 << QStringList{"b", "B", "a", ""} << true
                                                       << QStringList{"", "B", "a", "b"};
        // Text that is not a date sorts before every real date.
        QTest::newRow("dates") << 2 << QStringList{"12/01/2023", "02/15/2024", "not a date", "01/31/2024"} << true
                               << QStringList{"not a date", "12/01/2023", "01/31/2024", "02/15/2024"};
        QTest::newRow("progress bars compare texts") << 4 << QStringList{"b", "a"} << true << QStringList{"a", "b"};
    }
    void comparesByDataType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        DataGrid g;
        g.AddColumn(QStringLiteral("v"), 80, 4, type);
        fill(g, texts);
        g.ColSort(0, ascending);
        QCOMPARE(columnTexts(g, 0), expected);
    }

    void checkColumnPutsCheckedRowsFirst()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("name"), 80);
        // Sorted ascending, the checked row comes first; descending, it comes last.
        g.AddColumn(QStringLiteral("ok"), 30, 5, GridType::CheckBox);
        fill(g, {"a", "b", "c"});
        g.setCellChecked(1, 1, true);
        g.ColSort(1, true);
        QCOMPARE(columnTexts(g, 0).first(), QStringLiteral("b"));
        g.ColSort(1, false);
        QCOMPARE(columnTexts(g, 0).last(), QStringLiteral("b"));
    }

    void equalRowsFollowTheMiddlePivot()
    {
        // The rows are reordered although they compare equal: the sort is not stable.
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        g.AddColumn(QStringLiteral("id"), 40);
        // Trace of the grid's order: range 0-2 takes row 2 as pivot, giving r2 r1 r3, and nothing
        // moves. Range 1-2 has an odd half, so row 3 is the pivot, which is swapped to 1, giving
        // r2 r3 r1.
        fill(g, {"x\tr1", "x\tr2", "x\tr3"});
        g.ColSort(0);
        QCOMPARE(columnTexts(g, 1), (QStringList{"r2", "r3", "r1"}));
    }

    void manyEqualKeysStillSort()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        // 7919 shares no factor with 20000, so (i * 7919) % 20000 runs through every number from 0
        // to 19999 exactly once.
        g.AddColumn(QStringLiteral("n"), 40, 4, GridType::Number);
        g.setRedraw(false);
        for (int i = 0; i < 20000; ++i)
            g.AddItem(QStringLiteral("same\t%1").arg((i * 7919) % 20000));
        // Sorting first on a column whose keys are all equal must not stop the numeric sort that
        // follows from putting 0 first and 19999 last.
        g.ColSort(0);
        g.ColSort(1);
        QCOMPARE(g.CellText(0, 1), QStringLiteral("0"));
        QCOMPARE(g.CellText(19999, 1), QStringLiteral("19999"));
    }

    void tiesComeInTheOriginalOrderAtAnySize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("ascending");
        QStringList names, numbers, ordered, reversed, same, unique;
        static const char *const eight[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
        quint32 seed = 7;
        // The same seeded generator feeds every key list, so the data is the same on every run.
        for (int i = 0; i < 3000; ++i) {
            seed = seed * 1103515245u + 12345u;
            names << QLatin1String(eight[(seed >> 8) % 8]);
            // "12" and "12.0" are equal numbers; so are "3" and "3,500" (the separator ends it).
            const int v = int((seed >> 12) % 20);
            // Every third key has ".0" and the next a ",500" suffix; all three forms of a value v
            // compare as the same number, which makes many ties.
            numbers << (i % 3 == 0 ? QStringLiteral("%1.0").arg(v) : i % 3 == 1 ? QString::number(v) : QStringLiteral("%1,500").arg(v));
            // i / 40, padded to three digits, gives 75 runs of 40 equal keys, from "k000" to
            // "k074".
            ordered << QStringLiteral("k%1").arg(i / 40, 3, 10, QLatin1Char('0'));
            same << QStringLiteral("x");
            unique << QString::number((seed >> 8) % 1000000);
        }
        reversed = ordered;
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("8 names") << 0 << names << true;
        QTest::newRow("8 names descending") << 0 << names << false;
        QTest::newRow("numbers with repeats") << 1 << numbers << true;
        QTest::newRow("numbers with repeats descending") << 1 << numbers << false;
        QTest::newRow("runs in order") << 0 << ordered << true;
        QTest::newRow("runs in reverse order") << 0 << reversed << true;
        QTest::newRow("all equal") << 0 << same << true;
        QTest::newRow("nearly unique") << 0 << unique << false;
    }
    // Row ids go in the second column. The expected order comes from plainQuickSort run with the
    // same comparison, so the test checks the exact placing of ties and not only that the keys are
    // sorted.
    void tiesComeInTheOriginalOrderAtAnySize()
    {
        QFETCH(int, type);
        QFETCH(QStringList, keys);
        QFETCH(bool, ascending);
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40, 4, type);
        g.AddColumn(QStringLiteral("id"), 40);
        g.setRedraw(false);
        for (int i = 0; i < keys.size(); ++i)
            g.AddItem(keys[i] + u'\t' + QString::number(i));
        g.ColSort(0, ascending);

        // Mirrors the grid's number reading: the text before the first comma is parsed, so "3,500"
        // gives 3 and "12.0" gives 12; non-number keys compare as text.
        auto value = [&](int i) { return type == 1 ? keys[i].section(u',', 0, 0).toDouble() : 0.0; };
        auto less = [&](int a, int b) { return type == 1 ? value(a) < value(b) : keys[a] < keys[b]; };
        QList<int> expected;
        for (int i = 0; i < keys.size(); ++i)
            expected << i;
        // Descending swaps the arguments, so equal keys still never count as "before" and ties
        // move the same way as ascending.
        plainQuickSort(expected, [&](int r, int p) { return ascending ? less(r, p) : less(p, r); }, 0,
                       int(keys.size()) - 1);
        QStringList ids;
        for (int i : expected)
            ids << QString::number(i);
        QCOMPARE(columnTexts(g, 1), ids);
    }

    void aListBuiltAgainstTheMiddlePivotStillSorts()
    {
        // Keys are a permutation of 0 to 2999 arranged against the middle-pivot quicksort.
        const QList<int> keys = killerKeys(3000);
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40, 4, GridType::Number);
        g.AddColumn(QStringLiteral("id"), 40);
        g.setRedraw(false);
        for (int i = 0; i < keys.size(); ++i)
            g.AddItem(QStringLiteral("%1\t%2").arg(keys[i]).arg(i));
        g.ColSort(0);
        QSet<QString> ids;
        // Row r must hold key r, ids must all be distinct, and the id on row r must point back to
        // key r, so every row comes out exactly once.
        for (int r = 0; r < g.RowCount(); ++r) {
            QCOMPARE(g.CellText(r, 0), QString::number(r)); // the keys are 0 to n - 1
            ids.insert(g.CellText(r, 1));
            QCOMPARE(keys[g.CellText(r, 1).toInt()], r);
        }
        QCOMPARE(ids.size(), keys.size());
    }

    void subSortOrdersOnlyRunsOfEqualKeys()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        g.AddColumn(QStringLiteral("s"), 40);
        fill(g, {"B\t2", "A\t9", "B\t1"});
        // Ascending on column 0, then ascending on column 1 within equal keys: A 9 first, then the
        // two B rows as 1, 2.
        g.Sort(0, 1, 1, 1);
        QCOMPARE(columnTexts(g, 1), (QStringList{"9", "1", "2"}));
        QCOMPARE(g.sortColumn(), 0);
        QCOMPARE(g.subSortColumn(), 1);

        // Clear also forgets the sort column, back to -1.
        g.Clear();
        QCOMPARE(g.sortColumn(), -1);
        fill(g, {"A\t1", "B\t5", "A\t2"});
        g.Sort(0, 0, 1, 1); // descending primary: B first, the two A rows ascending by s
        QCOMPARE(columnTexts(g, 0), (QStringList{"B", "A", "A"}));
        QCOMPARE(columnTexts(g, 1), (QStringList{"5", "1", "2"}));
    }

    void sortFlipsAndKeepsTheCurrentRow()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        fill(g, {"b", "c", "a"});
        // The current row follows its data: "c" moves from 1 to 2, and after the flip it moves to
        // 0.
        g.setRow(1); // "c"
        int rowColChanged = 0;
        int completed = 0;
        QObject::connect(&g, &DataGrid::RowColChanged, [&] { ++rowColChanged; });
        QObject::connect(&g, &DataGrid::SortComplete, [&] { ++completed; });
        g.Sort(0);
        QCOMPARE(columnTexts(g, 0), (QStringList{"a", "b", "c"}));
        QCOMPARE(g.Row(), 2);
        g.Sort(); // the same column again, the other way
        QCOMPARE(columnTexts(g, 0), (QStringList{"c", "b", "a"}));
        QCOMPARE(g.Row(), 0);
        // Moving the current row during a sort raises no RowColChanged, while SortComplete fires
        // once for each sort.
        QCOMPARE(rowColChanged, 0);
        QCOMPARE(completed, 2);
        QCOMPARE(g.ColumnSort(), false);

        DataGrid empty;
        empty.AddColumn(QStringLiteral("k"), 40);
        int emptyCompleted = 0;
        QObject::connect(&empty, &DataGrid::SortComplete, [&] { ++emptyCompleted; });
        // A sort of an empty grid still reports completion and leaves no current row.
        empty.ColSort(0);
        QCOMPARE(emptyCompleted, 1);
        QCOMPARE(empty.Row(), -1);

        DataGrid none;
        none.AddColumn(QStringLiteral("k"), 40);
        try {
            // Sort() with no column to repeat raises VbError number 9.
            none.Sort();
            QFAIL("a sort without a column must fail");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), 9);
        }
    }

    void customSortAsksTheHost()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40, 4, GridType::Custom);
        fill(g, {"ccc", "a", "bb"});
        bool sawAscending = false;
        // The grid hands the handler the direction and two cell texts; the handler's swap answer,
        // based on text length, gives the expected order "a", "bb", "ccc".
        QObject::connect(&g, &DataGrid::CustomSort,
                         [&](bool &ascending, int &, QString &v1, QString &v2, bool &swap) {
                             sawAscending = ascending;
                             swap = ascending ? v1.size() < v2.size() : v1.size() > v2.size();
                         });
        g.ColSort(0);
        QVERIFY(sawAscending);
        QCOMPARE(columnTexts(g, 0), (QStringList{"a", "bb", "ccc"}));
    }

    void selectionAndChecksTravelWithTheirRows()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        fill(g, {"b", "a"});
        // Selection, item check and bold cell formatting all belong to row 0 ("b") and must end up
        // on row 1 after the sort.
        g.setItemSelected(0, true);
        g.setItemChecked(0, true);
        g.setCellFontBold(0, 0, true);
        g.ColSort(0);
        QVERIFY(g.ItemSelected(1));
        QVERIFY(g.ItemChecked(1));
        QVERIFY(g.CellFontBold(1, 0));
        QVERIFY(!g.ItemSelected(0));
    }
};

PB_TEST_MAIN(TestGridSort)
#include "tst_gridsort.moc"
