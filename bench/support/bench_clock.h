#pragma once

// The clock of the timing programs: a run's milliseconds, the best or the median of several, and
// caches emptied before a run that must meet them cold.

#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace Bench {

// Milliseconds since the timer started.
double ms(const QElapsedTimer &timer);

// Milliseconds one run of the work takes.
double timeMs(const std::function<void()> &work);

// The fastest of several runs, in milliseconds.
double bestMs(int runs, const std::function<void()> &work);

double median(std::vector<double> values);

// The median of several runs, in milliseconds.
double medianMs(int runs, const std::function<void()> &work);

// Reads a buffer far larger than any cache, so that what was there before is gone.
void evictCaches();

} // namespace Bench
