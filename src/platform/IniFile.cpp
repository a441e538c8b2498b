#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

struct Lines
{
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
    bool endsWithEol = true;
};

bool load(const QString &file, Lines *out)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLatin1(f.readAll());
    out->eol = text.contains(QStringLiteral("\r\n")) || !text.contains(u'\n') ? QStringLiteral("\r\n")
                                                                                : QStringLiteral("\n");
    out->endsWithEol = text.isEmpty() || text.endsWith(u'\n');
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out->lines = normal.split(u'\n');
    if (out->endsWithEol && !out->lines.isEmpty())
        out->lines.removeLast();
    return true;
}

// The name of a "[section]" line, or a null string when the line is not a section header.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return QString();
    const int close = int(t.indexOf(u']'));
    if (close < 0)
        return QString();
    return t.mid(1, close - 1).trimmed();
}

bool keyOf(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const int eq = int(line.indexOf(u'='));
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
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
                inSection = sameName(s, section);
                continue;
            }
            QString k, v;
            if (inSection && keyOf(line, &k, &v) && sameName(k, key)) {
                // A value in matching quotes is given without them.
                if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"'))
                                      || (v.startsWith(u'\'') && v.endsWith(u'\''))))
                    v = v.mid(1, v.size() - 2);
                result = v;
                break;
            }
        }
    }
    return result.left(MaxValueLength);
}

bool IniFile::write(const QString &section, const QString &key, const QString &value, const QString &file)
{
    Lines l;
    load(file, &l);
    const QString newLine = key + u'=' + value;

    int sectionStart = -1; // index of the header line
    int sectionEnd = -1;   // index after the last key line of the section
    int keyLine = -1;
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
        } else if (!l.lines.at(i).trimmed().isEmpty()) {
            sectionEnd = i + 1;
        }
    }

    if (keyLine >= 0) {
        // Keep the key's name as it stands in the file; only the value changes.
        QString existing;
        keyOf(l.lines.at(keyLine), &existing, nullptr);
        l.lines[keyLine] = existing + u'=' + value;
    } else if (sectionStart >= 0) {
        l.lines.insert(sectionEnd, newLine);
    } else {
        l.lines.append(u'[' + section + u']');
        l.lines.append(newLine);
    }

    QString text = l.lines.join(l.eol);
    if (l.endsWithEol || keyLine < 0)
        text += l.eol;

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(text.toLatin1());
    if (!out.commit())
        return false;
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
