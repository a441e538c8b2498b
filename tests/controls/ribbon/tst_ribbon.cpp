/*
 * Checks the KXVRibbon control: capacity limits, line breaks in captions, exact layout of tabs,
 * category frames and buttons, hover, press and click behaviour, themes, skin pictures and stored
 * properties. Each test builds a Fixture, which gives the ribbon a four-picture image list and a
 * fixed text measure so that every position can be worked out. The test then adds tabs, categories
 * and buttons and calls Refresh, which lays them out. Elements are read back by part and index
 * through elements(). Layout values are in twips, 15 to a pixel here, as the 32-pixel pictures
 * being 480 twips shows.
 */
#include "ImageList.h"
#include "KXVRibbon.h"
#include "RibbonSkin.h"
#include "TestSupport.h"
#include "VbColor.h"
#include "VbError.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QSignalSpy>

using Ribbon::Part;

namespace {

// Captions measured as 5 pixels a character and 11 (small font) or 16 pixels a line, so that
// widths and heights in twips are known exactly.
QSize fixedMetrics(const QString &text, const QFont &font)
{
    // The width is the longest line at 5 pixels a character. For example, "OFFICE\r\nPERSONNEL"
    // gives 9 characters, 45 pixels or 675 twips, and two small-font lines of 11 pixels, 330
    // twips.
    const QStringList lines = Ribbon::labelLines(text);
    int chars = 0;
    for (const QString &l : lines)
        chars = qMax(chars, int(l.size()));
    return {chars * 5, int(lines.size()) * (font.pointSizeF() < 8 ? 11 : 16)};
}

QPixmap square(int size, Qt::GlobalColor color)
{
    QPixmap p(size, size);
    p.fill(color);
    return p;
}

// A ribbon with a four-picture image list (32 x 32 pixels, 480 twips) and fixed text metrics.
struct Fixture
{
    // Declared before the ribbon, so it is destroyed after it; the ribbon keeps only a pointer to
    // it through setImageList.
    ImageList images;
    KXVRibbon ribbon;

    Fixture()
    {
        for (Qt::GlobalColor c : {Qt::red, Qt::green, Qt::blue, Qt::yellow})
            images.add(square(32, c));
        ribbon.setTextMeasure(fixedMetrics);
        ribbon.setImageList(&images);
        // The height is fixed at 116 pixels, as heightIsFixed checks.
        ribbon.resize(1200, 116);
    }

    const Ribbon::Element &el(Part part, int index) const
    {
        const Ribbon::Element *e = ribbon.elements().at(part, index);
        // qFatal ends the whole run, so a missing element stops here instead of returning a
        // dangling reference.
        if (!e)
            qFatal("no element %s(%d)", qPrintable(Ribbon::partName(part)), index);
        return *e;
    }
    bool shown(Part part, int index) const { return ribbon.elements().isVisible(part, index); }
    int countShown(Part part) const
    {
        int n = 0;
        // Counts indices 0 through highest() inclusive.
        for (int i = 0; i <= ribbon.elements().highest(part); ++i)
            n += shown(part, i) ? 1 : 0;
        return n;
    }
    // The pixel centre of an element, used as the target of the simulated mouse events.
    QPoint centre(Part part, int index) const { return el(part, index).pixelRect().center(); }

    void show()
    {
        ribbon.show();
        // Waits until the window is exposed so the simulated mouse events are delivered to it.
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
    }
    void moveTo(Part part, int index) { QTest::mouseMove(&ribbon, centre(part, index)); }
    void click(Part part, int index) { QTest::mouseClick(&ribbon, Qt::LeftButton, {}, centre(part, index)); }

    // Two tabs; the first with categories "A" (launcher, two buttons, the second with the more
    // arrow) and "B" (one button), the second tab with category "C" (one button).
    void fillSample()
    {
        ribbon.AddTab("t1", "Home");
        ribbon.AddTab("t2", "Settings");
        // The fourth argument gives "A" its launcher; the fifth argument of AddButton below gives
        // button "11" its more arrow.
        ribbon.AddCat("A", "t1", "Alpha", true);
        ribbon.AddCat("B", "t1", "Beta", false);
        ribbon.AddCat("C", "t2", "Gamma", false);
        ribbon.AddButton("10", "A", "ONE", 1);
        ribbon.AddButton("11", "A", "TWO", 2, true);
        ribbon.AddButton("20", "B", "THREE", 3);
        ribbon.AddButton("30", "C", "FOUR", 4);
        // Nothing is laid out or shown until Refresh.
        ribbon.Refresh();
    }
};

int raisedNumber(const std::function<void()> &call)
{
    // Returns the VbError number, or 0 when the call raises nothing; other exception types are not
    // caught.
    try {
        call();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

// Everything the layouts decide: place, size, visibility, text, tag and stacking.
QStringList layoutSnapshot(const KXVRibbon &r)
{
    QStringList out;
    // Walks the elements in stacking order, so a change in stacking shows up as a difference as
    // well.
    for (const Ribbon::ElementRef &ref : r.elements().stacking()) {
        const Ribbon::Element *e = r.elements().at(ref.part, ref.index);
        out << QStringLiteral("%1(%2) %3,%4 %5x%6 %7 [%8] [%9] %10")
                   .arg(Ribbon::partName(ref.part))
                   .arg(ref.index)
                   .arg(e->left)
                   .arg(e->top)
                   .arg(e->width)
                   .arg(e->height)
                   .arg(e->visible)
                   .arg(e->text, e->tag)
                   .arg(e->foreColor);
    }
    return out;
}

} // namespace

class TestRibbon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void capacityLimitsRaiseErrorNineAndChangeNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("tabs") << "tabs";
        QTest::newRow("categories") << "categories";
        QTest::newRow("buttons") << "buttons";
    }
    void capacityLimitsRaiseErrorNineAndChangeNothing()
    {
        QFETCH(QString, table);
        Fixture f;
        f.ribbon.AddTab("T", "Tab");
        // The limits are 31 tabs, 31 categories and 91 buttons.
        const int capacity = table == "tabs" ? 31 : table == "categories" ? 31 : 91;
        auto add = [&](int n) {
            const QString id = QString::number(n);
            if (table == "tabs")
                return f.ribbon.AddTab(id, "Tab " + id);
            if (table == "categories")
                return f.ribbon.AddCat(id, "T", "Cat " + id, false);
            return f.ribbon.AddButton(id, "C0", "B" + id, 1);
        };
        if (table == "buttons")
            f.ribbon.AddCat("C0", "T", "Cat", false);
        // Tabs start at 1 because "T" already fills one slot; buttons all go into category "C0",
        // made just below.
        for (int n = (table == "tabs" ? 1 : 0); n < capacity; ++n)
            QCOMPARE(add(n), false); // success also answers False
        const int tabs = f.ribbon.TabCount(), cats = f.ribbon.CatCount(), buttons = f.ribbon.ButCount();

        // The call past the limit raises 9 and leaves every count and the current tab unchanged.
        QCOMPARE(raisedNumber([&] { add(999); }), 9);
        QCOMPARE(f.ribbon.TabCount(), tabs);
        QCOMPARE(f.ribbon.CatCount(), cats);
        QCOMPARE(f.ribbon.ButCount(), buttons);
        QCOMPARE(f.ribbon.CurrentTab(), QString("T"));

        f.ribbon.Refresh();
        if (table == "tabs")
            QCOMPARE(f.countShown(Part::TabMouse), 31);
        else if (table == "categories")
            QCOMPARE(f.countShown(Part::CatMouse), 31);
        else
            QCOMPARE(f.countShown(Part::ButMouse), 91);
    }

    void addButtonPassesTheImageListFailureAndStoresNothing()
    {
        Fixture f;
        f.ribbon.AddCat("C", "T", "Cat", false);
        // Picture 5 is past the four-picture list, and picture 0 fails too; both raise the image
        // list's error 35600.
        QCOMPARE(raisedNumber([&] { f.ribbon.AddButton("1", "C", "X", 5); }), 35600);
        QCOMPARE(raisedNumber([&] { f.ribbon.AddButton("1", "C", "X", 0); }), 35600);
        KXVRibbon bare;
        // A ribbon without an image list raises 91, and neither ribbon keeps the button.
        QCOMPARE(raisedNumber([&] { bare.AddButton("1", "C", "X", 1); }), 91);
        QCOMPARE(f.ribbon.ButCount(), 0);
        QCOMPARE(bare.ButCount(), 0);
    }

    void crLfInCaptionsAndToolTips()
    {
        Fixture f;
        f.ribbon.AddTab("T", "Trip\r\nTicket");
        f.ribbon.AddCat("C", "T", "Employee\r\nRecords", false);
        f.ribbon.AddButton("1", "C", "OFFICE\r\nPERSONNEL", 1);
        f.ribbon.AddButton("2", "C", "SQL", 2, false, "Open the\r\nserver settings");
        f.show();
        f.ribbon.Refresh();

        // Tab and category captions have CR LF replaced by a space; button captions keep it and
        // are laid out on two lines.
        QCOMPARE(f.el(Part::Tab_caption, 0).text, QString("Trip Ticket"));
        QCOMPARE(f.el(Part::Cat_Caption, 0).text, QString("Employee Records"));
        QCOMPARE(f.el(Part::Button_Caption, 1).text, QString("OFFICE\r\nPERSONNEL"));
        QCOMPARE(f.el(Part::Button_Caption, 1).height, 2 * 165.0); // two lines
        QCOMPARE(f.el(Part::Button_Caption, 1).width, 9 * 5 * 15.0); // the longer line

        // Tooltips replace CR LF with a space, both for the caption used as tooltip and for an
        // explicit tooltip.
        QCOMPARE(f.el(Part::ButMouse, 1).toolTip, QString("OFFICE PERSONNEL"));
        QCOMPARE(f.el(Part::ButMouse, 2).toolTip, QString("Open the server settings"));
        QHelpEvent help(QEvent::ToolTip, f.centre(Part::ButMouse, 2), f.ribbon.mapToGlobal(f.centre(Part::ButMouse, 2)));
        QApplication::sendEvent(&f.ribbon, &help);
        QTRY_COMPARE(QToolTip::text(), QString("Open the server settings"));

        QSignalSpy clicks(&f.ribbon, &KXVRibbon::ButtonClick);
        f.moveTo(Part::ButMouse, 1);
        f.click(Part::ButMouse, 1);
        QCOMPARE(clicks.size(), 1);
        // The click reports the caption with its CR LF intact.
        QCOMPARE(clicks.at(0).at(0).toString(), QString("1"));
        QCOMPARE(clicks.at(0).at(1).toString(), QString("OFFICE\r\nPERSONNEL"));
    }

    void firstTabBecomesCurrentAndOwnersAreMatchedExactly()
    {
        Fixture f;
        f.ribbon.AddTab("", "Nameless");
        f.ribbon.AddTab("T", "Main");
        f.ribbon.AddTab("U", "Other");
        // The tab with the empty id does not become current; "T" does.
        QCOMPARE(f.ribbon.CurrentTab(), QString("T"));
        // Owners are matched exactly: an empty tab, a wrong-case id ("t", "c") and a leading space
        // (" C") all leave the category or button unshown.
        f.ribbon.AddCat("X", "", "No tab", false);
        f.ribbon.AddCat("Y", "t", "Wrong case", false);
        f.ribbon.AddCat("C", "T", "Shown", false);
        f.ribbon.AddButton("1", "c", "case", 1);
        f.ribbon.AddButton("2", " C", "space", 1);
        f.ribbon.AddButton("3", "C", "mine", 1);
        QCOMPARE(f.countShown(Part::TabMouse), 0); // nothing shows before Refresh
        f.ribbon.Refresh();
        QCOMPARE(f.countShown(Part::TabMouse), 3);
        QCOMPARE(f.countShown(Part::CatMouse), 1);
        QCOMPARE(f.el(Part::Cat_Caption, 0).text, QString("Shown"));
        QCOMPARE(f.countShown(Part::ButMouse), 1);
        QCOMPARE(f.el(Part::ButMouse, 1).tag, QString("3"));
        QVERIFY(f.shown(Part::Tab_center, 1)); // the current tab carries the mark
        QVERIFY(!f.shown(Part::Tab_center, 0));
    }

    // A button with icon 480 twips square and a one-line caption 600 x 165 twips, first of its
    // category at left edge L.
    void buttonLayoutWorkedExample()
    {
        Fixture f;
        f.ribbon.AddTab("T", "Tab");
        f.ribbon.AddCat("C", "T", "C", false);
        f.ribbon.AddButton("1", "C", "ABCDEFGH", 1);
        f.ribbon.AddButton("2", "C", "ABCDEFGH", 1, true);
        f.ribbon.Refresh();

        // L is 180, the 120 before the frame plus its 60-twip left end.
        const double L = f.el(Part::Cat_Center_off, 0).left;
        QCOMPARE(L, 120.0 + 60.0);
        QCOMPARE(f.el(Part::ButMouse, 1).top, 420.0);
        QCOMPARE(f.el(Part::ButMouse, 1).left, L);
        QCOMPARE(f.el(Part::Button_left, 1).left, L);
        // Worked layout: the left end is 45 twips. The caption "ABCDEFGH" is 8 × 5 × 15 = 600
        // wide, the icon is centred over it at 45 + (600 - 480) / 2 = 105, and the right end
        // starts at 645. The whole button is 45 + 600 + 45 = 690 wide.
        QCOMPARE(f.el(Part::Button_center, 1).left, L + 45);
        QCOMPARE(f.el(Part::Button_center, 1).width, 600.0);
        QCOMPARE(f.el(Part::Button_Caption, 1).left, L + 45);
        QCOMPARE(f.el(Part::Button_Caption, 1).top, 990.0);
        QCOMPARE(f.el(Part::Button_Icon, 1).left, L + 105);
        QCOMPARE(f.el(Part::Button_Icon, 1).top, 510.0);
        QCOMPARE(f.el(Part::Button_right, 1).left, L + 645);
        QCOMPARE(f.el(Part::ButMouse, 1).width, 690.0);
        QVERIFY(!f.shown(Part::Glip_off, 1));

        // The next button starts after a 30-twip gap, at 690 + 30.
        QCOMPARE(f.el(Part::ButMouse, 2).left, L + 720);
        // The 75-twip arrow is centred across the button: (690 - 75) / 2 = 307.5.
        QCOMPARE(f.el(Part::Glip_off, 2).left, L + 720 + 307.5);
        QCOMPARE(f.el(Part::Glip_off, 2).top, 1207.5);
        QVERIFY(f.shown(Part::Glip_off, 2));
        QVERIFY(!f.shown(Part::Glip_on, 2));
        // The buttons need 690 + 30 + 690, more than the caption: the frame takes that width.
        QCOMPARE(f.el(Part::Cat_Center_off, 0).width, 1410.0);
        // The one-character caption, 75 wide, is centred in the frame.
        QCOMPARE(f.el(Part::Cat_Caption, 0).left, L + (1410 - 75) / 2.0);
    }

    void centredButtonsSitAQuarterCaptionHigherWithTheArrow()
    {
        Fixture f;
        f.ribbon.setButtonCenter(true);
        f.ribbon.AddTab("T", "Tab");
        f.ribbon.AddCat("C", "T", "C", false);
        f.ribbon.AddButton("1", "C", "ABCDEFGH", 1);
        f.ribbon.AddButton("2", "C", "ABCDEFGH", 1, true);
        f.ribbon.Refresh();
        // free = 990 - (480 + 165) = 345
        QCOMPARE(f.el(Part::Button_Icon, 1).top, 420 + 345 / 2.0);
        // With the arrow, half a caption height, 82.5, comes off the free space: (345 - 82.5) / 2
        // = 131.25 instead of 172.5, which is 41.25 higher.
        QCOMPARE(f.el(Part::Button_Icon, 2).top, 420 + (345 - 165 / 2.0) / 2);
        QCOMPARE(f.el(Part::Button_Icon, 1).top - f.el(Part::Button_Icon, 2).top, 165 / 4.0);
    }

    void tabsAndFramesFollowEachOther()
    {
        Fixture f;
        f.ribbon.AddTab("1", "AB");         // 150 twips
        f.ribbon.AddTab("2", "ABCDEFGHIJ"); // 750 twips
        f.ribbon.AddTab("3", "X");
        f.ribbon.AddCat("w", "1", "A long caption here", true); // 19 chars: 1425 + 225 launcher
        f.ribbon.AddCat("e", "1", "Empty", false);
        f.ribbon.AddButton("b", "w", "ABCDEFGH", 1);
        f.ribbon.Refresh();

        // Each tab is its caption plus 150 on each side: "AB" is 150 + 300 = 450. The next tab
        // starts 450 further on, and the one after "ABCDEFGHIJ" starts 750 + 300 further still.
        QCOMPARE(f.el(Part::Tab_left, 0).left, 90.0);
        QCOMPARE(f.el(Part::Tab_caption, 0).left, 240.0);
        QCOMPARE(f.el(Part::Tab_caption, 0).top, 60.0);
        QCOMPARE(f.el(Part::TabMouse, 0).width, 150.0 + 300);
        QCOMPARE(f.el(Part::Tab_left, 1).left, 90.0 + 450);
        QCOMPARE(f.el(Part::Tab_left, 2).left, 90.0 + 450 + 1050);

        // The caption governs: the middle is caption + launcher wide and the caption starts it.
        const Ribbon::Element &mid = f.el(Part::Cat_Center_off, 0);
        // The caption, 19 × 75 = 1425, plus the 225-twip launcher comes to 1650, wider than the
        // one 690-twip button, so the caption sets the frame width.
        QCOMPARE(mid.left, 180.0);
        QCOMPARE(mid.width, 1425.0 + 225);
        QCOMPARE(f.el(Part::Cat_Caption, 0).left, 180.0);
        QCOMPARE(f.el(Part::Cat_Caption, 0).top, 1400.0);
        QCOMPARE(f.el(Part::Cat_Right_off, 0).left, 180.0 + 1650);
        // The mouse area adds the 60-twip left end and the 75-twip right end to the 1650 middle.
        QCOMPARE(f.el(Part::CatMouse, 0).width, 60.0 + 1650 + 75);
        QVERIFY(f.shown(Part::Cat_Dlg, 0));
        QCOMPARE(f.el(Part::Cat_Dlg, 0).left, 180.0 + 1650 - 225 + 15);
        QCOMPARE(f.el(Part::Cat_Dlg, 0).top, 1425.0);
        // The next frame starts where this one ends; an empty category keeps its caption width.
        QCOMPARE(f.el(Part::Cat_Left_off, 1).left, 180.0 + 1650 + 75);
        // "Empty" has no buttons, so its middle is its caption alone: 5 × 75 = 375.
        QCOMPARE(f.el(Part::Cat_Center_off, 1).width, 375.0);
        QVERIFY(!f.shown(Part::Cat_Dlg, 1));
    }

    void hoverAndPressTransitions()
    {
        Fixture f;
        f.fillSample();
        f.show();

        // The current tab shows no hover look; a different tab lights all three of its hover
        // pieces.
        f.moveTo(Part::TabMouse, 0); // the current tab shows no hover look
        QVERIFY(!f.shown(Part::Tab_center_over, 0));
        f.moveTo(Part::TabMouse, 1);
        QVERIFY(f.shown(Part::Tab_center_over, 1) && f.shown(Part::Tab_left_over, 1) && f.shown(Part::Tab_right_over, 1));

        // Onto the second button of "A": the button, its arrow and its category light up.
        f.moveTo(Part::ButMouse, 2);
        QVERIFY(!f.shown(Part::Tab_center_over, 1));
        QVERIFY(f.shown(Part::Button_center, 2) && f.shown(Part::Button_left, 2) && f.shown(Part::Button_right, 2));
        QVERIFY(f.shown(Part::Glip_on, 2));
        QVERIFY(f.shown(Part::Cat_Center_on, 0) && f.shown(Part::Cat_Dlg_on, 0));
        QVERIFY(!f.shown(Part::Cat_Center_on, 1));

        f.moveTo(Part::ButMouse, 3); // a button of "B"
        QVERIFY(!f.shown(Part::Button_center, 2) && !f.shown(Part::Glip_on, 2));
        QVERIFY(f.shown(Part::Button_center, 3));
        QVERIFY(f.shown(Part::Cat_Center_on, 1) && !f.shown(Part::Cat_Center_on, 0));
        QVERIFY(!f.shown(Part::Cat_Dlg_on, 0));

        // Pressing shows the pressed face until release; the click reports id and caption.
        QSignalSpy clicks(&f.ribbon, &KXVRibbon::ButtonClick);
        // A right-button press shows the pressed face, but only a left click emits ButtonClick.
        QTest::mousePress(&f.ribbon, Qt::RightButton, {}, f.centre(Part::ButMouse, 3));
        QVERIFY(f.shown(Part::Button_center_over, 3) && f.shown(Part::Button_left_over, 3));
        QTest::mouseRelease(&f.ribbon, Qt::RightButton, {}, f.centre(Part::ButMouse, 3));
        QVERIFY(!f.shown(Part::Button_center_over, 3));
        QCOMPARE(clicks.size(), 0); // only the left button clicks
        f.click(Part::ButMouse, 3);
        QVERIFY(!f.shown(Part::Button_center_over, 3));
        QVERIFY(f.shown(Part::Button_center, 3)); // the highlight stays
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0), (QList<QVariant>{"20", "THREE"}));
        // A double click arrives as press, release, double click, release: one click only.
        const QPoint at = f.centre(Part::ButMouse, 3);
        // Sent as raw events so the double click arrives as its own event. The pressed face shows
        // while the button is down, and the pair adds one click, not two.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent e(type, at, f.ribbon.mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(&f.ribbon, &e);
            QCOMPARE(f.shown(Part::Button_center_over, 3), down);
        }
        QCOMPARE(clicks.size(), 2);

        // The launcher: frame, then launcher, click, back into the frame.
        QSignalSpy catClicks(&f.ribbon, &KXVRibbon::CatClick);
        // Inside the frame the launcher shows its lit look; only over the launcher itself does it
        // show the hover look. It drops back when the pointer returns to the frame.
        f.moveTo(Part::CatMouse, 0);
        QVERIFY(f.shown(Part::Cat_Dlg_on, 0) && !f.shown(Part::Cat_Dlg_over, 0));
        QVERIFY(!f.shown(Part::Button_center, 3));
        f.moveTo(Part::Cat_Dlg, 0);
        QVERIFY(f.shown(Part::Cat_Dlg_over, 0));
        f.click(Part::Cat_Dlg, 0);
        QCOMPARE(catClicks.size(), 1);
        QCOMPARE(catClicks.at(0), (QList<QVariant>{"A", "Alpha"}));
        QTest::mouseMove(&f.ribbon, f.el(Part::CatMouse, 0).pixelRect().topLeft() + QPoint(2, 2));
        QVERIFY(f.shown(Part::Cat_Dlg_on, 0) && !f.shown(Part::Cat_Dlg_over, 0));

        // The bar clears everything; leaving the ribbon clears nothing.
        f.moveTo(Part::ButMouse, 1);
        // A point near the bottom-right is used to test the bar area, which clears every
        // highlight; a Leave event clears none.
        QTest::mouseMove(&f.ribbon, QPoint(f.ribbon.width() - 3, 110));
        QVERIFY(!f.shown(Part::Button_center, 1) && !f.shown(Part::Cat_Center_on, 0));
        f.moveTo(Part::ButMouse, 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&f.ribbon, &leave);
        QVERIFY(f.shown(Part::Button_center, 1));
    }

    void tabClickShowsItsCategoriesAndRefreshKeepsItMarked()
    {
        Fixture f;
        f.fillSample();
        f.show();
        QSignalSpy tabClicks(&f.ribbon, &KXVRibbon::TabClick);
        f.moveTo(Part::TabMouse, 1);
        // Clicking a tab makes it current, reports its id and caption, and shows only its own
        // categories and buttons.
        f.click(Part::TabMouse, 1);
        QCOMPARE(tabClicks.size(), 1);
        QCOMPARE(tabClicks.at(0), (QList<QVariant>{"t2", "Settings"}));
        QCOMPARE(f.ribbon.CurrentTab(), QString("t2"));
        QVERIFY(f.shown(Part::Tab_center, 1) && !f.shown(Part::Tab_center, 0));
        QVERIFY(!f.shown(Part::Tab_center_over, 1));
        QCOMPARE(f.countShown(Part::CatMouse), 1);
        QCOMPARE(f.el(Part::Cat_Caption, 0).text, QString("Gamma"));
        QCOMPARE(f.countShown(Part::ButMouse), 1);
        QCOMPARE(f.el(Part::ButMouse, 1).tag, QString("30"));

        // Clicking the tab that is already current still emits TabClick.
        f.click(Part::TabMouse, 1);
        QCOMPARE(tabClicks.size(), 2);

        f.ribbon.Refresh();
        QVERIFY(f.shown(Part::Tab_center, 1) && !f.shown(Part::Tab_center, 0));
        QCOMPARE(f.el(Part::Cat_Caption, 0).text, QString("Gamma"));
    }

    void refreshTwiceGivesTheSameLayout()
    {
        Fixture f;
        f.fillSample();
        const QStringList first = layoutSnapshot(f.ribbon);
        f.ribbon.Refresh();
        QCOMPARE(layoutSnapshot(f.ribbon), first);
        // After the second Refresh the three buttons of the current tab still use indices 1 to 3.
        QCOMPARE(f.ribbon.elements().highest(Part::ButMouse), 3);
    }

    // A handler may lay the ribbon out again or change its look from inside the click.
    void clickHandlerMayRefreshTheRibbon()
    {
        Fixture f;
        f.fillSample();
        f.show();
        QStringList seen;
        // Two clicks with a flip, a theme step and a Refresh inside the handler each time both
        // deliver id and caption. The theme reads 2 afterwards and the three buttons are still
        // shown.
        connect(&f.ribbon, &KXVRibbon::ButtonClick, &f.ribbon, [&](const QString &id, const QString &caption) {
            f.ribbon.setButtonCenter(!f.ribbon.ButtonCenter());
            f.ribbon.setTheme(f.ribbon.Theme() + 1);
            f.ribbon.Refresh();
            seen << id + "/" + caption;
        });
        f.click(Part::ButMouse, 2);
        f.click(Part::ButMouse, 2);
        QCOMPARE(seen, (QStringList{"11/TWO", "11/TWO"}));
        QCOMPARE(int(f.ribbon.Theme()), 2);
        QCOMPARE(f.countShown(Part::ButMouse), 3);
    }

    void hostChildStaysOnTheRibbon()
    {
        Fixture f;
        // A host widget placed on the ribbon keeps its parent, visibility and geometry through
        // layout and Refresh.
        QLabel period("Period", &f.ribbon);
        period.setGeometry(554, 2, 461, 23);
        f.fillSample();
        f.show();
        f.ribbon.Refresh();
        QCOMPARE(period.parentWidget(), &f.ribbon);
        QVERIFY(period.isVisible());
        QCOMPARE(period.geometry(), QRect(554, 2, 461, 23));
    }

    void themeOutsideZeroToTwoIsZero_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("3") << 3 << 0;
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
    }
    void themeOutsideZeroToTwoIsZero()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        Fixture f;
        f.ribbon.setTheme(2 - stored); // something else first
        // Values outside 0 to 2 are stored as 0; BackColor follows that theme's colours and the
        // property counts as changed.
        f.ribbon.setTheme(value);
        QCOMPARE(int(f.ribbon.Theme()), stored);
        QCOMPARE(f.ribbon.BackColor(), Ribbon::themeColors(stored).backColor);
        QVERIFY(f.ribbon.propertyChanges().isPropertyChanged("Theme"));
    }

    void themeColourTable_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<quint32>("cat");
        QTest::addColumn<quint32>("button");
        QTest::addColumn<quint32>("tab");
        QTest::addColumn<quint32>("curTab");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<quint32>("fore");
        QTest::newRow("black") << 0 << 0xFFFFFFu << 0x80000008u << 0xFFFFFFu << 0x0u << 0x464646u << 0xFFFFFFu;
        QTest::newRow("blue") << 1 << 0xB86A3Eu << 0x8B4215u << 0x8B4215u << 0x8B4215u << 0xDAB08Eu << 0x8B4215u;
        QTest::newRow("silver") << 2 << 0x6A625Cu << 0x6A625Cu << 0x6A625Cu << 0x6A625Cu << 0xDDD4D0u << 0x6A625Cu;
    }
    void themeColourTable()
    {
        QFETCH(int, theme);
        QFETCH(quint32, cat);
        QFETCH(quint32, button);
        QFETCH(quint32, tab);
        QFETCH(quint32, curTab);
        QFETCH(quint32, back);
        QFETCH(quint32, fore);
        Fixture f;
        // Colours before any theme is set.
        QCOMPARE(f.ribbon.BackColor(), 0x404040u); // before any theme
        QCOMPARE(f.ribbon.ForeColor(), 0x80000012u);
        f.ribbon.setTheme(theme);
        f.fillSample();
        QCOMPARE(f.ribbon.BackColor(), back);
        QCOMPARE(f.ribbon.ForeColor(), fore);
        // Tab 0 is the current tab "t1", and tab 1 is not current, so the two captions show the
        // current-tab and the plain tab colours.
        QCOMPARE(f.el(Part::Tab_caption, 0).foreColor, curTab);
        QCOMPARE(f.el(Part::Tab_caption, 1).foreColor, tab);
        QCOMPARE(f.el(Part::Cat_Caption, 1).foreColor, cat);
        QCOMPARE(f.el(Part::Button_Caption, 2).foreColor, button);

        // Right of the bar's end the ribbon shows its own colour.
        f.ribbon.resize(2100, 116);
        const QImage shot = f.ribbon.grab().toImage();
        QCOMPARE(VbColor::fromColor(shot.pixelColor(2090, 60)), back);
    }

    // The skin pictures with their sizes in pixels; the pieces take them as their sizes.
    void skinPicturesHaveTheirSizes()
    {
        // Picture sizes in pixels; multiplied by 15 they are the twip sizes checked below, for
        // example 10 × 15 = 150 and 142 × 15 = 2130.
        const QList<std::pair<int, QSize>> sizes = {
            {101, {11, 142}}, {102, {7, 142}},  {103, {7, 142}},  {118, {15, 14}}, {119, {15, 14}}, {120, {15, 14}},
            {121, {4, 89}},   {122, {5, 89}},   {123, {5, 89}},   {124, {4, 89}},  {125, {4, 89}},  {126, {5, 89}},
            {127, {10, 24}},  {128, {18, 24}},  {129, {10, 24}},  {130, {10, 24}}, {131, {37, 24}}, {132, {10, 24}},
            {133, {5, 4}},    {134, {5, 4}},    {135, {3, 66}},   {136, {49, 66}}, {137, {3, 66}},  {138, {3, 66}},
            {139, {49, 66}},  {140, {3, 66}},
        };
        for (const char *type : {"BLACK", "BLUE", "SILVER"}) {
            for (const auto &[id, size] : sizes)
                QCOMPARE(Ribbon::loadSkinPicture(id, type).size(), size);
            // The "more" arrow and the ends of the button faces let the ground show through.
            QVERIFY(Ribbon::loadSkinPicture(133, type).toImage().pixelColor(0, 3).alpha() == 0);
            QVERIFY(Ribbon::loadSkinPicture(138, type).toImage().pixelColor(0, 0).alpha() < 255);
        }
        Fixture f;
        f.ribbon.setTheme(1);
        QCOMPARE(f.el(Part::Tab_left, 0).width, 150.0);
        QCOMPARE(f.el(Part::Cat_Right_on, 0).width, 75.0);
        QCOMPARE(f.el(Part::Cat_Dlg, 0).height, 210.0);
        QCOMPARE(f.el(Part::Button_left, 0).width, 45.0);
        QCOMPARE(f.el(Part::BarraLeft, 0).height, 2130.0);
        // 30720 twips is 2048 pixels.
        QCOMPARE(f.el(Part::Barra2, 0).width, 30720.0); // stretched pieces keep their size
        QCOMPARE(f.el(Part::Tab_center, 0).height, 360.0);

        try {
            // Picture 104 raises VbError 326, whose source ends in ".cLoadResPicture".
            Ribbon::loadSkinPicture(104, "BLUE"); // nothing loads the window caption buttons
            QFAIL("no error");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), 326);
            QVERIFY(e.source().endsWith(".cLoadResPicture"));
        }
    }

    void loadBackgroundIsNewOnEveryRead()
    {
        Fixture f;
        f.ribbon.setTheme(0);
        // Each read builds a new pixmap, so the two cache keys differ.
        const QPixmap a = f.ribbon.LoadBackground(), b = f.ribbon.LoadBackground();
        QCOMPARE(a.size(), QSize(499, 157));
        QVERIFY(a.cacheKey() != b.cacheKey());
        // Mostly the theme's back colour.
        QCOMPARE(VbColor::fromColor(a.toImage().pixelColor(490, 150)), 0x464646u);
        f.ribbon.setTheme(2);
        const QImage silver = f.ribbon.LoadBackground().toImage();
        // The silver theme's background is a single pixel.
        QCOMPARE(silver.size(), QSize(1, 1));
        QCOMPARE(silver.pixelColor(0, 0), QColor(182, 188, 206));
    }

    // Setting Theme re-skins element 0 only; copies follow at the next Refresh.
    void themeWithoutRefreshChangesOnlyTheFirstPieces()
    {
        Fixture f;
        f.ribbon.setTheme(0);
        f.fillSample();
        // Cache keys show whether an element's picture object has been replaced.
        const qint64 blackTab = f.el(Part::Tab_right, 1).picture.cacheKey();
        const qint64 blackFace = f.el(Part::Button_center, 1).picture.cacheKey();
        f.ribbon.setTheme(1);
        QVERIFY(f.el(Part::Tab_right, 0).picture.cacheKey() != blackTab);
        QCOMPARE(f.el(Part::Tab_right, 1).picture.cacheKey(), blackTab);
        QCOMPARE(f.el(Part::Button_center, 1).picture.cacheKey(), blackFace);
        // Caption colour follows the same rule: category 0 changes at once, and category 1 waits
        // for Refresh.
        QCOMPARE(f.el(Part::Cat_Caption, 0).foreColor, 0xB86A3Eu);
        QCOMPARE(f.el(Part::Cat_Caption, 1).foreColor, 0xFFFFFFu);
        f.ribbon.Refresh();
        QCOMPARE(f.el(Part::Tab_right, 1).picture.cacheKey(), f.el(Part::Tab_right, 0).picture.cacheKey());
        QCOMPARE(f.el(Part::Cat_Caption, 1).foreColor, 0xB86A3Eu);
    }

    void storedProperties()
    {
        Fixture f;
        // Reading applies Theme and ButtonCenter without applying the skin or the stored
        // BackColor, and marks nothing as changed.
        f.ribbon.ReadProperties(PropertyBag{{"Theme", 2}, {"ButtonCenter", true}, {"BackColor", 0x123456}});
        QCOMPARE(int(f.ribbon.Theme()), 2);
        QCOMPARE(f.ribbon.ButtonCenter(), true);
        QCOMPARE(f.ribbon.BackColor(), 0x404040u); // neither the skin nor a stored colour applied
        QVERIFY(!f.ribbon.propertyChanges().anyPropertyChanged());

        f.ribbon.InitProperties();
        f.ribbon.setTheme(0);
        PropertyBag saved;
        f.ribbon.WriteProperties(saved);
        // With the black theme and defaults, nothing is written.
        QCOMPARE(saved.keys(), QStringList{}); // black theme, all defaults
        f.ribbon.setTheme(1);
        f.ribbon.setButtonCenter(true);
        f.ribbon.WriteProperties(saved);
        QCOMPARE(saved.ReadProperty("Theme").toInt(), 1);
        QCOMPARE(saved.ReadProperty("ButtonCenter").toBool(), true);
        // Theme 1 writes its back and fore colours along with Theme and ButtonCenter.
        QCOMPARE(saved.ReadProperty("BackColor").toUInt(), 0xDAB08Eu);
        QCOMPARE(saved.ReadProperty("ForeColor").toUInt(), 0x8B4215u);
        QVERIFY(f.ribbon.propertyChanges().isPropertyChanged("ButtonCenter"));
    }

    void heightIsFixed()
    {
        Fixture f;
        // Resizing keeps the height at 116 and takes the new width.
        f.ribbon.resize(900, 300);
        QCOMPARE(f.ribbon.height(), 116);
        QCOMPARE(f.ribbon.width(), 900);
    }
};

PB_TEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
