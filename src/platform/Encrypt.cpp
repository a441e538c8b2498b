/*
 * Raises each character code by an amount to store a text and lowers it again to read it.
 */
#include "Encrypt.h"

QString Encrypt::EncryptText(const QString &text, int amount, bool *ok)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() + amount;
        // With amount 10, code 250 would become 260, so the whole text is refused rather than cut.
        if (c.unicode() > 255 || code < 0 || code > 255) {
            if (ok)
                *ok = false;
            return QString();
        }
        out += QChar(code);
    }
    if (ok)
        *ok = true;
    return out;
}

QString Encrypt::DecryptText(const QString &text, int amount)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() - amount;
        out += (code < 0 || code > 255) ? c : QChar(code);
    }
    return out;
}
