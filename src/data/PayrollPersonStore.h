#pragma once

#include <QString>

// Every person ever paid through a payroll (PayrollPersonels), keyed by name.
namespace PayrollPersonStore {

// Whether the name is listed (compared ignoring case, as given); *ok is false when the table
// could not be read.
bool contains(const QString &name, bool *ok = nullptr);
// Lists the name; false when the write failed.
bool add(const QString &name);
// Lists the name unless it is listed (ignoring case); false when the table could not be read
// or written.
bool addIfMissing(const QString &name);

} // namespace PayrollPersonStore
