/*
 * Builds sample rows from a linear congruential generator with a fixed seed, so every call gives
 * the same rows in the same order.
 */
#include "bench_samples.h"

namespace Bench {

std::vector<SampleRow> sampleRows(int count)
{
    static const char *const names[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
    std::vector<SampleRow> rows(static_cast<size_t>(count));
    // The seed is local to the call, so each call starts over. The order of the next() calls fixes
    // every value, and reordering them changes every row.
    quint32 seed = 12345;
    auto next = [&seed] {
        // quint32 arithmetic wraps modulo 2^32.
        seed = seed * 1103515245u + 12345u;
        // The shift drops the low eight bits of the state.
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
