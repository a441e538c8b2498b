#pragma once

// Rounds and sides: several pieces of the same work timed in turn after a warm-up, where a run
// stands for the message of a wrong output, and the ratios and passes made of the rounds.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace Bench {

// The names of the pieces of the next interleavedTimes, in the order given ("ours", "plain"), for
// the message of a wrong output; a piece without a name is called by its index.
void nameSides(std::vector<QByteArray> names);

// A round (or a pass) of a benchmark as its messages name it: 0 is the warm-up.
QString roundName(int number, const QString &kind = QStringLiteral("round"));

// The words a wrong-output message begins with: the round and the side it came from, when it came
// from a run of interleavedTimes.
QByteArray placeText();

// Times several pieces of the same work side by side: each runs once to warm up, then `runs`
// rounds in which every piece runs once in turn (`repeats` times over, the mean counting), so
// that all of them meet the same state of the machine. `beforeEach`, when given, runs untimed
// before every run, the warm-up too; `afterEach`, untimed after every run with the piece's index,
// is where a run's output is checked before its time counts (a `require` there names the round
// and the side). The times of each piece, round by round, in milliseconds, in the order given.
std::vector<std::vector<double>> interleavedTimes(int runs, const std::vector<std::function<void()>> &work,
                                                  const std::function<void()> &beforeEach = {}, int repeats = 1,
                                                  const std::function<void(size_t)> &afterEach = {});

// The median of the ratios a / b of the rounds of interleavedTimes: each round's pair met the
// same state of the machine, so that a load that comes and goes weighs on neither side.
double medianRatio(const std::vector<double> &a, const std::vector<double> &b);

// The times of the passes a benchmark makes over one table, each pass a warm-up and rounds of the
// program's runs and the plain way's in turn (interleavedTimes): every run of each side, divided
// by `per` (the jobs of a run), and the median of each pass's runs of the program, for a growth
// from one table to another. The warm-up pass adds nothing.
struct PassTimes
{
    std::vector<double> ours, plain, oursPerPass;

    void add(int pass, const std::vector<std::vector<double>> &runs, double per = 1);
};

} // namespace Bench
