#pragma once

// The clock of the timing programs: a run's milliseconds, the median of several times, and
// caches emptied before a run that must meet them cold.

#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace Bench {

// Milliseconds since the timer started.
double ms(const QElapsedTimer &timer);

// Milliseconds one run of the work takes.
double timeMs(const std::function<void()> &work);

double median(std::vector<double> values);

// Reads a buffer far larger than any cache, so that what was there before is gone.
void evictCaches();

} // namespace Bench
