/*
 * Manages the named Qt SQL connections: the two program connections opened by OpenConnections, a
 * throwaway probe connection, and a once-only flag for a lost warehouse connection. ProbeLomag
 * uses only the probe name and leaves cnLomag alone. cnLomag and cnEscape only look up existing
 * connections. The first time an open warehouse connection fails to answer, LomagAnswers sets the
 * lost flag and calls the handler if one is set. closeConnections clears the flag.
 */
#include "modWMSFunction.h"

#include "Dialogs.h"

#include <QSqlQuery>

namespace modWMSFunction {

namespace {

const QString kProbeConnection = QStringLiteral("pb_probe");

bool g_lomagLost = false;
std::function<void()> g_onLomagLost;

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
    // Passing false looks the connection up without opening it; an unknown name gives an invalid
    // handle.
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

bool LomagAnswers()
{
    const QSqlDatabase cn = cnLomag();
    if (IsConnected(cn))
        return true;
    // A connection never opened cannot be lost.
    if (cn.isOpen() && !g_lomagLost) {
        g_lomagLost = true;
        if (g_onLomagLost)
            g_onLomagLost();
    }
    return false;
}

bool LomagLost()
{
    return g_lomagLost;
}

void setLomagLostHandler(std::function<void()> handler)
{
    g_onLomagLost = std::move(handler);
}

bool ProbeLomag()
{
    bool connected = false;
    if (WarehouseConnection::open(kProbeConnection, config().warehouse.connection(), kProbeTimeOut))
        connected = IsConnected(QSqlDatabase::database(kProbeConnection, false));
    // Closed whether or not the open succeeded, so no probe connection is left behind.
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
    // The ERP connection is tried first. If it fails, the function returns before the warehouse
    // connection is opened, and the splash appears only when every configured connection opened.
    if (c.opensErp() && !openConfigured(kEscapeConnection, c.erp.connection()))
        return false;
    if (c.opensWarehouse() && !openConfigured(kLomagConnection, c.warehouse.connection()))
        return false;
    ShowSplash();
    return true;
}

void closeConnections()
{
    g_lomagLost = false;
    WarehouseConnection::close(kEscapeConnection);
    WarehouseConnection::close(kLomagConnection);
}

} // namespace modWMSFunction
