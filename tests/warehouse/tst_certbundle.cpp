// The table of contents read back from the PDF for the page breaks that matter, and the
// watermark text of the bundle.

#include "PdfPages.h"
#include "PdfReadback.h"
#include "TestSupport.h"
#include "certbundle.h"

#include <QTemporaryDir>

using namespace PdfReadback;

class TestCertBundle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
            QCOMPARE(lines.last(), pages == 1 ? QStringLiteral("Page - 1") : QStringLiteral("Page %1/%2").arg(page).arg(pages));
            QCOMPARE(lines.contains(heading), page == 1);
            QCOMPARE(lines.contains(QStringLiteral("Santos Grocery")), page == 1);
            const QStringList itemLines = lines.filter(QStringLiteral(". Part Number : "));
            QCOMPARE(itemLines.size(), std::min(items - (page - 1) * 45, 45));
            for (const QString &line : itemLines) {
                QCOMPARE(line, QStringLiteral("%1. Part Number : PN-%1 x %2, Qty Certificate No. B-%1").arg(next).arg(next % 7 + 1));
                ++next;
            }
        }
        QCOMPARE(next, items + 1);
    }

    void itemLineAndLabels()
    {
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
