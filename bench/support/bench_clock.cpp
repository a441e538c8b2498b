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

double bestMs(int runs, const std::function<void()> &work)
{
    double best = timeMs(work);
    for (int i = 1; i < runs; ++i)
        best = std::min(best, timeMs(work));
    return best;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(work));
    return median(times);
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
