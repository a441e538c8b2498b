#pragma once

// A stand-in for the desktop's opener: an "xdg-open" script put first on PATH that notes what it
// was given, then ends as told. One told to wait for release() ends when the test says so, so a
// test decides when the opener ends without counting on time.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace TestSupport {

class StandInOpener
{
public:
    StandInOpener()
    {
        m_oldPath = qgetenv("PATH");
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        qputenv("PATH", QFile::encodeName(binFolder()) + ':' + m_oldPath);
    }
    // A stand-in still waiting ends as having opened its target once the folder is gone, so it
    // brings no late failure into the next test.
    ~StandInOpener() { qputenv("PATH", m_oldPath); }
    StandInOpener(const StandInOpener &) = delete;
    StandInOpener &operator=(const StandInOpener &) = delete;

    // Shell lines the stand-in ends with ("exit 3").
    void setEnding(const QByteArray &ending) { write(ending); }
    // Waits until release(), then exits with that status. Left waiting (30 s at most), it exits 0.
    void waitForRelease(int status)
    {
        const QByteArray folder = QFile::encodeName(m_dir.path());
        const QByteArray released = QFile::encodeName(note("release"));
        write("i=0\nwhile [ -d '" + folder + "' ] && [ ! -e '" + released + "' ] && [ $i -lt 300 ]; do\n"
              "  /bin/sleep 0.1\n  i=$((i + 1))\ndone\n[ -e '" + released + "' ] && exit " + QByteArray::number(status)
              + "\nexit 0");
    }
    // No opener anywhere on PATH.
    void remove()
    {
        QFile::remove(QDir(binFolder()).filePath(QStringLiteral("xdg-open")));
        qputenv("PATH", QFile::encodeName(binFolder()));
    }
    void release() const
    {
        QFile f(note("release"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // What the stand-in was given; empty until it has run. Once it is there, a stand-in waiting
    // for release() is waiting.
    QStringList arguments() const
    {
        QFile f(note("arguments"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

private:
    QString binFolder() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString note(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    void write(const QByteArray &ending)
    {
        QFile script(QDir(binFolder()).filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '"
                     + QFile::encodeName(note("arguments")) + "'\n" + ending + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace TestSupport
