/*
 * Exercises a bar whose width is dragged by a grip child named imgRight: a MinWidth floor, drag
 * steps reported through BeforeResize in twips, a ceiling of 32767 twips, and a back colour taken
 * from a class-wide ribbon provider. Main builds a shown 2400 by 600 window holding the bar at the
 * given width and MinWidth.
 */
#include "TestSupport.h"
#include "VbColor.h"
#include "XanSBCenter.h"

#include <QSignalSpy>

class TestXanSBCenter : public QObject
{
    Q_OBJECT

private:
    struct Main
    {
        QWidget window;
        XanSBCenter *bar;
        Main(int minWidth, int widthTwips)
        {
            window.resize(2400, 600);
            bar = new XanSBCenter(&window);
            bar->setObjectName(QStringLiteral("XanSBCenter1"));
            bar->ReadProperties(PropertyBag{{"MinWidth", minWidth}});
            // Twips to pixels at 15 per pixel: 3015 twips is 201 pixels.
            bar->setGeometry(0, 0, widthTwips / 15, 600);
            window.show();
        }
        QWidget *grip() const { return bar->findChild<QWidget *>(QStringLiteral("imgRight")); }
    };

private slots:
    void keepsItsMinimumWidth()
    {
        Main m(160, 3015);
        QSignalSpy resized(m.bar, &XanSBCenter::Resize);
        m.bar->setWidthTwips(1500);
        // MinWidth 160 is in pixels, so the 1500 twips asked for become 160 × 15 = 2400 twips.
        QCOMPARE(m.bar->widthTwips(), 2400);
        QCOMPARE(resized.count(), 2);
        // The grip stays a 4-pixel strip on the bar's right edge: 160 − 4 = 156.
        QCOMPARE(m.grip()->geometry(), QRect(156, 0, 4, 600));
    }

    void dragTheGrip()
    {
        Main m(0, 3015);
        QSignalSpy before(m.bar, &XanSBCenter::BeforeResize);
        QTest::mouseMove(m.grip(), QPoint(30, 5)); // no press: nothing
        QCOMPARE(before.count(), 0);
        QTest::mousePress(m.grip(), Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseMove(m.grip(), QPoint(32, 5));
        // The pointer's 30 pixels are added as 30 twips, each move.
        QCOMPARE(before.count(), 1);
        QCOMPARE(before.at(0).at(0).toInt(), 3045);
        QCOMPARE(m.bar->widthTwips(), 3045);
        // Repeating the same move adds another 30 twips, 3045 to 3075.
        QTest::mouseMove(m.grip(), QPoint(32, 5));
        QCOMPARE(before.at(1).at(0).toInt(), 3075);
        // A release with any button ends the drag; the later move raises nothing.
        QTest::mouseRelease(m.grip(), Qt::RightButton, {}, QPoint(32, 5));
        QTest::mouseMove(m.grip(), QPoint(60, 5));
        QCOMPARE(before.count(), 2);

        // With MinWidth 0 a move that would give a negative width is ignored.
        m.bar->resize(1, 600);
        QTest::mousePress(m.grip(), Qt::LeftButton, {}, QPoint(3, 5));
        // Pressed at 3 and moved to −40 is −43 pixels: 15 twips − 43 gives −28, which is refused.
        QTest::mouseMove(m.grip(), QPoint(-40, 5));
        QCOMPARE(before.count(), 2);
        QCOMPARE(m.bar->width(), 1);
        QTest::mouseRelease(m.grip(), Qt::LeftButton, {}, QPoint(-40, 5));
    }

    void widthsPastTheTwipsRangeAreClamped()
    {
        Main m(0, 30000);
        QSignalSpy before(m.bar, &XanSBCenter::BeforeResize);
        QTest::mousePress(m.grip(), Qt::LeftButton, {}, QPoint(0, 5));
        QTest::mouseMove(m.grip(), QPoint(5000, 5));
        // 30000 + 5000 twips is cut to 32767, and 32767 / 15 truncates to 2184 pixels.
        QCOMPARE(before.at(0).at(0).toInt(), 32767);
        QCOMPARE(m.bar->width(), 2184);
        QTest::mouseRelease(m.grip(), Qt::LeftButton, {}, QPoint(5000, 5));
    }

    void takesTheRibbonColour()
    {
        Main m(160, 3015);
        QCOMPARE(m.bar->BackColor(), 0xC0C0C0u);
        m.bar->STcolor(true); // no ribbon yet: unchanged
        QCOMPARE(m.bar->BackColor(), 0xC0C0C0u);
        quint32 ribbon = 0xF4E2D5;
        XanSBCenter::setRibbonBackColorProvider([&ribbon] { return ribbon; });
        m.bar->STcolor(true);
        ribbon = 0x202020;
        m.bar->STcolor(false);
        // STcolor(false) keeps the colour fetched by STcolor(true), though the provider now
        // returns 0x202020.
        QCOMPARE(m.bar->BackColor(), 0xF4E2D5u);
        QCOMPARE(QColor(m.bar->grab().toImage().pixel(100, 300)), VbColor::toColor(0xF4E2D5));
        // The provider is static, so it is cleared before other tests run.
        XanSBCenter::setRibbonBackColorProvider(nullptr);
    }
};

PB_TEST_MAIN(TestXanSBCenter)
#include "tst_xansbcenter.moc"
