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
// letter case among the others), one under the name in capitals, one of the next period and
// refunds below zero. Amounts come in eighths of a peso, some below zero, so that the sub total
// (rounded after every row), the deductions and the cells reach exact halves of a cent, each way.
// Each run works out the payrolls of persons no run has read before, scattered over the table,
// whose amounts differ from person to person, so that no payroll can stand for another; a run's
// time counts only once every payroll it made shows the person's rows cell by cell, the sub
// total, the deductions group by group and their total, the net and the paid state as the table
// holds them, each figure in the text the window shows: worked out here in whole thousandths, the
// sub total and the deductions taken to the even cent, a cell and a group's sum to the cent away
// from zero, as Format shows them. The ratios are medians of the rounds' ratios, after a warm-up.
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

// Money in whole thousandths of a peso, the figures worked out here without a binary remainder.
using Mils = qint64;

// Thousandths to cents: a half to the even cent, as the payroll rounds its totals, or away from
// zero, as Format shows an amount.
Mils centsHalfEven(Mils mils)
{
    Mils cents = mils / 10;
    const Mils rest = std::abs(mils % 10);
    if (rest > 5 || (rest == 5 && cents % 2 != 0))
        cents += mils < 0 ? -1 : 1;
    return cents;
}

Mils centsAwayFromZero(Mils mils)
{
    return mils / 10 + (std::abs(mils % 10) >= 5 ? (mils < 0 ? -1 : 1) : 0);
}

// Cents as the payroll shows money ("###,###.00"): thousands grouped, two decimals, no 0 before
// the point, a minus before an amount below zero (".00", "-.50", "1,234.50").
QString moneyText(Mils cents)
{
    QString whole = cents / 100 == 0 ? QString() : QString::number(std::abs(cents / 100));
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    const QString text = whole + u'.' + QString::number(std::abs(cents % 100)).rightJustified(2, u'0');
    return cents < 0 ? u'-' + text : text;
}

// An amount as a user types it: the whole pesos, grouped in thousands or not, and the decimals it
// has, at least `decimals` of them ("325", "1250.5", "1,250.50", "-12.375").
QString typedAmount(Mils mils, bool grouped, int decimals)
{
    QString whole = QString::number(std::abs(mils) / 1000);
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    QString fraction = QString::number(std::abs(mils) % 1000).rightJustified(3, u'0');
    while (fraction.size() > decimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString text = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    return mils < 0 ? u'-' + text : text;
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
    Mils value = 0;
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

// Cases as stored and as the payroll shows them.
const char *const Cases[][2] = {{"1,120", "1,120"}, {"1120", "1,120"}, {" 45 ", "45"}, {"N/A", "N/A"}};

// The amount of a person's pay row: pesos and eighths of a peso, so that half the rows end in a
// half of a cent; every 23rd row from the twelfth takes some pesos back.
Mils payMils(int person, int r)
{
    const Mils eighth = Mils((r * 3 + person) % 8) * 125;
    if (r % 23 == 11)
        return -(12000 + person % 3 * 1000 + eighth);
    return (r % 9 == 0 ? 1250500 : Mils(300 + (r + person) % 7 * 25) * 1000) + eighth;
}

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
        const Mils value = payMils(person, r);
        QString amount;
        switch (r % 4) {
        case 0: amount = typedAmount(value, false, 0); break; // "1250.5", "325", "325.125"
        case 1: amount = typedAmount(value, true, 2); break;  // "1,250.50", "1,250.125"
        case 2: amount = QStringLiteral("  ") + typedAmount(value, false, 0) + u' '; break;
        default: amount = typedAmount(value, false, 0) + QStringLiteral(" pesos"); break; // counts as its number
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
        const QString number = t.amount.trimmed().section(u' ', 0, 0).remove(u',');
        const bool below = number.startsWith(u'-');
        const QString digits = below ? number.mid(1) : number;
        const Mils mils = digits.section(u'.', 0, 0).toLongLong() * 1000
                          + digits.section(u'.', 1).leftJustified(3, u'0').toLongLong();
        s.value = below ? -mils : mils;
        // A text that is no number as a whole is shown as typed.
        s.amount = t.amount.endsWith(QLatin1String("pesos")) ? t.amount : moneyText(centsAwayFromZero(s.value));
        out.push_back(s);
    }
    return out;
}

Mils payOf(int person)
{
    Mils sum = 0;
    for (const Shown &s : shownRows(person))
        sum += s.value;
    return sum;
}

// The sub total as the payroll makes it: the sum so far and the next amount, to the even cent,
// row after row.
Mils subTotalCents(int person)
{
    Mils cents = 0;
    for (const Shown &s : shownRows(person))
        cents = centsHalfEven(cents * 10 + s.value);
    return cents;
}

// The deductions of a person as stored: one or two of each of the six groups (a type the
// groups do not name, or one of their names in other letter case, is of the others), each
// group's sum its own, one under the name in capitals, one of the next period that must not
// count, and for some persons a refund of a loan. In eighths of a peso: most persons' total ends
// in a half of a cent, which goes down to the even cent for some and up for others.
struct DeductionText
{
    QString name, type;
    Mils amount;
    QString period;
};

std::vector<DeductionText> deductionTexts(int person)
{
    const QString name = personName(person);
    std::vector<DeductionText> out = {
        {name, QStringLiteral("SSS"), 100125 + person % 40 * 1000, Period},
        {name, QStringLiteral("P-Health"), 50250 + person % 30 * 1000, Period},
        {name, QStringLiteral("Advance"), 500000 + person % 20 * 10000, Period},
        {name, QStringLiteral("Shortage"), 75500 + person % 10 * 1000, Period},
        {person % 6 == 5 ? name.toUpper() : name, QStringLiteral("Loans"), 1000000 + person % 25 * 1000, Period},
        {name, QStringLiteral("Uniform"), person % 2 == 0 ? 35000 : 35250, Period},
        {name, QStringLiteral("SSS"), 999000, OtherPeriod},
    };
    if (person % 3 == 0)
        out.push_back({name, QStringLiteral("Advance"), 125500, Period});
    if (person % 4 == 1)
        out.push_back({name, QStringLiteral("sss"), 12500, Period});
    if (person % 7 == 3)
        out.push_back({name, QStringLiteral("Loans"), -20375, Period});
    return out;
}

// The sums of the groups, in the order of CrewPayroll::Group.
using Groups = std::array<double, CrewPayroll::GroupCount>;
using GroupMils = std::array<Mils, CrewPayroll::GroupCount>;
const char *const GroupNames[CrewPayroll::GroupCount] = {"SSS", "P-Health", "Advance", "Shortage", "Loans", "others"};

int groupIndex(const QString &type)
{
    for (int g = 0; g < CrewPayroll::Others; ++g)
        if (type == QLatin1String(GroupNames[g]))
            return g;
    return CrewPayroll::Others;
}

GroupMils groupsOf(int person)
{
    GroupMils sums{};
    for (const DeductionText &d : deductionTexts(person))
        if (d.period == Period)
            sums[size_t(groupIndex(d.type))] += d.amount;
    return sums;
}

Mils total(const GroupMils &groups)
{
    Mils sum = 0;
    for (Mils g : groups)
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
            deduction.addBindValue(double(d.amount) / 1000);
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
    return QString::number(value, 'f', 3);
}

// Whether a sum of the run is the sum of thousandths the table holds (the eighths of a peso add
// up without a remainder).
bool sameSum(double got, Mils held)
{
    return std::abs(got * 1000 - double(held)) < 0.5;
}

// Where two sets of group sums differ, the first group that does ("" when none): `got` of the
// run, `held` of the table.
QString groupDifference(const Groups &got, const GroupMils &held)
{
    for (size_t g = 0; g < got.size(); ++g)
        if (!sameSum(got[g], held[g]))
            return QStringLiteral("deductions of the group %1 sum to %2 where the table holds %3")
                .arg(QLatin1String(GroupNames[g]), money(got[g]), money(double(held[g]) / 1000));
    return {};
}

// A payroll as the table holds it: the person's rows of the period in stored order, each with
// its name as stored, date, plate, truck type, origin, customer, cases and amount as shown; the
// sum of the amounts and the sub total; the deductions group by group and their total; the
// figures the window shows of them (the groups, sub total, deductions and net); the paid state.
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
    if (!sameSum(p.amountSum, payOf(person)))
        fail(QStringLiteral("the amounts sum to %1 where the table holds %2")
                 .arg(money(p.amountSum), money(double(payOf(person)) / 1000)));
    const GroupMils held = groupsOf(person);
    if (const QString differs = groupDifference(p.groups, held); !differs.isEmpty())
        fail(differs);
    if (!sameSum(p.deductionSum, total(held)))
        fail(QStringLiteral("the deductions sum to %1 where the table holds %2")
                 .arg(money(p.deductionSum), money(double(total(held)) / 1000)));
    QStringList shown, due;
    for (size_t g = 0; g < held.size(); ++g) {
        shown.append(CrewPayroll::groupText(p.groups[g]));
        due.append(moneyText(centsAwayFromZero(held[g])));
    }
    const Mils subTotal = subTotalCents(person), deductions = centsHalfEven(total(held));
    shown << CrewPayroll::totalText(p.subTotal) << CrewPayroll::totalText(p.deductions)
          << CrewPayroll::totalText(p.net());
    due << moneyText(subTotal) << moneyText(deductions) << moneyText(subTotal - deductions);
    if (shown != due)
        fail(QStringLiteral("the window would show [%1] where the table gives [%2] (the six groups, sub total, "
                            "deductions, net)")
                 .arg(shown.join(QStringLiteral(" | ")), due.join(QStringLiteral(" | "))));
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
    if (p.payRows != rows || !sameSum(p.pay, payOf(person)) || !differs.isEmpty())
        Bench::require(false, run
                                  + QStringLiteral(", plain read of %1: %2 rows, pay %3 where the table holds %4 rows, "
                                                   "pay %5%6")
                                        .arg(personName(person))
                                        .arg(p.payRows)
                                        .arg(money(p.pay))
                                        .arg(rows)
                                        .arg(money(double(payOf(person)) / 1000),
                                             differs.isEmpty() ? QString() : QStringLiteral("; ") + differs));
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
