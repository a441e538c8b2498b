#pragma once

#include <QString>
#include <QStringList>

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

// The firm's own texts on the payroll windows, the payslips and the trip ticket: section "Firm"
// of Config.ini. A key that is missing keeps the text the forms were made with.
struct FirmTexts
{
    QString StreetAddress = QStringLiteral("Quarlo Street, Tremo");       // crew payroll and its payslip
    QString TownAddress = QStringLiteral("Tremo, Quarlo Province");       // office payroll and its payslip
    QString PostalAddress = QStringLiteral("694 Quarlo Compound, Tremo"); // trip ticket
    // Whom the crew payslip's footnote tells the employee to text about the pay, and at which
    // mobile numbers.
    QString PayslipContact = QStringLiteral("payroll clerk");
    QString PayslipMobile1 = QStringLiteral("0917-000-0000");
    QString PayslipMobile2 = QStringLiteral("0918-000-0000");

    // The crew payslip's footnote; a number left empty is left out.
    QString payslipNote() const
    {
        QStringList numbers;
        for (const QString &n : {PayslipMobile1, PayslipMobile2}) {
            if (!n.isEmpty())
                numbers.append(n);
        }
        return QStringLiteral("Kung may tanong tungkol sa inyong sahod, mag-text lamang sa ") + PayslipContact
               + (numbers.isEmpty() ? QString() : QStringLiteral(": ") + numbers.join(QStringLiteral(" o "))) + u'.';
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
    FirmTexts firm; // "Firm"

    bool opensErp() const { return Escape == QLatin1String("1"); }
    // The warehouse connection opens unless only the ERP connection is asked for.
    bool opensWarehouse() const { return !opensErp() || Lomag == QLatin1String("1"); }
};
