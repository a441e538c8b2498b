#include "bench_memory.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace Bench {

namespace {

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), from one reading of it; -1 when absent.
qint64 statusKiB(const QByteArray &status, const char *field)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

QByteArray procStatus()
{
    QFile f(QStringLiteral("/proc/self/status"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Right after a reset the peak must be what is resident, or a figure read later could be an older
// peak. The kernel counts resident pages per CPU and adds each CPU's count in batches of 32 pages
// (of each kind: file, anonymous, shared), so the peak it resets to may stand up to those batches
// from the resident size it reports; an older peak left in place stands further. Another thread
// that frees memory at that moment leaves the peak above it too: the reset is tried again, a few
// times.
qint64 resetPeakKiB()
{
    const qint64 batchesKiB = 3 * 32 * 4 * qint64(std::max(1, QThread::idealThreadCount()));
    qint64 peak = -1, resident = -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        malloc_trim(0);
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
                break;
        }
        const QByteArray status = procStatus();
        resident = statusKiB(status, "VmRSS:");
        peak = statusKiB(status, "VmHWM:");
        if (resident > 0 && peak >= resident && peak - resident <= batchesKiB)
            return resident;
    }
    std::fprintf(stderr, "the peak was not reset: %lld kB, %lld kB resident\n", peak, resident);
    return -1;
}

qint64 peakGrowthKiB(const std::function<void()> &job)
{
    const qint64 before = resetPeakKiB();
    if (before < 0)
        return -1;
    job();
    return statusKiB(procStatus(), "VmHWM:") - before;
}

} // namespace Bench
