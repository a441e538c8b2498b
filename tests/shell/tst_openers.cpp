/*
 * Tests the helpers that check for a file, hand a PDF path or web address to the desktop, and let
 * the user pick a folder. Each test runs against a Platform::ScriptedResponder, which supplies
 * scripted answers and records each dialog or desktop request. A test scripts answers, calls the
 * helper once, then counts the OpenDocument, OpenAddress, Folder and Message records and checks
 * their text, title and style. Files live in a TestSupport::TempAppFolder made per test.
 */
#include "Dialogs.h"
#include "TestSupport.h"
#include "modGetOpenFolder.h"
#include "modWMSFunction.h"

#include <QDir>
#include <QFile>

using namespace modWMSFunction;
using Platform::DialogRecord;
using Platform::ScriptedResponder;

namespace {

// Expected error texts, compared character for character with the recorded message box, so they
// must change together with the messages the helpers show.
const QString kDocumentFailed = QStringLiteral("Failed to open PDF file! or PDF File does not exist");
const QString kUrlFailed = QStringLiteral("Failed to open URL!");

} // namespace

class TestOpeners : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An empty file still counts as existing, while a missing path, a folder and an empty string
    // do not.
    void fileExists()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/empty.pdf"), QByteArray());
        QVERIFY(FileExists(app.file(QStringLiteral("bin/empty.pdf"))));
        QVERIFY(!FileExists(app.file(QStringLiteral("bin/missing.pdf"))));
        QVERIFY(!FileExists(app.file(QStringLiteral("bin"))));
        QVERIFY(!FileExists(QString()));
    }

    // handedOver says whether OpenDocument passed the path to the desktop, and message says
    // whether an error box followed. A file that exists but fails to open on the desktop is both
    // handed over and reported.
    void openDocument_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("desktopFails");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("message");
        QTest::newRow("existing file") << "bin/cert 1.pdf" << false << true << false;
        QTest::newRow("desktop cannot open it") << "bin/cert 1.pdf" << true << true << true;
        QTest::newRow("missing file is never handed over") << "bin/missing.pdf" << false << false << true;
        QTest::newRow("a folder") << "bin" << false << false << true;
    }
    void openDocument()
    {
        QFETCH(QString, file);
        QFETCH(bool, desktopFails);
        QFETCH(bool, handedOver);
        QFETCH(bool, message);
        TestSupport::TempAppFolder app;
        // The name holds a blank, so the recorded path must match exactly, blank included.
        app.writeFile(QStringLiteral("bin/cert 1.pdf"), "%PDF-1.4\n");
        ScriptedResponder responder;
        // Makes the desktop request report failure, which must still leave an error box.
        if (desktopFails)
            responder.answerOpenFailure();
        const QString path = app.file(file);

        OpenDocument(path);

        const auto opened = responder.records(DialogRecord::OpenDocument);
        QCOMPARE(opened.size(), handedOver ? 1 : 0);
        if (handedOver)
            QCOMPARE(opened.first().text, path);
        const auto boxes = responder.records(DialogRecord::Message);
        QCOMPARE(boxes.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(boxes.first().text, kDocumentFailed);
            QCOMPARE(boxes.first().title, QStringLiteral("Error"));
            QCOMPARE(boxes.first().style, int(Vb::vbCritical));
        }
    }

    void openUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("desktopFails");
        QTest::addColumn<bool>("handedOver");
        // The tracking link contains a blank and is still handed over; a bare host, a drive path
        // and the empty string are not.
        QTest::newRow("tracking link") << "https://track.example.com/?id=AB 12" << false << true;
        QTest::newRow("desktop cannot open it") << "https://track.example.com/?id=1" << true << true;
        QTest::newRow("no scheme") << "track.example.com/?id=1" << false << false;
        QTest::newRow("a drive path") << "C:\\Docs\\a.pdf" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void openUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, desktopFails);
        QFETCH(bool, handedOver);
        ScriptedResponder responder;
        if (desktopFails)
            responder.answerOpenFailure();

        OpenUrl(address);

        const auto opened = responder.records(DialogRecord::OpenAddress);
        QCOMPARE(opened.size(), handedOver ? 1 : 0);
        // A box is expected when the address was refused before hand-over or the desktop failed;
        // e.g. the "no scheme" row has handedOver false, so failed is true and exactly one box
        // must be recorded.
        const bool failed = !handedOver || desktopFails;
        const auto boxes = responder.records(DialogRecord::Message);
        QCOMPARE(boxes.size(), failed ? 1 : 0);
        if (failed) {
            QCOMPARE(boxes.first().text, kUrlFailed);
            QCOMPARE(boxes.first().title, QStringLiteral("Error"));
            QCOMPARE(boxes.first().style, int(Vb::vbCritical));
        }
    }

    void pickFolder_data()
    {
        // picked is the expected result relative to the same folder, empty when PickedFolder must
        // come back empty.
        QTest::addColumn<QString>("answer"); // relative to the temporary folder; "-" cancels
        QTest::addColumn<QString>("picked");
        QTest::newRow("a folder") << "bin/certs" << "bin/certs";
        QTest::newRow("trailing separator dropped") << "bin/certs/" << "bin/certs";
        QTest::newRow("cancelled") << "-" << "";
        QTest::newRow("folder that does not exist") << "bin/nothing" << "";
        QTest::newRow("a file") << "bin/a.pdf" << "";
    }
    void pickFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, picked);
        TestSupport::TempAppFolder app;
        QDir().mkpath(app.file(QStringLiteral("bin/certs")));
        app.writeFile(QStringLiteral("bin/a.pdf"), "x");
        ScriptedResponder responder;
        // A previous pick never leaks into a cancelled one.
        responder.answerText(app.file(QStringLiteral("bin")));
        // A first, valid pick stores a real folder that the second pick has to replace or clear.
        modGetOpenFolder::PickFolder(nullptr);
        // The stored path uses the platform's native separators.
        QCOMPARE(modGetOpenFolder::PickedFolder(), QDir::toNativeSeparators(app.file(QStringLiteral("bin"))));
        // Drops the first pick's records, so the single Folder record checked below belongs to the
        // second pick.
        responder.clear();

        if (answer == QStringLiteral("-"))
            responder.answerCancel();
        else
            responder.answerText(app.path() + u'/' + answer);
        // Returns 0 in every row, cancelled or rejected picks included; the outcome shows only in
        // PickedFolder.
        QCOMPARE(modGetOpenFolder::PickFolder(nullptr), 0);

        QCOMPARE(modGetOpenFolder::PickedFolder(),
                 picked.isEmpty() ? QString() : QDir::toNativeSeparators(app.file(picked)));
        const auto dialogs = responder.records(DialogRecord::Folder);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QStringLiteral("Pick folders"));
        // The folder dialog's recorded detail must be the system temporary folder.
        QCOMPARE(dialogs.first().detail, QDir::tempPath());
    }
};

PB_TEST_MAIN(TestOpeners)
#include "tst_openers.moc"
