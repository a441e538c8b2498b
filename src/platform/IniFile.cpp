/*
 * Reads and writes single values of an INI file held as Latin-1 lines. Each call loads the file
 * afresh through load(), which records its line ending and whether the last line has one. read()
 * returns the first matching key found inside a matching section. write() finds the first matching
 * section and key, replaces, inserts or appends one line, and saves the whole file atomically.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

// Only blanks and tabs are trimmed: other bytes (0x85 and 0xA0 among them) belong to the value,
// which may be a shifted password.
QString trimBlanks(const QString &s)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && blank(s.at(begin)))
        ++begin;
    while (end > begin && blank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

struct Lines
{
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
    bool endsWithEol = true;
};

// On failure out keeps its defaults (CRLF, no lines), so write() treats a missing file as empty
// and a new file gets CRLF.
bool load(const QString &file, Lines *out)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLatin1(f.readAll());
    // CRLF wins if any CRLF appears or there is no line break at all; a file broken only by LF
    // keeps LF.
    out->eol = text.contains(QStringLiteral("\r\n")) || !text.contains(u'\n') ? QStringLiteral("\r\n")
                                                                                : QStringLiteral("\n");
    out->endsWithEol = text.isEmpty() || text.endsWith(u'\n');
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out->lines = normal.split(u'\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty piece; that last piece is no line and is
    // dropped.
    if (out->endsWithEol && !out->lines.isEmpty())
        out->lines.removeLast();
    return true;
}

// The name of a "[section]" line, or a null string when the line is not a section header.
QString sectionName(const QString &line)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return QString();
    // Anything after the first ']' is ignored, so "[ Main ] ; note" names Main; a '[' with no ']'
    // is no header.
    const int close = int(t.indexOf(u']'));
    if (close < 0)
        return QString();
    return trimBlanks(t.mid(1, close - 1));
}

bool inQuotes(const QString &v)
{
    return v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\'')));
}

bool keyOf(const QString &line, QString *key, QString *value)
{
    const QString t = trimBlanks(line);
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    // The key is cut at the first '=', so a value may hold '=' itself; lines starting with ';'
    // after blanks are comments.
    const int eq = int(line.indexOf(u'='));
    if (eq < 0)
        return false;
    *key = trimBlanks(line.left(eq));
    if (value)
        *value = trimBlanks(line.mid(eq + 1));
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString IniFile::read(const QString &section, const QString &key, const QString &file,
                      const QString &defaultValue)
{
    Lines l;
    QString result = defaultValue;
    if (load(file, &l)) {
        bool inSection = false;
        for (const QString &line : std::as_const(l.lines)) {
            const QString s = sectionName(line);
            if (!s.isNull()) {
                // Every header with the section's name turns matching on again, so a key may be
                // found in a repeated section.
                inSection = sameName(s, section);
                continue;
            }
            QString k, v;
            if (inSection && keyOf(line, &k, &v) && sameName(k, key)) {
                // A value in matching quotes is given without them.
                if (inQuotes(v))
                    v = v.mid(1, v.size() - 2);
                result = v;
                break;
            }
        }
    }
    return result.left(MaxValueLength);
}

QString IniFile::verbatim(const QString &value)
{
    // A value with a blank at either end, or one such as 'x' in matching quotes, is wrapped in
    // double quotes; read() takes off that one pair and gives it back unchanged.
    if (trimBlanks(value) != value || inQuotes(value))
        return u'"' + value + u'"';
    return value;
}

IniFile::Refusal IniFile::refusal(const QString &text, QString *character)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        Refusal r = Refusal::None;
        if (c == u'\r' || c == u'\n')
            r = Refusal::LineBreak;
        else if (c.unicode() > 0xFF)
            r = Refusal::OutsideCodePage;
        if (r != Refusal::None) {
            if (character) // a character beyond the 16-bit range comes whole
                *character = text.mid(i, c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
            return r;
        }
    }
    return Refusal::None;
}

bool IniFile::write(const QString &section, const QString &key, const QString &value, const QString &file)
{
    // All three texts are checked before the file is read, so a refused call leaves it untouched.
    for (const QString *text : {&section, &key, &value})
        if (refusal(*text) != Refusal::None)
            return false;
    Lines l;
    load(file, &l);
    const QString newLine = key + u'=' + value;

    int sectionStart = -1; // index of the header line
    int sectionEnd = -1;   // index after the last key line of the section
    int keyLine = -1;
    // sectionEnd follows the last key or other non-blank line of the first matching section, so a
    // new key lands before the blank lines that trail it; scanning stops at the next header.
    for (int i = 0; i < l.lines.size(); ++i) {
        const QString s = sectionName(l.lines.at(i));
        if (!s.isNull()) {
            if (sectionStart >= 0)
                break;
            if (sameName(s, section)) {
                sectionStart = i;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k;
        if (keyOf(l.lines.at(i), &k, nullptr)) {
            sectionEnd = i + 1;
            if (sameName(k, key)) {
                keyLine = i;
                break;
            }
        } else if (!trimBlanks(l.lines.at(i)).isEmpty()) {
            sectionEnd = i + 1;
        }
    }

    if (keyLine >= 0) {
        // Keep the key's name as it stands in the file; only the value changes.
        QString existing;
        keyOf(l.lines.at(keyLine), &existing, nullptr);
        // Blanks around '=' are not kept: "Name = a" becomes "Name=b".
        l.lines[keyLine] = existing + u'=' + value;
    } else if (sectionStart >= 0) {
        l.lines.insert(sectionEnd, newLine);
    } else {
        l.lines.append(u'[' + section + u']');
        l.lines.append(newLine);
    }

    QString text = l.lines.join(l.eol);
    // A replaced line keeps the file's final line break or its absence; an added line always ends
    // with one.
    if (l.endsWithEol || keyLine < 0)
        text += l.eol;

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Permissions go on the temporary file before anything is written and again on the file after
    // the commit.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(text.toLatin1());
    if (!out.commit())
        return false;
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
