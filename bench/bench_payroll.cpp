// Times the crew payroll of one person (100 pay rows and three deductions in a period) over a
// table of 100,000 pay rows (1,000 persons) against the plain way of doing the same work: one
// indexed QSqlQuery read of the same rows of both tables, their columns taken as texts, and the
// sums. Then the same over a table ten times larger: the payroll of one person must cost about
// the same whatever the size of the table.
// Every time is the median of interleaved runs after a warm-up, and counts only once the payroll
// and the plain read agree on the rows and the sums.
// Run: pb_bench_payroll.

#include "AppFolder.h"
#include "LocalDb.h"
#include "bench_support.h"
#include "crew_payroll.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

constexpr int RowsEach = 100;
constexpr int Rounds = 5;
constexpr int PayrollsPerRun = 20;
const QString Period = QStringLiteral("March 1-7, 2026");

QString personName(int i)
{
    return QStringLiteral("Employee Number %1").arg(i, 5, 10, QLatin1Char('0'));
}

// The pay rows of `persons` persons, their deductions and 40 trucks, written with plain
// statements in one transaction.
bool fill(int persons)
{
    QSqlDatabase db = LocalDb::database();
    if (!db.transaction())
        return false;
    QSqlQuery pay(db);
    pay.prepare(QStringLiteral("INSERT INTO Payrolls (ECOde, Amount, DateTrip, truckNumber, coverdate, TPO, Particulars, "
                               "Cases, Ptime, Status) VALUES (?, ?, ?, ?, ?, 'Manila', 'Abacus Trading   (2)', '1,120', "
                               "'1', '1')"));
    QSqlQuery deduction(db);
    deduction.prepare(
        QStringLiteral("INSERT INTO DeductionsInfo (DName, DType, DAmount, Status, DateCover) VALUES (?, ?, 50.5, '1', ?)"));
    for (int p = 0; p < persons; ++p) {
        const QString name = personName(p);
        for (int r = 0; r < RowsEach; ++r) {
            pay.addBindValue(name);
            pay.addBindValue(r % 9 == 0 ? QStringLiteral("1250.50") : QString::number(300 + r % 7 * 25));
            pay.addBindValue(QStringLiteral("03/0%1/2026").arg(1 + r % 7));
            pay.addBindValue(QStringLiteral("ABC-%1").arg(r % 40));
            pay.addBindValue(Period);
            if (!pay.exec())
                return false;
        }
        for (const char *type : {"SSS", "Loans", "Shortage"}) {
            deduction.addBindValue(name);
            deduction.addBindValue(QLatin1String(type));
            deduction.addBindValue(Period);
            if (!deduction.exec())
                return false;
        }
    }
    QSqlQuery truck(db);
    truck.prepare(QStringLiteral("INSERT INTO TruckPersonel (PlateNumber, Tructype) VALUES (?, '10 Wheels')"));
    for (int i = 0; i < 40; ++i) {
        truck.addBindValue(QStringLiteral("ABC-%1").arg(i));
        if (!truck.exec())
            return false;
    }
    return db.commit();
}

struct Plain
{
    int payRows = 0;
    double pay = 0;
    double deductions = 0;
};

// The plain way: the person's rows of the period through the index, every column the payroll
// shows taken as text, and the sums of the amounts.
Plain plainRead(const QString &who)
{
    Plain out;
    QSqlQuery q(LocalDb::database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid, Amount, DateTrip, truckNumber, TPO, Particulars, Cases, Status FROM Payrolls "
                             "WHERE ECOde = ? COLLATE NOCASE AND coverdate = ? COLLATE NOCASE ORDER BY rowid"));
    q.addBindValue(who);
    q.addBindValue(Period);
    q.exec();
    qsizetype characters = 0;
    while (q.next()) {
        for (int c = 2; c < 8; ++c)
            characters += q.value(c).toString().size();
        out.pay += q.value(1).toString().toDouble();
        ++out.payRows;
    }
    QSqlQuery d(LocalDb::database());
    d.setForwardOnly(true);
    d.prepare(QStringLiteral("SELECT DType, DAmount FROM DeductionsInfo WHERE DName = ? COLLATE NOCASE AND DateCover = ? "
                             "COLLATE NOCASE ORDER BY rowid"));
    d.addBindValue(who);
    d.addBindValue(Period);
    d.exec();
    while (d.next()) {
        characters += d.value(0).toString().size();
        out.deductions += d.value(1).toDouble();
    }
    if (characters < 0)
        std::printf("impossible\n");
    return out;
}

// The plain read must find its rows through the person and period index.
bool plainReadUsesTheIndex()
{
    QSqlQuery q(LocalDb::database());
    q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid, Amount FROM Payrolls WHERE ECOde = 'x' COLLATE NOCASE AND "
                          "coverdate = 'y' COLLATE NOCASE ORDER BY rowid"));
    QString plan;
    while (q.next())
        plan += q.value(3).toString();
    return plan.contains(QStringLiteral("PayrollsPersonPeriod"));
}

struct Table
{
    QTemporaryDir dir;
    int persons = 0;
    QString who;

    explicit Table(int p)
        : persons(p)
        , who(personName(p / 2))
    {
        QDir(dir.path()).mkpath(QStringLiteral("Database"));
        use();
        if (!fill(persons)) {
            std::fprintf(stderr, "cannot build the table: %s\n", qPrintable(LocalDb::failure()));
            std::exit(1);
        }
    }
    void use() const
    {
        LocalDb::close();
        AppFolder::setPath(dir.path());
        Bench::require(LocalDb::open(), "the database does not open");
    }
};

struct Times
{
    std::vector<double> payroll, plain;
};

// One round on a table: the payroll and the plain read in turn, each run computing the payroll
// of the same person several times.
void round(const Table &t, Times &times, bool warmUp)
{
    t.use();
    const CrewPayroll::TruckTypeTable types = CrewPayroll::loadTruckTypes();
    CrewPayroll::Payroll p;
    Plain plain;
    const std::vector<double> medians = Bench::interleavedMedians(
        3, {[&] {
                for (int i = 0; i < PayrollsPerRun; ++i)
                    p = CrewPayroll::compute(t.who, Period, types);
            },
            [&] {
                for (int i = 0; i < PayrollsPerRun; ++i)
                    plain = plainRead(t.who);
            }});
    Bench::require(p.trips.size() == RowsEach && plain.payRows == RowsEach, "wrong number of pay rows");
    Bench::require(std::abs(p.subTotal - plain.pay) < 0.005, "the payroll's sub total differs from the plain sum");
    Bench::require(std::abs(p.deductions - plain.deductions) < 0.005, "the payroll's deductions differ from the plain sum");
    Bench::require(p.trips.first().amount == QStringLiteral("1,250.50") && p.trips.at(1).amount == QStringLiteral("325.00"),
                   "the payroll shows other amounts");
    if (warmUp)
        return;
    times.payroll.push_back(medians[0] / PayrollsPerRun);
    times.plain.push_back(medians[1] / PayrollsPerRun);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Table small(1000);
    const Table large(10000);
    Bench::require(plainReadUsesTheIndex(), "the plain read does not use the index");

    Times smallTimes, largeTimes;
    round(small, smallTimes, true);
    round(large, largeTimes, true);
    for (int i = 0; i < Rounds; ++i) {
        round(small, smallTimes, false);
        round(large, largeTimes, false);
    }
    LocalDb::close();

    const double payroll = Bench::median(smallTimes.payroll);
    const double plain = Bench::median(smallTimes.plain);
    const double payrollLarge = Bench::median(largeTimes.payroll);
    std::printf("medians of interleaved runs, ms per payroll of one person (%d pay rows, 3 deductions)\n", RowsEach);
    std::printf("100,000 pay rows:   crew payroll %8.3f | plain indexed read and sum %8.3f\n", payroll, plain);
    std::printf("1,000,000 pay rows: crew payroll %8.3f | plain indexed read and sum %8.3f\n", payrollLarge,
                Bench::median(largeTimes.plain));
    Bench::ratio("payroll_vs_indexed_read", payroll / plain, 4);
    Bench::ratio("payroll_growth_10x", payrollLarge / payroll, 1.5);
    return Bench::finish();
}
