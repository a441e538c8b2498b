#include "Dialogs.h"
#include "TestSupport.h"
#include "XANPic.h"
#include "frmPicPrev.h"

#include <QLabel>
#include <QPointer>

namespace {

// A window holding a picture box with a 200 x 140 pixel picture (3000 x 2100 twips).
struct Host
{
    QTemporaryDir dir;
    QWidget window;
    XANPic *box = new XANPic(&window);

    Host()
    {
        frmPicPrev::install();
        QImage img(200, 140, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.setPixel(0, 0, qRgb(255, 0, 0));
        img.save(dir.filePath(QStringLiteral("p.png")));
        window.resize(500, 400);
        box->setGeometry(10, 10, 100, 80); // smaller than the picture: shown scaled down
        box->LoadPic(dir.filePath(QStringLiteral("p.png")));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~Host() { XANPic::setPreviewWindow(nullptr); }

    void doubleClick() { QTest::mouseDClick(box->imgPic(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
};

} // namespace

class TestPicPrev : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Double-clicking a loaded picture opens the preview modally at the picture's natural size:
    // the picture at 150, 150 twips, the window 350 twips wider and 600 twips taller. Esc
    // closes it; other keys do nothing.
    void opensFromPictureBoxAndClosesOnEsc()
    {
        Host host;
        Platform::ScriptedResponder responder;
        bool driven = false;
        responder.answerModal([&](QWidget *w) {
            driven = true;
            QCOMPARE(w->objectName(), QStringLiteral("frmPicPrev"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Image Preview - [ Press ESC to Close] "));
            QVERIFY(w->isVisible());
            auto *img = w->findChild<QLabel *>(QStringLiteral("imgPic"));
            QCOMPARE(img->geometry(), QRect(10, 10, 200, 140));
            QCOMPARE(img->pixmap().toImage().pixel(0, 0), qRgb(255, 0, 0));
            QCOMPARE(w->size(), QSize(223, 180)); // 3350 x 2700 twips
            QVERIFY(w->isWindow());
            QCOMPARE(w->parentWidget(), &host.window);
            QTest::keyClick(w, Qt::Key_A);
            QTest::keyClick(w, Qt::Key_Space);
            QVERIFY(w->isVisible());
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        host.doubleClick();
        QVERIFY(driven);
        QCOMPARE(responder.records(Platform::DialogRecord::Modal).size(), 1);
        // The closed preview goes away.
        QTRY_VERIFY(!host.window.findChild<frmPicPrev *>());
    }

    // Activating another window closes the preview.
    void closesWhenAnotherWindowIsActivated()
    {
        Host host;
        Platform::ScriptedResponder responder;
        responder.answerModal([&](QWidget *w) {
            // The preview deletes itself once closed: watch it through a guard.
            const QPointer<QWidget> preview(w);
            preview->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(preview));
            QWidget other;
            other.show();
            other.activateWindow();
            QTRY_VERIFY(!preview || !preview->isVisible());
        });
        host.doubleClick();
        QCOMPARE(responder.records(Platform::DialogRecord::Modal).size(), 1);
        QTRY_VERIFY(!host.window.findChild<frmPicPrev *>());
    }

    // Without a picture loaded a double-click opens nothing.
    void nothingWithoutPicture()
    {
        Host host;
        host.box->ClearPic();
        Platform::ScriptedResponder responder;
        host.doubleClick();
        QVERIFY(responder.records().isEmpty());
    }
};

PB_TEST_MAIN(TestPicPrev)
#include "tst_picprev.moc"
