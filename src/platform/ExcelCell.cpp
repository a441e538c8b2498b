#include "ExcelCell.h"

#include <QDate>

#include <charconv>
#include <cstring>

namespace {

using ExcelCell::Typed;

// Excel keeps 15 significant digits; General shows a whole number of up to 11 digits as typed.
constexpr int KeptDigits = 15;
constexpr int GeneralDigits = 11;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A run of digits at i, at most maxLength of them; the count read.
int readDigits(QStringView t, qsizetype &i, int maxLength, int &value)
{
    int length = 0;
    value = 0;
    for (; i < t.size() && length < maxLength && isDigit(t[i]); ++i, ++length)
        value = value * 10 + (t[i].unicode() - u'0');
    return length;
}

// "M/D/YYYY", month and day of one or two digits, as Excel reads it in the US format. Years
// before 1900 are no dates to Excel.
bool readDate(QStringView t, Typed &out)
{
    if (t.size() < 8 || t.size() > 10)
        return false;
    qsizetype i = 0;
    int month = 0, day = 0, year = 0;
    const int monthLength = readDigits(t, i, 2, month);
    if (monthLength == 0 || i >= t.size() || t[i++] != u'/')
        return false;
    const int dayLength = readDigits(t, i, 2, day);
    if (dayLength == 0 || i >= t.size() || t[i++] != u'/')
        return false;
    if (readDigits(t, i, 4, year) != 4 || i != t.size())
        return false;
    if (year < 1900 || !QDate::isValid(year, month, day))
        return false;
    out.kind = Typed::Date;
    out.year = year;
    out.month = month;
    out.day = day;
    std::strcpy(out.format, monthLength == 2 ? "mm/" : "m/");
    std::strcat(out.format, dayLength == 2 ? "dd/yyyy" : "d/yyyy");
    return true;
}

// An optional minus, whole digits (grouped by commas in threes, or not at all) and decimals
// after a point. No leading zeros ("0012" is a code), no blanks, no minus zero.
bool readNumber(QStringView t, Typed &out)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    char plain[2 * KeptDigits + 4]; // sign, digits and point, commas left out
    int length = 0;
    const bool negative = n > 0 && t[0] == u'-';
    if (negative) {
        plain[length++] = '-';
        ++i;
    }
    const int firstDigit = length;
    int wholeDigits = 0, groupDigits = 0;
    bool grouped = false;
    for (; i < n && t[i] != u'.'; ++i) {
        if (isDigit(t[i])) {
            if (wholeDigits == KeptDigits)
                return false;
            plain[length++] = char(t[i].unicode());
            ++wholeDigits;
            ++groupDigits;
        } else if (t[i] == u',') {
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return false;
            grouped = true;
            groupDigits = 0;
        } else {
            return false;
        }
    }
    if (grouped && groupDigits != 3)
        return false;
    if (wholeDigits > 1 && plain[firstDigit] == '0')
        return false;
    const bool zeroWhole = wholeDigits == 1 && plain[firstDigit] == '0';
    if (wholeDigits == 0)
        plain[length++] = '0';
    int decimals = 0;
    if (i < n) {
        plain[length++] = '.';
        for (++i; i < n; ++i) {
            if (!isDigit(t[i]) || (zeroWhole ? 0 : wholeDigits) + decimals == KeptDigits)
                return false;
            plain[length++] = char(t[i].unicode());
            ++decimals;
        }
        if (decimals == 0)
            return false;
    }
    if (wholeDigits == 0 && decimals == 0)
        return false;
    double value = 0;
    if (std::from_chars(plain, plain + length, value).ec != std::errc())
        return false;
    if (negative && value == 0)
        return false;

    out.kind = Typed::Number;
    out.number = value;
    if (!grouped && decimals == 0 && wholeDigits <= GeneralDigits)
        return true; // General shows it as typed
    // "#,###" shows no zero before the point (".00", "-.50"), as the lists' amounts read.
    std::strcpy(out.format, zeroWhole ? "0" : (grouped || wholeDigits <= 3) ? "#,###" : "0");
    char *f = out.format + std::strlen(out.format);
    if (decimals > 0) {
        *f++ = '.';
        for (int d = 0; d < decimals; ++d)
            *f++ = '0';
    }
    *f = '\0';
    return true;
}

} // namespace

namespace ExcelCell {

Typed read(QStringView text)
{
    Typed typed;
    if (!readNumber(text, typed) && !readDate(text, typed))
        typed.kind = Typed::Text;
    return typed;
}

} // namespace ExcelCell
