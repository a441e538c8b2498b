// Times the certificate bundle of a note with 1,000 one-page certificates (table of contents
// drawn and saved, every file put together, the watermark on every page, written once) against
// the plain way of the same merge and stamp: one pass of the qpdf library over the same files,
// the contents and the watermark page made beforehand, written once. The ratio is the median of
// the ratios of interleaved rounds after a warm-up. Every output, the warm-up's too, is read back
// before its time counts and must show, page by page, the text and the lines of the qpdf pass's
// first output; that one must show the contents' pages and then each certificate's own text and
// lines, every page with the watermark.
// Run: pb_bench_certbundle [certificates] (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "PdfFiles.h"
#include "PdfPages.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_pdf.h"
#include "bench_processes.h"
#include "bench_rounds.h"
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

constexpr int kRuns = 15;
constexpr double kGoal = 1.3;

// The lines of text of a certificate: its heading, then its body.
QStringList certificateText(int number)
{
    QStringList lines{QStringLiteral("Certificate of Conformity C-%1").arg(number, 4, 10, QLatin1Char('0'))};
    for (int line = 0; line < 20; ++line)
        lines.append(QStringLiteral("Lot L-%1 batch B-%2: inspected and found to conform to the order.").arg(number).arg(line));
    return lines;
}

// A one-page certificate: a heading and a few lines of text in a frame, as a supplier's form
// looks.
bool writeCertificate(const QString &path, int number)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    if (!p.isActive())
        return false;
    const QStringList text = certificateText(number);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSize(16);
    p.setFont(heading);
    p.drawText(QPointF(40, 60), text.first());
    QFont body(QStringLiteral("Arial"));
    body.setPointSize(10);
    p.setFont(body);
    for (int line = 1; line < text.size(); ++line)
        p.drawText(QPointF(40, 84 + 16 * line), text[line]);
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
        Bench::require(writeCertificate(path, i), QStringLiteral("cannot write the certificate %1").arg(path));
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
        Bench::require(doc.save(plainToc) && writeStampPage(stampFile, mark),
                       "cannot write the contents and the watermark page for the qpdf pass");
    }
    const QStringList plainFiles = QStringList{plainToc} + certificates;

    // What every output must show: the qpdf pass's, read back, once it is found to hold the
    // contents' pages and then every certificate's own text and lines, the watermark on each.
    qpdfPass(plainFiles, stampFile, plainOut);
    Bench::PdfCheck wanted(plainOut, "the qpdf pass");
    {
        const std::vector<Bench::PdfPage> contents = Bench::readPdf(plainToc);
        const std::vector<Bench::PdfPage> certificate = Bench::readPdf(certificates.first());
        const std::vector<Bench::PdfPage> &pages = wanted.wanted();
        Bench::require(int(contents.size()) == tocPages && certificate.size() == 1 && !certificate[0].lines.empty(),
                       "the contents or a certificate do not read back");
        Bench::require(int(pages.size()) == tocPages + count,
                       QStringLiteral("the qpdf pass gave %1 pages, not %2").arg(pages.size()).arg(tocPages + count));
        const QString stamp = mark.simplified();
        for (int i = 0; i < int(pages.size()); ++i) {
            const Bench::PdfPage &page = pages[size_t(i)];
            const bool isContents = i < tocPages;
            const Bench::PdfPage &source = isContents ? contents[size_t(i)] : certificate[0];
            // The watermark read where it stands among the page's own lines.
            QString text = page.text;
            const qsizetype at = text.indexOf(stamp);
            if (at >= 0)
                text = text.remove(at, stamp.size()).simplified();
            const QString own = isContents ? source.text : certificateText(i - tocPages + 1).join(u' ').simplified();
            Bench::require(at >= 0 && text == own && page.lines == source.lines,
                           QStringLiteral("page %1 of the qpdf pass does not show %2 with the watermark: it reads \"%3\"")
                               .arg(i + 1)
                               .arg(isContents ? QStringLiteral("its page of the contents")
                                               : QStringLiteral("certificate %1").arg(i - tocPages + 1))
                               .arg(page.text.left(120)));
        }
    }

    double tocMs = 0;
    Pdf::Outcome done;
    const auto ours = [&] {
        QElapsedTimer t;
        t.start();
        Pdf::Pages doc;
        CertBundle::drawToc(doc, heading, items);
        if (!doc.save(toc)) {
            done = {false, QStringLiteral("the contents could not be saved")};
            return;
        }
        tocMs = Bench::ms(t);
        done = Pdf::mergeFiles(QStringList{toc} + certificates, bundle, CertBundle::watermark(mark));
    };
    const auto plain = [&] { qpdfPass(plainFiles, stampFile, plainOut); };
    // Each run starts with no output, so that one that writes nothing cannot pass for the one
    // before; its output is then read back.
    const auto removeOutputs = [&] {
        QFile::remove(bundle);
        QFile::remove(plainOut);
    };
    std::vector<double> tocTimes;
    const auto check = [&](size_t side) {
        if (side == 0) {
            Bench::require(done.ok, QStringLiteral("the bundle failed: %1").arg(done.error));
            tocTimes.push_back(tocMs);
        }
        const QByteArray difference = wanted.difference(side == 0 ? bundle : plainOut);
        Bench::require(difference.isEmpty(), ("the output differs from the qpdf pass's first: " + difference).constData());
    };
    Bench::nameSides({"bundle", "qpdf"});
    const std::vector<std::vector<double>> times = Bench::interleavedTimes(kRuns, {ours, plain}, removeOutputs, 1, check);
    tocTimes.erase(tocTimes.begin()); // the warm-up's

    std::printf("%d one-page certificates, %d pages of contents, median of %d rounds, times in ms\n", count, tocPages,
                kRuns);
    std::printf("baseline  one qpdf pass: merge + stamp, written once  %9.1f\n", Bench::median(times[1]));
    std::printf("bundle    contents + merge + watermark              %9.1f\n", Bench::median(times[0]));
    std::printf("          of which the contents drawn and saved     %9.1f\n", Bench::median(tocTimes));
    Bench::ratio("bundle_vs_qpdf_pass", Bench::medianRatio(times[0], times[1]), kGoal);
    return Bench::finish();
}
