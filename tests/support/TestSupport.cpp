/*
 * Provides shared test setup: a fixed locale and fonts, a throwaway application folder that
 * AppFolder points at, a free loopback port, a splitter for SQL scripts, and a throwaway
 * PostgreSQL database. WarehouseDb creates its database through a short-lived admin connection to
 * the server's postgres database. It then opens its own named connection to the new database and
 * runs the fixture schema through splitSqlScript. Any failing step leaves its text in m_error and
 * isValid() false. Its destructor closes that connection before dropping the database through
 * another admin connection.
 */
#include "TestSupport.h"

#include "AppFolder.h"
#include "Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

void initApplication()
{
    // Fixing the default locale keeps number and date text the same on every machine a test runs
    // on.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Fonts::install();
}

TempAppFolder::TempAppFolder()
    : m_previous(AppFolder::path())
{
    QDir d(m_dir.path());
    // Each sub-folder is made, parents included, before AppFolder is pointed at the folder, so
    // code reading it finds the whole layout at once.
    for (const char *sub : {"bin", "bin/temp", "bin/certsoutput", "bin/images", "Database", "Database/PICTURES"})
        d.mkpath(QLatin1String(sub));
    AppFolder::setPath(m_dir.path());
}

TempAppFolder::~TempAppFolder()
{
    AppFolder::setPath(QString());
}

QString TempAppFolder::file(const QString &relative) const
{
    // cleanPath folds ./, ../ and doubled slashes, so file("bin/../x") gives the folder's path
    // followed by /x.
    return QDir::cleanPath(m_dir.path() + u'/' + relative);
}

void TempAppFolder::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A file that cannot be opened is skipped without any report.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

int freeLoopbackPort()
{
    // Stays 1 when socket, bind or getsockname fails.
    int port = 1;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The zeroed sin_port asks the system to pick a free port on bind; getsockname then reads back
    // which port it chose.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool postgresAvailable()
{
    return !qEnvironmentVariableIsEmpty("PB_PG_PORT");
}

bool postgresRequired()
{
    return !qEnvironmentVariableIsEmpty("PB_REQUIRE_PG");
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(PB_FIXTURE_DIR) + u'/' + relative;
}

QStringList splitSqlScript(const QString &sql)
{
    QStringList out;
    QString current;
    bool inBody = false;
    for (const QString &raw : sql.split(u'\n')) {
        const QString line = raw.trimmed();
        // Outside a $$ body, blank lines and -- comment lines are dropped; inside a body they are
        // kept as written.
        if (!inBody && (line.startsWith(QStringLiteral("--")) || line.isEmpty()))
            continue;
        current += raw + u'\n';
        // An odd count of $$ on a line opens or closes a body. A line holding both ends, such as
        // AS $$ SELECT 1; $$; counts two, leaves the state alone and ends the statement at its
        // semicolon. For the lines AS $$, BEGIN x := 1;, END; and $$; the result is one statement,
        // because the two inner lines end in ; while inBody is true.
        if (raw.count(QStringLiteral("$$")) % 2 == 1)
            inBody = !inBody;
        if (!inBody && line.endsWith(u';')) {
            out.append(current.trimmed());
            current.clear();
        }
    }
    // Text after the last semicolon still becomes a final statement.
    if (!current.trimmed().isEmpty())
        out.append(current.trimmed());
    return out;
}

namespace {

WarehouseConnection::Values serverValues(const QString &database)
{
    WarehouseConnection::Values v;
    // The server value is the host and port joined by a comma, with the host falling back to
    // 127.0.0.1.
    v.server = qEnvironmentVariable("PB_PG_HOST", QStringLiteral("127.0.0.1")) + u',' + qEnvironmentVariable("PB_PG_PORT");
    v.userName = qEnvironmentVariable("PB_PG_USER");
    v.password = qEnvironmentVariable("PB_PG_PASSWORD");
    v.database = database;
    v.dbType = QStringLiteral("PostgreSQL");
    return v;
}

bool execOn(const QString &connection, const QString &sql, QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    for (const QString &statement : splitSqlScript(sql)) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral(" in: ") + statement.left(200);
            return false;
        }
    }
    return true;
}

} // namespace

WarehouseDb::WarehouseDb()
{
    if (!postgresAvailable()) {
        m_error = QStringLiteral("no test server");
        return;
    }
    // The name is pbt_ plus the random 64-bit number as 16 zero-padded lowercase hex digits, so it
    // can go unquoted into the SQL below.
    m_name = QStringLiteral("pbt_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    // The admin connection name carries the database name, so fixtures alive at the same time do
    // not share a connection name.
    const QString admin = QStringLiteral("pbtest_admin_") + m_name;
    int nativeError = 0;
    if (!WarehouseConnection::open(admin, serverValues(QStringLiteral("postgres")), 5, &nativeError, &m_error))
        return;
    {
        QSqlQuery q(QSqlDatabase::database(admin, false));
        if (!q.exec(QStringLiteral("CREATE DATABASE ") + m_name))
            m_error = q.lastError().text();
    }
    // The admin connection is closed whether or not CREATE DATABASE worked.
    WarehouseConnection::close(admin);
    if (!m_error.isEmpty())
        return;

    m_connection = QStringLiteral("pbtest_fixture_") + m_name;
    if (!WarehouseConnection::open(m_connection, values(), 5, &nativeError, &m_error))
        return;
    QFile schema(fixturePath(QStringLiteral("warehouse_schema.sql")));
    if (!schema.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("missing warehouse_schema.sql");
        return;
    }
    // Only a schema run in which every statement succeeds makes the fixture valid.
    m_valid = execOn(m_connection, QString::fromUtf8(schema.readAll()), &m_error);
}

WarehouseDb::~WarehouseDb()
{
    if (!m_connection.isEmpty())
        WarehouseConnection::close(m_connection);
    // Nothing was created when the name is empty; when the server is no longer given, no drop is
    // tried.
    if (m_name.isEmpty() || !postgresAvailable())
        return;
    const QString admin = QStringLiteral("pbtest_drop_") + m_name;
    if (WarehouseConnection::open(admin, serverValues(QStringLiteral("postgres")), 5)) {
        QSqlQuery q(QSqlDatabase::database(admin, false));
        // WITH (FORCE) ends any sessions still on the database, so they cannot make the drop fail.
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_name + QStringLiteral(" WITH (FORCE)"));
    }
    WarehouseConnection::close(admin);
}

WarehouseConnection::Values WarehouseDb::values() const
{
    return serverValues(m_name);
}

bool WarehouseDb::exec(const QString &sql)
{
    return execOn(m_connection, sql, &m_error);
}

QSqlDatabase WarehouseDb::connection() const
{
    return QSqlDatabase::database(m_connection, false);
}

} // namespace TestSupport
