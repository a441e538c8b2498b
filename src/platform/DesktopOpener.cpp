#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QUrl>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Runs the opener in a process of its own, watched by a process that outlives this call and
// writes the opener's exit status (one byte, 255 for no status) into the pipe. The watcher is
// left to the system (its parent ends at once), so nothing here waits on it. Only calls that are
// safe after fork() in a process with threads run in the children.
[[noreturn]] void watchOpener(const char *program, char *const argv[], int statusPipe)
{
    const pid_t watcher = fork();
    if (watcher != 0)
        _exit(watcher < 0 ? 1 : 0);
    // When the program has ended meanwhile, nobody reads the status: just end.
    signal(SIGPIPE, SIG_IGN);
    const pid_t opener = fork();
    if (opener == 0) {
        execve(program, argv, environ);
        _exit(127);
    }
    unsigned char code = 255;
    int status = 0;
    pid_t ended = -1;
    if (opener > 0) {
        do
            ended = waitpid(opener, &status, 0);
        while (ended < 0 && errno == EINTR);
    }
    if (ended == opener && WIFEXITED(status))
        code = static_cast<unsigned char>(WEXITSTATUS(status));
    [[maybe_unused]] const ssize_t written = write(statusPipe, &code, 1);
    _exit(0);
}

// The read end of one opener's status pipe, watched on the event loop until the status comes.
// It belongs to the application, so an opener that never ends keeps only this until the program
// ends.
class StatusWatch : public QObject
{
public:
    StatusWatch(int fd, std::function<void(bool)> ended)
        : QObject(QCoreApplication::instance()), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this),
          m_ended(std::move(ended))
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { statusReady(); });
    }
    ~StatusWatch() override
    {
        m_notifier.setEnabled(false);
        close(m_fd);
    }

private:
    void statusReady()
    {
        unsigned char code = 255;
        ssize_t got = 0;
        do
            got = read(m_fd, &code, 1);
        while (got < 0 && errno == EINTR);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // No byte and the pipe closed: the watcher never reported, so nothing was opened.
        m_notifier.setEnabled(false);
        std::function<void(bool)> ended = std::move(m_ended);
        deleteLater();
        // Last: the caller may show a message box, which runs the event loop.
        if (ended)
            ended(got == 1 && code == 0);
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void(bool)> m_ended;
};

} // namespace

namespace DesktopOpener {

bool open(const QUrl &target, std::function<void(bool opened)> ended)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !target.isValid())
        return false;
    QByteArray program = QFile::encodeName(opener);
    // Handed over as one argument, never through a shell.
    QByteArray argument = target.isLocalFile() ? QFile::encodeName(target.toLocalFile()) : target.toEncoded();
    char name[] = "xdg-open";
    char *argv[] = {name, argument.data(), nullptr};

    int statusPipe[2];
    if (pipe2(statusPipe, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(statusPipe[0]);
        watchOpener(program.constData(), argv, statusPipe[1]);
    }
    close(statusPipe[1]);
    // The child only starts the watcher and ends at once.
    int childStatus = 0;
    pid_t waited = child;
    if (child > 0) {
        do
            waited = waitpid(child, &childStatus, 0);
        while (waited < 0 && errno == EINTR);
    }
    const bool noWatcher = waited == child && (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0);
    if (child < 0 || noWatcher || fcntl(statusPipe[0], F_SETFL, O_NONBLOCK) != 0) {
        close(statusPipe[0]);
        return false;
    }
    new StatusWatch(statusPipe[0], std::move(ended));
    return true;
}

} // namespace DesktopOpener

#else

#include <QDesktopServices>

namespace DesktopOpener {

// QDesktopServices answers at once; the answer still comes through the event loop, as above.
bool open(const QUrl &target, std::function<void(bool opened)> ended)
{
    if (!target.isValid())
        return false;
    const bool opened = QDesktopServices::openUrl(target);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [opened, ended = std::move(ended)] {
            if (ended)
                ended(opened);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace DesktopOpener

#endif
