#include "DataGrid.h"
#include "TestSupport.h"
#include "VbError.h"

// Sorting: comparison by data type, direction per column, sub-sort, custom comparison and what
// happens to the current row.

namespace {

QStringList columnTexts(const DataGrid &g, int c)
{
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        out << g.CellText(r, c);
    return out;
}

void fill(DataGrid &g, const QStringList &rows)
{
    for (const QString &r : rows)
        g.AddItem(r);
}

} // namespace

class TestGridSort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparesByDataType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("numbers") << 1 << QStringList{"10", "9", "100"} << true << QStringList{"9", "10", "100"};
        QTest::newRow("numbers descending") << 1 << QStringList{"10", "9", "100"} << false << QStringList{"100", "10", "9"};
        QTest::newRow("same as text") << 0 << QStringList{"10", "9", "100"} << true << QStringList{"10", "100", "9"};
        QTest::newRow("thousands separator ends the number")
            << 1 << QStringList{"20.00", "1,500.00"} << true << QStringList{"1,500.00", "20.00"};
        QTest::newRow("leading number, blanks, exponent, hex")
            << 1 << QStringList{"3 0", "2E1", "&H1F", "abc"} << true << QStringList{"abc", "2E1", "3 0", "&H1F"};
        QTest::newRow("letter case by character code") << 0 << QStringList{"b", "B", "a", ""} << true
                                                       << QStringList{"", "B", "a", "b"};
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
        fill(g, {"x\tr1", "x\tr2", "x\tr3"});
        g.ColSort(0);
        QCOMPARE(columnTexts(g, 1), (QStringList{"r2", "r3", "r1"}));
    }

    void manyEqualKeysStillSort()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        g.AddColumn(QStringLiteral("n"), 40, 4, GridType::Number);
        g.setRedraw(false);
        for (int i = 0; i < 20000; ++i)
            g.AddItem(QStringLiteral("same\t%1").arg((i * 7919) % 20000));
        g.ColSort(0);
        g.ColSort(1);
        QCOMPARE(g.CellText(0, 1), QStringLiteral("0"));
        QCOMPARE(g.CellText(19999, 1), QStringLiteral("19999"));
    }

    void subSortOrdersOnlyRunsOfEqualKeys()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("k"), 40);
        g.AddColumn(QStringLiteral("s"), 40);
        fill(g, {"B\t2", "A\t9", "B\t1"});
        g.Sort(0, 1, 1, 1);
        QCOMPARE(columnTexts(g, 1), (QStringList{"9", "1", "2"}));
        QCOMPARE(g.sortColumn(), 0);
        QCOMPARE(g.subSortColumn(), 1);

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
        QCOMPARE(rowColChanged, 0);
        QCOMPARE(completed, 2);
        QCOMPARE(g.ColumnSort(), false);

        DataGrid empty;
        empty.AddColumn(QStringLiteral("k"), 40);
        int emptyCompleted = 0;
        QObject::connect(&empty, &DataGrid::SortComplete, [&] { ++emptyCompleted; });
        empty.ColSort(0);
        QCOMPARE(emptyCompleted, 1);
        QCOMPARE(empty.Row(), -1);

        DataGrid none;
        none.AddColumn(QStringLiteral("k"), 40);
        try {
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
