// Times the crew payroll of one person over a period table of 100,000 pay rows (1,000 persons
// with 100 rows each, and three deductions each) against a plain SQLite sum of the same rows
// (SELECT SUM ... WHERE ... GROUP BY) run in the same program on the same file.
// Run: pb_bench_payroll. Prints the times and one RATIO line per goal.

#include "AppFolder.h"
#include "LocalDb.h"
#include "bench_support.h"
#include "crew_payroll.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Persons = 1000;
constexpr int RowsEach = 100;
constexpr int Runs = 15;
const QString Period = QStringLiteral("March 1-7, 2026");

QString personName(int i)
{
    return QStringLiteral("Employee Number %1").arg(i, 4, 10, QLatin1Char('0'));
}

bool fill()
{
    LocalDb::Transaction t;
    if (!t.isActive())
        return false;
    for (int p = 0; p < Persons; ++p) {
        for (int r = 0; r < RowsEach; ++r) {
            const LocalDb::Values row{{QStringLiteral("ECOde"), personName(p)},
                                      {QStringLiteral("Amount"), QString::number(300 + r % 7 * 25)},
                                      {QStringLiteral("DateTrip"), QStringLiteral("03/0%1/2026").arg(1 + r % 7)},
                                      {QStringLiteral("truckNumber"), QStringLiteral("ABC-%1").arg(r % 40)},
                                      {QStringLiteral("coverdate"), Period},
                                      {QStringLiteral("TPO"), QStringLiteral("Manila")},
                                      {QStringLiteral("Particulars"), QStringLiteral("Abacus Trading   (2)")},
                                      {QStringLiteral("Cases"), QStringLiteral("120")},
                                      {QStringLiteral("Ptime"), QStringLiteral("1")},
                                      {QStringLiteral("Status"), QStringLiteral("1")}};
            if (LocalDb::insertRow(QStringLiteral("Payrolls"), row) <= 0)
                return false;
        }
        for (const char *type : {"SSS", "Loans", "Shortage"}) {
            if (LocalDb::insertRow(QStringLiteral("DeductionsInfo"), {{QStringLiteral("DName"), personName(p)},
                                                                      {QStringLiteral("DType"), QLatin1String(type)},
                                                                      {QStringLiteral("DAmount"), 50.5},
                                                                      {QStringLiteral("Status"), QStringLiteral("1")},
                                                                      {QStringLiteral("DateCover"), Period}})
                <= 0)
                return false;
        }
    }
    for (int i = 0; i < 40; ++i) {
        if (LocalDb::insertRow(QStringLiteral("TruckPersonel"), {{QStringLiteral("PlateNumber"), QStringLiteral("ABC-%1").arg(i)},
                                                                 {QStringLiteral("Tructype"), QStringLiteral("10 Wheels")}})
            <= 0)
            return false;
    }
    return t.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Database"));
    AppFolder::setPath(dir.path());
    if (!LocalDb::open() || !fill()) {
        std::fprintf(stderr, "cannot build the table: %s\n", qPrintable(LocalDb::failure()));
        return 1;
    }

    const QString who = personName(Persons / 2);
    const CrewPayroll::TruckTypeTable types = CrewPayroll::loadTruckTypes();
    double checksum = 0;
    const double payroll = Bench::medianMs(Runs, [&] {
        const CrewPayroll::Payroll p = CrewPayroll::compute(who, Period, types);
        checksum += p.net() + p.trips.size();
    }) / 1000;
    const double baseline = Bench::medianMs(Runs, [&] {
        const auto rows = LocalDb::query(QStringLiteral("SELECT ECOde, SUM(Amount) FROM Payrolls WHERE ECOde = ? AND "
                                                        "coverdate = ? GROUP BY ECOde"),
                                         {who, Period});
        checksum += rows.isEmpty() ? 0 : rows.first().value(1).toDouble();
    }) / 1000;

    std::printf("pay rows: %d, deductions: %d (checksum %.2f)\n", Persons * RowsEach, Persons * 3, checksum);
    std::printf("crew payroll of one person: %.6f s\n", payroll);
    std::printf("plain SQLite sum (baseline): %.6f s\n", baseline);
    Bench::ratio("crew_payroll_vs_plain_sum", payroll / baseline, 3);
    Bench::ratio("crew_payroll_seconds", payroll, 0.1, 6);
    LocalDb::close();
    return 0;
}
