// Times the trip list print preview opened from the trip status list (the Print Preview button:
// the list copied into the table printer and laid out, the window opened in the main window and
// painted on the screen with its first page drawn as far as it is in view) against the plain way
// to show that page: the same table filled, its first page drawn by the table printer on one
// image of a page at the screen's resolution as far as the preview shows it, and shown in a bare
// widget in the same place on the same screen with two scroll bars as the preview's, over 10,000
// trips; each side's table and window
// let go outside its time. Then how opening grows from 1,000 to 10,000 trips once
// the opening of a one-page list is taken off both; printing the open preview (every page, to
// the PDF file that stands for the printer) against the table printer drawing the same table on
// the same printer; and the preview's own peak memory (the peak reset right before it opens, in
// a fresh process) at 10,000 and 1,000 trips. Each time is the median of interleaved runs after a
// warm-up, and counts only once the run's output is checked: what every opening put on the
// screen, pixel for pixel, against the table printer's drawing of the same list's first page (and
// the plain way's scroll bars against the preview's); what the screen showed at every place the
// memory's processes scrolled the preview to, against the table printer's drawing of the pages
// there, laid out one under another as the preview lays them; every printout, page by page as
// rendered and word by word, against the same list printed by a bare QPainter, which shares
// nothing of the table printer's drawing. The list has left-aligned, centred and right-aligned
// columns.
// Run: pb_bench_preview (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "AppFolder.h"
#include "ChildHost.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "ListPreview.h"
#include "LocalDb.h"
#include "StyledButton.h"
#include "Twips.h"
#include "WindowPrint.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_memory.h"
#include "bench_pdf.h"
#include "bench_pictures.h"
#include "bench_processes.h"
#include "bench_rounds.h"
#include "clsTablePrint.h"
#include "frmPreviewTripExpenses.h"
#include "frmTripStatus.h"
#include "mdlImportLVTR.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int Large = 10000;
constexpr int Small = 1000;
constexpr int OnePage = 20;

// The trips of one month of 2008, `count` of them, numbered on from `first`.
void seed(int month, int count, int first)
{
    QSqlDatabase db = LocalDb::database();
    db.transaction();
    QSqlQuery trip(db);
    trip.prepare(QStringLiteral("INSERT INTO TripInfo (PersonelTypes, Tripdate, truckNumber, TimeTime, tripamount, "
                                "Cases, Particulars, ECOde, DS, HS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = first; i < first + count; ++i) {
        trip.addBindValue(QStringLiteral("694 QUARLO (Tremo)"));
        trip.addBindValue(QStringLiteral("%1/%2/2008").arg(month, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        trip.addBindValue(QStringLiteral("ABC-%1").arg(i % 250, 3, 10, QLatin1Char('0')));
        trip.addBindValue(QString::number(1 + i % 5));
        trip.addBindValue(QStringLiteral("2000"));
        trip.addBindValue(QString::number(i % 400));
        trip.addBindValue(QStringLiteral("Customer %1   (2)").arg(i % 90));
        trip.addBindValue(QStringLiteral("GP%1").arg(i, 7, 10, QLatin1Char('0')));
        trip.addBindValue(QStringLiteral("800"));
        trip.addBindValue(900.0);
        trip.exec();
    }
    db.commit();
}

// A trip status list of one month, listed.
std::unique_ptr<frmTripStatus> listMonth(int month, int expected)
{
    auto window = std::make_unique<frmTripStatus>();
    window->show();
    auto box = [&window](const char *name) { return window->findChild<QComboBox *>(QLatin1String(name)); };
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    box("Combo2")->setEditText(mm);
    box("Combo3")->setEditText(QStringLiteral("01"));
    box("Combo4")->setEditText(QStringLiteral("2008"));
    box("Combo5")->setEditText(mm);
    box("Combo6")->setEditText(QStringLiteral("28"));
    box("Combo7")->setEditText(QStringLiteral("2008"));
    Q_EMIT window->findChild<StyledButton *>(QStringLiteral("ButSearch"))->Click();
    const QString listed = window->findChild<QLabel *>(QStringLiteral("NumberTR"))->text();
    if (listed != QString::number(expected)) {
        std::fprintf(stderr, "listed %s trips, expected %d\n", qPrintable(listed), expected);
        return nullptr;
    }
    return window;
}

DataGrid &gridOf(frmTripStatus &list)
{
    return *list.findChild<DataGrid *>(QStringLiteral("listEntries"));
}

PagePicture *pictureOf(QWidget *preview)
{
    return preview->findChild<PagePicture *>(QStringLiteral("picTarget"));
}

// The main window as a preview meets it: its client area, already on the screen, where a child
// window opens, and the screen's picture of it, which lives through the run as a screen does.
class Screen : public ChildHost::Host
{
public:
    Screen()
    {
        m_area.resize(m_image.size());
        m_area.show();
        ChildHost::setHost(this);
    }
    ~Screen() override { ChildHost::setHost(nullptr); }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    void AddChild(QWidget *child, bool) override
    {
        child->setParent(&m_area);
        child->move(0, 0);
        child->show();
    }
    void ActivateChild(QWidget *) override {}
    void RemoveChild(const QString &) override {}
    QPixmap LoadBackground() const override { return {}; }
    quint32 BackColor() const override { return 0xFFFFFF; }
    void setSideTabExpanded(int, bool) override {}

    // Paints the main window's area, with what opened in it, on the screen.
    void paint() { m_area.render(&m_image); }

    QWidget *area() { return &m_area; }

    // Where a part of a widget in the main window's area lies on the screen.
    QRect onScreen(const QWidget *widget, const QRect &part) const
    {
        return QRect(widget->mapTo(&m_area, part.topLeft()), part.size());
    }

    // The screen's pixels there.
    QImage pixels(const QRect &onScreen) const { return m_image.copy(onScreen); }

    // A digest of the screen's pixels there, read in place: what a run that must not take memory
    // for a copy keeps of what it showed.
    QByteArray fingerprint(const QRect &onScreen) const { return digest(m_image, onScreen & m_image.rect()); }

    static QByteArray digest(const QImage &image, const QRect &part)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const QSize size = part.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        for (int y = part.top(); y <= part.bottom(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)) + part.left() * 4,
                                        qsizetype(part.width()) * 4));
        return hash.result();
    }

    // What the screen shows of a widget in the main window's area: the part of it in view, as a
    // rectangle of its own and the screen's pixels there.
    std::pair<QRect, QImage> shown(const QWidget *widget) const
    {
        const QRect inView = widget->visibleRegion().boundingRect();
        return {inView, pixels(onScreen(widget, inView))};
    }

private:
    QImage m_image{1024, 768, QImage::Format_RGB32};
    QWidget m_area;
};

using Bench::pictureDifference;

// The plain way's view of a page: a bare widget that shows the part of a page image from
// `origin` on.
class PageView : public QWidget
{
public:
    explicit PageView(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QImage page;
    QPoint origin;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.drawImage(event->rect(), page, event->rect().translated(origin));
    }
};

// A scroll bar as the open preview shows it: its place on the screen and its range, so that the
// plain way shows its page as scrollable as the preview does.
struct ScrollBarLook
{
    Qt::Orientation orientation = Qt::Vertical;
    QRect onScreen;
    int minimum = 0, maximum = 0, pageStep = 0, singleStep = 0, value = 0;
};

void closePreview()
{
    delete frmPreviewTripExpenses::current();
}

// Opens the preview as the user does (Print Preview: it opens in the main window) and paints it
// on the screen with its first page drawn.
frmPreviewTripExpenses *openPreview(frmTripStatus &list, Screen &screen)
{
    Q_EMIT list.findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
    screen.paint();
    return frmPreviewTripExpenses::current();
}

// The first page of the open preview as it shows it, drawn whole.
QImage shownFirstPage()
{
    PagePicture *picture = pictureOf(frmPreviewTripExpenses::current());
    return picture->grab(QRect(0, 0, picture->width(), picture->pageTop(1))).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the screen, as last painted, differs from the first page wanted in the part of the open
// preview's page picture in view; empty when it shows that part of the page.
QString screenDifference(const Screen &screen, const QImage &wantedFirstPage)
{
    frmPreviewTripExpenses *preview = frmPreviewTripExpenses::current();
    if (!preview)
        return QStringLiteral("no preview is open");
    const auto [inView, pixels] = screen.shown(pictureOf(preview));
    if (!wantedFirstPage.rect().contains(inView))
        return QStringLiteral("the page picture shows (%1, %2, %3 x %4), not a part of its first page")
            .arg(inView.x())
            .arg(inView.y())
            .arg(inView.width())
            .arg(inView.height());
    if (inView.isEmpty())
        return QStringLiteral("the page picture is not in view");
    return pictureDifference(pixels, wantedFirstPage.copy(inView));
}

void setMargins(clsTablePrint &table)
{
    table.setMarginLeft(float(ListPreview::Margin));
    table.setMarginTop(float(ListPreview::Margin));
    table.setMarginBottom(float(ListPreview::Margin));
}

// The plain way to show the first page: the table filled as the preview fills it (fitted to the
// page, with icons) and its first page drawn by the table printer on a page-sized image at the
// screen's resolution; with `shown`, only as far as that part of the page (pixels), as a
// preview draws a page only as far as it shows it.
QImage firstPageByTablePrinter(clsTablePrint &table, const DataGrid &grid, const QString &title,
                               const QRect &shown = QRect())
{
    mdlImportLVTR::ImportGrid(title, table, grid, float(ListPreview::PageWidth - ListPreview::WidthReserve), true);
    setMargins(table);
    QImage image =
        PagePicture::whiteImage(Twips::toPixels(ListPreview::PageWidth), Twips::toPixels(ListPreview::PageHeight));
    QPainter painter(&image);
    TableOutput out(&painter);
    if (!shown.isNull()) {
        painter.setClipRect(shown);
        out.setDrawnArea(shown);
    }
    out.setScaleHeight(ListPreview::PageHeight);
    out.setCurrentY(ListPreview::Margin);
    QObject context;
    QObject::connect(&table, &clsTablePrint::NewPage, &context,
                     [](TableOutput &, bool &, bool &cancel, qint32) { cancel = true; });
    table.DrawTable(out, 0, 1);
    painter.end();
    return image;
}

// What the preview's page picture shows in a part of it (`inView`, picture pixels), drawn the plain
// way: the table filled as the preview fills it and drawn by the table printer as far as that
// part, its pages one under another as the preview lays them (each next page an A4 page lower,
// its table a margin below the page's top), with the grey line where each page ends.
QImage viewByTablePrinter(const DataGrid &grid, const QString &title, const QRect &inView)
{
    clsTablePrint table;
    mdlImportLVTR::ImportGrid(title, table, grid, float(ListPreview::PageWidth - ListPreview::WidthReserve), true);
    setMargins(table);
    QImage image = PagePicture::whiteImage(inView.width(), inView.height());
    QPainter painter(&image);
    painter.translate(-inView.topLeft());
    painter.setClipRect(inView);
    for (int page = 1; Twips::toPixels(page * ListPreview::PageHeight) <= inView.bottom(); ++page) {
        const int y = Twips::toPixels(page * ListPreview::PageHeight);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawLine(0, y, Twips::toPixels(ListPreview::PageWidth) - 1, y);
    }
    TableOutput out(&painter);
    out.setDrawnArea(inView);
    out.setScaleHeight(ListPreview::PageHeight);
    out.setCurrentY(ListPreview::Margin);
    QObject context;
    QObject::connect(&table, &clsTablePrint::NewPage, &context,
                     [&inView](TableOutput &output, bool &topSet, bool &cancel, qint32) {
                         const double pageEnd = output.ScaleHeight();
                         cancel = Twips::toPixels(pageEnd) > inView.bottom();
                         output.setScaleHeight(pageEnd + ListPreview::PageHeight);
                         output.setCurrentY(pageEnd + ListPreview::Margin);
                         topSet = true;
                     });
    table.DrawTable(out, 0, 1);
    painter.end();
    return image;
}

// Prints the open preview as the user does (Print, and OK to its question).
void printPreview(Platform::ScriptedResponder &responder, const QString &pdf)
{
    responder.setPrintOutput(pdf);
    Q_EMIT frmPreviewTripExpenses::current()->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
}

// The plain way to print it: the table filled for the printer as the preview fills it, drawn by
// the table printer on the same printer.
void printByTablePrinter(Platform::ScriptedResponder &responder, const QString &pdf, clsTablePrint &table,
                         const DataGrid &grid, const QString &title)
{
    responder.setPrintOutput(pdf);
    WindowPrint::onDefaultPrinter(QPrinter::HighResolution, [&](QPrinter &printer, QPainter &painter) {
        TableOutput out(&painter);
        mdlImportLVTR::ImportGrid(title, table, grid, float(out.twipsX(printer.width()) - ListPreview::WidthReserve), true);
        setMargins(table);
        out.setCurrentY(ListPreview::Margin);
        QObject context;
        QObject::connect(&table, &clsTablePrint::NewPage, &context,
                         [&printer](TableOutput &, bool &, bool &, qint32) { printer.newPage(); });
        table.DrawTable(out, 0, 1);
    });
}

// What a printout of the list must show, drawn by a bare QPainter on the same printer, nothing of
// it the table printer's: the list's columns sharing the page's width less the margins in the
// proportions of the grid's widths, each aligned as the grid's first row; on every page the two
// header rows (the title over the third column and "Page No:" over the second-to-last, then the
// headings), each row as high as the grid's rows or the font's line and the cell insets, and as
// many rows as fit between the margins, each cell outlined, its text centred in its height and cut
// at the insets when it is wider. The rows a page takes go to `rowsPerPage`.
void printPlainly(Platform::ScriptedResponder &responder, const QString &pdf, const DataGrid &grid, const QString &title,
                  int &rowsPerPage)
{
    responder.setPrintOutput(pdf);
    WindowPrint::onDefaultPrinter(QPrinter::HighResolution, [&](QPrinter &printer, QPainter &painter) {
        const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
        const auto pxX = [dpiX](double twips) { return Twips::toPixels(twips, dpiX); };
        const auto pxY = [dpiY](double twips) { return Twips::toPixels(twips, dpiY); };
        const QFontMetrics fm = painter.fontMetrics();
        const int columns = grid.Cols() + 1;
        std::vector<int> colPx, alignment;
        double widthSum = 0;
        for (int c = 0; c < columns; ++c)
            widthSum += grid.ColWidth(c);
        const double tableWidth = printer.width() * 1440 / dpiX - ListPreview::WidthReserve;
        for (int c = 0; c < columns; ++c) {
            colPx.push_back(pxX(tableWidth * grid.ColWidth(c) / widthSum));
            const int gridAlignment = grid.RowCount() > 0 ? grid.CellAlignment(0, c) : 4;
            alignment.push_back(gridAlignment == 5 ? 1 : gridAlignment == 6 ? 2 : 0);
        }
        const double insetY = 30, rowTwips = std::max(grid.RowHeightMin() * 15.0 - 2 * insetY,
                                                       fm.height() * 1440 / dpiY) + 2 * insetY;
        const int inset = pxX(60);
        const double pageTwips = printer.height() * 1440 / dpiY;
        rowsPerPage = int(std::floor((pageTwips - 2 * ListPreview::Margin - 2 * rowTwips) / rowTwips));
        const int left = pxX(ListPreview::Margin);
        const auto drawText = [&](int c, int x, int top, int height, const QString &text) {
            const int from = x + inset, width = colPx[size_t(c)] - 2 * inset;
            const int advance = fm.horizontalAdvance(text);
            const double at = alignment[size_t(c)] == 1 ? from + (width - advance) / 2.0
                              : alignment[size_t(c)] == 2 ? double(from + width - advance)
                                                          : double(from);
            const int textTop = top + (height - fm.height()) / 2;
            const bool cut = advance > width;
            if (cut) {
                painter.save();
                painter.setClipRect(QRect(from, textTop, width, top + height - textTop));
            }
            painter.drawText(QPointF(at, textTop + fm.ascent()), text);
            if (cut)
                painter.restore();
        };
        QPen pen(Qt::black, 1);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const int titleCol = std::min(2, columns - 1);
        for (int first = 0; first < grid.RowCount(); first += rowsPerPage) {
            if (first > 0)
                printer.newPage();
            const int headerTop = pxY(ListPreview::Margin), headingTop = pxY(ListPreview::Margin + rowTwips);
            const int dataTop = pxY(ListPreview::Margin + 2 * rowTwips);
            const int rowPx = pxY(rowTwips);
            int x = left;
            for (int c = 0; c < columns; ++c) {
                if (c == titleCol)
                    drawText(c, x, headerTop, headingTop - headerTop, title);
                else if (c == columns - 2)
                    drawText(c, x, headerTop, headingTop - headerTop, QStringLiteral("Page No:"));
                drawText(c, x, headingTop, dataTop - headingTop, grid.ColHeading(c));
                x += colPx[size_t(c)];
            }
            const int last = std::min(grid.RowCount(), first + rowsPerPage);
            for (int r = first; r < last; ++r) {
                const int top = dataTop + (r - first) * rowPx;
                x = left;
                for (int c = 0; c < columns; ++c) {
                    painter.drawRect(QRectF(x + 0.5, top + 0.5, colPx[size_t(c)], rowPx));
                    drawText(c, x, top, rowPx, grid.CellText(r, c));
                    x += colPx[size_t(c)];
                }
            }
        }
    });
}

bool setUpFolder(const QTemporaryDir &folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("Database"));
    AppFolder::setPath(folder.path());
    if (!LocalDb::open()) {
        std::fprintf(stderr, "%s\n", qPrintable(LocalDb::failure()));
        return false;
    }
    return true;
}

// In a fresh process: lists `trips` trips, then opens the preview and scrolls it to the end;
// prints the pages and how far the peak memory rose from right before the preview opened. What
// the screen showed of the pages at each place scrolled to is kept as a digest of its pixels (a
// copy would take memory) and checked afterwards against the table printer's drawing there.
int childPeak(int trips)
{
    QTemporaryDir folder;
    Bench::require(setUpFolder(folder), "cannot set up the database");
    seed(5, trips, 0);
    std::unique_ptr<frmTripStatus> list = listMonth(5, trips);
    Bench::require(bool(list), "the trip status list did not list the trips");
    Screen screen;
    int pages = 0;
    struct Shown
    {
        int value = 0;
        QRect inView;
        QByteArray digest;
    };
    std::array<Shown, 11> shown;
    QScrollBar *vertical = nullptr;
    const qint64 own = Bench::peakGrowthKiB([&] {
        frmPreviewTripExpenses *preview = openPreview(*list, screen);
        vertical = preview->findChild<QScrollBar *>(QStringLiteral("vscScroll"));
        for (size_t step = 0; step < shown.size(); ++step) {
            vertical->setValue(vertical->maximum() * int(step) / int(shown.size() - 1));
            screen.paint();
            PagePicture *picture = pictureOf(preview);
            const QRect inView = picture->visibleRegion().boundingRect();
            shown[step] = {vertical->value(), inView, screen.fingerprint(screen.onScreen(picture, inView))};
        }
        pages = pictureOf(preview)->pageCount();
    });
    Bench::require(own >= 0, "the peak memory could not be reset");
    const int pageHeight = Twips::toPixels(ListPreview::PageHeight);
    for (const Shown &step : shown) {
        const QImage wanted = viewByTablePrinter(gridOf(*list), mdlImportLVTR::sReportTitle, step.inView);
        if (Screen::digest(wanted, wanted.rect()) == step.digest)
            continue;
        // Shown again, for the message.
        vertical->setValue(step.value);
        screen.paint();
        const auto [inView, pixels] = screen.shown(pictureOf(frmPreviewTripExpenses::current()));
        Bench::require(false, QStringLiteral("the preview of %1 trips scrolled to %2 of %3 (pages %4 to %5 in view, "
                                             "picture pixels (%6, %7) to (%8, %9)): the screen differs from the table "
                                             "printer's pages there: %10")
                                  .arg(trips)
                                  .arg(step.value)
                                  .arg(vertical->maximum())
                                  .arg(step.inView.top() / pageHeight + 1)
                                  .arg(step.inView.bottom() / pageHeight + 1)
                                  .arg(step.inView.left())
                                  .arg(step.inView.top())
                                  .arg(step.inView.right())
                                  .arg(step.inView.bottom())
                                  .arg(inView == step.inView ? pictureDifference(pixels, wanted)
                                                             : QStringLiteral("its digest (shown again elsewhere)")));
    }
    std::printf("PAGES %d OWN %lld\n", pages, own);
    return 0;
}

struct Peak
{
    qint64 own = -1;
    int pages = -1;
};

// The figures of a fresh process; none when it failed, whatever it printed.
Peak runChild(int trips)
{
    Peak p;
    const QList<QByteArray> words =
        Bench::runSelf({QStringLiteral("--peak"), QString::number(trips)}).simplified().split(' ');
    if (words.size() == 4 && words[0] == "PAGES" && words[2] == "OWN") {
        p.pages = words[1].toInt();
        p.own = words[3].toLongLong();
    }
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--peak") == 0)
        return childPeak(QByteArray(argv[2]).toInt());

    QTemporaryDir folder;
    Bench::require(setUpFolder(folder), "cannot set up the database");
    seed(5, Large, 0);
    seed(6, Small, Large);
    seed(7, OnePage, Large + Small);
    std::unique_ptr<frmTripStatus> large = listMonth(5, Large);
    std::unique_ptr<frmTripStatus> small = listMonth(6, Small);
    std::unique_ptr<frmTripStatus> one = listMonth(7, OnePage);
    Bench::require(large && small && one, "a trip status list did not list its trips");
    Platform::ScriptedResponder responder;
    Screen screen;

    // A warm-up of each, then the pages checked: the first page the preview shows is the one the
    // table printer draws, and the lists take the pages they should. Each list's first page as
    // the table printer draws it, under the title the list gave its preview, is what each of its
    // openings must show.
    struct Opened
    {
        int pages;
        QImage plainFirst;
    };
    const auto openOnce = [&screen](frmTripStatus &list) {
        closePreview();
        const int pages = pictureOf(openPreview(list, screen))->pageCount();
        clsTablePrint table;
        return Opened{pages, firstPageByTablePrinter(table, gridOf(list), mdlImportLVTR::sReportTitle)};
    };
    const Opened oneOpened = openOnce(*one);
    const Opened smallOpened = openOnce(*small);
    const Opened largeOpened = openOnce(*large);
    // The part of the first page a preview shows as it opens.
    const QRect inView = pictureOf(frmPreviewTripExpenses::current())->visibleRegion().boundingRect();
    const QString largeTitle = mdlImportLVTR::sReportTitle;
    const QImage &plainFirst = largeOpened.plainFirst;
    const int largePages = largeOpened.pages, smallPages = smallOpened.pages;
    std::printf("preview pages: %d trips %d, %d trips %d, %d trips %d\n", Large, largePages, Small, smallPages, OnePage,
                oneOpened.pages);
    Bench::require(oneOpened.pages == 1 && smallPages >= 2 && std::abs(largePages - 10 * smallPages) <= 10,
                   "the previews do not have the pages they should");
    Bench::require(shownFirstPage() == plainFirst, "the preview's first page, drawn whole, is not the table printer's: "
                                                       + pictureDifference(shownFirstPage(), plainFirst));

    // Opening against the plain way to show the same: the table filled, its first page drawn by
    // the table printer as far as the preview shows it and shown in a bare widget where the
    // preview shows it, with its scroll bars, the screen painted. Neither side draws what is not in view. Every opening,
    // on both sides, must have put on the screen the part of the first page in view as the table
    // printer draws it.
    const QRect pageOnScreen = screen.onScreen(pictureOf(frmPreviewTripExpenses::current()), inView);
    // A page one scrolls is shown with its scroll bars: the plain way shows the preview's two, in
    // their places, with their ranges, and they must look on the screen as the preview's do.
    std::vector<ScrollBarLook> barLooks;
    std::vector<QImage> barPixels;
    for (const char *name : {"vscScroll", "hscScroll"}) {
        const auto *bar = frmPreviewTripExpenses::current()->findChild<QScrollBar *>(QLatin1String(name));
        Bench::require(bar && bar->isVisible(), "the preview shows no scroll bars");
        barLooks.push_back({bar->orientation(), screen.onScreen(bar, bar->rect()), bar->minimum(), bar->maximum(),
                            bar->pageStep(), bar->singleStep(), bar->value()});
        barPixels.push_back(screen.pixels(barLooks.back().onScreen));
    }
    // The plain way's table, view and scroll bars, as the preview's, are let go outside the time.
    std::unique_ptr<PageView> plainView;
    std::vector<std::unique_ptr<QScrollBar>> plainBars;
    std::unique_ptr<clsTablePrint> plainTable;
    const auto closeBoth = [&] {
        closePreview();
        plainView.reset();
        plainBars.clear();
        plainTable.reset();
    };
    const auto showPlainly = [&] {
        plainTable = std::make_unique<clsTablePrint>();
        plainView = std::make_unique<PageView>(screen.area());
        plainView->page = firstPageByTablePrinter(*plainTable, gridOf(*large), largeTitle, inView);
        plainView->origin = inView.topLeft();
        plainView->setGeometry(pageOnScreen);
        plainView->show();
        for (const ScrollBarLook &look : barLooks) {
            auto bar = std::make_unique<QScrollBar>(look.orientation, screen.area());
            bar->setRange(look.minimum, look.maximum);
            bar->setPageStep(look.pageStep);
            bar->setSingleStep(look.singleStep);
            bar->setValue(look.value);
            bar->setGeometry(look.onScreen);
            bar->show();
            plainBars.push_back(std::move(bar));
        }
        screen.paint();
    };
    const auto checkFirst = [&](size_t side) {
        const QString difference = side == 0 ? screenDifference(screen, plainFirst)
                                             : pictureDifference(screen.pixels(pageOnScreen), plainFirst.copy(inView));
        Bench::require(difference.isEmpty(),
                       "the screen differs from the table printer's first page of the list in view: " + difference);
        for (size_t b = 0; b < barLooks.size(); ++b) {
            const QString barDifference = pictureDifference(screen.pixels(barLooks[b].onScreen), barPixels[b]);
            Bench::require(barDifference.isEmpty(),
                           "the screen's scroll bars differ from those of the preview's first opening: " + barDifference);
        }
    };
    Bench::nameSides({"the preview", "the table printer"});
    const std::vector<std::vector<double>> first =
        Bench::interleavedTimes(61, {[&] { openPreview(*large, screen); }, showPlainly}, closeBoth, 1, checkFirst);
    closeBoth();

    // Opens one after another, as a user makes them. Most of an opening of 1,000 trips is the
    // opening of a one-page list: the one-page opening is taken off the others round by round,
    // in the same state of the machine, and the medians of what is left count. Every opening
    // must have put its list's first page on the screen.
    const QImage *const opensWanted[] = {&plainFirst, &smallOpened.plainFirst, &oneOpened.plainFirst};
    const auto checkOpen = [&](size_t side) {
        const QString difference = screenDifference(screen, *opensWanted[side]);
        Bench::require(difference.isEmpty(),
                       "the screen differs from the table printer's first page of the list in view: " + difference);
    };
    Bench::nameSides({"the preview of 10,000 trips", "the preview of 1,000 trips", "the preview of one page"});
    const std::vector<std::vector<double>> opens = Bench::interleavedTimes(
        301, {[&] { openPreview(*large, screen); }, [&] { openPreview(*small, screen); }, [&] { openPreview(*one, screen); }},
        closePreview, 1, checkOpen);
    std::vector<double> largeNet, smallNet;
    for (size_t round = 0; round < opens[2].size(); ++round) {
        largeNet.push_back(opens[0][round] - opens[2][round]);
        smallNet.push_back(opens[1][round] - opens[2][round]);
    }
    const double largeOverOne = Bench::median(largeNet), smallOverOne = Bench::median(smallNet);
    Bench::require(largeOverOne > smallOverOne && smallOverOne > 0, "the opens did not grow with the trips: no growth counts");

    // Printing a preview just opened against the table printer on the same printer. Each print
    // starts from a preview just opened and no file, so that a print that wrote nothing cannot
    // pass for the one before. What every print, on both sides, must give is the same list
    // printed by a bare QPainter beforehand, once found to show on each page the header rows and
    // that page's rows, word by word.
    const QString pdfs[] = {folder.filePath(QStringLiteral("preview.pdf")), folder.filePath(QStringLiteral("plain.pdf"))};
    const QString wantedPdf = folder.filePath(QStringLiteral("wanted.pdf"));
    int rowsPerPage = 0;
    printPlainly(responder, wantedPdf, gridOf(*large), largeTitle, rowsPerPage);
    Bench::PdfCheck printed(wantedPdf, "the bare QPainter");
    {
        const DataGrid &grid = gridOf(*large);
        const int pages = (grid.RowCount() + rowsPerPage - 1) / std::max(1, rowsPerPage);
        std::printf("printed: %d pages\n", printed.wanted().count());
        Bench::require(printed.wanted().count() == pages && pages >= largePages / 2,
                       QStringLiteral("the bare QPainter's printout of %1 trips has %2 pages, not %3")
                           .arg(Large)
                           .arg(printed.wanted().count())
                           .arg(pages));
        QString header = largeTitle + QStringLiteral(" Page No:");
        for (int c = 0; c <= grid.Cols(); ++c)
            header += u' ' + grid.ColHeading(c);
        for (int page = 0; page < pages; ++page) {
            QString words = header;
            for (int r = page * rowsPerPage; r < std::min(grid.RowCount(), (page + 1) * rowsPerPage); ++r)
                for (int c = 0; c <= grid.Cols(); ++c)
                    words += u' ' + grid.CellText(r, c);
            const QString shown = Bench::wordsOf(printed.wanted().texts(page));
            Bench::require(shown == words.simplified(),
                           QStringLiteral("page %1 of the bare QPainter's printout reads \"%2\", not \"%3\"")
                               .arg(page + 1)
                               .arg(shown.left(160))
                               .arg(words.simplified().left(160)));
        }
    }
    // The plain way's table, as the preview's, is let go outside the time.
    const auto freshPreview = [&] {
        plainTable.reset();
        closePreview();
        openPreview(*large, screen);
        for (const QString &pdf : pdfs)
            QFile::remove(pdf);
    };
    const auto checkPrintout = [&](size_t side) {
        const QByteArray difference = printed.difference(pdfs[side]);
        Bench::require(difference.isEmpty(), ("the printout differs from the bare QPainter's: " + difference).constData());
    };
    Bench::nameSides({"the preview", "the table printer"});
    const std::vector<std::vector<double>> print = Bench::interleavedTimes(
        9, {[&] { printPreview(responder, pdfs[0]); }, [&] {
                                                   plainTable = std::make_unique<clsTablePrint>();
                                                   printByTablePrinter(responder, pdfs[1], *plainTable, gridOf(*large), largeTitle);
                                               }},
        freshPreview, 1, checkPrintout);
    closePreview();

    std::printf("median ms: preview opened %d trips %.1f | first page by the table printer %.1f\n", Large,
                Bench::median(first[0]), Bench::median(first[1]));
    std::printf("median ms: preview opened one after another %d trips %.1f, %d trips %.1f, %d trips %.1f; over the "
                "one-page opening %.2f and %.2f\n",
                Large, Bench::median(opens[0]), Small, Bench::median(opens[1]), OnePage, Bench::median(opens[2]),
                largeOverOne, smallOverOne);
    std::printf("median ms: preview printed %d trips %.1f | table printer on the same printer %.1f\n", Large,
                Bench::median(print[0]), Bench::median(print[1]));

    // The preview's own memory in fresh processes, interleaved.
    std::vector<double> ownLarge, ownSmall;
    for (int run = 0; run < 3; ++run) {
        const Peak s = runChild(Small);
        const Peak l = runChild(Large);
        Bench::require(s.own > 0 && l.own > 0 && s.pages == smallPages && l.pages == largePages,
                       QStringLiteral("round %1 of the memory: a measuring process failed or its preview had other "
                                      "pages (%2 trips: %3 pages, %4 trips: %5 pages): no memory counts")
                           .arg(run + 1)
                           .arg(Small)
                           .arg(s.pages)
                           .arg(Large)
                           .arg(l.pages));
        ownSmall.push_back(double(s.own));
        ownLarge.push_back(double(l.own));
    }
    const double memLarge = Bench::median(ownLarge);
    const double memSmall = Bench::median(ownSmall);
    std::printf("median peak memory of the preview: %d trips %.1f MiB, %d trips %.1f MiB\n", Large, memLarge / 1024, Small,
                memSmall / 1024);

    Bench::ratio("preview_open_vs_first_page", Bench::medianRatio(first[0], first[1]), 1.5);
    Bench::ratio("preview_growth_net_10x", largeOverOne / smallOverOne, 12);
    Bench::ratio("preview_print_vs_tableprint", Bench::medianRatio(print[0], print[1]), 1.2);
    Bench::ratio("preview_own_memory_10x", memLarge / memSmall, 2);
    return Bench::finish();
}
