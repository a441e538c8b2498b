#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Salary periods (DateCover): texts such as "January 1-7, 2010", never deleted. A row with
// Status "1" is current, "0" past; in normal use exactly one row is current.
namespace SalaryPeriodStore {

inline const QString kCurrent = QStringLiteral("1");
inline const QString kPast = QStringLiteral("0");

// The text of every period, in stored order (the period lists).
QStringList periods(bool *ok = nullptr);
// The two readings of the current period when several rows are current: the first such row
// (what the main window and the salary period window show) and the last one (what every
// period list preselects). Empty when no row is current; *ok is false when the table could
// not be read.
std::optional<QString> firstCurrent(bool *ok = nullptr);
std::optional<QString> lastCurrent(bool *ok = nullptr);

// Makes the trimmed text the one current period: walking the current rows in stored order,
// one with that very text ends the walk (it stays current, nothing is added) and the rows
// before it become past; without one, every current row becomes past and the text is added
// as current. In one transaction; false when the write failed (nothing changed then).
bool makeCurrent(const QString &periodText);

} // namespace SalaryPeriodStore
