/*
 * Prints one RATIO line per goal and keeps each miss in a list that lives for the whole program,
 * so that finish, called last, can name the misses and choose the exit status; require instead
 * ends the run at once with WrongOutput.
 */
#include "bench_checks.h"

#include "bench_rounds.h"

#include <QByteArrayList>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Bench {

namespace {

// The goals this run missed, each as `<name> <measured> > <goal>`.
QByteArrayList &missedGoals()
{
    static QByteArrayList missed;
    return missed;
}

} // namespace

void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong output: %s%s\n", placeText().constData(), what);
        std::exit(WrongOutput);
    }
}

void require(bool ok, const QString &what)
{
    require(ok, what.toLocal8Bit().constData());
}

void ratio(const char *name, double measured, double goal, int decimals)
{
    const QByteArray shown = QByteArray::number(measured, 'f', decimals);
    const QByteArray goalText = QByteArray::number(goal, 'g');
    std::printf("RATIO %s %s %s\n", name, shown.constData(), goalText.constData());
    // A measured 1.2344 with 3 decimals prints as 1.234, which meets a goal of 1.234; NaN or
    // infinity always misses, whatever its text would read as.
    if (!std::isfinite(measured) || shown.toDouble() > goal)
        missedGoals().append(name + (' ' + shown) + " > " + goalText);
}

int finish()
{
    std::fflush(stdout);
    for (const QByteArray &miss : missedGoals())
        std::fprintf(stderr, "missed goal: %s\n", miss.constData());
    return missedGoals().empty() ? 0 : 1;
}

} // namespace Bench
