// The table of contents read back from the PDF for the page breaks that matter, and the
// watermark text of the bundle.

#include "PdfPages.h"
#include "PdfReadback.h"
#include "TestSupport.h"
#include "certbundle.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace PdfReadback;

// Checks CertBundle's table of contents by reading back saved PDFs, and checks its line, label and
// watermark texts as plain strings.
class TestCertBundle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A page holds 45 one-line items: 45 fit on one page, 46 put one item on a second page, and
    // 181 = 4 × 45 + 1 needs a fifth page. No items still give one page.
    void tableOfContentsPages_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::newRow("no items") << 0 << 1;
        QTest::newRow("one full page") << 45 << 1;
        QTest::newRow("one on the second page") << 46 << 2;
        QTest::newRow("two full pages") << 90 << 2;
        QTest::newRow("three pages") << 91 << 3;
        QTest::newRow("four pages") << 136 << 4;
        QTest::newRow("a fifth page rather than lines off the fourth") << 181 << 5;
    }
    void tableOfContentsPages()
    {
        QFETCH(int, items);
        QFETCH(int, pages);
        // Item i has part PN-i, batch B-i and quantity i % 7 + 1 (item 10 has quantity 4), so each
        // printed line can be checked from its number alone.
        QList<CertBundle::TocItem> list;
        for (int i = 1; i <= items; ++i)
            list.append({QStringLiteral("PN-%1").arg(i), QString::number(i % 7 + 1), QStringLiteral("B-%1").arg(i)});
        Pdf::Pages doc;
        CertBundle::drawToc(doc, {QStringLiteral("Northgate Parts"), QDate(2026, 4, 15), QStringLiteral("GIN/0007/2026"),
                                  QStringLiteral("02/03/2026"), QStringLiteral("Santos Grocery")},
                            list);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("toc.pdf"));
        QVERIFY(doc.save(file));
        QCOMPARE(pageCount(file), pages);

        const QString heading = QStringLiteral("List of items from the GIN/0007/2026 on the date on 02/03/2026 for the client");
        int next = 1; // the number the next item line must carry
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pageLines(file, page);
            QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'\n')));
            QCOMPARE(lines.value(0), QStringLiteral("Northgate Parts - Warehouse"));
            QCOMPARE(lines.value(1), QStringLiteral("Print Date:15/04/2026"));
            // A single page is labelled "Page - 1" and several pages carry "Page p/n"; in both
            // cases the label is the page's last line.
            QCOMPARE(lines.last(), pages == 1 ? QStringLiteral("Page - 1") : QStringLiteral("Page %1/%2").arg(page).arg(pages));
            // The heading and the client appear on the first page only.
            QCOMPARE(lines.contains(heading), page == 1);
            QCOMPARE(lines.contains(QStringLiteral("Santos Grocery")), page == 1);
            const QStringList itemLines = lines.filter(QStringLiteral(". Part Number : "));
            // This is the number of items left for the page, capped at 45: with 91 items, page 3
            // holds 91 − 90 = 1.
            QCOMPARE(itemLines.size(), std::min(items - (page - 1) * 45, 45));
            for (const QString &line : itemLines) {
                QCOMPARE(line, QStringLiteral("%1. Part Number : PN-%1 x %2, Qty Certificate No. B-%1").arg(next).arg(next % 7 + 1));
                ++next;
            }
        }
        // next ends one past the last item, so every item line appeared in order across the pages.
        QCOMPARE(next, items + 1);
    }

    // Long part and batch numbers make each item line wrap: the items still all appear, in order,
    // above the page label, on as many pages as they need; a heading wider than the page keeps
    // its beginning.
    void longItemLinesAllAppearAboveThePageLabel()
    {
        const int items = 40;
        QList<CertBundle::TocItem> list;
        for (int i = 1; i <= items; ++i)
            list.append({QStringLiteral("HYDRAULIC-PUMP-ASSEMBLY-%1-OVERHAULED-UNIT").arg(i), QString::number(i),
                         QStringLiteral("BATCH-2026-03-TRACEABLE-LOT-%1-REV-C").arg(i)});
        // Ninety X's make the document number, and with it the heading, wider than the page.
        const QString docNumber = QStringLiteral("GIN/0007/2026-") + QStringLiteral("X").repeated(90);
        Pdf::Pages doc;
        CertBundle::drawToc(doc, {QStringLiteral("Northgate Parts"), QDate(2026, 4, 15), docNumber,
                                  QStringLiteral("02/03/2026"), QStringLiteral("Santos Grocery")},
                            list);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("toc.pdf"));
        QVERIFY(doc.save(file));

        const QList<Page> pages = PdfReadback::pages(file);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QCOMPARE(pageCount(file), int(pages.size()));
        const Word *heading = pages[0].find(QStringLiteral("List"));
        QVERIFY(heading);
        // The heading's first word stays at the left margin, near x = 10.
        QVERIFY2(qAbs(heading->xMin - 10) < 1.5, qPrintable(QString::number(heading->xMin)));

        QString text;
        for (int p = 0; p < pages.size(); ++p) {
            const Page &page = pages[p];
            const QString where = QStringLiteral("page %1").arg(p + 1);
            const Word *label = page.find(QStringLiteral("Page"));
            const Word *number = page.find(QStringLiteral("%1/%2").arg(p + 1).arg(pages.size()));
            QVERIFY2(label && number, qPrintable(where));
            for (const Word &w : page.words) {
                // Every word lies inside the page height. Every word other than the label and its
                // number ends at most 0.5 points below the top of the "Page" word, so it sits
                // above the label.
                QVERIFY2(w.yMin >= 0 && w.yMax <= page.height, qPrintable(where + u' ' + w.text));
                if (&w != label && &w != number)
                    QVERIFY2(w.yMax <= label->yMin + 0.5, qPrintable(where + u' ' + w.text));
            }
            // The pages are joined with a space so the pattern below can match items on any page.
            text += pageText(file, p + 1) + u' ';
        }
        // \S+ needs the part and batch numbers to come out as unbroken words in the extracted
        // text, even though the item lines wrap.
        static const QRegularExpression line(
            QStringLiteral("(\\d+)\\. Part Number : (\\S+) x (\\d+), Qty Certificate No\\. (\\S+)"));
        int next = 1;
        for (auto it = line.globalMatch(text); it.hasNext(); ++next) {
            const QRegularExpressionMatch m = it.next();
            QCOMPARE(m.captured(1), QString::number(next));
            QCOMPARE(m.captured(2), list[next - 1].partNumber);
            QCOMPARE(m.captured(3), list[next - 1].qty);
            QCOMPARE(m.captured(4), list[next - 1].batchNumber);
        }
        QCOMPARE(next, items + 1);
    }

    void pageStartsByLines_data()
    {
        QTest::addColumn<QList<int>>("itemLines");
        QTest::addColumn<QList<int>>("starts");
        // Each start is the index of a page's first item; with no items, one page still starts at
        // 0. For two-line items, 22 × 2 = 44 lines fit, and a 23rd item would make 46.
        QTest::newRow("none") << QList<int>{} << QList<int>{0};
        QTest::newRow("two-line items: 22 fit, the 23rd goes over")
            << QList<int>(23, 2) << QList<int>{0, 22};
        // 44 one-line items and then a two-line item make 46 lines, so the item at index 44 opens
        // page 2 and the last one-liner follows it there.
        QTest::newRow("a wrapped item that no longer fits opens the next page")
            << (QList<int>(44, 1) << 2 << 1) << QList<int>{0, 44};
        // The 60-line item fits on no shared page, so it takes page 2 alone and the item after it
        // starts page 3.
        QTest::newRow("an item taller than a page takes one of its own")
            << QList<int>{1, 60, 1} << QList<int>{0, 1, 2};
    }
    void pageStartsByLines()
    {
        QFETCH(QList<int>, itemLines);
        QFETCH(QList<int>, starts);
        QCOMPARE(CertBundle::tocPageStarts(itemLines), starts);
    }

    void itemLineAndLabels()
    {
        // An item line is indented by two spaces and ends with CR LF.
        QCOMPARE(CertBundle::tocItemLine(7, {QStringLiteral("BRG-6204"), QStringLiteral("12"), QStringLiteral("B-441")}),
                 QStringLiteral("  7. Part Number : BRG-6204 x 12, Qty Certificate No. B-441\r\n"));
        QCOMPARE(CertBundle::tocPageLabel(1, 1), QStringLiteral("Page - 1"));
        QCOMPARE(CertBundle::tocPageLabel(2, 3), QStringLiteral("Page 2/3"));
    }

    void watermarkText_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("expected");
        // The company is trimmed and joined to the text by one space. {CertPrefix} and
        // {DateofDocument} are replaced at every occurrence, but only in that exact letter case,
        // and the print-out text itself is not trimmed.
        QTest::newRow("no placeholders") << "Northgate" << "TRUE COPY" << "Northgate TRUE COPY";
        QTest::newRow("both, one twice") << "Northgate" << "{CertPrefix} of {DateofDocument} ({CertPrefix})"
                                         << "Northgate GIN/7 of 02/03/2026 (GIN/7)";
        QTest::newRow("other letter case stays") << "Northgate" << "{certprefix} {DATEOFDOCUMENT}"
                                                 << "Northgate {certprefix} {DATEOFDOCUMENT}";
        QTest::newRow("company trimmed, empty text") << "  Northgate  " << "" << "Northgate ";
        QTest::newRow("text kept as it is") << "Northgate" << "  spaced  " << "Northgate   spaced  ";
    }
    void watermarkText()
    {
        QFETCH(QString, company);
        QFETCH(QString, printout);
        QFETCH(QString, expected);
        QCOMPARE(CertBundle::watermarkText(company, printout, QStringLiteral("GIN/7"), QStringLiteral("02/03/2026")),
                 expected);
    }
};

PB_TEST_MAIN(TestCertBundle)
#include "tst_certbundle.moc"
