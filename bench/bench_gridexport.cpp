// Times the Excel copy of a list (GridExport::writeGrid over a DataGrid of 100,002 cells: dates,
// plates, customers, counts and amounts as the trip lists show them) against the plain way of
// writing the same workbook: a bare libxlsxwriter loop in constant-memory mode over the same
// cells prepared beforehand (numbers, dates and texts with their number formats and column
// widths). One cell in four, and a heading, is a text that reaches another kind or format the
// export tells apart: dates of one-digit months and days, dates that do not exist or come before
// 1900, codes with leading zeros, whole numbers of 12 to 15 digits and digit strings longer than
// Excel keeps, numbers with no whole digits, with a zero before the point, ungrouped with
// decimals, blanks around a number, groups of other sizes, minus zero, empty cells.
// Times: one process holding both inputs, a warm-up of each, then 7 rounds in which
// each writes once in turn; the ratio is the median of the rounds' ratios. Every workbook is
// read back, cell by cell (kind, value, number format) with the column widths, before its time
// counts: the loop's first must hold the list's cells, and every other the same as that one.
// Memory: each side in 3 fresh child processes, which report how far their peak resident memory
// rose above what they held before the write (Linux: the peak is reset through
// /proc/self/clear_refs, and a process whose peak did not reset fails the benchmark); their
// workbooks are read back too, and the median of the runs' differences is taken.
// Run: pb_bench_gridexport (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "DataGrid.h"
#include "GridExport.h"
#include "VbRuntime.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_memory.h"
#include "bench_processes.h"
#include "bench_rounds.h"

#include <QApplication>
#include <QByteArrayList>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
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

// A cell as Excel makes it of the list's text; an empty text makes none.
struct Cell
{
    enum Kind { Text, Number, Date, Empty } kind = Text;
    std::string utf8;
    double number = 0;
    lxw_datetime date{};
    int format = -1; // index into List::formats; -1 is General
};

struct List
{
    QStringList headings;
    std::vector<Cell> headingCells;
    std::vector<QString> texts;       // row by row
    std::vector<Cell> cells;          // the same, row by row
    std::vector<std::string> formats; // in the order of first use
    std::vector<double> widths;       // per column, 0 for the default
};

int formatIndex(List &list, const char *pattern)
{
    if (!*pattern)
        return -1; // General
    for (size_t i = 0; i < list.formats.size(); ++i)
        if (list.formats[i] == pattern)
            return int(i);
    list.formats.emplace_back(pattern);
    return int(list.formats.size()) - 1;
}

// A text beside the common ones of its column and what Excel makes of it: the texts that
// reach every kind and format the export tells apart, and those it must leave texts (codes with
// leading zeros, more digits than Excel keeps, blanks around a number, groups of other sizes,
// dates that do not exist or come before 1900). A number's value is its digits over `scale`.
struct Special
{
    const char *text;
    Cell::Kind kind;
    qint64 digits = 0;
    qint64 scale = 1;
    const char *format = "";
    int year = 0, month = 0, day = 0;
};

constexpr Cell::Kind T = Cell::Text, N = Cell::Number, D = Cell::Date;

const std::vector<Special> specials[Columns] = {
    // dates
    {{"1/5/2024", D, 0, 1, "m/d/yyyy", 2024, 1, 5},
     {"3/15/2024", D, 0, 1, "m/dd/yyyy", 2024, 3, 15},
     {"11/2/2024", D, 0, 1, "mm/d/yyyy", 2024, 11, 2},
     {"02/29/2024", D, 0, 1, "mm/dd/yyyy", 2024, 2, 29},
     {"02/30/2024", T},
     {"13/01/2024", T},
     {"12/31/1899", T},
     {"05/01/24", T},
     {"", Cell::Empty}},
    // plates and gate passes
    {{"0012345", T},
     {"007", T},
     {"00", T},
     {"12345", N, 12345},
     {"0", N, 0},
     {"-12", N, -12},
     {"-0", T},
     {"123456789012", N, 123456789012, 1, "0"},
     {"123456789012345", N, 123456789012345, 1, "0"},
     {"1234567890123456", T},
     {"98765432109876543210", T},
     {"", Cell::Empty}},
    // customers, the widened column
    {{" 12", T},
     {"12 ", T},
     {"1,20", T},
     {"12,345,67", T},
     {"1,2345", T},
     {",123", T},
     {"12.", T},
     {"1.2.3", T},
     {"-", T},
     {".", T},
     {"-0.00", T},
     {"1,234", N, 1234, 1, "#,###"},
     {"1234567890.12", N, 123456789012, 100, "0.00"}},
    // cases
    {{"1,234,567", N, 1234567, 1, "#,###"},
     {"45", N, 45},
     {"-5", N, -5},
     {"0", N, 0},
     {"12345678901", N, 12345678901},
     {"", Cell::Empty}},
    // amounts
    {{".50", N, 50, 100, "#,###.00"},
     {"-.50", N, -50, 100, "#,###.00"},
     {"-1,250.50", N, -125050, 100, "#,###.00"},
     {"12.5", N, 125, 10, "#,###.0"},
     {"1,250.5", N, 12505, 10, "#,###.0"},
     {"0.50", N, 50, 100, "0.00"},
     {"1250.50", N, 125050, 100, "0.00"},
     {"1250.125", N, 1250125, 1000, "0.000"},
     {"123,456,789,012.50", N, 12345678901250, 100, "#,###.00"},
     {"1234567890123.45", N, 123456789012345, 100, "0.00"},
     {"12345678901234.56", T},
     {"0.123456789012345", N, 123456789012345, 1000000000000000, "0.000000000000000"},
     {"0.1234567890123456", T}},
    // salaries
    {{"", Cell::Empty}},
};

List makeList()
{
    static const char *const customers[] = {"Abacus", "Zeta Foods", "Reyes Trading", "Mendoza Farms", "Cruz & Sons"};
    List list;
    // A heading is typed like any cell: the last reads as a number.
    list.headings = QStringList{"        Date", "    Plate", "      Custumer", "    Cases", "  Amount", "2024"};
    list.texts.reserve(size_t(Rows) * Columns);
    list.cells.reserve(size_t(Rows) * Columns);
    list.widths.assign(Columns, 0);
    list.widths[Widened - 1] = 30;
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto make = [&list](int column, const QString &text, Cell cell) {
        cell.utf8 = text.toStdString();
        // A number or date wider than Excel's default column widens it, as typing it would.
        if ((cell.kind == Cell::Number || cell.kind == Cell::Date) && text.size() > 8)
            list.widths[size_t(column)] = std::max(list.widths[size_t(column)], double(text.size() + 1));
        return cell;
    };
    auto add = [&](int column, const QString &text, const Cell &cell) {
        list.texts.push_back(text);
        list.cells.push_back(make(column, text, cell));
    };
    for (int c = 0; c < Columns; ++c) {
        const QString &h = list.headings[c];
        list.headingCells.push_back(make(c, h, h == QLatin1String("2024") ? Cell{Cell::Number, {}, 2024} : Cell{}));
    }
    auto money = [&](int column) {
        const double value = double(qint64(next() % 10000000) - 500000) / 100;
        add(column, Vb::format(value, QStringLiteral("###,###.00")),
            Cell{Cell::Number, {}, value, {}, formatIndex(list, "#,###.00")});
    };
    // One cell in four, in every column, is one of the column's special texts.
    auto special = [&](int column) {
        const std::vector<Special> &choices = specials[column];
        if (next() % 4 != 0)
            return false;
        const Special &sp = choices[next() % choices.size()];
        Cell cell;
        cell.kind = sp.kind;
        if (sp.kind == Cell::Number)
            cell.number = double(sp.digits) / double(sp.scale);
        if (sp.kind == Cell::Date)
            cell.date = {sp.year, sp.month, sp.day, 0, 0, 0};
        if (sp.kind == Cell::Number || sp.kind == Cell::Date)
            cell.format = formatIndex(list, sp.format);
        add(column, QString::fromLatin1(sp.text), cell);
        return true;
    };
    for (int r = 0; r < Rows; ++r) {
        if (!special(0)) {
            const int month = 1 + int(next() % 12), day = 1 + int(next() % 28);
            add(0, QStringLiteral("%1/%2/2024").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0')),
                Cell{Cell::Date, {}, 0, {2024, month, day, 0, 0, 0}, formatIndex(list, "mm/dd/yyyy")});
        }
        if (!special(1))
            add(1, QStringLiteral("ABC-%1").arg(next() % 1000, 3, 10, QLatin1Char('0')), Cell{});
        if (!special(2))
            add(2, QStringLiteral("%1   (%2)").arg(QLatin1String(customers[next() % 5])).arg(1 + next() % 9), Cell{});
        if (!special(3)) {
            const int cases = 1 + int(next() % 3000);
            add(3, Vb::format(cases, QStringLiteral("###,###")),
                Cell{Cell::Number, {}, double(cases), {}, cases >= 1000 ? formatIndex(list, "#,###") : -1});
        }
        if (!special(4))
            money(4);
        if (!special(5))
            money(5);
    }
    return list;
}

void write(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, const Cell &cell, const std::vector<lxw_format *> &formats)
{
    lxw_format *format = cell.format < 0 ? nullptr : formats[size_t(cell.format)];
    switch (cell.kind) {
    case Cell::Text: worksheet_write_string(sheet, row, col, cell.utf8.c_str(), nullptr); break;
    case Cell::Number: worksheet_write_number(sheet, row, col, cell.number, format); break;
    case Cell::Date: {
        lxw_datetime date = cell.date;
        worksheet_write_datetime(sheet, row, col, &date, format);
        break;
    }
    case Cell::Empty: break;
    }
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
        write(sheet, 0, lxw_col_t(c), list.headingCells[size_t(c)], formats);
    for (size_t i = 0; i < list.cells.size(); ++i)
        write(sheet, lxw_row_t(i / Columns + 1), lxw_col_t(i % Columns), list.cells[i], formats);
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
        return Bench::WrongOutput;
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

// A workbook read back by Python's zip and XML modules, one line per column width
// ("width <first>-<last> <width>") and then per cell ("<reference>\t<kind>\t<value>\t<number
// format>": kind s for a text, whether shared or inline, n for a number, and the value as
// written); empty when it cannot be read.
QByteArrayList readBack(const QString &path)
{
    static const char *script = R"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
z = zipfile.ZipFile(sys.argv[1])
shared = []
if "xl/sharedStrings.xml" in z.namelist():
    for si in ET.fromstring(z.read("xl/sharedStrings.xml")).iter(ns + "si"):
        shared.append("".join(t.text or "" for t in si.iter(ns + "t")))
styles = ET.fromstring(z.read("xl/styles.xml"))
codes = {int(f.get("numFmtId")): f.get("formatCode") for f in styles.iter(ns + "numFmt")}
codes[0] = "General"
xfs = [int(x.get("numFmtId", "0")) for x in styles.find(ns + "cellXfs")]
def fmt(s):
    i = xfs[int(s)] if s else 0
    return codes.get(i, "built-in %d" % i)
sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
out = []
for col in sheet.iter(ns + "col"):
    out.append("width %s-%s %s" % (col.get("min"), col.get("max"), col.get("width")))
for c in sheet.iter(ns + "c"):
    kind = c.get("t", "n")
    if kind == "inlineStr":
        kind, value = "s", "".join(t.text or "" for t in c.iter(ns + "t"))
    elif kind == "s":
        value = shared[int(c.find(ns + "v").text)]
    else:
        v = c.find(ns + "v")
        value = v.text if v is not None else ""
    out.append("\t".join((c.get("r"), kind, value, fmt(c.get("s")))))
sys.stdout.write("\n".join(out) + "\n")
)";
    QByteArrayList lines =
        Bench::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path})
            .split('\n');
    lines.removeLast();
    return lines;
}

// A line read back as a message names it: "column width 3-3 30.71" or "cell B5 [s | 0012 |
// General]" (kind, value, number format).
QByteArray described(const QByteArray &line)
{
    if (line.startsWith("width "))
        return "column " + line;
    QByteArrayList parts = line.split('\t');
    const QByteArray reference = parts.takeFirst();
    return "cell " + reference + " [" + parts.join(" | ") + "]";
}

// Where a workbook read back differs from another (`wantedName` says whose): the first line that
// differs, or the cells one has more; empty when they hold the same.
QByteArray difference(const QByteArrayList &got, const QByteArrayList &wanted, const QByteArray &wantedName)
{
    if (got.isEmpty())
        return "the workbook cannot be read";
    const qsizetype common = std::min(got.size(), wanted.size());
    for (qsizetype i = 0; i < common; ++i)
        if (got[i] != wanted[i])
            return described(got[i]) + " where " + wantedName + " has " + described(wanted[i]);
    if (got.size() != wanted.size())
        return QByteArray::number(got.size()) + " widths and cells, " + wantedName + " "
               + QByteArray::number(wanted.size()) + (got.size() > common ? "; the first more: " : "; the first missing: ")
               + described(got.size() > common ? got[common] : wanted[common]);
    return {};
}

// A cell of the list read back: its reference, kind, value and number format; empty for an empty
// cell, which the workbook does not hold.
QByteArray cellLine(const List &list, const Cell &cell, int row, int column)
{
    const QByteArray reference = char('A' + column) + QByteArray::number(row + 1);
    const QByteArray format = cell.format < 0 ? QByteArray("General") : QByteArray(list.formats[size_t(cell.format)].c_str());
    switch (cell.kind) {
    case Cell::Text: return reference + "\ts\t" + QByteArray(cell.utf8.c_str()) + '\t' + format;
    case Cell::Number: return reference + "\tn\t" + QByteArray::number(cell.number, 'g', 15) + '\t' + format;
    case Cell::Date:
        return reference + "\tn\t"
               + QByteArray::number(QDate(1899, 12, 30).daysTo(QDate(cell.date.year, cell.date.month, cell.date.day)))
               + '\t' + format;
    case Cell::Empty: break;
    }
    return {};
}

// The loop's first workbook read back must hold the list: its headings and cells, each as the list
// gives it (numbers compared by value), after the column widths.
void requireTheList(const List &list, const QByteArrayList &lines)
{
    QByteArrayList wanted;
    for (int r = 0; r <= Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const Cell &cell = r == 0 ? list.headingCells[size_t(c)] : list.cells[size_t(r - 1) * Columns + size_t(c)];
            if (const QByteArray line = cellLine(list, cell, r, c); !line.isEmpty())
                wanted.append(line);
        }
    }
    qsizetype at = 0;
    while (at < lines.size() && lines[at].startsWith("width "))
        ++at;
    Bench::require(lines.size() - at == wanted.size(), QStringLiteral("the loop's first workbook holds %1 cells, the list %2")
                                                            .arg(lines.size() - at)
                                                            .arg(wanted.size()));
    for (const QByteArray &want : wanted) {
        QByteArrayList got = lines[at++].split('\t');
        if (got.size() == 4 && got[1] == "n")
            got[2] = QByteArray::number(got[2].toDouble(), 'g', 15);
        if (got.join('\t') != want)
            Bench::require(false, ("the loop's first workbook holds " + described(got.join('\t')) + " where the list has "
                                   + described(want))
                                      .constData());
    }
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
    QByteArrayList wanted; // the loop's first workbook read back
    {
        Input input;
        input.write(false, loopPath);
        wanted = readBack(loopPath);
        requireTheList(input.list, wanted);

        bool written = false;
        const auto write = [&](bool exporter) {
            const QString &path = exporter ? exportPath : loopPath;
            QFile::remove(path);
            written = input.write(exporter, path);
        };
        const auto check = [&](size_t side) {
            Bench::require(written, "the workbook was not written");
            const QByteArray differs = difference(readBack(side == 0 ? exportPath : loopPath), wanted, "the loop's first");
            Bench::require(differs.isEmpty(), differs.constData());
        };
        Bench::nameSides({"GridExport::writeGrid", "libxlsxwriter loop"});
        const std::vector<std::vector<double>> times =
            Bench::interleavedTimes(Rounds, {[&] { write(true); }, [&] { write(false); }}, {}, 1, check);
        exportMs = times[0];
        loopMs = times[1];
    }
    std::vector<double> exportMiB, loopMiB, overMiB;
    for (int run = 1; run <= MemoryRuns; ++run) {
        for (bool exporter : {false, true}) {
            const QByteArray side = (exporter ? "GridExport::writeGrid" : "libxlsxwriter loop") + QByteArray(" in a process of its own");
            const QString &path = exporter ? exportPath : loopPath;
            QFile::remove(path);
            const double mib = memoryOf(exporter, path);
            Bench::require(mib >= 0, ("memory run " + QByteArray::number(run) + ", " + side + ": the process failed").constData());
            const QByteArray differs = difference(readBack(path), wanted, "the loop's first");
            Bench::require(differs.isEmpty(), ("memory run " + QByteArray::number(run) + ", " + side + ": " + differs).constData());
            (exporter ? exportMiB : loopMiB).push_back(mib);
        }
        overMiB.push_back(exportMiB.back() - loopMiB.back());
    }

    std::printf("%d cells (%d rows x %d columns); medians: time of %d interleaved runs after a warm-up, peak memory "
                "of %d fresh processes\n",
                Rows * Columns, Rows, Columns, Rounds, MemoryRuns);
    std::printf("bare libxlsxwriter loop, constant memory  %8.1f ms  peak +%6.1f MiB\n", Bench::median(loopMs),
                Bench::median(loopMiB));
    std::printf("GridExport::writeGrid (DataGrid)          %8.1f ms  peak +%6.1f MiB\n", Bench::median(exportMs),
                Bench::median(exportMiB));
    Bench::ratio("xlsx_vs_constant_memory", Bench::medianRatio(exportMs, loopMs), 1.15);
    Bench::ratio("xlsx_memory_over_loop_mib", Bench::median(overMiB), 8, 1);
    return Bench::finish();
}
