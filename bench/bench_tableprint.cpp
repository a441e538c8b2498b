// Times the table printer against a bare QPainter loop that draws the same texts, cell outlines
// and pages: 10,000 rows of 8 short texts, the header row repeated on every page, printed to an A4
// PDF. Both sides start from the row texts and end with the PDF written. Also times 1,000 rows,
// ten tables a run, to see how the printer grows. Every ratio is the median of those of
// interleaved runs after a warm-up. The columns are left-aligned, centred and right-aligned. Every
// printout of every run, the warm-up too, is rendered before its time counts and must show, page
// by page, what the bare QPainter drew of the same rows beforehand: the same pixels and every text
// in its place.
// Run: pb_bench_tableprint (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "Fonts.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_pdf.h"
#include "bench_processes.h"
#include "bench_rounds.h"
#include "bench_samples.h"
#include "clsTablePrint.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Columns = Bench::SampleColumns;
using RowTexts = Bench::SampleRow;

// How each column's texts stand in their cells, as the table printer takes it: 0 left, 1 centred,
// 2 right; the codes and names left, the dates and plates centred, the figures right.
constexpr int Alignment[Columns] = {0, 0, 1, 2, 2, 1, 2, 1};

void setUpWriter(QPdfWriter &writer)
{
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

QFont tableFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

// Prints the rows with the table printer; returns the pages it began.
int printWithTablePrinter(const std::vector<RowTexts> &rows, const QString &path)
{
    clsTablePrint table;
    table.setHasFooter(false);
    table.setCols(Columns);
    table.setRows(int(rows.size()));
    for (int c = 0; c < Columns; ++c)
        table.setHeaderText(0, c, QStringLiteral("Column %1").arg(c + 1));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < Columns; ++c)
            table.setTextMatrix(r, c, rows[size_t(r)][size_t(c)]);
    table.setFontMatrix(-1, -1, std::make_shared<QFont>(tableFont()));
    table.setColWidth(-1, 1300);
    for (int c = 0; c < Columns; ++c)
        table.setColAlignment(c, Alignment[c]);
    table.PrintHeaderOnEveryPage = true;
    table.setMarginTop(0);
    table.setCellXOffset(60);
    table.setCellYOffset(30);

    QPdfWriter writer(path);
    setUpWriter(writer);
    QPainter painter(&writer);
    TableOutput out(&painter);
    int pages = 1;
    QObject::connect(&table, &clsTablePrint::NewPage, [&](TableOutput &, bool &, bool &, qint32) {
        writer.newPage();
        ++pages;
    });
    table.DrawTable(out);
    painter.end();
    return pages;
}

// The plain way: the same texts, cell outlines and pages drawn with a bare QPainter, the row
// height taken from the font once and the rows of a page worked out as the table printer does; a
// centred or right-aligned text measured and placed in its cell less the insets.
int printWithPainter(const std::vector<RowTexts> &rows, const QString &path, int *rowsPerPage = nullptr)
{
    QPdfWriter writer(path);
    setUpWriter(writer);
    QPainter painter(&writer);
    painter.setFont(tableFont());
    QPen pen(Qt::black, 1); // the table printer's lines
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const QFontMetrics fm = painter.fontMetrics();
    const double dpi = writer.resolution();
    const auto px = [dpi](double twips) { return int(std::lround(twips * dpi / 1440.0)); };
    const int inset = px(60);
    const int colPx = px(1300);
    const double rowTwips = fm.height() * 1440.0 / dpi + 60;
    const int rowPx = px(rowTwips);
    const int fit = int(std::floor((writer.height() * 1440.0 / dpi - rowTwips) / rowTwips));
    if (rowsPerPage)
        *rowsPerPage = fit;
    const int textTop = (rowPx - fm.height()) / 2 + fm.ascent();
    const auto drawText = [&](int c, int top, const QString &text) {
        const int left = c * colPx + inset, width = colPx - 2 * inset;
        double x = left;
        if (Alignment[c] == 1)
            x = left + (width - fm.horizontalAdvance(text)) / 2.0;
        else if (Alignment[c] == 2)
            x = left + width - fm.horizontalAdvance(text);
        painter.drawText(QPointF(x, top + textTop), text);
    };
    int pages = 0;
    for (size_t first = 0; first < rows.size(); first += size_t(fit)) {
        if (pages++ > 0)
            writer.newPage();
        for (int c = 0; c < Columns; ++c)
            drawText(c, 0, QStringLiteral("Column %1").arg(c + 1));
        const size_t last = std::min(rows.size(), first + size_t(fit));
        for (size_t r = first; r < last; ++r) {
            const int top = int(r - first + 1) * rowPx;
            for (int c = 0; c < Columns; ++c) {
                painter.drawRect(QRectF(c * colPx + 0.5, top + 0.5, colPx, rowPx));
                drawText(c, top, rows[r][size_t(c)]);
            }
        }
    }
    painter.end();
    return pages;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    Fonts::install();
    QTemporaryDir dir;

    const std::vector<RowTexts> small = Bench::sampleRows(1000);
    const std::vector<RowTexts> large = Bench::sampleRows(10000);
    const QString largePdf = dir.filePath(QStringLiteral("large.pdf"));
    const QString painterPdf = dir.filePath(QStringLiteral("painter.pdf"));
    QStringList smallPdfs;
    for (int i = 0; i < 10; ++i)
        smallPdfs.append(dir.filePath(QStringLiteral("small-%1.pdf").arg(i)));

    // What every printout must show: the same rows printed by the bare QPainter, once found to
    // show on each of its pages the header and that page's rows, word by word.
    const auto plainPages = [&](const std::vector<RowTexts> &rows, const char *what) {
        const QString path = dir.filePath(QStringLiteral("wanted-%1.pdf").arg(rows.size()));
        int fit = 0;
        const int pages = printWithPainter(rows, path, &fit);
        Bench::PdfCheck check(path, "the bare QPainter");
        const Bench::PdfPages &wanted = check.wanted();
        Bench::require(wanted.count() == pages, QStringLiteral("the bare QPainter's printout of %1 has %2 pages, not the "
                                                                "%3 it began")
                                                     .arg(QLatin1String(what))
                                                     .arg(wanted.count())
                                                     .arg(pages));
        QStringList header;
        for (int c = 0; c < Columns; ++c)
            header.append(QStringLiteral("Column %1").arg(c + 1));
        size_t row = 0;
        for (int page = 0; page < pages; ++page) {
            QStringList shown = header;
            for (const size_t end = std::min(rows.size(), row + size_t(fit)); row < end; ++row)
                shown += QStringList(rows[row].begin(), rows[row].end());
            const QString wantedText = shown.join(u' ');
            Bench::require(Bench::wordsOf(wanted.texts(page)) == wantedText,
                           QStringLiteral("page %1 of the bare QPainter's printout of %2 reads \"%3\", not \"%4\"")
                               .arg(page + 1)
                               .arg(QLatin1String(what))
                               .arg(Bench::wordsOf(wanted.texts(page)).left(120))
                               .arg(wantedText.left(120)));
        }
        return check;
    };
    Bench::PdfCheck wantedLarge = plainPages(large, "10,000 rows");
    Bench::PdfCheck wantedSmall = plainPages(small, "1,000 rows");

    int largePages = 0, painterPages = 0;
    const auto large1 = [&] { largePages = printWithTablePrinter(large, largePdf); };
    const auto plain1 = [&] { painterPages = printWithPainter(large, painterPdf); };
    // The small table is printed ten times a run, so that both sizes are timed over the same rows
    // and meet the machine in the same state for as long: a run of 1,000 rows alone is short
    // enough for a passing load to make or break it. Each print has a file of its own, all of
    // them checked.
    std::vector<int> smallPages(size_t(smallPdfs.size()));
    const auto smallTen = [&] {
        for (qsizetype i = 0; i < smallPdfs.size(); ++i)
            smallPages[size_t(i)] = printWithTablePrinter(small, smallPdfs[i]);
    };
    const auto removeOutputs = [&] {
        for (const QString &pdf : QStringList{largePdf, painterPdf} + smallPdfs)
            QFile::remove(pdf);
    };
    const auto check = [&](const QString &pdf, int pages, Bench::PdfCheck &wanted) {
        const QByteArray difference = wanted.difference(pdf);
        Bench::require(difference.isEmpty() && pages == wanted.wanted().count(),
                       QStringLiteral("%1 (%2 pages begun) differs from the same rows printed by the bare QPainter: %3")
                           .arg(QFileInfo(pdf).fileName())
                           .arg(pages)
                           .arg(QString::fromUtf8(difference)));
    };
    const auto checkRun = [&](size_t side) {
        if (side == 0) {
            check(painterPdf, painterPages, wantedLarge);
        } else if (side == 1) {
            check(largePdf, largePages, wantedLarge);
        } else {
            for (qsizetype i = 0; i < smallPdfs.size(); ++i)
                check(smallPdfs[i], smallPages[size_t(i)], wantedSmall);
        }
    };
    std::printf("pages: 10,000 rows %d, 1,000 rows %d\n", wantedLarge.wanted().count(), wantedSmall.wanted().count());

    // The large table printed between the two it is set against, so that each pair of a ratio
    // runs back to back.
    Bench::nameSides({"the bare QPainter, 10,000 rows", "the table printer, 10,000 rows", "the table printer, 1,000 rows"});
    const std::vector<std::vector<double>> times =
        Bench::interleavedTimes(15, {plain1, large1, smallTen}, removeOutputs, 1, checkRun);
    const double plainMs = Bench::median(times[0]);
    const double printerMs = Bench::median(times[1]);
    const double smallMs = Bench::median(times[2]) / 10;
    std::printf("median ms: table printer 10,000 rows %.1f, 1,000 rows %.1f; bare QPainter 10,000 rows %.1f\n", printerMs,
                smallMs, plainMs);
    Bench::ratio("tableprint_vs_painter", Bench::medianRatio(times[1], times[0]), 1.3);
    // Each small table pays the fixed costs of a PDF once; they are small beside 1,000 rows, so
    // a row that costs more in a longer table still reads above the goal.
    Bench::ratio("tableprint_time_per_row_10000_vs_1000_rows", Bench::medianRatio(times[1], times[2]), 1.2);
    return Bench::finish();
}
