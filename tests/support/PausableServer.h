#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <vector>

#include "WarehouseConnection.h"

namespace TestSupport {

// A PostgreSQL server of the test's own on a free loopback port, which the test can pause
// (SIGSTOP on every server process: connections stay up, nothing answers) and resume. Whatever
// happens to the test, the server is resumed and stopped: by the destructor, or by a guard process
// that outlives a test process that died. The guard also resumes a server paused for a minute, so
// a call that waits on it ends (and the test fails) instead of hanging.
class PausableServer
{
public:
    PausableServer();
    ~PausableServer();
    PausableServer(const PausableServer &) = delete;
    PausableServer &operator=(const PausableServer &) = delete;

    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }
    // Values that log in to its database "postgres" (TermDbType "PostgreSQL", no password).
    WarehouseConnection::Values values() const;

    void pause();
    void resume();

private:
    bool run(const QString &program, const QStringList &arguments);
    std::vector<pid_t> serverProcesses() const;

    QTemporaryDir m_dir;
    QString m_bin;
    int m_port = 0;
    bool m_running = false;
    QString m_error;
    std::vector<pid_t> m_paused;
};

} // namespace TestSupport
