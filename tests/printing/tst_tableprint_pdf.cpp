#include "PdfReadback.h"
#include "PreviewTable.h"
#include "TestSupport.h"
#include "clsTablePrint.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// Prints the table to a PDF file as the previews print it: A4 at 600 dots per inch, from the top
// margin, a new PDF page for every NewPage. Gives the last row of every page but the last.
QList<qint32> print(clsTablePrint &t, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    TableOutput out(&painter);
    out.setCurrentY(t.MarginTop());
    QList<qint32> lastRows;
    QObject context;
    QObject::connect(&t, &clsTablePrint::NewPage, &context, [&](TableOutput &, bool &, bool &, qint32 last) {
        lastRows.append(last);
        writer.newPage();
    });
    t.DrawTable(out);
    painter.end();
    return lastRows;
}

} // namespace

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
        PreviewTable::setUp(t);

        auto font = std::make_shared<QFont>(QStringLiteral("Arial"));
        font->setPointSizeF(12);
        t.setFontMatrix(-1, -1, font);
        const QList<qint32> lastRows = print(t, path);

        const int pages = PdfReadback::pageCount(path);
        QVERIFY(pages >= 2);
        QCOMPARE(lastRows.size(), pages - 1);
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
            QCOMPARE(rows.last(), lastRows.value(page - 1, Rows - 1));
            QCOMPARE(rows.size(), rows.last() - rows.first() + 1);
            next = rows.last() + 1;
        }
        QCOMPARE(next, Rows);
    }

    // On the printed page every data and footer text stands in the middle of its cell's height
    // and, across, at the inset from the border its column is aligned to, or in the middle:
    // the words' boxes as the PDF library reads them against the borders of the page rendered.
    void textStandsInTheMiddleOfItsCellOnThePage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cells.pdf"));
        constexpr int Rows = 4;
        const QStringList columns = {"Left", "Centred", "Right"};
        clsTablePrint t;
        t.setCols(3);
        t.setRows(Rows);
        for (int c = 0; c < 3; ++c) {
            t.setHeaderText(0, c, columns[c]);
            t.setColAlignment(c, c);
            t.setFooterText(c, QStringLiteral("Total%1").arg(columns[c]));
            for (int r = 0; r < Rows; ++r)
                t.setTextMatrix(r, c, QStringLiteral("%1%2").arg(columns[c]).arg(r));
        }
        t.setColWidth(-1, 2500);
        PreviewTable::setUp(t);
        auto font = std::make_shared<QFont>(QStringLiteral("Arial"));
        font->setPointSizeF(10);
        t.setFontMatrix(-1, -1, font);
        t.setFooterFont(-1, font);
        print(t, path);

        const QList<PdfReadback::Page> pages = PdfReadback::pages(path);
        QCOMPARE(pages.size(), 1);
        constexpr double Dpi = 288;
        const QImage page = PdfReadback::render(path, 1, Dpi);
        QVERIFY(!page.isNull());
        // The first border met going from a point (points) in a direction: its middle, in
        // points; -1 when none is met on the page.
        const auto border = [&](double x, double y, int dx, int dy) {
            QPoint p(int(x * Dpi / 72), int(y * Dpi / 72));
            while (page.rect().contains(p) && qGray(page.pixel(p)) >= 128)
                p += QPoint(dx, dy);
            return page.rect().contains(p) ? ((dx ? p.x() : p.y()) + 0.5) * 72 / Dpi : -1.0;
        };
        constexpr double Inset = 60 / 20.0;
        for (int c = 0; c < 3; ++c) {
            QStringList texts;
            for (int r = 0; r < Rows; ++r)
                texts.append(t.TextMatrix(r, c));
            texts.append(t.FooterText(c));
            for (const QString &text : std::as_const(texts)) {
                const PdfReadback::Word *w = pages[0].find(text);
                QVERIFY2(w, qPrintable(text));
                const double middle = (w->yMin + w->yMax) / 2;
                const double top = w->yMin - border(w->xMin - 1, middle, 0, -1);
                const double bottom = border(w->xMin - 1, middle, 0, 1) - w->yMax;
                const double left = w->xMin - border(w->xMin - 0.5, middle, -1, 0);
                const double right = border(w->xMax + 0.5, middle, 1, 0) - w->xMax;
                const QString where = QStringLiteral("\"%1\" from its cell's borders: %2 pt above, %3 below, %4 left, %5 right")
                                          .arg(text)
                                          .arg(top, 0, 'f', 2)
                                          .arg(bottom, 0, 'f', 2)
                                          .arg(left, 0, 'f', 2)
                                          .arg(right, 0, 'f', 2);
                QVERIFY2(top > 0 && bottom > 0 && qAbs(top - bottom) < 1.2, qPrintable(where));
                switch (c) {
                case 0: QVERIFY2(qAbs(left - Inset) < 0.5 && right > Inset, qPrintable(where)); break;
                case 1: QVERIFY2(qAbs(left - right) < 0.5, qPrintable(where)); break;
                default: QVERIFY2(qAbs(right - Inset) < 0.5 && left > Inset, qPrintable(where)); break;
                }
            }
        }
    }
};

PB_TEST_MAIN(TestTablePrintPdf)
#include "tst_tableprint_pdf.moc"
