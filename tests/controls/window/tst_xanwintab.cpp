#include "TestSupport.h"
#include "WindowPictures.h"
#include "XanWinTab.h"

#include <QSignalSpy>

class TestXanWinTab : public QObject
{
    Q_OBJECT

private:
    struct Shown
    {
        QWidget strip;
        XanWinTab *tab;
        Shown()
        {
            tab = new XanWinTab(&strip);
            tab->setGeometry(0, 0, 155, 30);
            tab->setCaption(QStringLiteral("Trip Entry"));
            strip.resize(400, 25);
            strip.show();
        }
    };

private slots:
    void layoutAndToolTips()
    {
        Shown s;
        QCOMPARE(s.tab->height(), 24);
        QCOMPARE(s.tab->closeRect(), QRect(155 - 18, 0, 16, 16));
        QCOMPARE(s.tab->captionToolTip(), QStringLiteral("Trip Entry"));
        QCOMPARE(s.tab->closeToolTip(), QStringLiteral("Close Trip Entry window"));
        const QRect caption = s.tab->captionRect();
        QVERIFY(qAbs(caption.center().x() - 77) <= 1); // centred over the whole width

        // Too long for the face: starts at the left end piece and runs off the right edge.
        s.tab->setCaption(QStringLiteral("Employee Payroll [Drivers and Helpers] of the period"));
        QCOMPARE(s.tab->captionRect().left(), 6);
        QVERIFY(s.tab->captionRect().right() > s.tab->width());
    }

    void hoverPressAndRelease()
    {
        Shown s;
        XanWinTab *tab = s.tab;
        QCOMPARE(tab->look(), int(WindowPictures::TabNormal));
        QTest::mouseMove(tab, QPoint(40, 12));
        QCOMPARE(tab->look(), int(WindowPictures::TabHovered));
        QCOMPARE(tab->closeRect().topLeft(), QPoint(155 - 20, 2)); // 2 left, 2 down while hovered
        QCOMPARE(tab->cursor().shape(), Qt::BitmapCursor);

        // Pressed: the normal look until the release, even outside; released outside, it rests.
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(40, 12));
        QCOMPARE(tab->look(), int(WindowPictures::TabNormal));
        QTest::mouseMove(tab, QPoint(300, 12));
        QCOMPARE(tab->look(), int(WindowPictures::TabNormal));
        QSignalSpy click(tab, &XanWinTab::Click);
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(300, 12));
        QCOMPARE(click.count(), 0);
        QCOMPARE(tab->look(), int(WindowPictures::TabNormal));
        QCOMPARE(tab->closeRect().topLeft(), QPoint(155 - 18, 0));
        QCOMPARE(tab->cursor().shape(), Qt::ArrowCursor);

        // Made current while hovered: the current look shows at once.
        QTest::mouseMove(tab, QPoint(40, 12));
        tab->setValue(true);
        QCOMPARE(tab->look(), int(WindowPictures::TabCurrent));
    }

    void closeImageClicks()
    {
        Shown s;
        QSignalSpy click(s.tab, &XanWinTab::Click);
        QSignalSpy closeClick(s.tab, &XanWinTab::CloseClick);
        QTest::mouseClick(s.tab, Qt::LeftButton, {}, s.tab->closeRect().center());
        QCOMPARE(closeClick.count(), 1);
        QCOMPARE(click.count(), 0);
        // Without its close image the place belongs to the face.
        const QPoint where = s.tab->closeRect().center();
        s.tab->setCloseButton(false);
        QTest::mouseClick(s.tab, Qt::LeftButton, {}, where);
        QCOMPARE(closeClick.count(), 1);
        QCOMPARE(click.count(), 1);
    }

    void looksAsDrawn()
    {
        Shown s;
        s.tab->setCaption(QString());
        s.tab->setCloseButton(false);
        auto face = [&](int y) { return QColor(s.tab->grab().toImage().pixel(70, y)); };
        QCOMPARE(face(0), QColor(185, 185, 185)); // normal: line along the top
        s.tab->setValue(true);
        QCOMPARE(face(0), QColor(255, 255, 255)); // current: joined to what lies above
        QCOMPARE(face(23), QColor(199, 199, 199));
        // Rounded lower corners: white outside the edge.
        QCOMPARE(QColor(s.tab->grab().toImage().pixel(0, 23)), QColor(255, 255, 255));
    }
};

PB_TEST_MAIN(TestXanWinTab)
#include "tst_xanwintab.moc"
