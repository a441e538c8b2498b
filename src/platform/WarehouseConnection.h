#pragma once

#include <QSqlDatabase>
#include <QString>

// Connections to the warehouse program's SQL Server database over ODBC. The database type picks
// the ODBC driver: "PostgreSQL" the PostgreSQL driver (tests and the demo), anything else FreeTDS
// for SQL Server. SQL text is written once for both servers (unquoted identifiers, objects in
// schema dbo, '?' parameters, dates bound as date-time values).
namespace WarehouseConnection {

struct Values
{
    QString server; // "host", "host,port" or "host:port" (SQL Server "host\instance" too)
    QString userName;
    QString password;
    QString database;
    QString dbType; // the configuration's TermDbType
};

bool isPostgres(const QString &dbType);

// The ODBC connection string of the values. Server, database and user name may not hold ';',
// '{' or '}' (no typed value may add a keyword); the password is brace-quoted. Returns the empty
// text and sets *error when a value is refused.
QString odbcConnectionString(const Values &values, QString *error = nullptr);

// Opens the named connection with a login time-out in seconds. On failure *errorNumber gets the
// driver's native error number (0 when there is none) and *errorText its text.
bool open(const QString &connectionName, const Values &values, int loginTimeoutSeconds,
          int *errorNumber = nullptr, QString *errorText = nullptr);

// True when the connection is open and "SELECT 1" runs on it.
bool isConnected(const QString &connectionName);

// Closes and forgets the named connection.
void close(const QString &connectionName);

} // namespace WarehouseConnection
