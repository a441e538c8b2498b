#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>

class QSqlQuery;

// The local trucking database: one SQLite file, "Database/PayrollBilling1.db" under the
// application folder, opened once per run.
//
// Opening creates a missing file (readable by its owner only), checks an existing one
// (readable, writable, not damaged), switches it to write-ahead logging with a busy timeout so
// that two running copies of the program can share it, and brings its tables up to date with
// the numbered scripts in migrations/ (recorded in PRAGMA user_version). A file that cannot be
// used is never written to: every later call fails at once, and failure() says why.
//
// Every connection has the collation UNICASE, which compares texts ignoring case for every
// letter ("Ñ" equals "ñ"); look-ups of plain ASCII values compare with SQLite's NOCASE, which
// gives the same answer and lets the NOCASE indexes serve them. Values are always bound; rows come back in stored (rowid) order and
// every query is read to its end, so no idle window holds a lock.
namespace LocalDb {

// The file of the current application folder.
QString filePath();

// Opens the file if that has not been tried yet for the current application folder; true when
// it can be used. The outcome is kept until the application folder changes or close() is called.
bool open();
// The open connection; not valid when the file cannot be used.
QSqlDatabase database();
// Why the file cannot be used, naming the file and the reason; empty when it can.
QString failure();
// Closes the file and forgets the outcome of the last open (tests switch folders).
void close();

// The number of the last table script; a file that is up to date has this user_version.
int schemaVersion();

using Conditions = QList<std::pair<QString, QVariant>>;
using Values = QList<std::pair<QString, QVariant>>;

// Rows (all columns and the rowid) of one table whose given columns equal the given values,
// texts compared ignoring case as given (callers trim where the window trims), in stored order.
// *ok is false when the table could not be read (then no rows).
QList<QSqlRecord> selectRows(const QString &table, const Conditions &where = {}, bool *ok = nullptr);
// The first such row; an empty record when there is none or the table could not be read.
QSqlRecord firstRow(const QString &table, const Conditions &where, bool *ok = nullptr);
// One column of every row, in stored order.
QStringList columnValues(const QString &table, const QString &column, bool *ok = nullptr);
// Whether the table holds a row with that rowid whose `shown` columns hold those values (after a
// write by rowid that changed nothing: gone or replaced, or refused); nothing when the table
// could not be read.
std::optional<bool> hasRow(const QString &table, qint64 rowid, const Conditions &shown = {});
// Any selection, its values bound in order, read to the end.
QList<QSqlRecord> query(const QString &sql, const QVariantList &values = {}, bool *ok = nullptr);
// The same for long lists: each row is handed to `row` as it is read, by position, without
// building a record. False when the selection failed (rows handed on before stay handed on).
bool forEachRow(const QString &sql, const QVariantList &values, const std::function<void(const QSqlQuery &)> &row);
// The rows of selectRows, only the given select list of each (as "rowid, a, b"), handed on as
// forEachRow does.
bool forEachSelected(const QString &table, const QString &selectList, const Conditions &where,
                     const std::function<void(const QSqlQuery &)> &row);

// Adds a row; returns its rowid, or -1 when the write failed.
qint64 insertRow(const QString &table, const Values &values);
// A window that lists rows keeps their rowids, but SQLite hands the rowid of a deleted last row
// to the next row added. So a listed row is written by rowid only while its `shown` columns
// (the key columns the window shows) still hold exactly the values it was listed with; another
// row that took over the rowid is left alone.
// Changes the given columns of the row with that rowid; false unless exactly that row changed.
bool updateRow(const QString &table, qint64 rowid, const Values &values, const Conditions &shown = {});
// Deletes the row with that rowid; false unless it was there and is gone.
bool deleteRow(const QString &table, qint64 rowid, const Conditions &shown = {});
// Any other statement, its values bound in order; returns the number of rows it changed, or
// -1 when it failed.
int exec(const QString &sql, const QVariantList &values = {});

// What a save did, and what a removal did.
enum class Write { Failed, Added, Updated, Kept };
enum class Removal { Failed, Missing, Deleted };

// Look-then-write, each in one transaction that holds the write lock from the look on, so
// another copy of the program cannot write the same key in between. Keys are compared as in
// selectRows.
// Changes the given columns of the first row whose key columns equal the key, or adds a row of
// the key and the values when there is none (Updated or Added).
Write saveFirst(const QString &table, const Conditions &key, const Values &values);
// Adds the row unless one whose columns equal `where` is stored (then Kept: nothing written).
Write addUnlessFound(const QString &table, const Conditions &where, const Values &row);
// Deletes the first row whose columns equal `where` (Missing when there is none).
Removal deleteFirst(const QString &table, const Conditions &where);

// A listed row written by rowid while its `shown` columns hold what was listed (updateRow,
// deleteRow); when nothing was written, whether it is no longer the row listed (Kept, Missing)
// or the write failed.
Write updateListed(const QString &table, qint64 rowid, const Values &values, const Conditions &shown);
Removal deleteListed(const QString &table, qint64 rowid, const Conditions &shown);

// The rowid of a row read by the functions above.
qint64 rowidOf(const QSqlRecord &row);
// A column of a row as text ("" for NULL).
QString text(const QSqlRecord &row, const QString &column);

// A write transaction: rows that belong together are written together or not at all. The
// first one takes the write lock at once (BEGIN IMMEDIATE, waiting up to the busy timeout), so
// a look-then-write cannot interleave with another copy of the program; one begun inside
// another is a savepoint of it. Rolls back unless committed.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

private:
    bool m_active = false;
    QString m_savepoint; // empty for the outermost transaction
};

} // namespace LocalDb
