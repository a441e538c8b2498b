// The PDF layer read back with pdftotext and qpdf: where drawn text lands, the order of merged
// pages, and a watermark that stands upright at the bottom of pages of every size and turn.

#include "PdfFiles.h"
#include "PdfPages.h"
#include "PdfReadback.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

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

    void watermarkStandsUprightAtTheBottomOfEveryPage()
    {
        // A4 portrait, Letter landscape, A4 turned a quarter, A5 turned three quarters.
        QVERIFY(makePdf(path("mixed-in.pdf"),
                        {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")},
                        {QSizeF(595, 842), QSizeF(792, 612), QSizeF(595, 842), QSizeF(420, 595)}));
        int code = 0;
        run(QStringLiteral("qpdf"), {path("mixed-in.pdf"), QStringLiteral("--rotate=+90:3"),
                                     QStringLiteral("--rotate=+270:4"), path("mixed.pdf")}, &code);
        QCOMPARE(code, 0);

        const Pdf::TextWatermark mark{QStringLiteral("Northgate GIN-7 TRUE COPY"), QStringLiteral("Times New Roman"), 8};
        const Pdf::Outcome stamped = Pdf::mergeFiles({path("mixed.pdf")}, path("stamped.pdf"), mark);
        QVERIFY2(stamped.ok, qPrintable(stamped.error));
        QCOMPARE(pageCount(path("stamped.pdf")), 4);

        const QList<Page> pages = PdfReadback::pages(path("stamped.pdf"));
        QCOMPARE(pages.size(), 4);
        // Word boxes are read in the page's shown orientation.
        const QList<QSizeF> shown = {QSizeF(595, 842), QSizeF(792, 612), QSizeF(842, 595), QSizeF(595, 420)};
        const QStringList own = {"One", "Two", "Three", "Four"};
        for (int i = 0; i < 4; ++i) {
            const Page &p = pages[i];
            const double width = shown[i].width();
            const double height = shown[i].height();
            const QString where = QStringLiteral("page %1").arg(i + 1);
            QVERIFY2(p.find(own[i]), qPrintable(where));
            const Word *first = p.find(QStringLiteral("Northgate"));
            const Word *last = p.find(QStringLiteral("COPY"));
            QVERIFY2(first && last, qPrintable(where));
            // Upright, one line, 8 points high, centred along the bottom edge.
            QVERIFY2(qAbs(first->yMin - last->yMin) < 0.5 && last->xMin > first->xMax, qPrintable(where));
            QVERIFY2(first->yMax - first->yMin < 12 && first->xMax - first->xMin > first->yMax - first->yMin,
                     qPrintable(where));
            QVERIFY2(first->yMax <= height && first->yMax > height - 25, qPrintable(where));
            QVERIFY2(qAbs((first->xMin + last->xMax) / 2 - width / 2) < 2, qPrintable(where));
        }
    }
};

PB_TEST_MAIN(TestPdfLayer)
#include "tst_pdf_layer.moc"
