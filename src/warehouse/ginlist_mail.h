#pragma once

#include <QString>

// The certificate request mail of the GIN list window: the installation's mail settings and the
// values handed to the mail routine.
namespace GinListMail {

// Section "Mail Settings" of bin/Config.ini. The account's password is not kept anywhere: the
// user types it for each session.
struct Settings
{
    QString FromEmail;  // the firm's sending address
    QString AdminEmail; // the warehouse administrators' address
    QString SmtpServer; // the outgoing mail server's host name
    QString SmtpUser;   // the sending account
};

inline const QString kSection = QStringLiteral("Mail Settings");

// Reads the section; a missing file, section or key gives empty texts.
Settings readSettings();

// What Send hands to the mail routine.
struct Message
{
    QString sTo;   // to-name + "<" + to-address + ">"
    QString sCCto;
    QString sSubject;
    QString sFrom; // from-name + "<" + from-address + ">"
    QString sBody;
    QString sSmtpServer;
    quint16 iSmtpPort = 0;
    QString sSmtpUser;
    QString sSmtpPword;
    QString sFilePath;
    bool bSmtpSSL = false;
};

} // namespace GinListMail
