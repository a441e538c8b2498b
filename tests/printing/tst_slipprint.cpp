/*
 * Checks SlipPrint::fitColumns against a table of cases. Each case gives the widths shown, the
 * widths the texts need, the room on paper, the index of the flexible column (-1 for none) and the
 * widths expected back.
 */
#include "SlipPrint.h"
#include "TestSupport.h"

using Widths = std::vector<double>;
// Registers std::vector<double> with Qt's meta-type system so QTest can hold it as a data column.
Q_DECLARE_METATYPE(Widths)

class TestSlipPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A list's columns on paper: wide enough for their texts, the flexible column paying for it.
    void fitColumns_data()
    {
        QTest::addColumn<Widths>("shown");
        QTest::addColumn<Widths>("needed");
        QTest::addColumn<double>("room");
        QTest::addColumn<int>("flexible");
        QTest::addColumn<Widths>("widths");
        QTest::newRow("every text fits") << Widths{300, 70} << Widths{100, 60} << 370.0 << 0 << Widths{300, 70};
        QTest::newRow("widened within the room") << Widths{300, 70} << Widths{100, 90} << 400.0 << 0
                                                 << Widths{300, 90};
        // Column 1 grows from 70 to 90, so the total of 390 exceeds the room of 370 by 20, and
        // column 0 shrinks from 300 to 280.
        QTest::newRow("flexible column gives the excess back")
            << Widths{300, 70} << Widths{100, 90} << 370.0 << 0 << Widths{280, 90};
        QTest::newRow("flexible column keeps what its texts need")
            << Widths{300, 70} << Widths{290, 90} << 370.0 << 0 << Widths{290, 90};
        QTest::newRow("flexible column widened itself") << Widths{300, 70} << Widths{320, 60} << 370.0 << 0
                                                        << Widths{320, 70};
        // With no flexible column nothing shrinks, so the result of 300 + 90 = 390 may exceed the
        // room of 370.
        QTest::newRow("no flexible column") << Widths{300, 70} << Widths{100, 90} << 370.0 << -1 << Widths{300, 90};
    }
    void fitColumns()
    {
        QFETCH(Widths, shown);
        QFETCH(Widths, needed);
        QFETCH(double, room);
        QFETCH(int, flexible);
        QFETCH(Widths, widths);
        QCOMPARE(SlipPrint::fitColumns(shown, needed, room, flexible), widths);
    }
};

PB_TEST_MAIN(TestSlipPrint)
#include "tst_slipprint.moc"
