#include "Money.h"

#include "VbRuntime.h"

#include <cmath>

namespace Money {

Typed typed(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    double v = 0;
    // A box may also hold a figure the program worked out and wrote there in its plain form,
    // which turns to E notation from 15 digits on.
    if (!Vb::typedNumber(t, &v) && !(Vb::regionalNumber(t, &v) && Vb::plainNumber(v) == t))
        return {Typed::NotANumber, 0};
    if (std::fabs(v) >= kLimit)
        return {Typed::TooLarge, v};
    return {Typed::Taken, v};
}

QString refusal(const QString &box, const QString &text)
{
    switch (typed(text).problem) {
    case Typed::Taken:
        return QString();
    case Typed::NotANumber:
        return QStringLiteral("%1: \"%2\" is not a number. Type the amount in figures, such as 1,500.50.")
            .arg(box, text.trimmed());
    case Typed::TooLarge:
        return QStringLiteral("%1: %2 is more than the payroll's figures can hold. Amounts stay below "
                              "1,000,000,000,000.")
            .arg(box, text.trimmed());
    }
    return QString();
}

double value(const QString &text)
{
    const Typed t = typed(text);
    return t.problem == Typed::NotANumber ? Vb::Val(text) : t.value;
}

QString format(const QString &text, const QString &pattern)
{
    const Typed t = typed(text);
    if (text.trimmed().isEmpty() || t.problem == Typed::NotANumber)
        return text;
    return Vb::format(t.value, pattern);
}

} // namespace Money
