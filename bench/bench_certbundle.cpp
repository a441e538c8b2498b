// Times the certificate bundle of a note with 1,000 one-page certificates (table of contents
// drawn and saved, every file put together, the watermark on every page, written once) against
// the plain way of the same merge and stamp: one pass of the qpdf library over the same files,
// the contents and the watermark page made beforehand, written once. Both outputs are checked
// (page count, and the watermark read back by pdftotext on every page) before a time counts.
// Run: pb_bench_certbundle [certificates] (offscreen unless QT_QPA_PLATFORM says otherwise).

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
#include <QTemporaryDir>

#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdio>
#include <list>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kGoal = 1.3;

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

// The watermark as one A4 page of its own, for the plain pass.
bool writeStampPage(const QString &path, const QString &text)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    QPainter p(&writer);
    if (!p.isActive())
        return false;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8);
    p.setFont(font);
    const QRectF page = writer.pageLayout().fullRectPoints();
    p.drawText(QRectF(36, 0, page.width() - 72, page.height() - 10), Qt::AlignHCenter | Qt::AlignBottom, text);
    return p.end();
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The plain way: every file's pages into one document, the watermark page placed on each as a
// form, written once. Files are opened only while read, as the qpdf command does for long lists.
void qpdfPass(const QStringList &files, const QString &stampFile, const QString &output)
{
    QPDF out;
    out.emptyPDF();
    QPDFPageDocumentHelper pages(out);
    std::list<QPDF> sources;
    for (const QString &path : files) {
        auto input = std::make_shared<ClosedFileInputSource>(local(path).c_str());
        input->stayOpen(true);
        QPDF &source = sources.emplace_back();
        source.processInputSource(input);
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(source).getAllPages())
            pages.addPage(page, false);
        input->stayOpen(false);
    }
    QPDF stamp;
    stamp.processFile(local(stampFile).c_str());
    QPDFObjectHandle form = out.copyForeignObject(QPDFPageDocumentHelper(stamp).getAllPages().front().getFormXObjectForPage());
    for (QPDFPageObjectHelper &page : pages.getAllPages()) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.getKey("/XObject").isDictionary())
            resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
        resources.getKey("/XObject").replaceKey("/Stamp", form);
        page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n"), true);
        page.addPageContents(QPDFObjectHandle::newStream(
                                 &out, "\nQ\n" + page.placeFormXObject(form, "/Stamp", page.getCropBox().getArrayAsRectangle())),
                             false);
    }
    QPDFWriter writer(out, local(output).c_str());
    writer.write();
}

int pagesOf(const QString &path)
{
    QPDF pdf;
    pdf.processFile(local(path).c_str());
    return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
}

// The pages of the file whose text, as pdftotext reads it, holds the watermark; -1 when it cannot
// be read.
int pagesWithMark(const QString &path, const QString &mark)
{
    const QByteArray text = Bench::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-q"), path, QStringLiteral("-")});
    if (text.isEmpty())
        return -1;
    // pdftotext ends every page with a form feed.
    QStringList pages = QString::fromUtf8(text).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    const QString wanted = mark.simplified();
    int marked = 0;
    for (const QString &page : std::as_const(pages))
        marked += page.simplified().contains(wanted) ? 1 : 0;
    return marked;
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
    const CertBundle::TocHeading heading{QStringLiteral("Northgate Parts Warehouse"), QDate(2026, 4, 15),
                                         QStringLiteral("GIN/0001/2026"), QStringLiteral("02/03/2026"),
                                         QStringLiteral("Santos Grocery")};
    const QString mark = CertBundle::watermarkText(QStringLiteral("Northgate Parts Warehouse"),
                                                   QStringLiteral("{CertPrefix} TRUE COPY of {DateofDocument}"),
                                                   QStringLiteral("GIN/0001/2026"), QStringLiteral("02/03/2026"));
    const QString toc = dir.filePath(QStringLiteral("ToC_Certs.pdf"));
    const QString bundle = dir.filePath(QStringLiteral("Paperwork.pdf"));

    // The plain pass takes the contents and the watermark page as made beforehand.
    const QString plainToc = dir.filePath(QStringLiteral("plain-toc.pdf"));
    const QString stampFile = dir.filePath(QStringLiteral("stamp.pdf"));
    const QString plainOut = dir.filePath(QStringLiteral("plain.pdf"));
    int tocPages = 0;
    {
        Pdf::Pages doc;
        CertBundle::drawToc(doc, heading, items);
        tocPages = doc.pageCount();
        if (!doc.save(plainToc) || !writeStampPage(stampFile, mark)) {
            std::fprintf(stderr, "cannot write the inputs of the plain pass\n");
            return 1;
        }
    }
    const QStringList plainFiles = QStringList{plainToc} + certificates;
    const int expectedPages = tocPages + count;

    double tocMs = 0;
    const auto ours = [&] {
        QElapsedTimer t;
        t.start();
        Pdf::Pages doc;
        CertBundle::drawToc(doc, heading, items);
        if (!doc.save(toc))
            return false;
        tocMs = Bench::ms(t);
        const Pdf::Outcome done = Pdf::mergeFiles(QStringList{toc} + certificates, bundle, CertBundle::watermark(mark));
        if (!done.ok)
            std::fprintf(stderr, "the bundle failed: %s\n", qPrintable(done.error));
        return done.ok;
    };
    const auto plain = [&] {
        qpdfPass(plainFiles, stampFile, plainOut);
        return true;
    };
    // One run of each: removes the last output, times the work and checks the new output.
    const auto timed = [&](const auto &work, const QString &output, double *ms) {
        QFile::remove(output);
        QElapsedTimer t;
        t.start();
        const bool ok = work();
        *ms = Bench::ms(t);
        const int pages = ok ? pagesOf(output) : -1;
        if (pages != expectedPages)
            std::fprintf(stderr, "%s has %d pages, not %d\n", qPrintable(output), pages, expectedPages);
        const int marked = pages == expectedPages ? pagesWithMark(output, mark) : -1;
        if (pages == expectedPages && marked != expectedPages)
            std::fprintf(stderr, "%s has the watermark on %d of its %d pages\n", qPrintable(output), marked, pages);
        return pages == expectedPages && marked == expectedPages;
    };

    double ms = 0;
    if (!timed(plain, plainOut, &ms) || !timed(ours, bundle, &ms)) // warm-up
        return 1;
    std::vector<double> baseline, bundleTimes, tocTimes;
    for (int run = 0; run < kRuns; ++run) {
        // Interleaved, the order turned each run so that neither always goes first.
        for (int turn = 0; turn < 2; ++turn) {
            if ((run + turn) % 2 == 0) {
                if (!timed(plain, plainOut, &ms))
                    return 1;
                baseline.push_back(ms);
            } else {
                if (!timed(ours, bundle, &ms))
                    return 1;
                bundleTimes.push_back(ms);
                tocTimes.push_back(tocMs);
            }
        }
    }

    std::printf("%d one-page certificates, %d pages of contents, median of %d runs, times in ms\n", count, tocPages,
                kRuns);
    std::printf("baseline  one qpdf pass: merge + stamp, written once  %9.1f\n", Bench::median(baseline));
    std::printf("bundle    contents + merge + watermark              %9.1f\n", Bench::median(bundleTimes));
    std::printf("          of which the contents drawn and saved     %9.1f\n", Bench::median(tocTimes));
    Bench::ratio("bundle_vs_qpdf_pass", Bench::medianRatio(bundleTimes, baseline), kGoal);
    return Bench::finish();
}
