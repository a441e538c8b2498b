/*
 * Tests the settings-file reader and writer, and the configuration loading built on them. Most
 * tests make a TestSupport::TempAppFolder, write a bin/Config.ini or another file into it byte by
 * byte, then check IniFile::read, IniFile::write or the modWMSFunction loaders against exact
 * strings and exact file bytes. Several tests go through modWMSFunction's module-wide
 * configuration (SaveLomagSettings, ReadConfig, setConfig, config), so cleanup() clears it after
 * every test function. The password cases combine Encrypt's character shift with the file's
 * quoting rules. The refusal cases check that text the file cannot hold leaves the file untouched.
 */
#include "Encrypt.h"
#include "IniFile.h"
#include "TestSupport.h"
#include "modWMSFunction.h"

#include <QFile>

namespace {

// Returns the file's raw bytes, so comparisons see the exact line endings, quotes and Latin-1
// bytes that were written.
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
    // QTest runs this after each test function. ReadConfig and setConfig change module-wide state,
    // and clearing it keeps one test's configuration from leaking into the next.
    void cleanup() { modWMSFunction::setConfig({}); }

    void storedPasswordForm_data()
    {
        // In every row, the stored form is the password with each character raised by the
        // password's length: "abc" (3) gives "def", and "12345678" (8) gives '1' + 8 = '9' onward.
        // The 16- and 50-character rows put 'u' + 16 = 0x85 and 'n' + 50 = 0xA0 at one end.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("stored");
        const QString a15(15, u'a'), q15(15, u'q'); // 'a' + 16 = 'q'
        const QString a49(49, u'a'), x49(49, QChar(0x61 + 50));
        QTest::newRow("abc") << "abc" << QByteArray("def");
        QTest::newRow("empty") << QString() << QByteArray();
        // Bytes that a general white-space rule would trim, at either end of the stored form.
        QTest::newRow("0x85 first") << u'u' + a15 << "\x85" + q15.toLatin1();
        QTest::newRow("0x85 last") << a15 + u'u' << q15.toLatin1() + "\x85";
        QTest::newRow("0xA0 first") << u'n' + a49 << "\xA0" + x49.toLatin1();
        QTest::newRow("0xA0 last") << a49 + u'n' << x49.toLatin1() + "\xA0";
        // Stored forms holding what the file's syntax uses, and ones the reader would trim or
        // unquote: those are written in quotes, so they read back whole.
        QTest::newRow("stored with \"=\" and \";\"") << "12345678" << QByteArray("9:;<=>?@");
        QTest::newRow("stored with \"[\" first") << "Secret12" << QByteArray("[mkzm|9:");
        // "<" has one character, so it rises by 1 to "=", a stored form that is only the key/value
        // separator.
        QTest::newRow("stored as \"=\" alone") << "<" << QByteArray("=");
        // "!pass!" has six characters, so each '!' becomes an apostrophe. The stored form then
        // starts and ends with a quote, and the row expects it wrapped in double quotes.
        QTest::newRow("stored in single quotes") << "!pass!" << QByteArray("\"'vgyy'\"");
        // Two blanks rise by 2 to two double quotes, which are then written inside another pair of
        // double quotes.
        QTest::newRow("stored in double quotes") << "  " << QByteArray("\"\"\"\"");
        // The last character, 0x1C, rises by 4 to a blank, which the reader would trim, so the
        // value goes out quoted.
        QTest::newRow("stored with a blank at the end") << QStringLiteral("abc\u001C") << QByteArray("\"efg \"");
    }
    void storedPasswordForm()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, stored);
        TestSupport::TempAppFolder app;
        TerminalSettings settings;
        settings.TermPassword = password;
        // SaveLomagSettings writes to the module's config path, which is the file that ReadConfig
        // reads back and that readAll inspects below.
        QCOMPARE(modWMSFunction::SaveLomagSettings(settings), modWMSFunction::SaveResult::Saved);
        modWMSFunction::ReadConfig();
        // The round trip must give back the typed password, so the shift on save and the shift on
        // read must use the same amount.
        QCOMPARE(modWMSFunction::sLogTermPassword(), password);
        // Matching with CR LF on both sides checks the whole line exactly as written, quotes
        // included.
        QVERIFY(readAll(modWMSFunction::configPath()).contains("\r\nTermPassword=" + stored + "\r\n"));
    }

    void passwordWithoutStoredForm()
    {
        // 'ÿ' (255) shifted by 1 leaves the single-byte range: refused, nothing stored.
        bool ok = true;
        // EncryptText reports through ok. A shift that carries a character past 255 leaves no
        // single-byte form, so it returns an empty string and sets ok to false.
        QCOMPARE(Encrypt::EncryptText(QStringLiteral("\u00FF"), 1, &ok), QString());
        QVERIFY(!ok);
        // A stored character below the amount (typed by hand) reads back as it stands.
        QCOMPARE(Encrypt::DecryptText(QStringLiteral("\u0001bc"), 3), QStringLiteral("\u0001_`"));
    }

    void readsLikeProfileFunctions()
    {
        TestSupport::TempAppFolder app;
        // The file mixes blanks around a key and its '=', tabs with the bytes 0xA0 and 0x85 around
        // a value, a quoted value and a comment line, so each read below exercises one rule.
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "; comment\r\n"
                      "[Lomag Terminal Settings]\r\n"
                      "TermServer = srv01 \r\n"
                      "TermUserName=\t\xA0sa\x85 \t\r\n"
                      "TermTimeout=30\r\n"
                      "TermDatabase=\"quoted\"\r\n"
                      "[general]\r\n"
                      "escape=1\r\n");
        const QString file = app.file(QStringLiteral("bin/Config.ini"));
        // Section and key match without regard to case, and blanks around the key, the '=' and the
        // value are dropped: " srv01 " reads as "srv01".
        QCOMPARE(IniFile::read(QStringLiteral("LOMAG TERMINAL SETTINGS"), QStringLiteral("termserver"), file),
                 QStringLiteral("srv01"));
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermTimeOut"), file),
                 QStringLiteral("30"));
        // Only blanks and tabs are trimmed.
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermUserName"), file),
                 QStringLiteral("\u00A0sa\u0085"));
        // Enclosing double quotes are removed from the value.
        QCOMPARE(IniFile::read(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermDatabase"), file),
                 QStringLiteral("quoted"));
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Escape"), file), QStringLiteral("1"));
        // A missing key, a missing section and a missing file all give the default, which is empty
        // when none is passed.
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Missing"), file), QString());
        QCOMPARE(IniFile::read(QStringLiteral("Nope"), QStringLiteral("TermServer"), file), QString());
        QCOMPARE(IniFile::read(QStringLiteral("General"), QStringLiteral("Escape"), app.file(QStringLiteral("bin/none.ini"))),
                 QString());
    }

    void longValuesAreCut()
    {
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"), "[S]\r\nK=" + QByteArray(300, 'x') + "\r\n");
        // A 300-character value comes back cut to 254 characters.
        QCOMPARE(IniFile::read(QStringLiteral("S"), QStringLiteral("K"), app.file(QStringLiteral("bin/Config.ini"))).size(), 254);
    }

    void writeKeepsEverythingElse()
    {
        TestSupport::TempAppFolder app;
        // The file holds another section with a TermPassword key, an unknown key and blank lines,
        // all of which must survive the three writes byte for byte.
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
        // The section name is given in lower case and still finds the existing section, so
        // TermServer is replaced on its own line rather than a second section being added.
        QVERIFY(IniFile::write(QStringLiteral("lomag terminal settings"), QStringLiteral("TermServer"), QStringLiteral("new"), file));
        // TermTimeout is not yet present, so it is inserted after the section's last key line,
        // before the blank line that follows it.
        QVERIFY(IniFile::write(QStringLiteral("Lomag Terminal Settings"), QStringLiteral("TermTimeout"), QStringLiteral("15"), file));
        // A section that is not in the file is appended at the end of the file, with its key,
        // using CR LF.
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

    // Lines as others write them: one key read, then written, in a file that must come back
    // whole. A value splits from its key at the first "=", ";" starts a comment only at the start
    // of a line, and a key is replaced on its own line (the first, when it stands twice).
    void oddLinesReadAndWrittenInPlace_data()
    {
        // Each row gives the file before the write, the section and key, what read returns with
        // "(missing)" as the default, the value written, and the exact bytes expected afterwards.
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("read"); // missing reads as the default
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        const QString S = QStringLiteral("S"), K = QStringLiteral("K"), missing = QStringLiteral("(missing)");
        const QString lomag = QStringLiteral("Lomag Terminal Settings");
        const QString password = QStringLiteral("9:;<=>?@"); // "12345678" in its stored form
        const auto row = [&](const char *name, const QByteArray &original, const QString &section,
                             const QString &key, const QString &read, const QString &value, const QByteArray &written) {
            QTest::newRow(name) << original << section << key << read << value << written;
        };
        row("\"=\" in the value", "[S]\r\nK=a=b\r\nL=1\r\n", S, K, "a=b", password,
            "[S]\r\nK=9:;<=>?@\r\nL=1\r\n");
        // The value splits at the first '=', so "K==a" reads as "=a". Writing "==" gives K=== with
        // no quotes, which reads back as "==".
        row("\"=\" first in the value", "[S]\r\nK==a\r\n", S, K, "=a", "==", "[S]\r\nK===\r\n");
        // A ';' inside a value is kept, and trailing blanks are trimmed: "a ;b; " reads as "a
        // ;b;".
        row("\";\" in the value", "[S]\r\nK=a ;b; \r\n", S, K, "a ;b;", ";x", "[S]\r\nK=;x\r\n");
        // A value that looks like a section header does not open a section; L=1 stays in [S].
        row("\"[\" in the value", "[S]\r\nK=[T]\r\nL=1\r\n", S, K, "[T]", "[S]", "[S]\r\nK=[S]\r\nL=1\r\n");
        row("blanks around key and value", "[S]\r\n \tK \t= \ta = b\t \r\n", S, K, "a = b", password,
            "[S]\r\nK=9:;<=>?@\r\n");
        row("empty value", "[S]\r\nK=\r\nL=1\r\n", S, K, "", password, "[S]\r\nK=9:;<=>?@\r\nL=1\r\n");
        row("blank value", "[S]\r\nK= \t \r\n", S, K, "", password, "[S]\r\nK=9:;<=>?@\r\n");
        row("value emptied", "[S]\r\nK=old\r\nL=1\r\n", S, K, "old", "", "[S]\r\nK=\r\nL=1\r\n");
        row("quoted value", "[S]\r\nK=\"a=b\"\r\n", S, K, "a=b", password, "[S]\r\nK=9:;<=>?@\r\n");
        // Only the first of two K lines is read and replaced; the second is left as it was.
        row("key twice", "[S]\r\nK=first\r\nK=second\r\n", S, K, "first", password,
            "[S]\r\nK=9:;<=>?@\r\nK=second\r\n");
        row("commented line before the key", "[S]\r\n;K=hidden\r\nK=shown\r\n", S, K, "shown", password,
            "[S]\r\n;K=hidden\r\nK=9:;<=>?@\r\n");
        // A comment may follow leading blanks and tabs. With no live K line, the key is appended
        // after the comment.
        row("commented line only", "[S]\r\n \t; K=hidden\r\n", S, K, missing, password,
            "[S]\r\n \t; K=hidden\r\nK=9:;<=>?@\r\n");
        row("key in odd case", "[S]\r\ntermPASSWORD=x\r\n", S, QStringLiteral("TermPassword"), "x", password,
            "[S]\r\ntermPASSWORD=9:;<=>?@\r\n");
        // Case, and blanks inside and around the brackets, are ignored when matching. The header
        // line is kept as written.
        row("section in odd case and blanks", " [ lomag TERMINAL settings ] \r\nTermServer=x\r\n", lomag,
            QStringLiteral("TermServer"), "x", password, " [ lomag TERMINAL settings ] \r\nTermServer=9:;<=>?@\r\n");
        row("section missing", "[General]\r\nEscape=1\r\n", S, K, missing, password,
            "[General]\r\nEscape=1\r\n[S]\r\nK=9:;<=>?@\r\n");
        // Section names match whole. A name that only starts or ends like the wanted one is a
        // different section, so a new section is appended.
        row("section name longer", "[Lomag Terminal Settings Old]\r\nTermServer=x\r\n", lomag,
            QStringLiteral("TermServer"), missing, "y",
            "[Lomag Terminal Settings Old]\r\nTermServer=x\r\n[Lomag Terminal Settings]\r\nTermServer=y\r\n");
        row("section name shorter", "[Lomag]\r\nTermServer=x\r\n", lomag, QStringLiteral("TermServer"), missing, "y",
            "[Lomag]\r\nTermServer=x\r\n[Lomag Terminal Settings]\r\nTermServer=y\r\n");
        // Keys also match whole, so neither TermPasswordOld nor Term is taken for TermPassword.
        row("key name longer and shorter", "[S]\r\nTermPasswordOld=x\r\nTerm=y\r\n", S, QStringLiteral("TermPassword"),
            missing, password, "[S]\r\nTermPasswordOld=x\r\nTerm=y\r\nTermPassword=9:;<=>?@\r\n");
        // The new key goes after the last key line of [S], before its blank line, and not into [A]
        // or [B], which also hold K.
        row("key in other sections only", "[A]\r\nK=a\r\n[S]\r\nL=1\r\n\r\n[B]\r\nK=b\r\n", S, K, missing, password,
            "[A]\r\nK=a\r\n[S]\r\nL=1\r\nK=9:;<=>?@\r\n\r\n[B]\r\nK=b\r\n");
        // The file's own line break is kept when a line is replaced: an LF file stays LF.
        row("line breaks LF", "[S]\nK=a=b\nL=1\n", S, K, "a=b", password, "[S]\nK=9:;<=>?@\nL=1\n");
        // A last line without a break is replaced without adding one.
        row("no line break at the end", "[S]\r\nK=a=b", S, K, "a=b", password, "[S]\r\nK=9:;<=>?@");
        // An empty file gets the section and the key, each ended with CR LF.
        row("empty file", "", S, K, missing, password, "[S]\r\nK=9:;<=>?@\r\n");
    }
    void oddLinesReadAndWrittenInPlace()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, read);
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        TestSupport::TempAppFolder app;
        app.writeFile(QStringLiteral("bin/Config.ini"), original);
        const QString file = app.file(QStringLiteral("bin/Config.ini"));
        // The first read, with a default, shows whether the key was found. The last read checks
        // that the written value reads back unchanged.
        QCOMPARE(IniFile::read(section, key, file, QStringLiteral("(missing)")), read);
        QVERIFY(IniFile::write(section, key, value, file));
        QCOMPARE(readAll(file), written);
        QCOMPARE(IniFile::read(section, key, file, QStringLiteral("(missing)")), value);
    }

    void writeCreatesFileAndBytesAreLatin1()
    {
        TestSupport::TempAppFolder app;
        const QString file = app.file(QStringLiteral("bin/New.ini"));
        // A file that does not exist is created, and é is written as the single Latin-1 byte 0xE9,
        // not as UTF-8.
        QVERIFY(IniFile::write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("caf\u00E9"), file));
        QCOMPARE(readAll(file), QByteArray("[S]\r\nK=caf\xE9\r\n"));
        QCOMPARE(IniFile::read(QStringLiteral("S"), QStringLiteral("K"), file), QStringLiteral("caf\u00E9"));
        // A missing folder is not created: the write fails.
        QVERIFY(!IniFile::write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"), app.file(QStringLiteral("nofolder/x.ini"))));
    }

    void writeRefusesWhatTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("character");
        // The refusal kinds are carried as ints so they can sit in a data column.
        const int lineBreak = int(IniFile::Refusal::LineBreak), codePage = int(IniFile::Refusal::OutsideCodePage);
        // For CR LF, the offending character reported is the CR, which comes first.
        QTest::newRow("CR LF") << "S" << "srv01\r\n[General]\r\nEscape=1" << lineBreak << "\r";
        QTest::newRow("LF") << "S" << "srv01\nx" << lineBreak << "\n";
        QTest::newRow("CR") << "S" << "srv01\rx" << lineBreak << "\r";
        QTest::newRow("Greek") << "S" << QStringLiteral("caf\u00E9 \u03A9") << codePage << QStringLiteral("\u03A9");
        // A character beyond 16 bits is reported whole, as its two-unit QString, not as half a
        // surrogate pair.
        QTest::newRow("beyond 16 bits") << "S" << QStringLiteral("x\U0001F600") << codePage << QStringLiteral("\U0001F600");
        // Line breaks are refused in the section name too, because they would let the name start
        // new lines in the file.
        QTest::newRow("in the section name") << "S\n[T]" << "v" << lineBreak << "\n";
    }
    void writeRefusesWhatTheFileCannotHold()
    {
        QFETCH(QString, section);
        QFETCH(QString, value);
        QFETCH(int, refusal);
        QFETCH(QString, character);
        // Only the last row puts the line break in the section name; the other rows check the
        // value.
        const QString &offending = section.contains(u'\n') ? section : value;
        QString found;
        // refusal() returns the kind of problem and writes the first offending character into
        // found.
        QCOMPARE(int(IniFile::refusal(offending, &found)), refusal);
        QCOMPARE(found, character);

        TestSupport::TempAppFolder app;
        const QByteArray original = "[S]\r\nK=old\r\n";
        app.writeFile(QStringLiteral("bin/Config.ini"), original);
        const QString file = app.file(QStringLiteral("bin/Config.ini"));
        // The write must fail before touching the file, so the original bytes stay exactly as they
        // were.
        QVERIFY(!IniFile::write(section, QStringLiteral("K"), value, file));
        QCOMPARE(readAll(file), original);
    }

    void loadIniSettings()
    {
        TestSupport::TempAppFolder app;
        // Both sections carry the same TermPassword text, and the timeout key is spelt differently
        // in each. Only the warehouse section's password is decoded.
        app.writeFile(QStringLiteral("bin/Config.ini"),
                      "[zMarle Terminal Settings]\r\nTermServer=erp\r\nTermPassword=def\r\nTermTimeOut=9\r\n"
                      "[Lomag Terminal Settings]\r\nTermServer=wms\r\nTermPassword=def\r\nTermUserName=sa\r\n"
                      "TermDatabase=LoMag\r\nTermTimeout=30\r\nTermDbType=PostgreSQL\r\n"
                      "[General]\r\nEscape=1\r\nLomag=1\r\nTipOfTheDay=0\r\n");
        // LoadIniSettings reads the zMarle section into erp, the Lomag section into warehouse, and
        // [General] into the three flags.
        const ConfigValues c = modWMSFunction::LoadIniSettings(modWMSFunction::configPath());
        QCOMPARE(c.erp.TermServer, QStringLiteral("erp"));
        QCOMPARE(c.erp.TermPassword, QStringLiteral("def")); // ERP password as stored
        QCOMPARE(c.erp.TermTimeOut, QStringLiteral("9"));
        QCOMPARE(c.warehouse.TermServer, QStringLiteral("wms"));
        QCOMPARE(c.warehouse.TermPassword, QStringLiteral("abc")); // warehouse password shifted down
        QCOMPARE(c.warehouse.TermUserName, QStringLiteral("sa"));
        QCOMPARE(c.warehouse.TermDatabase, QStringLiteral("LoMag"));
        QCOMPARE(c.warehouse.TermTimeOut, QStringLiteral("30"));
        QCOMPARE(c.warehouse.TermDbType, QStringLiteral("PostgreSQL"));
        QCOMPARE(c.Escape, QStringLiteral("1"));
        QCOMPARE(c.Lomag, QStringLiteral("1"));
        QCOMPARE(c.TipOfTheDay, QStringLiteral("0"));
        // Here opensErp is true. In noConfigFile, with no file, only opensWarehouse holds.
        QVERIFY(c.opensErp() && c.opensWarehouse());
        // The module is handed what start-up read, and shows it under its names.
        modWMSFunction::ReadConfig();
        QCOMPARE(modWMSFunction::sLogTermServer(), QStringLiteral("wms"));
        // connection() exposes the warehouse settings, and its timeOut is the TermTimeout text.
        QCOMPARE(modWMSFunction::config().warehouse.connection().timeOut, QStringLiteral("30"));
    }

    // The firm's texts: a key that is missing keeps the form's text, one left empty is empty.
    void firmTexts()
    {
        TestSupport::TempAppFolder app;
        // StreetAddress has blanks around its '=', PayslipMobile2 is present but empty, and the
        // other firm keys are absent.
        app.writeFile(QStringLiteral("bin/Config.ini"), "[firm]\r\nStreetAddress = 12 Rizal Avenue, Cebu\r\n"
                                                        "PayslipContact=Ms. Reyes\r\nPayslipMobile2=\r\n");
        modWMSFunction::ReadConfig();
        const FirmTexts &firm = modWMSFunction::config().firm;
        QCOMPARE(firm.StreetAddress, QStringLiteral("12 Rizal Avenue, Cebu"));
        // TownAddress and PostalAddress are absent from the file, so they keep their built-in
        // texts.
        QCOMPARE(firm.TownAddress, QStringLiteral("Tremo, Quarlo Province"));
        QCOMPARE(firm.PostalAddress, QStringLiteral("694 Quarlo Compound, Tremo"));
        QCOMPARE(firm.PayslipContact, QStringLiteral("Ms. Reyes"));
        QCOMPARE(firm.PayslipMobile1, QStringLiteral("0917-000-0000"));
        // A key that is present but empty wins over the built-in text.
        QCOMPARE(firm.PayslipMobile2, QString());
        // With Mobile2 empty, the note names the contact and lists only Mobile1.
        QCOMPARE(firm.payslipNote(),
                 QStringLiteral("Kung may tanong tungkol sa inyong sahod, mag-text lamang sa Ms. Reyes: 0917-000-0000."));
    }

    void noConfigFile()
    {
        TestSupport::TempAppFolder app;
        // Setting a config beforehand checks that ReadConfig replaces the module's config even
        // when there is no file to read.
        ConfigValues stale;
        stale.Escape = QStringLiteral("stale");
        modWMSFunction::setConfig(stale);
        modWMSFunction::ReadConfig();
        const ConfigValues &c = modWMSFunction::config();
        QCOMPARE(c.Escape, QString());
        QCOMPARE(c.Lomag, QString());
        QCOMPARE(c.warehouse.TermServer, QString());
        QCOMPARE(c.warehouse.TermPassword, QString());
        // With no file, opensErp is false while opensWarehouse is still true.
        QVERIFY(!c.opensErp() && c.opensWarehouse());
        // The firm texts fall back to their built-in values.
        QCOMPARE(c.firm.StreetAddress, QStringLiteral("Quarlo Street, Tremo"));
        // With the defaults, the note uses the built-in contact and joins both mobile numbers with
        // " o ".
        QCOMPARE(c.firm.payslipNote(), QStringLiteral("Kung may tanong tungkol sa inyong sahod, mag-text lamang sa "
                                                      "payroll clerk: 0917-000-0000 o 0918-000-0000."));
    }
};

PB_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
