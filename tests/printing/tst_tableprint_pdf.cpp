#include "PdfReadback.h"
#include "TestSupport.h"
#include "clsTablePrint.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

class TestTablePrintPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A table printed to PDF as the previews print it: a new PDF page for every NewPage, the
    // header on every page, every row once in order, the last row of each page as reported.
    void printsPagesToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.pdf"));
        constexpr int Rows = 120;
        clsTablePrint t;
        t.setHasFooter(false);
        t.setCols(3);
        t.setRows(Rows);
        t.setHeaderText(0, 0, QStringLiteral("Code"));
        t.setHeaderText(0, 1, QStringLiteral("Name"));
        t.setHeaderText(0, 2, QStringLiteral("Amount"));
        for (int r = 0; r < Rows; ++r) {
            t.setTextMatrix(r, 0, QStringLiteral("row%1").arg(r, 3, 10, QLatin1Char('0')));
            t.setTextMatrix(r, 1, QStringLiteral("Santos"));
            t.setTextMatrix(r, 2, QStringLiteral("1,500.00"));
        }
        t.setColWidth(-1, 2500);
        t.setColAlignment(2, 2);
        t.PrintHeaderOnEveryPage = true;
        t.setMarginLeft(567);
        t.setMarginTop(567);
        t.setMarginBottom(567);
        t.setCellXOffset(60);
        t.setCellYOffset(30);

        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        TableOutput out(&painter);
        auto font = std::make_shared<QFont>(QStringLiteral("Arial"));
        font->setPointSizeF(12);
        t.setFontMatrix(-1, -1, font);
        out.setCurrentY(567);
        QList<qint32> lastRows;
        connect(&t, &clsTablePrint::NewPage, this, [&](TableOutput &, bool &, bool &, qint32 last) {
            lastRows.append(last);
            writer.newPage();
        });
        t.DrawTable(out);
        painter.end();

        const int pages = PdfReadback::pageCount(path);
        QVERIFY(pages >= 2);
        QCOMPARE(lastRows.size(), pages - 1);
        lastRows.append(Rows - 1);
        int next = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfReadback::pageLayout(path, page);
            QVERIFY2(QRegularExpression(QStringLiteral("Code +Name +Amount")).match(text).hasMatch(), qPrintable(text.left(300)));
            QList<int> rows;
            const QRegularExpression row(QStringLiteral("row(\\d{3}) +Santos +1,500\\.00"));
            for (auto it = row.globalMatch(text); it.hasNext();)
                rows.append(it.next().captured(1).toInt());
            QVERIFY(!rows.isEmpty());
            QCOMPARE(rows.first(), next);
            QCOMPARE(rows.last(), lastRows[page - 1]);
            QCOMPARE(rows.size(), rows.last() - rows.first() + 1);
            next = rows.last() + 1;
        }
        QCOMPARE(next, Rows);
    }
};

PB_TEST_MAIN(TestTablePrintPdf)
#include "tst_tableprint_pdf.moc"
