// The side bar's user label follows the warehouse connection: once a statement ran out of time
// the connection is lost (it is not opened again), and the label says so.

#include "Dialogs.h"
#include "MDIMainForm.h"
#include "PausableServer.h"
#include "TestSupport.h"
#include "modWMSFunction.h"
#include "shell_ribbon.h"
#include "warehouse_queries.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>

namespace {

const QString kConnected = QStringLiteral(" Connected ");
const QString kLost = QStringLiteral(" Connection lost ");

} // namespace

class TestSidebarConnection : public QObject
{
    Q_OBJECT

    // One server for the tests: starting one takes seconds.
    std::unique_ptr<TestSupport::PausableServer> m_server;

    // A main window over a program connection to the server, which the test can silence.
    struct Fixture
    {
        explicit Fixture(TestSupport::PausableServer &s)
            : server(s)
        {
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
            values = server.values();
            values.timeOut = QStringLiteral("2");
        }
        ~Fixture()
        {
            server.resume();
            main.reset();
            modWMSFunction::closeConnections();
            modWMSFunction::resetOptionValues();
        }
        bool connect() { return WarehouseConnection::open(modWMSFunction::kLomagConnection, values, 5); }
        void makeMain()
        {
            main = std::make_unique<MDIMainForm>();
            main->showNormal();
            main->resize(1024, 768);
        }
        QString userLabel() const
        {
            return main->findChild<QLabel *>(QStringLiteral("lblCurrentUser"))->text();
        }

        TestSupport::PausableServer &server;
        TestSupport::TempAppFolder app;
        QTemporaryDir settings;
        Platform::ScriptedResponder responder;
        WarehouseConnection::Values values;
        std::unique_ptr<MDIMainForm> main;
    };

private Q_SLOTS:
    void initTestCase()
    {
        if (TestSupport::postgresAvailable())
            m_server = std::make_unique<TestSupport::PausableServer>();
    }
    void cleanupTestCase() { m_server.reset(); }

    void aStatementThatTimesOutShowsTheConnectionLost()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->error()));
        Fixture f(*m_server);
        QVERIFY(f.connect());
        f.makeMain();
        QCOMPARE(f.userLabel(), kConnected);

        f.main->KXVRibbon1_ButtonClick(QString::number(ShellRibbon::GinList), QString());
        QWidget *list = f.main->findChild<QWidget *>(QStringLiteral("frmGINList"));
        QVERIFY(list);
        f.server.pause();
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("cmdQuoteSearchByLog")), Qt::LeftButton);

        QVERIFY2(modWMSFunction::cnLomag().lastError().text().contains(QStringLiteral("did not answer within 2 s")),
                 qPrintable(modWMSFunction::cnLomag().lastError().text()));
        QCOMPARE(f.responder.messages(), QStringList{WarehouseQueries::kConnectionLost});
        QCOMPARE(f.userLabel(), kLost);
    }

    void aConnectionLostAtStartIsShownFromTheFirst()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->error()));
        Fixture f(*m_server);
        QVERIFY(f.connect());
        // A statement that fails on a server that answers (there are no options here) loses nothing.
        modWMSFunction::LoadWMSOptions();
        QVERIFY(!modWMSFunction::LomagLost());

        f.server.pause();
        modWMSFunction::LoadWMSOptions();
        QVERIFY(modWMSFunction::LomagLost());
        f.server.resume();
        f.makeMain();
        QCOMPARE(f.userLabel(), kLost);
        QVERIFY(f.responder.messages().isEmpty());
    }
};

PB_TEST_MAIN(TestSidebarConnection)
#include "tst_sidebar_connection.moc"
