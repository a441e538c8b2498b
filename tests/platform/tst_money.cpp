/*
 * Table-driven checks of how Money treats amount texts. Each row gives the verdict of
 * Money::typed, the value a box would take, the value Money::value counts for the same stored
 * text, and what Money::format shows under "###,###.00". amounts() also requires Money::refusal to
 * be empty exactly when typed() accepts the text. refusalNamesTheBox checks the wording of the two
 * refusal messages.
 */
#include "Money.h"
#include "TestSupport.h"

// Money typed in either wing, and amount texts stored before typing was checked: what is an
// amount, what it is worth, what a stored text counts and how a list shows it.
class TestMoney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void amounts_data()
    {
        using A = Money::Typed;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        QTest::addColumn<double>("typed");  // what a box's text is worth when it is taken
        QTest::addColumn<double>("stored"); // what the same text counts when it is stored
        QTest::addColumn<QString>("shown"); // the stored text in a "###,###.00" cell
        // A blank text is accepted as zero, but format shows it unchanged instead of as ".00".
        QTest::newRow("empty is nothing") << "  " << int(A::Taken) << 0.0 << 0.0 << "  ";
        QTest::newRow("group separators") << " 1,250.50 " << int(A::Taken) << 1250.5 << 1250.5 << "1,250.50";
        QTest::newRow("grouped thousands") << "1,500" << int(A::Taken) << 1500.0 << 1500.0 << "1,500.00";
        QTest::newRow("blanks as separators") << "1 500" << int(A::Taken) << 1500.0 << 1500.0 << "1,500.00";
        QTest::newRow("negative") << "-50" << int(A::Taken) << -50.0 << -50.0 << "-50.00";
        // 999,999,999,999.99 is the largest amount accepted. From one trillion up, the result is
        // TooLarge, yet typed() still reports the number and format still shows it grouped.
        QTest::newRow("the largest taken") << "999,999,999,999.99" << int(A::Taken) << 999999999999.99 << 999999999999.99 << "999,999,999,999.99";
        QTest::newRow("a trillion") << "1000000000000" << int(A::TooLarge) << 1e12 << 1e12 << "1,000,000,000,000.00";
        QTest::newRow("minus a trillion") << "-1,000,000,000,000" << int(A::TooLarge) << -1e12 << -1e12 << "-1,000,000,000,000.00";
        // Texts that are not a number are worth 0 when typed and are shown as stored, unformatted.
        // value() still counts their leading figures, stopping at a letter, a comma or a second
        // point: "12abc" gives 12 and "1.2.3" gives 1.2.
        QTest::newRow("letters") << "abc" << int(A::NotANumber) << 0.0 << 0.0 << "abc";
        QTest::newRow("figures then letters") << "12abc" << int(A::NotANumber) << 0.0 << 12.0 << "12abc";
        QTest::newRow("two points") << "1.2.3" << int(A::NotANumber) << 0.0 << 1.2 << "1.2.3";
        QTest::newRow("infinity") << "inf" << int(A::NotANumber) << 0.0 << 0.0 << "inf";
        QTest::newRow("cents only") << ".50" << int(A::Taken) << 0.5 << 0.5 << ".50";
        QTest::newRow("zero as the lists show it") << ".00" << int(A::Taken) << 0.0 << 0.0 << ".00";
        QTest::newRow("minus cents") << "-.75" << int(A::Taken) << -0.75 << -0.75 << "-.75";
        QTest::newRow("leading zeros") << "0012.5" << int(A::Taken) << 12.5 << 12.5 << "12.50";
        QTest::newRow("long ungrouped") << "1500000" << int(A::Taken) << 1500000.0 << 1500000.0 << "1,500,000.00";
        QTest::newRow("blank groups") << "1 500 000.25" << int(A::Taken) << 1500000.25 << 1500000.25 << "1,500,000.25";
        // A comma passes only between groups of exactly three figures, so "12,50" is refused and
        // counts 12 when stored.
        QTest::newRow("decimal comma") << "12,50" << int(A::NotANumber) << 0.0 << 12.0 << "12,50";
        QTest::newRow("European grouping") << "1.234,50" << int(A::NotANumber) << 0.0 << 1.234 << "1.234,50";
        QTest::newRow("commas everywhere") << "1,2,3" << int(A::NotANumber) << 0.0 << 1.0 << "1,2,3";
        QTest::newRow("a group of four") << "1,5000" << int(A::NotANumber) << 0.0 << 1.0 << "1,5000";
        QTest::newRow("a first group of four") << "1500,000" << int(A::NotANumber) << 0.0 << 1500.0 << "1500,000";
        QTest::newRow("a comma at the end") << "1500," << int(A::NotANumber) << 0.0 << 1500.0 << "1500,";
        QTest::newRow("a comma at the start") << ",500" << int(A::NotANumber) << 0.0 << 0.0 << ",500";
        QTest::newRow("a comma after the point") << "1.500,00" << int(A::NotANumber) << 0.0 << 1.5 << "1.500,00";
        QTest::newRow("commas and blanks mixed") << "1,000 000" << int(A::NotANumber) << 0.0 << 1.0 << "1,000 000";
        // One blank may separate groups, but two blanks in a row are refused. value() skips them
        // and counts 1500.
        QTest::newRow("two blanks") << "1  500" << int(A::NotANumber) << 0.0 << 1500.0 << "1  500";
        QTest::newRow("a point without decimals") << "12." << int(A::NotANumber) << 0.0 << 12.0 << "12.";
        QTest::newRow("a minus alone") << "-" << int(A::NotANumber) << 0.0 << 0.0 << "-";
        QTest::newRow("a point alone") << "." << int(A::NotANumber) << 0.0 << 0.0 << ".";
        QTest::newRow("a plus") << "+5" << int(A::NotANumber) << 0.0 << 5.0 << "+5";
        // value() reads no exponent here, so "1e308" counts 1. The row below, with a fraction and
        // "E+19", is read whole and is TooLarge.
        QTest::newRow("an exponent") << "1e308" << int(A::NotANumber) << 0.0 << 1.0 << "1e308";
        QTest::newRow("a figure the program wrote") << "6.66666665993333E+19" << int(A::TooLarge) << 6.66666665993333e19 << 6.66666665993333e19 << "66,666,666,599,333,300,000.00";
        QTest::newRow("an exponent the program never writes") << "1E+3" << int(A::NotANumber) << 0.0 << 1.0 << "1E+3";
        QTest::newRow("a minus after the digits") << "50-" << int(A::NotANumber) << 0.0 << 50.0 << "50-";
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(int, problem);
        QFETCH(double, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        const Money::Typed a = Money::typed(text);
        QCOMPARE(int(a.problem), problem);
        QCOMPARE(a.value, typed);
        // refusal() must be empty exactly for the texts typed() takes, so a box never takes what
        // the check refuses, or the reverse.
        QCOMPARE(Money::refusal(QStringLiteral("Loans"), text).isEmpty(), problem == int(Money::Typed::Taken));
        QCOMPARE(Money::value(text), stored);
        QCOMPARE(Money::format(text, QStringLiteral("###,###.00")), shown);
    }

    void refusalNamesTheBox()
    {
        // The box name leads the message, and the typed text appears trimmed and in quotes.
        QCOMPARE(Money::refusal(QStringLiteral("TOLL FEE"), QStringLiteral(" 12,50 ")),
                 QStringLiteral("TOLL FEE: \"12,50\" is not a number. Type the amount in figures, such as 1,500.50."));
        // The too-large message shows the text unquoted after the box name; the name itself may
        // contain commas.
        QVERIFY(Money::refusal(QStringLiteral("10 Wheels, Driver"), QStringLiteral("1000000000000"))
                    .startsWith(QStringLiteral("10 Wheels, Driver: 1000000000000 is more than")));
    }
};

PB_TEST_MAIN(TestMoney)
#include "tst_money.moc"
