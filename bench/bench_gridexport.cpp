// Times the Excel copy of a list (GridExport::writeGrid over a DataGrid of 100,000 rows and 6
// columns) against a bare libxlsxwriter loop writing the same texts, prepared beforehand, in the
// same run; also the bare loop in constant-memory mode. Reports the best of three times and the
// peak growth of the resident memory of each (Linux: the peak is reset through
// /proc/self/clear_refs before each). In constant-memory mode libxlsxwriter keeps the sheet in a
// temporary file, which is not resident memory of the process.
// Run: pb_bench_gridexport (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "DataGrid.h"
#include "GridExport.h"
#include "bench_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 6;
constexpr int Widened = 2;

long statusKiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return 0;
}

struct Measure
{
    double seconds = 0;
    double peakMiB = 0;
};

// The peak of the resident memory above what was resident before the call.
Measure measure(const std::function<void()> &job)
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long before = statusKiB("VmRSS:");
    QElapsedTimer t;
    t.start();
    job();
    Measure m;
    m.seconds = Bench::ms(t) / 1000;
    m.peakMiB = double(statusKiB("VmHWM:") - before) / 1024.0;
    return m;
}

Measure best(int rounds, const std::function<void()> &job)
{
    Measure b;
    for (int i = 0; i < rounds; ++i) {
        const Measure m = measure(job);
        if (i == 0 || m.seconds < b.seconds)
            b.seconds = m.seconds;
        b.peakMiB = std::max(b.peakMiB, m.peakMiB);
    }
    return b;
}

void bareLoop(const std::vector<std::string> &headings, const std::vector<std::string> &cells, const QString &path,
              bool constantMemory)
{
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    worksheet_set_column(sheet, Widened - 1, Widened - 1, 30, nullptr);
    for (int c = 0; c < Columns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), headings[size_t(c)].c_str(), nullptr);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cells[size_t(r) * Columns + size_t(c)].c_str(), nullptr);
    workbook_close(book);
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir dir;

    // A payroll-like list: code, name, three amounts, a date.
    static const char *const names[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
    std::vector<std::string> headings{"Code", "                         Name", "  Salary", " Deductions", "      Net", "Date"};
    std::vector<std::string> cells;
    cells.reserve(size_t(Rows) * Columns);
    DataGrid grid;
    for (const std::string &h : headings)
        grid.AddColumn(QString::fromStdString(h), 80);
    grid.setRedraw(false);
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int r = 0; r < Rows; ++r) {
        QStringList row{QStringLiteral("E%1").arg(r, 6, 10, QLatin1Char('0')),
                        QStringLiteral("%1, Juan %2").arg(QLatin1String(names[next() % 8])).arg(next() % 100),
                        QStringLiteral("%1.50").arg(next() % 90000), QStringLiteral("%1.00").arg(next() % 5000),
                        QStringLiteral("%1.25").arg(next() % 80000),
                        QStringLiteral("%1/%2/2024").arg(1 + next() % 12, 2, 10, QLatin1Char('0')).arg(1 + next() % 28, 2, 10, QLatin1Char('0'))};
        for (const QString &cell : row)
            cells.push_back(cell.toStdString());
        grid.AddItem(row.join(u'\t'));
    }
    grid.setRedraw(true);

    const QString barePath = dir.filePath(QStringLiteral("bare.xlsx"));
    const QString constantPath = dir.filePath(QStringLiteral("bare-constant.xlsx"));
    const QString exportPath = dir.filePath(QStringLiteral("export.xlsx"));
    const Measure bare = best(3, [&] { bareLoop(headings, cells, barePath, false); });
    const Measure constant = best(3, [&] { bareLoop(headings, cells, constantPath, true); });
    const Measure exporter = best(3, [&] {
        QFile::remove(exportPath);
        GridExport::writeGrid(grid, Widened, exportPath);
    });

    std::printf("%d rows x %d columns; best of 3, peak resident growth\n", Rows, Columns);
    std::printf("bare libxlsxwriter loop            %7.3f s  %8.1f MiB  %6.1f MiB file\n", bare.seconds, bare.peakMiB,
                QFileInfo(barePath).size() / 1048576.0);
    std::printf("bare loop, constant memory         %7.3f s  %8.1f MiB\n", constant.seconds, constant.peakMiB);
    std::printf("GridExport::writeGrid (DataGrid)   %7.3f s  %8.1f MiB  %6.1f MiB file\n", exporter.seconds, exporter.peakMiB,
                QFileInfo(exportPath).size() / 1048576.0);
    Bench::ratio("gridexport_time_vs_bare_libxlsxwriter", exporter.seconds / bare.seconds, 1.3);
    Bench::ratio("gridexport_time_vs_bare_libxlsxwriter_constant_memory", exporter.seconds / constant.seconds, 1.3);
    Bench::ratio("gridexport_peak_memory_vs_bare_libxlsxwriter", exporter.peakMiB / std::max(bare.peakMiB, 0.1), 1.5);
    return 0;
}
