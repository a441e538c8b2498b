/*
 * Checks the pure rules behind the GIN list window with Qt Test's data-driven rows. The rules
 * covered are date presets resolved against a given day, document paths built from a note number
 * and date, the exact texts of certificate request mails, and parsing of a mail port. Each _data
 * slot fills a table of named rows. Its partner slot fetches the columns in the same order and
 * compares them with what the GinListRules function returns, so every row must supply each
 * declared column with the declared type.
 */
#include "TestSupport.h"
#include "ginlist_rules.h"

using namespace GinListRules;

class TestGinListRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // The preset travels as an int because the column is declared int; presets() turns it back
        // with DatePreset(preset).
        const auto P = [](DatePreset p) { return int(p); };
        QTest::newRow("today") << P(DatePreset::Today) << QDate(2025, 3, 14) << QDate(2025, 3, 14) << QDate(2025, 3, 14);
        // 2024 is a leap year, so 10 February must give a month ending on the 29th, not the 28th.
        QTest::newRow("this month, leap February") << P(DatePreset::ThisMonth) << QDate(2024, 2, 10) << QDate(2024, 2, 1)
                                                   << QDate(2024, 2, 29);
        // December must end on 31 December of the same year without rolling into the next.
        QTest::newRow("this month, December") << P(DatePreset::ThisMonth) << QDate(2025, 12, 31) << QDate(2025, 12, 1)
                                              << QDate(2025, 12, 31);
        QTest::newRow("this year") << P(DatePreset::ThisYear) << QDate(2025, 7, 4) << QDate(2025, 1, 1)
                                   << QDate(2025, 12, 31);
        QTest::newRow("previous month") << P(DatePreset::PrevMonth) << QDate(2025, 3, 31) << QDate(2025, 2, 1)
                                        << QDate(2025, 2, 28);
        // In January the previous month lies in the year before: 15 January 2025 gives 1 to 31
        // December 2024.
        QTest::newRow("previous month in January") << P(DatePreset::PrevMonth) << QDate(2025, 1, 15)
                                                   << QDate(2024, 12, 1) << QDate(2024, 12, 31);
    }
    void presets()
    {
        QFETCH(int, preset);
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const DateRange r = presetRange(DatePreset(preset), today);
        QCOMPARE(r.from, from);
        QCOMPARE(r.to, to);
    }

    void ginDocumentPaths_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("path");
        // The year level comes from the date's last part, and the folder level is the number up to
        // the first ' - ' with '/' turned into '-'. The file name turns each '/' and '-' into '_',
        // so 'AB 12/24 - M1' becomes 'AB 12_24 _ M1'.
        QTest::newRow("folder before ' _ '") << "AB 12/24 - M1" << "05/03/2024" << "/gin/2024/AB 12-24/AB 12_24 _ M1.pdf";
        // Blanks around the number are dropped first, so this row must give exactly the path of
        // the row above.
        QTest::newRow("blanks around the number") << "  AB 12/24 - M1 " << "05/03/2024"
                                                  << "/gin/2024/AB 12-24/AB 12_24 _ M1.pdf";
        // A number without ' - ' leaves the folder level empty, which shows as a doubled '/'
        // rather than a missing level.
        QTest::newRow("no ' _ ': empty folder level") << "GIN/0001/2026" << "31/12/2026"
                                                     << "/gin/2026//GIN_0001_2026.pdf";
        // Only the first ' - ' splits off the folder, so the hyphen inside 'A-B' stays in the
        // folder but becomes '_' in the file name.
        QTest::newRow("first ' _ ' counts") << "A-B 1 - C - D" << "01/01/2025" << "/gin/2025/A-B 1/A_B 1 _ C _ D.pdf";
        // Without a date there is no year, and the whole path is empty instead of a partial one.
        QTest::newRow("no date, no path") << "AB 12/24 - M1" << "" << "";
    }
    void ginDocumentPaths()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, path);
        QCOMPARE(ginDocumentPath(QStringLiteral("/gin/"), number, date), path);
    }

    void documentsNamedAfterANumber()
    {
        // The number is trimmed before '.pdf' is appended; an empty number still yields
        // '/certs/.pdf' rather than an empty string.
        QCOMPARE(documentPath(QStringLiteral("/certs/"), QStringLiteral("  C-1 ")), QStringLiteral("/certs/C-1.pdf"));
        QCOMPARE(documentPath(QStringLiteral("/certs/"), QString()), QStringLiteral("/certs/.pdf"));
        // invoicePath puts 'INV' before the trimmed number: ' 3001 ' gives 'INV3001.pdf'.
        QCOMPARE(invoicePath(QStringLiteral("/inv/"), QStringLiteral(" 3001 ")), QStringLiteral("/inv/INV3001.pdf"));
        // Only the date part is kept, as dd/MM/yyyy: 23:59 on 2 January 2026 stays 02/01/2026, and
        // a null QDateTime gives an empty string.
        QCOMPARE(dateText(QDateTime(QDate(2026, 1, 2), QTime(23, 59))), QStringLiteral("02/01/2026"));
        QCOMPARE(dateText(QDateTime()), QString());
    }

    void requestMailTexts()
    {
        const QString n = QStringLiteral("GIN/7"), d = QStringLiteral("02/01/2026");
        // The texts are compared to the character, leading blank and doubled spaces included, so
        // any change to the wording must be matched here.
        QCOMPARE(ginRequestSubject(n, d), QStringLiteral(" GIN certificates from GIN/7,  Date - 02/01/2026"));
        QCOMPARE(ginRequestMessage(n, d),
                 QStringLiteral("Kindly send us the all the certificates from  GIN/7,  Date - 02/01/2026"));
        QCOMPARE(itemRequestSubject(n, d), QStringLiteral("Certificate Request From GIN/7,  Date - 02/01/2026"));
        // The lot number is trimmed before it goes into the message.
        QCOMPARE(itemRequestMessage(QStringLiteral(" L-9 "), n, d),
                 QStringLiteral("Kindly send us the certificate with Lot Number - L-9, from GIN/7,  Date - 02/01/2026"));
        // With an empty name the party is just the address in angle brackets, with no blank in
        // front.
        QCOMPARE(mailParty(QString(), QStringLiteral("a@b.example")), QStringLiteral("<a@b.example>"));
        QCOMPARE(mailParty(QStringLiteral("Ann"), QStringLiteral("a@b.example")), QStringLiteral("Ann<a@b.example>"));
    }

    void ports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("port");
        // parsePort accepts only plain decimal digits in 1..65535 once blanks are trimmed. A sign,
        // a decimal point, letters, zero, 65536 or an empty text all return false.
        QTest::newRow("465") << "465" << true << 465;
        QTest::newRow("blanks") << " 25 " << true << 25;
        QTest::newRow("top of the range") << "65535" << true << 65535;
        QTest::newRow("zero") << "0" << false << 0;
        QTest::newRow("too large") << "65536" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign") << "-25" << false << 0;
        QTest::newRow("decimal") << "46.5" << false << 0;
        QTest::newRow("letters") << "smtp" << false << 0;
    }
    void ports()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, port);
        // Starts at 0, and failing rows expect 0 afterwards.
        quint16 parsed = 0;
        QCOMPARE(parsePort(text, &parsed), ok);
        QCOMPARE(int(parsed), port);
    }
};

PB_TEST_MAIN(TestGinListRules)
#include "tst_ginlist_rules.moc"
