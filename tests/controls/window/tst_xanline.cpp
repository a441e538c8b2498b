/*
 * Checks that the line control draws as two one-pixel rows in its two border colours, shows its
 * own background where the second row's style is 0, and writes back only what it read in.
 */
#include "TestSupport.h"
#include "VbColor.h"
#include "XANLine.h"

class TestXANLine : public QObject
{
    Q_OBJECT

private slots:
    void twoRowsInTheirColours()
    {
        QWidget form;
        auto *line = new XANLine(&form);
        line->setGeometry(10, 10, 200, 30); // 30 twips in the form: the line is 2 pixels whatever
        QCOMPARE(line->height(), 2);
        line->setBorderColor1(0xACD0D7);
        line->setBorderColor2(0xF6F8F8);
        QImage img = line->grab().toImage();
        // Samples the first, middle and last column of the 200-pixel width, so both rows must run
        // the whole length.
        for (int x : {0, 100, 199}) {
            QCOMPARE(QColor(img.pixel(x, 0)), VbColor::toColor(0xACD0D7));
            QCOMPARE(QColor(img.pixel(x, 1)), VbColor::toColor(0xF6F8F8));
        }
        // A transparent line leaves the control's own background.
        line->setBorderStyle2(0);
        img = line->grab().toImage();
        // Expects 0xE0E0E0, the control's own background, in the second row.
        QCOMPARE(QColor(img.pixel(50, 1)), VbColor::toColor(0xE0E0E0));
        // A style set through its setter counts as a changed property.
        QVERIFY(line->isPropertyChanged(QStringLiteral("BorderStyle2")));
    }

    void storedProperties()
    {
        XANLine line;
        // The default read back before any stored property is applied.
        QCOMPARE(line.BorderColor2(), 0x80000010u);
        line.ReadProperties(PropertyBag{{"BorderColor1", quint32(0xACD0D7)}, {"BorderStyle2", 3}});
        QCOMPARE(line.BorderColor1(), 0xACD0D7u);
        QCOMPARE(line.BorderStyle2(), 3);
        PropertyBag saved;
        line.WriteProperties(saved);
        // Two keys come back, as many as were read in, so properties still at their defaults are
        // not written.
        QCOMPARE(saved.keys().size(), 2);
    }
};

PB_TEST_MAIN(TestXANLine)
#include "tst_xanline.moc"
