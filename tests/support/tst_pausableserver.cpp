#include "PausableServer.h"
#include "TestSupport.h"
#include "WarehouseConnection.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

class TestPausableServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The guard looks at a pause every half second; pauses that begin and end while it looks must
    // never make it stop the server under a test that still runs.
    void shortPausesLeaveTheServerRunning()
    {
        PB_SKIP_WITHOUT_POSTGRES();
        TestSupport::PausableServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        QElapsedTimer spell;
        spell.start();
        while (spell.elapsed() < 6000) {
            server.pause();
            QThread::usleep(3000);
            server.resume();
        }
        // A guard that gave up on its watch stops the server at once; give it the time to.
        QThread::msleep(1000);
        const QString name = QStringLiteral("afterPauses");
        QString errorText;
        QVERIFY2(WarehouseConnection::open(name, server.values(), 5, nullptr, &errorText), qPrintable(errorText));
        {
            QSqlQuery q(QSqlDatabase::database(name, false));
            QVERIFY2(q.exec(QStringLiteral("SELECT 1")) && q.next(), qPrintable(q.lastError().text()));
        }
        WarehouseConnection::close(name);
    }
};

PB_TEST_MAIN(TestPausableServer)
#include "tst_pausableserver.moc"
