/*
 * Sets the platform for a benchmark process and runs child programs, handing back their standard
 * output only when they end normally with exit code 0.
 */
#include "bench_processes.h"

#include <QCoreApplication>
#include <QProcess>

namespace Bench {

void useOffscreenPlatform()
{
    // An unset variable and an empty one both count as empty here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QByteArray runProgram(const QString &program, const QStringList &args, bool forwardErrors)
{
    QProcess p;
    if (forwardErrors)
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // The child gets ten minutes at most; a timeout, a crash or a nonzero exit code all give an
    // empty result.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

QByteArray runSelf(const QStringList &args)
{
    return runProgram(QCoreApplication::applicationFilePath(), args, true);
}

} // namespace Bench
