#pragma once

// How a run's output is held to account and how a run ends: a wrong output ends it at once with
// status 2, a goal line per ratio, and status 1 when a goal was missed.

#include <QString>

namespace Bench {

// The exit status of a run whose work gave a wrong output (a missed goal ends with 1).
constexpr int WrongOutput = 2;

// Ends the program when the work did not give what it should: a time of wrong output counts for
// nothing. The message names the round and the side when a run of interleavedTimes gave it.
void require(bool ok, const char *what);
void require(bool ok, const QString &what);

// The line of one goal: `RATIO <name> <measured> <goal>`, the goal the largest value allowed; a
// miss is kept for finish(). The value is compared as printed, rounded to its decimals, with the
// goal as given, so that the line gives the same verdict to a reader as to the run. A value that
// is no number misses.
void ratio(const char *name, double measured, double goal, int decimals = 3);

// How every timing program ends once its goal lines are out: 0 when it met them all, or else 1
// with the missed goals named on the error channel, so that a run by hand cannot pass a
// regression unseen. A wrong output has ended the program before (status 2, `require`).
int finish();

} // namespace Bench
