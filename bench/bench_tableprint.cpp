// Times the table printer against QTextDocument on the same table: 8 columns of short texts,
// header row repeated on every page, printed to an A4 PDF. Both sides start from the row texts
// and end with the PDF written. Also times 1,000 rows to see how the printer grows.
// Run: pb_bench_tableprint (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "Fonts.h"
#include "bench_support.h"
#include "clsTablePrint.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <vector>

namespace {

constexpr int Columns = Bench::SampleColumns;
using RowTexts = Bench::SampleRow;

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

void printWithTextDocument(const std::vector<RowTexts> &rows, const QString &path)
{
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
    const QString smallPdf = dir.filePath(QStringLiteral("small.pdf"));
    const QString largePdf = dir.filePath(QStringLiteral("large.pdf"));
    int smallPages = 0, largePages = 0;
    const double printerSmall = Bench::bestMs(3, [&] { smallPages = printWithTablePrinter(small, smallPdf); }) / 1000;
    const double printerLarge = Bench::bestMs(3, [&] { largePages = printWithTablePrinter(large, largePdf); }) / 1000;
    std::printf("table printer   %6d rows: %4d pages (PDF %d) %8.3f s\n", 1000, smallPages, pdfPages(smallPdf),
                printerSmall);
    std::printf("table printer   %6d rows: %4d pages (PDF %d) %8.3f s\n", 10000, largePages, pdfPages(largePdf),
                printerLarge);
    std::fflush(stdout);
    const QString documentPdf = dir.filePath(QStringLiteral("document.pdf"));
    const double document = Bench::timeMs([&] { printWithTextDocument(large, documentPdf); }) / 1000;
    std::printf("QTextDocument   %6d rows: %4d pages          %8.3f s\n", 10000, pdfPages(documentPdf), document);

    const double ratio = printerLarge / document;
    const double growth = (printerLarge / printerSmall) / 10.0;
    std::printf("ratio table printer / QTextDocument: %.3f; time per row at 10,000 / at 1,000 rows: %.3f\n", ratio, growth);
    Bench::ratio("tableprint_vs_qtextdocument_10000_rows", ratio, 0.5);
    Bench::ratio("tableprint_time_per_row_10000_vs_1000_rows", growth, 1.2);
    return 0;
}
