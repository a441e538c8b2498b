// Times the crew payroll of one person (100 pay rows and seven to nine deductions in a period)
// over a table of about 100,000 pay rows (1,000 persons) against the plain way of doing the same
// work: one indexed QSqlQuery read of the same rows of both tables, their columns taken as
// texts, the amounts summed and the deductions summed by group. Then the same over a table ten
// times larger: the payroll of one person must cost about the same whatever the size of the
// table.
// The rows reach what the payroll tells apart: amounts and cases grouped or not, with blanks
// around or a word after the number; plates with blanks, plates no truck has (the row keeps the
// type of the row before), empty plates; rows under the name in capitals and rows of the next
// period; a paid row; persons without pay rows; deductions of all six groups (types in other
// letter case among the others), one under the name in capitals and one of the next period.
// Each run works out the payrolls of persons no run has read before, scattered over the table,
// whose amounts differ from person to person, so that no payroll can stand for another; a run's
// time counts only once every payroll it made shows the person's rows cell by cell, the sub
// total, the deductions group by group and their total, and the paid state as the table holds
// them. The ratios are medians of the rounds' ratios, after a warm-up.
// Run: pb_bench_payroll.

#include "AppFolder.h"
#include "LocalDb.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_rounds.h"
#include "Money.h"
#include "VbRuntime.h"
#include "crew_payroll.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int RowsEach = 100;     // pay rows of a person in the period
constexpr int Passes = 5;         // over each table, after a warm-up pass
constexpr int RunsPerPass = 3;    // of each side, after a warm-up run
constexpr int PayrollsPerRun = 20;
constexpr int SmallPersons = 1000;
constexpr int Plates = 40;        // the pay rows' plates; the trucks list the first KnownPlates
constexpr int KnownPlates = 35;
const QString Period = QStringLiteral("March 1-7, 2026");
const QString OtherPeriod = QStringLiteral("March 8-14, 2026");

// Every payroll of the benchmark is of a person of its own.
static_assert((Passes + 1) * (RunsPerPass + 1) * 2 * PayrollsPerRun <= SmallPersons);

QString personName(int i)
{
    return QStringLiteral("Employee Number %1").arg(i, 5, 10, QLatin1Char('0'));
}

// One person in fifty has deductions and no pay rows; one in five has a paid row.
bool hasPay(int person)
{
    return person % 50 != 7;
}

bool paidOne(int person)
{
    return person % 5 == 2;
}

// A pay row as stored.
struct PayText
{
    QString name, amount, date, plate, origin, customer, cases, status, period;
};

// What the payroll must show of a pay row of the period: the name as stored, the cells and the
// amount's value.
struct Shown
{
    QString name, date, plate, truckType, origin, customer, cases, amount;
    double value = 0;
};

QString plateName(int i)
{
    return QStringLiteral("ABC-%1").arg(i);
}

// The trucks as stored: plates ABC-0 to ABC-34, some with blanks around the plate or the type,
// and ABC-1 a second time with a type that must not count (the first entry's does).
struct Truck
{
    QString plate, type;
};

std::vector<Truck> trucks()
{
    static const char *const types[] = {"10 Wheels", " 6 Wheels ", "Forward", "Elf"};
    std::vector<Truck> out;
    for (int i = 0; i < KnownPlates; ++i)
        out.push_back({i % 7 == 3 ? plateName(i) + QStringLiteral("  ") : plateName(i), QLatin1String(types[i % 4])});
    out.push_back({plateName(1), QStringLiteral("Trailer")});
    return out;
}

// The type the payroll shows for a plate: the first truck's of that plate, trimmed; none for a
// plate no truck has (the row keeps the type of the row before), "" for an empty plate (the
// table's two empty entries).
std::optional<QString> typeOfPlate(const QString &plate)
{
    if (plate.isEmpty())
        return QString();
    static const std::vector<Truck> all = trucks();
    for (const Truck &t : all)
        if (t.plate.trimmed() == plate)
            return t.type.trimmed();
    return std::nullopt;
}

// An amount with its thousands grouped and two decimals, as the payroll shows a number.
QString grouped(double value)
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    return us.toString(value, 'f', 2);
}

// Cases as stored and as the payroll shows them.
const char *const Cases[][2] = {{"1,120", "1,120"}, {"1120", "1,120"}, {" 45 ", "45"}, {"N/A", "N/A"}};

// The pay rows of a person in stored order, those of the period and those of the next period
// mixed, every tenth under the name in capitals (which the name matches, ignoring case), with
// the amount, cases, plate and origin in the forms users type: grouped or not, with blanks
// around, a word after the number, a plate no truck has, an empty plate.
std::vector<PayText> payTexts(int person)
{
    std::vector<PayText> out;
    if (!hasPay(person))
        return out;
    const QString name = personName(person);
    for (int r = 0; r < RowsEach; ++r) {
        const double value = r % 9 == 0 ? 1250.50 : 300 + (r + person) % 7 * 25;
        QString amount;
        switch (r % 4) {
        case 0: amount = QString::number(value); break; // "1250.5", "325"
        case 1: amount = grouped(value); break;          // "1,250.50"
        case 2: amount = QStringLiteral("  ") + QString::number(value) + u' '; break;
        default: amount = QString::number(value) + QStringLiteral(" pesos"); break; // counts as its number
        }
        static const char *const origins[] = {"Manila", " Batangas ", "Laguna"};
        const int plate = (r + person) % Plates;
        out.push_back({r % 10 == 7 ? name.toUpper() : name, amount, QStringLiteral("03/0%1/2026").arg(1 + r % 7),
                       r % 25 == 24  ? QString()
                       : r % 10 == 3 ? u' ' + plateName(plate) + u' '
                                     : plateName(plate),
                       QLatin1String(origins[r % 3]), QStringLiteral("Abacus Trading   (%1)  ").arg(1 + r % 3),
                       QLatin1String(Cases[r % 4][0]), paidOne(person) && r == 50 ? QStringLiteral("0") : QStringLiteral("1"),
                       Period});
        if (r % 30 == 10)
            out.push_back({name, QStringLiteral("999"), QStringLiteral("03/09/2026"), plateName(0), QStringLiteral("Manila"),
                           QStringLiteral("Other week"), QStringLiteral("1"), QStringLiteral("1"), OtherPeriod});
    }
    return out;
}

// What the payroll must list of a person's rows of the period, in stored order.
std::vector<Shown> shownRows(int person)
{
    std::vector<Shown> out;
    QString truckType;
    for (const PayText &t : payTexts(person)) {
        if (t.period != Period)
            continue;
        Shown s;
        s.name = t.name;
        s.date = t.date;
        s.plate = t.plate.trimmed();
        if (const std::optional<QString> type = typeOfPlate(s.plate))
            truckType = *type;
        s.truckType = truckType;
        s.origin = t.origin.trimmed();
        s.customer = t.customer.trimmed();
        for (const auto &c : Cases)
            if (t.cases == QLatin1String(c[0]))
                s.cases = QLatin1String(c[1]);
        const QString number = t.amount.trimmed().section(u' ', 0, 0);
        s.value = QLocale::c().toDouble(QString(number).remove(u','));
        s.amount = t.amount.endsWith(QLatin1String("pesos")) ? t.amount : grouped(s.value);
        out.push_back(s);
    }
    return out;
}

double payOf(int person)
{
    double sum = 0;
    for (const Shown &s : shownRows(person))
        sum += s.value;
    return sum;
}

// The deductions of a person as stored: one or two of each of the six groups (a type the
// groups do not name, or one of their names in other letter case, is of the others), each
// group's sum its own, one under the name in capitals, and one of the next period that must not
// count.
struct DeductionText
{
    QString name, type;
    double amount;
    QString period;
};

std::vector<DeductionText> deductionTexts(int person)
{
    const QString name = personName(person);
    std::vector<DeductionText> out = {
        {name, QStringLiteral("SSS"), 100.0 + person % 40, Period},
        {name, QStringLiteral("P-Health"), 50.25 + person % 30, Period},
        {name, QStringLiteral("Advance"), 500.0 + person % 20 * 10, Period},
        {name, QStringLiteral("Shortage"), 75.5 + person % 10, Period},
        {person % 6 == 5 ? name.toUpper() : name, QStringLiteral("Loans"), 1000.0 + person % 25, Period},
        {name, QStringLiteral("Uniform"), 35.0, Period},
        {name, QStringLiteral("SSS"), 999.0, OtherPeriod},
    };
    if (person % 3 == 0)
        out.push_back({name, QStringLiteral("Advance"), 125.5, Period});
    if (person % 4 == 1)
        out.push_back({name, QStringLiteral("sss"), 12.5, Period});
    return out;
}

// The sums of the groups, in the order of CrewPayroll::Group.
using Groups = std::array<double, CrewPayroll::GroupCount>;
const char *const GroupNames[CrewPayroll::GroupCount] = {"SSS", "P-Health", "Advance", "Shortage", "Loans", "others"};

int groupIndex(const QString &type)
{
    for (int g = 0; g < CrewPayroll::Others; ++g)
        if (type == QLatin1String(GroupNames[g]))
            return g;
    return CrewPayroll::Others;
}

Groups groupsOf(int person)
{
    Groups sums{};
    for (const DeductionText &d : deductionTexts(person))
        if (d.period == Period)
            sums[size_t(groupIndex(d.type))] += d.amount;
    return sums;
}

double total(const Groups &groups)
{
    double sum = 0;
    for (double g : groups)
        sum += g;
    return sum;
}

// The pay rows and deductions of `persons` persons and the trucks, written with plain
// statements in one transaction.
bool fill(int persons)
{
    QSqlDatabase db = LocalDb::database();
    if (!db.transaction())
        return false;
    QSqlQuery pay(db);
    pay.prepare(QStringLiteral("INSERT INTO Payrolls (ECOde, Amount, DateTrip, truckNumber, coverdate, TPO, Particulars, "
                               "Cases, Ptime, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '1', ?)"));
    QSqlQuery deduction(db);
    deduction.prepare(
        QStringLiteral("INSERT INTO DeductionsInfo (DName, DType, DAmount, Status, DateCover) VALUES (?, ?, ?, '1', ?)"));
    for (int p = 0; p < persons; ++p) {
        for (const PayText &t : payTexts(p)) {
            for (const QString &value : {t.name, t.amount, t.date, t.plate, t.period, t.origin, t.customer, t.cases, t.status})
                pay.addBindValue(value);
            if (!pay.exec())
                return false;
        }
        for (const DeductionText &d : deductionTexts(p)) {
            deduction.addBindValue(d.name);
            deduction.addBindValue(d.type);
            deduction.addBindValue(d.amount);
            deduction.addBindValue(d.period);
            if (!deduction.exec())
                return false;
        }
    }
    QSqlQuery truck(db);
    truck.prepare(QStringLiteral("INSERT INTO TruckPersonel (PlateNumber, Tructype) VALUES (?, ?)"));
    for (const Truck &t : trucks()) {
        truck.addBindValue(t.plate);
        truck.addBindValue(t.type);
        if (!truck.exec())
            return false;
    }
    return db.commit();
}

struct Plain
{
    int payRows = 0;
    double pay = 0;
    Groups groups{};
};

// The plain way: the person's rows of the period through the index, every column the payroll
// shows taken as text, the sum of the amounts (read as the program reads them: "1,500" is 1500)
// and the deductions summed by group.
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
        out.pay += Money::value(q.value(1).toString());
        ++out.payRows;
    }
    QSqlQuery d(LocalDb::database());
    d.setForwardOnly(true);
    d.prepare(QStringLiteral("SELECT DType, DAmount FROM DeductionsInfo WHERE DName = ? COLLATE NOCASE AND DateCover = ? "
                             "COLLATE NOCASE ORDER BY rowid"));
    d.addBindValue(who);
    d.addBindValue(Period);
    d.exec();
    while (d.next())
        out.groups[size_t(groupIndex(d.value(0).toString()))] += d.value(1).toDouble();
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

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

// Where two sets of group sums differ, the first group that does ("" when none): `got` of the
// run, `held` of the table.
QString groupDifference(const Groups &got, const Groups &held)
{
    for (size_t g = 0; g < got.size(); ++g)
        if (std::abs(got[g] - held[g]) >= 0.005)
            return QStringLiteral("deductions of the group %1 sum to %2 where the table holds %3")
                .arg(QLatin1String(GroupNames[g]), money(got[g]), money(held[g]));
    return {};
}

// A payroll as the table holds it: the person's rows of the period in stored order, each with
// its name as stored, date, plate, truck type, origin, customer, cases and amount as shown; the
// sub total; the deductions group by group and their total; the paid state.
void requirePayroll(const CrewPayroll::Payroll &p, int person, const QString &run)
{
    const QString who = personName(person);
    const auto fail = [&](const QString &what) { Bench::require(false, run + QStringLiteral(", payroll of ") + who + ": " + what); };
    const std::vector<Shown> rows = shownRows(person);
    if (p.trips.size() != qsizetype(rows.size()))
        fail(QStringLiteral("%1 pay rows, %2 stored in the period").arg(p.trips.size()).arg(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        const CrewPayroll::TripLine &line = p.trips.at(qsizetype(r));
        const Shown &s = rows[r];
        const QStringList got{line.stored.ECOde, line.date,     line.plate, line.truckType,
                              line.origin,       line.customer, line.cases, line.amount};
        const QStringList held{s.name, s.date, s.plate, s.truckType, s.origin, s.customer, s.cases, s.amount};
        if (got != held)
            fail(QStringLiteral("row %1 shows [%2] where the table holds [%3] (name, date, plate, truck type, origin, "
                                "customer, cases, amount)")
                     .arg(QString::number(r), got.join(QStringLiteral(" | ")), held.join(QStringLiteral(" | "))));
    }
    if (std::abs(p.subTotal - payOf(person)) >= 0.005 || std::abs(p.amountSum - payOf(person)) >= 0.005)
        fail(QStringLiteral("sub total %1 (sum %2) where the table holds %3")
                 .arg(money(p.subTotal), money(p.amountSum), money(payOf(person))));
    const Groups held = groupsOf(person);
    if (const QString differs = groupDifference(p.groups, held); !differs.isEmpty())
        fail(differs);
    if (std::abs(p.deductions - total(held)) >= 0.005 || std::abs(p.deductionSum - total(held)) >= 0.005)
        fail(QStringLiteral("deductions %1 (sum %2) where the table holds %3")
                 .arg(money(p.deductions), money(p.deductionSum), money(total(held))));
    const QString status = !hasPay(person)  ? QStringLiteral("No Account")
                           : paidOne(person) ? QStringLiteral("PAID")
                                             : QString();
    if (p.status() != status)
        fail(QStringLiteral("the state reads \"%1\" where the table gives \"%2\"").arg(p.status(), status));
}

void requirePlain(const Plain &p, int person, const QString &run)
{
    const int rows = int(shownRows(person).size());
    const QString differs = groupDifference(p.groups, groupsOf(person));
    if (p.payRows != rows || std::abs(p.pay - payOf(person)) >= 0.005 || !differs.isEmpty())
        Bench::require(false, run
                                  + QStringLiteral(", plain read of %1: %2 rows, pay %3 where the table holds %4 rows, "
                                                   "pay %5%6")
                                        .arg(personName(person))
                                        .arg(p.payRows)
                                        .arg(money(p.pay))
                                        .arg(rows)
                                        .arg(money(payOf(person)), differs.isEmpty() ? QString() : QStringLiteral("; ") + differs));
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

    std::printf("medians of interleaved runs, ms per payroll of one person (%d pay rows, 7 to 9 deductions)\n", RowsEach);
    std::printf("100,000 pay rows:   crew payroll %8.3f | plain indexed read and sum %8.3f\n",
                Bench::median(smallTimes.ours), Bench::median(smallTimes.plain));
    std::printf("1,000,000 pay rows: crew payroll %8.3f | plain indexed read and sum %8.3f\n",
                Bench::median(largeTimes.ours), Bench::median(largeTimes.plain));
    Bench::ratio("payroll_vs_indexed_read", Bench::medianRatio(smallTimes.ours, smallTimes.plain), 4);
    Bench::ratio("payroll_growth_10x", Bench::medianRatio(largeTimes.oursPerPass, smallTimes.oursPerPass), 1.5);
    return Bench::finish();
}
