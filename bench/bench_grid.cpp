// Times the data grid against Qt's own models on the same data: filling, sorting by a text
// column, reading every cell, the heap the rows take, and repainting a 1,000 x 800 view.
// Run: pb_bench_grid (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "DataGrid.h"
#include "bench_support.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Columns = Bench::SampleColumns;
using RowTexts = Bench::SampleRow;

class PlainModel : public QAbstractTableModel
{
public:
    std::vector<RowTexts> rows;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return rows[size_t(index.row())][size_t(index.column())];
    }
    void fill(const std::vector<RowTexts> &source)
    {
        beginResetModel();
        rows.reserve(source.size());
        for (const RowTexts &r : source)
            rows.push_back(r);
        endResetModel();
    }
};

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

struct Figures
{
    double fillGrid, fillStd, fillPlain;
    double sortGrid, sortProxy, sortStd;
    double readGrid, readStd, readPlain;
    double memGrid, memStd, memPlain; // MiB
    double paintGrid = 0, paintView = 0;
};

Figures run(int count, bool paint)
{
    Figures f{};
    const std::vector<RowTexts> rows = Bench::sampleRows(count);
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

    // DataGrid
    size_t before = heapInUse();
    auto grid = std::make_unique<DataGrid>();
    grid->resize(1000, 800);
    for (int c = 0; c < Columns; ++c)
        grid->AddColumn(QStringLiteral("Col %1").arg(c), 120);
    QElapsedTimer t;
    t.start();
    grid->setRedraw(false);
    for (const QString &line : lines)
        grid->AddItem(line);
    grid->setRedraw(true);
    f.fillGrid = Bench::ms(t);
    f.memGrid = double(heapInUse() - before) / (1024.0 * 1024.0);

    t.restart();
    grid->ColSort(0);
    f.sortGrid = Bench::ms(t);

    t.restart();
    qsizetype total = 0;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < Columns; ++c)
            total += grid->CellText(r, c).size();
    f.readGrid = Bench::ms(t);

    // QStandardItemModel
    before = heapInUse();
    auto std = std::make_unique<QStandardItemModel>(0, Columns);
    t.restart();
    for (const RowTexts &r : rows) {
        QList<QStandardItem *> items;
        items.reserve(Columns);
        for (const QString &s : r)
            items.append(new QStandardItem(s));
        std->appendRow(items);
    }
    f.fillStd = Bench::ms(t);
    f.memStd = double(heapInUse() - before) / (1024.0 * 1024.0);

    QSortFilterProxyModel proxy;
    proxy.setSourceModel(std.get());
    t.restart();
    proxy.sort(0);
    f.sortProxy = Bench::ms(t);

    t.restart();
    for (int r = 0; r < std->rowCount(); ++r)
        for (int c = 0; c < Columns; ++c)
            total += std->item(r, c)->text().size();
    f.readStd = Bench::ms(t);

    t.restart();
    std->sort(0);
    f.sortStd = Bench::ms(t);

    // A plain table model under a QTableView
    before = heapInUse();
    auto plain = std::make_unique<PlainModel>();
    QTableView view;
    view.resize(1000, 800);
    view.setModel(plain.get());
    t.restart();
    plain->fill(rows);
    f.fillPlain = Bench::ms(t);
    f.memPlain = double(heapInUse() - before) / (1024.0 * 1024.0);

    t.restart();
    for (int r = 0; r < plain->rowCount(); ++r)
        for (int c = 0; c < Columns; ++c)
            total += plain->data(plain->index(r, c), Qt::DisplayRole).toString().size();
    f.readPlain = Bench::ms(t);

    if (paint) {
        grid->show();
        view.show();
        QApplication::processEvents();
        constexpr int rounds = 30;
        grid->DrawGrid(true);
        grid->viewport()->repaint();
        t.restart();
        for (int i = 0; i < rounds; ++i) {
            grid->DrawGrid(true);
            grid->viewport()->repaint();
        }
        f.paintGrid = Bench::ms(t) / rounds;
        view.viewport()->repaint();
        t.restart();
        for (int i = 0; i < rounds; ++i)
            view.viewport()->repaint();
        f.paintView = Bench::ms(t) / rounds;
    }
    if (total < 0)
        std::printf("impossible\n");
    return f;
}

void line(const char *what, int count, double grid, const char *base1, double b1, const char *base2 = nullptr, double b2 = 0)
{
    std::printf("%-8s %7d rows  DataGrid %9.2f  | %-26s %9.2f  ratio %5.2f", what, count, grid, base1, b1, grid / b1);
    if (base2)
        std::printf("  | %-22s %9.2f  ratio %5.2f", base2, b2, grid / b2);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);

    std::printf("times in ms, memory in MiB of heap; ratio = DataGrid / baseline\n");
    const Figures small = run(10000, false);
    const Figures large = run(100000, true);
    for (const auto &[count, f] : {std::pair{10000, small}, std::pair{100000, large}}) {
        line("fill", count, f.fillGrid, "QStandardItemModel", f.fillStd, "QAbstractTableModel", f.fillPlain);
        line("sort", count, f.sortGrid, "QSortFilterProxyModel", f.sortProxy, "QStandardItemModel", f.sortStd);
        line("read", count, f.readGrid, "QStandardItemModel", f.readStd, "QAbstractTableModel", f.readPlain);
        line("memory", count, f.memGrid, "QStandardItemModel", f.memStd, "QAbstractTableModel", f.memPlain);
    }
    line("paint", 100000, large.paintGrid, "QTableView repaint", large.paintView);
    std::printf("growth 100,000 / 10,000 rows: fill %.2f, sort %.2f, read %.2f\n", large.fillGrid / small.fillGrid,
                large.sortGrid / small.sortGrid, large.readGrid / small.readGrid);
    Bench::ratio("grid_fill_100000_rows_vs_qstandarditemmodel", large.fillGrid / large.fillStd, 0.5);
    Bench::ratio("grid_fill_100000_vs_10000_rows", large.fillGrid / small.fillGrid, 12);
    Bench::ratio("grid_sort_100000_rows_vs_qsortfilterproxymodel", large.sortGrid / large.sortProxy, 1);
    Bench::ratio("grid_memory_100000_rows_vs_qstandarditemmodel", large.memGrid / large.memStd, 1);
    Bench::ratio("grid_paint_vs_qtableview", large.paintGrid / large.paintView, 2);
    return 0;
}
