/*
 * Keeps two function-local statics: the round and piece now running, and the names of the pieces.
 * placeText uses them to begin the message of a failed check. interleavedTimes sets the place as
 * it runs and clears both at its end, so names given through nameSides hold for one call only. The
 * rest reduces rounds to medians of ratios and gathers the times of passes.
 */
#include "bench_rounds.h"

#include "bench_clock.h"

#include <utility>

namespace Bench {

namespace {

// Where interleavedTimes stands, for the message of a wrong output: the round (0 the warm-up) and
// the piece running or just run (-1 outside interleavedTimes).
struct RunPlace {
    int round = -1;
    int side = -1;
};

RunPlace &runPlace()
{
    static RunPlace place;
    return place;
}

std::vector<QByteArray> &sideNames()
{
    static std::vector<QByteArray> names;
    return names;
}

} // namespace

void nameSides(std::vector<QByteArray> names)
{
    sideNames() = std::move(names);
}

QString roundName(int number, const QString &kind)
{
    if (number == 0)
        return kind == QLatin1String("round") ? QStringLiteral("the warm-up") : QStringLiteral("the warm-up ") + kind;
    return kind + u' ' + QString::number(number);
}

QByteArray placeText()
{
    const RunPlace place = runPlace();
    // A side below zero means no run of interleavedTimes is under way, so the message gets no
    // prefix.
    if (place.side < 0)
        return QByteArray();
    const QByteArray round = roundName(place.round).toUtf8();
    // A name that was given and is not empty wins; otherwise the index is used, so round 2 of
    // piece 1 with no names reads "round 2, side 1: ".
    const QByteArray side = size_t(place.side) < sideNames().size() && !sideNames()[size_t(place.side)].isEmpty()
                                ? sideNames()[size_t(place.side)]
                                : "side " + QByteArray::number(place.side);
    return round + ", " + side + ": ";
}

std::vector<std::vector<double>> interleavedTimes(int runs, const std::vector<std::function<void()>> &work,
                                                  const std::function<void()> &beforeEach, int repeats,
                                                  const std::function<void(size_t)> &afterEach)
{
    const auto runOnce = [&](int round, size_t i) {
        // The place is set before beforeEach and the work run, so a check failing in either, or in
        // afterEach, is reported with this round and piece.
        runPlace() = {round, int(i)};
        if (beforeEach)
            beforeEach();
        const double ms = timeMs(work[i]);
        if (afterEach)
            afterEach(i);
        return ms;
    };
    // The warm-up runs every piece once and its times are dropped.
    for (size_t i = 0; i < work.size(); ++i)
        runOnce(0, i);
    std::vector<std::vector<double>> times(work.size());
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < work.size(); ++i) {
            double sum = 0;
            for (int k = 0; k < repeats; ++k)
                sum += runOnce(r + 1, i);
            // times[i][r] is the mean of the repeats: with repeats 3 and runs of 10, 12 and 14 ms,
            // the round records 12.
            times[i].push_back(sum / repeats);
        }
    }
    runPlace() = {};
    sideNames().clear();
    return times;
}

double medianRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    // Only as many rounds as the shorter list holds are paired.
    for (size_t r = 0; r < a.size() && r < b.size(); ++r)
        ratios.push_back(a[r] / b[r]);
    return median(ratios);
}

void PassTimes::add(int pass, const std::vector<std::vector<double>> &runs, double per)
{
    // Pass 0 is the warm-up pass and adds nothing. runs[0] is the program's side and runs[1] the
    // plain way's, in the order interleavedTimes was given them.
    if (pass == 0)
        return;
    // With per 10, a 50 ms run counts as 5 ms a job.
    for (double ms : runs[0])
        ours.push_back(ms / per);
    for (double ms : runs[1])
        plain.push_back(ms / per);
    oursPerPass.push_back(median(runs[0]) / per);
}

} // namespace Bench
