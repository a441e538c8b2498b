#pragma once

#include <QSqlDatabase>
#include <QString>

// The local database file (SQLite through Qt Sql). Every connection gets the collation
// UNICASE, which compares texts ignoring case for every letter (not only ASCII), so a lookup
// "col = ? COLLATE UNICASE" finds "Ñ" for "ñ".
namespace LocalDatabase {

// Opens (and, when the file is missing, creates with the schema script) the database file under
// the named connection. An existing file is used as it stands; a missing table of the script is
// added to it. Returns an invalid database when the file cannot be opened.
QSqlDatabase open(const QString &connectionName, const QString &filePath, const QString &schemaSql);

// Runs the statements of a script separated by ';' at line ends. Returns false at the first failure.
bool runScript(QSqlDatabase &db, const QString &sql, QString *error = nullptr);

// Registers UNICASE on an open SQLite connection (done by open()).
bool registerCollation(QSqlDatabase &db);

} // namespace LocalDatabase

// A transaction that rolls back unless committed: rows that belong together are written
// together or not at all.
class DbTransaction
{
public:
    explicit DbTransaction(QSqlDatabase db);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
};
