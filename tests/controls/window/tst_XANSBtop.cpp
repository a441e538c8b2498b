/*
 * Tests for XANSBtop check that the bar keeps a fixed height and a minimum width, where its size
 * button and grip sit, and how the button's picture follows the size state and the hover. They
 * also check how clicks and setSizeState toggle or set the state and raise SizeChange, how
 * dragging the grip resizes the bar, and reading and writing properties. The button picture is
 * updated by pointer moves and by setSizeState, not by the click itself, so several checks first
 * move the mouse. Each test builds its own Host, so none depends on another.
 */
#include "TestSupport.h"
#include "XANSBtop.h"

#include <QSignalSpy>

namespace {

// A host window with the bar placed on it, shown.
struct Host
{
    QWidget window;
    XANSBtop *bar = nullptr;

    Host()
    {
        window.resize(600, 200);
        bar = new XANSBtop(&window);
        bar->setObjectName(QStringLiteral("XANSBtop1"));
        bar->move(10, 10);
        window.show();
        // The bar is sized after the window is shown, to 300 wide at its fixed bar height.
        bar->resize(300, XANSBtop::BarHeight);
        // The pointer starts off the bar, so the first move onto it is a move.
        QTest::mouseMove(&window, QPoint(590, 190));
    }
};

} // namespace

class TestXANSBtop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layoutKeepsHeightAndMinimumWidth_data()
    {
        QTest::addColumn<QSize>("set");
        QTest::addColumn<QSize>("result");
        // Whatever height is asked for, the bar stays 63 high.
        QTest::newRow("taller") << QSize(300, 100) << QSize(300, 63);
        QTest::newRow("lower") << QSize(250, 20) << QSize(250, 63);
        // Widths under 160 are raised to 160.
        QTest::newRow("narrower than the minimum") << QSize(100, 63) << QSize(160, 63);
        QTest::newRow("both") << QSize(40, 5) << QSize(160, 63);
    }
    void layoutKeepsHeightAndMinimumWidth()
    {
        QFETCH(QSize, set);
        QFETCH(QSize, result);
        Host h;
        QSignalSpy resized(h.bar, &XANSBtop::Resize);
        h.bar->resize(set);
        QCOMPARE(h.bar->size(), result);
        QVERIFY(resized.count() >= 1);
        // The size button is the 30 x 23 area at the top right; the grip is the 8 pixels at the
        // right edge over the full height.
        QCOMPARE(h.bar->sizeButtonRect(), QRect(result.width() - 30, 0, 30, 23));
        QCOMPARE(h.bar->gripRect(), QRect(result.width() - 8, 0, 8, 63));
    }

    void clicksToggleTheStateAndTheNextMoveShowsIt()
    {
        Host h;
        XANSBtop *bar = h.window.findChild<XANSBtop *>(QStringLiteral("XANSBtop1"));
        QSignalSpy changed(bar, &XANSBtop::SizeChange);
        const QPoint button = bar->sizeButtonRect().center();

        QTest::mouseMove(bar, button);
        // In state 0 the hovered button shows picture 1; unhovered it shows 0.
        QCOMPARE(bar->sizeButtonPicture(), 1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, button);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toInt(), 1);
        // A click toggles the state from 0 to 1 and reports the new state through SizeChange.
        QCOMPARE(bar->SizeState(), 1);
        QCOMPARE(bar->sizeButtonPicture(), 1); // the click itself shows no new picture
        // A click does not mark SizeState as a changed property.
        QVERIFY(!bar->isPropertyChanged(QStringLiteral("SizeState")));
        // Moving by one pixel inside the button is enough to update the picture; state 1 shown
        // hovered is picture 3.
        QTest::mouseMove(bar, button + QPoint(1, 0));
        QCOMPARE(bar->sizeButtonPicture(), 3);

        QTest::mouseClick(bar, Qt::LeftButton, {}, button);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toInt(), 0);

        // Leaving the button shows the plain picture of the state.
        QCOMPARE(bar->sizeButtonPicture(), 3);
        QTest::mouseMove(bar, QPoint(20, 40));
        QCOMPARE(bar->sizeButtonPicture(), 0);
        QTest::mouseMove(bar, button);
        QCOMPARE(bar->sizeButtonPicture(), 1);

        // Other buttons do not click it.
        QTest::mouseClick(bar, Qt::RightButton, {}, button);
        QCOMPARE(changed.count(), 2);
    }

    void settingTheStateShowsItsPictureAndReportsIt()
    {
        Host h;
        QSignalSpy changed(h.bar, &XANSBtop::SizeChange);
        // 5 stands for any non-zero state: it is reported, shown at once as picture 2 (non-zero,
        // not hovered), and marked as changed.
        h.bar->setSizeState(5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toInt(), 5);
        QCOMPARE(h.bar->sizeButtonPicture(), 2);
        QVERIFY(h.bar->isPropertyChanged(QStringLiteral("SizeState")));

        QTest::mouseMove(h.bar, h.bar->sizeButtonRect().center());
        h.bar->setSizeState(0);
        QCOMPARE(h.bar->sizeButtonPicture(), 1); // hovered variant while hovered

        h.bar->setSizeState(5);
        QTest::mouseClick(h.bar, Qt::LeftButton, {}, h.bar->sizeButtonRect().center());
        // A click on any non-zero state goes back to 0.
        QCOMPARE(h.bar->SizeState(), 0);
        QCOMPARE(changed.last().first().toInt(), 0);
    }

    void draggingTheGripChangesTheWidthDownToTheMinimum()
    {
        Host h;
        QSignalSpy resized(h.bar, &XANSBtop::Resize);
        const QPoint grip(h.bar->gripRect().left() + 3, 40);
        // Pressing 3 pixels inside the grip starts the drag.
        QTest::mousePress(h.bar, Qt::LeftButton, {}, grip);
        QVERIFY(h.bar->isDragging());
        QTest::mouseMove(h.bar, grip + QPoint(50, 0));
        // Moving 50 pixels right widens the bar from 300 to 350.
        QCOMPARE(h.bar->width(), 350);
        QVERIFY(resized.count() >= 1);
        // The grip moved with the edge: the pointer is now 3 pixels into it again.
        QTest::mouseMove(h.bar, QPoint(h.bar->gripRect().left() + 3 - 100, 40));
        QCOMPARE(h.bar->width(), 250);
        QTest::mouseMove(h.bar, QPoint(h.bar->gripRect().left() + 3 - 200, 40));
        // A move that would make the bar 150 wide, below the 160 minimum, is ignored instead of
        // stopping at 160.
        QCOMPARE(h.bar->width(), 250); // below the minimum nothing happens
        QTest::mouseRelease(h.bar, Qt::LeftButton, {}, QPoint(h.bar->gripRect().left() + 3, 40));
        QVERIFY(!h.bar->isDragging());
        // After the release, moves no longer resize the bar.
        QTest::mouseMove(h.bar, QPoint(h.bar->gripRect().left() + 40, 40));
        QCOMPARE(h.bar->width(), 250);
    }

    void storedPropertiesRoundTrip()
    {
        Host h;
        // Hidden, so reading takes place before the bar is shown.
        h.window.hide();
        PropertyBag bag{{QStringLiteral("SizeState"), 1}, {QStringLiteral("MinWidth"), 200}};
        QSignalSpy changed(h.bar, &XANSBtop::SizeChange);
        h.bar->ReadProperties(bag);
        QCOMPARE(h.bar->SizeState(), 1);
        QCOMPARE(h.bar->MinWidth(), qint16(200));
        // Reading a state raises no SizeChange.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(h.bar->sizeButtonPicture(), 0); // reading shows no picture ...
        h.window.show();
        QCOMPARE(h.bar->sizeButtonPicture(), 2); // ... showing does
        h.bar->resize(100, 63);
        // The minimum width read from the bag, 200, now limits resizing.
        QCOMPARE(h.bar->width(), 200);

        PropertyBag saved;
        h.bar->WriteProperties(saved);
        QCOMPARE(saved.ReadProperty(QStringLiteral("SizeState")).toInt(), 1);
        QCOMPARE(saved.ReadProperty(QStringLiteral("MinWidth")).toInt(), 200);
        XANSBtop fresh;
        PropertyBag defaults;
        fresh.WriteProperties(defaults);
        // A new bar with only default values writes no keys.
        QVERIFY(defaults.keys().isEmpty());
    }
};

PB_TEST_MAIN(TestXANSBtop)
#include "tst_XANSBtop.moc"
