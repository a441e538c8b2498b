/*
 * Drives the server connection settings window through its named child widgets. It checks what the
 * window shows, what its Test button reports and what its Save button writes. Each test builds a
 * throwaway application folder holding bin/Config.ini, calls ReadConfig and then opens the window
 * with ShowSettingsWindow. init installs a plain widget as the main window, and cleanup resets the
 * program state. A successful save ends the program, so those tests queue the click on a
 * zero-delay timer and run the event loop with runProgram, while a failed save leaves the window
 * open and is clicked directly.
 */
#include "Dialogs.h"
#include "IniFile.h"
#include "StartupFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace modWMSFunction;
using Platform::ScriptedResponder;
using namespace StartupFixture;

namespace {

// Aborts the whole run when the box is missing, so a renamed widget fails loudly instead of
// crashing on a null pointer.
QLineEdit *box(QWidget *w, const char *name)
{
    auto *e = w->findChild<QLineEdit *>(QLatin1String(name));
    if (!e)
        qFatal("no box %s", name);
    return e;
}

void type(QWidget *w, const char *name, const QString &text)
{
    QLineEdit *e = box(w, name);
    // Selecting everything first makes the typed text replace the box's content rather than add to
    // it.
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The way a multi-line text reaches a box: pasted over what it holds.
void paste(QWidget *w, const char *name, const QString &text)
{
    QLineEdit *e = box(w, name);
    // The clipboard is overwritten, so whatever it held before the test is lost.
    QGuiApplication::clipboard()->setText(text);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget *w, const char *name)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

QByteArray fileContent(const QString &path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare alike.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSqlConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { installWindows([]() -> QWidget * { return new QWidget; }); }
    void cleanup() { reset(); }

    void showsTheValuesReadAtStartUp()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "[zMarle Terminal Settings]\r\nTermId=E1\r\nTermServer=erp\r\nTermPassword=def\r\n"
                      "TermTimeOut=9\r\n[Lomag Terminal Settings]\r\nTermId=L1\r\nTermAway=1\r\nTermServer=wms\r\n"
                      "TermUserName=sa\r\nTermPassword=def\r\nTermDatabase=lomag\r\nTermTimeout=30\r\n");
        // The window shows the values ReadConfig loaded into the program, so the read must come
        // first.
        ReadConfig();
        QWidget *w = ShowSettingsWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Server Connection Settings"));
        QCOMPARE(w->size(), QSize(347, 476));
        QCOMPARE(box(w, "txtLogTermId")->text(), QStringLiteral("L1"));
        QCOMPARE(box(w, "txtLogTermAway")->text(), QStringLiteral("1"));
        QCOMPARE(box(w, "txtLogTermServer")->text(), QStringLiteral("wms"));
        QCOMPARE(box(w, "txtLogTermUserName")->text(), QStringLiteral("sa"));
        QCOMPARE(box(w, "txtLogTermPassword")->text(), QStringLiteral("abc")); // the stored form decoded
        QCOMPARE(box(w, "txtLogTermPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(box(w, "txtLogTermDatabase")->text(), QStringLiteral("lomag"));
        // The Lomag section spells the key TermTimeout while the other section uses TermTimeOut,
        // and both values reach their boxes.
        QCOMPARE(box(w, "txtLogTermTimeOut")->text(), QStringLiteral("30"));
        QCOMPARE(box(w, "txtEscTermId")->text(), QStringLiteral("E1"));
        QCOMPARE(box(w, "txtEscTermServer")->text(), QStringLiteral("erp"));
        QCOMPARE(box(w, "txtEscTermPassword")->text(), QStringLiteral("def")); // taken as stored
        QCOMPARE(box(w, "txtEscTermPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(box(w, "txtEscTermTimeOut")->text(), QStringLiteral("9"));
        // The check box starts unchecked when nothing in the file sets it.
        QVERIFY(!w->findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
        // The ribbon's second press brings the same window forward.
        QCOMPARE(ShowSettingsWindow(), w);
    }

    // For a reachable and then an unreachable start-up configuration, the server box is changed to
    // the opposite server before Test is pressed. The message still follows the start-up values,
    // so Test ignores unsaved edits in the boxes.
    void testUsesTheValuesInEffectNotTheBoxes()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::WarehouseDb db;
        QVERIFY2(db.isValid(), qPrintable(db.error()));
        const WarehouseConnection::Values good = db.values();
        const WarehouseConnection::Values bad = unreachable(good);
        for (bool startUpGood : {true, false}) {
            const WarehouseConnection::Values v = startUpGood ? good : bad;
            // Installs v as the warehouse values in effect, with empty values for the other
            // connection.
            setConnectionConfig(v, {});
            ScriptedResponder responder;
            QWidget *w = ShowSettingsWindow();
            type(w, "txtLogTermServer", startUpGood ? bad.server : good.server);
            click(w, "Command3");
            const auto records = responder.records(Platform::DialogRecord::Message);
            QCOMPARE(records.size(), 1);
            QCOMPARE(records.first().title, QStringLiteral("PayrollBilling"));
            if (startUpGood) {
                QCOMPARE(records.first().text, QStringLiteral("Connection is active"));
                QCOMPARE(records.first().style, int(Vb::vbInformation));
            } else {
                QCOMPARE(records.first().text,
                         QStringLiteral("Connection failed or lost, Please check the connection Sertings"));
                QCOMPARE(records.first().style, int(Vb::vbCritical));
            }
            // Test leaves the program's own connection alone.
            QVERIFY(!cnLomag().isValid());
            // cleanup runs only once after the whole test, so the state is reset here to let the
            // second pass start fresh.
            reset();
        }
    }

    void saveWritesTheWarehouseSectionThenEndsTheProgram()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "; written by hand\r\n[zMarle Terminal Settings]\r\nTermServer=erp\r\n"
                      "[Lomag Terminal Settings]\r\nTermDbType=PostgreSQL\r\n\r\n[General]\r\nEscape=0\r\n");
        ReadConfig();
        ScriptedResponder responder;
        QWidget *w = ShowSettingsWindow();
        type(w, "txtLogTermId", QStringLiteral("T1"));
        type(w, "txtLogTermAway", QStringLiteral("0"));
        type(w, "txtLogTermServer", QStringLiteral("db.example,1433"));
        type(w, "txtLogTermUserName", QStringLiteral("wms"));
        type(w, "txtLogTermPassword", QStringLiteral("abc"));
        type(w, "txtLogTermDatabase", QStringLiteral("lomag"));
        type(w, "txtLogTermTimeOut", QStringLiteral("30"));
        type(w, "txtEscTermServer", QStringLiteral("typed-but-never-saved"));
        // Save ends the program, so the click is queued to fire inside the event loop that
        // runProgram starts; runProgram then returns 0.
        QTimer::singleShot(0, w, [w] { click(w, "Command2"); });

        QCOMPARE(runProgram(), 0);

        const auto records = responder.records(Platform::DialogRecord::Message);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().text, QStringLiteral("The changes have been saved. You need to restart the application"));
        QCOMPARE(records.first().style, int(Vb::vbExclamation));
        QCOMPARE(records.first().title, QStringLiteral("PayrollBilling"));
        // The new keys are appended to the existing Lomag section after TermDbType and before its
        // blank line. The hand-written comment and every other section stay byte for byte, the ERP
        // server typed above is never written, and the password typed as abc is stored as def.
        QCOMPARE(fileContent(configPath()),
                 QByteArray("; written by hand\r\n[zMarle Terminal Settings]\r\nTermServer=erp\r\n"
                            "[Lomag Terminal Settings]\r\nTermDbType=PostgreSQL\r\nTermId=T1\r\nTermAway=0\r\n"
                            "TermServer=db.example,1433\r\nTermUserName=wms\r\nTermPassword=def\r\n"
                            "TermDatabase=lomag\r\nTermTimeout=30\r\n\r\n[General]\r\nEscape=0\r\n"));
        // The saved file must not be readable by group or others.
        QCOMPARE(QFile::permissions(configPath()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // No file with the .saving suffix may remain next to the configuration after the save.
        QVERIFY(!QFile::exists(configPath() + QStringLiteral(".saving")));
    }

    // Each key is rewritten on its own line, as the file spells it; every other line stays.
    void unchangedBoxesRewriteTheSameValues_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray asWritten = "[Lomag Terminal Settings]\r\nTermId=L1\r\nTermAway=1\r\nTermDbType=PostgreSQL\r\n"
                                     "TermServer=wms\r\nTermUserName=sa\r\nTermPassword=\xe8\xe9\xea\r\n"
                                     "TermDatabase=lomag\r\nTermTimeOut=30\r\n";
        // A file in the program's own layout comes back identical, and the password box shows the
        // decoded form given in the row.
        QTest::newRow("as the program writes it") << asWritten << QStringLiteral("\u00e5\u00e6\u00e7") << asWritten;
        // The section name matches regardless of case, and spaces around a key and its value are
        // dropped on rewrite. The commented-out key and the second TermPassword stay untouched
        // while only the first is rewritten, and a value holding ';' and '=' is kept whole.
        QTest::newRow("written by hand")
            << QByteArray("; warehouse\r\n[lomag terminal settings]\r\n termid = L1 \r\nTermAway=1\r\n"
                          ";TermServer=old\r\nTermDbType=PostgreSQL\r\nTERMSERVER=srv;1=2\r\nTermUserName=sa\r\n"
                          "TermPassword=9:;<=>?@\r\nTermPassword=second\r\nTermDatabase=[lomag]\r\n"
                          "termtimeout=30\r\n\r\n[General]\r\nEscape=0\r\n")
            << QStringLiteral("12345678")
            << QByteArray("; warehouse\r\n[lomag terminal settings]\r\ntermid=L1\r\nTermAway=1\r\n"
                          ";TermServer=old\r\nTermDbType=PostgreSQL\r\nTERMSERVER=srv;1=2\r\nTermUserName=sa\r\n"
                          "TermPassword=9:;<=>?@\r\nTermPassword=second\r\nTermDatabase=[lomag]\r\n"
                          "termtimeout=30\r\n\r\n[General]\r\nEscape=0\r\n");
        // Empty values stay empty, and a password kept between quotes is written back in the same
        // quotes.
        const QByteArray quoted = "[Lomag Terminal Settings]\r\nTermId=\r\nTermAway=\r\nTermServer=wms\r\n"
                                  "TermUserName=sa\r\nTermPassword=\"'vgyy'\"\r\nTermDatabase=lomag\r\nTermTimeout=\r\n";
        QTest::newRow("password stored in quotes") << quoted << QStringLiteral("!pass!") << quoted;
    }
    void unchangedBoxesRewriteTheSameValues()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, password);
        QFETCH(QByteArray, saved);
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"), original);
        ReadConfig();
        ScriptedResponder responder;
        QWidget *w = ShowSettingsWindow();
        // In every row the box shows the decoded password, which differs from the text stored in
        // the file.
        QCOMPARE(box(w, "txtLogTermPassword")->text(), password);
        QTimer::singleShot(0, w, [w] { click(w, "Command2"); });
        QCOMPARE(runProgram(), 0);
        QCOMPARE(fileContent(configPath()), saved);
    }

    void aFailedSaveSaysSoAndKeepsTheWindow_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("removeBinFolder");
        QTest::addColumn<QString>("message");
        // Only this row removes the bin folder, so the expected message gets the configuration's
        // native path through arg, and the file is then missing.
        QTest::newRow("bin folder missing")
            << QByteArray("txtLogTermPassword") << "abc" << true << "The changes could not be saved to %1.";
        // A password holding a character with no stored form is refused before anything is
        // written.
        QTest::newRow("password without a stored form")
            << QByteArray("txtLogTermPassword") << QStringLiteral("a\u00ff") << false
            << "The password contains a character that cannot be stored in the configuration file. "
               "Please choose another password.";
        // Written as it stands, the pasted text would add a [General] section to the file; it is
        // refused because of the line break.
        QTest::newRow("multi-line server name")
            << QByteArray("txtLogTermServer") << "srv01\r\n[General]\r\nEscape=1" << false
            << "\"Server Name or IP\" may not contain a line break. Nothing was saved.";
        // The message names the one character that falls outside the file's code page.
        QTest::newRow("database name outside the code page")
            << QByteArray("txtLogTermDatabase") << QStringLiteral("lomag_\u03A9") << false
            << QStringLiteral("\"Database Name\" contains the character \"\u03A9\", which the configuration file "
                              "cannot hold. Nothing was saved.");
    }
    void aFailedSaveSaysSoAndKeepsTheWindow()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, text);
        QFETCH(bool, removeBinFolder);
        QFETCH(QString, message);
        TestSupport::TempAppFolder app;
        const QByteArray original = "[Lomag Terminal Settings]\r\nTermServer=wms\r\n";
        app.writeFile(QStringLiteral("bin/Config.ini"), original);
        ReadConfig();
        if (removeBinFolder)
            QVERIFY(QDir(app.file(QStringLiteral("bin"))).removeRecursively());
        ScriptedResponder responder;
        QWidget *w = ShowSettingsWindow();
        // The user name change must not reach the file either: in every row the file keeps its
        // original bytes or stays absent.
        type(w, "txtLogTermUserName", QStringLiteral("other"));
        paste(w, box.constData(), text);
        // Clicked directly because a failed save does not end the program, so no event loop has to
        // run.
        click(w, "Command2");

        const auto records = responder.records(Platform::DialogRecord::Message);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().text,
                 removeBinFolder ? message.arg(QDir::toNativeSeparators(configPath())) : message);
        QCOMPARE(records.first().title, QStringLiteral("Error"));
        QCOMPARE(records.first().style, int(Vb::vbCritical));
        // The settings window stays open after the error so the user can correct the value.
        QVERIFY(w->isVisible());
        QCOMPARE(fileContent(configPath()), removeBinFolder ? QByteArray() : original);
        QVERIFY(!QFile::exists(configPath() + QStringLiteral(".saving")));
    }
};

PB_TEST_MAIN(TestSqlConnection)
#include "tst_sqlconnection.moc"
