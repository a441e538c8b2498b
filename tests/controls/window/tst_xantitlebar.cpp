/*
 * Checks a title bar placed along the top of a module window: it keeps a 25-pixel height and a
 * 100-pixel minimum width, closes its window only when a left press and release both land on the
 * close picture, leaves the main window open, respects a window that refuses to close, and raises
 * no MouseDown over its caption. makeWindow builds a shown 400 by 300 ModuleWindow holding the
 * bar; each case frees it through a unique_ptr, a QPointer or deferred deletion.
 */
#include "TestSupport.h"
#include "XANClientWinChild.h"
#include "XANTitleBar.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// A module window that may refuse to be closed.
class ModuleWindow : public QWidget
{
public:
    using QWidget::QWidget;
    // When set, close requests are ignored.
    bool refuse = false;
    // Counts close events, refused or not.
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeEvents;
        if (refuse)
            event->ignore();
    }
};

void runDeferredDeletes()
{
    // Runs pending deleteLater deletions so a test can see a closed window go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestXANTitleBar : public QObject
{
    Q_OBJECT

private:
    // A shown module window of 400 x 300 with its title bar along the top.
    static std::pair<ModuleWindow *, XANTitleBar *> makeWindow(QWidget *parent = nullptr)
    {
        auto *window = new ModuleWindow(parent);
        window->setObjectName(QStringLiteral("frmTrips"));
        window->resize(400, 300);
        auto *bar = new XANTitleBar(window);
        bar->setObjectName(QStringLiteral("XANTitleBar1"));
        bar->setGeometry(0, 0, 400, 25);
        window->show();
        return {window, bar};
    }

private slots:
    void layoutKeepsHeightAndMinimumWidth()
    {
        auto [window, bar] = makeWindow();
        // Owns the parentless window until the test ends.
        std::unique_ptr<QWidget> owner(window);
        bar->setGeometry(0, 0, 50, 40);
        // Asked for 50 by 40, the bar comes out 100 by 25.
        QCOMPARE(bar->size(), QSize(100, 25));
        bar->setGeometry(0, 0, 400, 10);
        QCOMPARE(bar->size(), QSize(400, 25));
        // A 24-pixel square two pixels in from the right edge: 400 − 2 − 24 = 374.
        QCOMPARE(bar->closeRect(), QRect(374, 0, 24, 24));
        QCOMPARE(bar->captionRect().left(), 8);
        // The caption runs from x 8 up to the close picture's left edge.
        QCOMPARE(bar->captionRect().right() + 1, 374);
        // The shadow lies one pixel left of and one pixel below the caption.
        QCOMPARE(bar->shadowRect().topLeft(), bar->captionRect().topLeft() + QPoint(-1, 1));

        // A new caption resizes the labels but centres them again only at the next resize.
        QFont big(QStringLiteral("Arial"));
        big.setPointSize(24);
        const int top = bar->captionRect().top();
        bar->setFont(big);
        // Right after the font change the caption keeps its old top.
        QCOMPARE(bar->captionRect().top(), top);
        bar->resize(401, 25);
        // The resize centres the taller caption again, so its top moves up.
        QVERIFY(bar->captionRect().top() < top);
    }

    void closePictureMatrix_data()
    {
        // Steps: P press, M move, R release; button L or R; where: c close picture, o outside it,
        // b elsewhere on the bar, x the pixel just right of the picture, y just below it.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("closes");
        QTest::newRow("left press and release on the picture") << "PLc RLc" << true;
        // x and y are one pixel past the close rectangle's right and bottom, since QRect's right()
        // is left + width − 1, and still count as on the picture.
        QTest::newRow("release on the pixel just right of it") << "PLc RLx" << true;
        QTest::newRow("release on the pixel just below it") << "PLc RLy" << true;
        // Leaving and coming back while held still closes.
        QTest::newRow("moved off and back before the release") << "PLc MLo MLc RLc" << true;
        QTest::newRow("moved off, released outside") << "PLc MLo RLo" << false;
        QTest::newRow("right button") << "PRc RRc" << false;
        // The press must start on the picture.
        QTest::newRow("pressed on the bar, released on the picture") << "PLb RLc" << false;
        // A right click during a left hold cancels the close, even with the left release on the
        // picture.
        QTest::newRow("right click while left is held") << "PLc PRc RRc RLc" << false;
    }

    void closePictureMatrix()
    {
        QFETCH(QString, steps);
        QFETCH(bool, closes);
        auto [window, bar] = makeWindow();
        QPointer<ModuleWindow> guard(window);
        const QRect close = bar->closeRect();
        // Maps a position letter to a point in bar coordinates; any other letter, b included,
        // gives x 200 near the top.
        auto at = [&](QChar where) {
            switch (where.unicode()) {
            case 'c': return close.center();
            case 'o': return QPoint(close.left() - 30, close.center().y());
            case 'x': return QPoint(close.left() + close.width(), close.center().y());
            case 'y': return QPoint(close.center().x(), close.top() + close.height());
            default: return QPoint(200, 3);
            }
        };
        // Each step is three letters: action, button, position.
        for (const QString &step : steps.split(u' ')) {
            const Qt::MouseButton button = step.at(1) == u'L' ? Qt::LeftButton : Qt::RightButton;
            const QPoint pos = at(step.at(2));
            if (step.at(0) == u'P')
                QTest::mousePress(bar, button, {}, pos);
            else if (step.at(0) == u'R')
                QTest::mouseRelease(bar, button, {}, pos);
            else
                QTest::mouseMove(bar, pos);
        }
        // The window is closed at once but deleted only after the event has returned.
        QVERIFY(guard);
        // A closed window is hidden at once.
        QCOMPARE(window->isVisible(), !closes);
        runDeferredDeletes();
        // A closed window is deleted once deferred deletions run.
        QCOMPARE(guard.isNull(), closes);
        // Deletes a window that was not closed; on a null pointer this does nothing.
        delete guard.data();
    }

    void closesTheHostedWindowNotTheMainWindow()
    {
        QWidget main;
        main.resize(800, 600);
        auto [window, bar] = makeWindow(&main);
        // Marks the module window as one hosted inside main.
        XANClientWinChild::mark(window);
        // A bar set inside a frame of the window still closes that window.
        auto *frame = new QWidget(window);
        // The bar now sits one level deeper, inside the frame.
        bar->setParent(frame);
        main.show();
        QPointer<ModuleWindow> guard(window);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeRect().center());
        runDeferredDeletes();
        QVERIFY(guard.isNull());
        // main stays shown; only the hosted window went.
        QVERIFY(main.isVisible());
    }

    void aWindowThatRefusesStaysOpen()
    {
        auto [window, bar] = makeWindow();
        std::unique_ptr<QWidget> owner(window);
        window->refuse = true;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeRect().center());
        runDeferredDeletes();
        // The close request arrives once and the refusing window stays visible.
        QCOMPARE(window->closeEvents, 1);
        QVERIFY(window->isVisible());
    }

    void hoverShowsThePalePicture()
    {
        auto [window, bar] = makeWindow();
        std::unique_ptr<QWidget> owner(window);
        const QRect close = bar->closeRect();
        QTest::mouseMove(bar, close.center());
        QVERIFY(bar->isCloseHovered());
        QTest::mouseMove(bar, QPoint(close.left() + close.width(), 5)); // edge pixel: still inside
        QVERIFY(bar->isCloseHovered());
        // Two pixels left of the picture is outside it.
        QTest::mouseMove(bar, QPoint(close.left() - 2, 5));
        QVERIFY(!bar->isCloseHovered());
        // Held down, the normal picture shows.
        QTest::mouseMove(bar, close.center());
        QTest::mousePress(bar, Qt::LeftButton, {}, close.center());
        // Holding the button down on the picture drops the hover.
        QVERIFY(!bar->isCloseHovered());
        // Refusing keeps this release from closing the window, which owner deletes at the end.
        window->refuse = true;
        QTest::mouseRelease(bar, Qt::LeftButton, {}, close.center());
    }

    void barEventsOnlyOverTheBarItself()
    {
        auto [window, bar] = makeWindow();
        std::unique_ptr<QWidget> owner(window);
        QSignalSpy down(bar, &XANTitleBar::MouseDown);
        QSignalSpy clicks(bar, &XANTitleBar::Click);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->captionRect().center());
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->closeRect().left() - 2, 23));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, QPoint(bar->closeRect().left() - 2, 23));
        QCOMPARE(down.count(), 2);
        // The caption click raises no MouseDown; the right press gives button 2, the shifted left
        // press button 1 with shift 1.
        QCOMPARE(down.at(0).at(0).toInt(), 2);
        QCOMPARE(down.at(1).at(0).toInt(), 1);
        QCOMPARE(down.at(1).at(1).toInt(), 1);
        // Only one of the three clicks comes through as Click.
        QCOMPARE(clicks.count(), 1);
    }

    void storedProperties()
    {
        XANTitleBar bar;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const PropertyBag stored{{"Caption", QStringLiteral("Trip Entry")},
                                 {"ForeColor", quint32(0x800000)},
                                 {"BackColor", quint32(0xC0FFFF)},
                                 {"Image", picture}};
        bar.ReadProperties(stored);
        QCOMPARE(bar.Caption(), QStringLiteral("Trip Entry"));
        QCOMPARE(bar.ForeColor(), 0x800000u);
        QCOMPARE(bar.ShadowColor(), 0xFFFFFFu); // not stored: stays white
        // Bordercolor, also not stored, keeps its default.
        QCOMPARE(bar.Bordercolor(), 0xC0C0C0u);
        // Reading stored values marks nothing as changed.
        QVERIFY(!bar.anyPropertyChanged());

        bar.setShadowColor(0xC0C0);
        // The setter marks the property changed.
        QVERIFY(bar.isPropertyChanged(QStringLiteral("ShadowColor")));
        PropertyBag saved;
        bar.WriteProperties(saved);
        // The image read in is written back equal.
        QCOMPARE(saved.ReadProperty("Image").value<QImage>(), picture);
        QCOMPARE(saved.ReadProperty("ShadowColor").toUInt(), 0xC0C0u);
        QVERIFY(!saved.contains("Alignment"));
        // Alignment and MouseIcon are not written.
        QVERIFY(!saved.contains("MouseIcon"));
        QVERIFY(!saved.contains("Font")); // the host's font
    }
};

PB_TEST_MAIN(TestXANTitleBar)
#include "tst_xantitlebar.moc"
