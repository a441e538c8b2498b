/*
 * Qt Test cases for XAnMenu, a button that raises Click and then pops up its assigned QMenu below
 * itself. They check which releases count as clicks, the order of Click and the popup, and the
 * colours shown while the menu is up, after it closes and after it is deleted. They also cover
 * opening by the Return key, the caption layout and the stored properties. The helpers isNormal,
 * isPressed and isHover compare both BackColor and the frame colour against one state's pair, so
 * each check covers a whole face.
 */
#include "TestSupport.h"
#include "XAnMenu.h"

#include "VbColor.h"
#include "VbRuntime.h"

#include <QSignalSpy>

namespace {

// A host window with its own menu, assigned to the button.
struct Host
{
    QWidget window;
    // Declared after window, so it is destroyed first and leaves window's children before window
    // deletes them.
    QMenu menu{&window};
    // Kept so a case can make the first item active and trigger it.
    QAction *first = nullptr;
    XAnMenu *button = nullptr;

    // With withMenu false the button gets no menu, though the QMenu and its items still exist.
    explicit Host(bool withMenu = true)
    {
        window.resize(400, 300);
        first = menu.addAction(QStringLiteral("First"));
        menu.addAction(QStringLiteral("Second"));
        button = new XAnMenu(&window);
        button->setObjectName(QStringLiteral("XAnMenu1"));
        button->setGeometry(20, 20, 120, 30);
        if (withMenu)
            button->setMenu(&menu);
        window.show();
        // Parks the pointer outside the button, so cases start from the normal colours.
        QTest::mouseMove(&window, QPoint(390, 290));
    }
};

bool isNormal(const XAnMenu *b)
{
    // Fill and frame must both match the normal pair; a face that matches in fill only fails.
    return b->BackColor() == b->BackColorNormal() && b->frameColor() == b->BorderColorNormal();
}
bool isPressed(const XAnMenu *b)
{
    return b->BackColor() == b->BackColorDown() && b->frameColor() == b->BorderColorDown();
}
bool isHover(const XAnMenu *b)
{
    return b->BackColor() == b->BackColorHover() && b->frameColor() == b->BorderColorHover();
}

} // namespace

class TestXAnMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickRaisesClickThenPopsTheMenuUp_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(60, 15) << true;
        // With the button 120 by 30, x = 120 and y = 30 lie one past the edge and still count; y =
        // 31 and x = -1 do not.
        QTest::newRow("column just right") << Qt::LeftButton << QPoint(120, 15) << true;
        QTest::newRow("row just below") << Qt::LeftButton << QPoint(60, 30) << true;
        QTest::newRow("two rows below") << Qt::LeftButton << QPoint(60, 31) << false;
        QTest::newRow("left of it") << Qt::LeftButton << QPoint(-1, 15) << false;
        QTest::newRow("right button") << Qt::RightButton << QPoint(60, 15) << true;
        QTest::newRow("middle button") << Qt::MiddleButton << QPoint(60, 15) << true;
    }
    void clickRaisesClickThenPopsTheMenuUp()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QFETCH(bool, clicked);
        Host h;
        XAnMenu *b = h.window.findChild<XAnMenu *>(QStringLiteral("XAnMenu1"));
        QSignalSpy clicks(b, &XAnMenu::Click);
        bool menuUpAtClick = true;
        // Starts true and ends false only if Click ran while the menu was not yet visible, that is
        // before the popup.
        connect(b, &XAnMenu::Click, b, [&] { menuUpAtClick = h.menu.isVisible(); });

        QTest::mousePress(b, button, {}, QPoint(60, 15));
        QVERIFY(isPressed(b));
        QTest::mouseRelease(b, button, {}, release);
        QVERIFY(QTest::qWaitFor([b] { return !b->isDown(); }));
        QCOMPARE(clicks.count(), clicked ? 1 : 0);
        // The menu is up exactly when a click was counted.
        QCOMPARE(h.menu.isVisible(), clicked);
        if (!clicked) {
            QVERIFY(isNormal(b));
            return;
        }
        QVERIFY(!menuUpAtClick);
        // The popup's top left sits at the control's bottom-left corner, mapped to global
        // coordinates.
        QCOMPARE(h.menu.pos(), b->mapToGlobal(QPoint(0, b->height())));
        QVERIFY(b->isPopupShown());
        // While a click-opened menu is up, the control keeps the pressed colours and reports
        // isPopupShown.
        QVERIFY(isPressed(b));

        // Choosing an item runs the host's handler; the control then shows its normal colours.
        QSignalSpy chosen(h.first, &QAction::triggered);
        h.menu.setActiveAction(h.first);
        // Return on the active action triggers it and closes the menu.
        QTest::keyClick(&h.menu, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!h.menu.isVisible());
        QVERIFY(!b->isPopupShown());
        QVERIFY(isNormal(b));
    }

    void clickWithoutAMenuShowsNothing()
    {
        Host h(false);
        QSignalSpy clicks(h.button, &XAnMenu::Click);
        QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(60, 15));
        // Click is still raised with no menu assigned; the wait then allows the checks that no
        // popup ran.
        QVERIFY(QTest::qWaitFor([&] { return clicks.count() == 1; }));
        QVERIFY(isNormal(h.button));
        QVERIFY(!h.button->isPopupShown());
        QVERIFY(!h.menu.isVisible());
    }

    void menuOpenedByAClickKeepsThePressedColoursUntilItCloses()
    {
        Host h;
        XAnMenu *b = h.button;
        QTest::mouseMove(b, QPoint(60, 15));
        QVERIFY(isHover(b));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(60, 15));
        QVERIFY(QTest::qWaitFor([&] { return h.menu.isVisible(); }));
        // Moving away while the menu is up does not drop the pressed colours.
        QTest::mouseMove(&h.window, QPoint(300, 250));
        QVERIFY(isPressed(b));
        // Window point (80, 35) is button point (60, 15), since the button sits at (20, 20).
        QTest::mouseMove(&h.window, QPoint(60 + 20, 15 + 20));
        h.menu.hide();
        QVERIFY(isNormal(b)); // even with the pointer over it
    }

    void menuDeletedWhileUpLeavesTheNormalColours()
    {
        Host h(false);
        auto *menu = new QMenu(&h.window);
        menu->addAction(QStringLiteral("Only"));
        // The menu belongs to the window, not to the button, so deleting it below is the only way
        // it goes away.
        h.button->setMenu(menu);
        QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(60, 15));
        QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
        delete menu;
        // Deleting the open menu clears the popup flag, the pressed colours and the button's menu
        // pointer.
        QVERIFY(!h.button->isPopupShown());
        QVERIFY(isNormal(h.button));
        QVERIFY(!h.button->Menu());
    }

    void enterOpensTheMenuWithoutClick()
    {
        Host h;
        XAnMenu *b = h.button;
        QSignalSpy clicks(b, &XAnMenu::Click);
        // Keyboard focus needs an active window, so the test activates it and waits before setting
        // focus.
        QApplication::setActiveWindow(&h.window);
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        b->setFocus();
        QVERIFY(isHover(b)); // focus shows the hover colours
        QTest::mouseMove(b, QPoint(60, 15));

        // Return opens the menu without Click and without isPopupShown, unlike a mouse click, yet
        // shows the pressed colours.
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY(h.menu.isVisible());
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!b->isPopupShown());
        QVERIFY(isPressed(b));
        // Opened by the key, the menu does not hold the pressed colours once the pointer is away.
        QTest::mouseMove(&h.window, QPoint(300, 250));
        QVERIFY(isNormal(b));
        h.menu.hide();
        QVERIFY(isNormal(b));
        QCOMPARE(clicks.count(), 0);

        // Space does not open the menu.
        QTest::keyClick(b, Qt::Key_Space);
        QVERIFY(!h.menu.isVisible());
    }

    void captionAndStoredProperties()
    {
        Host h;
        XAnMenu *b = h.button;
        QCOMPARE(b->Caption(), QStringLiteral("XAN Menu"));
        QCOMPARE(b->ForeColor(), 0xE7D3C7u);
        const QRect laidOut = b->captionRect();
        QCOMPARE(laidOut.left(), 0);
        QCOMPARE(laidOut.width(), 120);
        // The caption spans the full 120 width from x 0 and is centred vertically, top =
        // roundHalfEven((30 - h) / 2).
        QCOMPARE(laidOut.top(), int(Vb::roundHalfEven((30 - laidOut.height()) / 2.0)));

        QFont big = b->font();
        big.setPixelSize(20);
        b->setFont(big);
        b->setCaption(QStringLiteral("Reports"));
        QCOMPARE(b->captionRect().top(), laidOut.top()); // shown without a new layout
        // The resize runs the layout that centres the taller caption in the new 40 height.
        b->resize(120, 40);
        QCOMPARE(b->captionRect().top(), int(Vb::roundHalfEven((40 - b->captionRect().height()) / 2.0)));

        // A stored face shows only until the control is shown; a missing caption is "XAN Menu".
        h.window.hide();
        b->ReadProperties(PropertyBag{{QStringLiteral("BackColor"), quint32(0x0000FF)},
                                      {QStringLiteral("BackColorNormal"), quint32(0x00FF00)}});
        QCOMPARE(b->Caption(), QStringLiteral("XAN Menu"));
        QCOMPARE(b->BackColor(), 0x0000FFu);
        QVERIFY(!b->anyPropertyChanged());
        h.window.show();
        QCOMPARE(b->BackColor(), 0x00FF00u);

        // After the show both BackColor and BackColorNormal are written as the normal colour,
        // while the default caption, the hover border colour and the menu are not.
        PropertyBag saved;
        b->WriteProperties(saved);
        QCOMPARE(saved.ReadProperty(QStringLiteral("BackColor")).toUInt(), 0x00FF00u);
        QCOMPARE(saved.ReadProperty(QStringLiteral("BackColorNormal")).toUInt(), 0x00FF00u);
        QVERIFY(!saved.contains(QStringLiteral("Caption")));
        QVERIFY(!saved.contains(QStringLiteral("BorderColorHover")));
        QVERIFY(!saved.contains(QStringLiteral("Menu")));
    }
};

PB_TEST_MAIN(TestXAnMenu)
#include "tst_XAnMenu.moc"
