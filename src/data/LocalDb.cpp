/*
 * Keeps one named SQLite connection for the process and builds every read and write on it. open()
 * runs openChecked once per file path and keeps the outcome in a static OpenState; database(),
 * failure() and every query go through open(), so a failed open is not retried until close() is
 * called or the path changes. openChecked checks or creates the file, registers the UNICASE
 * collation on the raw sqlite3 handle, verifies the file and runs the numbered scripts from the
 * resources. The query helpers bind every value and pick NOCASE or UNICASE per condition, while
 * the look-then-write functions and Transaction wrap their reads and writes in BEGIN IMMEDIATE or
 * in nested savepoints.
 */
#include "LocalDb.h"

#include "AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

// Q_INIT_RESOURCE declares a function, so it is called from here, outside namespace LocalDb; it
// registers the compiled resources that migrations() reads from :/data/migrations.
static void initDataResources()
{
    Q_INIT_RESOURCE(data);
}

namespace LocalDb {

namespace {

// Every function reaches the connection by this name, so the process holds at most one connection
// to the file.
const QString kConnection = QStringLiteral("dbPayroll");
// Passed to the driver as QSQLITE_BUSY_TIMEOUT: a statement waits up to five seconds for another
// copy's lock before it fails.
constexpr int kBusyTimeoutMs = 5000;

// The outcome of the last open, for the file it was tried on.
struct OpenState
{
    bool tried = false;
    bool usable = false;
    QString path;
    QString failure;
};

// One state for the whole process, shared by open(), failure() and close().
OpenState &state()
{
    static OpenState s;
    return s;
}

// SQLite collation callback: the texts arrive as UTF-8 bytes with lengths and no terminator, are
// folded to a common case and compared; the sign of the result orders them. The first argument is
// the user data, registered as nullptr.
int compareIgnoringCase(void *, int lenA, const void *a, int lenB, const void *b)
{
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), lenA).toCaseFolded();
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lenB).toCaseFolded();
    return sa.compare(sb);
}

// The QSQLITE driver exposes its sqlite3* inside a QVariant; the type name is checked before the
// pointer is read, and nullptr comes back when there is no driver or handle.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// Statements of a script, split at ';' ending a line; comment lines are skipped.
QStringList statementsOf(const QString &sql)
{
    QStringList out;
    QString current;
    for (const QString &raw : sql.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("--")))
            continue;
        current += raw + u'\n';
        if (line.endsWith(u';')) {
            out.append(current.trimmed());
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out.append(current.trimmed());
    return out;
}

struct Migration
{
    // Taken from the file name before the first '_': "003_trips.sql" gives 3; a name without a
    // leading number gives 0.
    int number = 0;
    QString sql;
};

// Scripts come in file-name order, so numbers follow that order only when the names sort alike
// (002 before 010). A file that cannot be opened is left out.
QList<Migration> migrations()
{
    initDataResources();
    QList<Migration> out;
    const QDir dir(QStringLiteral(":/data/migrations"));
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        out.append({name.section(u'_', 0, 0).toInt(), QString::fromUtf8(f.readAll())});
    }
    return out;
}

bool run(QSqlDatabase &db, const QString &sql, QString *error = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// Brings the tables up to the last script, one transaction per script.
bool migrate(QSqlDatabase &db, QString *error)
{
    // The version is what the last committed script recorded; a new file reads 0.
    QSqlQuery v(db);
    if (!v.exec(QStringLiteral("PRAGMA user_version")) || !v.next()) {
        *error = v.lastError().text();
        return false;
    }
    const int version = v.value(0).toInt();
    // Ends the read statement so that BEGIN and COMMIT below do not run with it still open.
    v.finish();
    // Example: user_version 2 with scripts 1 to 4 runs 3 and then 4. A script numbered 0 or at or
    // below the version is never run.
    for (const Migration &m : migrations()) {
        if (m.number <= version)
            continue;
        if (!run(db, QStringLiteral("BEGIN IMMEDIATE"), error))
            return false;
        bool ok = true;
        for (const QString &statement : statementsOf(m.sql)) {
            if (!run(db, statement, error)) {
                ok = false;
                break;
            }
        }
        ok = ok && run(db, QStringLiteral("PRAGMA user_version = %1").arg(m.number), error)
            && run(db, QStringLiteral("COMMIT"), error);
        // The failing script is rolled back and migration stops; scripts committed before it stay.
        if (!ok) {
            run(db, QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

// Why an existing file cannot be used, before anything opens it; empty when it can.
QString fileProblem(const QString &path)
{
    // A missing folder is reported here because the file could not be created in it; a missing
    // file is fine, openChecked creates it.
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return QStringLiteral("its folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return QStringLiteral("it is not a file.");
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read.");
    // A file marked read-only stays unwritten, also for an account the system would let write it.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & anyWrite))
        return QStringLiteral("the file is read-only.");
    return QString();
}

// A new, empty file that only its owner can read and write.
QString createOwnerOnly(const QString &path)
{
    QFile f(path);
    // NewOnly fails when the file appeared since the check, so a file created by another copy is
    // never truncated.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("the file cannot be created (%1).").arg(f.errorString());
    f.close();
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QStringLiteral("the file's permissions cannot be set (%1).").arg(f.errorString());
    return QString();
}

// Opens and checks the file; returns the reason it cannot be used, empty when it can.
QString openChecked(const QString &path)
{
    // The file checks come before SQLite opens the path, since opening alone would create a
    // missing file with default permissions.
    QString problem = fileProblem(path);
    if (!problem.isEmpty())
        return problem;
    const bool created = !QFileInfo::exists(path);
    if (created) {
        problem = createOwnerOnly(path);
        if (!problem.isEmpty())
            return problem;
    }

    // database(name, false) hands back the registered connection without opening it, so its name
    // and options can be set first.
    QSqlDatabase db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return QStringLiteral("the file cannot be opened (%1).").arg(db.lastError().text());
    sqlite3 *handle = handleOf(db);
    // Registered before the check and the scripts, since any statement or index naming COLLATE
    // UNICASE fails on a connection without it.
    if (!handle || sqlite3_create_collation(handle, "UNICASE", SQLITE_UTF8, nullptr, compareIgnoringCase) != SQLITE_OK)
        return QStringLiteral("the file cannot be opened.");
    // sqlite3_db_readonly returns 1 for a read-only file, 0 for a writable one and -1 when "main"
    // is not attached.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return QStringLiteral("the file is read-only.");

    QSqlQuery check(db);
    // quick_check returns the single row "ok" for a sound file, otherwise rows that describe
    // problems; only the first one is read.
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return QStringLiteral("the file is damaged or is not a database (%1).").arg(check.lastError().text());
    const QString verdict = check.value(0).toString();
    // Ends the statement so that the WAL switch and the migrations do not run with it open.
    check.finish();
    if (verdict != QStringLiteral("ok"))
        return QStringLiteral("the file is damaged (%1).").arg(verdict);

    // Readers then never block the writer of another copy of the program. Where the file
    // system cannot keep the log the file stays in its own mode and still works.
    run(db, QStringLiteral("PRAGMA journal_mode = WAL"));

    QString error;
    // Runs after the integrity check, so scripts are never applied to a damaged file.
    if (!migrate(db, &error))
        return QStringLiteral("its tables cannot be created or updated (%1).").arg(error);
    return QString();
}

void closeConnection()
{
    if (!QSqlDatabase::contains(kConnection))
        return;
    {
        // The copy lives in its own scope because Qt's removeDatabase wants no QSqlDatabase for
        // that name left alive.
        QSqlDatabase db = QSqlDatabase::database(kConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
}

// A text of plain ASCII equals another ignoring case under NOCASE exactly as under UNICASE
// (but for the Kelvin sign and the long s, which fold to "k" and "s"), and SQLite's own NOCASE
// can serve an index that any other SQLite client can still write; other values need UNICASE.
bool plainAscii(const QVariant &value)
{
    // A number or null binds as itself and is compared with UNICASE.
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Example: {{"EName","Ana"},{"ECode","Ñ1"}} gives " WHERE EName = ? COLLATE NOCASE AND ECode = ?
// COLLATE UNICASE"; no conditions give an empty string, so every row matches.
QString whereClause(const Conditions &where)
{
    if (where.isEmpty())
        return QString();
    QStringList parts;
    for (const auto &c : where)
        parts.append(c.first + (plainAscii(c.second) ? QStringLiteral(" = ? COLLATE NOCASE")
                                                     : QStringLiteral(" = ? COLLATE UNICASE")));
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// "Return" is a keyword of SQL and a column of TripInfo.
QString column(const QString &name)
{
    // Only "Return", in any case, gets quoted; every other name is used as given.
    return name.compare(QStringLiteral("Return"), Qt::CaseInsensitive) == 0 ? u'"' + name + u'"' : name;
}

// Values are bound by position, in the order of the '?' marks.
bool prepared(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

QVariantList valuesOf(const Conditions &pairs)
{
    QVariantList out;
    for (const auto &p : pairs)
        out.append(p.second);
    return out;
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

QString filePath()
{
    return AppFolder::file(QStringLiteral("Database/PayrollBilling1.db"));
}

bool open()
{
    OpenState &s = state();
    const QString path = filePath();
    // Only a change of path (a new application folder) or close() starts a new attempt.
    if (s.tried && s.path == path)
        return s.usable;
    closeConnection();
    s.tried = true;
    s.path = path;
    const QString problem = openChecked(path);
    s.usable = problem.isEmpty();
    s.failure = s.usable ? QString()
                         : QStringLiteral("The local database %1 cannot be used: %2")
                               .arg(QDir::toNativeSeparators(path), problem);
    // A failed open leaves no connection, so database() is invalid and every later read or write
    // fails at once.
    if (!s.usable)
        closeConnection();
    return s.usable;
}

QSqlDatabase database()
{
    if (!open())
        return QSqlDatabase();
    return QSqlDatabase::database(kConnection, false);
}

QString failure()
{
    // open() runs first, so the reason is there even when nothing opened the file before.
    open();
    return state().failure;
}

void close()
{
    closeConnection();
    // Clears the kept outcome, so the next open() tries the file again.
    state() = OpenState();
}

int schemaVersion()
{
    const QList<Migration> all = migrations();
    // The number of the last script in name order; 0 when there are none.
    return all.isEmpty() ? 0 : all.last().number;
}

QList<QSqlRecord> query(const QString &sql, const QVariantList &values, bool *ok)
{
    QList<QSqlRecord> rows;
    const bool read = forEachRow(sql, values, [&rows](const QSqlQuery &q) { rows.append(q.record()); });
    // *ok carries forEachRow's answer, including a failure after some rows were already collected.
    setOk(ok, read);
    return rows;
}

bool forEachRow(const QString &sql, const QVariantList &values, const std::function<void(const QSqlQuery &)> &row)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // Forward-only lets the driver drop each row once it has been read.
    q.setForwardOnly(true);
    if (!prepared(q, sql, values))
        return false;
    while (q.next())
        row(q);
    // next() is false both at the end and on an error; lastError tells the two apart.
    return q.lastError().type() == QSqlError::NoError;
}

QList<QSqlRecord> selectRows(const QString &table, const Conditions &where, bool *ok)
{
    // "rowid AS rowid" gives the column the name that rowidOf reads.
    return query(QStringLiteral("SELECT rowid AS rowid, * FROM ") + table + whereClause(where)
                     + QStringLiteral(" ORDER BY rowid"),
                 valuesOf(where), ok);
}

bool forEachSelected(const QString &table, const QString &selectList, const Conditions &where,
                     const std::function<void(const QSqlQuery &)> &row)
{
    return forEachRow(QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + table + whereClause(where)
                          + QStringLiteral(" ORDER BY rowid"),
                      valuesOf(where), row);
}

QSqlRecord firstRow(const QString &table, const Conditions &where, bool *ok)
{
    const QList<QSqlRecord> rows = query(QStringLiteral("SELECT rowid AS rowid, * FROM ") + table + whereClause(where)
                                             + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                         valuesOf(where), ok);
    // No row and a failed read both give an empty record; only *ok tells them apart.
    return rows.isEmpty() ? QSqlRecord() : rows.first();
}

namespace {

// " WHERE rowid = ?" and the shown columns, each holding exactly its value; its values are
// appended to `binds`.
QString rowidAndShown(qint64 rowid, const Conditions &shown, QVariantList &binds)
{
    // Example: rowid 7 and {{"EName","Ana"}} give " WHERE rowid = ? AND EName IS ?" with binds [7,
    // "Ana"]; IS lets a listed NULL match a stored NULL, which "=" would not.
    QString where = QStringLiteral(" WHERE rowid = ?");
    binds.append(rowid);
    for (const auto &c : shown) {
        where += QStringLiteral(" AND ") + column(c.first) + QStringLiteral(" IS ?");
        binds.append(c.second);
    }
    return where;
}

} // namespace

std::optional<bool> hasRow(const QString &table, qint64 rowid, const Conditions &shown)
{
    bool ok = false;
    QVariantList binds;
    const QString where = rowidAndShown(rowid, shown, binds);
    const bool found = !query(QStringLiteral("SELECT rowid FROM ") + table + where, binds, &ok).isEmpty();
    // A failed read gives nothing rather than false, so callers cannot take it for a vanished row.
    return ok ? std::optional<bool>(found) : std::nullopt;
}

QStringList columnValues(const QString &table, const QString &col, bool *ok)
{
    QStringList out;
    for (const QSqlRecord &r : query(QStringLiteral("SELECT ") + column(col) + QStringLiteral(" FROM ") + table
                                         + QStringLiteral(" ORDER BY rowid"),
                                     {}, ok))
        out.append(r.value(0).toString());
    return out;
}

int exec(const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return -1;
    QSqlQuery q(db);
    if (!prepared(q, sql, values))
        return -1;
    // The number of rows that the statement changed.
    return q.numRowsAffected();
}

qint64 insertRow(const QString &table, const Values &values)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return -1;
    QStringList cols, marks;
    for (const auto &v : values) {
        cols.append(column(v.first));
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery q(db);
    if (!prepared(q, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(u',')
                         + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                  valuesOf(values)))
        return -1;
    // The rowid of the added row, taken from the connection.
    return q.lastInsertId().toLongLong();
}

bool updateRow(const QString &table, qint64 rowid, const Values &values, const Conditions &shown)
{
    QStringList sets;
    for (const auto &v : values)
        sets.append(column(v.first) + QStringLiteral(" = ?"));
    QVariantList binds = valuesOf(values);
    const QString where = rowidAndShown(rowid, shown, binds);
    // Exactly one row must change: zero rows (gone, replaced, no longer showing those values) and
    // a failed statement both give false.
    return exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u',') + where, binds) == 1;
}

bool deleteRow(const QString &table, qint64 rowid, const Conditions &shown)
{
    QVariantList binds;
    const QString where = rowidAndShown(rowid, shown, binds);
    return exec(QStringLiteral("DELETE FROM ") + table + where, binds) == 1;
}

namespace {

// Look-then-write: `act` gets the first row of `where` (an empty record when there is none) inside
// a transaction that holds the write lock from the look on, and answers what it did; that is
// committed unless it is `failed`.
template <class Outcome, class Act>
Outcome lookThenWrite(const QString &table, const Conditions &where, Outcome failed, Act &&act)
{
    // Every early return rolls back through the destructor, so a failed look leaves nothing
    // written.
    Transaction transaction;
    if (!transaction.isActive())
        return failed;
    bool ok = false;
    const QSqlRecord found = firstRow(table, where, &ok);
    if (!ok)
        return failed;
    const Outcome outcome = act(found);
    // A Kept or Missing outcome commits a transaction that wrote nothing; only a failure of act or
    // of the commit gives `failed`.
    return outcome != failed && transaction.commit() ? outcome : failed;
}

} // namespace

Write saveFirst(const QString &table, const Conditions &key, const Values &values)
{
    // Example: key {{"EName","ana"}} against a stored "Ana" updates that row and leaves its name
    // as stored; with no match the new row gets the key columns first and then the values.
    return lookThenWrite(table, key, Write::Failed, [&](const QSqlRecord &found) {
        if (!found.isEmpty())
            return updateRow(table, rowidOf(found), values) ? Write::Updated : Write::Failed;
        Values row = key;
        row.append(values);
        return insertRow(table, row) > 0 ? Write::Added : Write::Failed;
    });
}

Write addUnlessFound(const QString &table, const Conditions &where, const Values &row)
{
    return lookThenWrite(table, where, Write::Failed, [&](const QSqlRecord &found) {
        if (!found.isEmpty())
            return Write::Kept;
        return insertRow(table, row) > 0 ? Write::Added : Write::Failed;
    });
}

Removal deleteFirst(const QString &table, const Conditions &where)
{
    return lookThenWrite(table, where, Removal::Failed, [&](const QSqlRecord &found) {
        if (found.isEmpty())
            return Removal::Missing;
        return deleteRow(table, rowidOf(found)) ? Removal::Deleted : Removal::Failed;
    });
}

Write updateListed(const QString &table, qint64 rowid, const Values &values, const Conditions &shown)
{
    if (updateRow(table, rowid, values, shown))
        return Write::Updated;
    // Kept only when the read succeeded and no row with those shown values is left; a failed read,
    // or a row still present that the update did not change, gives Failed.
    return hasRow(table, rowid, shown) == false ? Write::Kept : Write::Failed;
}

Removal deleteListed(const QString &table, qint64 rowid, const Conditions &shown)
{
    if (deleteRow(table, rowid, shown))
        return Removal::Deleted;
    return hasRow(table, rowid, shown) == false ? Removal::Missing : Removal::Failed;
}

qint64 rowidOf(const QSqlRecord &row)
{
    // 0 when the record has no "rowid" column.
    return row.value(QStringLiteral("rowid")).toLongLong();
}

QString text(const QSqlRecord &row, const QString &col)
{
    return row.value(col).toString();
}

// ---- transactions ------------------------------------------------------------------------------

Transaction::Transaction()
{
    QSqlDatabase db = database();
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return;
    // Autocommit on means no transaction is open, so this one is the outermost and takes the write
    // lock at once.
    if (sqlite3_get_autocommit(handle)) {
        m_active = run(db, QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    // Inside an open transaction each nested one gets a savepoint named from a counter shared by
    // the process, so two never share a name.
    static quint64 counter = 0;
    m_savepoint = QStringLiteral("sp%1").arg(++counter);
    // A failed begin leaves the object inactive: commit() returns false and the destructor does
    // nothing.
    m_active = run(db, QStringLiteral("SAVEPOINT ") + m_savepoint);
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    // Cleared first, so after a failed commit the destructor does not roll back a second time.
    m_active = false;
    QSqlDatabase db = database();
    if (run(db, m_savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_savepoint))
        return true;
    // A failed COMMIT can leave the transaction open, so it is rolled back; a savepoint is rolled
    // back to its start and released, which keeps the outer transaction going.
    if (m_savepoint.isEmpty())
        run(db, QStringLiteral("ROLLBACK"));
    else
        run(db, QStringLiteral("ROLLBACK TO ") + m_savepoint) && run(db, QStringLiteral("RELEASE ") + m_savepoint);
    return false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    QSqlDatabase db = database();
    if (m_savepoint.isEmpty())
        run(db, QStringLiteral("ROLLBACK"));
    else if (run(db, QStringLiteral("ROLLBACK TO ") + m_savepoint))
        run(db, QStringLiteral("RELEASE ") + m_savepoint);
}

} // namespace LocalDb
