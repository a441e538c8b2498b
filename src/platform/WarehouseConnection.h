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
    QString timeOut; // the configuration's TermTimeOut: seconds a statement may wait for the server
};

bool isPostgres(const QString &dbType);

// A statement waits this long for the server when the configuration gives no time-out.
constexpr int kDefaultStatementTimeOut = 15;
// The seconds of a configured time-out: a positive whole number, else the default.
int statementTimeOut(const QString &configured);

// The ODBC connection string of the values. Server, database and user name may not hold ';',
// '{' or '}' (no typed value may add a keyword); the password is brace-quoted. Returns the empty
// text and sets *error when a value is refused.
QString odbcConnectionString(const Values &values, QString *error = nullptr);

// Opens the named connection with a login time-out in seconds. Every call on it that waits for
// the server (statements, fetching rows, transactions) fails after the values' statement time-out,
// counted here, and the connection then counts as lost (TimedSqlDriver). On failure *errorNumber
// gets the driver's native error number (0 when there is none) and *errorText its text.
bool open(const QString &connectionName, const Values &values, int loginTimeoutSeconds,
          int *errorNumber = nullptr, QString *errorText = nullptr);

// True when the connection is open and "SELECT 1" runs on it.
bool isConnected(const QString &connectionName);

// Closes and forgets the named connection.
void close(const QString &connectionName);

} // namespace WarehouseConnection
