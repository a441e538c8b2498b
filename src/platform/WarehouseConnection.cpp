/*
 * Builds ODBC connection strings from configured values and manages named Qt SQL connections whose
 * statements run under a time limit. For each name, open registers a plain QODBC connection under
 * the name plus "/odbc", wrapped by a TimedSqlDriver that is registered under the name itself.
 * Later opens of an existing wrapped connection reuse the pair and only change its settings. close
 * removes both connections, the wrapper first, and isConnected checks by running a query.
 */
#include "WarehouseConnection.h"

#include "TimedSqlDriver.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Refusing these characters keeps a typed value from ending its keyword or opening a braced value.
bool safeValue(const QString &v)
{
    return !v.contains(u';') && !v.contains(u'{') && !v.contains(u'}');
}

QString braced(const QString &v)
{
    QString inner = v;
    // A closing brace inside is doubled so it cannot end the quoted value: "a}b" becomes "{a}}b}".
    inner.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + inner + u'}';
}

void splitServer(const QString &server, QString *host, QString *port)
{
    const QString s = server.trimmed();
    // The lazy host with the end anchor splits at the first ',' or ':' that is followed only by
    // digits to the end. Examples: "db,1500" and "db:1500" give host "db" and port "1500", while
    // "db\inst" has no port.
    static const QRegularExpression withPort(QStringLiteral("^(.*?)[,:](\\d+)$"));
    const auto m = withPort.match(s);
    if (m.hasMatch()) {
        *host = m.captured(1).trimmed();
        *port = m.captured(2);
    } else {
        *host = s;
        port->clear();
    }
}

// The ODBC connection that runs a named connection under its time limit.
QString odbcConnectionName(const QString &connectionName)
{
    return connectionName + QStringLiteral("/odbc");
}

} // namespace

bool WarehouseConnection::isPostgres(const QString &dbType)
{
    return dbType.trimmed().compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0;
}

int WarehouseConnection::statementTimeOut(const QString &configured)
{
    bool ok = false;
    const int seconds = configured.trimmed().toInt(&ok);
    // Empty, non-numeric, zero or negative text gives the default of 15; " 30 " gives 30.
    return ok && seconds > 0 ? seconds : kDefaultStatementTimeOut;
}

QString WarehouseConnection::odbcConnectionString(const Values &values, QString *error)
{
    if (!safeValue(values.server) || !safeValue(values.database) || !safeValue(values.userName)) {
        if (error)
            *error = QStringLiteral("The server, database and user name may not contain ';', '{' or '}'.");
        return QString();
    }
    QString host, port;
    splitServer(values.server, &host, &port);
    QString s;
    if (isPostgres(values.dbType)) {
        s = QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=") + host + u';';
        if (!port.isEmpty())
            s += QStringLiteral("PORT=") + port + u';';
    } else {
        s = QStringLiteral("DRIVER={FreeTDS};SERVER=") + host + u';';
        // SQL Server without a port goes to 1433, while PostgreSQL without one gets no PORT
        // keyword at all.
        s += QStringLiteral("PORT=") + (port.isEmpty() ? QStringLiteral("1433") : port) + u';';
        s += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
    }
    s += QStringLiteral("DATABASE=") + values.database + u';';
    s += QStringLiteral("UID=") + values.userName + u';';
    s += QStringLiteral("PWD=") + braced(values.password) + u';';
    return s;
}

bool WarehouseConnection::open(const QString &connectionName, const Values &values, int loginTimeoutSeconds,
                               int *errorNumber, QString *errorText)
{
    if (errorNumber)
        *errorNumber = 0;
    QString refused;
    const QString cs = odbcConnectionString(values, &refused);
    if (cs.isEmpty()) {
        if (errorText)
            *errorText = refused;
        return false;
    }
    const int statementSeconds = statementTimeOut(values.timeOut);
    // The lookup does not open anything. An unknown name yields an invalid database whose driver
    // is no TimedSqlDriver, so both a new name and one registered some other way take the setup
    // branch.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    auto *timed = qobject_cast<TimedSqlDriver *>(db.driver());
    if (!timed) {
        // The local copy is dropped before close, so no handle to the old connection remains while
        // it is removed.
        db = QSqlDatabase();
        close(connectionName);
        const QString odbc = odbcConnectionName(connectionName);
        // The timed driver wraps a fresh QODBC connection under the derived name; adding a
        // database with a driver makes that database own the driver.
        timed = new TimedSqlDriver(QSqlDatabase::addDatabase(QStringLiteral("QODBC"), odbc), statementSeconds);
        db = QSqlDatabase::addDatabase(timed, connectionName);
    }
    // An open connection is closed first, so the new string, options and time-out take effect when
    // it opens.
    if (db.isOpen())
        db.close();
    timed->setTimeOutSeconds(statementSeconds);
    db.setDatabaseName(cs);
    // The login seconds serve as both the login and the connection time-out.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                             .arg(loginTimeoutSeconds));
    if (db.open())
        return true;
    const QSqlError e = db.lastError();
    // A native code that is not a number becomes 0 through toInt.
    if (errorNumber)
        *errorNumber = e.nativeErrorCode().toInt();
    if (errorText)
        *errorText = e.text();
    return false;
}

bool WarehouseConnection::isConnected(const QString &connectionName)
{
    // Checking contains first avoids looking up a name that was never registered.
    if (!QSqlDatabase::contains(connectionName))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isOpen())
        return false;
    // A real round trip is made, so a connection the server has dropped reads as lost.
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1"));
}

void WarehouseConnection::close(const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
    // The ODBC connection goes after the driver that ran it.
    QSqlDatabase::removeDatabase(odbcConnectionName(connectionName));
}
