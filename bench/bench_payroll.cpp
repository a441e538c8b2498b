// Times the crew payroll of one person (100 pay rows and three deductions in a period) over a
// table of 100,000 pay rows (1,000 persons) against the plain way of doing the same work: one
// indexed QSqlQuery read of the same rows of both tables, their columns taken as texts, and the
// sums. Then the same over a table ten times larger: the payroll of one person must cost about
// the same whatever the size of the table.
// Each run works out the payrolls of persons no run has read before, scattered over the table,
// whose amounts differ from person to person, so that no payroll can stand for another; a run's
// time counts only once every payroll it made shows the person's rows, sub total and deductions
// as the table holds them. The ratios are medians of the rounds' ratios, after a warm-up.
// Run: pb_bench_payroll.

#include "AppFolder.h"
#include "LocalDb.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_rounds.h"
#include "crew_payroll.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

constexpr int RowsEach = 100;
constexpr int Passes = 5;         // over each table, after a warm-up pass
constexpr int RunsPerPass = 3;    // of each side, after a warm-up run
constexpr int PayrollsPerRun = 20;
constexpr int SmallPersons = 1000;
const QString Period = QStringLiteral("March 1-7, 2026");

// Every payroll of the benchmark is of a person of its own.
static_assert((Passes + 1) * (RunsPerPass + 1) * 2 * PayrollsPerRun <= SmallPersons);

QString personName(int i)
{
    return QStringLiteral("Employee Number %1").arg(i, 5, 10, QLatin1Char('0'));
}

// The amount of a person's pay row as stored, and as the payroll shows it.
double amountOf(int person, int row)
{
    return row % 9 == 0 ? 1250.50 : 300 + (row + person) % 7 * 25;
}

QString storedAmount(int person, int row)
{
    return row % 9 == 0 ? QStringLiteral("1250.50") : QString::number(amountOf(person, row));
}

QString shownAmount(int person, int row)
{
    return row % 9 == 0 ? QStringLiteral("1,250.50") : QString::number(amountOf(person, row)) + QStringLiteral(".00");
}

// Each of a person's three deductions.
double deductionOf(int person)
{
    return 50.5 + person % 40;
}

double payOf(int person)
{
    double sum = 0;
    for (int r = 0; r < RowsEach; ++r)
        sum += amountOf(person, r);
    return sum;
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
        QStringLiteral("INSERT INTO DeductionsInfo (DName, DType, DAmount, Status, DateCover) VALUES (?, ?, ?, '1', ?)"));
    for (int p = 0; p < persons; ++p) {
        const QString name = personName(p);
        for (int r = 0; r < RowsEach; ++r) {
            pay.addBindValue(name);
            pay.addBindValue(storedAmount(p, r));
            pay.addBindValue(QStringLiteral("03/0%1/2026").arg(1 + r % 7));
            pay.addBindValue(QStringLiteral("ABC-%1").arg(r % 40));
            pay.addBindValue(Period);
            if (!pay.exec())
                return false;
        }
        for (const char *type : {"SSS", "Loans", "Shortage"}) {
            deduction.addBindValue(name);
            deduction.addBindValue(QLatin1String(type));
            deduction.addBindValue(deductionOf(p));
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
    int read = 0; // the persons whose payrolls were read so far

    explicit Table(int p)
        : persons(p)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Database"));
        use();
        if (!fill(persons)) {
            std::fprintf(stderr, "cannot build the table: %s\n", qPrintable(LocalDb::failure()));
            std::exit(Bench::WrongOutput);
        }
    }
    void use() const
    {
        LocalDb::close();
        AppFolder::setPath(dir.path());
        Bench::require(LocalDb::open(), "the database does not open");
    }
    // The persons of the next run, none read before, scattered over the table.
    std::vector<int> nextPersons()
    {
        std::vector<int> out;
        for (int i = 0; i < PayrollsPerRun; ++i)
            out.push_back(int(qint64(read++) * 389 % persons));
        return out;
    }
};

// A payroll as the table holds it: the person's rows in stored order with their dates, plates and
// amounts, the sub total and the deductions.
void requirePayroll(const CrewPayroll::Payroll &p, int person, const QString &run)
{
    const QString who = personName(person);
    const auto fail = [&](const QString &what) { Bench::require(false, run + QStringLiteral(", payroll of ") + who + ": " + what); };
    if (p.trips.size() != RowsEach)
        fail(QStringLiteral("%1 pay rows, %2 stored").arg(p.trips.size()).arg(RowsEach));
    for (int r = 0; r < RowsEach; ++r) {
        const CrewPayroll::TripLine &line = p.trips.at(r);
        if (line.stored.ECOde != who)
            fail(QStringLiteral("row %1 is of %2").arg(r).arg(line.stored.ECOde));
        if (line.amount != shownAmount(person, r) || line.date != QStringLiteral("03/0%1/2026").arg(1 + r % 7)
            || line.plate != QStringLiteral("ABC-%1").arg(r % 40))
            fail(QStringLiteral("row %1 shows %2, %3, %4 where the table holds %5, 03/0%6/2026, ABC-%7")
                     .arg(r).arg(line.amount, line.date, line.plate, shownAmount(person, r)).arg(1 + r % 7).arg(r % 40));
    }
    if (std::abs(p.subTotal - payOf(person)) >= 0.005)
        fail(QStringLiteral("sub total %1 where the table holds %2").arg(p.subTotal, 0, 'f', 2).arg(payOf(person), 0, 'f', 2));
    if (std::abs(p.deductions - 3 * deductionOf(person)) >= 0.005)
        fail(QStringLiteral("deductions %1 where the table holds %2")
                 .arg(p.deductions, 0, 'f', 2)
                 .arg(3 * deductionOf(person), 0, 'f', 2));
}

void requirePlain(const Plain &p, int person, const QString &run)
{
    if (p.payRows != RowsEach || std::abs(p.pay - payOf(person)) >= 0.005
        || std::abs(p.deductions - 3 * deductionOf(person)) >= 0.005)
        Bench::require(false, run
                                  + QStringLiteral(", plain read of %1: %2 rows, pay %3, deductions %4 where the table "
                                                   "holds %5 rows, pay %6, deductions %7")
                                        .arg(personName(person))
                                        .arg(p.payRows)
                                        .arg(p.pay, 0, 'f', 2)
                                        .arg(p.deductions, 0, 'f', 2)
                                        .arg(RowsEach)
                                        .arg(payOf(person), 0, 'f', 2)
                                        .arg(3 * deductionOf(person), 0, 'f', 2));
}

// One pass over a table: a warm-up and three runs of each side in turn, each run working out the
// payrolls of persons of its own, checked after it.
void pass(Table &t, Bench::PassTimes &times, int number)
{
    t.use();
    const QString run = Bench::roundName(number, QStringLiteral("pass")) + QStringLiteral(" over %1 persons").arg(t.persons);
    const CrewPayroll::TruckTypeTable types = CrewPayroll::loadTruckTypes();
    std::vector<int> persons;
    std::vector<CrewPayroll::Payroll> payrolls(PayrollsPerRun);
    std::vector<Plain> plain(PayrollsPerRun);
    const auto check = [&](size_t side) {
        for (size_t i = 0; i < persons.size(); ++i) {
            if (side == 0)
                requirePayroll(payrolls[i], persons[i], run);
            else
                requirePlain(plain[i], persons[i], run);
        }
    };
    Bench::nameSides({"crew payroll", "plain read"});
    const std::vector<std::vector<double>> runs = Bench::interleavedTimes(
        RunsPerPass,
        {[&] {
             for (int i = 0; i < PayrollsPerRun; ++i)
                 payrolls[size_t(i)] = CrewPayroll::compute(personName(persons[size_t(i)]), Period, types);
         },
         [&] {
             for (int i = 0; i < PayrollsPerRun; ++i)
                 plain[size_t(i)] = plainRead(personName(persons[size_t(i)]));
         }},
        [&] { persons = t.nextPersons(); }, 1, check);
    times.add(number, runs, PayrollsPerRun); // per payroll
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Table small(SmallPersons);
    Table large(10 * SmallPersons);
    Bench::require(plainReadUsesTheIndex(), "the plain read does not use the index");

    Bench::PassTimes smallTimes, largeTimes;
    for (int i = 0; i <= Passes; ++i) { // 0: the warm-up pass
        pass(small, smallTimes, i);
        pass(large, largeTimes, i);
    }
    LocalDb::close();

    std::printf("medians of interleaved runs, ms per payroll of one person (%d pay rows, 3 deductions)\n", RowsEach);
    std::printf("100,000 pay rows:   crew payroll %8.3f | plain indexed read and sum %8.3f\n",
                Bench::median(smallTimes.ours), Bench::median(smallTimes.plain));
    std::printf("1,000,000 pay rows: crew payroll %8.3f | plain indexed read and sum %8.3f\n",
                Bench::median(largeTimes.ours), Bench::median(largeTimes.plain));
    Bench::ratio("payroll_vs_indexed_read", Bench::medianRatio(smallTimes.ours, smallTimes.plain), 4);
    Bench::ratio("payroll_growth_10x", Bench::medianRatio(largeTimes.oursPerPass, smallTimes.oursPerPass), 1.5);
    return Bench::finish();
}
