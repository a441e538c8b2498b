/*
 * Checks how the main window reacts to a local database it cannot use. Each data row either
 * damages the file, makes it read-only or removes its folder, then shows the main window inside a
 * temporary application folder while a scripted responder records every dialog. The test expects
 * exactly one critical error naming the path and the reason. Trip entry must still open from the
 * ribbon, and its Save must report failure. Afterwards the file's bytes and the folder's file list
 * must be unchanged.
 */
#include "Dialogs.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "StyledButton.h"
#include "frmTrips.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>

// A local database that cannot be used: the main window says so once when it starts, naming
// the file and the reason; the windows still open and work, and nothing is written to the file.
class TestLocalDbStartup : public QObject
{
    Q_OBJECT

    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        // An unreadable or absent file gives an empty array, so in the missing-folder row both
        // snapshots are empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        // Each init replaces the previous folder, deleting it, so every row reads and writes
        // user-scope INI settings in an empty folder of its own.
        m_settings = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
    }
    void cleanup() { LocalDb::close(); }

    void unusableFileIsSaidOnceAndNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << "damaged" << "damaged";
        QTest::newRow("read-only") << "readonly" << "read-only";
        QTest::newRow("missing folder") << "nofolder" << "does not exist";
    }
    void unusableFileIsSaidOnceAndNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestSupport::TempAppFolder app;
        const QString path = app.file(QStringLiteral("Database/PayrollBilling1.db"));
        if (kind == QLatin1String("damaged")) {
            // A real SQLite header followed by filler, so the file starts like a database but
            // cannot be read as one.
            app.writeFile(QStringLiteral("Database/PayrollBilling1.db"),
                          QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("readonly")) {
            // The file is created with a real table and row through LocalDb and closed before its
            // owner and group write bits are dropped.
            QVERIFY(LocalDb::insertRow(QStringLiteral("DateCover"), {{QStringLiteral("CoveredDate"), QStringLiteral("March 1-7, 2026")},
                                                                     {QStringLiteral("Status"), QStringLiteral("1")}})
                    > 0);
            LocalDb::close();
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else {
            // With the folder gone the error must name the folder rather than the file, as the
            // check below expects.
            QVERIFY(QDir(app.file(QStringLiteral("Database"))).removeRecursively());
        }
        // Snapshots taken before the main window exists, compared after it is destroyed at the end
        // of the inner scope.
        const QByteArray before = contentOf(path);
        const QStringList filesBefore = QDir(app.file(QStringLiteral("Database"))).entryList(QDir::Files);

        Platform::ScriptedResponder responder;
        {
            MDIMainForm main;
            main.showNormal();
            // Showing the window must raise exactly one dialog.
            QCOMPARE(responder.records().size(), 1);
            const Platform::DialogRecord said = responder.records().first();
            QCOMPARE(said.title, QStringLiteral("Error"));
            QCOMPARE(said.style, int(Vb::vbCritical));
            const QString named = kind == QLatin1String("nofolder") ? app.file(QStringLiteral("Database")) : path;
            QVERIFY2(said.text.contains(QDir::toNativeSeparators(named)), qPrintable(said.text));
            QVERIFY2(said.text.contains(reason), qPrintable(said.text));

            // Trip entry still opens from the ribbon; its Save says that nothing was saved.
            main.KXVRibbon1_ButtonClick(QStringLiteral("0"), QStringLiteral("ENTRY"));
            auto *trips = main.findChild<frmTrips *>(QStringLiteral("frmTrips"));
            QVERIFY(trips);
            // Opening trip entry adds no dialog to the one from start-up.
            QCOMPARE(responder.records().size(), 1);
            const auto setText = [trips](const char *box, const QString &text) {
                trips->findChild<QComboBox *>(QLatin1String(box))->setEditText(text);
            };
            setText("Combo9", QStringLiteral("March 1-7, 2026"));
            setText("Combo4", QStringLiteral("ABC-123"));
            // Combo1 already holds trip 1 without any input, so the key is complete.
            QCOMPARE(trips->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("1"));
            auto *save = trips->findChild<StyledButton *>(QStringLiteral("StyledButton3"));
            QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
            // Two messages: the start-up error and the failed save.
            QCOMPARE(responder.messages().size(), 2);
            QCOMPARE(responder.messages().last(), QStringLiteral("Saving failed.. Nothing was saved, please try again.."));
            QCOMPARE(responder.records().last().title, QStringLiteral("Error"));
        }
        QCOMPARE(contentOf(path), before);
        QCOMPARE(QDir(app.file(QStringLiteral("Database"))).entryList(QDir::Files), filesBefore);
        // Gives the owner write access back so the read-only file can be deleted with the
        // temporary folder.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

PB_TEST_MAIN(TestLocalDbStartup)
#include "tst_localdb_startup.moc"
