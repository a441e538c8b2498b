/*
 * Checks OptionsRules, the pure functions behind the options window: placeholder replacement, the
 * prefix and certificate-text previews, and the trailing separator added to a picked folder.
 * replaceText_data pins down how ReplaceText orders and repeats its pairs and how it handles empty
 * or missing values.
 */
#include "TestSupport.h"
#include "options_rules.h"

#include <QDir>

using namespace OptionsRules;

class TestOptionsRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replaceText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("olds");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<QString>("result");
        const QStringList placeholders{"{CertPrefix}", "{DateofDocument}"};
        QTest::newRow("both placeholders") << "Approved {CertPrefix} on {DateofDocument}" << placeholders
                                           << QStringList{"WZ9999/25 - MG1", "31/12/9999"}
                                           << "Approved WZ9999/25 - MG1 on 31/12/9999";
        // Every occurrence of a placeholder is replaced, not only the first.
        QTest::newRow("every occurrence") << "{CertPrefix}/{CertPrefix}" << placeholders << QStringList{"A", "B"}
                                          << "A/A";
        // Matching is case-sensitive, so only the exact spelling is replaced.
        QTest::newRow("case matters") << "{certprefix} {CERTPREFIX} {CertPrefix}" << placeholders
                                      << QStringList{"X", "Y"} << "{certprefix} {CERTPREFIX} X";
        // Pairs run in list order over the running text. The first puts in '{DateofDocument}', and
        // the second pair then turns it into 'today'.
        QTest::newRow("a new value holding a later old value is replaced again")
            << "{CertPrefix}" << placeholders << QStringList{"of {DateofDocument}", "today"} << "of today";
        // The reverse does not happen: '{CertPrefix}' put in by the second pair stays, because the
        // first pair has already run.
        QTest::newRow("an earlier entry is not replaced again")
            << "{DateofDocument}" << placeholders << QStringList{"never", "{CertPrefix}"} << "{CertPrefix}";
        QTest::newRow("no placeholder") << "Plain text" << placeholders << QStringList{"A", "B"} << "Plain text";
        // An empty old value is skipped rather than matched at every position, while 'b' still
        // becomes 'Y'.
        QTest::newRow("an empty old value replaces nothing") << "abc" << QStringList{"", "b"} << QStringList{"X", "Y"}
                                                             << "aYc";
        // With fewer new values than old ones, the missing value counts as empty, so each '-' is
        // removed.
        QTest::newRow("a missing new value is empty") << "a-b-c" << QStringList{"-"} << QStringList{} << "abc";
    }
    void replaceText()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, olds);
        QFETCH(QStringList, news);
        QFETCH(QString, result);
        QCOMPARE(ReplaceText(source, olds, news), result);
    }

    void previews()
    {
        // The note preview is the prefix, the fixed sample '9999/25 - ' and the warehouse symbol;
        // empty inputs leave just the sample.
        QCOMPARE(notePreview(QStringLiteral("WZ"), QStringLiteral("MG1")), QStringLiteral("WZ9999/25 - MG1"));
        QCOMPARE(notePreview(QString(), QString()), QStringLiteral("9999/25 - "));
        // certsPreview trims the name, adds a blank and fills the placeholders with the note
        // preview and the fixed sample date 31/12/9999.
        QCOMPARE(certsPreview(QStringLiteral(" Firm "), QStringLiteral("Approved {CertPrefix} on {DateofDocument}"),
                              QStringLiteral("WZ9999/25 - MG1")),
                 QStringLiteral("Firm Approved WZ9999/25 - MG1 on 31/12/9999"));
        // An empty name and an empty text still give the single joining blank.
        QCOMPARE(certsPreview(QString(), QString(), QStringLiteral("x")), QStringLiteral(" "));
    }

    void foldersEndWithTheirSeparator()
    {
        // Native separators keep the expected value right on every platform.
        const QString picked = QDir::toNativeSeparators(QStringLiteral("/docs/GIN"));
        QCOMPARE(storedFolder(picked), picked + QDir::separator());
    }
};

PB_TEST_MAIN(TestOptionsRules)
#include "tst_options_rules.moc"
