/*
 * Qt Test cases for clsGrad, which turns a width by height area into parallel lines and a palette
 * of blended colours, then draws them. BlendColors is checked against exact channel values, Sweep
 * against line counts, end lines and palette ends, and Draw against the pixels of a QImage. Angles
 * are reduced into 0 up to 360 before use, and some system colour codes are translated by the
 * colour setters. Surfaces 1 pixel wide or high, or empty, are refused, and a line beyond the
 * 32-bit range is reported once through a message and gives 0.
 */
#include "TestSupport.h"
#include "clsGrad.h"

#include "Dialogs.h"
#include "VbColor.h"

#include <QImage>
#include <QPainter>

using Colors = std::vector<quint32>;
// Registers the vector type so it can be a column of test data.
Q_DECLARE_METATYPE(Colors)

namespace {

// Only the angle differs from a default clsGrad, so the colours stay 0xFFFFD0 and 0x400000.
clsGrad painterAt(float angle)
{
    clsGrad g;
    g.setAngle(angle);
    return g;
}

// Gives the QRgb that QImage::pixel returns for a stored colour value, for direct pixel
// comparisons.
QRgb rgbOf(quint32 bgr)
{
    return VbColor::toColor(bgr).rgb();
}

} // namespace

class TestClsGrad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blendColors_data()
    {
        QTest::addColumn<quint32>("color1");
        QTest::addColumn<quint32>("color2");
        QTest::addColumn<int>("steps");
        QTest::addColumn<Colors>("expected");
        // Fewer than two steps still gives both ends, so the result never has fewer than two
        // entries.
        QTest::newRow("no steps gives the two ends") << 0x000000u << 0x0000FFu << 0 << Colors{0x000000, 0x0000FF};
        QTest::newRow("one step gives the two ends") << 0x000000u << 0x0000FFu << 1 << Colors{0x000000, 0x0000FF};
        // The step is 255 / 4 = 63.75: 63.75 rounds to 0x40, 127.5 rounds half to even to 0x80,
        // and the last entry is color2 itself.
        QTest::newRow("quarters, half to even") << 0x000000u << 0x0000FFu << 4 << Colors{0x00, 0x40, 0x80, 0xFF};
        QTest::newRow("thirds") << 0x000000u << 0x0000FFu << 3 << Colors{0x00, 0x55, 0xFF};
        QTest::newRow("equal colours") << 0x336699u << 0x336699u << 4
                                       << Colors{0x336699, 0x336699, 0x336699, 0x336699};
        // Each channel blends on its own: 0x10 to 0xF0 in thirds gives 16 + 74.67, rounded to
        // 0x5B, and 0xFF to 0x00 gives 0xAA. The middle entry has no top byte, while the ends are
        // copied whole.
        QTest::newRow("channels apart, ends whole with top byte")
            << 0x01FF0010u << 0x020000F0u << 3 << Colors{0x01FF0010, 0xAA005B, 0x020000F0};
        // Falling from 255 by 63.75: 191.25 rounds to 0xBF and 127.5 rounds half to even to 0x80.
        QTest::newRow("falling channel") << 0x0000FFu << 0x000000u << 4 << Colors{0xFF, 0xBF, 0x80, 0x00};
    }
    void blendColors()
    {
        QFETCH(quint32, color1);
        QFETCH(quint32, color2);
        QFETCH(int, steps);
        QFETCH(Colors, expected);
        // Seven leftover entries show that BlendColors replaces the vector's contents instead of
        // appending.
        Colors out{1, 2, 3, 4, 5, 6, 7};
        QCOMPARE(clsGrad::BlendColors(color1, color2, steps, out), qint32(expected.size()));
        QCOMPARE(out, expected);
    }

    // Line counts, first and last lines and results of the worked sizes and angles.
    void sweep_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QLine>("firstLine");
        QTest::addColumn<QLine>("lastLine");
        // At 0 degrees each line is vertical: 102 lines for columns 0 to 101, each running from y
        // 82 up to -62, well past the 20-high area.
        QTest::newRow("0 degrees: columns 0 to 101") << 100 << 20 << 0.0f << 204
                                                     << QLine(0, 82, 0, -62) << QLine(101, 82, 101, -62);
        // At 90 degrees each line is horizontal: 22 lines from row 20 up to row -1, each running
        // from x 122 to -22.
        QTest::newRow("90 degrees: rows 20 up to -1") << 100 << 20 << 90.0f << 44
                                                      << QLine(122, 20, -22, 20) << QLine(122, -1, -22, -1);
        QTest::newRow("180 degrees: columns 100 left to -1") << 100 << 20 << 180.0f << 204
                                                             << QLine(100, -62, 100, 82) << QLine(-1, -62, -1, 82);
        QTest::newRow("270 degrees: rows 0 down to 21") << 100 << 20 << 270.0f << 44
                                                        << QLine(-22, 0, 122, 0) << QLine(-22, 21, 122, 21);
        QTest::newRow("315 degrees: diagonal, odd entry count") << 100 << 20 << 315.0f << 405
                                                                << QLine(-101, 61, 0, -41) << QLine(100, 61, 201, -41);
        // Even an empty area gives two lines.
        QTest::newRow("empty area") << 0 << 0 << 0.0f << 4 << QLine(0, 1, 0, -1) << QLine(1, 1, 1, -1);
        QTest::newRow("2 x 2 area") << 2 << 2 << 0.0f << 8 << QLine(0, 3, 0, -1) << QLine(3, 3, 3, -1);
    }
    void sweep()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, angle);
        QFETCH(int, entries);
        QFETCH(QLine, firstLine);
        QFETCH(QLine, lastLine);

        const GradientSweep s = painterAt(angle).Sweep(width, height);
        QCOMPARE(int(s.points.size()), entries);
        // Line k is points 2k and 2k + 1, so an odd last point belongs to no line.
        const int lines = entries / 2;
        QCOMPARE(s.lineCount(), lines);
        QCOMPARE(QLine(s.points[0], s.points[1]), firstLine);
        QCOMPARE(QLine(s.points[size_t(2 * lines - 2)], s.points[size_t(2 * lines - 1)]), lastLine);
        // An odd count rounds half to even for the palette: 405 entries give 202 colours.
        QCOMPARE(int(s.palette.size()), (entries / 2 + (entries % 4 == 3 ? 1 : 0)));
        // The palette runs from Color1 to Color2 at every angle.
        QCOMPARE(s.palette.front(), 0xFFFFD0u);
        QCOMPARE(s.palette.back(), 0x400000u);

        // qMax keeps the image at least 1 by 1 for the empty-area row.
        QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
        QPainter p(&image);
        // DrawGradient returns the number of points drawn, two per line.
        QCOMPARE(painterAt(angle).DrawGradient(p, width, height), 2 * lines);
    }

    void equivalentAnglesDrawAlike_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<float>("same");
        QTest::addColumn<float>("stored");
        // The stored angle is reduced into 0 up to 360: -90 + 360 = 270, 630 - 360 = 270, 725 -
        // 720 = 5.
        QTest::newRow("-90") << -90.0f << 270.0f << 270.0f;
        QTest::newRow("630") << 630.0f << 270.0f << 270.0f;
        QTest::newRow("360 as 0") << 360.0f << 0.0f << 0.0f;
        QTest::newRow("725") << 725.0f << 5.0f << 5.0f;
        QTest::newRow("-45 as 315") << -45.0f << 315.0f << 315.0f;
    }
    void equivalentAnglesDrawAlike()
    {
        QFETCH(float, angle);
        QFETCH(float, same);
        QFETCH(float, stored);
        const clsGrad g = painterAt(angle);
        QCOMPARE(g.Angle(), stored);
        const GradientSweep a = g.Sweep(100, 20);
        const GradientSweep b = painterAt(same).Sweep(100, 20);
        // Equivalent angles give identical points and palettes.
        QCOMPARE(a.points, b.points);
        QCOMPARE(a.palette, b.palette);
    }

    void colourSettersTranslateLowSystemColours()
    {
        clsGrad g;
        QCOMPARE(g.Color1(), 0xFFFFD0u);
        QCOMPARE(g.Color2(), 0x400000u);
        // System colour codes up to 0x80000018 are stored translated; 0x80000019 and plain RGB
        // values are stored as given.
        g.setColor1(VbColor::WindowBackground);
        QCOMPARE(g.Color1(), VbColor::translate(VbColor::WindowBackground));
        g.setColor2(0x80000018u);
        QCOMPARE(g.Color2(), VbColor::translate(0x80000018u));
        g.setColor1(0x80000019u);
        QCOMPARE(g.Color1(), 0x80000019u);
        g.setColor1(0x123456u);
        QCOMPARE(g.Color1(), 0x123456u);
    }

    void drawPaintsEachColumnInItsPaletteColour()
    {
        clsGrad g;
        g.setAngle(0);
        g.setColor1(0x000000);
        g.setColor2(0xFFFFFF);
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        // At 0 degrees from black to white, column x takes palette entry x in every row.
        QVERIFY(g.Draw(image));
        const GradientSweep s = g.Sweep(100, 20);
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 20; ++y)
                QCOMPARE(image.pixel(x, y), rgbOf(s.palette[size_t(x)]));
    }

    void drawAtTheInitialAngleRunsFromTopLeftToBottomRight()
    {
        clsGrad g;
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(g.Draw(image));
        const GradientSweep s = g.Sweep(100, 20);
        // Line k runs from (k - 101, 61) to (k, -41): the pixel (x, y) lies between two lines.
        for (const QPoint p : {QPoint(0, 0), QPoint(99, 19), QPoint(50, 10), QPoint(0, 19), QPoint(99, 0)}) {
            // Solving for k: at (0, 0), k = 101 - 101 * 61 / 102 ≈ 40.6, so the pixel must be
            // palette entry 40 or 41.
            const double k = p.x() + 101 - 101.0 * (61 - p.y()) / 102.0;
            const QRgb c = image.pixel(p);
            QVERIFY2(c == rgbOf(s.palette[size_t(std::floor(k))]) || c == rgbOf(s.palette[size_t(std::ceil(k))]),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(p.x()).arg(p.y())));
        }
        // The red fill survives only where no line painted, so any red pixel means a gap.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2(image.pixel(x, y) != qRgb(255, 0, 0), "every pixel is painted");
    }

    void drawRefusesNarrowSurfaces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 wide") << QSize(1, 50);
        QTest::newRow("1 high") << QSize(50, 1);
        QTest::newRow("empty") << QSize(0, 0);
    }
    void drawRefusesNarrowSurfaces()
    {
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(!clsGrad().Draw(image));
        // A 0 by 0 image is null and has no pixel to read.
        if (!image.isNull())
            QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    }

    void overflowIsReportedOnceAndReturnsZero()
    {
        // Records message boxes instead of showing them, so their text, title and style can be
        // checked.
        Platform::ScriptedResponder responder;
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter p(&image);
        // At 90 degrees the first line ends beyond the 32-bit range.
        QCOMPARE(painterAt(90).DrawGradient(p, 2000000000, 10), 0);
        // A single message for the whole call, not one per line.
        QCOMPARE(responder.records().size(), 1);
        const auto rec = responder.records().first();
        QCOMPARE(rec.text, QStringLiteral("Overflow"));
        QCOMPARE(rec.title, QStringLiteral("GradientRect"));
        QCOMPARE(rec.style, int(Vb::vbExclamation));
    }
};

PB_TEST_MAIN(TestClsGrad)
#include "tst_clsGrad.moc"
