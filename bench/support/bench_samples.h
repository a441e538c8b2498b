#pragma once

// Sample data more than one timing program uses: rows of the short texts the trucking lists hold.

#include <QString>

#include <array>
#include <vector>

namespace Bench {

// Rows of eight short texts as the trucking lists hold them: a code, a name, a date, amounts, a
// plate; the same rows on every run.
constexpr int SampleColumns = 8;
using SampleRow = std::array<QString, SampleColumns>;

std::vector<SampleRow> sampleRows(int count);

} // namespace Bench
