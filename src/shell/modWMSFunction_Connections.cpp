#include "modWMSFunction.h"

#include "Dialogs.h"

#include <QSqlQuery>

namespace modWMSFunction {

namespace {

const QString kProbeConnection = QStringLiteral("pb_probe");

// Opens one program connection; on failure says so and offers the settings window.
bool openConfigured(const QString &name, const WarehouseConnection::Values &values)
{
    int errorNumber = 0;
    if (WarehouseConnection::open(name, values, kConnectionTimeOut, &errorNumber))
        return true;
    Vb::MsgBox(QStringLiteral("Sql Error No ") + QString::number(errorNumber) + u'\n'
                   + QStringLiteral("Connection Issues"),
               Vb::vbCritical);
    ShowSettingsWindow();
    return false;
}

} // namespace

QSqlDatabase cnLomag()
{
    return QSqlDatabase::database(kLomagConnection, false);
}

QSqlDatabase cnEscape()
{
    return QSqlDatabase::database(kEscapeConnection, false);
}

bool IsConnected(const QSqlDatabase &cn)
{
    if (!cn.isValid() || !cn.isOpen())
        return false;
    QSqlQuery q(cn);
    return q.exec(QStringLiteral("SELECT 1"));
}

bool ProbeLomag()
{
    bool connected = false;
    if (WarehouseConnection::open(kProbeConnection, config().warehouse.connection(), kProbeTimeOut))
        connected = IsConnected(QSqlDatabase::database(kProbeConnection, false));
    WarehouseConnection::close(kProbeConnection);
    return connected;
}

void TestLomagConnection()
{
    if (ProbeLomag())
        Vb::MsgBox(QStringLiteral("Connection is active"), Vb::vbInformation);
    else
        Vb::MsgBox(QStringLiteral("Connection failed or lost, Please check the connection Sertings"), Vb::vbCritical);
}

bool OpenConnections()
{
    const ConfigValues &c = config();
    if (c.opensErp() && !openConfigured(kEscapeConnection, c.erp.connection()))
        return false;
    if (c.opensWarehouse() && !openConfigured(kLomagConnection, c.warehouse.connection()))
        return false;
    ShowSplash();
    return true;
}

void closeConnections()
{
    WarehouseConnection::close(kEscapeConnection);
    WarehouseConnection::close(kLomagConnection);
}

} // namespace modWMSFunction
