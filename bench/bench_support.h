#pragma once

// What the timing programs share: the platform they run on, the clock, the best or the median of
// several runs, the peak memory of a job, the programs that read outputs back, the goal lines
// and how a run that missed one ends, and the short list texts that more than one of them times.

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace Bench {

// The offscreen platform unless QT_QPA_PLATFORM names another; call before the application.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Milliseconds since the timer started.
inline double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds one run of the work takes.
inline double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return ms(timer);
}

// The fastest of several runs, in milliseconds.
inline double bestMs(int runs, const std::function<void()> &work)
{
    double best = timeMs(work);
    for (int i = 1; i < runs; ++i)
        best = std::min(best, timeMs(work));
    return best;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of several runs, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(work));
    return median(times);
}

// Reads a buffer far larger than any cache, so that what was there before is gone.
inline void evictCaches()
{
    static std::vector<unsigned long long> buffer(size_t(256) << 20 >> 3, 1);
    unsigned long long sum = 0;
    for (size_t i = 0; i < buffer.size(); i += 8)
        sum += buffer[i];
    if (sum == 0)
        std::printf("impossible\n");
}

// Where interleavedTimes stands, for the message of a wrong output: the round (0 the warm-up) and
// the piece running or just run (-1 outside interleavedTimes).
struct RunPlace {
    int round = -1;
    int side = -1;
};

inline RunPlace &runPlace()
{
    static RunPlace place;
    return place;
}

// The names of the pieces of the next interleavedTimes, in the order given ("ours", "plain"), for
// the message of a wrong output; a piece without a name is called by its index.
inline std::vector<QByteArray> &sideNames()
{
    static std::vector<QByteArray> names;
    return names;
}

inline void nameSides(std::vector<QByteArray> names)
{
    sideNames() = std::move(names);
}

// The words a wrong-output message begins with: the round and the side it came from, when it came
// from a run of interleavedTimes.
inline QByteArray placeText()
{
    const RunPlace place = runPlace();
    if (place.side < 0)
        return QByteArray();
    const QByteArray round = place.round == 0 ? QByteArray("the warm-up") : "round " + QByteArray::number(place.round);
    const QByteArray side = size_t(place.side) < sideNames().size() && !sideNames()[size_t(place.side)].isEmpty()
                                ? sideNames()[size_t(place.side)]
                                : "side " + QByteArray::number(place.side);
    return round + ", " + side + ": ";
}

// The exit status of a run whose work gave a wrong output (a missed goal ends with 1).
constexpr int WrongOutput = 2;

// Ends the program when the work did not give what it should: a time of wrong output counts for
// nothing. The message names the round and the side when a run of interleavedTimes gave it.
inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong output: %s%s\n", placeText().constData(), what);
        std::exit(WrongOutput);
    }
}

inline void require(bool ok, const QString &what)
{
    require(ok, what.toLocal8Bit().constData());
}

// Times several pieces of the same work side by side: each runs once to warm up, then `runs`
// rounds in which every piece runs once in turn (`repeats` times over, the mean counting), so
// that all of them meet the same state of the machine. `beforeEach`, when given, runs untimed
// before every run, the warm-up too; `afterEach`, untimed after every run with the piece's index,
// is where a run's output is checked before its time counts (a `require` there names the round
// and the side). The times of each piece, round by round, in milliseconds, in the order given.
inline std::vector<std::vector<double>> interleavedTimes(int runs, const std::vector<std::function<void()>> &work,
                                                         const std::function<void()> &beforeEach = {}, int repeats = 1,
                                                         const std::function<void(size_t)> &afterEach = {})
{
    const auto runOnce = [&](int round, size_t i) {
        runPlace() = {round, int(i)};
        if (beforeEach)
            beforeEach();
        const double ms = timeMs(work[i]);
        if (afterEach)
            afterEach(i);
        return ms;
    };
    for (size_t i = 0; i < work.size(); ++i)
        runOnce(0, i);
    std::vector<std::vector<double>> times(work.size());
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < work.size(); ++i) {
            double sum = 0;
            for (int k = 0; k < repeats; ++k)
                sum += runOnce(r + 1, i);
            times[i].push_back(sum / repeats);
        }
    }
    runPlace() = {};
    sideNames().clear();
    return times;
}

// The same, the median of each piece.
inline std::vector<double> interleavedMedians(int runs, const std::vector<std::function<void()>> &work,
                                              const std::function<void()> &beforeEach = {}, int repeats = 1,
                                              const std::function<void(size_t)> &afterEach = {})
{
    std::vector<double> medians;
    for (const auto &t : interleavedTimes(runs, work, beforeEach, repeats, afterEach))
        medians.push_back(median(t));
    return medians;
}

// The median of the ratios a / b of the rounds of interleavedTimes: each round's pair met the
// same state of the machine, so that a load that comes and goes weighs on neither side.
inline double medianRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t r = 0; r < a.size() && r < b.size(); ++r)
        ratios.push_back(a[r] / b[r]);
    return median(ratios);
}

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), from one reading of it; -1 when absent.
inline qint64 statusKiB(const QByteArray &status, const char *field)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

inline QByteArray procStatus()
{
    QFile f(QStringLiteral("/proc/self/status"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resets the process's peak resident memory to what is resident now (Linux: through
// /proc/self/clear_refs) and gives what is resident, in kB; -1 when the reset did not take. Right
// after a reset the peak must be what is resident, or a figure read later could be an older peak.
// The kernel counts resident pages per CPU and adds each CPU's count in batches of 32 pages (of
// each kind: file, anonymous, shared), so the peak it resets to may stand up to those batches
// from the resident size it reports; an older peak left in place stands further. Another
// thread that frees memory at that moment leaves the peak above it too: the reset is tried
// again, a few times.
inline qint64 resetPeakKiB()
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

// How far the process's peak resident memory rose during the job above what was resident before
// it, in kB; -1 when the peak could not be reset.
inline qint64 peakGrowthKiB(const std::function<void()> &job)
{
    const qint64 before = resetPeakKiB();
    if (before < 0)
        return -1;
    job();
    return statusKiB(procStatus(), "VmHWM:") - before;
}

// Runs a program to its end and gives what it wrote; empty when it did not end well (a failure
// is never read as an output). `forwardErrors` shows what it wrote on its error channel.
inline QByteArray runProgram(const QString &program, const QStringList &args, bool forwardErrors = false)
{
    QProcess p;
    if (forwardErrors)
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// This program run again with the arguments, as a fresh process for a measurement of its own:
// what it wrote, empty when it failed.
inline QByteArray runSelf(const QStringList &args)
{
    return runProgram(QCoreApplication::applicationFilePath(), args, true);
}

// The page count of a PDF file as qpdf gives it; -1 when it cannot be read.
inline int pdfPages(const QString &path)
{
    bool ok = false;
    const int pages = runProgram(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path}).trimmed().toInt(&ok);
    return ok ? pages : -1;
}

// The goals this run missed, each as `<name> <measured> > <goal>`.
inline QByteArrayList &missedGoals()
{
    static QByteArrayList missed;
    return missed;
}

// The line of one goal: `RATIO <name> <measured> <goal>`, the goal the largest value allowed; a
// miss is kept for finish(). The value is compared as printed, rounded to its decimals, with the
// goal as given, so that the line gives the same verdict to a reader as to the run. A value that
// is no number misses.
inline void ratio(const char *name, double measured, double goal, int decimals = 3)
{
    const QByteArray shown = QByteArray::number(measured, 'f', decimals);
    const QByteArray goalText = QByteArray::number(goal, 'g');
    std::printf("RATIO %s %s %s\n", name, shown.constData(), goalText.constData());
    if (!std::isfinite(measured) || shown.toDouble() > goal)
        missedGoals().append(name + (' ' + shown) + " > " + goalText);
}

// How every timing program ends once its goal lines are out: 0 when it met them all, or else 1
// with the missed goals named on the error channel, so that a run by hand cannot pass a
// regression unseen. A wrong output has ended the program before (status 2, `require`).
inline int finish()
{
    std::fflush(stdout);
    for (const QByteArray &miss : missedGoals())
        std::fprintf(stderr, "missed goal: %s\n", miss.constData());
    return missedGoals().empty() ? 0 : 1;
}

// Rows of eight short texts as the trucking lists hold them: a code, a name, a date, amounts, a
// plate; the same rows on every run.
constexpr int SampleColumns = 8;
using SampleRow = std::array<QString, SampleColumns>;

inline std::vector<SampleRow> sampleRows(int count)
{
    static const char *const names[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
    std::vector<SampleRow> rows(static_cast<size_t>(count));
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (SampleRow &r : rows) {
        r[0] = QStringLiteral("T%1").arg(next() % 1000000, 6, 10, QLatin1Char('0'));
        r[1] = QLatin1String(names[next() % 8]);
        r[2] = QStringLiteral("%1/%2/2024")
                   .arg(1 + next() % 12, 2, 10, QLatin1Char('0'))
                   .arg(1 + next() % 28, 2, 10, QLatin1Char('0'));
        r[3] = QString::number(next() % 5000);
        r[4] = QStringLiteral("%1.50").arg(next() % 90000);
        r[5] = QStringLiteral("ABC %1").arg(next() % 9999);
        r[6] = QString::number(next() % 100);
        r[7] = QStringLiteral("1");
    }
    return rows;
}

} // namespace Bench
