#include "PreviewTable.h"
#include "RecordingSurface.h"
#include "TestSupport.h"
#include "VbError.h"
#include "clsTablePrint.h"

#include <QPainter>

namespace {

using PreviewTable::Margin;
using PreviewTable::PageHeight;

// A table as the list previews set it up: columns of 2000 twips, headers "H0".."H2" in the
// last header row, cells "r<row>c<col>", one font shared by every data cell.
std::unique_ptr<clsTablePrint> makeTable(int rows, bool footer = false, int headerRows = 1)
{
    const int cols = 3;
    auto t = std::make_unique<clsTablePrint>();
    t->setHasFooter(footer);
    t->setCols(cols);
    t->setHeaderRows(headerRows);
    t->setRows(rows);
    for (int c = 0; c < cols; ++c)
        t->setHeaderText(headerRows - 1, c, QStringLiteral("H%1").arg(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t->setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    t->setFontMatrix(-1, -1, std::make_shared<QFont>(QStringLiteral("Tahoma")));
    t->setColWidth(-1, 2000);
    PreviewTable::setUp(*t);
    return t;
}

// Draws a table on an A4 recording surface at 96 DPI. The NewPage handler notes where each page
// begins; by default it leaves CurrentY to the table (MarginTop).
struct Printed
{
    RecordingSurface surface{QSize(794, 1123), 96};
    QPainter painter{&surface};
    TableOutput out{&painter};
    QList<qint32> newPages;       // lLastPrintedRow of every NewPage
    QList<qsizetype> pageTexts{0}; // index of the first text of each page
    QList<qsizetype> pageShapes{0};
    std::function<void(bool &top, bool &cancel)> handler;
    QObject context; // ends the connection with the drawing

    Printed()
    {
        out.setScaleHeight(PageHeight);
        out.setCurrentY(Margin);
    }

    void draw(clsTablePrint &t, qint32 rowToStart = 0, qint32 startPage = 1, bool connectHandler = true)
    {
        if (connectHandler) {
            QObject::connect(&t, &clsTablePrint::NewPage, &context,
                             [this](TableOutput &o, bool &top, bool &cancel, qint32 last) {
                                 QCOMPARE(&o, &out);
                                 QVERIFY(!top && !cancel);
                                 newPages.append(last);
                                 pageTexts.append(surface.texts.size());
                                 pageShapes.append(surface.shapes.size());
                                 if (handler)
                                     handler(top, cancel);
                             });
        }
        t.DrawTable(out, rowToStart, startPage);
    }

    int pages() const { return int(pageTexts.size()); }
    QStringList texts(int page) const
    {
        const qsizetype end = page + 1 < pageTexts.size() ? pageTexts[page + 1] : surface.texts.size();
        return surface.textList().mid(pageTexts[page], end - pageTexts[page]);
    }
    QList<RecordingSurface::Shape> boxes(int page) const
    {
        const qsizetype end = page + 1 < pageShapes.size() ? pageShapes[page + 1] : surface.shapes.size();
        QList<RecordingSurface::Shape> out;
        for (qsizetype i = pageShapes[page]; i < end; ++i)
            if (!surface.shapes[i].isLine)
                out.append(surface.shapes[i]);
        return out;
    }
};

// The data rows whose first cell is on the page, in order.
QList<int> rowsOn(const QStringList &texts)
{
    QList<int> rows;
    for (const QString &t : texts)
        if (t.startsWith(u'r') && t.endsWith(QLatin1String("c0")))
            rows.append(t.mid(1, t.size() - 3).toInt());
    return rows;
}

} // namespace

class TestTablePrintDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row once, in order, page after page; each page full (one more row would not fit
    // above the bottom margin); NewPage once between pages with the last row of the page just
    // finished; header rows on every page or on page 1 only; one row height throughout.
    void paging_data()
    {
        QTest::addColumn<bool>("everyPage");
        QTest::newRow("headers on every page") << true;
        QTest::newRow("headers on page 1") << false;
    }
    void paging()
    {
        QFETCH(bool, everyPage);
        auto t = makeTable(150);
        t->PrintHeaderOnEveryPage = everyPage;
        Printed p;
        p.draw(*t);
        QVERIFY(p.pages() >= 3);
        QCOMPARE(p.newPages.size(), p.pages() - 1);

        const int rowPx = p.boxes(0).first().rect.toRect().height();
        const double limitPx = (PageHeight - Margin) / 15.0;
        int next = 0;
        for (int page = 0; page < p.pages(); ++page) {
            const QStringList texts = p.texts(page);
            const bool headers = everyPage || page == 0;
            for (const char *h : {"H0", "H1", "H2"})
                QCOMPARE(texts.count(QLatin1String(h)), headers ? 1 : 0);
            const QList<int> rows = rowsOn(texts);
            QVERIFY(!rows.isEmpty());
            QCOMPARE(rows.first(), next);
            QCOMPARE(rows.last(), rows.first() + rows.size() - 1);
            next = rows.last() + 1;
            if (page < p.pages() - 1)
                QCOMPARE(p.newPages[page], rows.last());
            const QList<RecordingSurface::Shape> boxes = p.boxes(page);
            QCOMPARE(boxes.size(), rows.size() * 3);
            double bottom = 0;
            for (const auto &b : boxes) {
                QCOMPARE(b.rect.toRect().height(), rowPx);
                QCOMPARE(b.penWidth, 1.0);
                bottom = std::max(bottom, b.rect.bottom());
            }
            QVERIFY(bottom <= limitPx + 1);
            if (page < p.pages() - 1)
                QVERIFY2(bottom + rowPx > limitPx - 1, "a further row would have fitted");
        }
        QCOMPARE(next, 150);
        // Pages after the first begin at the top margin.
        const double top = everyPage ? p.boxes(0).first().rect.top() : std::nearbyint(Margin / 15) + 0.5;
        QCOMPARE(p.boxes(1).first().rect.top(), top);
    }

    // Tables that end on their first page raise no NewPage; starting past the end or with
    // another page number leaves only what belongs there.
    void shortTables_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<int>("rowToStart");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<bool>("everyPage");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one page") << 3 << false << 0 << 1 << true
                                  << QStringList{"H0", "H1", "H2", "r0c0", "r1c0", "r2c0", "r0c1", "r1c1", "r2c1", "r0c2", "r1c2", "r2c2"};
        QTest::newRow("no rows") << 0 << true << 0 << 1 << false << QStringList{"H0", "H1", "H2", "F0", "F1", "F2"};
        QTest::newRow("start past the end") << 3 << true << 7 << 1 << true << QStringList{"H0", "H1", "H2", "F0", "F1", "F2"};
        QTest::newRow("from row 2") << 3 << false << 2 << 1 << true << QStringList{"H0", "H1", "H2", "r2c0", "r2c1", "r2c2"};
        QTest::newRow("page 2, headers on page 1 only") << 2 << false << 0 << 2 << false
                                                        << QStringList{"r0c0", "r1c0", "r0c1", "r1c1", "r0c2", "r1c2"};
    }
    void shortTables()
    {
        QFETCH(int, rows);
        QFETCH(bool, footer);
        QFETCH(int, rowToStart);
        QFETCH(int, startPage);
        QFETCH(bool, everyPage);
        QFETCH(QStringList, expected);
        auto t = makeTable(rows, footer);
        if (footer)
            for (int c = 0; c < 3; ++c)
                t->setFooterText(c, QStringLiteral("F%1").arg(c));
        t->PrintHeaderOnEveryPage = everyPage;
        Printed p;
        p.draw(*t, rowToStart, startPage);
        QCOMPARE(p.newPages.size(), 0);
        QCOMPARE(p.surface.textList(), expected);
        // Without header rows the data begin at the page's top.
        if (!expected.first().startsWith(u'H'))
            QCOMPARE(p.boxes(0).first().rect.top(), std::nearbyint(Margin / 15) + 0.5);
    }

    // The owner's NewPage handler ends the drawing or places the next page itself.
    void newPageHandler()
    {
        auto t = makeTable(150);
        auto font = std::make_shared<QFont>(QStringLiteral("Courier New"));
        {
            Printed p;
            p.out.setFont(font);
            p.handler = [](bool &, bool &cancel) { cancel = true; };
            p.draw(*t);
            QCOMPARE(p.newPages.size(), 1);
            QCOMPARE(rowsOn(p.surface.textList()).last(), p.newPages[0]);
            QCOMPARE(p.out.Font(), font);
        }
        {
            // A picture grown by one page: the handler moves CurrentY below the first page.
            Printed p;
            p.handler = [&p](bool &top, bool &) {
                p.out.setScaleHeight(p.out.ScaleHeight() + PageHeight);
                p.out.setCurrentY(p.out.ScaleHeight() - PageHeight + Margin);
                top = true;
            };
            p.draw(*t);
            const double firstHeader = p.surface.find(QStringLiteral("H0")).first().baseline.y();
            QCOMPARE(p.surface.find(QStringLiteral("H0")).size(), p.pages());
            QVERIFY(qAbs(p.surface.find(QStringLiteral("H0"))[1].baseline.y() - firstHeader - PageHeight / 15) <= 1);
        }
        {
            // Nobody listens: every page is drawn again from the top margin.
            Printed p;
            p.draw(*t, 0, 1, false);
            const QList<RecordingSurface::Text> headers = p.surface.find(QStringLiteral("H0"));
            QVERIFY(headers.size() >= 3);
            for (const auto &h : headers)
                QCOMPARE(h.baseline.y(), headers.first().baseline.y());
            QCOMPARE(rowsOn(p.surface.textList()).last(), 149);
        }
        {
            // No room for a row where the drawing begins: an empty first page.
            Printed p;
            p.out.setCurrentY(PageHeight - Margin - 10);
            p.draw(*t);
            QCOMPARE(p.newPages.first(), -1);
            QCOMPARE(p.texts(0), QStringList());
        }
    }

    // Equal neighbours merge: down a column (letter case counts), along a row, across a header.
    void merging()
    {
        auto t = makeTable(4, false, 2);
        t->setTextMatrix(0, 0, QStringLiteral("A"));
        t->setTextMatrix(1, 0, QStringLiteral("A"));
        t->setTextMatrix(2, 0, QStringLiteral("a"));
        t->setMergeCol(0, true);
        t->setTextMatrix(3, 1, QStringLiteral("same"));
        t->setTextMatrix(3, 2, QStringLiteral("same"));
        t->setMergeRow(3, true);
        t->setColAlignment(2, 2);
        t->setHeaderText(0, -1, QStringLiteral("Title"));
        t->setMergeHeaderRow(0, true);
        t->CenterMergedHeader = true;
        Printed p;
        p.draw(*t);

        QCOMPARE(p.surface.find(QStringLiteral("A")).size(), 1);
        QCOMPARE(p.surface.find(QStringLiteral("a")).size(), 1);
        QCOMPARE(p.surface.find(QStringLiteral("same")).size(), 1);
        QCOMPARE(p.surface.find(QStringLiteral("Title")).size(), 1);
        const QList<RecordingSurface::Shape> boxes = p.boxes(0);
        QCOMPARE(boxes.size(), 3 + 3 + 4); // column 0: AA, a, r3c0; column 1 leaves row 3 to column 2
        const int rowPx = boxes[1].rect.toRect().height();
        QCOMPARE(boxes[0].rect.toRect().height(), 2 * rowPx);
        // The row run: one box over columns 1 and 2, its text at column 2's right edge.
        const QRectF wide = boxes.last().rect;
        QCOMPARE(qRound(wide.width()), 2 * qRound(2000 / 15.0));
        const auto same = p.surface.find(QStringLiteral("same")).first();
        const double width = QFontMetricsF(same.font, &p.surface).horizontalAdvance(QStringLiteral("same"));
        QVERIFY(qAbs(same.baseline.x() + width - (wide.right() - 4)) < 1.5);
        // The title centred over the three columns.
        const auto title = p.surface.find(QStringLiteral("Title")).first();
        const double titleWidth = QFontMetricsF(title.font, &p.surface).horizontalAdvance(QStringLiteral("Title"));
        QVERIFY(qAbs(title.baseline.x() + titleWidth / 2 - (Margin + 3000) / 15.0) < 1.5);
    }

    // One height for every data row: a two-line cell makes all rows two lines high.
    void rowHeightFromTallestCell()
    {
        auto one = makeTable(3);
        Printed a;
        a.draw(*one);
        auto two = makeTable(3);
        two->setTextMatrix(1, 1, QStringLiteral("two\r\nlines"));
        Printed b;
        b.draw(*two);
        b.out.setFont(two->FontMatrix(0, 0));
        const int lineTwips = qRound(b.out.TextHeight(QStringLiteral("x")));
        for (const auto &box : b.boxes(0))
            QCOMPARE(box.rect.toRect().height(), qRound((2 * lineTwips + 60) / 15.0));
        QCOMPARE(a.boxes(0).first().rect.toRect().height(), qRound((lineTwips + 60) / 15.0));
        QCOMPARE(b.surface.find(QStringLiteral("lines")).size(), 1);
    }

    // Fonts are the cells' very objects: a change made after filling shows when drawing; header
    // cells without a font take the data font already applied; the output's font comes back.
    void fonts()
    {
        auto t = makeTable(2);
        auto shared = t->FontMatrix(0, 0);
        shared->setBold(true);
        Printed p;
        const TableFont own = p.out.Font();
        p.draw(*t);
        for (const auto &text : p.surface.texts) {
            QVERIFY2(text.font.bold(), qPrintable(text.text));
            QCOMPARE(text.font.family(), shared->family());
        }
        QCOMPARE(p.out.Font(), own);
        QCOMPARE(p.painter.font().bold(), false);
    }

    // The footer closes the table on its last page only: a box over the whole width, a line
    // between columns, the texts below the last row.
    void footer()
    {
        auto t = makeTable(150, true);
        t->setFooterText(-1, QStringLiteral("Total"));
        t->setFooterLineThickness(3);
        Printed p;
        p.draw(*t);
        const QList<RecordingSurface::Text> totals = p.surface.find(QStringLiteral("Total"));
        QCOMPARE(totals.size(), 3);
        QVERIFY(p.surface.textList().indexOf(QStringLiteral("Total")) >= p.pageTexts.last());
        const double lastRowY = p.surface.find(QStringLiteral("r149c0")).first().baseline.y();
        QVERIFY(totals.first().baseline.y() > lastRowY);
        QList<RecordingSurface::Shape> thick;
        for (const auto &s : p.surface.shapes)
            if (s.penWidth == 3)
                thick.append(s);
        QCOMPARE(thick.size(), 1 + 2);
        QCOMPARE(qRound(thick[0].rect.width()), qRound(6000 / 15.0));
        QVERIFY(thick[1].isLine && thick[2].isLine);
        QCOMPARE(qRound(thick[1].rect.left() - thick[0].rect.left()), qRound(2000 / 15.0));

        // Footer turned on after the table was built: an empty band with its lines.
        auto late = makeTable(3);
        late->setFooterLineThickness(3);
        late->setHasFooter(true);
        Printed q;
        q.draw(*late);
        int bandShapes = 0;
        for (const auto &s : q.surface.shapes)
            bandShapes += s.penWidth == 3;
        QCOMPARE(bandShapes, 3);
        QCOMPARE(q.surface.textList().size(), 3 + 9);
    }

    // A row or header rows taller than a page: each page the owner begins takes one row, cut
    // at the page's end, and the drawing ends.
    void overTallRows_data()
    {
        QTest::addColumn<float>("rowMin");
        QTest::addColumn<float>("headerMin");
        QTest::newRow("row taller than a page") << float(PageHeight * 1.5) << 0.0f;
        QTest::newRow("headers taller than a page") << 0.0f << float(PageHeight);
    }
    void overTallRows()
    {
        QFETCH(float, rowMin);
        QFETCH(float, headerMin);
        auto t = makeTable(4);
        t->RowHeightMin = rowMin;
        t->HeaderRowHeightMin = headerMin;
        Printed p;
        p.draw(*t);
        // Page 1 holds no row; then one row a page.
        QCOMPARE(p.newPages, QList<qint32>({-1, 0, 1, 2}));
        QCOMPARE(rowsOn(p.surface.textList()), QList<int>({0, 1, 2, 3}));
        // The cut pages are clipped at the page's bottom.
        const auto last = p.surface.find(QStringLiteral("r3c0")).first();
        QVERIFY(!last.clip.isEmpty());
        QVERIFY(last.clip.bottom() <= PageHeight / 15.0 + 1);
    }

    // The rows of a page begun at the top margin, as DrawTable fills it; a cell without a font
    // after one with a font is an error passed on.
    void rowsPerPage()
    {
        auto t = makeTable(150);
        t->setHeaderFont(-1, -1, t->FontMatrix(0, 0));
        Printed p;
        p.draw(*t);
        QCOMPARE(t->CalcNumRowsPerPage(p.out), float(p.newPages[1] - p.newPages[0]));
        QCOMPARE(t->CalcNumRowsPerPage(p.out, false), float(p.newPages[1] - p.newPages[0] + 1));
        t->setHeaderFont(0, 1, nullptr);
        try {
            t->CalcNumRowsPerPage(p.out);
            QFAIL("no error");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), 380);
        }
    }

    // A picture is painted unscaled in its cell: cut at the column's inner width and, in a row
    // lower than the picture, at the cell's bottom; with ResizeCellsToPicHeight the row grows.
    void pictures()
    {
        auto wide = std::make_shared<QImage>(300, 20, QImage::Format_RGB32); // 4500 x 300 twips
        auto tall = std::make_shared<QImage>(50, 400, QImage::Format_RGB32); // 750 x 6000 twips
        wide->setDotsPerMeterX(3780);
        wide->setDotsPerMeterY(3780);
        tall->setDotsPerMeterX(3780);
        tall->setDotsPerMeterY(3780);
        {
            auto t = makeTable(2);
            t->setPictureMatrix(0, 0, wide);
            t->ResizeCellsToPicHeight = false;
            t->setPictureMatrix(1, 1, tall);
            t->setColAlignment(1, 2);
            Printed p;
            p.draw(*t);
            QCOMPARE(p.surface.pictures.size(), 2);
            const auto &w = p.surface.pictures[0];
            QCOMPARE(qRound(w.source.width()), qRound((2000 - 120) / 15.0));
            QCOMPARE(qRound(w.target.width()), qRound(w.source.width()));
            const auto &h = p.surface.pictures[1];
            const QList<RecordingSurface::Shape> boxes = p.boxes(0);
            const QRectF cell = boxes[3].rect; // column 1, row 1
            QVERIFY(qAbs(h.target.top() - (cell.top() - 0.5)) <= 1);
            QVERIFY(h.target.height() <= cell.height() + 1);
            QVERIFY(qAbs(h.target.right() - (Margin + 4000 - 60) / 15.0) <= 1);
        }
        {
            auto t = makeTable(2);
            t->setPictureMatrix(1, 2, tall);
            Printed p;
            p.draw(*t);
            QCOMPARE(p.boxes(0).first().rect.toRect().height(), qRound(6060 / 15.0));
        }
    }

    // Every text stands in the middle of its cell's height (a text taller than its cell reaching
    // out above and below) and, across, at the inset from the left border, in the middle or at
    // the inset from the right border as its column is aligned: in the header band, in the data
    // cells' boxes and in the footer's box, the row height set by the tallest text or by the
    // least height. Drawn at a printer's resolution, where a fault shows by many pixels.
    void textStandsInTheMiddleOfItsCell_data()
    {
        QTest::addColumn<float>("cellYOffset");
        QTest::addColumn<float>("heightMin");
        QTest::newRow("cell offsets") << 30.0f << 0.0f;
        QTest::newRow("rows taller than their texts") << 0.0f << 1000.0f;
        QTest::newRow("texts taller than their rows") << -30.0f << 0.0f;
    }
    void textStandsInTheMiddleOfItsCell()
    {
        QFETCH(float, cellYOffset);
        QFETCH(float, heightMin);
        constexpr int Rows = 3;
        auto t = makeTable(Rows, true);
        t->setColAlignment(1, 1);
        t->setColAlignment(2, 2);
        for (int c = 0; c < 3; ++c)
            t->setFooterText(c, QStringLiteral("F%1").arg(c));
        // A two-line text makes every data row two lines high.
        t->setTextMatrix(1, 1, QStringLiteral("two\r\nlines"));
        t->setCellYOffset(cellYOffset);
        t->RowHeightMin = t->HeaderRowHeightMin = t->FooterRowHeightMin = heightMin;
        const auto font = std::make_shared<QFont>(QStringLiteral("Arial"), 9);
        t->setFontMatrix(-1, -1, font);
        t->setHeaderFont(-1, -1, font);
        t->setFooterFont(-1, font);

        constexpr int Dpi = 600;
        RecordingSurface surface(QSize(4961, 7016), Dpi);
        QPainter painter(&surface);
        TableOutput out(&painter);
        out.setCurrentY(600); // 250 pixels: the header band's top
        t->DrawTable(out);

        const QFontMetrics fm(*font, &surface);
        const int inset = qRound(60.0 * Dpi / 1440);
        // Cell borders as drawn (a one-pixel outline is drawn through the pixels' middles).
        const QList<RecordingSurface::Shape> boxes = surface.boxes();
        QCOMPARE(boxes.size(), 3 * Rows + 1);
        const auto edges = [](const QRectF &r) { return r.translated(-0.5, -0.5); };
        const QRectF footerBox = edges(boxes.last().rect);
        const auto cellOf = [&](int row, int col) { return edges(boxes[col * Rows + row].rect); };
        struct Case
        {
            QString text;
            QRectF cell;
            int col;
            int lines;
        };
        QList<Case> cases;
        for (int c = 0; c < 3; ++c) {
            const QRectF first = cellOf(0, c);
            cases.append({QStringLiteral("H%1").arg(c), QRectF(QPointF(first.left(), 250), first.topRight()), c, 1});
            for (int r = 0; r < Rows; ++r) {
                if (r == 1 && c == 1)
                    cases.append({QStringLiteral("two"), cellOf(r, c), c, 2});
                else
                    cases.append({QStringLiteral("r%1c%2").arg(r).arg(c), cellOf(r, c), c, 1});
            }
            const QRectF last = cellOf(Rows - 1, c);
            cases.append({QStringLiteral("F%1").arg(c),
                          QRectF(QPointF(last.left(), last.bottom()), QPointF(last.right(), footerBox.bottom())), c, 1});
        }
        for (const Case &k : std::as_const(cases)) {
            const QList<RecordingSurface::Text> drawn = surface.find(k.text);
            QVERIFY2(drawn.size() == 1, qPrintable(k.text));
            const QPointF at = drawn.first().baseline;
            const double advance = QFontMetricsF(drawn.first().font, &surface).horizontalAdvance(k.text);
            const double top = at.y() - fm.ascent();
            const double textHeight = k.lines * fm.height();
            const double expectedTop = k.cell.top() + std::trunc((k.cell.height() - textHeight) / 2);
            const double left = at.x() - k.cell.left();
            const double right = k.cell.right() - (at.x() + advance);
            const QString where = QStringLiteral("\"%1\" in the cell (%2, %3)-(%4, %5): line top %6, expected %7; "
                                                 "%8 px from the left border, %9 px from the right")
                                      .arg(k.text)
                                      .arg(k.cell.left())
                                      .arg(k.cell.top())
                                      .arg(k.cell.right())
                                      .arg(k.cell.bottom())
                                      .arg(top)
                                      .arg(expectedTop)
                                      .arg(left, 0, 'f', 1)
                                      .arg(right, 0, 'f', 1);
            QVERIFY2(qAbs(top - expectedTop) <= 1, qPrintable(where));
            switch (k.col) {
            case 0: QVERIFY2(qAbs(left - inset) <= 1, qPrintable(where)); break;
            case 1: QVERIFY2(qAbs(left - right) <= 2, qPrintable(where)); break;
            default: QVERIFY2(qAbs(right - inset) <= 1, qPrintable(where)); break;
            }
        }
        // The second line right under the first.
        const double secondTop = surface.find(QStringLiteral("lines")).value(0).baseline.y() - fm.ascent();
        const double firstTop = surface.find(QStringLiteral("two")).value(0).baseline.y() - fm.ascent();
        QVERIFY2(qAbs(secondTop - firstTop - fm.lineSpacing()) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(secondTop - firstTop).arg(fm.height()).arg(fm.lineSpacing())));
    }

    // A one-line text is clipped to its rectangle only when it is wider, whatever its alignment,
    // however it is measured; its place follows the alignment.
    void textClippedOnlyWhenWider_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("spare"); // rectangle width less the text's advance, pixels
        for (const char *text : {"Santos 1,500.50", "AVAWAT Ltd.", "Ωmega déjà vu"}) {
            for (int alignment : {0, 1, 2}) {
                for (int spare : {40, 1, 0, -1, -30})
                    QTest::addRow("%s align %d spare %d", text, alignment, spare)
                        << QString::fromUtf8(text) << alignment << spare;
            }
        }
    }
    void textClippedOnlyWhenWider()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, spare);
        for (int dpi : {96, 600}) {
            RecordingSurface surface(QSize(4000, 400), dpi);
            QPainter painter(&surface);
            TableOutput out(&painter);
            out.setFont(std::make_shared<QFont>(QStringLiteral("Arial"), 9));
            const int advance = painter.fontMetrics().horizontalAdvance(text);
            PixelRect rect{100, 10, 100 + advance + spare, 10 + 3 * painter.fontMetrics().height()};
            out.DrawText(text, rect, alignment | TableOutput::NoPrefix);
            QVERIFY(!surface.texts.isEmpty()); // a text of two scripts comes in pieces
            for (const RecordingSurface::Text &piece : std::as_const(surface.texts))
                QCOMPARE(piece.clip.isEmpty(), spare >= 0);
            const double x = alignment == 0 ? 100 : alignment == 2 ? rect.right - advance : 100 + spare / 2.0;
            QCOMPARE(surface.texts.first().baseline.x(), x);
        }
    }
};

PB_TEST_MAIN(TestTablePrintDraw)
#include "tst_tableprint_draw.moc"
