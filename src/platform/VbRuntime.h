#pragma once

#include <QDate>
#include <QString>

// The conversions of the VB run-time that stored texts and printed figures depend on.
// Every window goes through these instead of converting on its own.
namespace Vb {

// Numeric value of a text: blanks anywhere are skipped, then an optional sign, digits and
// one '.' are read from the start up to the first other character. "1500" -> 1500,
// "12.50" -> 12.5, "1,500.00" -> 1, "1 500" -> 1500, letters -> 0.
double Val(const QString &text);

// Plain number form: shortest decimal text with at most 15 significant digits, no grouping,
// a leading minus for negative values and a 0 before the point below 1 (1700, 749.5, 0.5).
QString plainNumber(double value);

// The Format function for the numeric patterns the program uses ("###,###.00",
// "###,###,###.00", "###.00", "###", "###,###"): '#' optional digit, '0' required digit,
// ',' grouping, '.' decimal point. Rounds halves away from zero, as Format does.
// Zero with "###,###.00" gives ".00", with "###" the empty text; -0.5 gives "-.50".
QString format(double value, const QString &pattern);

// Round with halves to the even neighbour (VB's Round): 0.125 -> 0.12, 0.375 -> 0.38, 62.5 -> 62.
double roundHalfEven(double value, int decimals = 0);

// A whole text read as a number in the user's regional format (CDbl): blanks around it and
// group separators are allowed. Returns false when the text is not a number.
bool regionalNumber(const QString &text, double *value);

// A number as a user of the program types one: blanks around it, an optional minus, whole
// digits either not grouped or grouped in threes by commas or by blanks (one kind), then an
// optional decimal point with digits; the whole digits may be missing (".50", ".00"). Any other
// text ("12,50", "1.234,50", "1,2,3", "1e3", "+5") is no number: false.
bool typedNumber(const QString &text, double *value);

// Conversions to 16- and 32-bit whole numbers (CInt, CLng): halves to even, error 6 when
// the value does not fit.
qint16 toInteger(double value);
qint32 toLong(double value);

// Dates stored as text "MM/DD/YYYY".
QString dateText(const QDate &date);
QDate parseDateText(const QString &text);

// Trim as VB's Trim: only blanks (spaces) are removed from both ends.
QString trim(const QString &text);
// RTrim: only the blanks (spaces) at the end are removed.
QString rtrim(const QString &text);

} // namespace Vb
