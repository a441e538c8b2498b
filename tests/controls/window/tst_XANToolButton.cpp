/*
 * Qt Test cases for XANToolButton cover a default control's size, colours, font and layout, and
 * how a press, drag and release change its face and raise Click. They also cover how disabling
 * differs from a stored Enabled of false, and where the caption sits beside or over the icon. Most
 * cases build a Host window with one button at a fixed geometry and park the pointer away from it,
 * so each case starts from the normal face. Results are read through the control's getters, a
 * QSignalSpy on Click and, after a release, a wait until isDown turns false.
 */
#include "TestSupport.h"
#include "XANToolButton.h"

#include "VbColor.h"
#include "VbRuntime.h"

#include <QSignalSpy>

namespace {

// Fixture window of 400 by 300 holding one button at (20, 20), 150 by 60, named so a case can also
// reach it through findChild.
struct Host
{
    QWidget window;
    // Parented to window, so Qt deletes it with the window and Host needs no destructor.
    XANToolButton *button = nullptr;

    Host()
    {
        window.resize(400, 300);
        button = new XANToolButton(&window);
        button->setObjectName(QStringLiteral("XANToolButton1"));
        button->setGeometry(20, 20, 150, 60);
        window.show();
        // Parks the pointer at (390, 290), outside the button's 20..170 by 20..80 area, so no
        // hover face is in place when a case begins.
        QTest::mouseMove(&window, QPoint(390, 290));
    }
};

// The release has been handled once the pressed face has gone.
bool waitForRelease(XANToolButton *button)
{
    // qWaitFor keeps processing events until the predicate holds or its timeout ends, so the check
    // also passes if the release is finished by a later event.
    return QTest::qWaitFor([button] { return !button->isDown(); });
}

} // namespace

class TestXANToolButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newControlLooksAsPlaced()
    {
        XANToolButton b;
        // A control made without a parent or stored description has this size; the caption starts
        // 3 pixels right of the icon, 5 + 55 + 3 = 63.
        QCOMPARE(b.size(), QSize(370, 165));
        QCOMPARE(b.Caption(), QStringLiteral("XanToolButton"));
        QCOMPARE(b.BackColor(), 0xF5F5F5u);
        QCOMPARE(b.ForeColor(), 0x808080u);
        QCOMPARE(b.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(b.iconRect(), QRect(5, 5, 55, 48));
        QCOMPARE(b.captionRect().left(), 63);
        // The constructor's defaults count as unchanged properties.
        QVERIFY(!b.anyPropertyChanged());

        // A stored description without a caption gives the stored default.
        b.ReadProperties(PropertyBag());
        QCOMPARE(b.Caption(), QStringLiteral("XANToolButton"));
        // Reading a bag also swaps the fixed RGB colours for system colour codes, and the caption
        // differs from the constructor's only in case.
        QCOMPARE(b.BackColor(), quint32(VbColor::ButtonFace));
        QCOMPARE(b.ForeColor(), quint32(VbColor::ButtonText));
    }

    // Any mouse button released inside, the column to the right and the row below included.
    void clickRules_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(75, 30) << true;
        // With the button 150 by 60, x = 150 and y = 60 are one past the last column and row yet
        // still count, while x = 151 does not.
        QTest::newRow("column just right") << Qt::LeftButton << QPoint(150, 30) << true;
        QTest::newRow("row just below") << Qt::LeftButton << QPoint(75, 60) << true;
        QTest::newRow("corner just outside") << Qt::LeftButton << QPoint(150, 60) << true;
        QTest::newRow("two columns right") << Qt::LeftButton << QPoint(151, 30) << false;
        // Negative coordinates are outside, so the widened area only grows to the right and down.
        QTest::newRow("left of it") << Qt::LeftButton << QPoint(-1, 30) << false;
        QTest::newRow("above it") << Qt::LeftButton << QPoint(75, -1) << false;
        // No mouse button is filtered out; right and middle releases click too.
        QTest::newRow("right button") << Qt::RightButton << QPoint(75, 30) << true;
        QTest::newRow("middle button") << Qt::MiddleButton << QPoint(75, 30) << true;
    }
    void clickRules()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QFETCH(bool, clicked);
        Host h;
        XANToolButton *b = h.window.findChild<XANToolButton *>(QStringLiteral("XANToolButton1"));
        QSignalSpy clicks(b, &XANToolButton::Click);
        QColor faceAtClick;
        // Captures the face at the moment Click fires, to show the normal face is restored before
        // the signal and not after.
        connect(b, &XANToolButton::Click, b, [&] { faceAtClick = VbColor::toColor(b->BackColor()); });

        // The press is always inside, so only the release point of the row decides whether Click
        // fires.
        QTest::mousePress(b, button, {}, QPoint(75, 30));
        QVERIFY(b->isDown());
        QCOMPARE(b->BackColor(), b->BgColorDown());
        QTest::mouseRelease(b, button, {}, release);
        QVERIFY(waitForRelease(b));
        QCOMPARE(clicks.count(), clicked ? 1 : 0);
        // Every row ends on BgColorNormal, even when the release point lies over the control.
        QCOMPARE(b->BackColor(), b->BgColorNormal());
        if (clicked)
            QCOMPARE(faceAtClick, VbColor::toColor(b->BgColorNormal())); // normal face before Click
    }

    void faceFollowsThePointerAndAHeldButton()
    {
        Host h;
        XANToolButton *b = h.button;
        QSignalSpy clicks(b, &XANToolButton::Click);
        // setBackColor shows the value directly, but the next change of state replaces it with
        // that state's colour.
        b->setBackColor(0x0000FF);
        QCOMPARE(b->BackColor(), 0x0000FFu); // shown at once ...
        QTest::mouseMove(b, QPoint(40, 30));
        QCOMPARE(b->BackColor(), b->BgColorHover()); // ... until the next change of state
        // Hovering sets a bitmap cursor on the host window, not on the button; leaving restores
        // the arrow.
        QCOMPARE(h.window.cursor().shape(), Qt::BitmapCursor);

        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 30));
        QCOMPARE(b->BackColor(), b->BgColorDown());
        // Dragging out while held shows the normal face instead of the down face.
        QTest::mouseMove(b, QPoint(200, 30));
        QCOMPARE(b->BackColor(), b->BgColorNormal());
        QCOMPARE(h.window.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(b, QPoint(40, 30));
        QCOMPARE(b->BackColor(), b->BgColorNormal()); // no hover face while held
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 30));
        QVERIFY(waitForRelease(b));
        // A release back inside still counts as one click after the drag out and back in.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(b->BackColor(), b->BgColorNormal());
        // Only a later move, here by one pixel, brings the hover face back; the release alone
        // leaves it normal.
        QTest::mouseMove(b, QPoint(41, 30));
        QCOMPARE(b->BackColor(), b->BgColorHover());
    }

    void disablingShowsTheDisabledLookAndKeepsTheForeColour()
    {
        Host h;
        XANToolButton *b = h.button;
        QPixmap grey(16, 16);
        grey.fill(Qt::gray);
        b->setDisabledPicture(grey);
        b->setForeColor(0x000080);
        b->setEnabled(false);
        // setEnabled marks Enabled as a changed property, unlike a value read from a bag.
        QVERIFY(b->isPropertyChanged(QStringLiteral("Enabled")));
        // Disabled, the control reports 0xBBCACD as ForeColor, whatever ForeColor was set before.
        QCOMPARE(b->ForeColor(), 0xBBCACDu);
        QVERIFY(!b->isIconShown());
        QVERIFY(b->isDisabledPictureShown());
        QCOMPARE(b->BackColor(), b->BgColorDisabled());

        QSignalSpy clicks(b, &XANToolButton::Click);
        // The click goes to a disabled widget, which Qt does not deliver mouse input to.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 30));
        QVERIFY(!b->isDown()); // the press never reached it
        QCOMPARE(clicks.count(), 0);

        b->setForeColor(0x0000FF);
        QCOMPARE(b->ForeColor(), 0x0000FFu); // coloured at once while disabled
        // Enabling keeps the colour set while disabled instead of going back to 0x000080.
        b->setEnabled(true);
        QCOMPARE(b->ForeColor(), 0x0000FFu);
        QVERIFY(b->isIconShown());
        QVERIFY(!b->isDisabledPictureShown());
        QCOMPARE(b->BackColor(), b->BgColorNormal());

        // A disabled host does not disable the control's own state.
        h.window.setEnabled(false);
        QCOMPARE(b->ForeColor(), 0x0000FFu);
    }

    void storedDisabledStateTakesNoInputButKeepsItsLook()
    {
        Host h;
        XANToolButton *b = h.button;
        PropertyBag bag{{QStringLiteral("Enabled"), false},
                        {QStringLiteral("ForeColor"), quint32(0x008000)},
                        {QStringLiteral("BackColor"), quint32(0xC0FFFF)},
                        {QStringLiteral("Caption"), QStringLiteral("Open")}};
        // A stored Enabled of false blocks input but, unlike setEnabled(false), keeps the icon,
        // the stored colours and no changed flag.
        b->ReadProperties(bag);
        QVERIFY(!b->isEnabled());
        QVERIFY(b->isIconShown());
        QVERIFY(!b->isDisabledPictureShown());
        QCOMPARE(b->ForeColor(), 0x008000u);
        QCOMPARE(b->BackColor(), 0xC0FFFFu);
        QVERIFY(!b->anyPropertyChanged());
        QSignalSpy clicks(b, &XANToolButton::Click);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 30));
        QVERIFY(!b->isDown()); // the press never reached it
        QCOMPARE(clicks.count(), 0);

        // WriteProperties writes Enabled, Caption and ForeColor here, but not BgColorHover or
        // BorderStyle.
        PropertyBag saved;
        b->WriteProperties(saved);
        // A default of true tells a missing Enabled entry apart from a stored false.
        QCOMPARE(saved.ReadProperty(QStringLiteral("Enabled"), true).toBool(), false);
        QCOMPARE(saved.ReadProperty(QStringLiteral("Caption")).toString(), QStringLiteral("Open"));
        QCOMPARE(saved.ReadProperty(QStringLiteral("ForeColor")).toUInt(), 0x008000u);
        QVERIFY(!saved.contains(QStringLiteral("BgColorHover")));
        QVERIFY(!saved.contains(QStringLiteral("BorderStyle")));
    }

    void captionLayout()
    {
        Host h;
        XANToolButton *b = h.button;
        const QRect beside = b->captionRect();
        // Beside the icon the caption starts at icon left 5 plus icon width 55 plus a gap of 3.
        QCOMPARE(beside.left(), 5 + 55 + 3);

        // Too narrow for a caption beside the icon: centred across the control, over the icon.
        b->resize(62, 60);
        // With width 62 and caption width w, left is roundHalfEven((62 - w) / 2); top centres the
        // caption on half of the 60 height, 30.
        QCOMPARE(b->captionRect().left(), int(Vb::roundHalfEven((62 - beside.width()) / 2.0)));
        QCOMPARE(b->captionRect().top(), int(Vb::roundHalfEven(30 - beside.height() / 2.0)));

        QPixmap icon(20, 16);
        icon.fill(Qt::blue);
        // A 20 by 16 picture replaces the 55 by 48 icon at the same origin and lays the caption
        // out beside it again: 5 + 20 + 3 = 28.
        b->setPicture(icon);
        QCOMPARE(b->iconRect(), QRect(5, 5, 20, 16));
        QCOMPARE(b->captionRect().left(), 28);

        // Font changes resize the caption but move it only at the next layout.
        const QPoint at = b->captionRect().topLeft();
        b->setFontSize(20);
        QVERIFY(b->isPropertyChanged(QStringLiteral("FontSize")));
        QCOMPARE(b->captionRect().topLeft(), at);
        QVERIFY(b->captionRect().height() > beside.height());
        // The resize runs the layout, which centres the taller caption on 30 again.
        b->resize(150, 60);
        QCOMPARE(b->captionRect().top(), int(Vb::roundHalfEven(30 - b->captionRect().height() / 2.0)));
    }
};

PB_TEST_MAIN(TestXANToolButton)
#include "tst_XANToolButton.moc"
