// The PDF layer read back with pdftotext, qpdf and poppler: where drawn text lands, the order of
// merged pages, and a watermark that stands upright at the bottom of pages of every size and turn.

// qpdf's headers: no PointerHolder, std::shared_ptr only.
#define POINTERHOLDER_TRANSITION 4

#include "PdfFiles.h"
#include "PdfPages.h"
#include "PdfReadback.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

using namespace PdfReadback;

class TestPdfLayer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    void drawnTextLandsWherePlaced()
    {
        Pdf::Pages doc;
        QCOMPARE(doc.pageCount(), 1);
        doc.addPages(1);
        QCOMPARE(doc.pageCount(), 2);
        QVERIFY(!doc.selectPage(3));
        QVERIFY(!doc.selectPage(0));
        QVERIFY(doc.selectPage(1));
        doc.drawText(10, 770, QStringLiteral("Northgate"));
        doc.drawText(550, 30, QStringLiteral("Page"));
        QVERIFY(doc.selectPage(2));
        const QString longLine = QStringLiteral("wide ").repeated(40) + QStringLiteral("end");
        doc.drawWrappedText(20, 680, 500, QStringLiteral("  1. first\r\n  2. second\r\n") + longLine + QStringLiteral("\r\n"));
        QCOMPARE(doc.wrappedLineCount(500, QStringLiteral("  1. first\r\n")), 1);
        const int longLines = doc.wrappedLineCount(500, longLine);
        QVERIFY(longLines >= 2);
        // At most so many lines: the rest is left out.
        doc.drawWrappedText(20, 300, 500, QStringLiteral("kept\r\n") + longLine + QStringLiteral("\r\ndropped"),
                            1 + longLines);
        QVERIFY(doc.save(path("drawn.pdf")));

        QCOMPARE(pageCount(path("drawn.pdf")), 2);
        const QList<Page> pages = PdfReadback::pages(path("drawn.pdf"));
        QCOMPARE(pages.size(), 2);
        const Page &one = pages[0];
        QVERIFY(qAbs(one.height - 841.89) < 1);
        // Positions count from the lower-left corner; the reader counts from the top.
        const Word *company = one.find(QStringLiteral("Northgate"));
        QVERIFY(company);
        QVERIFY2(qAbs(company->xMin - 10) < 1.5, qPrintable(QString::number(company->xMin)));
        QVERIFY2(qAbs(company->yMin - (one.height - 770)) < 3, qPrintable(QString::number(company->yMin)));
        const Word *label = one.find(QStringLiteral("Page"));
        QVERIFY(label && qAbs(label->xMin - 550) < 1.5 && label->xMax < one.width);
        QVERIFY(qAbs(label->yMin - (one.height - 30)) < 3);

        const Page &two = pages[1];
        const Word *first = two.find(QStringLiteral("first"));
        const Word *second = two.find(QStringLiteral("second"));
        QVERIFY(first && second);
        QVERIFY(qAbs(first->yMin - (two.height - 680)) < 3);
        QVERIFY(qAbs(second->yMin - first->yMin - Pdf::Pages::kLineHeight) < 0.5);
        // The long line goes on over further lines within the width.
        const Word *end = two.find(QStringLiteral("end"));
        QVERIFY(end && qAbs(end->yMin - first->yMin - (1 + longLines) * Pdf::Pages::kLineHeight) < 0.5);
        QVERIFY(two.find(QStringLiteral("kept")));
        QVERIFY(!two.find(QStringLiteral("dropped")));
        for (const Word &w : two.words)
            QVERIFY2(w.xMax <= 20 + 500 + 0.5, qPrintable(w.text));
        QVERIFY(!two.find(QStringLiteral("Northgate")));

        // A file in the way of the folder: nothing is written.
        QFile blocker(path("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!doc.save(path("blocked/drawn.pdf")));
    }

    void mergeKeepsListOrderAndWritesWholeOrNothing()
    {
        QVERIFY(makePdf(path("a.pdf"), {QStringLiteral("Alpha1"), QStringLiteral("Alpha2")}));
        QVERIFY(makePdf(path("b.pdf"), {QStringLiteral("Bravo1")}));
        const QString out = path("merged.pdf");
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stale");
        old.close();

        const Pdf::Outcome merged = Pdf::mergeFiles({path("b.pdf"), path("a.pdf"), path("b.pdf")}, out);
        QVERIFY2(merged.ok, qPrintable(merged.error));
        QCOMPARE(pageCount(out), 4);
        QCOMPARE((QStringList{pageText(out, 1), pageText(out, 2), pageText(out, 3), pageText(out, 4)}),
                 (QStringList{"Bravo1", "Alpha1", "Alpha2", "Bravo1"}));

        // A missing file or one that is no PDF fails the merge and leaves the last output.
        QFile junk(path("junk.pdf"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a PDF file at all");
        junk.close();
        for (const QString &bad : {path("missing.pdf"), path("junk.pdf")}) {
            const Pdf::Outcome failed = Pdf::mergeFiles({path("a.pdf"), bad}, out);
            QVERIFY(!failed.ok);
            QVERIFY2(failed.error.contains(QFileInfo(bad).fileName()), qPrintable(failed.error));
            QCOMPARE(pageCount(out), 4);
        }
    }

    // The watermark keeps its size and stands upright, centred along the bottom edge of every
    // page as shown, whatever the page's size, crop box, turn or user unit; the first page is
    // A4 portrait, so a mark drawn for the first page only shows wrong on the others.
    void watermarkKeepsItsSizeAtTheBottomOfEveryPage()
    {
        struct Sheet
        {
            const char *name;
            QSizeF media;
            int rotate;
            QRectF crop; // none: the media box
            double userUnit;
            QSizeF shown;
        };
        const QList<Sheet> sheets = {
            {"A4 portrait", {595, 842}, 0, {}, 1, {595, 842}},
            {"A5 landscape", {595, 420}, 0, {}, 1, {595, 420}},
            {"A4 turned a quarter", {595, 842}, 90, {}, 1, {842, 595}},
            {"A5 portrait turned three quarters", {420, 595}, 270, {}, 1, {595, 420}},
            {"A4 upside down", {595, 842}, 180, {}, 1, {595, 842}},
            {"A4 cropped to a landscape part", {595, 842}, 0, {50, 400, 495, 420}, 1, {495, 420}},
            {"Letter cropped and turned", {612, 792}, 90, {36, 36, 540, 720}, 1, {720, 540}},
            {"A4 in units of two points", {298, 421}, 0, {}, 2, {596, 842}},
        };
        QStringList texts;
        QList<QSizeF> sizes;
        for (const Sheet &s : sheets) {
            texts.append(QStringLiteral("Sheet%1").arg(texts.size() + 1));
            sizes.append(s.media);
        }
        QVERIFY(makePdf(path("sheets.pdf"), texts, sizes));
        {
            QPDF pdf;
            pdf.processFile(QFile::encodeName(path("sheets.pdf")).constData());
            std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
            QCOMPARE(pages.size(), size_t(sheets.size()));
            for (size_t i = 0; i < pages.size(); ++i) {
                const Sheet &s = sheets[qsizetype(i)];
                QPDFObjectHandle page = pages[i].getObjectHandle();
                if (s.rotate)
                    page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(s.rotate));
                if (!s.crop.isNull()) {
                    page.replaceKey("/CropBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                                    s.crop.left(), s.crop.top(), s.crop.right(), s.crop.bottom())));
                }
                if (s.userUnit != 1)
                    page.replaceKey("/UserUnit", QPDFObjectHandle::newReal(s.userUnit, 1));
            }
            // The writer keeps the name until it writes: it must outlive the writer.
            const QByteArray mixed = QFile::encodeName(path("mixed.pdf"));
            QPDFWriter writer(pdf, mixed.constData());
            writer.write();
        }

        const QString text = QStringLiteral("Northgate GIN-7 TRUE COPY");
        const Pdf::Outcome stamped =
            Pdf::mergeFiles({path("mixed.pdf")}, path("stamped.pdf"),
                            Pdf::TextWatermark{text, QStringLiteral("Times New Roman"), 8});
        QVERIFY2(stamped.ok, qPrintable(stamped.error));
        const QList<Page> pages = PdfReadback::pages(path("stamped.pdf"));
        QCOMPARE(pages.size(), sheets.size());

        // Each page keeps its own text. On the first, the mark is 8-point text on one line a
        // little above the bottom edge; every page as shown alike.
        QList<double> units;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const Sheet &sheet = sheets[i];
            QVERIFY2(pages[i].find(texts[i]), sheet.name);
            units.append(sheet.userUnit);
            const QSizeF shown(pages[i].width * sheet.userUnit, pages[i].height * sheet.userUnit);
            QVERIFY2(qAbs(shown.width() - sheet.shown.width()) < 1 && qAbs(shown.height() - sheet.shown.height()) < 1,
                     sheet.name);
        }
        const std::optional<Word> first = pages[0].findLine(text);
        QVERIFY(first);
        const double height = first->yMax - first->yMin;
        const double gap = pages[0].height - first->yMax;
        QVERIFY2(height > 8 && height < 10.5, qPrintable(QString::number(height)));
        QVERIFY2(first->xMax - first->xMin > 10 * height, qPrintable(QString::number(first->xMax - first->xMin)));
        QVERIFY2(gap > 2 && gap < 20, qPrintable(QString::number(gap)));
        const QString difference = bottomLineDifference(pages, text, units);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

PB_TEST_MAIN(TestPdfLayer)
#include "tst_pdf_layer.moc"
