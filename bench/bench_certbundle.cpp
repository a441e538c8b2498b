// Times the certificate bundle of a note with 1,000 one-page certificates (table of contents,
// merge, watermark on every page) against the qpdf command merging the same files, measured in
// the same run. Run: pb_bench_certbundle [certificates] (offscreen unless QT_QPA_PLATFORM says
// otherwise; needs the qpdf command).

#include "PdfFiles.h"
#include "PdfPages.h"
#include "bench_support.h"
#include "certbundle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kGoal = 1.5;

// A one-page certificate: a heading and a few lines of text, as a supplier's form looks.
bool writeCertificate(const QString &path, int number)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    if (!p.isActive())
        return false;
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSize(16);
    p.setFont(heading);
    p.drawText(QPointF(40, 60), QStringLiteral("Certificate of Conformity C-%1").arg(number, 4, 10, QLatin1Char('0')));
    QFont body(QStringLiteral("Arial"));
    body.setPointSize(10);
    p.setFont(body);
    for (int line = 0; line < 20; ++line)
        p.drawText(QPointF(40, 100 + 16 * line),
                   QStringLiteral("Lot L-%1 batch B-%2: inspected and found to conform to the order.").arg(number).arg(line));
    p.drawRect(QRectF(30, 30, 500, 450));
    return p.end();
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;

    QTemporaryDir dir;
    QStringList certificates;
    QList<CertBundle::TocItem> items;
    for (int i = 1; i <= count; ++i) {
        const QString path = dir.filePath(QStringLiteral("C-%1.pdf").arg(i, 4, 10, QLatin1Char('0')));
        if (!writeCertificate(path, i)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        certificates.append(path);
        items.append({QStringLiteral("PN-%1").arg(i), QStringLiteral("1"), QStringLiteral("B-%1").arg(i)});
    }
    const QString toc = dir.filePath(QStringLiteral("ToC_Certs.pdf"));
    const QString merged = dir.filePath(QStringLiteral("tmpPaperwork.pdf"));
    const QString bundle = dir.filePath(QStringLiteral("Paperwork.pdf"));
    const QString baselineOut = dir.filePath(QStringLiteral("qpdf-merged.pdf"));
    const QString mark = CertBundle::watermarkText(QStringLiteral("Northgate Parts Warehouse"),
                                                   QStringLiteral("{CertPrefix} TRUE COPY of {DateofDocument}"),
                                                   QStringLiteral("GIN/0001/2026"), QStringLiteral("02/03/2026"));

    std::vector<double> baseline, ours, tocTimes, mergeTimes, markTimes;
    for (int run = 0; run < kRuns; ++run) {
        // The command line: qpdf --empty --pages <files> -- out.pdf
        QFile::remove(baselineOut);
        QElapsedTimer t;
        t.start();
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), QStringList{QStringLiteral("--empty"), QStringLiteral("--pages")} + certificates
                                               + QStringList{QStringLiteral("--"), baselineOut});
        if (!qpdf.waitForFinished(600000) || qpdf.exitCode() != 0) {
            std::fprintf(stderr, "the qpdf command failed: %s\n", qpdf.readAllStandardError().constData());
            return 1;
        }
        baseline.push_back(Bench::ms(t));

        // The bundle, as the GIN list makes it.
        QFile::remove(toc);
        QFile::remove(bundle);
        t.restart();
        Pdf::Pages doc;
        CertBundle::drawToc(doc, {QStringLiteral("Northgate Parts Warehouse"), QDate(2026, 4, 15),
                                  QStringLiteral("GIN/0001/2026"), QStringLiteral("02/03/2026"), QStringLiteral("Santos Grocery")},
                            items);
        if (!doc.save(toc))
            return 1;
        const double afterToc = Bench::ms(t);
        const Pdf::Outcome m = Pdf::mergeFiles(QStringList{toc} + certificates, merged);
        const double afterMerge = Bench::ms(t);
        const Pdf::Outcome w = m.ok ? Pdf::addWatermark(merged, CertBundle::watermark(mark), bundle) : m;
        QFile::remove(merged);
        const double total = Bench::ms(t);
        if (!w.ok) {
            std::fprintf(stderr, "the bundle failed: %s\n", qPrintable(w.error));
            return 1;
        }
        ours.push_back(total);
        tocTimes.push_back(afterToc);
        mergeTimes.push_back(afterMerge - afterToc);
        markTimes.push_back(total - afterMerge);
    }

    std::printf("%d one-page certificates, median of %d runs, times in ms\n", count, kRuns);
    std::printf("baseline  qpdf --empty --pages ... -- (command line)  %9.1f\n", Bench::median(baseline));
    std::printf("bundle    contents + merge + watermark                %9.1f\n", Bench::median(ours));
    std::printf("          contents (%d pages)                        %9.1f\n", CertBundle::tocPageCount(count),
                Bench::median(tocTimes));
    std::printf("          merge                                       %9.1f\n", Bench::median(mergeTimes));
    std::printf("          watermark                                   %9.1f\n", Bench::median(markTimes));
    Bench::ratio("bundle_vs_qpdf_merge", Bench::median(ours) / Bench::median(baseline), kGoal);
    return 0;
}
