/*
 * Times work in milliseconds from the timer's nanoseconds, takes the median of repeated timings,
 * and pushes out the caches by reading a 256 MiB buffer.
 */
#include "bench_clock.h"

#include <algorithm>
#include <cstdio>

namespace Bench {

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return ms(timer);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count takes the upper of the two middle values: {1, 2, 3, 4} gives 3.
    return values[values.size() / 2];
}

void evictCaches()
{
    static std::vector<unsigned long long> buffer(size_t(256) << 20 >> 3, 1);
    unsigned long long sum = 0;
    for (size_t i = 0; i < buffer.size(); i += 8)
        sum += buffer[i];
    if (sum == 0)
        std::printf("impossible\n");
}

} // namespace Bench
