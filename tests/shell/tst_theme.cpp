#include "shell_theme.h"

#include "TestSupport.h"

#include <QSettings>
#include <QTemporaryDir>

class TestTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_settingsDir = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
    }

    void storedTextGivesTheTheme_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::newRow("black") << "0" << 0;
        QTest::newRow("blue") << "1" << 1;
        QTest::newRow("silver") << "2" << 2;
        QTest::newRow("out of range") << "7" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too large for an Integer") << "70000" << 0;
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "1.5" << 2;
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
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, app, app);
        QCOMPARE(raw.value(QStringLiteral("APPThemes/XThemes")).toString(), QStringLiteral("2"));
        raw.setValue(QStringLiteral("APPThemes/XThemes"), QStringLiteral("abc"));
        raw.sync();
        QCOMPARE(ShellTheme::readTheme(), 0);
    }

private:
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

PB_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
