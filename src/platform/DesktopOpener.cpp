#include "DesktopOpener.h"

#include <QUrl>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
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

} // namespace

namespace DesktopOpener {

bool open(const QUrl &target, int waitMs)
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
    if (child < 0) {
        close(statusPipe[0]);
        return false;
    }
    int childStatus = 0;
    while (waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }

    // No byte and the pipe closed: the watcher never ran. No byte in time: still running.
    QDeadlineTimer deadline(waitMs);
    pollfd wait{statusPipe[0], POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&wait, 1, int(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    bool opened = true;
    if (ready > 0) {
        unsigned char code = 255;
        opened = read(statusPipe[0], &code, 1) == 1 && code == 0;
    }
    close(statusPipe[0]);
    return opened;
}

} // namespace DesktopOpener

#else

#include <QDesktopServices>

namespace DesktopOpener {

bool open(const QUrl &target, int)
{
    return QDesktopServices::openUrl(target);
}

} // namespace DesktopOpener

#endif
