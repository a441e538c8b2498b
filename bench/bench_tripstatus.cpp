// Times the trip status list: a range of about 100,000 trips (every other one billed) listed with
// the state of each trip, and the billings of the same range with the state of each billing's
// trip, against the same jobs done the plain way: plain QSqlQuery reads of the same columns of the
// same rows, the same texts, alignments and colours, in a QAbstractTableModel over a std::vector
// shown in a QTableView. Then the list of 100,000 trips against one of 10,000.
// The passes list, in turn, a range within a month, one across a month that has no day 31 (the
// list walks that day too) and one across a year. The rows reach what the list tells apart:
// gate passes billed once, twice or three times (the first billing names the state), gate passes
// of two trips, billings whose gate pass no trip has, trips and billings without a gate pass or
// with blanks for one, empty trips (left out), cells with blanks around them.
// Every run lists its range after a warm-up, the two sides in turn; before each run one trip (or
// billing) of the range takes a customer of its own, and a run's time counts only once its list
// shows every row of the range by its values (cells, alignments and state colours), that row with
// the customer of the run: a list kept from an earlier run, or read from a stale cache, fails.
// The plain job walks the range by its calendar days; what it lists is held against the rows
// seeded on those days. The ratios are medians of the rounds' ratios.
// Run: pb_bench_tripstatus (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "AppFolder.h"
#include "DataGrid.h"
#include "LocalDb.h"
#include "StyledButton.h"
#include "VbRuntime.h"
#include "bench_checks.h"
#include "bench_clock.h"
#include "bench_processes.h"
#include "bench_rounds.h"
#include "frmTripStatus.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int Passes = 7; // over each table, after a warm-up pass
constexpr int RangeDays = 31;

QString dayText(const QDate &d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

// The ranges the passes list in turn, as the date boxes take them, with their first and last
// calendar days.
struct Range
{
    const char *name;
    QString fromMonth, fromDay, fromYear, toMonth, toDay, toYear;
    QDate first, last;
};

// A range that crosses a month or a year shows a day or two of the other one, so that every range
// holds about as many days of trips as the others and the tables little more than one range.
const Range Ranges[] = {
    {"December 2008", QStringLiteral("12"), QStringLiteral("01"), QStringLiteral("2008"), QStringLiteral("12"),
     QStringLiteral("31"), QStringLiteral("2008"), QDate(2008, 12, 1), QDate(2008, 12, 31)},
    {"November 30 to December 29, 2008", QStringLiteral("11"), QStringLiteral("30"), QStringLiteral("2008"),
     QStringLiteral("12"), QStringLiteral("29"), QStringLiteral("2008"), QDate(2008, 11, 30), QDate(2008, 12, 29)},
    {"December 3, 2008 to January 2, 2009", QStringLiteral("12"), QStringLiteral("03"), QStringLiteral("2008"),
     QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("2009"), QDate(2008, 12, 3), QDate(2009, 1, 2)},
};
constexpr int RangeCount = 3;

// The days trips are seeded on: every day of the ranges and the day before and after them.
const QDate FirstSeeded(2008, 11, 29);
const QDate LastSeeded(2009, 1, 3);
const int SeededDays = int(FirstSeeded.daysTo(LastSeeded)) + 1;

QStringList calendarDays(const Range &range)
{
    QStringList days;
    for (QDate d = range.first; d <= range.last; d = d.addDays(1))
        days.append(dayText(d));
    return days;
}

// ---- the seeded tables ---------------------------------------------------------------------

// What the seed gives a trip: its gate pass, whether it is listed (not an empty trip) and how
// many billings its gate pass has.
QString gatePassOf(int i)
{
    if (i % 37 == 0)
        return QString();
    if (i % 41 == 5)
        return QStringLiteral("   ");
    if (i % 50 == 1) // the gate pass of the trip before: one gate pass, two trips
        return QStringLiteral("GP%1").arg(i - 1, 7, 10, QLatin1Char('0'));
    return QStringLiteral("GP%1").arg(i, 7, 10, QLatin1Char('0'));
}

bool emptyTrip(int i)
{
    return i % 43 == 2;
}

bool billed(int i)
{
    return i % 2 == 0;
}

int billingsOf(int i)
{
    return !billed(i) ? 0 : i % 30 == 0 ? 3 : i % 10 == 0 ? 2 : 1;
}

// `perDay` trips on each seeded day, and a few outside them; every other trip billed (its gate
// pass in other letter case), every tenth billed one twice, every thirtieth three times (the
// later billings stored after all the first ones, the second on the next day); billings of gate
// passes no trip has and billings without a gate pass. The listed trips and the billings of each
// day, as counted while seeding.
struct Seeded
{
    QHash<QString, int> trips, billings; // by day text
};

Seeded seed(int perDay)
{
    Seeded counts;
    const int trips = perDay * SeededDays;
    QSqlDatabase db = LocalDb::database();
    db.transaction();
    QSqlQuery trip(db);
    trip.prepare(QStringLiteral("INSERT INTO TripInfo (PersonelTypes, Tripdate, truckNumber, TimeTime, tripamount, "
                                "Cases, Particulars, ECOde, DS, HS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery billing(db);
    billing.prepare(QStringLiteral("INSERT INTO Billings (Phealth, Loans, SSS, Advances, ECOde, Status) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
    const auto addBilling = [&](const QString &gatePass, const QString &date, const QString &plate, const QString &reference) {
        billing.addBindValue(gatePass);
        billing.addBindValue(date);
        billing.addBindValue(plate);
        billing.addBindValue(QStringLiteral(" Customer "));
        billing.addBindValue(QStringLiteral("10"));
        billing.addBindValue(reference);
        billing.exec();
        ++counts.billings[date];
    };
    const auto dateOf = [&](int i) {
        return i < trips ? dayText(FirstSeeded.addDays(i % SeededDays)) : QStringLiteral("06/15/2008");
    };
    const auto plateOf = [](int i) {
        const QString plate = QStringLiteral("ABC-%1").arg(i % 250, 3, 10, QLatin1Char('0'));
        return i % 13 == 0 ? u' ' + plate + u' ' : plate;
    };
    for (int i = 0; i < trips + trips / 50; ++i) {
        const QString date = dateOf(i);
        trip.addBindValue(QStringLiteral("694 QUARLO (Tremo)"));
        trip.addBindValue(date);
        trip.addBindValue(plateOf(i));
        trip.addBindValue(QString::number(1 + i % 5));
        trip.addBindValue(QStringLiteral("2000"));
        trip.addBindValue(i % 17 == 0 ? QStringLiteral(" 12 ") : QString::number(i % 400));
        trip.addBindValue(emptyTrip(i) ? QStringLiteral(" EMPTY ") : QStringLiteral("Customer %1   (2)  ").arg(i % 90));
        trip.addBindValue(gatePassOf(i));
        trip.addBindValue(QStringLiteral("800"));
        trip.addBindValue(900.0);
        trip.exec();
        if (!emptyTrip(i))
            ++counts.trips[date];
        if (billed(i))
            addBilling(gatePassOf(i).toLower(), date, plateOf(i), QStringLiteral("INV-%1").arg(i));
        if (i % 97 == 3)
            addBilling(QStringLiteral("GX%1").arg(i, 7, 10, QLatin1Char('0')), date, plateOf(i), QStringLiteral("INV-X%1").arg(i));
        if (i % 89 == 4)
            addBilling(QString(), date, plateOf(i), QStringLiteral("INV-N%1").arg(i));
    }
    for (int i = 0; i < trips; ++i) {
        const QString next = dayText(FirstSeeded.addDays((i + 1) % SeededDays));
        if (billingsOf(i) >= 2)
            addBilling(gatePassOf(i).toUpper(), next, plateOf(i), QStringLiteral("INV-%1-B").arg(i));
        if (billingsOf(i) >= 3)
            addBilling(gatePassOf(i), dateOf(i), plateOf(i), QStringLiteral("INV-%1-C").arg(i));
    }
    db.commit();
    return counts;
}

// ---- the plain jobs ----------------------------------------------------------------------------

constexpr int Columns = 6;
// The cells' alignments, as the list aligns a listed row's.
const Qt::Alignment Aligned[Columns] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                        Qt::AlignHCenter};
const qint32 GridAligned[Columns] = {4, 4, 5, 4, 6, 5}; // the grid's codes of the same

struct PlainRow
{
    std::array<QString, Columns> cells;
    quint32 fore = 0, back = 0; // of the state
};

class PlainModel : public QAbstractTableModel
{
    static QColor color(quint32 bgr) { return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)); }

public:
    std::vector<PlainRow> rows;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const PlainRow &r = rows[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole: return r.cells[size_t(index.column())];
        case Qt::TextAlignmentRole: return int(Aligned[index.column()] | Qt::AlignVCenter);
        case Qt::ForegroundRole: return index.column() == 5 ? color(r.fore) : QVariant();
        case Qt::BackgroundRole: return index.column() == 5 ? color(r.back) : QVariant();
        default: return {};
        }
    }
    void reset(std::vector<PlainRow> &&fresh)
    {
        beginResetModel();
        rows = std::move(fresh);
        endResetModel();
    }
};

enum class View { Trips, Billings };

// The rows of `table` kept under the days (matched exactly), day by day and in stored order
// within a day, each made by `row` of the columns read; the date on the first row of its day
// only; a blank row ends the list.
std::vector<PlainRow> byDays(const QString &select, const QString &dateColumn, const QStringList &days,
                             const std::function<bool(const QSqlQuery &, PlainRow &)> &row)
{
    QHash<QString, int> dayIndex;
    QStringList marks;
    for (const QString &d : days) {
        dayIndex.insert(d, int(dayIndex.size()));
        marks.append(QStringLiteral("?"));
    }
    std::vector<std::vector<PlainRow>> byDay(size_t(days.size()));
    QSqlQuery q(LocalDb::database());
    q.setForwardOnly(true);
    q.prepare(select + QStringLiteral(" WHERE ") + dateColumn + QStringLiteral(" IN (") + marks.join(u',')
              + QStringLiteral(") ORDER BY rowid"));
    for (const QString &d : days)
        q.addBindValue(d);
    q.exec();
    while (q.next()) {
        PlainRow r;
        if (row(q, r))
            byDay[size_t(dayIndex.value(r.cells[0]))].push_back(std::move(r));
    }
    std::vector<PlainRow> rows;
    for (std::vector<PlainRow> &d : byDay) {
        for (size_t i = 0; i < d.size(); ++i) {
            if (i > 0)
                d[i].cells[0].clear();
            rows.push_back(std::move(d[i]));
        }
    }
    rows.emplace_back();
    return rows;
}

void setState(PlainRow &r, const char *text, quint32 fore, quint32 back)
{
    r.cells[5] = QLatin1String(text);
    r.fore = fore;
    r.back = back;
}

constexpr quint32 Blue = 0xFF0000, Yellow = 0x00FFFF, Green = 0x00FF00, Red = 0x0000FF;

// The trips of the days, each with the state of its gate pass among the billings (the first
// billing of a gate pass, ignoring case), as the status list shows them.
std::vector<PlainRow> plainTrips(const QStringList &days)
{
    QHash<QString, QString> billedIn; // folded gate pass -> reference of its first billing
    QSqlQuery q(LocalDb::database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT Phealth, Status FROM Billings ORDER BY rowid"));
    while (q.next()) {
        const QString gatePass = q.value(0).toString().toCaseFolded();
        if (!billedIn.contains(gatePass))
            billedIn.insert(gatePass, q.value(1).toString());
    }
    return byDays(QStringLiteral("SELECT Tripdate, truckNumber, ECOde, Particulars, Cases FROM TripInfo"),
                  QStringLiteral("Tripdate"), days, [&](const QSqlQuery &q, PlainRow &r) {
                      const QString particulars = Vb::trim(q.value(3).toString());
                      if (particulars == QLatin1String("EMPTY"))
                          return false;
                      const QString gatePass = Vb::trim(q.value(2).toString());
                      r.cells = {q.value(0).toString(), Vb::trim(q.value(1).toString()), gatePass, particulars,
                                 Vb::trim(q.value(4).toString()), QString()};
                      if (gatePass.isEmpty()) {
                          setState(r, "No Gate Pass", Blue, Yellow);
                      } else if (const auto b = billedIn.constFind(gatePass.toCaseFolded()); b != billedIn.constEnd()) {
                          r.cells[5] = QStringLiteral("Billed in ") + *b;
                          r.fore = Blue;
                          r.back = Green;
                      } else {
                          setState(r, "Not yet Billed", Yellow, Red);
                      }
                      return true;
                  });
}

// The billings of the days, each with whether a trip has its gate pass (any trip, ignoring case).
std::vector<PlainRow> plainBillings(const QStringList &days)
{
    QSet<QString> tripGatePasses; // folded
    QSqlQuery q(LocalDb::database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT ECOde FROM TripInfo"));
    while (q.next())
        tripGatePasses.insert(q.value(0).toString().toCaseFolded());
    return byDays(QStringLiteral("SELECT Loans, SSS, Phealth, Advances, ECOde FROM Billings"), QStringLiteral("Loans"),
                  days, [&](const QSqlQuery &q, PlainRow &r) {
                      const QString gatePass = Vb::trim(q.value(2).toString());
                      r.cells = {q.value(0).toString(), Vb::trim(q.value(1).toString()), gatePass,
                                 Vb::trim(q.value(3).toString()), Vb::trim(q.value(4).toString()), QString()};
                      if (gatePass.isEmpty())
                          setState(r, "No Gate Pass", Blue, Yellow);
                      else if (tripGatePasses.contains(gatePass.toCaseFolded()))
                          setState(r, "Trip Found", Blue, Green);
                      else
                          setState(r, "Trip Not Found", Yellow, Red);
                      return true;
                  });
}

std::vector<PlainRow> plainList(View view, const Range &range)
{
    const QStringList days = calendarDays(range);
    return view == View::Trips ? plainTrips(days) : plainBillings(days);
}

// ---- the two tables ----------------------------------------------------------------------------

constexpr int CustomerColumn = 3;

struct Table
{
    QTemporaryDir dir;
    int perDay = 0;
    Seeded seeded;

    explicit Table(int listed)
        : perDay(listed / RangeDays)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Database"));
        use();
        seeded = seed(perDay);
    }
    void use() const
    {
        LocalDb::close();
        AppFolder::setPath(dir.path());
        Bench::require(LocalDb::open(), "the database does not open");
    }
    // The trips (or billings) seeded on the days of the range.
    int seededIn(View view, const Range &range) const
    {
        int n = 0;
        for (const QString &d : calendarDays(range))
            n += (view == View::Trips ? seeded.trips : seeded.billings).value(d);
        return n;
    }
    // The trip whose customer the runs of a range change: one of the range's days after its first
    // two, listed, with a gate pass of its own billed once, so that its row is found by its gate
    // pass in either list.
    static int markedTrip(const Range &range)
    {
        for (int i = 0;; ++i) {
            const QDate day = FirstSeeded.addDays(i % SeededDays);
            if (day >= range.first.addDays(2) && day <= range.last && !emptyTrip(i) && billingsOf(i) == 1
                && gatePassOf(i) == QStringLiteral("GP%1").arg(i, 7, 10, QLatin1Char('0')) && gatePassOf(i + 1) != gatePassOf(i))
                return i;
        }
    }
    // Gives the marked trip, or its billing, a customer no run has listed yet, and that customer.
    QString mark(View view, int trip) const
    {
        static int runs = 0;
        const QString customer = QStringLiteral("Customer of run %1").arg(++runs);
        QSqlQuery q(LocalDb::database());
        if (view == View::Trips) {
            q.prepare(QStringLiteral("UPDATE TripInfo SET Particulars = ? WHERE rowid = ?"));
            q.addBindValue(customer);
            q.addBindValue(trip + 1);
        } else {
            q.prepare(QStringLiteral("UPDATE Billings SET Advances = ? WHERE Status = ?"));
            q.addBindValue(customer);
            q.addBindValue(QStringLiteral("INV-%1").arg(trip));
        }
        Bench::require(q.exec() && q.numRowsAffected() == 1, "the marked row cannot be changed");
        return customer;
    }
};

// What a pass lists and must find: the range, the view, the rows the plain job lists (held
// against the rows seeded on the range's days) and where the marked row stands among them.
struct Wanted
{
    const Range *range = nullptr;
    View view = View::Trips;
    int trip = 0;
    std::vector<PlainRow> rows;
    size_t markedRow = 0;
    QString name; // of the list, for the messages

    Wanted(const Table &t, const Range &r, View v, const QString &pass)
        : range(&r)
        , view(v)
        , trip(t.markedTrip(r))
        , rows(plainList(v, r))
        , name(pass + QStringLiteral(", %1 of %2").arg(QLatin1String(v == View::Trips ? "trips" : "billings"), QLatin1String(r.name)))
    {
        const int seeded = t.seededIn(v, r);
        Bench::require(int(rows.size()) == seeded + 1,
                       QStringLiteral("%1: the plain job lists %2 rows, the days hold %3").arg(name).arg(rows.size() - 1).arg(seeded));
        const QString gatePass = QStringLiteral("GP%1").arg(trip, 7, 10, QLatin1Char('0'));
        const auto marked = std::find_if(rows.begin(), rows.end(), [&](const PlainRow &row) {
            return row.cells[2].compare(gatePass, Qt::CaseInsensitive) == 0;
        });
        Bench::require(marked != rows.end(), name + QStringLiteral(": the plain job does not list the marked row"));
        markedRow = size_t(marked - rows.begin());
    }
    int listed() const { return int(rows.size()) - 1; }
};

// A list shows the range by its values: the rows the plain job listed, the marked row with the
// customer of the run; `cell`, `aligned` and `colours` read the list's cells, their alignments
// (true when as the column aligns a listed row) and the state colours.
void requireRange(const Wanted &w, const QString &customer, const QString &side, int rows,
                  const std::function<QString(int, int)> &cell, const std::function<bool(int, int)> &aligned,
                  const std::function<std::pair<quint32, quint32>(int)> &colours)
{
    const QString list = w.name + QStringLiteral(" (") + side + u')';
    const int common = std::min(rows, int(w.rows.size()));
    for (int r = 0; r < common; ++r) {
        const PlainRow &p = w.rows[size_t(r)];
        QStringList shown, held;
        for (int c = 0; c < Columns; ++c) {
            shown.append(cell(r, c));
            held.append(size_t(r) == w.markedRow && c == CustomerColumn ? customer : p.cells[size_t(c)]);
        }
        if (shown != held)
            Bench::require(false, QStringLiteral("%1, row %2 shows [%3] where the table holds [%4]")
                                      .arg(list, QString::number(r), shown.join(QStringLiteral(" | ")),
                                           held.join(QStringLiteral(" | "))));
        for (int c = 0; c < Columns && r < w.listed(); ++c)
            if (!aligned(r, c))
                Bench::require(false, QStringLiteral("%1, row %2, column %3 is aligned otherwise than its column")
                                          .arg(list, QString::number(r), QString::number(c)));
        if (r < w.listed() && colours(r) != std::make_pair(p.fore, p.back))
            Bench::require(false, QStringLiteral("%1, row %2 shows another state colour than the plain job").arg(list).arg(r));
    }
    Bench::require(rows == int(w.rows.size()),
                   QStringLiteral("%1 has %2 rows, %3 expected").arg(list).arg(rows).arg(w.rows.size()));
}

struct Lists
{
    frmTripStatus window;
    PlainModel model;
    QTableView view;
    StyledButton *search = nullptr;

    Lists()
    {
        window.show();
        search = window.findChild<StyledButton *>(QStringLiteral("ButSearch"));

        // The plain view shows rows and columns of the sizes the window's list shows.
        const DataGrid *g = grid();
        view.setModel(&model);
        view.resize(g->size());
        view.verticalHeader()->hide();
        view.verticalHeader()->setMinimumSectionSize(g->RowHeightPx());
        view.verticalHeader()->setDefaultSectionSize(g->RowHeightPx());
        view.show();
    }
    DataGrid *grid() const { return window.findChild<DataGrid *>(QStringLiteral("listEntries")); }

    // The window's date boxes and source for the range and view.
    void choose(const Range &r, View v)
    {
        const auto box = [this](const char *name) { return window.findChild<QComboBox *>(QLatin1String(name)); };
        box("Combo2")->setEditText(r.fromMonth);
        box("Combo3")->setEditText(r.fromDay);
        box("Combo4")->setEditText(r.fromYear);
        box("Combo5")->setEditText(r.toMonth);
        box("Combo6")->setEditText(r.toDay);
        box("Combo7")->setEditText(r.toYear);
        window.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(v == View::Trips);
    }
    void listInWindow() { Q_EMIT search->Click(); }
    void listPlainly(const Wanted &w)
    {
        model.reset(plainList(w.view, *w.range));
        view.viewport()->repaint();
        view.horizontalHeader()->viewport()->repaint();
    }

    // What the window lists, and the count it shows, against the range.
    void checkWindow(const Wanted &w, const QString &customer) const
    {
        const DataGrid *g = grid();
        requireRange(
            w, customer, QStringLiteral("window"), g->RowCount(), [g](int r, int c) { return g->CellText(r, c); },
            [g](int r, int c) { return g->CellAlignment(r, c) == GridAligned[c]; },
            [g](int r) { return std::make_pair(g->CellForeColor(r, 5), g->CellBackColor(r, 5)); });
        const QString count = window.findChild<QLabel *>(QStringLiteral("NumberTR"))->text();
        Bench::require(count == QString::number(w.listed()),
                       QStringLiteral("%1 (window) counts %2 rows, %3 expected").arg(w.name, count).arg(w.listed()));
    }
    void checkPlain(const Wanted &w, const QString &customer) const
    {
        requireRange(
            w, customer, QStringLiteral("plain"), int(model.rows.size()),
            [this](int r, int c) { return model.rows[size_t(r)].cells[size_t(c)]; },
            [](int, int) { return true; }, // the plain model aligns by column

            [this](int r) { return std::make_pair(model.rows[size_t(r)].fore, model.rows[size_t(r)].back); });
    }
};

// One pass over a table and a view: a warm-up and three runs of each side in turn, every run
// listing the pass's range anew with the marked row changed before it, and checked after it.
void pass(const Table &t, Lists &lists, View view, Bench::PassTimes &times, int number)
{
    t.use();
    const Range &range = Ranges[number % RangeCount];
    const Wanted wanted(t, range, view,
                        Bench::roundName(number, QStringLiteral("pass")) + QStringLiteral(" over %1 trips a day").arg(t.perDay));
    lists.choose(range, view);
    QString customer;
    // Every run starts from memory, not from the caches the run before warmed (which would
    // hold all of a small list and little of a large one).
    const auto before = [&] {
        customer = t.mark(view, wanted.trip);
        Bench::evictCaches();
    };
    const auto after = [&](size_t side) {
        if (side == 0)
            lists.checkWindow(wanted, customer);
        else
            lists.checkPlain(wanted, customer);
    };
    Bench::nameSides({"window", "plain"});
    const std::vector<std::vector<double>> runs = Bench::interleavedTimes(
        3, {[&] { lists.listInWindow(); }, [&] { lists.listPlainly(wanted); }}, before, 1, after);
    times.add(number, runs);
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    const Table small(10000);
    const Table large(100000);
    Lists lists;

    // Each list of 10,000 follows one of 100,000, so that it finds the memory as a list of its
    // kind left it. The billings' list is timed against the plain job's over the larger table:
    // a cost that grew faster than the rows would show there, and the plain job's own growth
    // from the smaller table is mostly the machine's caches.
    Bench::PassTimes smallTrips, largeTrips, billings;
    for (int i = 0; i <= Passes; ++i) { // 0: the warm-up pass
        pass(large, lists, View::Trips, largeTrips, i);
        pass(small, lists, View::Trips, smallTrips, i);
        pass(large, lists, View::Billings, billings, i);
    }
    LocalDb::close();

    std::printf("medians of interleaved runs, ms\n");
    std::printf("status list of about 100,000 trips %9.1f | plain QSqlQuery, table model and view %9.1f\n",
                Bench::median(largeTrips.ours), Bench::median(largeTrips.plain));
    std::printf("status list of about  10,000 trips %9.1f | plain QSqlQuery, table model and view %9.1f\n",
                Bench::median(smallTrips.ours), Bench::median(smallTrips.plain));
    std::printf("billings of the larger list's range %8.1f | plain QSqlQuery, table model and view %9.1f\n",
                Bench::median(billings.ours), Bench::median(billings.plain));
    Bench::ratio("tripstatus_vs_plain", Bench::medianRatio(largeTrips.ours, largeTrips.plain), 1.8);
    Bench::ratio("tripstatus_growth_10x", Bench::medianRatio(largeTrips.oursPerPass, smallTrips.oursPerPass), 12);
    Bench::ratio("tripstatus_billings_vs_plain", Bench::medianRatio(billings.ours, billings.plain), 1.8);
    return Bench::finish();
}
