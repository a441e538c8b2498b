// Times the Excel copy of a list (GridExport::writeGrid over a DataGrid of 100,002 cells: dates,
// plates, customers, counts and amounts as the trip lists show them) against the plain way of
// writing the same workbook: a bare libxlsxwriter loop in constant-memory mode over the same
// cells prepared beforehand (numbers, dates and texts with their number formats and column
// widths). Times: one process holding both inputs, a warm-up of each, then 7 interleaved runs of
// each; the two workbooks of a round must hold the same sheet (cells, formats, widths) before
// its times count; medians are compared. Memory: each side in 3 fresh child processes, which
// report how far their peak resident memory rose above what they held before the write
// (Linux: the peak is reset through /proc/self/clear_refs, and a process whose peak did not
// reset fails the benchmark); medians are compared.
// Run: pb_bench_gridexport (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "DataGrid.h"
#include "GridExport.h"
#include "VbRuntime.h"
#include "bench_support.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 6;
constexpr int Rows = 100000 / Columns + 1; // 100,002 cells
constexpr int Widened = 3;                 // the trip lists widen sheet column 3
constexpr int Rounds = 7;
constexpr int MemoryRuns = 3;

// A cell as Excel makes it of the list's text.
struct Cell
{
    enum Kind { Text, Number, Date } kind = Text;
    std::string utf8;
    double number = 0;
    lxw_datetime date{};
    int format = -1; // index into List::formats; -1 is General
};

struct List
{
    QStringList headings;
    std::vector<QString> texts;       // row by row
    std::vector<Cell> cells;          // the same, row by row
    std::vector<std::string> formats; // in the order of first use
    std::vector<double> widths;       // per column, 0 for the default
};

int formatIndex(List &list, const char *pattern)
{
    for (size_t i = 0; i < list.formats.size(); ++i)
        if (list.formats[i] == pattern)
            return int(i);
    list.formats.emplace_back(pattern);
    return int(list.formats.size()) - 1;
}

List makeList()
{
    static const char *const customers[] = {"Abacus", "Zeta Foods", "Reyes Trading", "Mendoza Farms", "Cruz & Sons"};
    List list;
    list.headings = QStringList{"        Date", "    Plate", "      Custumer", "    Cases", "  Amount", "   Salary"};
    list.texts.reserve(size_t(Rows) * Columns);
    list.cells.reserve(size_t(Rows) * Columns);
    list.widths.assign(Columns, 0);
    list.widths[Widened - 1] = 30;
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto add = [&list](int column, const QString &text, Cell cell) {
        cell.utf8 = text.toStdString();
        // A number or date wider than Excel's default column widens it, as typing it would.
        if (cell.kind != Cell::Text && text.size() > 8)
            list.widths[size_t(column)] = std::max(list.widths[size_t(column)], double(text.size() + 1));
        list.texts.push_back(text);
        list.cells.push_back(std::move(cell));
    };
    auto money = [&](int column) {
        const double value = double(qint64(next() % 10000000) - 500000) / 100;
        add(column, Vb::format(value, QStringLiteral("###,###.00")),
            Cell{Cell::Number, {}, value, {}, formatIndex(list, "#,###.00")});
    };
    for (int r = 0; r < Rows; ++r) {
        const int month = 1 + int(next() % 12), day = 1 + int(next() % 28);
        add(0, QStringLiteral("%1/%2/2024").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0')),
            Cell{Cell::Date, {}, 0, {2024, month, day, 0, 0, 0}, formatIndex(list, "mm/dd/yyyy")});
        add(1, QStringLiteral("ABC-%1").arg(next() % 1000, 3, 10, QLatin1Char('0')), Cell{});
        add(2, QStringLiteral("%1   (%2)").arg(QLatin1String(customers[next() % 5])).arg(1 + next() % 9), Cell{});
        const int cases = 1 + int(next() % 3000);
        add(3, Vb::format(cases, QStringLiteral("###,###")),
            Cell{Cell::Number, {}, double(cases), {}, cases >= 1000 ? formatIndex(list, "#,###") : -1});
        money(4);
        money(5);
    }
    return list;
}

void bareLoop(const List &list, const QString &path)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    std::vector<lxw_format *> formats;
    for (const std::string &pattern : list.formats) {
        formats.push_back(workbook_add_format(book));
        format_set_num_format(formats.back(), pattern.c_str());
    }
    for (int c = 0; c < Columns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), list.headings[c].toUtf8().constData(), nullptr);
    for (size_t i = 0; i < list.cells.size(); ++i) {
        const Cell &cell = list.cells[i];
        const auto row = lxw_row_t(i / Columns + 1);
        const auto col = lxw_col_t(i % Columns);
        lxw_format *format = cell.format < 0 ? nullptr : formats[size_t(cell.format)];
        switch (cell.kind) {
        case Cell::Text: worksheet_write_string(sheet, row, col, cell.utf8.c_str(), nullptr); break;
        case Cell::Number: worksheet_write_number(sheet, row, col, cell.number, format); break;
        case Cell::Date: {
            lxw_datetime date = cell.date;
            worksheet_write_datetime(sheet, row, col, &date, format);
            break;
        }
        }
    }
    for (int c = 0; c < Columns; ++c)
        if (list.widths[size_t(c)] > 0)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), list.widths[size_t(c)], nullptr);
    workbook_close(book);
}

// The input of both sides: the list as prepared cells and as the grid a window fills.
struct Input
{
    List list = makeList();
    DataGrid grid;

    Input()
    {
        for (const QString &h : list.headings)
            grid.AddColumn(h, 80);
        grid.setRedraw(false);
        for (int r = 0; r < Rows; ++r) {
            QStringList row;
            for (int c = 0; c < Columns; ++c)
                row.append(list.texts[size_t(r) * Columns + size_t(c)]);
            grid.AddItem(row.join(u'\t'));
        }
        grid.setRedraw(true);
    }

    bool write(bool exporter, const QString &path)
    {
        if (exporter)
            return GridExport::writeGrid(grid, Widened, path);
        bareLoop(list, path);
        return true;
    }
};

// One write in this fresh process; prints how far the peak resident memory rose, in MiB. Fails
// when the peak could not be reset or the workbook was not written.
int memoryChild(bool exporter, const QString &path)
{
    Input input;
    QFile::remove(path);
    bool written = false;
    const qint64 kib = Bench::peakGrowthKiB([&] { written = input.write(exporter, path); });
    if (kib < 0 || !written)
        return 1;
    std::printf("%.3f\n", double(kib) / 1024.0);
    return 0;
}

// The figure of a fresh process; -1 when it failed, whatever it printed.
double memoryOf(bool exporter, const QString &path)
{
    const QByteArray out =
        Bench::runSelf({QStringLiteral("--memory"), exporter ? QStringLiteral("export") : QStringLiteral("loop"), path});
    bool ok = false;
    const double mib = out.trimmed().toDouble(&ok);
    return ok ? mib : -1;
}

// The sheet of a workbook as one text: its cells, formats and widths (the sheet and its styles),
// with the number of cells, read by Python's zip module. Empty when it cannot be read.
QByteArray sheetOf(const QString &path)
{
    static const char *script = R"(
import hashlib, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
sheet, styles = z.read("xl/worksheets/sheet1.xml"), z.read("xl/styles.xml")
print(sheet.count(b"<c "), hashlib.sha256(sheet + styles).hexdigest())
)";
    return Bench::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path})
        .trimmed();
}

bool sameSheets(const QString &exported, const QString &loop)
{
    const QByteArray a = sheetOf(exported), b = sheetOf(loop);
    const QByteArray cells = QByteArray::number(qint64(Rows + 1) * Columns);
    if (a.isEmpty() || a != b || !a.startsWith(cells + ' ')) {
        std::fprintf(stderr, "workbooks differ: export [%s], loop [%s], %s cells expected\n", a.constData(), b.constData(),
                     cells.constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(std::strcmp(argv[2], "export") == 0, QString::fromLocal8Bit(argv[3]));

    QTemporaryDir dir;
    const QString exportPath = dir.filePath(QStringLiteral("export.xlsx"));
    const QString loopPath = dir.filePath(QStringLiteral("loop.xlsx"));

    std::vector<double> exportMs, loopMs;
    {
        Input input;
        for (int round = -1; round < Rounds; ++round) { // -1: the warm-up
            double e = 0, l = 0;
            bool written = true;
            for (bool exporter : {round % 2 != 0, round % 2 == 0}) {
                const QString &path = exporter ? exportPath : loopPath;
                QFile::remove(path);
                const double ms = Bench::timeMs([&] { written = input.write(exporter, path) && written; });
                (exporter ? e : l) = ms;
            }
            if (!written || !sameSheets(exportPath, loopPath)) {
                std::fprintf(stderr, "round %d: the workbooks are not the same\n", round);
                return 1;
            }
            if (round >= 0) {
                exportMs.push_back(e);
                loopMs.push_back(l);
            }
        }
    }
    std::vector<double> exportMiB, loopMiB;
    for (int run = 0; run < MemoryRuns; ++run) {
        loopMiB.push_back(memoryOf(false, loopPath));
        exportMiB.push_back(memoryOf(true, exportPath));
        if (loopMiB.back() < 0 || exportMiB.back() < 0 || !sameSheets(exportPath, loopPath)) {
            std::fprintf(stderr, "memory run %d failed\n", run);
            return 1;
        }
    }

    const double e = Bench::median(exportMs), l = Bench::median(loopMs);
    const double em = Bench::median(exportMiB), lm = Bench::median(loopMiB);
    std::printf("%d cells (%d rows x %d columns); medians: time of %d interleaved runs after a warm-up, peak memory "
                "of %d fresh processes\n",
                Rows * Columns, Rows, Columns, Rounds, MemoryRuns);
    std::printf("bare libxlsxwriter loop, constant memory  %8.1f ms  peak +%6.1f MiB\n", l, lm);
    std::printf("GridExport::writeGrid (DataGrid)          %8.1f ms  peak +%6.1f MiB\n", e, em);
    Bench::ratio("xlsx_vs_constant_memory", e / l, 1.15);
    Bench::ratio("xlsx_memory_over_loop_mib", em - lm, 8, 1);
    return Bench::finish();
}
