// Times the trip status list: a range of 100,000 trips (every other one billed) listed with the
// state of each trip, against the same job done the plain way: plain QSqlQuery reads of the same
// columns of the same rows, the same texts and colours, in a QAbstractTableModel over a
// std::vector shown in a QTableView. Then the list of 100,000 trips against one of 10,000.
// Every run lists the same range after a warm-up, the two sides in turn; before each run one
// trip of the range takes a customer of its own, and a run's time counts only once its list
// shows every row of the range by its values (cells and state colours), that trip with the
// customer of the run: a list kept from an earlier run, or read from a stale cache, fails. The
// ratios are medians of the rounds' ratios.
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
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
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

constexpr int Days = 31;
constexpr int Passes = 7; // over each table, after a warm-up pass

QString day(int d)
{
    return QStringLiteral("05/%1/2008").arg(d, 2, 10, QLatin1Char('0'));
}

QStringList mayDays()
{
    QStringList days;
    for (int d = 1; d <= Days; ++d)
        days.append(day(d));
    return days;
}

// `trips` trips spread over May 2008, every other one billed (its gate pass in other letter
// case), every 37th without a gate pass, and a few outside the range.
void seed(int trips)
{
    QSqlDatabase db = LocalDb::database();
    db.transaction();
    QSqlQuery trip(db);
    trip.prepare(QStringLiteral("INSERT INTO TripInfo (PersonelTypes, Tripdate, truckNumber, TimeTime, tripamount, "
                                "Cases, Particulars, ECOde, DS, HS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery billing(db);
    billing.prepare(QStringLiteral("INSERT INTO Billings (Phealth, Loans, SSS, Advances, ECOde, Status) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < trips + trips / 50; ++i) {
        const QString date = i < trips ? day(1 + i % Days) : QStringLiteral("06/15/2008");
        const QString gatePass = QStringLiteral("GP%1").arg(i, 7, 10, QLatin1Char('0'));
        const QString plate = QStringLiteral("ABC-%1").arg(i % 250, 3, 10, QLatin1Char('0'));
        trip.addBindValue(QStringLiteral("694 QUARLO (Tremo)"));
        trip.addBindValue(date);
        trip.addBindValue(plate);
        trip.addBindValue(QString::number(1 + i % 5));
        trip.addBindValue(QStringLiteral("2000"));
        trip.addBindValue(QString::number(i % 400));
        trip.addBindValue(QStringLiteral("Customer %1   (2)").arg(i % 90));
        trip.addBindValue(i % 37 == 0 ? QString() : gatePass);
        trip.addBindValue(QStringLiteral("800"));
        trip.addBindValue(900.0);
        trip.exec();
        if (i % 2 == 0) {
            billing.addBindValue(gatePass.toLower());
            billing.addBindValue(date);
            billing.addBindValue(plate);
            billing.addBindValue(QStringLiteral("Customer"));
            billing.addBindValue(QStringLiteral("10"));
            billing.addBindValue(QStringLiteral("INV-%1").arg(i));
            billing.exec();
        }
    }
    db.commit();
}

// ---- the plain job ---------------------------------------------------------------------------

constexpr int Columns = 6;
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

// The trips of the days, day by day and in stored order within a day, each with the state of its
// gate pass among the billings (the first billing of a gate pass, ignoring case), as the status
// list shows them; a blank row ends the list.
std::vector<PlainRow> plainList(const QStringList &days)
{
    QSqlDatabase db = LocalDb::database();
    QHash<QString, QString> billed; // folded gate pass -> reference of its first billing
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT Phealth, Status FROM Billings ORDER BY rowid"));
        while (q.next()) {
            const QString gatePass = q.value(0).toString().toCaseFolded();
            if (!billed.contains(gatePass))
                billed.insert(gatePass, q.value(1).toString());
        }
    }

    QHash<QString, int> dayIndex;
    QStringList marks;
    for (const QString &d : days) {
        dayIndex.insert(d, int(dayIndex.size()));
        marks.append(QStringLiteral("?"));
    }
    std::vector<std::vector<PlainRow>> byDay(size_t(days.size()));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Tripdate, truckNumber, ECOde, Particulars, Cases FROM TripInfo WHERE Tripdate IN (")
              + marks.join(u',') + QStringLiteral(") ORDER BY rowid"));
    for (const QString &d : days)
        q.addBindValue(d);
    q.exec();
    while (q.next()) {
        const QString particulars = Vb::trim(q.value(3).toString());
        if (particulars == QLatin1String("EMPTY"))
            continue;
        PlainRow r;
        const QString gatePass = Vb::trim(q.value(2).toString());
        r.cells = {q.value(0).toString(), Vb::trim(q.value(1).toString()), gatePass, particulars,
                   Vb::trim(q.value(4).toString()), QString()};
        if (gatePass.isEmpty()) {
            r.cells[5] = QStringLiteral("No Gate Pass");
            r.fore = 0xFF0000;
            r.back = 0x00FFFF;
        } else if (const auto b = billed.constFind(gatePass.toCaseFolded()); b != billed.constEnd()) {
            r.cells[5] = QStringLiteral("Billed in ") + *b;
            r.fore = 0xFF0000;
            r.back = 0x00FF00;
        } else {
            r.cells[5] = QStringLiteral("Not yet Billed");
            r.fore = 0x00FFFF;
            r.back = 0x0000FF;
        }
        byDay[size_t(dayIndex.value(r.cells[0]))].push_back(std::move(r));
    }
    std::vector<PlainRow> rows;
    for (std::vector<PlainRow> &d : byDay) {
        for (size_t i = 0; i < d.size(); ++i) {
            if (i > 0)
                d[i].cells[0].clear(); // the date on the first row of its day only
            rows.push_back(std::move(d[i]));
        }
    }
    rows.emplace_back();
    return rows;
}

// ---- the two tables ----------------------------------------------------------------------------

constexpr int CustomerColumn = 3;
const QString MarkedGatePass = QStringLiteral("GP0000001"); // a trip of May 2, not billed

struct Table
{
    QTemporaryDir dir;
    int trips = 0;
    std::vector<PlainRow> reference; // the range as the plain job first lists it
    size_t markedRow = 0;            // where the marked trip stands in it

    explicit Table(int t)
        : trips(t)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Database"));
        use();
        seed(trips);
        reference = plainList(mayDays());
        Bench::require(int(reference.size()) == trips + 1, "the plain job lists the wrong number of trips");
        const auto marked = std::find_if(reference.begin(), reference.end(),
                                         [](const PlainRow &r) { return r.cells[2] == MarkedGatePass; });
        Bench::require(marked != reference.end(), "the plain job does not list the marked trip");
        markedRow = size_t(marked - reference.begin());
    }
    void use() const
    {
        LocalDb::close();
        AppFolder::setPath(dir.path());
        Bench::require(LocalDb::open(), "the database does not open");
    }
    // Gives the marked trip a customer no run has listed yet, and that customer.
    QString markTrip() const
    {
        static int runs = 0;
        const QString customer = QStringLiteral("Customer of run %1").arg(++runs);
        QSqlQuery q(LocalDb::database());
        q.prepare(QStringLiteral("UPDATE TripInfo SET Particulars = ? WHERE ECOde = ?"));
        q.addBindValue(customer);
        q.addBindValue(MarkedGatePass);
        Bench::require(q.exec() && q.numRowsAffected() == 1, "the marked trip cannot be changed");
        return customer;
    }
};

// A list shows the range by its values: the rows the plain job first listed, the marked trip with
// the customer of the run; `cell` and `colours` read the list's cells and state colours.
void requireRange(const Table &t, const QString &customer, const QString &list, int rows,
                  const std::function<QString(int, int)> &cell, const std::function<std::pair<quint32, quint32>(int)> &colours)
{
    Bench::require(rows == int(t.reference.size()),
                   QStringLiteral("%1 has %2 rows, %3 expected").arg(list).arg(rows).arg(t.reference.size()));
    for (int r = 0; r < rows; ++r) {
        const PlainRow &p = t.reference[size_t(r)];
        for (int c = 0; c < Columns; ++c) {
            const QString &expected = size_t(r) == t.markedRow && c == CustomerColumn ? customer : p.cells[size_t(c)];
            const QString shown = cell(r, c);
            if (shown != expected)
                Bench::require(false, QStringLiteral("%1, row %2, column %3 shows \"%4\" where the table holds \"%5\"")
                                          .arg(list, QString::number(r), QString::number(c), shown, expected));
        }
        if (r < t.trips && colours(r) != std::make_pair(p.fore, p.back))
            Bench::require(false, QStringLiteral("%1, row %2 shows another state colour than the plain job").arg(list).arg(r));
    }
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
        auto box = [this](const char *name) { return window.findChild<QComboBox *>(QLatin1String(name)); };
        box("Combo2")->setEditText(QStringLiteral("05"));
        box("Combo3")->setEditText(QStringLiteral("01"));
        box("Combo4")->setEditText(QStringLiteral("2008"));
        box("Combo5")->setEditText(QStringLiteral("05"));
        box("Combo6")->setEditText(QStringLiteral("31"));
        box("Combo7")->setEditText(QStringLiteral("2008"));
        window.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        search = window.findChild<StyledButton *>(QStringLiteral("ButSearch"));

        // The plain view shows rows and columns of the sizes the window's list shows.
        const DataGrid *grid = window.findChild<DataGrid *>(QStringLiteral("listEntries"));
        view.setModel(&model);
        view.resize(grid->size());
        view.verticalHeader()->hide();
        view.verticalHeader()->setMinimumSectionSize(grid->RowHeightPx());
        view.verticalHeader()->setDefaultSectionSize(grid->RowHeightPx());
        view.show();
    }
    DataGrid *grid() const { return window.findChild<DataGrid *>(QStringLiteral("listEntries")); }

    void listInWindow() { Q_EMIT search->Click(); }
    void listPlainly()
    {
        model.reset(plainList(mayDays()));
        view.viewport()->repaint();
        view.horizontalHeader()->viewport()->repaint();
    }

    // What the window lists, and the count it shows, against the range.
    void checkWindow(const Table &t, const QString &customer, const QString &list) const
    {
        const DataGrid *g = grid();
        const QString count = window.findChild<QLabel *>(QStringLiteral("NumberTR"))->text();
        Bench::require(count == QString::number(t.trips),
                       QStringLiteral("%1 counts %2 trips, %3 expected").arg(list, count).arg(t.trips));
        requireRange(t, customer, list, g->RowCount(), [g](int r, int c) { return g->CellText(r, c); },
                     [g](int r) { return std::make_pair(g->CellForeColor(r, 5), g->CellBackColor(r, 5)); });
    }
    void checkPlain(const Table &t, const QString &customer, const QString &list) const
    {
        requireRange(t, customer, list, int(model.rows.size()),
                     [this](int r, int c) { return model.rows[size_t(r)].cells[size_t(c)]; },
                     [this](int r) { return std::make_pair(model.rows[size_t(r)].fore, model.rows[size_t(r)].back); });
    }
};

// One pass over a table: a warm-up and three runs of each side in turn, every run listing the
// range anew with the marked trip changed before it, and checked after it.
void pass(const Table &t, Lists &lists, Bench::PassTimes &times, int number)
{
    t.use();
    const QString list = Bench::roundName(number, QStringLiteral("pass")) + QStringLiteral(", list of %1 trips").arg(t.trips);
    QString customer;
    // Every run starts from memory, not from the caches the run before warmed (which would
    // hold all of a small list and little of a large one).
    const auto before = [&] {
        customer = t.markTrip();
        Bench::evictCaches();
    };
    const auto after = [&](size_t side) {
        if (side == 0)
            lists.checkWindow(t, customer, list);
        else
            lists.checkPlain(t, customer, list);
    };
    Bench::nameSides({"window", "plain"});
    const std::vector<std::vector<double>> runs =
        Bench::interleavedTimes(3, {[&] { lists.listInWindow(); }, [&] { lists.listPlainly(); }}, before, 1, after);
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

    Bench::PassTimes smallTimes, largeTimes;
    for (int i = 0; i <= Passes; ++i) { // 0: the warm-up pass
        pass(small, lists, smallTimes, i);
        pass(large, lists, largeTimes, i);
    }
    LocalDb::close();

    std::printf("medians of interleaved runs, ms\n");
    std::printf("status list of 100,000 trips %9.1f | plain QSqlQuery, table model and view %9.1f\n",
                Bench::median(largeTimes.ours), Bench::median(largeTimes.plain));
    std::printf("status list of  10,000 trips %9.1f | plain QSqlQuery, table model and view %9.1f\n",
                Bench::median(smallTimes.ours), Bench::median(smallTimes.plain));
    Bench::ratio("tripstatus_vs_plain", Bench::medianRatio(largeTimes.ours, largeTimes.plain), 1.8);
    Bench::ratio("tripstatus_growth_10x", Bench::medianRatio(largeTimes.oursPerPass, smallTimes.oursPerPass), 12);
    return Bench::finish();
}
