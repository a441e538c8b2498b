#include "payroll_rules.h"

#include "VbRuntime.h"

#include <cmath>

namespace PayrollRules {

QString codePrefix(const QDate &day)
{
    return day.toString(QStringLiteral("MMddyyyy"));
}

QString recordCounter(int row, int count)
{
    return QStringLiteral("Record %1 of %2").arg(row + 1).arg(count);
}

TypedAmount typedAmount(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    double value = 0;
    // Only as a user writes an amount: "12,50" is no 1,250, and "1.234,50" no 1.2345. A box may
    // also hold a figure the program worked out and wrote there in its plain form, which turns
    // to E notation from 15 digits on.
    if (!Vb::typedNumber(typed, &value)
        && !(Vb::regionalNumber(typed, &value) && Vb::plainNumber(value) == typed))
        return {TypedAmount::NotANumber, 0};
    if (std::fabs(value) >= kAmountLimit)
        return {TypedAmount::TooLarge, value};
    return {TypedAmount::Taken, value};
}

QString amountRefusal(const QString &box, const QString &text)
{
    switch (typedAmount(text).problem) {
    case TypedAmount::Taken:
        return QString();
    case TypedAmount::NotANumber:
        return QStringLiteral("%1: \"%2\" is not a number. Type the amount in figures, such as 1,500.50.")
            .arg(box, text.trimmed());
    case TypedAmount::TooLarge:
        return QStringLiteral("%1: %2 is more than the payroll's figures can hold. Amounts stay below "
                              "1,000,000,000,000.")
            .arg(box, text.trimmed());
    }
    return QString();
}

} // namespace PayrollRules
