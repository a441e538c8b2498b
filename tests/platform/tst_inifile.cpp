#include "Encrypt.h"
#include "IniFile.h"
#include "TestSupport.h"
#include "modWMSFunction.h"

#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { modWMSFunction::resetConfigValues(); }

    void shiftedPassword()
    {
        QCOMPARE(Encrypt::EncryptText(QStringLiteral("abc"), 3), QStringLiteral("def"));
        QCOMPARE(Encrypt::DecryptText(QStringLiteral("def"), 3), QStringLiteral("abc"));
        QCOMPARE(Encrypt::EncryptText(QString(), 0), QString());
        QCOMPARE(Encrypt::DecryptText(QString(), 0), QString());
    }

    void passwordWithoutStoredForm()
    {
        // 'ÿ' (255) shifted by 1 leaves the single-byte range: refused, nothing stored.
        bool ok = true;
        QCOMPARE(Encrypt::EncryptText(QStringLiteral("\u00FF"), 1, &ok), QString());
        QVERIFY(!ok);
        // A stored character below the amount (typed by hand) reads back as it stands.
        QCOMPARE(Encrypt::DecryptText(QStringLiteral("\u0001bc"), 3), QStringLiteral("\u0001_`"));
    }

    void readsLikeProfileFunctions()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "; comment\r\n"
                      "[Lomag Terminal Settings]\r\n"
                      "TermServer = srv01 \r\n"
                      "TermTimeout=30\r\n"
                      "TermDatabase=\"quoted\"\r\n"
                      "[general]\r\n"
                      "escape=1\r\n");
        const QString file = app.file(QStringLiteral("bin/Config.ini"));
        QCOMPARE(IniFile::read(QStringLiteral("LOMAG TERMINAL SETTINGS"), QStringLiteral("termserver"), file),
                 QStringLiteral("srv01"));
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermTimeOut"), file),
                 QStringLiteral("30"));
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermDatabase"), file),
                 QStringLiteral("quoted"));
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Escape"), file), QStringLiteral("1"));
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Missing"), file), QString());
        QCOMPARE(IniFile::read(QStringLiteral("Nope"), QStringLiteral("TermServer"), file), QString());
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Escape"), app.file(QStringLiteral("bin/none.ini"))),
                 QString());
    }

    void longValuesAreCut()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"), "[S]\r\nK=" + QByteArray(300, 'x') + "\r\n");
        QCOMPARE(IniFile::read(QStringLiteral("S"), QStringLiteral("K"), app.file(QStringLiteral("bin/Config.ini"))).size(), 254);
    }

    void writeKeepsEverythingElse()
    {
        TestSupport::TempAppFolder app;
        const QByteArray original = "[zMarle Terminal Settings]\r\n"
                                    "TermPassword=plain\r\n"
                                    "\r\n"
                                    "[Lomag Terminal Settings]\r\n"
                                    "TermDbType=PostgreSQL\r\n"
                                    "TermServer=old\r\n"
                                    "Unknown=keep me\r\n"
                                    "\r\n"
                                    "[General]\r\n"
                                    "Escape=0\r\n";
        app.writeFile(QStringLiteral("bin/Config.ini"), original);
        const QString file = app.file(QStringLiteral("bin/Config.ini"));
        QVERIFY(IniFile::write(QStringLiteral("lomag terminal settings"), QStringLiteral("TermServer"), QStringLiteral("new"), file));
        QVERIFY(IniFile::write(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermTimeout"), QStringLiteral("15"), file));
        QVERIFY(IniFile::write(QStringLiteral("Extra"), QStringLiteral("Key"), QStringLiteral("v"), file));
        QCOMPARE(readAll(file), QByteArray("[zMarle Terminal Settings]\r\n"
                                           "TermPassword=plain\r\n"
                                           "\r\n"
                                           "[Lomag Terminal Settings]\r\n"
                                           "TermDbType=PostgreSQL\r\n"
                                           "TermServer=new\r\n"
                                           "Unknown=keep me\r\n"
                                           "TermTimeout=15\r\n"
                                           "\r\n"
                                           "[General]\r\n"
                                           "Escape=0\r\n"
                                           "[Extra]\r\n"
                                           "Key=v\r\n"));
        // Written with the key spelt "TermTimeout", read back as TermTimeOut.
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermTimeOut"), file), QStringLiteral("15"));
        // The file may hold a password: owner only.
        QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    void writeCreatesFileAndBytesAreLatin1()
    {
        TestSupport::TempAppFolder app;
        const QString file = app.file(QStringLiteral("bin/New.ini"));
        QVERIFY(IniFile::write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("caf\u00E9"), file));
        QCOMPARE(readAll(file), QByteArray("[S]\r\nK=caf\xE9\r\n"));
        QCOMPARE(IniFile::read(QStringLiteral("S"), QStringLiteral("K"), file), QStringLiteral("caf\u00E9"));
        // A missing folder is not created: the write fails.
        QVERIFY(!IniFile::write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"), app.file(QStringLiteral("nofolder/x.ini"))));
    }

    void loadIniSettings()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "[zMarle Terminal Settings]\r\nTermServer=erp\r\nTermPassword=def\r\nTermTimeOut=9\r\n"
                      "[Lomag Terminal Settings]\r\nTermServer=wms\r\nTermPassword=def\r\nTermUserName=sa\r\n"
                      "TermDatabase=LoMag\r\nTermTimeout=30\r\nTermDbType=PostgreSQL\r\n"
                      "[General]\r\nEscape=1\r\nLomag=1\r\nTipOfTheDay=0\r\n");
        modWMSFunction::ReadConfig();
        QCOMPARE(modWMSFunction::sEscTermServer, QStringLiteral("erp"));
        QCOMPARE(modWMSFunction::sEscTermPassword, QStringLiteral("def")); // ERP password as stored
        QCOMPARE(modWMSFunction::sEscTermTimeOut, QStringLiteral("9"));
        QCOMPARE(modWMSFunction::sLogTermServer, QStringLiteral("wms"));
        QCOMPARE(modWMSFunction::sLogTermPassword, QStringLiteral("abc")); // warehouse password shifted down
        QCOMPARE(modWMSFunction::sLogTermUserName, QStringLiteral("sa"));
        QCOMPARE(modWMSFunction::sLogTermDatabase, QStringLiteral("LoMag"));
        QCOMPARE(modWMSFunction::sLogTermTimeOut, QStringLiteral("30"));
        QCOMPARE(modWMSFunction::sLogTermDbType, QStringLiteral("PostgreSQL"));
        QCOMPARE(modWMSFunction::sEscape, QStringLiteral("1"));
        QCOMPARE(modWMSFunction::sLomag, QStringLiteral("1"));
        QCOMPARE(modWMSFunction::sTipOfTheDay, QStringLiteral("0"));
    }

    void noConfigFile()
    {
        TestSupport::TempAppFolder app;
        modWMSFunction::sEscape = QStringLiteral("stale");
        modWMSFunction::ReadConfig();
        QCOMPARE(modWMSFunction::sEscape, QString());
        QCOMPARE(modWMSFunction::sLomag, QString());
        QCOMPARE(modWMSFunction::sLogTermServer, QString());
        QCOMPARE(modWMSFunction::sLogTermPassword, QString());
    }
};

PB_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
