#pragma once

#include <QString>

// Money as the firm writes it, one reading for both wings: what a user may type as an amount,
// what it is worth, and what a stored amount text counts and shows.
namespace Money {

// Amounts are carried through texts of 15 significant digits, so a box takes less than a
// trillion: ten boxes then still add up to the cent.
constexpr double kLimit = 1e12;

struct Typed
{
    enum Problem { Taken, NotANumber, TooLarge };
    Problem problem = Taken;
    double value = 0; // the number read (also when too large); 0 when not a number
};

// A typed amount counts as the number the user sees: "1,500" is 1500, "1 500" too, an empty box
// 0. Separators out of place make it no number (Vb::typedNumber): "12,50" is no 1,250 and
// "1.234,50" no 1.2345.
Typed typed(const QString &text);

// Why a box's text cannot be stored as an amount, naming the box; empty when it can.
QString refusal(const QString &box, const QString &text);

// What a stored amount text counts: the number typed() reads, else its leading number as VB's
// Val reads it ("12,50" counts 12, "abc" 0). Texts stored before amounts were checked are never
// read by dropping their separators.
double value(const QString &text);

// A stored amount text shown with a Format pattern ("###,###.00"): an amount is formatted, any
// other text is shown as it stands.
QString format(const QString &text, const QString &pattern);

} // namespace Money
