#include "ListPreview.h"
#include "LocalDb.h"
#include "Twips.h"
#include "frmPreviewTripExpenses.h"
#include "frmTripStatus.h"
#include "mdlImportLVTR.h"
#include "triplist_support.h"

#include <QScrollBar>

using namespace TripListTest;

namespace {

constexpr double PageHeight = 16840;

// Trips of one day, gate passes numbered from 0, in one transaction.
void addTrips(int count)
{
    LocalDb::Transaction t;
    for (int i = 0; i < count; ++i) {
        const QByteArray gatePass = QStringLiteral("GP%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
        addTrip({"05/02/2008", "ABC-123", gatePass.constData(), "Abacus", "12"});
    }
    QVERIFY(t.commit());
}

// The data rows of one page of the picture: the borders met going down the first column, just
// inside its left edge (left of the texts), less one. Header rows have no borders.
int rowsOnPage(PagePicture *picture, int page)
{
    const int top = Twips::toPixels(page * PageHeight);
    const int bottom = Twips::toPixels((page + 1) * PageHeight);
    const QImage image = picture->grab(QRect(0, top, picture->width(), bottom - top)).toImage();
    const int x = Twips::toPixels(ListPreview::Margin) + 2;
    int borders = 0;
    bool inBorder = false;
    for (int y = 1; y < image.height(); ++y) { // row 0 holds the grey line of the page before
        const bool dark = qGray(image.pixel(x, y)) < 64;
        if (dark && !inBorder)
            ++borders;
        inBorder = dark;
    }
    return std::max(0, borders - 1);
}

// Where the table ends on the right on a page of the picture: its last border, in pixels.
int tableRight(PagePicture *picture, int page)
{
    const int top = Twips::toPixels(page * PageHeight);
    const QImage image = picture->grab(QRect(0, top, picture->width(), 200)).toImage();
    for (int x = image.width() - 1; x >= 0; --x) {
        if (qGray(image.pixel(x, 120)) < 64)
            return x;
    }
    return -1;
}

} // namespace

// The trip list preview over long lists, opened from the trip status list.
class TestTripListPreview : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver<frmTripStatus>> d;

    frmPreviewTripExpenses *openPreview()
    {
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        d->search();
        d->clickButton("ButPrev");
        return frmPreviewTripExpenses::current();
    }

private Q_SLOTS:
    void init() { d = std::make_unique<Driver<frmTripStatus>>(); }
    void cleanup()
    {
        delete frmPreviewTripExpenses::current();
        d.reset();
    }

    // A long list takes as many pages, with as many rows on its last page, as it always did.
    void aLongListKeepsItsPages()
    {
        addTrips(600);
        std::unique_ptr<frmPreviewTripExpenses> preview(openPreview());
        QVERIFY(preview);
        QCOMPARE(d->grid()->RowCount(), 601); // the trips and the closing blank row
        auto *picture = preview->findChild<PagePicture *>(QStringLiteral("picTarget"));
        QCOMPARE(picture->heightTwips(), 10 * PageHeight);
        QCOMPARE(picture->height(), Twips::toPixels(10 * PageHeight));
        QList<int> rows;
        for (int page = 0; page < 10; ++page)
            rows.append(rowsOnPage(picture, page));
        QCOMPARE(rows, (QList<int>{63, 63, 63, 63, 63, 63, 63, 63, 63, 34}));
    }

    // Printing fills the table anew for the printer (here not fitted to the page); the picture,
    // pages not yet shown included, stays as it was laid out.
    void printingLeavesThePictureAsItWas()
    {
        addTrips(600);
        std::unique_ptr<frmPreviewTripExpenses> preview(openPreview());
        auto *picture = preview->findChild<PagePicture *>(QStringLiteral("picTarget"));
        const int fitted = tableRight(picture, 0);
        QVERIFY(fitted > 0);
        float widths = 0;
        for (int c = 0; c < preview->cTP().Cols(); ++c)
            widths += preview->cTP().ColWidth(c);

        QTemporaryDir dir;
        d->responder.setPrintOutput(dir.filePath(QStringLiteral("list.pdf")));
        preview->findChild<QCheckBox *>(QStringLiteral("chkColWidth"))->setChecked(false);
        d->responder.answer(Vb::vbOK);
        Q_EMIT preview->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
        QCOMPARE(PdfReadback::pageCount(d->responder.printOutput()), 11);
        float printedWidths = 0;
        for (int c = 0; c < preview->cTP().Cols(); ++c)
            printedWidths += preview->cTP().ColWidth(c);
        QVERIFY(qAbs(printedWidths - widths) > 500); // the printed table is another width

        QCOMPARE(tableRight(picture, 9), fitted);
        QCOMPARE(tableRight(picture, 0), fitted);
    }

    // Without a default printer the user is told so after the question, and nothing is printed.
    void withoutAPrinterNothingIsPrinted()
    {
        addTrips(3);
        std::unique_ptr<frmPreviewTripExpenses> preview(openPreview());
        QTemporaryDir dir;
        d->responder.setPrintOutput(dir.filePath(QStringLiteral("list.pdf")));
        d->responder.setNoDefaultPrinter(true);
        d->responder.answer(Vb::vbOK);
        Q_EMIT preview->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
        QCOMPARE(d->messages(), (QStringList{"Print this Trip Expense Report?", Platform::noPrinterMessage()}));
        QVERIFY(!QFile::exists(d->responder.printOutput()));
    }
};

PB_TEST_MAIN(TestTripListPreview)
#include "tst_triplist_preview.moc"
