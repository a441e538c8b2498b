// Times the trip list print preview opened from the trip status list (the Print Preview button:
// the list copied into the table printer, laid out, and the window shown with its first page
// drawn) over 10,000 and 1,000 trips, against the table printer drawing the same table to a PDF
// file; and the peak memory of a fresh process that lists the trips and opens the preview, at
// 10,000 and 1,000 trips. Each time is the median of interleaved runs after a warm-up, and counts
// only once the pages are checked.
// Run: pb_bench_preview (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "AppFolder.h"
#include "DataGrid.h"
#include "ListPreview.h"
#include "LocalDb.h"
#include "StyledButton.h"
#include "bench_support.h"
#include "clsTablePrint.h"
#include "frmPreviewTripExpenses.h"
#include "frmTripStatus.h"
#include "mdlImportLVTR.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int Large = 10000;
constexpr int Small = 1000;

// Trips of May 2008 (the large list) and of June 2008 (the small one).
void seed(int large, int small)
{
    QSqlDatabase db = LocalDb::database();
    db.transaction();
    QSqlQuery trip(db);
    trip.prepare(QStringLiteral("INSERT INTO TripInfo (PersonelTypes, Tripdate, truckNumber, TimeTime, tripamount, "
                                "Cases, Particulars, ECOde, DS, HS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < large + small; ++i) {
        const QString date = i < large ? QStringLiteral("05/%1/2008").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("06/%1/2008").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        trip.addBindValue(QStringLiteral("694 QUARLO (Tremo)"));
        trip.addBindValue(date);
        trip.addBindValue(QStringLiteral("ABC-%1").arg(i % 250, 3, 10, QLatin1Char('0')));
        trip.addBindValue(QString::number(1 + i % 5));
        trip.addBindValue(QStringLiteral("2000"));
        trip.addBindValue(QString::number(i % 400));
        trip.addBindValue(QStringLiteral("Customer %1   (2)").arg(i % 90));
        trip.addBindValue(QStringLiteral("GP%1").arg(i, 7, 10, QLatin1Char('0')));
        trip.addBindValue(QStringLiteral("800"));
        trip.addBindValue(900.0);
        trip.exec();
    }
    db.commit();
}

// A trip status list of one month, listed.
std::unique_ptr<frmTripStatus> listMonth(const QString &month, int expected)
{
    auto window = std::make_unique<frmTripStatus>();
    window->show();
    auto box = [&window](const char *name) { return window->findChild<QComboBox *>(QLatin1String(name)); };
    box("Combo2")->setEditText(month);
    box("Combo3")->setEditText(QStringLiteral("01"));
    box("Combo4")->setEditText(QStringLiteral("2008"));
    box("Combo5")->setEditText(month);
    box("Combo6")->setEditText(QStringLiteral("28"));
    box("Combo7")->setEditText(QStringLiteral("2008"));
    Q_EMIT window->findChild<StyledButton *>(QStringLiteral("ButSearch"))->Click();
    if (window->findChild<QLabel *>(QStringLiteral("NumberTR"))->text() != QString::number(expected)) {
        std::printf("listed %s trips, expected %d\n", qPrintable(window->findChild<QLabel *>(QStringLiteral("NumberTR"))->text()),
                    expected);
        return nullptr;
    }
    return window;
}

PagePicture *pictureOf(QWidget *preview)
{
    return preview->findChild<PagePicture *>(QStringLiteral("picTarget"));
}

// Opens the preview as the user does and shows it with its first page drawn; the pages it has.
int openPreview(frmTripStatus &list)
{
    delete frmPreviewTripExpenses::current();
    Q_EMIT list.findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
    frmPreviewTripExpenses *preview = frmPreviewTripExpenses::current();
    preview->show();
    const QImage shown = preview->grab().toImage();
    // The first page shows the table: its first border line below the top margin.
    const int x = shown.width() / 2;
    bool drawn = false;
    for (int y = 40; y < 120 && !drawn; ++y)
        drawn = qGray(shown.pixel(x, y)) < 64;
    return drawn ? pictureOf(preview)->pageCount() : -1;
}

// The same table, as the preview fills it, drawn by the table printer to an A4 PDF file.
struct PdfDrawing
{
    clsTablePrint table;
    QString path;
    int pages = 0;

    PdfDrawing(const DataGrid &grid, const QString &file)
        : path(file)
    {
        mdlImportLVTR::ImportGrid(mdlImportLVTR::sReportTitle, table, grid,
                                  float(ListPreview::PageWidth - ListPreview::WidthReserve), true);
        table.setMarginLeft(float(ListPreview::Margin));
        table.setMarginTop(float(ListPreview::Margin));
        table.setMarginBottom(float(ListPreview::Margin));
    }
    void draw()
    {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        TableOutput out(&painter);
        out.setCurrentY(ListPreview::Margin);
        pages = 1;
        QObject context;
        QObject::connect(&table, &clsTablePrint::NewPage, &context, [&](TableOutput &, bool &, bool &, qint32) {
            writer.newPage();
            ++pages;
        });
        table.DrawTable(out, 0, 1);
        painter.end();
    }
};

int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

// The process's peak and present memory, kB.
qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool setUpFolder(const QTemporaryDir &folder, int large, int small)
{
    QDir(folder.path()).mkpath(QStringLiteral("Database"));
    AppFolder::setPath(folder.path());
    if (!LocalDb::open()) {
        std::printf("%s\n", qPrintable(LocalDb::failure()));
        return false;
    }
    seed(large, small);
    return true;
}

// In a fresh process: lists `trips` trips, opens the preview and scrolls it to the end; prints
// the peak memory and the preview's own share of it.
int childPeak(int trips)
{
    QTemporaryDir folder;
    if (!setUpFolder(folder, trips, 0))
        return 1;
    std::unique_ptr<frmTripStatus> list = listMonth(QStringLiteral("05"), trips);
    if (!list)
        return 1;
    const qint64 before = statusKb("VmRSS:");
    const int pages = openPreview(*list);
    frmPreviewTripExpenses *preview = frmPreviewTripExpenses::current();
    auto *vertical = preview->findChild<QScrollBar *>(QStringLiteral("vscScroll"));
    for (int step = 0; step <= 10; ++step) {
        vertical->setValue(vertical->maximum() * step / 10);
        preview->grab();
    }
    std::printf("PAGES %d PEAK %lld BEFORE %lld\n", pages, statusKb("VmHWM:"), before);
    return pages > 0 ? 0 : 1;
}

struct Peak
{
    qint64 peak = -1;
    qint64 before = -1;
    int pages = -1;
};

Peak runChild(const QString &program, int trips)
{
    QProcess child;
    child.start(program, {QStringLiteral("--peak"), QString::number(trips)});
    child.waitForFinished(600000);
    Peak p;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QStringList words = out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == QLatin1String("PEAK"))
            p.peak = words[i + 1].toLongLong();
        else if (words[i] == QLatin1String("BEFORE"))
            p.before = words[i + 1].toLongLong();
        else if (words[i] == QLatin1String("PAGES"))
            p.pages = words[i + 1].toInt();
    }
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--peak") == 0)
        return childPeak(QByteArray(argv[2]).toInt());

    QTemporaryDir folder;
    if (!setUpFolder(folder, Large, Small))
        return 1;
    std::unique_ptr<frmTripStatus> large = listMonth(QStringLiteral("05"), Large);
    std::unique_ptr<frmTripStatus> small = listMonth(QStringLiteral("06"), Small);
    if (!large || !small)
        return 1;

    // A warm-up of each, then the pages checked.
    const int largePages = openPreview(*large);
    const int smallPages = openPreview(*small);
    openPreview(*large);
    PdfDrawing pdf(*large->findChild<DataGrid *>(QStringLiteral("listEntries")), folder.filePath(QStringLiteral("list.pdf")));
    pdf.draw();
    const int pdfFile = pdfPages(pdf.path);
    std::printf("preview pages: %d trips %d, %d trips %d; PDF of %d trips: %d pages (file %d)\n", Large, largePages,
                Small, smallPages, Large, pdf.pages, pdfFile);
    if (smallPages < 2 || largePages < 10 * smallPages - 10 || largePages > 10 * smallPages + 10 || pdfFile != pdf.pages
        || pdf.pages < largePages / 2) {
        std::printf("the pages are not what they should be: no time counts\n");
        return 1;
    }

    std::vector<double> openLarge, openSmall, drawPdf;
    for (int run = 0; run < 5; ++run) {
        openLarge.push_back(Bench::timeMs([&] { openPreview(*large); }));
        drawPdf.push_back(Bench::timeMs([&] { pdf.draw(); }));
        openSmall.push_back(Bench::timeMs([&] { openPreview(*small); }));
    }
    delete frmPreviewTripExpenses::current();
    const double large1 = Bench::median(openLarge);
    const double small1 = Bench::median(openSmall);
    const double pdf1 = Bench::median(drawPdf);
    std::printf("median ms: preview opened %d trips %.1f, %d trips %.1f; table printer to PDF %d trips %.1f\n", Large,
                large1, Small, small1, Large, pdf1);

    // Memory in fresh processes, interleaved.
    std::vector<double> peakLarge, peakSmall;
    Peak lastLarge, lastSmall;
    for (int run = 0; run < 3; ++run) {
        lastSmall = runChild(QCoreApplication::applicationFilePath(), Small);
        lastLarge = runChild(QCoreApplication::applicationFilePath(), Large);
        if (lastSmall.peak <= 0 || lastLarge.peak <= 0 || lastSmall.pages != smallPages || lastLarge.pages != largePages) {
            std::printf("a measuring process failed: no memory counts\n");
            return 1;
        }
        peakSmall.push_back(double(lastSmall.peak));
        peakLarge.push_back(double(lastLarge.peak));
    }
    const double memLarge = Bench::median(peakLarge);
    const double memSmall = Bench::median(peakSmall);
    std::printf("median peak memory: %d trips %.1f MiB, %d trips %.1f MiB (of which the preview: %.1f and %.1f MiB)\n",
                Large, memLarge / 1024, Small, memSmall / 1024, double(lastLarge.peak - lastLarge.before) / 1024,
                double(lastSmall.peak - lastSmall.before) / 1024);

    Bench::ratio("preview_open", large1 / pdf1, 2);
    Bench::ratio("preview_growth_10x", large1 / small1, 12);
    Bench::ratio("preview_memory_10x", memLarge / memSmall, 1.5);
    return 0;
}
