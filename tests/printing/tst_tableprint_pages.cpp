#include "PreviewTable.h"
#include "RecordingSurface.h"
#include "TestSupport.h"
#include "clsTablePrint.h"

#include <QPainter>

namespace {

using PreviewTable::Margin;
using PreviewTable::PageHeight;

// A table that uses what changes from page to page: fonts shared by some cells and missing in
// others (the output keeps the font last applied), equal texts merged down a column across page
// breaks and along a row, two-line texts, a picture and a footer.
std::unique_ptr<clsTablePrint> mixedTable(int rows)
{
    auto t = std::make_unique<clsTablePrint>();
    t->setHasFooter(true);
    t->setCols(4);
    t->setHeaderRows(2);
    t->setRows(rows);
    const auto plain = std::make_shared<QFont>(QStringLiteral("Tahoma"));
    const auto bold = std::make_shared<QFont>(QStringLiteral("Verdana"));
    bold->setBold(true);
    for (int c = 0; c < 4; ++c) {
        t->setHeaderText(0, c, QStringLiteral("Title"));
        t->setHeaderText(1, c, QStringLiteral("H%1").arg(c));
        t->setFooterText(c, QStringLiteral("F%1").arg(c));
    }
    t->setHeaderFont(1, 3, bold);
    t->setMergeHeaderRow(0, true);
    t->CenterMergedHeader = true;
    for (int r = 0; r < rows; ++r) {
        t->setTextMatrix(r, 0, QStringLiteral("day %1").arg(r / 7));
        t->setTextMatrix(r, 1, r % 5 == 0 ? QStringLiteral("two\nlines") : QStringLiteral("r%1").arg(r));
        t->setTextMatrix(r, 2, r % 3 == 0 ? QStringLiteral("same") : QString::number(r * 12.5));
        t->setTextMatrix(r, 3, r % 3 == 0 ? QStringLiteral("same") : QStringLiteral("x"));
        if (r % 3 == 0)
            t->setMergeRow(r, true);
        t->setFontMatrix(r, 0, plain);
        t->setFontMatrix(r, 1, r % 4 == 0 ? nullptr : plain);
        t->setFontMatrix(r, 2, r % 11 == 0 ? bold : plain);
    }
    t->setMergeCol(0, true);
    auto picture = std::make_shared<QImage>(40, 10, QImage::Format_RGB32);
    picture->fill(Qt::red);
    if (rows > 3)
        t->setPictureMatrix(3, 3, picture);
    t->setColAlignment(2, 2);
    t->setColAlignment(3, 1);
    t->setColWidth(-1, 2400);
    PreviewTable::setUp(*t);
    return t;
}

// How the owner begins a new page: as the previews' picture does (one page taller, the table a
// margin below the page's end), or as a printer does (the same surface, CurrentY left to the table).
enum class Owner { Picture, Printer };

void connectOwner(clsTablePrint &t, Owner owner, QObject *context)
{
    QObject::connect(&t, &clsTablePrint::NewPage, context, [owner](TableOutput &o, bool &top, bool &, qint32) {
        if (owner == Owner::Printer)
            return;
        const double end = o.ScaleHeight();
        o.setScaleHeight(end + PageHeight);
        o.setCurrentY(end + Margin);
        top = true;
    });
}

struct Drawing
{
    QList<RecordingSurface::Text> texts;
    QList<RecordingSurface::Shape> shapes;
    QList<RecordingSurface::Picture> pictures;

    void add(const RecordingSurface &s)
    {
        texts += s.texts;
        shapes += s.shapes;
        pictures += s.pictures;
    }
};

QString describe(const RecordingSurface::Text &t)
{
    return QStringLiteral("%1 at %2,%3 in %4, clip %5,%6 %7x%8")
        .arg(t.text)
        .arg(t.baseline.x())
        .arg(t.baseline.y())
        .arg(t.font.toString())
        .arg(t.clip.x())
        .arg(t.clip.y())
        .arg(t.clip.width())
        .arg(t.clip.height());
}

void compare(const Drawing &whole, const Drawing &paged)
{
    QCOMPARE(paged.texts.size(), whole.texts.size());
    for (qsizetype i = 0; i < whole.texts.size(); ++i)
        QCOMPARE(describe(paged.texts[i]), describe(whole.texts[i]));
    QCOMPARE(paged.shapes.size(), whole.shapes.size());
    for (qsizetype i = 0; i < whole.shapes.size(); ++i) {
        QCOMPARE(paged.shapes[i].rect, whole.shapes[i].rect);
        QCOMPARE(paged.shapes[i].penWidth, whole.shapes[i].penWidth);
        QCOMPARE(paged.shapes[i].isLine, whole.shapes[i].isLine);
    }
    QCOMPARE(paged.pictures.size(), whole.pictures.size());
    for (qsizetype i = 0; i < whole.pictures.size(); ++i)
        QCOMPARE(paged.pictures[i].target, whole.pictures[i].target);
}

} // namespace

// A table laid out once and drawn a page at a time, as the previews draw the pages they show.
class TestTablePrintPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each page drawn on its own is drawn exactly as the whole drawing draws it, and the layout
    // breaks the pages where the drawing does, drawing nothing itself.
    void pagesOnTheirOwnAreDrawnAsInTheWholeDrawing_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("owner");
        QTest::addColumn<float>("rowHeightMin");
        QTest::addColumn<int>("rowToStart");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<bool>("everyPage");
        QTest::newRow("picture") << 140 << int(Owner::Picture) << 0.0f << 0 << 1 << true;
        QTest::newRow("printer") << 140 << int(Owner::Printer) << 0.0f << 0 << 1 << true;
        QTest::newRow("from row 10, page 2, header on page 1")
            << 140 << int(Owner::Picture) << 0.0f << 10 << 2 << false;
        QTest::newRow("rows taller than a page") << 4 << int(Owner::Picture) << 20000.0f << 0 << 1 << true;
        QTest::newRow("no rows") << 0 << int(Owner::Picture) << 0.0f << 0 << 1 << true;
    }
    void pagesOnTheirOwnAreDrawnAsInTheWholeDrawing()
    {
        QFETCH(int, rows);
        QFETCH(int, owner);
        QFETCH(float, rowHeightMin);
        QFETCH(int, rowToStart);
        QFETCH(int, startPage);
        QFETCH(bool, everyPage);
        auto table = mixedTable(rows);
        table->RowHeightMin = rowHeightMin;
        table->PrintHeaderOnEveryPage = everyPage;
        QObject context;
        connectOwner(*table, Owner(owner), &context);
        QList<qint32> breaks;
        QObject::connect(table.get(), &clsTablePrint::NewPage, &context,
                         [&breaks](TableOutput &, bool &, bool &, qint32 last) { breaks.append(last); });
        const QSize a4(794, 1123);

        Drawing whole;
        {
            RecordingSurface surface(a4, 96);
            QPainter painter(&surface);
            TableOutput out(&painter);
            out.setScaleHeight(PageHeight);
            out.setCurrentY(Margin);
            table->DrawTable(out, rowToStart, startPage);
            whole.add(surface);
        }
        const QList<qint32> drawnBreaks = breaks;
        breaks.clear();

        RecordingSurface layoutSurface(a4, 96);
        QPainter layoutPainter(&layoutSurface);
        TableOutput layoutOut(&layoutPainter);
        layoutOut.setScaleHeight(PageHeight);
        layoutOut.setCurrentY(Margin);
        const TableFont before = layoutOut.Font();
        const clsTablePrint::Pages pages = table->LayOut(layoutOut, rowToStart, startPage);
        QVERIFY(layoutSurface.texts.isEmpty() && layoutSurface.shapes.isEmpty() && layoutSurface.pictures.isEmpty());
        QVERIFY(layoutOut.drawing());
        QCOMPARE(layoutOut.Font(), before);
        QCOMPARE(breaks, drawnBreaks);
        QCOMPARE(pages.count(), drawnBreaks.size() + 1);
        for (int page = 0; page + 1 < pages.count(); ++page)
            QCOMPARE(pages.lastRow(page), drawnBreaks[page]);
        QCOMPARE(pages.lastRow(pages.count() - 1), std::max(rows - 1, rowToStart - 1));
        QCOMPARE(pages.firstRow(0), rowToStart);

        // The pages drawn last to first, each on a surface of its own: nothing carries over.
        std::vector<Drawing> drawn(size_t(pages.count()));
        for (int page = pages.count() - 1; page >= 0; --page) {
            RecordingSurface surface(a4, 96);
            QPainter painter(&surface);
            TableOutput out(&painter);
            table->DrawPage(out, pages, page);
            drawn[size_t(page)].add(surface);
        }
        Drawing paged;
        for (const Drawing &d : drawn) {
            paged.texts += d.texts;
            paged.shapes += d.shapes;
            paged.pictures += d.pictures;
        }
        QVERIFY(!whole.texts.isEmpty());
        compare(whole, paged);
    }
};

PB_TEST_MAIN(TestTablePrintPages)
#include "tst_tableprint_pages.moc"
