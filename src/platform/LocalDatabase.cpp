/*
 * Opens a named SQLite connection, registers a case-folding collation on its raw handle and runs
 * the schema script statement by statement inside a DbTransaction. The transaction rolls back on
 * destruction unless commit() succeeded. A failure at any step gives back an invalid database.
 */
#include "LocalDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

namespace {

// SQLite passes UTF-8 bytes with lengths, not terminated; both sides are case-folded and compared,
// giving a negative, zero or positive result.
int compareIgnoringCase(void *, int lenA, const void *a, int lenB, const void *b)
{
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), lenA).toCaseFolded();
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lenB).toCaseFolded();
    return sa.compare(sb);
}

// A statement ends at a line whose trimmed text ends with ';', so a ';' inside a line does not
// split; lines starting with "--" are dropped and trailing text without ';' still runs.
QStringList statementsOf(const QString &sql)
{
    QStringList out;
    QString current;
    const QStringList lines = sql.split(u'\n');
    for (const QString &raw : lines) {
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

} // namespace

bool LocalDatabase::registerCollation(QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    // The handle is only cast after the driver reports it as a sqlite3 pointer.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *handle = *static_cast<sqlite3 *const *>(v.constData());
    if (!handle)
        return false;
    return sqlite3_create_collation(handle, "UNICASE", SQLITE_UTF8, nullptr, compareIgnoringCase) == SQLITE_OK;
}

bool LocalDatabase::runScript(QSqlDatabase &db, const QString &sql, QString *error)
{
    for (const QString &statement : statementsOf(sql)) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

QSqlDatabase LocalDatabase::open(const QString &connectionName, const QString &filePath, const QString &schemaSql)
{
    // An existing connection of that name is reused and closed first, so the new file name takes
    // effect.
    QSqlDatabase db = QSqlDatabase::contains(connectionName) ? QSqlDatabase::database(connectionName, false)
                                                             : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (db.isOpen())
        db.close();
    db.setDatabaseName(filePath);
    if (!QFileInfo(filePath).absoluteDir().exists())
        return QSqlDatabase();
    if (!db.open())
        return QSqlDatabase();
    registerCollation(db);
    // The script creates only what is missing ("CREATE TABLE IF NOT EXISTS"), in one transaction.
    DbTransaction tx(db);
    if (!runScript(db, schemaSql) || !tx.commit()) {
        db.close();
        return QSqlDatabase();
    }
    return db;
}

DbTransaction::DbTransaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    // m_active stays false when the database is closed or no transaction starts; commit() then
    // reports false.
    m_active = m_db.isOpen() && m_db.transaction();
}

DbTransaction::~DbTransaction()
{
    if (m_active)
        rollback();
}

bool DbTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    if (m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

void DbTransaction::rollback()
{
    if (m_active) {
        m_active = false;
        m_db.rollback();
    }
}
