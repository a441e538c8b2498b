// Times the trip status list: listing a range of 100,000 trips (half of them billed) into the
// status grid against a plain QSqlQuery that reads the same rows, in the same run; and the grid's
// own costs the window meets on such lists: reading every cell (as the Excel copy and the preview
// do, after the user sorted by a column) and emptying the grid by removing its first or last row
// one at a time, at 10,000 and 100,000 rows.
// Run: pb_bench_tripstatus (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).

#include "AppFolder.h"
#include "DataGrid.h"
#include "LocalDb.h"
#include "StyledButton.h"
#include "bench_support.h"
#include "frmTripStatus.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Trips = 100000;
constexpr int Days = 31;

QString day(int d)
{
    return QStringLiteral("05/%1/2008").arg(d, 2, 10, QLatin1Char('0'));
}

// 100,000 trips spread over May 2008, every other one billed, and a few outside the range.
void seed()
{
    QSqlDatabase db = LocalDb::database();
    db.transaction();
    QSqlQuery trip(db);
    trip.prepare(QStringLiteral("INSERT INTO TripInfo (PersonelTypes, Tripdate, truckNumber, TimeTime, tripamount, "
                                "Cases, Particulars, ECOde, DS, HS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery billing(db);
    billing.prepare(QStringLiteral("INSERT INTO Billings (Phealth, Loans, SSS, Advances, ECOde, Status) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < Trips + 2000; ++i) {
        const QString date = i < Trips ? day(1 + i % Days) : QStringLiteral("06/15/2008");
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

// The baseline: the same trips read with one plain query, every column of every row.
qint64 plainRead()
{
    QStringList marks;
    QVariantList days;
    for (int d = 1; d <= Days; ++d) {
        marks.append(QStringLiteral("?"));
        days.append(day(d));
    }
    QSqlQuery q(LocalDb::database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM TripInfo WHERE Tripdate IN (") + marks.join(u',') + u')');
    for (const QVariant &v : days)
        q.addBindValue(v);
    q.exec();
    qint64 cells = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            cells += q.value(c).toString().size();
    }
    return cells;
}

// A grid like the status list, of `rows` trips.
void fillGrid(DataGrid &grid, int rows)
{
    for (const char *caption : {"Date", "Plate", "Gate Pass", "Custumer", "Cases", "Status"})
        grid.AddColumn(QLatin1String(caption), 80);
    grid.setRedraw(false);
    for (int i = 0; i < rows; ++i)
        grid.AddItem(QStringLiteral("%1\tABC-%2\tGP%3\tCustomer %4   (2)\t%5\tBilled in INV-%3")
                         .arg(i % 100 == 0 ? day(1 + i / 100 % Days) : QString())
                         .arg(i % 250)
                         .arg((i * 7919) % rows, 7, 10, QLatin1Char('0'))
                         .arg(i % 90)
                         .arg(i % 400));
    grid.setRedraw(true);
}

double readEveryCell(int rows)
{
    DataGrid grid;
    grid.resize(700, 500);
    fillGrid(grid, rows);
    grid.ColSort(2); // the user sorted by gate pass
    qsizetype total = 0;
    const double ms = Bench::bestMs(5, [&] {
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c <= grid.Cols(); ++c)
                total += grid.CellText(r, c).size();
    });
    if (total < 0)
        std::printf("impossible\n");
    return ms;
}

double removeEveryRow(int rows)
{
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        DataGrid grid;
        grid.resize(700, 500);
        fillGrid(grid, rows);
        grid.setRedraw(false);
        QElapsedTimer t;
        t.start();
        // From the top and from the bottom in turn.
        for (int k = 0; grid.RowCount() > 0; ++k)
            grid.RemoveItem(k % 2 == 0 ? 0 : grid.RowCount() - 1);
        best = std::min(best, Bench::ms(t));
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Database"));
    AppFolder::setPath(folder.path());
    if (!LocalDb::open()) {
        std::printf("%s\n", qPrintable(LocalDb::failure()));
        return 1;
    }
    seed();

    qint64 cells = 0;
    const double plain = Bench::bestMs(3, [&] { cells += plainRead(); });

    frmTripStatus window;
    window.show();
    auto box = [&window](const char *name) { return window.findChild<QComboBox *>(QLatin1String(name)); };
    box("Combo2")->setEditText(QStringLiteral("05"));
    box("Combo3")->setEditText(QStringLiteral("01"));
    box("Combo4")->setEditText(QStringLiteral("2008"));
    box("Combo5")->setEditText(QStringLiteral("05"));
    box("Combo6")->setEditText(QStringLiteral("31"));
    box("Combo7")->setEditText(QStringLiteral("2008"));
    auto *search = window.findChild<StyledButton *>(QStringLiteral("ButSearch"));
    const double listing = Bench::bestMs(3, [&] { Q_EMIT search->Click(); });
    const QString listed = window.findChild<QLabel *>(QStringLiteral("NumberTR"))->text();
    if (listed != QString::number(Trips) || cells <= 0) {
        std::printf("listed %s trips, expected %d\n", qPrintable(listed), Trips);
        return 1;
    }

    const double read10 = readEveryCell(10000);
    const double read100 = readEveryCell(100000);
    const double remove10 = removeEveryRow(10000);
    const double remove100 = removeEveryRow(100000);

    std::printf("times in ms (best of several runs)\n");
    std::printf("list %d trips into the status grid %9.1f | plain QSqlQuery read of the same rows %9.1f\n", Trips,
                listing, plain);
    std::printf("read every cell (sorted)     10,000 rows %8.2f | 100,000 rows %8.2f\n", read10, read100);
    std::printf("remove rows one at a time    10,000 rows %8.2f | 100,000 rows %8.2f\n", remove10, remove100);
    Bench::ratio("tripstatus_list_100000_trips_vs_plain_read", listing / plain, 3);
    Bench::ratio("tripstatus_list_100000_trips_seconds", listing / 1000.0, 1);
    Bench::ratio("grid_read_every_cell_100000_vs_10000_rows", read100 / read10, 12);
    // Linear growth is 10 plus the memory effects of a ten times larger list (measured here 11 to
    // 15); removals that each cost a pass over the list grew about 200 times.
    Bench::ratio("grid_remove_rows_one_by_one_100000_vs_10000_rows", remove100 / remove10, 20);
    return 0;
}
