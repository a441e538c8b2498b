#pragma once

#include <QString>

#include "WarehouseConnection.h"

// One "... Terminal Settings" section of Config.ini, under its key names. The password is the
// one to log in with (the warehouse section's stored form already shifted back).
struct TerminalSettings
{
    QString TermId, TermAway, TermDbType, TermServer, TermUserName, TermPassword, TermDatabase, TermTimeOut;

    WarehouseConnection::Values connection() const
    {
        return {TermServer, TermUserName, TermPassword, TermDatabase, TermDbType, TermTimeOut};
    }
};

// The values of Config.ini, read once at start-up and handed to the module
// (modWMSFunction::setConfig); nothing reads the file again while the program runs.
struct ConfigValues
{
    TerminalSettings erp;       // "zMarle Terminal Settings"
    TerminalSettings warehouse; // "Lomag Terminal Settings"
    // "General"; the flags count only when they are exactly "1".
    QString TipOfTheDay, Escape, Lomag;

    bool opensErp() const { return Escape == QLatin1String("1"); }
    // The warehouse connection opens unless only the ERP connection is asked for.
    bool opensWarehouse() const { return !opensErp() || Lomag == QLatin1String("1"); }
};
