#pragma once

// A job's own peak memory: the process's peak resident size reset right before the job.

#include <QtGlobal>

#include <functional>

namespace Bench {

// Resets the process's peak resident memory to what is resident now (Linux: through
// /proc/self/clear_refs) and gives what is resident, in kB; -1 when the reset did not take.
qint64 resetPeakKiB();

// How far the process's peak resident memory rose during the job above what was resident before
// it, in kB; -1 when the peak could not be reset.
qint64 peakGrowthKiB(const std::function<void()> &job);

} // namespace Bench
