#include "DesktopOpener.h"
#include "Dialogs.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

// The openers without a scripted responder: they run the desktop's opener (xdg-open, found on
// PATH), here a stand-in script that ends as asked and notes what it was given and its id.
class TestDesktopOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_oldPath;

    QString noteFile(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    void installOpener(const QByteArray &ending)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QFile script(m_dir.filePath(QStringLiteral("bin/xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(noteFile("pid")) + "'\nprintf '%s\\n' \"$@\" > '" +
                     QFile::encodeName(noteFile("arguments")) + "'\n" + ending + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    QStringList arguments() const
    {
        QFile f(noteFile("arguments"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))));
    }
    void cleanupTestCase() { qputenv("PATH", m_oldPath); }
    void cleanup()
    {
        // The stand-in that was left running.
        QFile pid(noteFile("pid"));
        if (pid.open(QIODevice::ReadOnly))
            if (const int id = pid.readAll().trimmed().toInt(); id > 0)
                ::kill(id, SIGTERM);
        for (const char *name : {"pid", "arguments", "bin/xdg-open"})
            QFile::remove(noteFile(name));
    }

    // The opener's exit status counts; one still running after the wait has opened the target
    // (some desktops run the program in its place); without an opener nothing can be opened.
    void reportsHowTheOpenerEnded_data()
    {
        QTest::addColumn<QByteArray>("ending"); // empty: no opener on PATH
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened") << QByteArray("exit 0") << 60000 << true;
        QTest::newRow("no program for the file") << QByteArray("exit 3") << 60000 << false;
        QTest::newRow("the program failed") << QByteArray("exit 4") << 60000 << false;
        QTest::newRow("killed") << QByteArray("kill -9 $$") << 60000 << false;
        QTest::newRow("still running") << QByteArray("exec /bin/sleep 60") << 100 << true;
        QTest::newRow("no opener") << QByteArray() << 60000 << false;
    }
    void reportsHowTheOpenerEnded()
    {
        QFETCH(QByteArray, ending);
        QFETCH(int, waitMs);
        QFETCH(bool, opened);
        if (!ending.isEmpty())
            installOpener(ending);
        const QString file = m_dir.filePath(QStringLiteral("Trip Status 2024-05-01 13.04.05.xlsx"));
        QCOMPARE(DesktopOpener::open(QUrl::fromLocalFile(file), waitMs), opened);
        if (!ending.isEmpty())
            QTRY_COMPARE(arguments(), QStringList{file});
    }

    // The program's openers use it: a file by its full path, an address as one argument,
    // untouched by any shell.
    void openersHandTheTargetOver()
    {
        installOpener("exit 0");
        QVERIFY(Platform::openLocalFile(QStringLiteral("bin/cert 1.pdf")));
        QCOMPARE(arguments(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("bin/cert 1.pdf"))});

        const QUrl url(QStringLiteral("https://track.example.com/?id=AB%2012&x=$(touch%20y);z"));
        QVERIFY(Platform::openUrl(url));
        QCOMPARE(arguments(), QStringList{QString::fromLatin1(url.toEncoded())});
    }
};

PB_TEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
