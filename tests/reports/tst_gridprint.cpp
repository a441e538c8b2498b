#include "frmPrint.h"
#include "frmTripReport.h"
#include "triplist_support.h"

#include <QMenuBar>
#include <QPainter>

using namespace TripListTest;

// The grid print window borrows the trip expense report's list panel, prints it as one page
// picture of 8.5 x 13 inches and gives the panel back.
class TestGridPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver<frmTripReport>> d;

private Q_SLOTS:
    void init()
    {
        d = std::make_unique<Driver<frmTripReport>>();
        addTrip({"05/01/2008", "ABC-123", "G1", "Abacus Trading", "120", "2000", "1500", "800", 0});
        addTrip({"05/02/2008", "WNG-777", "G2", "Zeta Foods", "80", "900", "100", "700", 0});
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        d->search();
    }
    void cleanup() { d.reset(); }

    void printsThePanelAsOnePageAndGivesItBack()
    {
        frmTripReport &report = *d->window;
        QWidget *panel = report.Picture1();
        DataGrid *grid = report.listEntries();
        const QRect panelPlace = panel->geometry();
        const QRect gridPlace = grid->geometry();

        auto print = std::make_unique<frmPrint>(&report);
        QCOMPARE(print->windowTitle(), QStringLiteral("Printing Preview"));
        QVERIFY(print->findChild<QWidget *>(QStringLiteral("Picture1"))->isAncestorOf(grid));
        QCOMPARE(panel->pos(), QPoint(1, 8));
        QCOMPARE(grid->height(), 1000);
        QCOMPARE(grid->BackColor(), 0xFFFFFFu);
        QCOMPARE(grid->BackColorSel(), 0xFFFFFFu);
        QCOMPARE(grid->GridColor(), 0xC0C0C0u);
        QCOMPARE(print->findChild<QWidget *>(QStringLiteral("centralwidget"))->size(), QSize(816, 1248));
        // The page picture shows the list as the grid draws it.
        QImage page(816, 1248, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.drawPicture(0, 0, print->pagePicture());
        }
        const QPoint atGrid = panel->pos() + grid->mapTo(panel, QPoint(0, 0));
        const QImage shown = grid->grab().toImage();
        QCOMPARE(page.copy(QRect(atGrid, QSize(300, 60))).convertToFormat(QImage::Format_RGB32),
                 shown.copy(0, 0, 300, 60).convertToFormat(QImage::Format_RGB32));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        d->responder.setPrintOutput(pdf);
        print->findChild<QAction *>(QStringLiteral("mnuprintdata"))->trigger();
        QCOMPARE(d->responder.records(Platform::DialogRecord::Printer).size(), 1);
        const QStringList pages = PdfReadback::pageLayouts(pdf);
        QCOMPARE(pages.size(), 1);
        // The list is drawn as the grid shows it: a picture on the page.
        const QString images = PdfReadback::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(images.split(u'\n', Qt::SkipEmptyParts).size() >= 3, qPrintable(images));
        const QString size = PdfReadback::run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(size.contains(QStringLiteral("612 x 936 pts")), qPrintable(size));

        // Page Setup cancelled prints nothing.
        QFile::remove(pdf);
        d->responder.answerCancel();
        print->findChild<QAction *>(QStringLiteral("mnupagesetup"))->trigger();
        QVERIFY(!QFile::exists(pdf));

        print->findChild<QAction *>(QStringLiteral("mnuexit"))->trigger();
        QCOMPARE(panel->parentWidget(), static_cast<QWidget *>(&report));
        QCOMPARE(panel->geometry(), panelPlace);
        QCOMPARE(grid->geometry(), gridPlace);
        QCOMPARE(grid->BackColorSel(), 0x80C0FFu);
        QCOMPARE(grid->GridColor(), 0xA9EEFFu);
        QCOMPARE(grid->BackColor(), 0xFFFFFFu);
        QCOMPARE(grid->BackColorEdit(), 0xFFFFFFu);
        // The report goes on working with its list.
        print.reset();
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("2"));
    }

    void aWindowDeletedUnclosedGivesThePanelBack()
    {
        QWidget *panel = d->window->Picture1();
        {
            frmPrint print(d->window.get());
        }
        QCOMPARE(panel->parentWidget(), static_cast<QWidget *>(d->window.get()));
    }
};

PB_TEST_MAIN(TestGridPrint)
#include "tst_gridprint.moc"
