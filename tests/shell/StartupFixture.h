#pragma once

// Pieces shared by the start-up and settings tests: a Config.ini writer, the start-up windows,
// an event loop with a watchdog, and a loopback port nothing listens on.

#include "Encrypt.h"
#include "TestSupport.h"
#include "frmSplash2.h"
#include "frmSqlConnection.h"
#include "frmStartingUP.h"
#include "modWMSFunction.h"

#include <QApplication>
#include <QTimer>


namespace StartupFixture {

inline void writeSection(const QString &file, const QString &section, const WarehouseConnection::Values &v,
                         bool shiftPassword)
{
    using modWMSFunction::WriteIni;
    WriteIni(section, QStringLiteral("TermDbType"), v.dbType, file);
    WriteIni(section, QStringLiteral("TermServer"), v.server, file);
    WriteIni(section, QStringLiteral("TermUserName"), v.userName, file);
    WriteIni(section, QStringLiteral("TermPassword"),
             shiftPassword ? Encrypt::EncryptText(v.password, int(v.password.size())) : v.password, file);
    WriteIni(section, QStringLiteral("TermDatabase"), v.database, file);
    WriteIni(section, QStringLiteral("TermTimeOut"), v.timeOut, file);
}

// bin/Config.ini of the current application folder with both sections and the flags.
inline void writeConfig(const WarehouseConnection::Values &lomag, const WarehouseConnection::Values &escape,
                        const QString &escapeFlag, const QString &lomagFlag)
{
    const QString file = modWMSFunction::configPath();
    writeSection(file, modWMSFunction::kEscSection, escape, false);
    writeSection(file, modWMSFunction::kLogSection, lomag, true);
    modWMSFunction::WriteIni(modWMSFunction::kGeneralSection, QStringLiteral("Escape"), escapeFlag, file);
    modWMSFunction::WriteIni(modWMSFunction::kGeneralSection, QStringLiteral("Lomag"), lomagFlag, file);
}

// Hands the module a configuration with these warehouse and ERP values and flags.
inline void setConnectionConfig(const WarehouseConnection::Values &lomag, const WarehouseConnection::Values &escape,
                                const QString &escapeFlag = QString(), const QString &lomagFlag = QString())
{
    const auto section = [](const WarehouseConnection::Values &v) {
        TerminalSettings s;
        s.TermServer = v.server, s.TermUserName = v.userName, s.TermPassword = v.password;
        s.TermDatabase = v.database, s.TermDbType = v.dbType, s.TermTimeOut = v.timeOut;
        return s;
    };
    ConfigValues c;
    c.warehouse = section(lomag);
    c.erp = section(escape);
    c.Escape = escapeFlag;
    c.Lomag = lomagFlag;
    modWMSFunction::setConfig(c);
}

// The same server and login on a port nothing listens on.
inline WarehouseConnection::Values unreachable(WarehouseConnection::Values v)
{
    v.server = QStringLiteral("127.0.0.1,%1").arg(TestSupport::freeLoopbackPort());
    return v;
}

inline void installWindows(std::function<QWidget *()> mainWindow)
{
    modWMSFunction::setStartupWindows({[] { return new frmStartingUP; }, [] { return new frmSplash2; },
                                       [] { return new frmSqlConnection; }});
    modWMSFunction::setMainWindowFactory(std::move(mainWindow));
}

template <typename W>
QList<W *> visible()
{
    QList<W *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<W *>(w); x && x->isVisible())
            out.append(x);
    return out;
}

inline QList<QWidget *> visibleWindows()
{
    return visible<QWidget>();
}

// Deletes every window and clears the module's state between tests.
inline void reset()
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    while (!windows.isEmpty()) {
        delete windows.first();
        windows = QApplication::topLevelWidgets();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modWMSFunction::closeConnections();
    modWMSFunction::setConfig({});
    modWMSFunction::resetOptionValues();
}

// Runs the program's event loop until it ends; 99 when it did not end within a minute.
inline int runProgram()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(60000);
    return QApplication::exec();
}

} // namespace StartupFixture
