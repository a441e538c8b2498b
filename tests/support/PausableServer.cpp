/*
 * Runs a private PostgreSQL server for a test and lets it freeze and thaw that server. The
 * constructor picks the newest installed server programs and makes data and socket folders in a
 * temporary folder. It then launches a detached guard script and runs initdb and pg_ctl start; any
 * failure is kept in m_error and leaves m_running false. pause finds the postmaster and its direct
 * children and lists their ids in the "paused" file the guard reads, then stops them with SIGSTOP.
 * resume continues them and deletes that file, and the destructor resumes before stopping the
 * server.
 */
#include "PausableServer.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QVersionNumber>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// The superuser that initdb creates with trust authentication, so values() needs no password.
const char *const kUser = "pbpause";

// postgres refuses to run as root: as root the server runs as the postgres account.
bool asRoot()
{
    return ::geteuid() == 0;
}

// Picks the highest version folder that has bin/pg_ctl; with folders "14" and "16" it gives
// ".../16/bin". It gives empty text when there are none.
QString newestPostgresBin()
{
    QString best;
    QVersionNumber bestVersion;
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    for (const QString &v : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber n = QVersionNumber::fromString(v);
        if (QFile::exists(lib.filePath(v + QStringLiteral("/bin/pg_ctl"))) && n > bestVersion) {
            best = lib.filePath(v + QStringLiteral("/bin"));
            bestVersion = n;
        }
    }
    return best;
}

// Runs after the test process: resumes and stops the server it left behind, removes its folder.
// While the test lives it resumes a server paused for a minute. The test removes the "paused"
// file whenever it resumes, so each look at it may find it gone: a failed look means "not
// paused", never an error (a failed arithmetic expansion would end the watch and stop the server).
const char *const kGuard = R"(
test_pid=$1 dir=$2 pg_ctl=$3 as_postgres=$4
as_server() { if [ "$as_postgres" = 1 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi; }
paused_for_a_minute() {
  local since
  since=$(stat -c %Y "$dir/paused" 2>/dev/null) && [ -n "$since" ] || return 1
  [ $(( $(date +%s) - since )) -ge 60 ]
}
resume_paused() { kill -CONT $(cat "$dir/paused" 2>/dev/null) 2>/dev/null; }
while [ -d "$dir" ] && kill -0 "$test_pid" 2>/dev/null; do
  if paused_for_a_minute; then
    resume_paused; rm -f "$dir/paused"
  fi
  sleep 0.5
done
[ -d "$dir" ] || exit 0
resume_paused
as_server "$pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
rm -rf "$dir"
)";

} // namespace

PausableServer::PausableServer()
{
    m_bin = newestPostgresBin();
    // Either failure gives the same message, and m_bin empty later tells the destructor nothing
    // was started.
    if (m_bin.isEmpty() || !m_dir.isValid()) {
        m_error = QStringLiteral("no PostgreSQL server programs under /usr/lib/postgresql");
        return;
    }
    const QString dir = m_dir.path();
    QDir(dir).mkpath(QStringLiteral("data"));
    QDir(dir).mkpath(QStringLiteral("sock"));
    // Mode 0755 lets the postgres account pass through the folder when the server runs as that
    // account.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (asRoot()) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw) {
            m_error = QStringLiteral("no postgres account");
            return;
        }
        for (const char *sub : {"data", "sock"})
            if (::chown(QFile::encodeName(dir + u'/' + QLatin1String(sub)).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                m_error = QStringLiteral("cannot hand the data folder to the postgres account");
                return;
            }
    }
    // The guard gets its own session. Its arguments become $0 "pb-pause-guard", then $1 the test's
    // pid, $2 the folder, $3 pg_ctl and $4 the account flag. It starts before initdb, so a test
    // that dies during set-up is still cleaned up.
    QProcess::startDetached(QStringLiteral("setsid"),
                            {QStringLiteral("bash"), QStringLiteral("-c"), QString::fromLatin1(kGuard),
                             QStringLiteral("pb-pause-guard"), QString::number(QCoreApplication::applicationPid()),
                             dir, m_bin + QStringLiteral("/pg_ctl"), asRoot() ? QStringLiteral("1") : QStringLiteral("0")},
                            QStringLiteral("/"));

    m_port = freeLoopbackPort();
    if (!run(m_bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-U"), QLatin1String(kUser),
              QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C.UTF-8")}))
        return;
    // -w with -t 60 waits up to 60 s for the server to accept connections. -k puts the Unix socket
    // in sock, next to the log.
    m_running = run(m_bin + QStringLiteral("/pg_ctl"),
                    {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-l"),
                     dir + QStringLiteral("/sock/server.log"), QStringLiteral("-w"), QStringLiteral("-t"),
                     QStringLiteral("60"), QStringLiteral("-o"),
                     QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off")
                         .arg(m_port)
                         .arg(dir + QStringLiteral("/sock")),
                     QStringLiteral("start")});
}

PausableServer::~PausableServer()
{
    // A stopped postmaster would not act on pg_ctl's stop signal until continued, so it is resumed
    // first.
    resume();
    if (!m_bin.isEmpty())
        run(m_bin + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), m_dir.path() + QStringLiteral("/data"), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    // The folder goes with m_dir; the guard sees it gone and ends.
}

WarehouseConnection::Values PausableServer::values() const
{
    WarehouseConnection::Values v;
    v.server = QStringLiteral("127.0.0.1,%1").arg(m_port);
    v.userName = QLatin1String(kUser);
    v.database = QStringLiteral("postgres");
    v.dbType = QStringLiteral("PostgreSQL");
    return v;
}

void PausableServer::pause()
{
    // Kept so that resume continues exactly these processes.
    m_paused = serverProcesses();
    QStringList pids;
    for (pid_t p : m_paused)
        pids.append(QString::number(p));
    // The guard reads these space-separated ids, and this file's modification time starts its
    // one-minute count. If the file cannot be written, the guard never resumes the server.
    QFile list(m_dir.path() + QStringLiteral("/paused"));
    if (list.open(QIODevice::WriteOnly))
        list.write(pids.join(u' ').toLatin1());
    list.close();
    // The postmaster first, so that it starts no process that would escape the pause.
    for (pid_t p : m_paused)
        ::kill(p, SIGSTOP);
}

void PausableServer::resume()
{
    for (pid_t p : m_paused)
        ::kill(p, SIGCONT);
    // Clearing makes a second resume, such as the destructor's, continue nothing; removing the
    // file tells the guard nothing is paused.
    m_paused.clear();
    QFile::remove(m_dir.path() + QStringLiteral("/paused"));
}

bool PausableServer::run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setWorkingDirectory(QStringLiteral("/"));
    if (asRoot())
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                       QStringLiteral("--"), program}
                                               + arguments);
    else
        p.start(program, arguments);
    // Success needs a normal exit with code 0 within 120 s; otherwise m_error gets e.g. "initdb
    // failed: " and the program's stderr, then its stdout.
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    m_error = QFileInfo(program).fileName() + QStringLiteral(" failed: ")
              + QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    return false;
}

std::vector<pid_t> PausableServer::serverProcesses() const
{
    std::vector<pid_t> out;
    QFile pidFile(m_dir.path() + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return out;
    // The first line of postmaster.pid is the postmaster's id; with no file or no positive id the
    // list is empty and pause stops nothing.
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toLong());
    if (postmaster <= 0)
        return out;
    out.push_back(postmaster);
    // Its children: the field after the parenthesised command name of /proc/<pid>/stat is the
    // state, then the parent's id.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toLong(&isPid));
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name may hold blanks or parentheses, so splitting starts after the last ')'.
        // For "1234 (postgres: checkpointer) S 1200 ..." the fields start "S", "1200".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Only direct children of the postmaster are taken.
        if (fields.size() > 1 && fields.at(1).toLong() == postmaster)
            out.push_back(pid);
    }
    return out;
}

} // namespace TestSupport
