#include "DesktopOpener.h"
#include "Dialogs.h"
#include "StandInOpener.h"
#include "TestSupport.h"

#include <QDir>
#include <QUrl>

#include <memory>

using TestSupport::StandInOpener;

// The openers without a scripted responder: they run the desktop's opener (xdg-open, found on
// PATH), here a stand-in script that ends as asked.
class TestDesktopOpener : public QObject
{
    Q_OBJECT

    // How an opener ended, as reported: none yet, not opened, opened.
    enum Report { NoReport = -1, NotOpened = 0, Opened = 1 };

private Q_SLOTS:
    // The call returns at once; the opener's exit status comes later through the event loop,
    // however long the opener takes. One that never ends never reports (some desktops run the
    // program in its place); without an opener nothing starts and nothing reports.
    void reportsHowTheOpenerEnded_data()
    {
        QTest::addColumn<QByteArray>("ending"); // empty: waits for release; "no opener": none on PATH
        QTest::addColumn<int>("releasedWith");  // the exit status given at release; -1: never released
        QTest::addColumn<int>("report");
        QTest::newRow("opened") << QByteArray("exit 0") << -1 << int(Opened);
        QTest::newRow("no program for the file") << QByteArray("exit 3") << -1 << int(NotOpened);
        QTest::newRow("the program failed") << QByteArray("exit 4") << -1 << int(NotOpened);
        QTest::newRow("killed") << QByteArray("kill -9 $$") << -1 << int(NotOpened);
        QTest::newRow("fails late") << QByteArray() << 3 << int(NotOpened);
        QTest::newRow("opens late") << QByteArray() << 0 << int(Opened);
        QTest::newRow("still running") << QByteArray() << -1 << int(NoReport);
        QTest::newRow("no opener") << QByteArray("no opener") << -1 << int(NoReport);
    }
    void reportsHowTheOpenerEnded()
    {
        QFETCH(QByteArray, ending);
        QFETCH(int, releasedWith);
        QFETCH(int, report);
        QTemporaryDir dir;
        StandInOpener opener;
        const bool waits = ending.isEmpty();
        if (waits)
            opener.waitForRelease(releasedWith);
        else
            opener.setEnding(ending);
        const bool noOpener = ending == "no opener";
        if (noOpener)
            opener.remove();
        const QString file = dir.filePath(QStringLiteral("Trip Status 2024-05-01 13.04.05.xlsx"));

        // Held apart from the test, which may end before the report comes.
        auto reported = std::make_shared<int>(NoReport);
        const auto ended = [reported](bool opened) { *reported = opened ? Opened : NotOpened; };
        QCOMPARE(DesktopOpener::open(QUrl::fromLocalFile(file), ended), !noOpener);
        QCOMPARE(*reported, int(NoReport));
        if (noOpener) {
            QCoreApplication::processEvents();
            QCOMPARE(*reported, int(NoReport));
            return;
        }
        QTRY_COMPARE(opener.arguments(), QStringList{file});
        if (waits) {
            // Running: nothing to report yet, however long the test lets the event loop run.
            QTest::qWait(200);
            QCOMPARE(*reported, int(NoReport));
            if (releasedWith < 0)
                return;
            opener.release();
        }
        QTRY_COMPARE_WITH_TIMEOUT(*reported, report, 15000);
    }

    // The program's openers use it: a file by its full path, an address as one argument,
    // untouched by any shell. A failure calls back once, at once when no opener could start.
    void openersHandTheTargetOver()
    {
        StandInOpener opener;
        opener.setEnding("exit 3");
        auto failures = std::make_shared<int>(0);
        const auto failed = [failures] { ++*failures; };

        Platform::openLocalFile(QStringLiteral("bin/cert 1.pdf"), failed);
        QTRY_COMPARE_WITH_TIMEOUT(*failures, 1, 15000);
        QCOMPARE(opener.arguments(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("bin/cert 1.pdf"))});

        const QUrl url(QStringLiteral("https://track.example.com/?id=AB%2012&x=$(touch%20y);z"));
        Platform::openUrl(url, failed);
        QTRY_COMPARE_WITH_TIMEOUT(*failures, 2, 15000);
        QCOMPARE(opener.arguments(), QStringList{QString::fromLatin1(url.toEncoded())});

        opener.remove();
        Platform::openUrl(url, failed);
        QCOMPARE(*failures, 3);
        QCoreApplication::processEvents();
        QCOMPARE(*failures, 3);
    }
};

PB_TEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
