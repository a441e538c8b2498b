// Times the certificate bundle of a note with 1,000 one-page certificates (table of contents
// drawn and saved, every file put together, the watermark on every page, written once) against
// the plain way of the same merge and stamp: one pass of the qpdf library over the same files,
// the contents and a watermark page for each size of page made beforehand, written once. Most
// certificates are A4 upright; others are A5 across, Letter, or an A4 page turned a quarter, so
// that a watermark of the wrong size or turn shows. The ratio is the median of the ratios of
// interleaved rounds after a warm-up. Every output, the warm-up's too, is rendered before its time
// counts and must show, page by page, what the qpdf pass's first output shows, pixel by pixel and
// word by word; that one must show each page of the contents and then each certificate as drawn
// on its own, with its size's watermark page laid over it.
// Run: pb_bench_certbundle [certificates] (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "PdfFiles.h"
#include "PdfPages.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_pdf.h"
#include "bench_processes.h"
#include "bench_rounds.h"
#include "certbundle.h"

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
#include <map>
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

// The sheets certificates come on: the page size, how it is laid, and the quarter turns of the
// page as shown (its /Rotate). The contents are on the first.
struct Sheet
{
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    int rotate;

    // The page's size as shown, in points.
    QSizeF shown() const
    {
        const QSizeF s = QPageLayout(QPageSize(size), orientation, QMarginsF()).fullRectPoints().size();
        return rotate % 180 == 0 ? s : s.transposed();
    }
};

const Sheet Sheets[] = {
    {QPageSize::A4, QPageLayout::Portrait, 0},
    {QPageSize::A5, QPageLayout::Landscape, 0},
    {QPageSize::Letter, QPageLayout::Portrait, 0},
    {QPageSize::A4, QPageLayout::Portrait, 90},
};
constexpr int SheetCount = int(std::size(Sheets));

// Every fourth certificate A4 upright, the others on the other sheets in turn.
int sheetOf(int certificate)
{
    return certificate % SheetCount;
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Turns the first page of a file by the degrees given, as a page scanned on its side is turned.
bool turnPage(const QString &path, int degrees)
{
    const QString turned = path + QStringLiteral(".turned");
    {
        QPDF pdf;
        pdf.processFile(local(path).c_str());
        QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle().replaceKey(
            "/Rotate", QPDFObjectHandle::newInteger(degrees));
        // The writer keeps the name until it writes: it must outlive the writer.
        const std::string turnedName = local(turned);
        QPDFWriter writer(pdf, turnedName.c_str());
        writer.write();
    }
    return QFile::remove(path) && QFile::rename(turned, path);
}

// A one-page certificate on its sheet: a heading and a few lines of text in a frame, as a
// supplier's form looks.
bool writeCertificate(const QString &path, int number)
{
    const Sheet &sheet = Sheets[sheetOf(number)];
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(sheet.size), sheet.orientation, QMarginsF(), QPageLayout::Point));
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
            p.drawText(QPointF(40, 84 + 14 * line), text[line]);
        const QRectF page = writer.pageLayout().fullRectPoints();
        p.drawRect(QRectF(30, 30, page.width() - 60, page.height() - 60));
        if (!p.end())
            return false;
    }
    return sheet.rotate == 0 || turnPage(path, sheet.rotate);
}

// The watermark as a page of its own of a sheet's size as shown, for the plain pass: the text in
// the watermark's font and grey, centred along the page's bottom edge within its side margins.
bool writeStampPage(const QString &path, const QString &text, const Sheet &sheet)
{
    const QSizeF size = sheet.shown();
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    QPainter p(&writer);
    if (!p.isActive())
        return false;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8);
    p.setFont(font);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(36, 0, size.width() - 72, size.height() - 10), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
               text);
    return p.end();
}

// The plain way: every file's pages into one document, the watermark page of each page's sheet
// (`stampOfPage`, an index into `stampFiles`) placed on it as a form, upright on the page as
// shown, written once. Files are opened only while read, as the qpdf command does for long lists.
void qpdfPass(const QStringList &files, const QStringList &stampFiles, const std::vector<int> &stampOfPage,
              const QString &output)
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
    std::list<QPDF> stamps;
    std::vector<QPDFObjectHandle> forms;
    for (const QString &path : stampFiles) {
        QPDF &stamp = stamps.emplace_back();
        stamp.processFile(local(path).c_str());
        forms.push_back(out.copyForeignObject(QPDFPageDocumentHelper(stamp).getAllPages().front().getFormXObjectForPage()));
    }
    std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
    for (size_t i = 0; i < all.size(); ++i) {
        QPDFPageObjectHelper &page = all[i];
        const std::string name = "/Stamp" + std::to_string(stampOfPage[i]);
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.getKey("/XObject").isDictionary())
            resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
        resources.getKey("/XObject").replaceKey(name, forms[size_t(stampOfPage[i])]);
        page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n"), true);
        page.addPageContents(QPDFObjectHandle::newStream(&out, "\nQ\n"
                                                                   + page.placeFormXObject(forms[size_t(stampOfPage[i])], name,
                                                                                           page.getCropBox().getArrayAsRectangle(),
                                                                                           true)),
                             false);
    }
    const std::string outputName = local(output);
    QPDFWriter writer(out, outputName.c_str());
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

    // The plain pass takes the contents and a watermark page for each sheet as made beforehand,
    // and which of them goes on each page, from the sheets the bench wrote its certificates on.
    const QString plainToc = dir.filePath(QStringLiteral("plain-toc.pdf"));
    const QString plainOut = dir.filePath(QStringLiteral("plain.pdf"));
    QStringList stampFiles;
    for (int s = 0; s < SheetCount; ++s) {
        stampFiles.append(dir.filePath(QStringLiteral("stamp-%1.pdf").arg(s)));
        Bench::require(writeStampPage(stampFiles.back(), mark, Sheets[s]),
                       "cannot write the watermark pages for the qpdf pass");
    }
    int tocPages = 0;
    {
        Pdf::Pages doc;
        CertBundle::drawToc(doc, heading, items);
        tocPages = doc.pageCount();
        Bench::require(doc.save(plainToc), "cannot write the contents for the qpdf pass");
    }
    const QStringList plainFiles = QStringList{plainToc} + certificates;
    std::vector<int> stampOfPage(size_t(tocPages), 0); // the contents are A4 upright
    for (int i = 1; i <= count; ++i)
        stampOfPage.push_back(sheetOf(i));

    // What every output must show: the qpdf pass's, once it is found to show each page of the
    // contents and then each certificate as drawn on its own, with the watermark page of its
    // sheet laid over it: its pixels, and its own words and the watermark's, each in its place.
    qpdfPass(plainFiles, stampFiles, stampOfPage, plainOut);
    Bench::PdfCheck wanted(plainOut, "the qpdf pass");
    {
        const Bench::PdfPages &pages = wanted.wanted();
        Bench::require(pages.count() == tocPages + count,
                       QStringLiteral("the qpdf pass gave %1 pages, not %2").arg(pages.count()).arg(tocPages + count));
        const Bench::PdfPages contents = Bench::PdfPages::read(plainToc);
        std::vector<Bench::PdfPage> stamps;
        for (const QString &path : stampFiles)
            stamps.push_back(Bench::PdfPages::read(path).page(0, false));
        for (int i = 0; i < pages.count(); ++i) {
            const bool isContents = i < tocPages;
            Bench::PdfPage own = isContents ? contents.page(i) : Bench::PdfPages::read(certificates[i - tocPages]).page(0);
            const Bench::PdfPage &stamp = stamps[size_t(stampOfPage[size_t(i)])];
            Bench::require(isContents || Bench::wordsOf(own.texts) == certificateText(i - tocPages + 1).join(u' '),
                           QStringLiteral("certificate %1 reads \"%2\"").arg(i - tocPages + 1).arg(Bench::wordsOf(own.texts)));
            {
                QPainter laid(&own.picture);
                laid.drawImage(0, 0, stamp.picture);
            }
            own.texts.insert(own.texts.end(), stamp.texts.begin(), stamp.texts.end());
            own.texts = Bench::inLines(std::move(own.texts));
            const QByteArray difference = Bench::pdfPageDifference(pages.page(i), own, "its own page with the watermark");
            Bench::require(difference.isEmpty(),
                           QStringLiteral("page %1 of the qpdf pass does not show %2 with the watermark: %3")
                               .arg(i + 1)
                               .arg(isContents ? QStringLiteral("its page of the contents")
                                               : QStringLiteral("certificate %1").arg(i - tocPages + 1))
                               .arg(QString::fromUtf8(difference)));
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
    const auto plain = [&] { qpdfPass(plainFiles, stampFiles, stampOfPage, plainOut); };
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
