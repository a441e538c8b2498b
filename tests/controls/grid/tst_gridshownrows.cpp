/*
 * Runs every Action against every Arrangement as one data-driven test. A Screen builds the
 * window's grid and records signal texts. The Arrangement reorders or changes its rows, then
 * observe() paints the grid into an Outcome. The Action's perform then acts by screen position,
 * and its expect turns a copy of the earlier Outcome into the one that should follow, using
 * inserted, removed, renamed and sortedByAmount. The painted and expected Outcomes are compared
 * field by field, with each set put in shown order by inOrder.
 */
#include "DataGrid.h"
#include "TestSupport.h"
#include "VbColor.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

// The rows as the user sees them, after sorts and after rows were added or removed: whatever a
// user does at a row's place on screen (clicks, keys, edits) and whatever a window does to a row
// by its display position (check marks, removal) lands on the row painted there. Every outcome is
// read back from the grid's picture: the texts painted from the top down, the rows painted
// highlighted and the check marks painted, so that no member reading the records the same wrong
// way as the one that wrote them can hide a fault.

namespace {

// Column indexes in the order Screen adds them: names, amounts and the check-box column.
constexpr int NameCol = 0;
constexpr int AmountCol = 1;
constexpr int OkCol = 2;
// The two places on screen most actions work with, and the grids all hold at least five rows.
constexpr int A = 1;
// With at least five rows, every index the actions use, from B - 2 to A + 2 and B + 1, is a shown
// row.
constexpr int B = 3;

// What the grid shows, each row named by the text painted in its first cell.
struct Outcome
{
    QStringList rows; // top to bottom
    // Sets of row texts; the test compares them only after inOrder has put them in shown order.
    QSet<QString> selected, rowChecked, cellChecked;
    QString current; // the row at Row, "(none)" when there is none
    QStringList seen; // what events and members named on the way, by the rows' texts
};

// A window's grid of names and amounts with a check-box column, row check boxes, multiple
// selection, editing and sorting on header clicks, shown with room for every row.
struct Screen
{
    QWidget window;
    // The grid is a child of window, so it is destroyed with it and setGeometry places it in
    // window coordinates.
    DataGrid *grid = new DataGrid(&window);
    QStringList added; // names in the order their rows were added
    // Each name's amount, used by sortedByAmount to rebuild the order a sort on the Amount column
    // is expected to give.
    QHash<QString, int> amounts;
    // Texts appended, in order, by the connected signals and by the actions; observe copies them
    // into the Outcome.
    QStringList seen;

    Screen()
    {
        window.resize(420, 300);
        // The height has room for 12 rows of 16 pixels, more than any arrangement holds, so every
        // row is painted without scrolling.
        grid->setGeometry(0, 0, 400, grid->HeaderHeightPx() + 4 + 16 * 12 + 2 * grid->frameWidth());
        grid->AddColumn(QStringLiteral("Name"), 100);
        grid->AddColumn(QStringLiteral("Amount"), 100, 6, GridType::Number);
        grid->AddColumn(QStringLiteral("Ok"), 40, 5, GridType::CheckBox);
        grid->setCheckBoxes(true);
        grid->setMultiSelect(true);
        grid->setEditable(true);
        grid->setColumnSort(true);
        // The seven names are neither in alphabetical order nor in amount order, so sorting on
        // either column moves them.
        for (const auto &[name, amount] : {std::pair{"delta", 40}, {"alpha", 70}, {"foxtrot", 10}, {"bravo", 60},
                                           {"echo", 20}, {"charlie", 50}, {"golf", 30}})
            add(QLatin1String(name), amount);
        // alpha starts with its row check box marked and echo with its Ok cell checked, so the
        // check sets are not empty before any action.
        grid->setItemChecked(int(added.indexOf(QStringLiteral("alpha"))), true);
        grid->setCellChecked(int(added.indexOf(QStringLiteral("echo"))), OkCol, true);
        // These are connected after the initial check marks, so those are not seen. Each handler
        // names the row by the Name text it has when the signal comes, so a signal carrying the
        // wrong row shows up as the wrong name.
        QObject::connect(grid, &DataGrid::ItemCheckChanged,
                         [this](int row) { seen << QStringLiteral("ItemCheckChanged ") + grid->CellText(row, NameCol); });
        QObject::connect(grid, &DataGrid::RequestEdit, [this](int row, int, bool &) {
            seen << QStringLiteral("RequestEdit ") + grid->CellText(row, NameCol);
        });
        QObject::connect(grid, &DataGrid::RequestUpdate, [this](int row, int, QString &value, bool &) {
            seen << QStringLiteral("RequestUpdate %1 to %2").arg(grid->CellText(row, NameCol), value);
        });
        // The window is shown and activated and the grid is given focus, so key clicks reach the
        // grid.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Adds a row from tab-separated text that fills Name and Amount and leaves Ok empty, inserted
    // at index. It records the name and amount and returns AddItem's result.
    int add(const QString &name, int amount, int index = 0)
    {
        amounts.insert(name, amount);
        added << name;
        return grid->AddItem(QStringLiteral("%1\t%2\t").arg(name).arg(amount), index);
    }

    QWidget *vp() const { return grid->viewport(); }
    // Viewport y of a display row: the header, then 16 pixels per row. It matches the screen only
    // while the view is scrolled to the top.
    int top(int row) const { return grid->headerHeight() + 16 * row; }
    // cell points inside the Name cell and gutter at the row's check box on the left; header
    // points at the middle of column col's header, the first two columns being 100 pixels wide.
    QPoint cell(int row) const { return QPoint(50, top(row) + 8); }
    QPoint gutter(int row) const { return QPoint(8, top(row) + 8); }
    QPoint box(int row) const { return QPoint(220, top(row) + 8); } // inside the Ok cell's box
    QPoint header(int col) const { return QPoint(col * 100 + 50, grid->headerHeight() / 2); }
    void click(QPoint at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(vp(), button, mods, at);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(grid, k, mods); }
    // The in-place editor is found among the grid's children by its object name.
    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(QStringLiteral("txtEdit")); }

    Outcome observe()
    {
        // Keys that scroll to the end or search by typing may have left the view scrolled; the
        // user scrolls back up to see every row.
        grid->verticalScrollBar()->setValue(0);
        Outcome o;
        // While DrawGrid paints, BeforeDrawText passes each cell's text. Keeping those of the Name
        // column, in paint order, gives the rows from top to bottom.
        const auto painting = QObject::connect(grid, &DataGrid::BeforeDrawText, [&o](int, int col, QString &text) {
            if (col == NameCol)
                o.rows << text;
        });
        grid->DrawGrid(true);
        // Disconnected at once, so later paints add nothing to this Outcome.
        QObject::disconnect(painting);
        const QImage &picture = grid->image();
        const QColor highlight = VbColor::toColor(grid->BackColorSel());
        // A check mark is ink inside its box's frame.
        const auto marked = [&picture](const QRect &inside) {
            // marked counts any pixel in the rectangle darker than grey level 100 as ink.
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (qGray(picture.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        for (int p = 0; p < o.rows.size(); ++p) {
            const int y = top(p);
            if (picture.pixelColor(202, y + 8) == highlight) // left in the Ok cell, clear of its box
                o.selected.insert(o.rows[p]);
            if (marked(QRect(4, y + 4, 7, 7))) // the row's box in the check gutter
                o.rowChecked.insert(o.rows[p]);
            if (marked(QRect(215, y + 3, 10, 10))) // the Ok cell's box
                o.cellChecked.insert(o.rows[p]);
        }
        // Row is a display index; when it lies outside the painted rows, as -1 does, current is
        // "(none)".
        const int row = grid->Row();
        o.current = row >= 0 && row < o.rows.size() ? o.rows[row] : QStringLiteral("(none)");
        o.seen = seen;
        return o;
    }
};

// Lists the members of set in the order of rows, so two sets compare as ordered lists and a
// failure shows the rows by position.
QStringList inOrder(const QStringList &rows, const QSet<QString> &set)
{
    QStringList out;
    for (const QString &r : rows)
        if (set.contains(r))
            out << r;
    return out;
}

// Texts of the rows from from to to inclusive, in either order: between(rows, 3, 1) gives the rows
// at 1, 2 and 3.
QSet<QString> between(const QStringList &rows, int from, int to)
{
    QSet<QString> out;
    for (int p = std::min(from, to); p <= std::max(from, to); ++p)
        out.insert(rows[p]);
    return out;
}

// Removes text if it is present and adds it otherwise, as a click on a check box flips it.
void toggle(QSet<QString> &set, const QString &text)
{
    if (!set.remove(text))
        set.insert(text);
}

// What the grid shows after it was given a row at a display position: Row keeps its number.
void inserted(Outcome &e, int at, const QString &text)
{
    // The current row is kept by index, not by text. With current at 2 and an insert at 1, the row
    // that stood at 1 moves to 2 and becomes current.
    const int current = int(e.rows.indexOf(e.current));
    e.rows.insert(at, text);
    if (current >= 0)
        e.current = e.rows[current];
}

// After a row at a display position went: Row keeps its number unless that now lies past the
// last row, as the current last row's removal leaves it.
void removed(Outcome &e, int at)
{
    // The removed row leaves every set. With six rows and current at 5, removing row 5 moves
    // current to 4. With current at 3, removing row 2 keeps index 3, which then names the row that
    // stood at 4.
    int current = int(e.rows.indexOf(e.current));
    const QString gone = e.rows.takeAt(at);
    e.selected.remove(gone);
    e.rowChecked.remove(gone);
    e.cellChecked.remove(gone);
    const int last = int(e.rows.size()) - 1;
    if (at > last && current > last)
        current = last;
    e.current = current >= 0 ? e.rows[current] : QStringLiteral("(none)");
}

void renamed(Outcome &e, const QString &from, const QString &to)
{
    // An edit of the Name cell changes the text a row is painted with and named by, so the rows
    // list, the sets and the current row all follow it.
    e.rows[e.rows.indexOf(from)] = to;
    for (QSet<QString> *set : {&e.selected, &e.rowChecked, &e.cellChecked})
        if (set->remove(from))
            set->insert(to);
    if (e.current == from)
        e.current = to;
}

void sortedByAmount(Outcome &e, const Screen &s)
{
    // Ascending by the amounts given at add, the order the first click on the Amount header is
    // expected to give. Amounts are all distinct, so std::sort's lack of stability does not
    // matter.
    std::sort(e.rows.begin(), e.rows.end(), [&s](const QString &x, const QString &y) {
        return s.amounts.value(x) < s.amounts.value(y);
    });
}

// How the rows came to stand where they do.
struct Arrangement
{
    const char *name;
    // Reorders or changes the rows of a new Screen before the first observe.
    void (*arrange)(Screen &);
};

// Inserts use display positions. Removing at 0 and then at 2 takes whatever stands at 2 after the
// first removal.
const Arrangement arrangements[] = {
    {"as added", [](Screen &) {}},
    {"sorted by a header click", [](Screen &s) { s.click(s.header(NameCol)); }},
    {"sorted by amount, descending", [](Screen &s) { s.grid->ColSort(AmountCol, false); }},
    {"sorted, then rows inserted",
     [](Screen &s) {
         s.click(s.header(NameCol));
         // Positions 2 and 5 are counted in the order the header sort left.
         s.add(QStringLiteral("hotel"), 80, 2);
         s.add(QStringLiteral("india"), 5, 5);
     }},
    {"sorted, then rows removed",
     [](Screen &s) {
         s.click(s.header(NameCol));
         s.grid->RemoveItem(0);
         s.grid->RemoveItem(2);
     }},
    {"rows inserted",
     [](Screen &s) {
         s.add(QStringLiteral("hotel"), 80, 1);
         s.add(QStringLiteral("india"), 5, 3);
     }},
    {"rows removed",
     [](Screen &s) {
         s.grid->RemoveItem(0);
         s.grid->RemoveItem(2);
     }},
    {"removed, inserted, sorted, inserted",
     [](Screen &s) {
         s.grid->RemoveItem(1);
         s.add(QStringLiteral("hotel"), 80, 2);
         s.grid->ColSort(NameCol, false);
         s.add(QStringLiteral("india"), 5, 1);
     }},
};

// What the user or the window does, by places on screen, and what the grid must then show; the
// expectation starts from what it showed before, with nothing seen.
struct Action
{
    const char *name;
    // perform receives the row texts shown before it acts, for actions that need a row's text;
    // expect edits a copy of the earlier Outcome.
    void (*perform)(Screen &, const QStringList &rows);
    void (*expect)(Outcome &, const Screen &);
};

const Action actions[] = {
    {"Shift+click below",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.click(s.cell(B), Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         // The plain click on A sets the anchor; the selection runs from A to B inclusive, and B
         // becomes current.
         e.selected = between(e.rows, A, B);
         e.current = e.rows[B];
     }},
    {"Shift+click above",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(B));
         s.click(s.cell(A), Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         e.selected = between(e.rows, A, B);
         e.current = e.rows[A];
     }},
    {"Shift+Down twice",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.key(Qt::Key_Down, Qt::ShiftModifier);
         s.key(Qt::Key_Down, Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         // Each Shift+Down extends the selection one row, so two presses cover A to A + 2.
         e.selected = between(e.rows, A, A + 2);
         e.current = e.rows[A + 2];
     }},
    {"Shift+Up twice",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(B));
         s.key(Qt::Key_Up, Qt::ShiftModifier);
         s.key(Qt::Key_Up, Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         e.selected = between(e.rows, B - 2, B);
         e.current = e.rows[B - 2];
     }},
    {"Shift+Home",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(B));
         s.key(Qt::Key_Home, Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         e.selected = between(e.rows, 0, B);
         e.current = e.rows[0];
     }},
    {"Shift+End",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.key(Qt::Key_End, Qt::ShiftModifier);
     },
     [](Outcome &e, const Screen &) {
         // Shift+End extends the selection from A to the last row, which becomes current.
         e.selected = between(e.rows, A, int(e.rows.size()) - 1);
         e.current = e.rows.last();
     }},
    {"drag",
     [](Screen &s, const QStringList &) {
         QTest::mousePress(s.vp(), Qt::LeftButton, {}, s.cell(A));
         QTest::mouseMove(s.vp(), s.cell(B));
         QTest::mouseRelease(s.vp(), Qt::LeftButton, {}, s.cell(B));
     },
     [](Outcome &e, const Screen &) {
         e.selected = between(e.rows, A, B);
         e.current = e.rows[B];
     }},
    {"Ctrl+click",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.click(s.cell(B), Qt::ControlModifier);
     },
     [](Outcome &e, const Screen &) {
         e.selected = {e.rows[A], e.rows[B]};
         e.current = e.rows[B];
     }},
    {"Ctrl+A",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.key(Qt::Key_A, Qt::ControlModifier);
     },
     [](Outcome &e, const Screen &) {
         // Ctrl+A selects all rows and leaves the current row where the click put it.
         e.selected = between(e.rows, 0, int(e.rows.size()) - 1);
         e.current = e.rows[A];
     }},
    {"right click",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.click(s.cell(B), {}, Qt::RightButton);
     },
     [](Outcome &e, const Screen &) {
         // A right click on B selects B alone and makes it current, dropping A.
         e.selected = {e.rows[B]};
         e.current = e.rows[B];
     }},
    {"click in the check gutter",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.click(s.gutter(B));
     },
     [](Outcome &e, const Screen &) {
         // A click in B's gutter flips B's row check box and raises ItemCheckChanged for B, but
         // the selection and current row stay on A.
         toggle(e.rowChecked, e.rows[B]);
         e.selected = {e.rows[A]};
         e.current = e.rows[A];
         e.seen << QStringLiteral("ItemCheckChanged ") + e.rows[B];
     }},
    {"Space",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(B));
         s.key(Qt::Key_Space);
     },
     [](Outcome &e, const Screen &) {
         // Space flips the current row's check box, here B's.
         toggle(e.rowChecked, e.rows[B]);
         e.selected = {e.rows[B]};
         e.current = e.rows[B];
         e.seen << QStringLiteral("ItemCheckChanged ") + e.rows[B];
     }},
    {"click in a check-box cell",
     [](Screen &s, const QStringList &) { s.click(s.box(B)); },
     [](Outcome &e, const Screen &) {
         // Clicking the box flips B's Ok cell, selects B and raises RequestEdit for it; no
         // RequestUpdate is expected.
         toggle(e.cellChecked, e.rows[B]);
         e.selected = {e.rows[B]};
         e.current = e.rows[B];
         e.seen << QStringLiteral("RequestEdit ") + e.rows[B];
     }},
    {"check marks and selection by display row",
     [](Screen &s, const QStringList &) {
         DataGrid &g = *s.grid;
         // The Name text and both check states are read through the members by display row, so
         // they must match what was painted at B before the action.
         s.seen << QStringLiteral("%1: row %2, cell %3").arg(g.CellText(B, NameCol)).arg(g.ItemChecked(B)).arg(g.CellChecked(B, OkCol));
         g.setCellChecked(B, OkCol, !g.CellChecked(B, OkCol));
         g.setItemChecked(A, !g.ItemChecked(A));
         g.setItemSelected(B, true);
     },
     [](Outcome &e, const Screen &) {
         const QString b = e.rows[B];
         e.seen << QStringLiteral("%1: row %2, cell %3").arg(b).arg(e.rowChecked.contains(b)).arg(e.cellChecked.contains(b));
         toggle(e.cellChecked, b);
         toggle(e.rowChecked, e.rows[A]);
         e.selected.insert(b);
     }},
    {"Row set, then Down",
     [](Screen &s, const QStringList &) {
         // setRow makes A current without a click; Down then selects only the row below and makes
         // it current.
         s.grid->setRow(A);
         s.key(Qt::Key_Down);
     },
     [](Outcome &e, const Screen &) {
         e.selected = {e.rows[A + 1]};
         e.current = e.rows[A + 1];
     }},
    {"typing a row's first letter",
     [](Screen &s, const QStringList &rows) {
         s.click(s.cell(A));
         // Types the first letter of the text shown at B.
         QTest::keyClick(s.grid, rows[B].at(0).toLatin1());
     },
     [](Outcome &e, const Screen &) {
         e.selected = {e.rows[A]}; // the search moves the current row only
         e.current = e.rows[B];
     }},
    {"hit test and search",
     [](Screen &s, const QStringList &rows) {
         int col = -1;
         int row = -1;
         const QPoint at = s.cell(B);
         // HitTest returns the text at the point and sets row to its display row; FindItem on the
         // Name column from row 0 must return B for B's text.
         const QString hit = s.grid->HitTest(at.x(), at.y(), &col, &row);
         s.seen << QStringLiteral("%1 at %2").arg(hit).arg(row);
         s.seen << QString::number(s.grid->FindItem(rows[B], NameCol, 0, true));
     },
     [](Outcome &e, const Screen &) { e.seen << QStringLiteral("%1 at %2").arg(e.rows[B]).arg(B) << QString::number(B); }},
    {"edit by Enter",
     [](Screen &s, const QStringList &rows) {
         s.click(s.cell(B));
         s.key(Qt::Key_Return);
         QLineEdit *editor = s.editor();
         s.seen << QStringLiteral("editing ") + editor->text();
         // The editor's top, less the header, divided by 16 gives the display row it lies over.
         s.seen << QStringLiteral("over ") + rows.value((editor->geometry().top() - s.grid->headerHeight()) / 16);
         QTest::keyClicks(editor, QStringLiteral("zulu"));
         QTest::keyClick(editor, Qt::Key_Return);
     },
     [](Outcome &e, const Screen &) {
         const QString b = e.rows[B];
         // The expected order is RequestEdit on Enter, the editor holding B's text over B, then
         // RequestUpdate with the typed text on Return.
         e.seen << QStringLiteral("RequestEdit ") + b << QStringLiteral("editing ") + b << QStringLiteral("over ") + b
                << QStringLiteral("RequestUpdate %1 to zulu").arg(b);
         e.selected = {b};
         e.current = b;
         renamed(e, b, QStringLiteral("zulu"));
     }},
    {"edit while rows are added and removed above it",
     [](Screen &s, const QStringList &) {
         // The edit starts at B, then a row goes in at A and row 0 goes, so the edited row moves
         // down one and back up one; UpdateCell must still write to the row being edited.
         s.grid->EditCell(B, NameCol);
         QTest::keyClicks(s.editor(), QStringLiteral("zulu"));
         s.add(QStringLiteral("kilo"), 1, A);
         s.grid->RemoveItem(0);
         QVERIFY(s.grid->UpdateCell());
     },
     [](Outcome &e, const Screen &) {
         // The expectation applies the same insert and removal in the same order, then renames the
         // edited row by its text, wherever it now stands.
         const QString b = e.rows[B];
         e.seen << QStringLiteral("RequestEdit ") + b << QStringLiteral("RequestUpdate %1 to zulu").arg(b);
         inserted(e, A, QStringLiteral("kilo"));
         removed(e, 0);
         renamed(e, b, QStringLiteral("zulu"));
     }},
    {"removing the current row",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(B));
         s.grid->RemoveItem(s.grid->Row());
     },
     [](Outcome &e, const Screen &) {
         // The click selects B and makes it current; removed then drops B from the selection, and
         // the kept index B names the row that stood below it.
         e.selected = {e.rows[B]};
         e.current = e.rows[B];
         removed(e, B);
     }},
    {"removing the current last row",
     [](Screen &s, const QStringList &rows) {
         s.click(s.cell(int(rows.size()) - 1));
         s.grid->RemoveItem(s.grid->Row());
     },
     [](Outcome &e, const Screen &) {
         // After the last row goes, current moves up to the new last row.
         e.selected = {e.rows.last()};
         e.current = e.rows.last();
         removed(e, int(e.rows.size()) - 1);
     }},
    {"removing a row found by its text",
     [](Screen &s, const QStringList &rows) {
         s.click(s.cell(B));
         s.grid->RemoveItem(s.grid->FindItem(rows[A], NameCol, 0, true));
     },
     [](Outcome &e, const Screen &) {
         e.selected = {e.rows[B]};
         e.current = e.rows[B];
         // FindItem locates A's row by its text. Removing it leaves current at index B, now the
         // row that stood at B + 1.
         removed(e, A);
     }},
    {"removing the selected row without MultiSelect",
     [](Screen &s, const QStringList &) {
         s.grid->setMultiSelect(false);
         s.click(s.cell(A));
         s.grid->RemoveItem(A);
     },
     [](Outcome &e, const Screen &) {
         e.current = e.rows[A];
         removed(e, A);
         e.selected = {e.rows[A]}; // the row that took its place
     }},
    {"header click keeps the current row and the selection",
     [](Screen &s, const QStringList &) {
         s.click(s.cell(A));
         s.click(s.cell(B), Qt::ControlModifier);
         s.click(s.header(AmountCol));
     },
     [](Outcome &e, const Screen &s) {
         // The selection and current row follow their rows' texts through the sort by Amount.
         e.selected = {e.rows[A], e.rows[B]};
         e.current = e.rows[B];
         sortedByAmount(e, s);
     }},
    {"header click without a current row",
     [](Screen &s, const QStringList &) {
         // setRow(-1) leaves no current row before the header click.
         s.grid->setRow(-1);
         s.click(s.header(AmountCol));
     },
     [](Outcome &e, const Screen &s) {
         sortedByAmount(e, s);
         // The earliest-added row still in the grid becomes current.
         for (const QString &name : s.added) {
             if (e.rows.contains(name)) {
                 e.current = name;
                 break;
             }
         }
     }},
};

} // namespace

class TestGridShownRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Crosses every arrangement with every action; each data row is named by both names.
    void actsOnTheRowsAsShown_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<int>("action");
        for (int r = 0; r < int(std::size(arrangements)); ++r)
            for (int a = 0; a < int(std::size(actions)); ++a)
                QTest::addRow("%s: %s", arrangements[r].name, actions[a].name) << r << a;
    }
    void actsOnTheRowsAsShown()
    {
        QFETCH(int, arrangement);
        QFETCH(int, action);
        Screen s;
        arrangements[arrangement].arrange(s);
        // Observing before the action checks that the arrangement left the five rows the actions
        // need, and gives the start for the expectation.
        const Outcome before = s.observe();
        QVERIFY(before.rows.size() >= 5);
        // Cleared so that seen compares only what the action caused.
        s.seen.clear();
        actions[action].perform(s, before.rows);
        const Outcome shown = s.observe();
        Outcome expected = before;
        expected.seen.clear();
        actions[action].expect(expected, s);

        QCOMPARE(shown.rows, expected.rows);
        // Sets are compared as lists in shown order, so a mismatch lists the rows where they
        // differ.
        QCOMPARE(inOrder(shown.rows, shown.selected), inOrder(expected.rows, expected.selected));
        QCOMPARE(inOrder(shown.rows, shown.rowChecked), inOrder(expected.rows, expected.rowChecked));
        QCOMPARE(inOrder(shown.rows, shown.cellChecked), inOrder(expected.rows, expected.cellChecked));
        QCOMPARE(shown.current, expected.current);
        QCOMPARE(shown.seen, expected.seen);
    }
};

PB_TEST_MAIN(TestGridShownRows)
#include "tst_gridshownrows.moc"
