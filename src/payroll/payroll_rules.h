#pragma once

#include <QDate>
#include <QString>

// Rules of the employee windows that need no window.
namespace PayrollRules {

// The date part of a generated employee code: "MMDDYYYY".
QString codePrefix(const QDate &day);

// The record counter of the employee manager, the payroll report and the crew payroll's walk:
// "Record 3 of 10"; row counts from 0, -1 when none is current.
QString recordCounter(int row, int count);

} // namespace PayrollRules
