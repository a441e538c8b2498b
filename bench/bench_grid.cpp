// Times the data grid against the plain way of doing the same work with Qt:
// - filling 100,000 rows (tab-separated lines, as the windows add them) against a plain
//   QAbstractTableModel over a std::vector under a QTableView, each in a fresh process, the two
//   in turn round after round, and the heap each then holds once the lines are gone;
// - sorting a shown list by a column of unique texts, by a column of 8 values, by a column of
//   numbers and by one of dates (both with many equal keys) against std::stable_sort of the same
//   keys, numbers and dates read from their texts first;
// - repainting a 1,000 x 800 view, its last row shown in part, columns centred and set to the
//   right among them, against a QTableView of the same row and column sizes and alignments painted
//   on images of its own;
// - removing 10% of the rows, scattered, walking a shown list as the payroll report's view
//   filter does (Redraw off during the walk): 100,000 rows against 10,000;
// - that view filter itself, over 10,000 persons of the report's own list, against the same walk
//   with Redraw off and one repaint at its end.
// Every time comes of interleaved runs after a warm-up and counts only once the run's output was
// checked: the rows each fill holds, each sort's order and rows (rows of equal keys where the
// original's quicksort, written out plainly, leaves them, the selected rows and the current row
// still the ones the user picked, and the rows the sort painted against a grid filled in the
// order wanted), each painted picture against the first
// (and the first grid picture, text by text and where each text stands across its cell, against
// the QTableView's, over every row shown, the one shown in part too), the rows each removal and
// each filter left. A ratio is the median of the rounds' ratios. Run: pb_bench_grid (uses the
// offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "AppFolder.h"
#include "DataGrid.h"
#include "LocalDb.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_pictures.h"
#include "bench_processes.h"
#include "bench_rounds.h"
#include "bench_samples.h"
#include "frmPayrollReport.h"
#include "payroll_report.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int Columns = Bench::SampleColumns;
constexpr int Rows = 100000;
constexpr int Runs = 5;
constexpr int FillRounds = 11;
constexpr int ColumnWidth = 120;
constexpr int RowHeight = 16; // the grid's own row height
constexpr int UniqueColumn = 0;
constexpr int RepeatedColumn = 1; // 8 names
constexpr int DateColumn = 2;     // 336 dates
constexpr int NumberColumn = 3;   // 5,000 numbers
constexpr int MarkColumn = 7;     // "0" on the rows a filter removes
using RowTexts = Bench::SampleRow;

// The sample rows with a unique code in the first column (in shuffled order) and every tenth row,
// scattered, marked for removal.
std::vector<RowTexts> gridRows(int count)
{
    std::vector<RowTexts> rows = Bench::sampleRows(count);
    std::vector<int> codes(static_cast<size_t>(count));
    std::iota(codes.begin(), codes.end(), 0);
    std::mt19937 random(2024);
    std::shuffle(codes.begin(), codes.end(), random);
    for (int i = 0; i < count; ++i) {
        rows[size_t(i)][UniqueColumn] = QStringLiteral("T%1").arg(codes[size_t(i)], 7, 10, QLatin1Char('0'));
        rows[size_t(i)][MarkColumn] = codes[size_t(i)] % 10 == 3 ? QStringLiteral("0") : QStringLiteral("1");
    }
    return rows;
}

std::vector<QString> linesOf(const std::vector<RowTexts> &rows)
{
    std::vector<QString> lines;
    lines.reserve(rows.size());
    for (const RowTexts &r : rows) {
        QString line;
        for (int c = 0; c < Columns; ++c) {
            if (c)
                line += u'\t';
            line += r[size_t(c)];
        }
        lines.push_back(line);
    }
    return lines;
}

// The columns' alignments (the grid's codes: 4 left, 5 centred, 6 right): dates and a count
// centred, numbers and amounts to the right.
constexpr qint32 Alignment[Columns] = {4, 4, 5, 6, 6, 4, 5, 4};

Qt::Alignment viewAlignment(int column)
{
    const qint32 a = Alignment[column];
    return (a == 5 ? Qt::AlignHCenter : a == 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The plain model: its rows in a vector, each line split into its own texts.
class PlainModel : public QAbstractTableModel
{
public:
    std::vector<RowTexts> rows;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int(viewAlignment(index.column()));
        if (role != Qt::DisplayRole)
            return {};
        return rows[size_t(index.row())][size_t(index.column())];
    }
    // The headings aligned as their columns, as the grid aligns them.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::TextAlignmentRole)
            return int(viewAlignment(section));
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("Col %1").arg(section);
    }
    void fill(const std::vector<QString> &lines)
    {
        beginResetModel();
        rows.reserve(rows.size() + lines.size());
        for (const QString &line : lines) {
            RowTexts r;
            qsizetype start = 0;
            for (int c = 0; c < Columns; ++c) {
                qsizetype end = line.indexOf(u'\t', start);
                if (end < 0)
                    end = line.size();
                r[size_t(c)] = line.mid(start, end - start);
                start = end + 1;
            }
            rows.push_back(std::move(r));
        }
        endResetModel();
    }
};

// The grid's columns; the dates' column sorts by date, the numbers' by number.
void setUpGrid(DataGrid &grid)
{
    grid.resize(1000, 800);
    for (int c = 0; c < Columns; ++c)
        grid.AddColumn(QStringLiteral("Col %1").arg(c), ColumnWidth, Alignment[c],
                       c == DateColumn ? GridType::Date : c == NumberColumn ? GridType::Number : GridType::Text);
}

void setUpView(QTableView &view, PlainModel &model)
{
    view.resize(1000, 800);
    view.setModel(&model);
    view.verticalHeader()->hide(); // the grid has no row headings
    view.verticalHeader()->setMinimumSectionSize(RowHeight);
    view.verticalHeader()->setDefaultSectionSize(RowHeight);
    view.horizontalHeader()->setDefaultSectionSize(ColumnWidth);
}

void fillGrid(DataGrid &grid, const std::vector<QString> &lines)
{
    grid.setRedraw(false);
    for (const QString &line : lines)
        grid.AddItem(line);
    grid.setRedraw(true);
}

// A digest of every cell in display order, to tell that two fills hold the same texts.
quint64 digest(int rows, const std::function<QString(int, int)> &cell)
{
    quint64 h = 14695981039346656037ull;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            for (QChar ch : cell(r, c))
                h = (h ^ ch.unicode()) * 1099511628211ull;
            h = (h ^ 0x1F) * 1099511628211ull;
        }
    }
    return h;
}

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// ---- filling, in a fresh process -----------------------------------------------------------

struct Fill
{
    double ms = 0;
    double bytes = 0;
    int rows = 0;
    quint64 digest = 0;
};

// The child: fills one widget, then prints the time, the heap it holds once the lines are
// gone, the row count and the digest of what it shows.
int fillChild(const QString &kind, int count)
{
    const bool grid = kind == QLatin1String("grid");
    DataGrid dataGrid;
    PlainModel model;
    QTableView view;
    if (grid) {
        setUpGrid(dataGrid);
        dataGrid.show();
    } else {
        setUpView(view, model);
        view.show();
    }
    QApplication::processEvents();

    const size_t before = heapInUse();
    double ms = 0;
    {
        const std::vector<QString> lines = linesOf(gridRows(count));
        ms = Bench::timeMs([&] {
            if (grid) {
                fillGrid(dataGrid, lines);
                dataGrid.viewport()->repaint();
            } else {
                model.fill(lines);
                view.viewport()->repaint();
            }
        });
    }
    const double bytes = double(heapInUse()) - double(before);
    int rows = 0;
    quint64 d = 0;
    if (grid) {
        rows = dataGrid.RowCount();
        d = digest(rows, [&](int r, int c) { return dataGrid.CellText(r, c); });
    } else {
        rows = model.rowCount();
        d = digest(rows, [&](int r, int c) { return model.rows[size_t(r)][size_t(c)]; });
    }
    std::printf("FILL %.3f %.0f %d %llu\n", ms, bytes, rows, static_cast<unsigned long long>(d));
    return 0;
}

Fill runFillChild(const QString &kind)
{
    const QByteArray out = Bench::runSelf({QStringLiteral("--fill"), kind, QString::number(Rows)});
    Bench::require(!out.isEmpty(), "the fill process did not finish");
    const QList<QByteArray> parts = out.trimmed().split('\n').last().split(' ');
    Bench::require(parts.size() == 5 && parts[0] == "FILL", "the fill process printed no figures");
    return {parts[1].toDouble(), parts[2].toDouble(), parts[3].toInt(), parts[4].toULongLong()};
}

// The fills of each side, a fresh process each, the grid's and the plain model's in turn round
// after round, so that both meet the same state of the machine; every process must hold the
// sample rows whole before its figures count.
std::array<std::vector<Fill>, 2> timeFills()
{
    const std::vector<RowTexts> rows = gridRows(Rows);
    const quint64 sample = digest(Rows, [&rows](int r, int c) { return rows[size_t(r)][size_t(c)]; });
    std::array<std::vector<Fill>, 2> fills;
    Fill last;
    const auto check = [&](size_t side) {
        Bench::require(last.rows == Rows, QStringLiteral("%1 rows filled, %2 given").arg(last.rows).arg(Rows));
        Bench::require(last.digest == sample, "the filled list holds other texts than the sample rows");
        fills[side].push_back(last);
    };
    Bench::nameSides({"DataGrid fill", "plain model fill"});
    // The times of interleavedTimes are those of whole processes; the fills time themselves.
    Bench::interleavedTimes(FillRounds,
                            {[&] { last = runFillChild(QStringLiteral("grid")); },
                             [&] { last = runFillChild(QStringLiteral("plain")); }},
                            {}, 1, check);
    for (std::vector<Fill> &f : fills)
        f.erase(f.begin()); // the warm-up
    return fills;
}

// ---- sorting ---------------------------------------------------------------------------------

// How a column's texts compare: by character code, as numbers, as dates of the lists' form.
enum class Keys { Text, Number, Date };

// A date of the lists' form ("MM/DD/YYYY") as a number that orders dates.
double dateValue(const QString &text)
{
    return double(QDate::fromString(text, QStringLiteral("MM/dd/yyyy")).toJulianDay());
}

// The order the grid must give: the original's quicksort written out plainly over row numbers
// (the middle row, halves to even, is the pivot, moved to the start, and every row of the range
// is tested against it), so that rows of equal keys stand where the original leaves them. The
// keys are ranks, equal for equal texts.
std::vector<int> originalOrder(const std::vector<int> &rank)
{
    std::vector<int> order(rank.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::pair<int, int>> ranges{{0, int(order.size()) - 1}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        while (lo < hi) {
            const int sum = lo + hi;
            int mid = sum / 2;
            if ((sum & 1) && (mid & 1))
                ++mid;
            std::swap(order[size_t(lo)], order[size_t(mid)]);
            const int pivot = rank[size_t(order[size_t(lo)])];
            int last = lo;
            for (int i = lo + 1; i <= hi; ++i)
                if (rank[size_t(order[size_t(i)])] < pivot)
                    std::swap(order[size_t(++last)], order[size_t(i)]);
            std::swap(order[size_t(lo)], order[size_t(last)]);
            ranges.push_back({lo, last - 1});
            lo = last + 1;
        }
    }
    return order;
}

// Where the selected rows and the current row stand once sorted: in view, as the user sees them.
constexpr int SelectedPlaces[] = {2, 5, 11, 30};
constexpr int CurrentPlace = 7;

// Selects rows and makes one current, as the user does before sorting, then shows the grid
// where its picture is drawn; the grid never takes the focus, so that no focus rectangle shows.
void selectAndShow(DataGrid &grid, const std::vector<int> &selected, int current)
{
    grid.setRedraw(false);
    for (int r : selected)
        grid.setItemSelected(r, true);
    grid.setRow(current);
    grid.setRedraw(true);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.show();
    QApplication::processEvents();
}

// The rows of a grid's picture, below its headings (which show the sort arrow).
QImage rowsPicture(const DataGrid &grid)
{
    const QImage &image = grid.image();
    return image.copy(0, grid.HeaderHeightPx(), image.width(), image.height() - grid.HeaderHeightPx());
}

struct SortTimes
{
    double grid = 0, stdSort = 0, ratio = 0;
};

SortTimes timeSort(const std::vector<RowTexts> &rows, const std::vector<QString> &lines, int column, Keys kind)
{
    std::vector<QString> keys;
    for (const RowTexts &r : rows)
        keys.push_back(r[size_t(column)]);
    // The keys' values and ranks, read the plain way.
    std::vector<double> values(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        values[i] = kind == Keys::Number ? keys[i].toDouble() : kind == Keys::Date ? dateValue(keys[i]) : 0;
    const auto less = [&](int a, int b) {
        return kind == Keys::Text ? keys[size_t(a)] < keys[size_t(b)] : values[size_t(a)] < values[size_t(b)];
    };
    // The order the plain way gives.
    std::vector<int> sorted(keys.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), less);
    std::vector<int> rank(keys.size());
    for (size_t i = 1; i < sorted.size(); ++i)
        rank[size_t(sorted[i])] = rank[size_t(sorted[i - 1])] + (less(sorted[i - 1], sorted[i]) ? 1 : 0);
    const std::vector<int> original = originalOrder(rank);
    Bench::require(column == UniqueColumn || rank[size_t(sorted.back())] + 1 < int(keys.size()),
                   "the sorted column holds no equal keys");

    // The rows the user has selected before the sort, by their places before it: some that the
    // sort brings into view and some scattered through the list; and the current row, one the
    // sort brings into view.
    std::vector<int> selected;
    for (int place : SelectedPlaces)
        selected.push_back(original[size_t(place)]);
    for (int i = 0; i < int(rows.size()); i += 997)
        selected.push_back(i);
    const int current = original[CurrentPlace];
    QSet<QString> selectedCodes;
    for (int i : selected)
        selectedCodes.insert(rows[size_t(i)][UniqueColumn]);

    // The picture the sorted list must show below its headings: a grid filled with the rows in
    // the order wanted, the same rows selected.
    QImage wantedRows;
    {
        std::vector<int> placeOf(rows.size());
        std::vector<QString> sortedLines;
        for (size_t p = 0; p < original.size(); ++p) {
            placeOf[size_t(original[p])] = int(p);
            sortedLines.push_back(lines[size_t(original[p])]);
        }
        std::vector<int> selectedPlaces;
        for (int i : selected)
            selectedPlaces.push_back(placeOf[size_t(i)]);
        DataGrid wanted;
        setUpGrid(wanted);
        fillGrid(wanted, sortedLines);
        selectAndShow(wanted, selectedPlaces, CurrentPlace);
        wanted.DrawGrid(true);
        wantedRows = rowsPicture(wanted);
    }

    // Each run starts from the same unsorted list: a grid filled anew and shown with the same
    // rows selected, its picture blanked so that a sort that paints nothing shows, the row
    // numbers in their order and the keys' values unread.
    std::unique_ptr<DataGrid> grid;
    std::vector<int> order;
    std::vector<double> read;
    const auto reset = [&] {
        grid = std::make_unique<DataGrid>();
        setUpGrid(*grid);
        fillGrid(*grid, lines);
        selectAndShow(*grid, selected, current);
        const_cast<QImage &>(grid->image()).fill(Qt::magenta);
        order.resize(keys.size());
        std::iota(order.begin(), order.end(), 0);
        read.assign(keys.size(), -1);
    };
    QHash<QString, int> byCode;
    for (size_t i = 0; i < rows.size(); ++i)
        byCode.insert(rows[i][UniqueColumn], int(i));
    // The keys come in std::stable_sort's order, every row shows once, whole, and rows of equal
    // keys stand in the original's order.
    const auto check = [&](size_t side) {
        if (side == 1) {
            Bench::require(order == sorted, "std::stable_sort gave another order than its first");
            return;
        }
        Bench::require(grid->RowCount() == int(keys.size()), "the sorted grid holds another number of rows");
        std::vector<bool> seen(keys.size(), false);
        for (int r = 0; r < grid->RowCount(); ++r) {
            const int source = byCode.value(grid->CellText(r, UniqueColumn), -1);
            bool whole = source >= 0 && !seen[size_t(source)];
            for (int c = 0; whole && c < Columns; ++c)
                whole = grid->CellText(r, c) == rows[size_t(source)][size_t(c)];
            if (!whole || grid->CellText(r, column) != keys[size_t(sorted[size_t(r)])])
                Bench::require(false, QStringLiteral("row %1 of the sorted grid shows \"%2\", std::stable_sort's key "
                                                     "there is \"%3\"%4")
                                          .arg(QString::number(r), grid->CellText(r, column), keys[size_t(sorted[size_t(r)])],
                                               whole ? QString() : QStringLiteral(", and the row is not one of the list, whole and once")));
            seen[size_t(source)] = true;
            const int wanted = original[size_t(r)];
            if (source != wanted)
                Bench::require(false, QStringLiteral("row %1 of the sorted grid holds the row of code %2 (key \"%3\"), "
                                                     "the original's order of equal keys puts the row of code %4 there")
                                          .arg(QString::number(r), rows[size_t(source)][UniqueColumn], grid->CellText(r, column),
                                               rows[size_t(wanted)][UniqueColumn]));
            if (grid->ItemSelected(r) != selectedCodes.contains(rows[size_t(source)][UniqueColumn]))
                Bench::require(false, QStringLiteral("row %1 of the sorted grid (code %2) is %3selected, before the sort it was %4")
                                          .arg(QString::number(r), rows[size_t(source)][UniqueColumn],
                                               grid->ItemSelected(r) ? QString() : QStringLiteral("not "),
                                               grid->ItemSelected(r) ? QStringLiteral("not") : QStringLiteral("selected")));
        }
        const int row = grid->Row();
        if (row != CurrentPlace)
            Bench::require(false, QStringLiteral("the current row after the sort is row %1 (code %2), the row of code %3 was current "
                                                 "and stands at row %4")
                                      .arg(QString::number(row), row >= 0 ? grid->CellText(row, UniqueColumn) : QStringLiteral("none"),
                                           rows[size_t(current)][UniqueColumn], QString::number(CurrentPlace)));
        const QString difference = Bench::pictureDifference(rowsPicture(*grid), wantedRows);
        Bench::require(difference.isEmpty(),
                       QStringLiteral("the rows the sort painted are not the sorted rows as they must show: ") + difference);
    };
    for (const QString &key : keys) {
        bool number = false;
        key.toDouble(&number);
        Bench::require(kind == Keys::Text || (kind == Keys::Number && number)
                           || (kind == Keys::Date && QDate::fromString(key, QStringLiteral("MM/dd/yyyy")).isValid()),
                       QStringLiteral("the key \"%1\" does not read as its column's keys do").arg(key));
    }
    Bench::nameSides({"DataGrid sort", "std::stable_sort"});
    const std::vector<std::vector<double>> times = Bench::interleavedTimes(
        Runs,
        {[&] { grid->ColSort(column); },
         [&] {
             // Numbers and dates are read from their texts first, as the grid reads them.
             if (kind != Keys::Text)
                 for (size_t i = 0; i < keys.size(); ++i)
                     read[i] = kind == Keys::Number ? keys[i].toDouble() : dateValue(keys[i]);
             std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                 return kind == Keys::Text ? keys[size_t(a)] < keys[size_t(b)] : read[size_t(a)] < read[size_t(b)];
             });
         }},
        reset, 1, check);
    return {Bench::median(times[0]), Bench::median(times[1]), Bench::medianRatio(times[0], times[1])};
}

// ---- painting --------------------------------------------------------------------------------

// The text a cell's picture shows: how far each pixel darkens the cell's background toward black
// (the background the most common grey of the pixel's line in the cell, for a heading's may shade
// from line to line), kept clear of the cell's edges where lines are drawn, in the box the pixels
// at least half dark fill (empty when there are none), and where that box stands. The same text
// in the same font shows the same, wherever in its cell and on whatever background a picture
// places it; the edges of its letters may blend with the background a little differently.
struct Ink
{
    QRect place; // the box in the picture
    std::vector<float> cover; // line by line within the box, 0 the background, 1 black
    int dark = 0;

    bool matches(const Ink &other) const
    {
        if (place.size() != other.place.size())
            return false;
        for (size_t i = 0; i < cover.size(); ++i)
            if (std::abs(cover[i] - other.cover[i]) > 0.25f)
                return false;
        return true;
    }
    QString described() const
    {
        return place.isEmpty() ? QStringLiteral("no text")
                               : QStringLiteral("a text of %1 x %2 pixels, %3 of them dark")
                                     .arg(place.width())
                                     .arg(place.height())
                                     .arg(dark);
    }
    // Where the text stands across its cell, as its alignment places it: its left end from the
    // cell's left edge, its right end from the right edge, or its middle from the cell's middle.
    int across(const QRect &cell, qint32 alignment) const
    {
        switch (alignment) {
        case 5: return (place.left() + place.right() - cell.left() - cell.right()) / 2;
        case 6: return cell.right() - place.right();
        default: return place.left() - cell.left();
        }
    }
};

// The ink of a cell's part that the picture shows.
Ink inkOf(const QImage &image, const QRect &cell)
{
    const QRect r = (cell & image.rect()).adjusted(1, 1, -1, -1);
    std::vector<int> background(size_t(std::max(0, r.height())));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::array<int, 256> greys{};
        for (int x = r.left(); x <= r.right(); ++x)
            ++greys[size_t(qGray(image.pixel(x, y)))];
        background[size_t(y - r.top())] = int(std::max_element(greys.begin(), greys.end()) - greys.begin());
    }
    const auto cover = [&](int x, int y) {
        const int bg = std::max(1, background[size_t(y - r.top())]);
        return std::clamp(1.0f - float(qGray(image.pixel(x, y))) / float(bg), 0.0f, 1.0f);
    };
    Ink ink;
    int left = r.right() + 1, top = r.bottom() + 1, right = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (cover(x, y) >= 0.5f) {
                ++ink.dark;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return ink;
    ink.place = QRect(QPoint(left, top), QPoint(right, bottom));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.cover.push_back(cover(x, y));
    return ink;
}

// The text of a cell or heading in the grid's picture against the view's: the same ink, placed
// across the cell as the column's alignment places it, within five pixels (the grid keeps a
// heading's text clear of where its sort arrow goes, the view keeps its grid line inside the
// cell; a text aligned otherwise stands tens of pixels away); `where` names it. Whether the
// grid's cell shows text at all.
bool requireTheSameText(const QImage &grid, const QRect &gridCell, const QImage &view, const QRect &viewCell, int column,
                        const QString &where)
{
    const Ink shown = inkOf(grid, gridCell), plain = inkOf(view, viewCell);
    if (!shown.matches(plain))
        Bench::require(false, QStringLiteral("%1: the grid's picture shows %2, the view's %3")
                                  .arg(where, shown.described(), plain.described()));
    const qint32 alignment = Alignment[column];
    const int gridAcross = shown.across(gridCell, alignment), viewAcross = plain.across(viewCell, alignment);
    if (!shown.place.isEmpty() && std::abs(gridAcross - viewAcross) > 5)
        Bench::require(false, QStringLiteral("%1: the grid's text stands %2 pixels from its cell's %4, the view's %3")
                                  .arg(where)
                                  .arg(gridAcross)
                                  .arg(viewAcross)
                                  .arg(QLatin1String(alignment == 5 ? "middle" : alignment == 6 ? "right edge" : "left edge")));
    return !shown.place.isEmpty();
}

struct PaintTimes
{
    double grid = 0, view = 0, ratio = 0;
};

PaintTimes timePaint(const std::vector<RowTexts> &rows, const std::vector<QString> &lines)
{
    DataGrid grid;
    setUpGrid(grid);
    fillGrid(grid, lines);
    PlainModel model;
    model.rows = rows;
    QTableView view;
    setUpView(view, model);
    grid.show();
    view.show();
    QApplication::processEvents();

    // The grid shows its last row in part, a little more than half of it, and the view shows its
    // rows over as many pixels, less the pixels its texts stand higher in their cells, so that
    // both cut the texts of that row at the same line.
    const auto rowsArea = [&] { return grid.viewport()->height() - grid.HeaderHeightPx(); };
    constexpr int LastRowShown = 9;
    grid.resize(grid.width(), grid.height() + (LastRowShown - rowsArea() % RowHeight + RowHeight) % RowHeight);
    QApplication::processEvents();
    grid.DrawGrid(true);
    QImage firstCells(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&firstCells);
    const QRect firstViewCell = view.visualRect(model.index(0, 0));
    const int higher = inkOf(grid.image(), QRect(0, grid.RowTop(0), ColumnWidth, RowHeight)).place.top() - grid.RowTop(0)
                       - (inkOf(firstCells, firstViewCell).place.top() - firstViewCell.top());
    view.resize(view.width(), view.height() + rowsArea() - higher - view.viewport()->height());
    QApplication::processEvents();

    // Both show the same rows of the same sizes, the last in part.
    const int gridRows = (rowsArea() + RowHeight - 1) / RowHeight;
    const int viewRows = view.rowAt(view.viewport()->height() - 1) + 1;
    Bench::require(rowsArea() % RowHeight == LastRowShown && view.viewport()->height() == rowsArea() - higher
                       && std::abs(higher) <= 2,
                   "the grid does not show its last row in part as the view does");
    Bench::require(gridRows > 20 && gridRows == viewRows, "the grid and the view show other rows");
    Bench::require(view.rowHeight(0) == grid.RowHeightPx() && view.columnWidth(3) == ColumnWidth,
                   "the grid and the view have other sizes");

    // The grid draws its picture, headings and cells, and shows it; the view paints its
    // headings and its cells on images of their own. Every picture starts blank before every
    // paint, so that a paint that draws nothing leaves no earlier picture to pass the check.
    QHeaderView *header = view.horizontalHeader();
    QImage viewHeadings(header->viewport()->size(), QImage::Format_RGB32);
    QImage viewCells(view.viewport()->size(), QImage::Format_RGB32);
    const auto blank = [&] {
        const_cast<QImage &>(grid.image()).fill(Qt::magenta);
        viewHeadings.fill(Qt::magenta);
        viewCells.fill(Qt::magenta);
    };
    const auto paintGrid = [&] {
        grid.DrawGrid(true);
        grid.viewport()->repaint();
    };
    const auto paintView = [&] {
        header->viewport()->render(&viewHeadings);
        view.viewport()->render(&viewCells);
    };

    // The plain way's pictures, painted before the rounds; the grid's first (the warm-up's) must
    // show the same text as they do, placed as they place it, in every heading and in every cell
    // in sight, the last row's shown part too.
    blank();
    paintView();
    const QImage plainHeadings = viewHeadings, plainCells = viewCells;
    const auto requireTheViewsTexts = [&](const QImage &picture) {
        for (int c = 0; c < Columns; ++c)
            requireTheSameText(picture, QRect(grid.ColLeft(c), 0, ColumnWidth, grid.HeaderHeightPx()), plainHeadings,
                               QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->viewport()->height()),
                               c, QStringLiteral("heading %1 (\"%2\")").arg(c).arg(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
        int lastRowTexts = 0;
        for (int r = 0; r < gridRows; ++r) {
            const bool last = r == gridRows - 1;
            for (int c = 0; c < Columns; ++c) {
                const QRect gridCell(grid.ColLeft(c), grid.RowTop(r), ColumnWidth, grid.RowHeightPx());
                const QRect viewCell = view.visualRect(model.index(r, c));
                const bool text = requireTheSameText(
                    picture, gridCell, plainCells, viewCell, c,
                    QStringLiteral("row %1%2, column %3 (\"%4\")")
                        .arg(QString::number(r), last ? QStringLiteral(" (shown in part)") : QString(), QString::number(c),
                             rows[size_t(r)][size_t(c)]));
                if (last && text)
                    ++lastRowTexts;
            }
        }
        Bench::require(lastRowTexts == Columns, "the texts of the row shown in part do not show");
    };

    // Every later picture is the first of its side again.
    QImage firstGrid;
    const auto check = [&](size_t side) {
        if (side == 1) {
            Bench::require(viewHeadings == plainHeadings && viewCells == plainCells,
                           "the view's picture differs from its first");
        } else if (firstGrid.isNull()) {
            requireTheViewsTexts(grid.image());
            firstGrid = grid.image();
        } else {
            Bench::require(grid.image() == firstGrid, "the grid's picture differs from its first");
        }
    };
    constexpr int Repaints = 20;
    Bench::nameSides({"DataGrid paint", "QTableView paint"});
    const std::vector<std::vector<double>> times =
        Bench::interleavedTimes(7, {paintGrid, paintView}, blank, Repaints, check);
    return {Bench::median(times[0]), Bench::median(times[1]), Bench::medianRatio(times[0], times[1])};
}

// ---- removing scattered rows -----------------------------------------------------------------

// Walks the list from the top and removes every marked row, as the payroll report's view filter
// does: on a shown grid, Redraw off during the walk, then the one repaint of the rows left
// (untimed: it costs the same at any size). The rows left are the unmarked ones in their order.
// Whatever its size, the list is read from memory, not from the caches the fill just warmed: a
// list of 10,000 rows would otherwise be read from the cache and one of 100,000 from memory,
// and their times would tell the machine's caches apart rather than the work growing with the
// rows.
double removeMarked(const std::vector<RowTexts> &rows, const std::vector<QString> &lines, const QString &run)
{
    DataGrid grid;
    setUpGrid(grid);
    fillGrid(grid, lines);
    grid.show();
    QApplication::processEvents();
    Bench::evictCaches();
    const double ms = Bench::timeMs([&] {
        grid.setRedraw(false);
        for (int row = 0; row < grid.RowCount();) {
            if (grid.CellText(row, MarkColumn) == QLatin1String("0"))
                grid.RemoveItem(row);
            else
                ++row;
        }
    });
    grid.Refresh();
    grid.setRedraw(true);
    int kept = 0;
    for (const RowTexts &r : rows) {
        if (r[MarkColumn] == QLatin1String("0"))
            continue;
        if (kept >= grid.RowCount() || grid.CellText(kept, UniqueColumn) != r[UniqueColumn])
            Bench::require(false, run + QStringLiteral(": row %1 left is not the unmarked row %2 of the list")
                                            .arg(QString::number(kept), r[UniqueColumn]));
        ++kept;
    }
    Bench::require(kept == grid.RowCount() && kept < int(rows.size()) * 95 / 100,
                   run + QStringLiteral(": %1 rows left, %2 unmarked").arg(grid.RowCount()).arg(kept));
    return ms;
}

// ---- the payroll report's view filter ----------------------------------------------------------

enum PayrollColumn { Signature, Name, Salary, Deductions, Net };
constexpr int Persons = 10000;

// The report's list as built: a name and three amounts per person, every tenth person (scattered)
// with a net below zero, whom the view "with salary" takes out.
struct PayrollList
{
    std::vector<QString> lines;
    QStringList kept; // the names the view leaves, in order

    PayrollList()
    {
        std::vector<int> order(Persons);
        std::iota(order.begin(), order.end(), 0);
        std::mt19937 random(2024);
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < Persons; ++i) {
            const QString name = QStringLiteral("Employee %1").arg(i, 5, 10, QLatin1Char('0'));
            const bool shortOne = order[size_t(i)] % 10 == 3;
            lines.push_back(QStringLiteral("\t%1\t1,250.50\t%2\t%3")
                                .arg(name, shortOne ? QStringLiteral("1,450.50") : QStringLiteral("300.00"),
                                     shortOne ? QStringLiteral("-200.00") : QStringLiteral("950.50")));
            if (!shortOne)
                kept.append(name);
        }
    }

    void fill(DataGrid &grid) const
    {
        grid.setRedraw(false);
        grid.Clear();
        for (const QString &line : lines)
            grid.AddItem(line);
        grid.setRedraw(true);
        grid.Refresh();
    }

    bool leftIn(const DataGrid &grid) const
    {
        if (grid.RowCount() != kept.size())
            return false;
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.CellText(r, Name) != kept[r])
                return false;
        return true;
    }
};

// The same walk as the filter's, with Redraw off, and one repaint at its end.
void walkWithRedrawOff(DataGrid &grid)
{
    grid.setRedraw(false);
    for (int row = 0; row < grid.RowCount();) {
        const PayrollReport::RowCells cells{grid.CellText(row, Salary), grid.CellText(row, Deductions),
                                            grid.CellText(row, Net)};
        if (PayrollReport::keeps(PayrollReport::View::WithSalary, cells))
            ++row;
        else
            grid.RemoveItem(row);
    }
    grid.Refresh();
    grid.setRedraw(true);
}

struct ViewTimes
{
    double view = 0, walk = 0, ratio = 0;
};

// The report shown in a folder of its own, its list filled anew before every run.
ViewTimes timePayrollView()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Database"));
    AppFolder::setPath(folder.path());
    Bench::require(LocalDb::open(), "the local database did not open");
    frmPayrollReport report;
    report.show();
    QApplication::processEvents();
    DataGrid &grid = *report.findChild<DataGrid *>(QStringLiteral("listEntries"));
    const PayrollList list;
    const auto refill = [&] {
        list.fill(grid);
        Bench::evictCaches();
    };

    Bench::nameSides({"view filter", "walk with Redraw off"});
    const std::vector<std::vector<double>> times = Bench::interleavedTimes(
        7, {[&] { report.ViewWSalary(); }, [&] { walkWithRedrawOff(grid); }}, refill, 1,
        [&](size_t) { Bench::require(list.leftIn(grid), "the list left holds other rows than the persons with salary"); });
    return {Bench::median(times[0]), Bench::median(times[1]), Bench::medianRatio(times[0], times[1])};
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    // Texts fitted to whole pixels, so that a text centred or set to the right at any fraction of
    // a pixel shows the same pixels in the grid as in the view, and the pictures compare ink by ink.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--fill"))
        return fillChild(args.at(2), args.at(3).toInt());

    const std::array<std::vector<Fill>, 2> fills = timeFills();
    auto figures = [](const std::vector<Fill> &side, double Fill::*field) {
        std::vector<double> v;
        for (const Fill &f : side)
            v.push_back(f.*field);
        return v;
    };
    const std::vector<double> fillGridMs = figures(fills[0], &Fill::ms), fillPlainMs = figures(fills[1], &Fill::ms);
    const std::vector<double> memGrid = figures(fills[0], &Fill::bytes), memPlain = figures(fills[1], &Fill::bytes);

    const std::vector<RowTexts> rows = gridRows(Rows);
    const std::vector<QString> lines = linesOf(rows);
    const SortTimes unique = timeSort(rows, lines, UniqueColumn, Keys::Text);
    const SortTimes repeated = timeSort(rows, lines, RepeatedColumn, Keys::Text);
    const SortTimes numbers = timeSort(rows, lines, NumberColumn, Keys::Number);
    const SortTimes dates = timeSort(rows, lines, DateColumn, Keys::Date);
    const PaintTimes paint = timePaint(rows, lines);

    const std::vector<RowTexts> smallRows = gridRows(Rows / 10);
    const std::vector<QString> smallLines = linesOf(smallRows);
    // A run walks 3 large lists or 30 small ones (each filled anew), so that both are timed
    // over the same number of rows.
    auto removeRun = [&](const std::vector<RowTexts> &r, const std::vector<QString> &l, int lists, int round) {
        double ms = 0;
        for (int i = 0; i < lists; ++i)
            ms += removeMarked(r, l,
                               Bench::roundName(round)
                                   + QStringLiteral(", removal from %1 rows, list %2").arg(r.size()).arg(i + 1));
        return ms / lists;
    };
    std::vector<double> removeSmall, removeLarge;
    removeRun(smallRows, smallLines, 30, 0);
    removeRun(rows, lines, 3, 0);
    for (int i = 1; i <= 7; ++i) {
        removeSmall.push_back(removeRun(smallRows, smallLines, 30, i));
        removeLarge.push_back(removeRun(rows, lines, 3, i));
    }

    const ViewTimes view = timePayrollView();

    const double MiB = 1024.0 * 1024.0;
    std::printf("medians of interleaved runs; times in ms, memory in MiB of heap\n");
    std::printf("fill %d rows (fresh process)  DataGrid %8.2f | QAbstractTableModel over std::vector %8.2f\n", Rows,
                Bench::median(fillGridMs), Bench::median(fillPlainMs));
    std::printf("heap held after the fill       DataGrid %8.2f | QAbstractTableModel over std::vector %8.2f\n",
                Bench::median(memGrid) / MiB, Bench::median(memPlain) / MiB);
    std::printf("sort by unique texts           DataGrid %8.2f | std::stable_sort of the keys %8.2f\n", unique.grid,
                unique.stdSort);
    std::printf("sort by a column of 8 values   DataGrid %8.2f | std::stable_sort of the keys %8.2f\n", repeated.grid,
                repeated.stdSort);
    std::printf("sort by a column of numbers    DataGrid %8.2f | std::stable_sort of the keys read %8.2f\n", numbers.grid,
                numbers.stdSort);
    std::printf("sort by a column of dates      DataGrid %8.2f | std::stable_sort of the keys read %8.2f\n", dates.grid,
                dates.stdSort);
    std::printf("repaint 1000 x 800             DataGrid %8.3f | QTableView of the same sizes %8.3f\n", paint.grid,
                paint.view);
    std::printf("remove 10%% scattered rows      %d rows %8.2f | %d rows %8.2f\n", Rows / 10,
                Bench::median(removeSmall), Rows, Bench::median(removeLarge));
    std::printf("payroll view of %d persons     view filter %8.2f | walk with Redraw off %8.2f\n", Persons, view.view,
                view.walk);

    Bench::ratio("grid_fill_vs_vector", Bench::medianRatio(fillGridMs, fillPlainMs), 1.3);
    Bench::ratio("grid_memory_vs_vector", Bench::medianRatio(memGrid, memPlain), 1.0);
    Bench::ratio("grid_sort_unique_vs_stdsort", unique.ratio, 2);
    Bench::ratio("grid_sort_repeated_vs_stdsort", repeated.ratio, 2);
    Bench::ratio("grid_sort_numbers_vs_stdsort", numbers.ratio, 2);
    Bench::ratio("grid_sort_dates_vs_stdsort", dates.ratio, 2);
    Bench::ratio("grid_paint_vs_tableview", paint.ratio, 0.6);
    Bench::ratio("grid_remove_scattered_growth_10x", Bench::medianRatio(removeLarge, removeSmall), 13);
    Bench::ratio("payroll_view_vs_walk", view.ratio, 1.5);
    return Bench::finish();
}
