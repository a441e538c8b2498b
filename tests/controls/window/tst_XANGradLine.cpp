/*
 * Tests for XANGradLine check its default size, the placement and content of its gradient picture,
 * the raised minimum height, how angles and system colours reach the painter, where the caption
 * sits, when the gradient is repainted, and how properties are read and written. The helper
 * gradient builds the expected picture independently with clsGrad, so each picture comparison is
 * exact, pixel for pixel. Each test builds its own Host, so no state is shared between tests.
 */
#include "TestSupport.h"
#include "XANGradLine.h"

#include "VbColor.h"
#include "VbRuntime.h"
#include "clsGrad.h"

namespace {

// Owns a 500 x 200 window with one strip as its child; the window deletes the strip when the Host
// goes out of scope, so the strip pointer is valid only while the Host lives.
struct Host
{
    QWidget window;
    XANGradLine *strip = nullptr;

    Host()
    {
        window.resize(500, 200);
        // The strip is parented to the window, so findChild can later find it by the object name
        // set next.
        strip = new XANGradLine(&window);
        strip->setObjectName(QStringLiteral("XANGradLine1"));
        strip->move(5, 5);
        window.show();
    }
};

// What the painter alone draws on a fresh picture of the strip's size.
QImage gradient(QSize size, quint32 color1, quint32 color2, float angle)
{
    QImage image(size, QImage::Format_RGB32);
    // The fill gives the expected image a defined starting colour before clsGrad draws over it.
    image.fill(VbColor::toColor(VbColor::WindowBackground));
    clsGrad g;
    g.setColor1(color1);
    g.setColor2(color2);
    g.setAngle(angle);
    g.Draw(image);
    return image;
}

} // namespace

class TestXANGradLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newStripRunsBlackToWhiteAtOneDegree()
    {
        Host h;
        XANGradLine *strip = h.window.findChild<XANGradLine *>(QStringLiteral("XANGradLine1"));
        QCOMPARE(strip->size(), QSize(321, 72));
        // The picture rect has the strip's full size but a top of -1, so the picture covers strip
        // rows -1 to 70.
        QCOMPARE(strip->pictureRect(), QRect(0, -1, 321, 72));
        QCOMPARE(strip->picture(), gradient(QSize(321, 72), 0x000000, 0xFFFFFF, 1));
        QVERIFY(strip->Caption().isEmpty());

        const QImage shown = strip->grab().toImage();
        // Thresholds are used instead of exact colours because at angle 1 each column is a blend;
        // near the left edge it is almost black and near the right edge almost white.
        QVERIFY(qGray(shown.pixel(1, 30)) < 10);
        QVERIFY(qGray(shown.pixel(319, 30)) > 245);
        // The picture stands a pixel high: the bottom row is the strip's white.
        strip->setColor1(0x0000FF);
        // With both colours equal the gradient is flat, so single pixels can be compared exactly;
        // 0x0000FF shows as qRgb(255, 0, 0), so red is in the value's low byte.
        strip->setColor2(0x0000FF);
        const QImage red = strip->grab().toImage();
        QCOMPARE(red.pixel(100, 70), qRgb(255, 0, 0));
        QCOMPARE(red.pixel(100, 71), qRgb(255, 255, 255));
    }

    void lowStripsAreSetToThirtyTwips_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("1 pixel") << 1;
        QTest::newRow("0 pixels") << 0;
    }
    void lowStripsAreSetToThirtyTwips()
    {
        QFETCH(int, height);
        Host h;
        h.strip->resize(200, height);
        // Heights of 0 and 1 are both raised to 2 pixels while the width is kept; the picture
        // again starts at row -1.
        QCOMPARE(h.strip->size(), QSize(200, 2));
        QCOMPARE(h.strip->pictureRect(), QRect(0, -1, 200, 2));
        QCOMPARE(h.strip->picture(), gradient(QSize(200, 2), 0x000000, 0xFFFFFF, 1));
    }

    void anglesAndSystemColoursReachThePainter_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<float>("drawnAs");
        // Angles are drawn reduced into 0 to 360, e.g. 450 - 360 = 90 and -45 + 360 = 315.
        QTest::newRow("450 as 90") << 450 << 90.0f;
        QTest::newRow("-45 as 315") << -45 << 315.0f;
        QTest::newRow("0") << 0 << 0.0f;
    }
    void anglesAndSystemColoursReachThePainter()
    {
        QFETCH(int, angle);
        QFETCH(float, drawnAs);
        Host h;
        h.strip->setAngle(qint16(angle));
        h.strip->setColor1(VbColor::ButtonFace);
        // Angle() returns the value as set, not the reduced one the painter receives.
        QCOMPARE(h.strip->Angle(), qint16(angle));
        QCOMPARE(h.strip->Color1(), quint32(VbColor::ButtonFace));
        QVERIFY(h.strip->isPropertyChanged(QStringLiteral("Angle")));
        // Color1() keeps the system-colour code, but the painter is given its translated RGB
        // value.
        QCOMPARE(h.strip->picture(),
                 gradient(h.strip->size(), VbColor::translate(VbColor::ButtonFace), 0xFFFFFF, drawnAs));
    }

    void captionSitsThreePixelsInAndIsCentredOnlyOnResize()
    {
        Host h;
        QFont small = h.strip->font();
        small.setPixelSize(10);
        h.strip->setFont(small);
        h.strip->setCaption(QStringLiteral("Shipments"));
        h.strip->resize(300, 40);
        const QRect first = h.strip->captionRect();
        QCOMPARE(first.left(), 3);
        // The caption is centred vertically with rounding half to even; e.g. a caption 13 high in
        // a 40 high strip gives 13.5, which rounds to 14, so its top is 13.
        QCOMPARE(first.top(), -1 + int(Vb::roundHalfEven((40 - first.height()) / 2.0)));
        // The cache key identifies the painted picture, so an unchanged key means the gradient was
        // not redrawn.
        const qint64 painted = h.strip->picture().cacheKey();

        h.strip->setCaption(QStringLiteral("Shipments and returns"));
        // Setting a new caption keeps its top-left corner and only widens the rect; only a resize
        // recentres it.
        QCOMPARE(h.strip->captionRect().topLeft(), first.topLeft());
        QVERIFY(h.strip->captionRect().width() > first.width());
        QCOMPARE(h.strip->picture().cacheKey(), painted); // the gradient is not painted again
        h.strip->setForeColor(0x0000FF);
        h.strip->setAlignment(2);
        QCOMPARE(h.strip->picture().cacheKey(), painted);
        h.strip->setAngle(30);
        QVERIFY(h.strip->picture().cacheKey() != painted);

        QFont large = small;
        large.setPixelSize(24);
        h.strip->setFont(large);
        // A larger font alone does not recentre the caption either.
        QCOMPARE(h.strip->captionRect().topLeft(), first.topLeft());
        h.strip->resize(300, 41);
        const QRect centred = h.strip->captionRect();
        QCOMPARE(centred.top(), -1 + int(Vb::roundHalfEven((41 - centred.height()) / 2.0)));
    }

    void storedDescriptionFillsMissingKeysWithDefaults()
    {
        Host h;
        h.strip->setColor1(0x123456);
        h.strip->setAngle(45);
        // Reading a bag resets every property it does not hold to its default, so the Color1 and
        // Angle set just before are lost.
        h.strip->ReadProperties(PropertyBag{{QStringLiteral("Caption"), QStringLiteral("Totals")}});
        QCOMPARE(h.strip->Color1(), 0u);
        QCOMPARE(h.strip->Color2(), 0xFFFFFFu);
        QCOMPARE(h.strip->Angle(), qint16(1));
        QCOMPARE(h.strip->ForeColor(), quint32(VbColor::ButtonText));
        QCOMPARE(h.strip->Caption(), QStringLiteral("Totals"));
        QVERIFY(!h.strip->anyPropertyChanged());
        h.strip->resize(200, 30);
        QCOMPARE(h.strip->picture(), gradient(QSize(200, 30), 0x000000, 0xFFFFFF, 1));

        PropertyBag saved;
        h.strip->WriteProperties(saved);
        // Only Caption differs from its default, so it is the only key written.
        QCOMPARE(saved.keys(), QStringList{QStringLiteral("Caption")});
    }
};

PB_TEST_MAIN(TestXANGradLine)
#include "tst_XANGradLine.moc"
