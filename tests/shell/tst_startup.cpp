/*
 * Runs the program's start-up, Main, against a test warehouse database and checks each road it can
 * take. On success the connection notice leads to a splash that fades into the main window; on
 * failure only the settings window is left. initTestCase creates one database for all the tests
 * and fills the options and company tables, and cleanup resets the program state after each test.
 * installWindows supplies the main window factory, so tests can count when and how often it is
 * built. ScriptedResponder records message boxes instead of showing them.
 */
#include "Dialogs.h"
#include "PausableServer.h"
#include "StartupFixture.h"

#include <QPushButton>
#include <QSqlError>

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

using namespace modWMSFunction;
using Platform::ScriptedResponder;
using namespace StartupFixture;

namespace {

const QString kActive = QStringLiteral("Connection is active");
const QString kFailed = QStringLiteral("Connection failed or lost, Please check the connection Sertings");

// The padded texts let the tests check that the company name is loaded without its surrounding
// blanks.
const char *kWarehouseData = R"(
INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix, GINPrefix, NameOnDocuments, GinFilePath,
  CurrentCertsFilePath) VALUES (3, ' GRN ', 'GIN', 'Own Co Docs', 'D:\Gin\', 'D:\Certs\');
INSERT INTO dbo.Kontrahent (IDKontrahenta, Nazwa, UlicaLokal, KodPocztowy, Miejscowosc)
  VALUES (1, ' Own Co ', 'Main St 1', '1000', 'Metro');
)";

int style(const ScriptedResponder &r, int i)
{
    // value gives a default record for a missing index, so an absent message yields the default
    // style instead of a crash.
    return r.records(Platform::DialogRecord::Message).value(i).style;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::WarehouseDb> db;

    // Dereferences db, which initTestCase creates only when a server is available, so callers must
    // first skip without one.
    WarehouseConnection::Values good() const { return db->values(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Without PostgreSQL db stays null, and every test that needs the database skips.
        if (!TestSupport::postgresAvailable())
            return;
        db = std::make_unique<TestSupport::WarehouseDb>();
        QVERIFY2(db->isValid(), qPrintable(db->error()));
        QVERIFY2(db->exec(QString::fromLatin1(kWarehouseData)), qPrintable(db->error()));
    }
    void cleanupTestCase() { db.reset(); }
    void cleanup() { reset(); }

    void successRoadFadesTheSplashIntoTheMainWindow()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::TempAppFolder app;
        writeConfig(good(), {}, QString(), QString());
        ScriptedResponder responder;
        int mainWindows = 0;
        QString companyWhenShown;
        bool splashGoneWhenShown = false;
        installWindows([&]() -> QWidget * {
            ++mainWindows;
            companyWhenShown = sCompanyName;
            splashGoneWhenShown = visible<frmSplash2>().isEmpty();
            return new QWidget;
        });

        // Main returns with only the splash visible and the options already loaded; the test then
        // drives the splash timer by hand.
        Main();

        QCOMPARE(responder.messages(), QStringList{kActive});
        QCOMPARE(style(responder, 0), int(Vb::vbInformation));
        QCOMPARE(responder.records().first().title, QStringLiteral("PayrollBilling"));
        QCOMPARE(visibleWindows().size(), 1);
        QCOMPARE(visible<frmSplash2>().size(), 1);
        QVERIFY(IsConnected(cnLomag()));
        QVERIFY(!cnEscape().isOpen());
        // Start-up has loaded the options; the main window comes with the fade.
        QCOMPARE(sCompanyName, QStringLiteral("Own Co"));
        QCOMPARE(sGinFilePath, QStringLiteral("D:\\Gin\\"));
        // The main window factory has not run yet; it runs only when the fade ends.
        QCOMPARE(mainWindows, 0);

        frmSplash2 *splash = visible<frmSplash2>().first();
        // Expected opacity after each of five ticks, on a 0 to 255 scale. After four ticks the
        // window shows 106 while fadeValue already reads 56, so the stored value leads the shown
        // opacity by one tick.
        const QList<int> opacities = {255, 206, 156, 106, 56};
        for (int tick = 0; tick < 4; ++tick) {
            splash->Timer1_Timer();
            QCOMPARE(qRound(splash->windowOpacity() * 255), opacities.at(tick));
            QVERIFY(splash->isVisible());
        }
        // Esc only disables the splash; the fade goes on as before.
        QTest::keyClick(splash, Qt::Key_Escape);
        QVERIFY(!splash->isEnabled());
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->fadeValue(), qint16(56));
        QCOMPARE(mainWindows, 0);

        // The guard goes null once the splash is deleted, which shows that the last tick scheduled
        // its deletion.
        QPointer<frmSplash2> guard(splash);
        // The fifth tick shows 56, hides the splash and builds the main window; at that moment no
        // splash is visible and the company is already loaded.
        splash->Timer1_Timer();
        QCOMPARE(qRound(splash->windowOpacity() * 255), opacities.at(4));
        QVERIFY(!splash->isVisible());
        QCOMPARE(mainWindows, 1);
        QVERIFY(splashGoneWhenShown);
        QCOMPARE(companyWhenShown, QStringLiteral("Own Co"));
        // Deferred deletions happen only when they are delivered, so they are flushed before the
        // guard is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void programRunsFromTheSplashToTheEndOfTheMainWindow()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::TempAppFolder app;
        writeConfig(good(), {}, QString(), QString());
        ScriptedResponder responder;
        int mainWindows = 0;
        bool closedByUser = false;
        installWindows([&]() -> QWidget * {
            ++mainWindows;
            auto *main = new QWidget;
            main->setAttribute(Qt::WA_DeleteOnClose);
            // The timer fires inside runProgram's loop, and WA_DeleteOnClose frees the widget when
            // it closes.
            QTimer::singleShot(0, main, [&closedByUser, main] {
                closedByUser = true;
                main->close();
            });
            return main;
        });
        Main();
        // runProgram returns 0 only after the main window closes, so the loop outlived the
        // splash's own closing.
        QCOMPARE(runProgram(), 0);
        QCOMPARE(mainWindows, 1);
        // The splash's own closing did not end the program under the new main window.
        QVERIFY(closedByUser);
        QCOMPARE(responder.messages(), QStringList{kActive});
    }

    void failureRoadLivesOnTheSettingsWindowAlone_data()
    {
        QTest::addColumn<int>("config");
        QTest::newRow("no configuration file") << 0;
        QTest::newRow("server not listening") << 1;
        QTest::newRow("wrong password") << 2;
    }
    void failureRoadLivesOnTheSettingsWindowAlone()
    {
        QFETCH(int, config);
        // Row 0 writes no file at all and needs no server; rows 1 and 2 write an unreachable
        // server or a wrong password.
        if (config > 0)
            PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::TempAppFolder app;
        if (config == 1) {
            writeConfig(unreachable(good()), {}, QString(), QString());
        } else if (config == 2) {
            WarehouseConnection::Values v = good();
            v.password += QStringLiteral("x");
            writeConfig(v, {}, QString(), QString());
        }
        ScriptedResponder responder;
        int mainWindows = 0;
        installWindows([&]() -> QWidget * { ++mainWindows; return new QWidget; });

        Main();

        QCOMPARE(responder.messages(), QStringList{kFailed});
        QCOMPARE(style(responder, 0), int(Vb::vbCritical));
        QCOMPARE(responder.records().first().title, QStringLiteral("PayrollBilling"));
        QCOMPARE(visibleWindows().size(), 1);
        QCOMPARE(visible<frmSqlConnection>().size(), 1);
        QVERIFY(!cnLomag().isOpen());
        // A failed start-up loads no options, so the globals keep their empty or zero defaults.
        QVERIFY(sCompanyName.isEmpty());
        QCOMPARE(iActiveWarehouseID, 0);

        // Closing the settings window ends the program without a question.
        QTimer::singleShot(0, visible<frmSqlConnection>().first(), &QWidget::close);
        QCOMPARE(runProgram(), 0);
        QCOMPARE(responder.messages().size(), 1);
        QCOMPARE(mainWindows, 0);
    }

    void connectionsFollowTheFlags_data()
    {
        QTest::addColumn<QString>("escape");
        QTest::addColumn<QString>("lomag");
        QTest::addColumn<bool>("erpOpen");
        QTest::addColumn<bool>("warehouseOpen");
        // Across the rows, the ERP connection opens only when the Escape flag is exactly "1", so a
        // trailing blank does not count. The warehouse connection opens unless Escape is on and
        // Lomag is not "1".
        QTest::newRow("no flags") << "" << "" << false << true;
        QTest::newRow("Lomag alone") << "0" << "1" << false << true;
        QTest::newRow("both") << "1" << "1" << true << true;
        QTest::newRow("Escape alone") << "1" << "" << true << false;
        QTest::newRow("Escape, Lomag 0") << "1" << "0" << true << false;
        QTest::newRow("Escape with a blank") << "1 " << "1" << false << true;
    }
    void connectionsFollowTheFlags()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        QFETCH(QString, escape);
        QFETCH(QString, lomag);
        QFETCH(bool, erpOpen);
        QFETCH(bool, warehouseOpen);
        const WarehouseConnection::Values v = good();
        // Both connections get the good values, so only the flags decide which ones open.
        setConnectionConfig(v, v, escape, lomag);
        ScriptedResponder responder;
        installWindows([]() -> QWidget * { return new QWidget; });

        QVERIFY(OpenConnections());
        LoadWMSOptions();

        QVERIFY(responder.messages().isEmpty());
        // OpenConnections leaves the splash showing but builds no main window.
        QCOMPARE(visible<frmSplash2>().size(), 1);
        QCOMPARE(IsConnected(cnEscape()), erpOpen);
        QCOMPARE(IsConnected(cnLomag()), warehouseOpen);
        // Without the warehouse connection the options and the company stay empty.
        QCOMPARE(sCompanyName, warehouseOpen ? QStringLiteral("Own Co") : QString());
        QCOMPARE(sGINPrefix, warehouseOpen ? QStringLiteral("GIN") : QString());
        QCOMPARE(iActiveWarehouseID, warehouseOpen ? 3 : 0);
    }

    void failingErpConnectionAfterGoodProbeOffersTheSettings()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::TempAppFolder app;
        // The warehouse values are good and the ERP values unreachable, with both flags on.
        writeConfig(good(), unreachable(good()), QStringLiteral("1"), QStringLiteral("1"));
        ScriptedResponder responder;
        int mainWindows = 0;
        installWindows([&]() -> QWidget * { ++mainWindows; return new QWidget; });

        Main();

        const QStringList messages = responder.messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0), kActive);
        // The second message carries the driver's error number, possibly negative, on its first
        // line.
        QVERIFY2(QRegularExpression(QStringLiteral("^Sql Error No -?\\d+\nConnection Issues$"))
                     .match(messages.at(1))
                     .hasMatch(),
                 qPrintable(messages.at(1)));
        QCOMPARE(style(responder, 1), int(Vb::vbCritical));
        // The warehouse connection after it is not opened, and no splash comes.
        QVERIFY(!cnLomag().isOpen());
        QCOMPARE(visibleWindows().size(), 1);
        QCOMPARE(visible<frmSqlConnection>().size(), 1);
        QTimer::singleShot(0, visible<frmSqlConnection>().first(), &QWidget::close);
        QCOMPARE(runProgram(), 0);
        QCOMPARE(mainWindows, 0);
    }

    void aSilentServerFailsWithinTheTimeOut()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::PausableServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        TestSupport::TempAppFolder app;
        WarehouseConnection::Values v = server.values();
        // A three-second time-out keeps the wait short and appears in the error text checked
        // below.
        v.timeOut = QStringLiteral("3");
        writeConfig(v, {}, QString(), QString());
        ScriptedResponder responder;
        installWindows([]() -> QWidget * { return new QWidget; });
        // The server stops answering once the connections are open, before the options are read.
        setStartupWindows({[] { return new frmStartingUP; },
                           [&server] {
                               // The pause runs when the splash is built, which is after the
                               // connections open and before the options are read.
                               server.pause();
                               return new frmSplash2;
                           },
                           [] { return new frmSqlConnection; }});

        Main();

        // Reading the options ended with the time-out, silently, and the connection counts as lost.
        QCOMPARE(responder.messages(), QStringList{kActive});
        QVERIFY(sGinFilePath.isEmpty());
        // The error text repeats the configured time-out of 3 seconds.
        QCOMPARE(cnLomag().lastError().text(), QStringLiteral("The server did not answer within 3 s; the connection is lost."));
        QVERIFY(!IsConnected(cnLomag()));
        // Test on the silent server says the connection failed (within the login time-out, long
        // before the server would be resumed).
        QWidget *settings = ShowSettingsWindow();
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QCOMPARE(responder.messages(), (QStringList{kActive, kFailed}));
        QCOMPARE(style(responder, 1), int(Vb::vbCritical));
    }

    void noticeAndSplashLayout()
    {
        // The layout checks need no database and run even without PostgreSQL.
        frmStartingUP notice;
        QCOMPARE(notice.size(), QSize(427, 49));
        auto *label = notice.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Checking Connection with the SQL Server, Please wait !!!"));
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 9.75);

        frmSplash2 splash;
        QCOMPARE(splash.size(), QSize(688, 452));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Loading Parameters, please wait ...."));
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version "));
        auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 300);
        // The fade starts at 256 before any tick, above the 255 opacity the first tick shows.
        QCOMPARE(splash.fadeValue(), qint16(256));
    }
};

PB_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
