#include "ListPreview.h"
#include "PreviewTable.h"
#include "TestSupport.h"
#include "Twips.h"
#include "VbColor.h"

#include <QFrame>
#include <QPainter>
#include <QScrollBar>

namespace {

// Three pages: a heading of two rows, texts of one and two lines, a bold row
// now and then and a picture, so that the parts of a page cut through every kind of cell.
void fillTable(clsTablePrint &t, float)
{
    t.setCols(4);
    t.setHeaderRows(2);
    t.setRows(80);
    const auto plain = std::make_shared<QFont>(QStringLiteral("Tahoma"));
    const auto bold = std::make_shared<QFont>(QStringLiteral("Verdana"));
    bold->setBold(true);
    for (int c = 0; c < 4; ++c) {
        t.setHeaderText(0, c, QStringLiteral("Trips of May"));
        t.setHeaderText(1, c, QStringLiteral("Column %1").arg(c));
    }
    for (int r = 0; r < 80; ++r) {
        t.setTextMatrix(r, 0, QStringLiteral("05/%1/2008").arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        t.setTextMatrix(r, 1, r % 7 == 0 ? QStringLiteral("two\nlines") : QStringLiteral("Customer %1").arg(r));
        t.setTextMatrix(r, 2, QString::number(r * 12.5));
        t.setTextMatrix(r, 3, QStringLiteral("ABC-%1").arg(r));
        for (int c = 0; c < 4; ++c)
            t.setFontMatrix(r, c, r % 10 == 0 ? bold : plain);
    }
    auto picture = std::make_shared<QImage>(40, 10, QImage::Format_RGB32);
    picture->fill(Qt::red);
    t.setPictureMatrix(5, 3, picture);
    t.setColAlignment(2, 2);
    t.setColWidth(-1, 2600);
    PreviewTable::setUp(t);
}

// A list preview as the windows hold one: the picture in a frame, beside its scroll bars.
struct Preview
{
    QWidget window;
    QFrame *frame = new QFrame(&window);
    PagePicture *picture = new PagePicture(frame);
    QScrollBar *horizontal = new QScrollBar(Qt::Horizontal, &window);
    QScrollBar *vertical = new QScrollBar(Qt::Vertical, &window);
    ListPreview preview{frame, picture, horizontal, vertical};

    Preview()
    {
        frame->setGeometry(8, 8, 780, 545);
        vertical->setGeometry(788, 8, 17, 545);
        horizontal->setGeometry(8, 553, 780, 17);
        preview.drawTable(fillTable, true);
    }
};

// The same pages drawn by the table printer in one go on one tall picture, as the picture shows
// them: the next page one page down, the table a margin below where the page before ends, a
// grey line between them.
QImage drawnInOneGo(int pages)
{
    clsTablePrint table;
    fillTable(table, -1);
    const int width = Twips::toPixels(ListPreview::PageWidth);
    QImage image = PagePicture::whiteImage(width, Twips::toPixels(pages * ListPreview::PageHeight));
    QPainter painter(&image);
    TableOutput out(&painter);
    out.setScaleHeight(ListPreview::PageHeight);
    out.setCurrentY(ListPreview::Margin);
    QObject context;
    QObject::connect(&table, &clsTablePrint::NewPage, &context, [&](TableOutput &o, bool &placed, bool &, qint32) {
        const double pageEnd = o.ScaleHeight();
        o.setScaleHeight(pageEnd + ListPreview::PageHeight);
        o.setCurrentY(pageEnd + ListPreview::Margin);
        placed = true;
    });
    table.DrawTable(out, 0, 1);
    painter.setPen(QPen(VbColor::toColor(ListPreview::PageBreakColor), 1));
    for (int page = 1; page < pages; ++page) {
        const int y = Twips::toPixels(page * ListPreview::PageHeight);
        painter.drawLine(0, y, width - 1, y);
    }
    return image;
}

} // namespace

class TestListPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A page is drawn as far as it shows and the rest when it comes into view: whatever parts
    // were shown first, the pages end as the table printer draws them in one go, with nothing
    // missing or drawn twice along the edges of the parts.
    void pagesShownInPartsAreThePagesDrawnInOneGo_data()
    {
        QTest::addColumn<QList<QRect>>("shown");
        QTest::newRow("the view of the first page") << QList<QRect>{{0, 0, 780, 545}};
        QTest::newRow("bands down the pages, cutting through rows")
            << QList<QRect>{{0, 0, 794, 333}, {0, 333, 794, 333}, {0, 666, 794, 777}, {0, 1443, 794, 400}};
        QTest::newRow("across a page break, then above it")
            << QList<QRect>{{0, 1000, 794, 300}, {0, 700, 794, 301}};
        QTest::newRow("a narrow column through two pages") << QList<QRect>{{150, 0, 37, 1500}};
    }
    void pagesShownInPartsAreThePagesDrawnInOneGo()
    {
        QFETCH(QList<QRect>, shown);
        Preview preview;
        QCOMPARE(preview.picture->pageCount(), 3);
        for (const QRect &part : shown)
            preview.picture->grab(part);
        QVERIFY(preview.picture->image() == drawnInOneGo(3));
    }
};

PB_TEST_MAIN(TestListPreview)
#include "tst_listpreview.moc"
