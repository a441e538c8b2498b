/*
 * Tests how the shell stores, parses and applies its colour theme. Before each test, init points
 * Qt's user-scope INI settings at a new temporary folder, so stored themes never reach real
 * settings and each test starts with none. The data-driven test checks how stored text becomes a
 * theme number. The settings tests write through ShellTheme and read the same INI file back raw.
 * The last test drives the ribbon's buttons on a real main window, then builds a second one to see
 * the stored theme picked up at start.
 */
#include "KXVRibbon.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "VbColor.h"
#include "XANSideTab.h"
#include "XanSBCenter.h"
#include "shell_theme.h"

#include "TestSupport.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor labelColour(const MDIMainForm &main, const char *name)
{
    return main.findChild<QLabel *>(QLatin1String(name))->palette().color(QPalette::WindowText);
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Qt Test runs init before every test function; replacing the pointer deletes the previous
        // QTemporaryDir, which removes that folder.
        m_settingsDir = std::make_unique<QTemporaryDir>();
        // missingSettingReadsBlackAndWritesNothing relies on this folder starting empty for each
        // test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
    }

    void storedTextGivesTheTheme_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::newRow("black") << "0" << 0;
        QTest::newRow("blue") << "1" << 1;
        QTest::newRow("silver") << "2" << 2;
        // Anything outside 0 to 2 falls back to 0: out of range, negative, letters or empty text.
        QTest::newRow("out of range") << "7" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // 70000 is outside the 16-bit range, so it also gives 0 rather than wrapping.
        QTest::newRow("too large for an Integer") << "70000" << 0;
        // Fractions round half to even: 2.5 gives 2 and 1.5 also gives 2.
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "1.5" << 2;
        // A leading number is read even with trailing text, so "1 blue" gives 1.
        QTest::newRow("number then text") << "1 blue" << 1;
    }
    void storedTextGivesTheTheme()
    {
        QFETCH(QString, stored);
        QFETCH(int, theme);
        QCOMPARE(ShellTheme::parseTheme(stored), theme);
    }

    void missingSettingReadsBlackAndWritesNothing()
    {
        QCOMPARE(ShellTheme::storedThemeText(), QString());
        QCOMPARE(ShellTheme::readTheme(), 0);
        // Reading a missing value must not create the INI file, so the folder stays empty.
        QVERIFY(QDir(m_settingsDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void writtenThemeIsReadBackUnderAppThemes()
    {
        ShellTheme::writeTheme(1);
        QCOMPARE(ShellTheme::readTheme(), 1);
        ShellTheme::writeTheme(2);
        QCOMPARE(ShellTheme::storedThemeText(), QStringLiteral("2"));
        // The value lives under the executable's name, section APPThemes, value XThemes.
        const QString app = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        // Organisation and application are both the executable's base name, so this opens the same
        // file ShellTheme writes.
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, app, app);
        QCOMPARE(raw.value(QStringLiteral("APPThemes/XThemes")).toString(), QStringLiteral("2"));
        // A value that is not a number, written behind ShellTheme's back, must read as theme 0.
        raw.setValue(QStringLiteral("APPThemes/XThemes"), QStringLiteral("abc"));
        raw.sync();
        QCOMPARE(ShellTheme::readTheme(), 0);
    }

    void themeButtonsRecolourTheMainWindowOnly()
    {
        TestSupport::TempAppFolder app;
        {
            // The inner scope destroys this window before the second one below is built, like
            // closing and restarting the program.
            MDIMainForm main;
            auto *ribbon = main.findChild<KXVRibbon *>(QStringLiteral("KXVRibbon1"));
            QCOMPARE(ribbon->Theme(), qint16(0));
            auto *opened = new QWidget;
            opened->setObjectName(QStringLiteral("frmOpenedBefore"));
            main.AddChild(opened, false);
            // The child is styled under theme 0, so it gets the black back colour.
            ChildHost::giveLook(opened);
            const QColor black = VbColor::toColor(0x464646);
            QCOMPARE(windowColour(opened), black);

            // Button "17" switches to theme 1 and stores "1" at once.
            main.KXVRibbon1_ButtonClick(QStringLiteral("17"), QStringLiteral("BLUE"));
            QCOMPARE(ribbon->Theme(), qint16(1));
            QCOMPARE(ShellTheme::storedThemeText(), QStringLiteral("1"));
            const QColor blueBack = VbColor::toColor(0xDAB08E);
            const QColor blueFore = VbColor::toColor(0x8B4215);
            // Windows already open keep what they were given, the welcome page included.
            QCOMPARE(windowColour(opened), black);
            QCOMPARE(windowColour(main.findChild<QWidget *>(QStringLiteral("frmWelcome"))), black);
            // The main window's own side bar, side tabs and labels follow the theme.
            QCOMPARE(main.findChild<XanSBCenter *>(QStringLiteral("XanSBCenter1"))->BackColor(), 0xDAB08Eu);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(main.XST(i)->BackColor(), 0xDAB08Eu);
                QCOMPARE(main.XST(i)->ForeColor(), 0x8B4215u);
            }
            for (const char *label : {"Label5", "lblCurrentUser", "lblDate", "animates_0", "animates_2", "lblGINDocs", "Label1"})
                QCOMPARE(labelColour(main, label), blueFore);
            // The frame keeps its own colour.
            QCOMPARE(windowColour(main.findChild<QWidget *>(QStringLiteral("Frame1"))), VbColor::toColor(VbColor::ButtonFace));

            // A child added after the switch is styled with the current theme's back colour,
            // unlike the earlier ones.
            auto *later = new QWidget;
            later->setObjectName(QStringLiteral("frmOpenedAfter"));
            main.AddChild(later, false);
            ChildHost::giveLook(later);
            QCOMPARE(windowColour(later), blueBack);

            // Button "18" stores theme 2 even with an empty second argument.
            main.KXVRibbon1_ButtonClick(QStringLiteral("18"), QString());
            QCOMPARE(ShellTheme::storedThemeText(), QStringLiteral("2"));
        }
        // The next start reads the stored theme.
        MDIMainForm next;
        // The stored "2" is read when the new window is built.
        QCOMPARE(next.findChild<KXVRibbon *>(QStringLiteral("KXVRibbon1"))->Theme(), qint16(2));
        QCOMPARE(labelColour(next, "Label5"), VbColor::toColor(0x6A625C));
        // Closes the local database while the temporary app folder still exists.
        LocalDb::close();
    }

private:
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

PB_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
