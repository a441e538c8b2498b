/*
 * Formats the employee-code date prefix and the one-based record counter.
 */
#include "payroll_rules.h"

namespace PayrollRules {

QString codePrefix(const QDate &day)
{
    return day.toString(QStringLiteral("MMddyyyy"));
}

QString recordCounter(int row, int count)
{
    return QStringLiteral("Record %1 of %2").arg(row + 1).arg(count);
}

} // namespace PayrollRules
