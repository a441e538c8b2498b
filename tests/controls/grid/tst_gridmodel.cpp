/*
 * Checks DataGrid's row store without showing the grid. It covers where AddItem puts rows and how
 * it splits them at tabs, how RemoveItem moves the current row and selection, and which of
 * RowColChanged, ItemCountChanged and SelectionChanged fire, in what order. It also covers the
 * shared colour table's reference counts, the error numbers thrown as VbError for bad indexes and
 * values, and column setup. Fixture records the three signals by name, and errorNumber turns a
 * thrown VbError into its number. Two long tests remove and insert many rows, also after a sort,
 * and compare the grid with a plain list kept in step.
 */
#include "DataGrid.h"
#include "TestSupport.h"
#include "VbError.h"

// Rows, columns, the colour table and the events of adding and removing rows.

namespace {

// A grid of three text columns, not shown (the records do not need a screen).
struct Fixture
{
    DataGrid grid;
    QStringList events;
    explicit Fixture(int cols = 3)
    {
        for (int c = 0; c < cols; ++c)
            grid.AddColumn(QStringLiteral("C%1").arg(c), 60);
        QObject::connect(&grid, &DataGrid::RowColChanged, [this] { events << "RowColChanged"; });
        QObject::connect(&grid, &DataGrid::ItemCountChanged, [this] { events << "ItemCountChanged"; });
        QObject::connect(&grid, &DataGrid::SelectionChanged, [this] { events << "SelectionChanged"; });
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < grid.RowCount(); ++r)
            out << grid.CellText(r, c);
        return out;
    }
};

// Runs f and returns the number of the VbError it throws, or 0 when it throws nothing; any other
// exception passes through.
int errorNumber(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestGridModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addItemPlacesRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("order");
        // An index of 0, a negative index, the row count or anything beyond it appends and returns
        // 3, the new last row. An index of 1 or 2 inserts before that row and returns it.
        QTest::newRow("0 appends") << 0 << 3 << QStringList{"a", "b", "c", "new"};
        QTest::newRow("negative appends") << -4 << 3 << QStringList{"a", "b", "c", "new"};
        QTest::newRow("1 inserts before row 1") << 1 << 1 << QStringList{"a", "new", "b", "c"};
        QTest::newRow("2 inserts") << 2 << 2 << QStringList{"a", "b", "new", "c"};
        QTest::newRow("row count appends") << 3 << 3 << QStringList{"a", "b", "c", "new"};
        QTest::newRow("beyond appends") << 50 << 3 << QStringList{"a", "b", "c", "new"};
    }
    void addItemPlacesRows()
    {
        QFETCH(int, index);
        QFETCH(int, result);
        QFETCH(QStringList, order);
        Fixture f;
        for (const char *t : {"a", "b", "c"})
            f.grid.AddItem(QLatin1String(t));
        QCOMPARE(f.grid.AddItem(QStringLiteral("new"), index), result);
        QCOMPARE(f.column(0), order);
    }

    void addItemSplitsAtTabs()
    {
        Fixture f;
        f.grid.AddItem(QStringLiteral("one\ttwo\tthree\tfour\tfive"));
        f.grid.AddItem(QStringLiteral("only"));
        f.grid.AddItem(QStringLiteral("\t\tlast"));
        QCOMPARE(f.grid.CellText(0, 2), QStringLiteral("three")); // parts beyond the columns dropped
        // Missing parts leave their cells empty, and leading tabs give empty first cells.
        QCOMPARE(f.grid.CellText(1, 1), QString());
        QCOMPARE(f.grid.CellText(2, 0), QString());
        QCOMPARE(f.grid.CellText(2, 2), QStringLiteral("last"));

        // Cells of one row share its text: each must still behave as a string of its own.
        QString two = f.grid.CellText(0, 1);
        // The text is read up to the first null character, so a cell whose data ran on into the
        // rest of the row's text would show more than "two".
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(two.utf16())), QStringLiteral("two"));
        // Changing the returned copy leaves the grid's cell as it was.
        two.append(QStringLiteral("!!!"));
        QCOMPARE(f.grid.CellText(0, 1), QStringLiteral("two"));
        QCOMPARE(f.grid.CellText(0, 2), QStringLiteral("three"));
        f.grid.setCellText(0, 0, QStringLiteral("uno"));
        // Writing one cell and removing another row leaves the other cells of row 0 intact.
        f.grid.RemoveItem(1);
        QCOMPARE(f.grid.CellText(0, 0), QStringLiteral("uno"));
        QCOMPARE(f.grid.CellText(0, 1), QStringLiteral("two"));

        Fixture single(1);
        single.grid.AddItem(QStringLiteral("keeps\ttabs"));
        // With a single column the text is not split, so it keeps its tab.
        QCOMPARE(single.grid.CellText(0, 0), QStringLiteral("keeps\ttabs"));
    }

    void firstRowBecomesCurrentBeforeCountEvent()
    {
        Fixture f;
        int rowSeenInHandler = -2;
        // Records the current row as seen inside the handler, which proves Row is already set when
        // RowColChanged fires.
        QObject::connect(&f.grid, &DataGrid::RowColChanged, [&] { rowSeenInHandler = f.grid.Row(); });
        QCOMPARE(f.grid.Row(), -1);
        f.grid.AddItem(QStringLiteral("x"));
        QCOMPARE(f.grid.Row(), 0);
        QCOMPARE(rowSeenInHandler, 0);
        QCOMPARE(f.events, (QStringList{"RowColChanged", "ItemCountChanged"}));
        f.events.clear();
        // Index 0 appends, and the third argument checks the new row. Row 0 stays current, so only
        // the count changes.
        f.grid.AddItem(QStringLiteral("y"), 0, true);
        QCOMPARE(f.events, QStringList{"ItemCountChanged"});
        QCOMPARE(f.grid.CheckedCount(), 1);
        QVERIFY(f.grid.ItemChecked(1));
        QVERIFY(!f.grid.ItemSelected(1));
    }

    void removeItemMovesCurrentAndSelection()
    {
        Fixture f;
        for (const char *t : {"a", "b", "c", "d"})
            f.grid.AddItem(QLatin1String(t));

        // Removing a row above the current row keeps Row, so the next row becomes current.
        f.grid.setRow(2);
        f.events.clear();
        f.grid.RemoveItem(0);
        // Rows are now b, c, d. Row stays 2, which now holds d.
        QCOMPARE(f.grid.Row(), 2);
        QCOMPARE(f.grid.CellText(f.grid.Row(), 0), QStringLiteral("d"));
        QCOMPARE(f.events, QStringList{"ItemCountChanged"});

        // Removing the selected current last row selects and makes current the new last row.
        f.grid.setItemSelected(2, true);
        f.events.clear();
        // The removed row was current and selected, so the new last row takes both, and the row
        // change is announced before the count.
        f.grid.RemoveItem(2);
        QCOMPARE(f.grid.Row(), 1);
        QVERIFY(f.grid.ItemSelected(1));
        QCOMPARE(f.events, (QStringList{"RowColChanged", "ItemCountChanged"}));

        // Removing the last row while another row is current leaves the current row alone.
        f.grid.AddItem(QStringLiteral("e"));
        f.grid.setRow(0);
        // Rows are b, c, e with row 0 current, so removing row 2 does not touch the current row.
        f.grid.RemoveItem(2);
        QCOMPARE(f.grid.Row(), 0);

        // With MultiSelect a removed selected row is announced instead.
        f.grid.setMultiSelect(true);
        f.grid.setItemSelected(0, true);
        f.grid.setItemSelected(1, false);
        f.events.clear();
        // Rows are b (selected) and c; removing b signals SelectionChanged first, and c, now at
        // row 0, is not selected.
        f.grid.RemoveItem(0);
        QVERIFY(!f.grid.ItemSelected(0));
        QCOMPARE(f.events, (QStringList{"SelectionChanged", "ItemCountChanged"}));

        f.events.clear();
        // The last row goes, so Row becomes -1 without a RowColChanged.
        f.grid.RemoveItem(0);
        QCOMPARE(f.grid.RowCount(), 0);
        QCOMPARE(f.grid.Row(), -1);
        QCOMPARE(f.events, QStringList{"ItemCountChanged"});
        f.grid.RemoveItem(0); // on an empty grid: no error, still announced
        QCOMPARE(f.events.size(), 2);
        // On an empty grid any row other than 0 is out of range, giving error 9.
        QCOMPARE(errorNumber([&] { f.grid.RemoveItem(1); }), 9);
    }

    void newRowAfterRemovalStartsClean()
    {
        Fixture f;
        f.grid.AddItem(QStringLiteral("a"), 0, true);
        f.grid.setItemSelected(0, true);
        f.grid.setItemData(0, 7);
        f.grid.setItemTag(0, QStringLiteral("t"));
        f.grid.setItemImage(0, 2);
        // None of the removed row's check, selection, data, tag or image may carry over to the
        // next row added.
        f.grid.RemoveItem(0);
        f.grid.AddItem(QStringLiteral("b"));
        QVERIFY(!f.grid.ItemChecked(0));
        QVERIFY(!f.grid.ItemSelected(0));
        QCOMPARE(f.grid.ItemData(0), 0);
        QCOMPARE(f.grid.ItemTag(0), QString());
        QCOMPARE(f.grid.ItemImage(0).toInt(), 0);
    }

    // Rows removed one by one from the top, the bottom and the middle, with sorting and adding
    // in between: every row left keeps its cells, colours, flags and tag, in display order.
    void longRemovalsKeepTheRowsLeft()
    {
        Fixture f(2);
        QStringList expected;
        // Keys r000 to r399 sort as text in number order. Column 1 gets one of five background
        // colours, and every third row is checked.
        for (int i = 0; i < 400; ++i) {
            const QString key = QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0'));
            f.grid.AddItem(key + QStringLiteral("\tv") + QString::number(i % 7));
            f.grid.setItemTag(i, key);
            f.grid.setItemChecked(i, i % 3 == 0);
            f.grid.setCellBackColor(i, 1, quint32(0x100 + i % 5));
            expected << key;
        }
        auto removeAt = [&](int row) {
            f.grid.RemoveItem(row);
            expected.removeAt(row);
        };
        // 120 removals from the top and 100 from the bottom leave r120 to r299, 180 rows.
        for (int k = 0; k < 120; ++k)
            removeAt(0);
        for (int k = 0; k < 100; ++k)
            removeAt(f.grid.RowCount() - 1);
        // A descending sort on column 0, matched by sorting the expected keys the same way.
        f.grid.ColSort(0, false);
        std::sort(expected.begin(), expected.end(), std::greater<QString>());
        // Ninety removals at the middle leave 90 rows.
        for (int k = 0; k < 90; ++k)
            removeAt(f.grid.RowCount() / 2);
        // Index 0 appends "new", and index 3 inserts "mid" before the fourth row.
        f.grid.AddItem(QStringLiteral("new\tx"));
        f.grid.AddItem(QStringLiteral("mid\ty"), 3);
        expected.append(QStringLiteral("new"));
        expected.insert(3, QStringLiteral("mid"));

        QCOMPARE(f.column(0), expected);
        for (int r = 0; r < f.grid.RowCount(); ++r) {
            const QString key = expected[r];
            if (key == QLatin1String("new") || key == QLatin1String("mid"))
                continue;
            // The number after r gives back the row's original index i, from which its expected
            // tag, text, check and colour are recomputed.
            const int i = key.mid(1).toInt();
            QCOMPARE(f.grid.ItemTag(r), key);
            QCOMPARE(f.grid.CellText(r, 1), QStringLiteral("v") + QString::number(i % 7));
            QCOMPARE(f.grid.ItemChecked(r), i % 3 == 0);
            QCOMPARE(f.grid.CellBackColor(r, 1), quint32(0x100 + i % 5));
        }
        // Every cell of the rows left still counts in the colour table, and no other.
        int referenced = 0;
        for (const GridColorEntry &e : f.grid.colorTable())
            referenced += e.refCount;
        // Each row has two cells and each cell references exactly one entry, so the counts sum to
        // twice the row count.
        QCOMPARE(referenced, 2 * f.grid.RowCount());
        QCOMPARE(f.grid.CheckedCount(), int(std::count_if(expected.cbegin(), expected.cend(), [](const QString &k) {
                     return k.startsWith(u'r') && k.mid(1).toInt() % 3 == 0;
                 })));
    }

    void rowsRemovedAndInsertedAnywhereKeepTheOrder()
    {
        // Walks down and up the list removing scattered rows, removals and insertions at random
        // places and at both ends, and a sort between them.
        Fixture f(2);
        // Redraw stays off during the thousands of changes.
        f.grid.setRedraw(false);
        QStringList expected;
        int next = 0;
        auto add = [&](int index) {
            const QString key = QStringLiteral("r%1").arg(next++, 5, 10, QLatin1Char('0'));
            // AddItem returns where the row went, so the key lands in the right place in expected
            // even when index 0 appends.
            const int at = f.grid.AddItem(key + QStringLiteral("\tx"), index);
            expected.insert(at, key);
            // Every seventh key colours its second cell, so the table holds more than the default
            // entry.
            if (next % 7 == 0)
                f.grid.setCellBackColor(at, 1, 0x123456);
        };
        // Every cell of the rows left counts in the colour table, and no other.
        auto referenced = [&] {
            int n = 0;
            for (const GridColorEntry &e : f.grid.colorTable())
                n += e.refCount;
            return n;
        };
        auto removeAt = [&](int row) {
            f.grid.RemoveItem(row);
            expected.removeAt(row);
        };
        quint32 seed = 99;
        auto random = [&seed](int n) {
            // A linear congruential step; the low 8 bits are dropped before taking the remainder.
            // The fixed seed makes every run the same.
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(n));
        };
        // Index 0 appends, so keys r00000 to r02999 end up in ascending order.
        for (int i = 0; i < 3000; ++i)
            add(0);
        // About one row in ten is removed on the way down. The index only advances when nothing
        // was removed, so the row that moved up is checked next.
        for (int row = 0; row < f.grid.RowCount();) {
            if (random(10) == 0)
                removeAt(row);
            else
                ++row;
        }
        // Walking upward removes about one row in four, so the lower indexes still to be visited
        // stay valid.
        for (int row = f.grid.RowCount() - 1; row >= 0; --row) {
            if (random(4) == 0)
                removeAt(row);
        }
        QCOMPARE(f.column(0), expected);
        for (int k = 0; k < 2000; ++k) {
            // Each step either inserts at a random place or appends, or removes the first, the
            // last or a random row.
            switch (random(6)) {
            case 0: add(random(f.grid.RowCount() + 1)); break;
            case 1: add(0); break;
            case 2: removeAt(0); break;
            case 3: removeAt(f.grid.RowCount() - 1); break;
            default: removeAt(random(f.grid.RowCount())); break;
            }
        }
        QCOMPARE(f.column(0), expected);
        f.grid.ColSort(0, false);
        std::sort(expected.begin(), expected.end(), std::greater<QString>());
        for (int row = 0; row < f.grid.RowCount();) {
            if (random(3) == 0)
                removeAt(row);
            else
                ++row;
        }
        for (int k = 0; k < 300; ++k)
            add(random(f.grid.RowCount() + 1));
        QCOMPARE(f.column(0), expected);
        QCOMPARE(referenced(), 2 * f.grid.RowCount());
        // Removing every row at random places empties the grid, after which one more add must give
        // a single row.
        while (f.grid.RowCount() > 0)
            removeAt(random(f.grid.RowCount()));
        QCOMPARE(f.grid.RowCount(), 0);
        add(0);
        QCOMPARE(f.column(0), expected);
    }

    void colourEntriesAreSharedAndReused()
    {
        Fixture f(2);
        QCOMPARE(f.grid.colorTable().size(), size_t(1)); // the single free entry is used first
        f.grid.AddItem(QStringLiteral("a\tb"));
        f.grid.AddItem(QStringLiteral("c\td"));
        QCOMPARE(f.grid.colorTable().size(), size_t(1));
        // Two rows of two cells, all on the default pair.
        QCOMPARE(f.grid.colorTable()[0].refCount, 4);

        f.grid.setCellBackColor(0, 0, f.grid.BackColor()); // same colour: counts unchanged
        QCOMPARE(f.grid.colorTable()[0].refCount, 4);

        f.grid.setCellBackColor(0, 0, 0x0000FF); // a new pair grows the table by 10
        QCOMPARE(f.grid.colorTable().size(), size_t(11));
        // Cell (0,0) moves from entry 0 to entry 1.
        QCOMPARE(f.grid.colorTable()[0].refCount, 3);
        QCOMPARE(f.grid.colorTable()[1].refCount, 1);
        QCOMPARE(f.grid.CellBackColor(0, 0), quint32(0x0000FF));
        QCOMPARE(f.grid.CellForeColor(0, 0), f.grid.ForeColor());

        // Another pair takes entry 2, the next unused entry of the grown table.
        f.grid.setCellForeColor(1, 1, 0x00FF00);
        QCOMPARE(f.grid.colorTable()[2].refCount, 1);
        f.grid.RemoveItem(0); // entry 1 loses its only cell and becomes free
        QCOMPARE(f.grid.colorTable()[1].refCount, 0);
        f.grid.setCellBackColor(0, 0, 0xABCDEF); // the freed entry is reused before new ones
        QCOMPARE(f.grid.colorTable()[1].refCount, 1);
        QCOMPARE(f.grid.colorTable()[1].backColor, quint32(0xABCDEF));
        // Reusing the freed entry kept the table at 11 entries.
        QCOMPARE(f.grid.colorTable().size(), size_t(11));

        // After a sort the same display row addresses the same cell.
        f.grid.AddItem(QStringLiteral("a\tx"));
        // The ascending sort puts a/x at display row 0, and a colour set by display row must reach
        // that row's cell.
        f.grid.ColSort(0);
        f.grid.setCellBackColor(0, 1, 0x123456);
        QCOMPARE(f.grid.CellText(0, 1), QStringLiteral("x"));
        QCOMPARE(f.grid.CellBackColor(0, 1), quint32(0x123456));

        f.grid.FillBackColor(1, 0, 0, 1, 0x999999); // Row2 < Row1: nothing
        QVERIFY(f.grid.CellBackColor(0, 0) != 0x999999);
        // This range includes row 1, so cell (1,1) takes the colour.
        f.grid.FillBackColor(0, 1, 0, 1, 0x999999);
        QCOMPARE(f.grid.CellBackColor(1, 1), quint32(0x999999));

        // Clear drops every reference and shrinks the table back to its one entry.
        f.grid.Clear();
        QCOMPARE(f.grid.colorTable().size(), size_t(1));
        QCOMPARE(f.grid.colorTable()[0].refCount, 0);
    }

    void cellTextOutsideTheGrid()
    {
        Fixture f;
        // With no rows, every read is out of range.
        QCOMPARE(errorNumber([&] { f.grid.CellText(0, 0); }), 9);
        f.grid.AddItem(QStringLiteral("first\tx"));
        f.grid.AddItem(QStringLiteral("second\ty"));
        // Row 2, equal to the row count, and row -1 both read row 0 instead of failing.
        QCOMPARE(f.grid.CellText(2, 1), QStringLiteral("x"));
        QCOMPARE(f.grid.CellText(-1, 0), QStringLiteral("first"));
        // Columns are strict on reads and rows are strict on writes; both give 9.
        QCOMPARE(errorNumber([&] { f.grid.CellText(0, 5); }), 9);
        QCOMPARE(errorNumber([&] { f.grid.setCellText(2, 0, "z"); }), 9);
    }

    void errorsOfOutOfRangeAndOverflow()
    {
        Fixture f;
        f.grid.AddItem(QStringLiteral("a"));
        // Index errors give 9, while values too large for their field, such as alignment 40000 or
        // 70000, give 6.
        QCOMPARE(errorNumber([&] { f.grid.setCellFontBold(1, 0, true); }), 9);
        QCOMPARE(errorNumber([&] { f.grid.ColHeading(3); }), 9);
        QCOMPARE(errorNumber([&] { f.grid.ItemData(-1); }), 9);
        QCOMPARE(errorNumber([&] { f.grid.setCellAlignment(0, 0, 40000); }), 6);
        QCOMPARE(errorNumber([&] { f.grid.AddColumn("x", 10, 70000); }), 6);
        // Cols gives 2, as the three-column format string in the next test does, so the refused
        // column was not added; the refused alignment left cell (0,0) at its default of 4.
        QCOMPARE(f.grid.Cols(), 2);
        QCOMPARE(f.grid.CellAlignment(0, 0), 4);
        f.grid.setCellFontBold(0, 1, true);
        QVERIFY(f.grid.CellFontBold(0, 1));
    }

    void columnsAreResetAndSetUpFromAString()
    {
        Fixture f;
        f.grid.AddItem(QStringLiteral("a\tb"));
        f.grid.setColAlignment(0, 6);
        // A new column alignment applies only to later cells, so the existing cell keeps 4.
        QCOMPARE(f.grid.CellAlignment(0, 0), 4); // cells keep their alignment
        f.grid.setColWidth(1, 99);
        QCOMPARE(f.grid.ColWidth(1), 99.0f);

        f.grid.Clear();
        f.grid.setCols(0);
        // After Clear and setCols(0), AddColumn numbers the columns from 0 again.
        QCOMPARE(f.grid.AddColumn(QStringLiteral("x"), 10), 0);
        QCOMPARE(f.grid.AddColumn(QStringLiteral("y"), 10), 1);
        QCOMPARE(f.grid.AddColumn(QStringLiteral("z"), 10, 0), 2);

        DataGrid g;
        // A leading ^, < or > sets alignment 5, 4 or 6, and | separates the columns.
        g.setFormatString(QStringLiteral("^Name|<Code|>Amount"));
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.ColHeading(0), QStringLiteral("Name"));
        QCOMPARE(g.ColAlignment(0), 5);
        QCOMPARE(g.ColAlignment(1), 4);
        QCOMPARE(g.ColAlignment(2), 6);
        QCOMPARE(g.ColWidth(2), 1000.0f);
        QVERIFY(g.ColVisible(1));
        g.AddItem(QStringLiteral("r"));
        // An empty format string removes every column and row.
        g.setFormatString(QString());
        QCOMPARE(g.Cols(), 0);
        QCOMPARE(g.RowCount(), 0);

        // A negative increment becomes 1, while 0 is kept.
        g.setCacheIncrement(-5);
        QCOMPARE(g.CacheIncrement(), 1);
        g.setCacheIncrement(0);
        QCOMPARE(g.CacheIncrement(), 0);
    }

    void cellValuesAndImages()
    {
        DataGrid g;
        g.AddColumn(QStringLiteral("bar"), 100, 4, GridType::ProgressBar);
        g.AddColumn(QStringLiteral("text"), 100);
        g.AddItem(QStringLiteral("\tx"));
        // Progress values are clamped to 0 to 100: 150 reads 100 and -5 reads 0.
        g.setCellProgressValue(0, 0, 150);
        QCOMPARE(g.CellProgressValue(0, 0), qint16(100));
        g.setCellProgressValue(0, 0, -5);
        QCOMPARE(g.CellProgressValue(0, 0), qint16(0));
        // A text column ignores a progress value and keeps 0.
        g.setCellProgressValue(0, 1, 50);
        QCOMPARE(g.CellProgressValue(0, 1), qint16(0));

        g.setItemImage(0, 2);
        QCOMPARE(g.ItemImage(0).toInt(), 2);
        // The text "3" gives image 3, while a text naming no image gives 0 without an error.
        g.setItemImage(0, QStringLiteral("3"));
        QCOMPARE(g.ItemImage(0).toInt(), 3);
        g.setItemImage(0, QStringLiteral("no such key")); // no error, no image
        QCOMPARE(g.ItemImage(0).toInt(), 0);
        // Row 4 of a one-row grid is out of range.
        QCOMPARE(errorNumber([&] { g.setItemImage(4, 1); }), 9);
    }
};

PB_TEST_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
