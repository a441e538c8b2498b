/*
 * Converts between numbers and text as the VB run-time does, and rounds and narrows numbers by its
 * rules. Printing takes one path: toDecimal turns a double into at most 15 significant decimal
 * digits plus a point position, plainNumber lays those digits out as they are, and format first
 * has roundDecimal round them half away from zero to the pattern's decimals. roundHalfEven reads
 * the same decimal text to decide whether a value sits exactly on a half. Reading comes in three
 * strictnesses: Val takes any leading number, regionalNumber drops commas, and typedNumber checks
 * the grouping.
 */
#include "VbRuntime.h"

#include "VbError.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vb {

double Val(const QString &text)
{
    QString digits;
    bool seenDigit = false;
    bool seenPoint = false;
    bool seenSign = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if ((c == u'-' || c == u'+') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            if (c == u'-')
                digits += u'-';
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            seenDigit = true;
            digits += c;
            continue;
        }
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            digits += c;
            continue;
        }
        break;
    }
    if (!seenDigit)
        return 0.0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

// Decimal digits of |value| with 15 significant digits: digits without leading zeros and
// the position of the decimal point relative to the first digit.
struct Decimal
{
    bool negative = false;
    QString digits;   // significant digits, no leading zeros ("" for zero)
    int exponent = 0; // value = 0.d1d2d3... * 10^exponent
};

// Zero and non-finite values give empty digits and exponent 0. Example 749.5: to_chars writes
// "7.49500000000000e+02", dropping the point and trailing zeros leaves "7495", and the exponent 2
// + 1 = 3 means 0.7495 × 10^3.
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // d.dddddddddddddde[+-]xx, exactly as printf's "%.14e" writes it.
    char buf[64];
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char *e = std::find(buf, written.ptr, 'e');
    char digits[32];
    int count = 0;
    for (const char *c = buf; c < e; ++c)
        if (*c != '.')
            digits[count++] = *c;
    while (count > 0 && digits[count - 1] == '0')
        --count;
    int exp10 = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is read as part of
    // the exponent.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), written.ptr, exp10);
    d.digits = QString::fromLatin1(digits, count);
    d.exponent = exp10 + 1;
    return d;
}

// Integer and fraction digit strings of a decimal rounded to `decimals` places, halves away from zero.
void roundDecimal(const Decimal &d, int decimals, QString *intPart, QString *fracPart)
{
    QString digits = d.digits;
    int exponent = d.exponent;
    // Zero yields an empty whole part and all-zero decimals, which format may pad with required
    // zeros.
    if (digits.isEmpty()) {
        *intPart = QString();
        *fracPart = QString(decimals, u'0');
        return;
    }
    // Position of the last digit kept, counted from the first significant digit.
    const int keep = exponent + decimals;
    // With keep below zero, the first significant digit lies at least two places past the last
    // decimal, so the value is under half a unit of that place and rounds to zero. Example: 0.0004
    // to 2 places has exponent -3 and keep -1.
    if (keep < 0) {
        *intPart = QString();
        *fracPart = QString(decimals, u'0');
        return;
    }
    // The first dropped digit decides the rounding, and a carry runs left through nines; when
    // every kept digit was 9, or none was kept, a new leading 1 raises the exponent. Example 0.995
    // to 2 places: digits "995", exponent 0, keep 2; the '5' turns "99" into "00", then into "1"
    // with exponent 1, giving whole "1" and fraction "00". With 0.005 (keep 0) the result is "1"
    // at exponent -1, so the fraction is "01".
    if (keep < digits.size()) {
        const bool up = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = digits.size() - 1;
            while (i >= 0 && digits.at(i) == u'9') {
                digits[i] = u'0';
                --i;
            }
            if (i < 0) {
                digits.prepend(u'1');
                ++exponent;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            }
        }
    }
    // Lay the digits out around the point.
    QString all = digits;
    int pointPos = exponent; // digits before the point
    // A negative exponent stands for zeros between the point and the first digit; they are put in
    // front so the fraction comes out in place.
    if (pointPos < 0) {
        all.prepend(QString(-pointPos, u'0'));
        pointPos = 0;
    }
    // Digits missing up to the requested decimals are filled with zeros. Example: 1700 (digits
    // "17", exponent 4) to 2 places becomes "170000", which splits into "1700" and "00".
    const int needed = pointPos + decimals;
    if (all.size() < needed)
        all.append(QString(needed - all.size(), u'0'));
    *intPart = all.left(pointPos);
    *fracPart = all.mid(pointPos, decimals);
    // Leading zeros are stripped, so a value below 1 has an empty whole part that format fills
    // only as far as the pattern's '0's require.
    while (intPart->startsWith(u'0'))
        intPart->remove(0, 1);
}

} // namespace

QString plainNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    const Decimal d = toDecimal(value);
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    // Values with more than 15 whole digits, or with more than 14 zeros after the point, take the
    // exponent form. Example: 1e20 (digits "1", exponent 21) prints "1E+20", and 1.5e-20 prints
    // "1.5E-20".
    if (d.exponent > 15 || d.exponent < -14) {
        // Exponent form, as the run-time prints very large and very small numbers.
        QString m = d.digits.left(1);
        if (d.digits.size() > 1)
            m += u'.' + d.digits.mid(1);
        const int e = d.exponent - 1;
        return sign + m + (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
               + QString::number(std::abs(e)).rightJustified(2, u'0');
    }
    QString out;
    // Otherwise the digits are placed around the point: exponent -1 with "5" gives "0.05",
    // exponent 4 with "17" gives "1700", and exponent 3 with "7495" gives "749.5".
    if (d.exponent <= 0) {
        out = QStringLiteral("0.") + QString(-d.exponent, u'0') + d.digits;
    } else if (d.exponent >= d.digits.size()) {
        out = d.digits + QString(d.exponent - d.digits.size(), u'0');
    } else {
        out = d.digits.left(d.exponent) + u'.' + d.digits.mid(d.exponent);
    }
    return sign + out;
}

QString format(double value, const QString &pattern)
{
    // Only a few things in the pattern are read: the count of '0's before the point, whether a ','
    // appears before it, and the '0' and '#' after it. No other pattern character reaches the
    // output. Every place up to the last '0' is required, so "###.#0" gives two required decimals.
    const int point = pattern.indexOf(u'.');
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const bool grouping = intPattern.contains(u',');
    const int minIntDigits = int(intPattern.count(u'0'));
    int decimals = 0;
    int requiredDecimals = 0;
    for (const QChar c : fracPattern) {
        if (c == u'0' || c == u'#') {
            ++decimals;
            if (c == u'0')
                requiredDecimals = decimals;
        }
    }

    const Decimal d = toDecimal(value);
    QString intPart, fracPart;
    roundDecimal(d, decimals, &intPart, &fracPart);
    // Optional decimals drop their trailing zeros.
    while (fracPart.size() > requiredDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart.size() < minIntDigits)
        intPart.prepend(QString(minIntDigits - intPart.size(), u'0'));
    // A comma goes before each digit whose distance to the end is a multiple of three, so
    // "1234567" becomes "1,234,567".
    if (grouping && intPart.size() > 3) {
        QString grouped;
        const int n = int(intPart.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += u',';
            grouped += intPart.at(i);
        }
        intPart = grouped;
    }
    auto hasNonZeroDigit = [](const QString &digits) {
        return std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    };
    // A value that rounds to all-zero digits drops its minus, so -0.001 with "###.00" gives ".00",
    // not "-.00".
    const bool isZero = !hasNonZeroDigit(intPart) && !hasNonZeroDigit(fracPart);
    QString out = intPart;
    if (point >= 0)
        out += u'.' + fracPart;
    if (d.negative && !isZero)
        out.prepend(u'-');
    return out;
}

double roundHalfEven(double value, int decimals)
{
    // Infinity and NaN are returned unchanged.
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    double r = std::nearbyint(scaled); // the default rounding mode goes to even on halves
    // Products such as 0.285 * 100 land a hair off the half; judge the half on the decimal text.
    const Decimal d = toDecimal(scaled);
    // The half test applies only when the scaled value has a fraction whose single digit is 5.
    // Example: 0.285 to 2 decimals scales to 28.499999999999996, whose 15-digit text is "285" with
    // exponent 2 and fraction "5"; the lower neighbour 28 is even, so the result is 0.28. For
    // -2.5, lower 2 is even, giving -2.
    if (!d.digits.isEmpty() && d.exponent >= 0 && d.exponent < d.digits.size()) {
        const QString frac = d.digits.mid(d.exponent);
        if (frac == QStringLiteral("5")) {
            const double lower = std::floor(std::fabs(scaled));
            const double even = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
            r = d.negative ? -even : even;
        }
    }
    return r / scale;
}

bool regionalNumber(const QString &text, double *value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Every comma is dropped wherever it stands, so "1,2,3" reads as 123 and "12,50" as 1250. The
    // rest is read by the C locale, with '.' as the point.
    t.remove(u',');
    static const QLocale c = QLocale::c();
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    // QLocale also reads "inf" and "nan", which are no numbers to a user.
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

bool typedNumber(const QString &text, double *value)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    QByteArray plain; // sign, digits and point, separators left out
    plain.reserve(n + 1);
    if (i < n && t[i] == u'-') {
        plain += '-';
        ++i;
    }
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    int wholeDigits = 0, groupDigits = 0;
    QChar separator; // the one kind of group separator, once seen
    // The whole part is scanned up to the first '.', copying digits into plain and checking each
    // separator against the digits since the previous one. Examples: "1,234.50" passes with groups
    // of 1 and 3; "1234,567" fails because its first group has four digits; "1,234 567" fails
    // because the separator kind changed.
    for (; i < n && t[i] != u'.'; ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            plain += char(c.unicode());
            ++wholeDigits;
            ++groupDigits;
            continue;
        }
        if (c != u',' && c != u' ')
            return false;
        // The first group holds one to three digits, every later one exactly three.
        if (groupDigits == 0 || (separator.isNull() ? groupDigits > 3 : groupDigits != 3))
            return false;
        if (!separator.isNull() && c != separator)
            return false;
        separator = c;
        groupDigits = 0;
    }
    // The group after the last separator must also hold three digits, which rejects "12,50" and a
    // trailing "1,".
    if (!separator.isNull() && groupDigits != 3)
        return false;
    int decimals = 0;
    if (i < n) {
        plain += '.';
        for (++i; i < n; ++i) {
            if (!isDigit(t[i]))
                return false;
            plain += char(t[i].unicode());
            ++decimals;
        }
        // A point needs at least one digit after it, so "5." is refused while ".5" passes.
        if (decimals == 0)
            return false;
    }
    // Empty text or a lone "-" has no digits at all.
    if (wholeDigits == 0 && decimals == 0)
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(QLatin1String(plain), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

qint16 toInteger(double value)
{
    const double r = roundHalfEven(value, 0);
    // The negated test also catches NaN, which fails every comparison, and infinity. Example:
    // 32767.5 rounds to the even 32768 and overflows, while -32768.5 rounds to -32768 and fits.
    if (!(r >= -32768.0 && r <= 32767.0))
        throw VbError(VbError::Overflow);
    return qint16(r);
}

qint32 toLong(double value)
{
    const double r = roundHalfEven(value, 0);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw VbError(VbError::Overflow);
    return qint32(r);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QDate parseDateText(const QString &text)
{
    // Text that does not match the layout gives an invalid QDate; blanks around it are allowed.
    return QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
}

QString trim(const QString &text)
{
    // Only U+0020 is removed; tabs and line breaks at the ends stay, unlike QString::trimmed.
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    return text.mid(b, e - b);
}

QString rtrim(const QString &text)
{
    qsizetype e = text.size();
    while (e > 0 && text.at(e - 1) == u' ')
        --e;
    return text.left(e);
}

} // namespace Vb
