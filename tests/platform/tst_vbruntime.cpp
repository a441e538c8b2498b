/*
 * Checks the Vb conversion helpers, plus Twips and VbColor, one function at a time: leading-number
 * reading, plain number text, '#' pattern formatting, half-even rounding, regional parsing, 16-
 * and 32-bit conversions with overflow, dates, right trim, twip scaling and colour packing. Most
 * tests are table-driven: a _data function lists inputs with exact expected results, and the test
 * function makes one call per row.
 */
#include "TestSupport.h"
#include "Twips.h"
#include "VbColor.h"
#include "VbError.h"
#include "VbRuntime.h"

class TestVbRuntime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "1500" << 1500.0;
        QTest::newRow("decimal") << "12.50" << 12.5;
        // Val reads a leading number and stops at the first character it cannot use. A comma ends
        // "1,500.00" at 1, while blanks between figures are skipped, so "1 500" gives 1500.
        QTest::newRow("comma stops") << "1,500.00" << 1.0;
        QTest::newRow("blanks skipped") << "1 500" << 1500.0;
        QTest::newRow("leading blanks") << "   450" << 450.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("currency prefix") << "P500" << 0.0;
        QTest::newRow("negative") << "-250.5" << -250.5;
        // A blank after the sign is skipped, but a second sign ends the read with no figures,
        // giving 0.
        QTest::newRow("sign then blank") << "- 5" << -5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("trailing text") << "450 pesos" << 450.0;
        QTest::newRow("two signs") << "--5" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Vb::Val(text), value);
    }

    void plainNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1700.0 << "1700";
        QTest::newRow("half") << 749.5 << "749.5";
        QTest::newRow("below one") << 0.5 << "0.5";
        QTest::newRow("negative") << -250.25 << "-250.25";
        QTest::newRow("zero") << 0.0 << "0";
        // 0.1 + 0.2 is not exactly 0.3 in binary, yet the text shows 0.3: the error past the last
        // significant digit is not written.
        QTest::newRow("binary sum") << 0.1 + 0.2 << "0.3";
        QTest::newRow("fifteen digits") << 1234567.891 << "1234567.891";
        QTest::newRow("large") << 100000000.0 << "100000000";
    }
    void plainNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Vb::plainNumber(value), text);
    }

    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // Under '#', an integer part of zero is left out, so zero shows as ".00" and -0.5 as
        // "-.50".
        QTest::newRow("zero") << 0.0 << "###,###.00" << ".00";
        QTest::newRow("minus half") << -0.5 << "###,###.00" << "-.50";
        QTest::newRow("grouped") << 1250.5 << "###,###.00" << "1,250.50";
        QTest::newRow("negative grouped") << -1250.0 << "###,###.00" << "-1,250.00";
        QTest::newRow("millions") << 1234567.891 << "###,###,###.00" << "1,234,567.89";
        // Groups continue past the ones written in the pattern.
        QTest::newRow("beyond pattern groups") << 1234567890.0 << "###,###.00" << "1,234,567,890.00";
        // format rounds halves away from zero, so 0.125 gives .13. roundHalfEven, below, gives
        // 0.12 for the same value.
        QTest::newRow("half away from zero") << 0.125 << "###,###.00" << ".13";
        QTest::newRow("half .375") << 0.375 << "###,###.00" << ".38";
        QTest::newRow("half .625") << 0.625 << "###,###.00" << ".63";
        QTest::newRow("negative half away from zero") << -0.125 << "###,###.00" << "-.13";
        QTest::newRow("negative half .625") << -0.625 << "###,###.00" << "-.63";
        QTest::newRow("a half of a cent alone") << -0.005 << "###,###.00" << "-.01";
        QTest::newRow("beside a half") << 0.0625 << "###,###.00" << ".06";
        QTest::newRow("no grouping") << 1250.5 << "###.00" << "1250.50";
        QTest::newRow("whole") << 1500.0 << "###" << "1500";
        QTest::newRow("whole rounds half up") << 2.5 << "###" << "3";
        QTest::newRow("whole 1.5") << 1.5 << "###" << "2";
        QTest::newRow("whole negative half") << -2.5 << "###" << "-3";
        // With no decimals in the pattern, a value that rounds to zero gives an empty text.
        QTest::newRow("whole zero is empty") << 0.0 << "###" << "";
        QTest::newRow("cases") << 12345.0 << "###,###" << "12,345";
        QTest::newRow("cases zero") << 0.0 << "###,###" << "";
        QTest::newRow("below one") << 0.75 << "###,###.00" << ".75";
        QTest::newRow("carry") << 999.999 << "###,###.00" << "1,000.00";
        // A negative value that rounds to zero loses its minus sign.
        QTest::newRow("minus that rounds to zero") << -0.001 << "###,###.00" << ".00";
        QTest::newRow("whole minus that rounds to zero") << -0.4 << "###" << "";
        QTest::newRow("fifteen digits") << 1234567890123.45 << "###,###.00" << "1,234,567,890,123.45";
        QTest::newRow("sum a hair off") << 0.1 + 0.2 << "###,###.00" << ".30";
        QTest::newRow("small") << 0.000123 << "###,###.00" << ".00";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(Vb::format(value, pattern), text);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        // Exact halves go to the even neighbour: 0.125 → 0.12, 0.375 → 0.38, 62.5 → 62, 63.5 → 64.
        // Other values round to the nearest.
        QTest::newRow("0.125") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375") << 0.375 << 2 << 0.38;
        QTest::newRow("62.5") << 62.5 << 0 << 62.0;
        QTest::newRow("63.5") << 63.5 << 0 << 64.0;
        QTest::newRow("800.125") << 800.125 << 2 << 800.12;
        QTest::newRow("negative half") << -2.5 << 0 << -2.0;
        QTest::newRow("0.5") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5") << 1.5 << 0 << 2.0;
        QTest::newRow("-1.5") << -1.5 << 0 << -2.0;
        QTest::newRow("-3.5") << -3.5 << 0 << -4.0;
        QTest::newRow("0.625") << 0.625 << 2 << 0.62;
        QTest::newRow("-0.125") << -0.125 << 2 << -0.12;
        QTest::newRow("-0.375") << -0.375 << 2 << -0.38;
        QTest::newRow("-0.625") << -0.625 << 2 << -0.62;
        QTest::newRow("not a half") << 1.126 << 2 << 1.13;
        QTest::newRow("just below a half") << 0.1249 << 2 << 0.12;
        QTest::newRow("just above a half") << 0.1251 << 2 << 0.13;
        QTest::newRow("just below a negative half") << -0.3749 << 2 << -0.37;
        // 0.285 is a hair below the half in binary; the half is judged on its decimal text.
        QTest::newRow("a decimal half") << 0.285 << 2 << 0.28;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE(Vb::roundHalfEven(value, decimals), rounded);
    }

    void regionalNumber()
    {
        double v = 0;
        // Group separators and surrounding blanks are accepted. Trailing letters, empty text, inf
        // and nan make the call return false.
        QVERIFY(Vb::regionalNumber(QStringLiteral("1,500.00"), &v));
        QCOMPARE(v, 1500.0);
        QVERIFY(Vb::regionalNumber(QStringLiteral(" -12.5 "), &v));
        QCOMPARE(v, -12.5);
        QVERIFY(!Vb::regionalNumber(QStringLiteral("12abc"), &v));
        QVERIFY(!Vb::regionalNumber(QString(), &v));
        QVERIFY(!Vb::regionalNumber(QStringLiteral("inf"), &v));
        QVERIFY(!Vb::regionalNumber(QStringLiteral("nan"), &v));
    }

    void integerConversions()
    {
        // toInteger rounds half to even, so 2.5 gives 2, and -32768 is accepted at the bottom of
        // the 16-bit range.
        QCOMPARE(Vb::toInteger(2.5), qint16(2));
        QCOMPARE(Vb::toInteger(-32768.0), qint16(-32768));
        try {
            // 32767.6 rounds to 32768, past the 16-bit range, so a VbError with number 6 is thrown
            // instead of a wrapped value being returned.
            Vb::toInteger(32767.6);
            QFAIL("no overflow raised");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), 6);
        }
        // toLong rounds the same way, so 100000.5 goes to the even 100000.
        QCOMPARE(Vb::toLong(100000.5), qint32(100000));
    }

    void dates()
    {
        // Dates are written and read month first, with two-digit month and day, so a day-first
        // text gives an invalid QDate.
        QCOMPARE(Vb::dateText(QDate(2010, 1, 7)), QStringLiteral("01/07/2010"));
        QCOMPARE(Vb::parseDateText(QStringLiteral("12/31/2026")), QDate(2026, 12, 31));
        QVERIFY(!Vb::parseDateText(QStringLiteral("31/12/2026")).isValid());
    }

    void trimming()
    {
        // Only trailing blanks are removed; a text of blanks alone becomes empty.
        QCOMPARE(Vb::rtrim(QStringLiteral(" Main  ")), QStringLiteral(" Main"));
        QCOMPARE(Vb::rtrim(QStringLiteral("   ")), QString());
    }

    void twips()
    {
        // These figures use 15 twips to a pixel: 3015 / 15 = 201, and 1425 / 15 = 95.
        QCOMPARE(Twips::toPixels(3015), 201);
        QCOMPARE(Twips::toPixels(22.5), 2);  // 1.5 pixels goes to the even 2
        QCOMPARE(Twips::toPixels(37.5), 2);  // 2.5 pixels goes to the even 2
        QCOMPARE(Twips::toPixels(1425), 95);
        QCOMPARE(Twips::toTwips(201), 3015);
    }

    void colours()
    {
        QCOMPARE(VbColor::toColor(0xC0FFFF), QColor(0xFF, 0xFF, 0xC0)); // &HBBGGRR: light yellow
        QCOMPARE(VbColor::toColor(0x8B4215), QColor(0x15, 0x42, 0x8B));
        // System colour constants are translated before conversion: ButtonFace becomes F0F0F0, and
        // WindowText becomes 0.
        QCOMPARE(VbColor::toColor(VbColor::ButtonFace), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(VbColor::translate(VbColor::WindowText), 0u);
        // rgb and fromColor put red in the low byte, the reverse of the order of QColor's
        // arguments.
        QCOMPARE(VbColor::rgb(224, 224, 224), 0xE0E0E0u);
        QCOMPARE(VbColor::fromColor(QColor(1, 2, 3)), 0x030201u);
    }
};

PB_TEST_MAIN(TestVbRuntime)
#include "tst_vbruntime.moc"
