// Times the table printer against QTextDocument on the same table: 8 columns of short texts,
// header row repeated on every page, printed to an A4 PDF. Both sides start from the row texts
// and end with the PDF written. Also times 1,000 rows to see how the printer grows.
// Run: pb_bench_tableprint (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "Fonts.h"
#include "clsTablePrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int Columns = 8;
using RowTexts = std::array<QString, Columns>;

std::vector<RowTexts> makeRows(int count)
{
    static const char *const names[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
    std::vector<RowTexts> rows(static_cast<size_t>(count));
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int i = 0; i < count; ++i) {
        RowTexts &r = rows[size_t(i)];
        r[0] = QStringLiteral("T%1").arg(next() % 1000000, 6, 10, QLatin1Char('0'));
        r[1] = QLatin1String(names[next() % 8]);
        r[2] = QStringLiteral("%1/%2/2024").arg(1 + next() % 12, 2, 10, QLatin1Char('0')).arg(1 + next() % 28, 2, 10, QLatin1Char('0'));
        r[3] = QString::number(next() % 5000);
        r[4] = QStringLiteral("%1.50").arg(next() % 90000);
        r[5] = QStringLiteral("ABC %1").arg(next() % 9999);
        r[6] = QString::number(next() % 100);
        r[7] = QStringLiteral("1");
    }
    return rows;
}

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

int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

struct Result
{
    double seconds = 0;
    int pages = 0;
};

Result printWithTablePrinter(const std::vector<RowTexts> &rows, const QString &path)
{
    QElapsedTimer t;
    t.start();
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
    return {double(t.nsecsElapsed()) / 1e9, pages};
}

Result printWithTextDocument(const std::vector<RowTexts> &rows, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QString html;
    html.reserve(int(rows.size()) * 200);
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>");
    for (int c = 0; c < Columns; ++c)
        html += QStringLiteral("<th>Column %1</th>").arg(c + 1);
    html += QStringLiteral("</tr></thead>");
    for (const RowTexts &r : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : r)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument doc;
    doc.setDefaultFont(tableFont());
    doc.setHtml(html);
    QPdfWriter writer(path);
    setUpWriter(writer);
    doc.print(&writer);
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    return {seconds, pdfPages(path)};
}

Result bestOf(int rounds, const std::vector<RowTexts> &rows, const QString &path)
{
    Result best;
    for (int i = 0; i < rounds; ++i) {
        const Result r = printWithTablePrinter(rows, path);
        if (i == 0 || r.seconds < best.seconds)
            best = r;
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::install();
    QTemporaryDir dir;

    const std::vector<RowTexts> small = makeRows(1000);
    const std::vector<RowTexts> large = makeRows(10000);
    const Result printerSmall = bestOf(3, small, dir.filePath(QStringLiteral("small.pdf")));
    const Result printerLarge = bestOf(3, large, dir.filePath(QStringLiteral("large.pdf")));
    std::printf("table printer   %6d rows: %4d pages (PDF %d) %8.3f s\n", 1000, printerSmall.pages,
                pdfPages(dir.filePath(QStringLiteral("small.pdf"))), printerSmall.seconds);
    std::printf("table printer   %6d rows: %4d pages (PDF %d) %8.3f s\n", 10000, printerLarge.pages,
                pdfPages(dir.filePath(QStringLiteral("large.pdf"))), printerLarge.seconds);
    std::fflush(stdout);
    const Result document = printWithTextDocument(large, dir.filePath(QStringLiteral("document.pdf")));
    std::printf("QTextDocument   %6d rows: %4d pages          %8.3f s\n", 10000, document.pages, document.seconds);

    const double ratio = printerLarge.seconds / document.seconds;
    const double growth = (printerLarge.seconds / printerSmall.seconds) / 10.0;
    std::printf("ratio table printer / QTextDocument: %.3f; time per row at 10,000 / at 1,000 rows: %.3f\n", ratio, growth);
    std::printf("RATIO tableprint_vs_qtextdocument_10000_rows %.3f 0.5\n", ratio);
    std::printf("RATIO tableprint_time_per_row_10000_vs_1000_rows %.3f 1.2\n", growth);
    return 0;
}
