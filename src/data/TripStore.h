#pragma once

#include "LocalDb.h"
#include "TripExpenseStore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Trip tickets (TripInfo); key PersonelTypes + Tripdate + truckNumber + TimeTime. Texts are
// compared ignoring case and as given (callers trim where the window trims).
namespace TripStore {

struct Trip
{
    qint64 rowid = 0;
    QString PersonelTypes, Tripdate, truckNumber, TimeTime; // the key
    QString tripamount, coverdate, TPO, Cases, Particulars, Status, WT, TType, DS;
    double HS = 0;
    QString tripconsume, ECOde, Return, Driver;
    std::array<QString, 5> H; // H1 to H5

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("PersonelTypes"), row.PersonelTypes);
        f(QStringLiteral("Tripdate"), row.Tripdate);
        f(QStringLiteral("truckNumber"), row.truckNumber);
        f(QStringLiteral("TimeTime"), row.TimeTime);
        f(QStringLiteral("tripamount"), row.tripamount);
        f(QStringLiteral("coverdate"), row.coverdate);
        f(QStringLiteral("TPO"), row.TPO);
        f(QStringLiteral("Cases"), row.Cases);
        f(QStringLiteral("Particulars"), row.Particulars);
        f(QStringLiteral("Status"), row.Status);
        f(QStringLiteral("WT"), row.WT);
        f(QStringLiteral("TType"), row.TType);
        f(QStringLiteral("DS"), row.DS);
        f(QStringLiteral("HS"), row.HS);
        f(QStringLiteral("tripconsume"), row.tripconsume);
        f(QStringLiteral("ECOde"), row.ECOde);
        f(QStringLiteral("Return"), row.Return);
        f(QStringLiteral("Driver"), row.Driver);
        for (int i = 0; i < 5; ++i)
            f(QStringLiteral("H%1").arg(i + 1), row.H[size_t(i)]);
    }
};

// The first trip of that key; *ok is false when the table could not be read.
std::optional<Trip> find(const QString &personel, const QString &tripDate, const QString &plate,
                         const QString &tripNumber, bool *ok = nullptr);
// The first trip bearing that gate pass number (ECOde).
std::optional<Trip> findByGatePass(const QString &gatePass, bool *ok = nullptr);

// Adds the trip, or rewrites every column but the key of the first trip with its key.
LocalDb::Write save(const Trip &trip);
// The trip and its expenses together, or neither; the trip's write, Failed when either failed.
LocalDb::Write saveWithExpense(const Trip &trip, const TripExpenseStore::Expense &expense);

// ---- the trip lists ---------------------------------------------------------------------------

// A trip as the trip status list shows it: its rowid and the columns it reads.
struct StatusTrip
{
    qint64 rowid = 0;
    QString Tripdate, truckNumber, Particulars, Cases, ECOde;

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("Tripdate"), row.Tripdate);
        f(QStringLiteral("truckNumber"), row.truckNumber);
        f(QStringLiteral("Particulars"), row.Particulars);
        f(QStringLiteral("Cases"), row.Cases);
        f(QStringLiteral("ECOde"), row.ECOde);
    }
};

// A trip as the trip expense report shows it: the status list's columns and its amounts.
struct ListedTrip : StatusTrip
{
    QString tripamount, tripconsume, DS;
    double HS = 0;

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        StatusTrip::columns(row, f);
        f(QStringLiteral("tripamount"), row.tripamount);
        f(QStringLiteral("tripconsume"), row.tripconsume);
        f(QStringLiteral("DS"), row.DS);
        f(QStringLiteral("HS"), row.HS);
    }
};

// The trips of the given day texts ("MM/DD/YYYY"), day by day in the order given and, within a
// day, in stored order; with a plate only that truck's (ignoring case, as given).
QList<ListedTrip> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok = nullptr);
// The same trips with the status list's columns only.
QList<StatusTrip> statusOfDays(const QStringList &days, const std::optional<QString> &plate, bool *ok = nullptr);
// For each given gate pass number, in the order given, whether some trip bears it (ECOde,
// ignoring case). The table is read once.
QList<bool> gatePassesFound(const QStringList &gatePasses, bool *ok = nullptr);
// The trip kept under that rowid; *ok is false when the table could not be read.
std::optional<Trip> findById(qint64 rowid, bool *ok = nullptr);

// A listed trip is written only while the row under its rowid is still the trip shown: its date,
// plate, gate pass, customer and cases as they were listed (a trip deleted elsewhere hands its
// rowid to the next trip saved).
// Whether the listed trip is still stored; nothing when the table could not be read.
std::optional<bool> isStored(const StatusTrip &trip);
// Deletes the listed trip (Missing when it is gone, or its rowid now holds another trip).
LocalDb::Removal remove(const StatusTrip &trip);
// Gives the listed trip another date.
enum class DateChange { Changed, Missing, Failed };
DateChange setTripdate(const StatusTrip &trip, const QString &tripDate);

// Trip dates of every trip, or of one plate in one salary period, in stored order.
QStringList tripDates(bool *ok = nullptr);
QStringList tripDates(const QString &plate, const QString &period, bool *ok = nullptr);

} // namespace TripStore
