/*
 * Qt tests of the trip list rules: the status text and colour pair for trip and billing rows, the
 * grid width as rows grow, the cells and numeric sums of a breakdown or customers row, and the
 * formatting of TOTAL cells. `checkRow` compares a built ReportRow with the expected cells and
 * sums, and checks that the view's column list ends in one money column per sum. The expected
 * cells show amounts with group separators and two decimals without a leading zero, and keep texts
 * that are not amounts as they were stored.
 */
#include "TestSupport.h"
#include "triplist_rules.h"

using namespace TripListRules;

namespace {

// A listed trip's cells and sums, and one money column for each sum after the first ones.
void checkRow(const ReportRow &row, const QStringList &cells, const QList<double> &sums,
              const std::vector<Column> &columns, int firstSum)
{
    QCOMPARE(row.cells, cells);
    QCOMPARE(row.sums.size(), size_t(sums.size()));
    for (int i = 0; i < sums.size(); ++i)
        QVERIFY2(qAbs(row.sums[size_t(i)] - sums[i]) < 1e-9, qPrintable(QString::number(i)));
    // The sums map onto the columns from firstSum onward, so the column count is firstSum plus the
    // number of sums.
    QCOMPARE(int(columns.size()), firstSum + int(sums.size()));
}

} // namespace

// What the trip lists show: status texts and colours, money cells and the TOTAL row.
class TestTripListRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusTextsAndColours_data()
    {
        QTest::addColumn<bool>("fromTrips");
        QTest::addColumn<QString>("gatePass");
        QTest::addColumn<QString>("found"); // "-" for none: the billing reference, or "yes" for a trip
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<quint32>("back");
        // A gate pass of only blanks counts as none.
        QTest::newRow("trip without gate pass") << true << "  " << "INV-1" << "No Gate Pass" << 0xFF0000u << 0xFFFFu;
        QTest::newRow("trip billed") << true << "G1" << "INV-7" << "Billed in INV-7" << 0xFF0000u << 0xFF00u;
        // A present but empty billing reference still reads as billed, with nothing after "Billed
        // in ".
        QTest::newRow("trip billed without reference") << true << "G1" << "" << "Billed in " << 0xFF0000u << 0xFF00u;
        QTest::newRow("trip not billed") << true << "G1" << "-" << "Not yet Billed" << 0xFFFFu << 0xFFu;
        QTest::newRow("billing without gate pass") << false << "" << "yes" << "No Gate Pass" << 0xFF0000u << 0xFFFFu;
        QTest::newRow("billing of a trip") << false << "G1" << "yes" << "Trip Found" << 0xFF0000u << 0xFF00u;
        QTest::newRow("billing without trip") << false << "G1" << "-" << "Trip Not Found" << 0xFFFFu << 0xFFu;
    }
    void statusTextsAndColours()
    {
        QFETCH(bool, fromTrips);
        QFETCH(QString, gatePass);
        QFETCH(QString, found);
        QFETCH(QString, text);
        QFETCH(quint32, fore);
        QFETCH(quint32, back);
        // "-" stands for no reference (nullopt); any other text, even empty, is passed as a
        // present reference; for billing rows only "yes" means a trip was found.
        const Status s = fromTrips
                             ? tripStatus(gatePass, found == QStringLiteral("-") ? std::nullopt : std::optional(found))
                             : billingStatus(gatePass, found == QStringLiteral("yes"));
        QCOMPARE(s.text, text);
        QCOMPARE(s.foreColor, fore);
        QCOMPARE(s.backColor, back);
    }

    void listWidthGrowsFrom22Rows()
    {
        // The width holds at 10125 twips up to 21 rows and steps to 10420 at 22.
        QCOMPARE(gridWidthTwips(0), 10125);
        QCOMPARE(gridWidthTwips(21), 10125);
        QCOMPARE(gridWidthTwips(22), 10420);
    }

    void breakdownRows_data()
    {
        QTest::addColumn<QStringList>("stored"); // plate, TA, gas/oil, meal, toll, load, LTO, others
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<double>>("sums");
        // Total is every amount but TA: 500 + 150 + 100 + 50.125 = 800.125, rounded half to even
        // to 800.12; change is TA minus total, 2000 − 800.12 = 1199.88.
        QTest::newRow("total rounded half to even")
            << QStringList{" ABC-123 ", "2000", "500", "150", "", "100", "0", "50.125"}
            << QStringList{"ABC-123", "2,000.00", "500.00", "150.00", "", "100.00", ".00", "50.13", "800.12", "1,199.88"}
            << QList<double>{2000, 500, 150, 0, 100, 0, 50.125, 800.12, 1199.88};
        // "12 50" counts 1250 and "7x" counts 7 while both show as stored; total 1250 + 0.01 − 5 +
        // 7 = 1252.01, change 1500 − 1252.01 = 247.99.
        QTest::newRow("texts that are no numbers show as stored and count by their leading number")
            << QStringList{"X", "1500", "12 50", "abc", ".01", "-5", "", "7x"}
            << QStringList{"X", "1,500.00", "12 50", "abc", ".01", "-5.00", "", "7x", "1,252.01", "247.99"}
            << QList<double>{1500, 1250, 0, 0.01, -5, 0, 7, 1252.01, 247.99};
        // Grouped amounts count as their cells show them, in the trip's total and change too.
        QTest::newRow("grouped amounts count as shown")
            << QStringList{"X", "2,000", "1,250.50", "250", "", "", "", "1,000"}
            << QStringList{"X", "2,000.00", "1,250.50", "250.00", "", "", "", "1,000.00", "2,500.50", "-500.50"}
            << QList<double>{2000, 1250.5, 250, 0, 0, 0, 1000, 2500.5, -500.5};
    }
    void breakdownRows()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, cells);
        QFETCH(QList<double>, sums);
        // The stored list's order (plate, TA, gas/oil, meal, toll, load, LTO, others) maps onto
        // these fields as named.
        TripExpenseStore::Expense e;
        e.PlateNumber = stored[0];
        e.TA = stored[1];
        e.GasOil = stored[2];
        e.NealAllow = stored[3];
        e.ToolFee = stored[4];
        e.Xerox = stored[5];
        e.Parking = stored[6];
        e.Charges = stored[7];
        checkRow(breakdownRow(e), cells, sums, breakdownColumns(), BreakdownFirstSum);
    }

    void customersRows_data()
    {
        QTest::addColumn<QStringList>("stored"); // plate, customer, cases, tripamount, tripconsume, DS
        QTest::addColumn<double>("hs");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<double>>("sums");
        // The customer is trimmed at its ends only; change is 2000 − 1500.5 = 499.5 and salary is
        // DS plus HS, 800 + 450.5 = 1250.5.
        QTest::newRow("a trip") << QStringList{"ABC-123", " Abacus   (2) ", "1200", "2000", "1500.5", "800"} << 450.5
                                << QStringList{"ABC-123", "Abacus   (2)", "1,200", "2,000.00", "1,500.50", "499.50",
                                               "1,250.50"}
                                << QList<double>{2000, 1500.5, 499.5, 1250.5};
        // Cases of 0 shows empty; change 1500 − 0.01 = 1499.99; an empty DS with HS 0 gives a
        // salary of .00.
        QTest::newRow("cases 0 shown empty, amounts with separators") << QStringList{"A", "B", "0", "1,500", "0.01", ""}
                                                                      << 0.0
                                                                      << QStringList{"A", "B", "", "1,500.00", ".01",
                                                                                     "1,499.99", ".00"}
                                                                      << QList<double>{1500, 0.01, 1499.99, 0};
        // Non-numeric cases and empty amounts show as stored and count 0, while the salary
        // "700.5x" counts its leading 700.5.
        QTest::newRow("an empty trip") << QStringList{"A", "EMPTY", "EMPTY", "", "", "700.5x"} << 0.0
                                       << QStringList{"A", "EMPTY", "EMPTY", "", "", ".00", "700.50"}
                                       << QList<double>{0, 0, 0, 700.5};
        // "abc" counts 0, so the change is 0 − 100 = −100; the grouped DS "1,000" plus HS 100
        // gives 1100.
        QTest::newRow("an amount that is no number shows as stored; a grouped pay counts as shown")
            << QStringList{"A", "B", "5", "abc", "100", "1,000"} << 100.0
            << QStringList{"A", "B", "5", "abc", "100.00", "-100.00", "1,100.00"} << QList<double>{0, 100, -100, 1100};
    }
    void customersRows()
    {
        QFETCH(QStringList, stored);
        QFETCH(double, hs);
        QFETCH(QStringList, cells);
        QFETCH(QList<double>, sums);
        TripStore::ListedTrip t;
        t.truckNumber = stored[0];
        t.Particulars = stored[1];
        t.Cases = stored[2];
        t.tripamount = stored[3];
        t.tripconsume = stored[4];
        t.DS = stored[5];
        t.HS = hs;
        checkRow(customersRow(t), cells, sums, customersColumns(), CustomersFirstSum);
    }

    void totalCellsAreMoney()
    {
        // TOTAL cells use the money format: 0.005 shows ".01" and −0.5 shows "-.50", with no
        // leading zero.
        QCOMPARE(totalCells({0, 0.005, 1234567.5, -0.5}), (QStringList{".00", ".01", "1,234,567.50", "-.50"}));
    }
};

PB_TEST_MAIN(TestTripListRules)
#include "tst_triplist_rules.moc"
