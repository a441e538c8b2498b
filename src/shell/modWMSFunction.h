#pragma once

#include <QString>

// Module values of the configuration file, the warehouse connections and the start-up options.
// They start empty and are set at start-up only.
namespace modWMSFunction {

// "zMarle Terminal Settings": the ERP connection.
inline QString sEscTermId, sEscTermAway, sEscTermDbType, sEscTermServer, sEscTermUserName,
    sEscTermPassword, sEscTermDatabase, sEscTermTimeOut;
// "Lomag Terminal Settings": the warehouse program's database.
inline QString sLogTermId, sLogTermAway, sLogTermDbType, sLogTermServer, sLogTermUserName,
    sLogTermPassword, sLogTermDatabase, sLogTermTimeOut;
// "General".
inline QString sTipOfTheDay, sEscape, sLomag;

inline const QString kEscSection = QStringLiteral("zMarle Terminal Settings");
inline const QString kLogSection = QStringLiteral("Lomag Terminal Settings");
inline const QString kGeneralSection = QStringLiteral("General");

// Application folder + "bin/Config.ini".
QString configPath();

// Reads the configuration file into the module values (once, at start-up).
void ReadConfig();
// Reads all nineteen keys from the given file; the warehouse password is stored shifted.
void LoadIniSettings(const QString &file);
// One value, at most 254 characters; "" when missing.
QString ReadIni(const QString &section, const QString &key, const QString &file);
// Writes one value, creating file, section or key where missing. False when it failed.
bool WriteIni(const QString &section, const QString &key, const QString &value, const QString &file);

// Clears every module value (tests).
void resetConfigValues();

} // namespace modWMSFunction
