#pragma once

#include <QApplication>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "WarehouseConnection.h"

// Shared pieces of the tests: the test main, a temporary application folder and the
// PostgreSQL database that stands in for the warehouse program's SQL Server.
namespace TestSupport {

// Sets up fonts and the locale the same way for every test run.
void initApplication();

// A temporary application folder with bin/, bin/temp/, bin/certsoutput/ and Database/PICTURES/,
// made current for the lifetime of the object.
class TempAppFolder
{
public:
    TempAppFolder();
    ~TempAppFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;
    // Writes a text file under the folder (Latin-1), creating folders.
    void writeFile(const QString &relative, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The test PostgreSQL server given by the test command (PB_PG_HOST, PB_PG_PORT, PB_PG_USER,
// PB_PG_PASSWORD). available() is false when it is not given; tests then skip, unless
// PB_REQUIRE_PG is set, when they fail.
bool postgresAvailable();
bool postgresRequired();

// A fresh database on the test server with the warehouse objects (schema dbo: options,
// contractors, warehouses, carriers, forwarders, notes and items with their functions), empty.
// Dropped on destruction.
class WarehouseDb
{
public:
    WarehouseDb();
    ~WarehouseDb();
    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    // Connection values that reach it (TermDbType "PostgreSQL").
    WarehouseConnection::Values values() const;
    QString databaseName() const { return m_name; }
    // Runs statements on it through its own connection; false on the first failure.
    bool exec(const QString &sql);
    // A connection of the fixture itself, for checks.
    QSqlDatabase connection() const;

private:
    bool m_valid = false;
    QString m_name;
    QString m_error;
    QString m_connection;
};

// A loopback port the system hands out free (closed again at once).
int freeLoopbackPort();

// Statements of a script split at ';' ending a line, outside $$ bodies.
QStringList splitSqlScript(const QString &sql);

// The source folder of the tests' fixtures.
QString fixturePath(const QString &relative);

} // namespace TestSupport

#define PB_SKIP_WITHOUT_POSTGRES()                                                                   \
    do {                                                                                             \
        if (!TestSupport::postgresAvailable()) {                                                     \
            if (TestSupport::postgresRequired())                                                     \
                QFAIL("PB_REQUIRE_PG is set but the test PostgreSQL server is not given");          \
            QSKIP("no test PostgreSQL server (run the tests through scripts/test)");                 \
        }                                                                                            \
    } while (0)

// main() of a test executable: a QApplication set up as every test expects.
#define PB_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        QApplication app(argc, argv);                                                                \
        TestSupport::initApplication();                                                              \
        TestObject tc;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                   \
        return QTest::qExec(&tc, argc, argv);                                                        \
    }
