#include "frmPrint.h"
#include "frmTripReport.h"
#include "triplist_support.h"

#include <QLabel>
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

    // Print: on the default printer, the page picture (one page of 8.5 x 13 inches, the list drawn
    // as the grid shows it) and then the window's own image, each a job of its own. Page Setup:
    // the printer dialog, then the same two jobs once for each copy chosen.
    void printsThePictureThenTheWindowForEachCopy()
    {
        frmPrint print(d->window.get());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        d->responder.setPrintOutput(pdf);
        d->responder.setKeepPrintJobs(true);
        const auto isPicturePage = [](const QString &job) {
            const QString size = PdfReadback::run(QStringLiteral("pdfinfo"), {job});
            const QString images = PdfReadback::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), job});
            return PdfReadback::pageCount(job) == 1 && size.contains(QStringLiteral("612 x 936 pts"))
                && images.split(u'\n', Qt::SkipEmptyParts).size() >= 3;
        };
        // A mark on the window, put there after the page picture was taken.
        auto *mark = new QLabel(QStringLiteral("On the window only"), print.findChild<QWidget *>(QStringLiteral("centralwidget")));
        mark->move(300, 600);
        mark->show();
        mark->raise();
        const auto isWindowImage = [](const QString &job) {
            return PdfReadback::pageCount(job) == 1
                && PdfReadback::layoutText(job).contains(QStringLiteral("On the window only"));
        };

        print.findChild<QAction *>(QStringLiteral("mnuprintdata"))->trigger();
        QVERIFY(d->responder.records(Platform::DialogRecord::Printer).isEmpty()); // the default printer
        QStringList jobs = d->responder.printJobs();
        QCOMPARE(jobs.size(), 2);
        QVERIFY2(isPicturePage(jobs[0]), qPrintable(jobs[0]));
        QVERIFY2(isWindowImage(jobs[1]), qPrintable(jobs[1]));
        QVERIFY(!isWindowImage(jobs[0]));

        // Page Setup cancelled prints nothing; with three copies, three rounds of both jobs.
        d->responder.clear();
        d->responder.answerCancel();
        print.findChild<QAction *>(QStringLiteral("mnupagesetup"))->trigger();
        QVERIFY(d->responder.printJobs().isEmpty());
        d->responder.answerPrinterCopies(3);
        print.findChild<QAction *>(QStringLiteral("mnupagesetup"))->trigger();
        QCOMPARE(d->responder.records(Platform::DialogRecord::Printer).size(), 2);
        jobs = d->responder.printJobs();
        QCOMPARE(jobs.size(), 6);
        for (int copy = 0; copy < 3; ++copy) {
            QVERIFY2(isPicturePage(jobs[2 * copy]), qPrintable(jobs[2 * copy]));
            QVERIFY2(isWindowImage(jobs[2 * copy + 1]), qPrintable(jobs[2 * copy + 1]));
        }
        QVERIFY(d->messages().isEmpty());
    }

    // Without a default printer Print says so once and prints nothing; a printer that cannot be
    // written is told and the window's image is not tried after the page.
    void aPrintNotMadeIsTold()
    {
        frmPrint print(d->window.get());
        QTemporaryDir dir;
        d->responder.setPrintOutput(dir.filePath(QStringLiteral("job.pdf")));
        d->responder.setNoDefaultPrinter(true);
        print.findChild<QAction *>(QStringLiteral("mnuprintdata"))->trigger();
        QCOMPARE(d->messages(), QStringList{Platform::noPrinterMessage()});
        QVERIFY(d->responder.printJobs().isEmpty());

        d->responder.clear();
        d->responder.setNoDefaultPrinter(false);
        d->responder.setPrintOutput(dir.filePath(QStringLiteral("no/such/folder/job.pdf")));
        d->responder.answerPrinterCopies(2);
        print.findChild<QAction *>(QStringLiteral("mnupagesetup"))->trigger();
        QCOMPARE(d->messages(), QStringList{"The page could not be printed."});
        QCOMPARE(d->responder.printJobs().size(), 1);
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
