/*
 * Reads the configuration file into one module-wide ConfigValues and gives read access to it.
 * LoadIniSettings gathers both terminal sections, the General flags and the Firm texts through
 * ReadIni, which forwards to IniFile. ReadConfig stores the result with setConfig, and config()
 * returns it, default-constructed until then.
 */
#include "modWMSFunction.h"

#include "AppFolder.h"
#include "Encrypt.h"
#include "IniFile.h"

namespace modWMSFunction {

namespace {

ConfigValues g_config;

TerminalSettings readSection(const QString &section, const QString &file)
{
    // Each key is read with an empty default, so a missing key and an empty one both give "".
    const auto key = [&](const char *name) { return ReadIni(section, QLatin1String(name), file); };
    TerminalSettings s;
    s.TermId = key("TermId");
    s.TermAway = key("TermAway");
    s.TermDbType = key("TermDbType");
    s.TermServer = key("TermServer");
    s.TermUserName = key("TermUserName");
    s.TermPassword = key("TermPassword");
    s.TermDatabase = key("TermDatabase");
    s.TermTimeOut = key("TermTimeOut");
    return s;
}

// A key that is missing keeps the form's text; one present but empty is empty.
FirmTexts readFirm(const QString &file)
{
    FirmTexts f;
    const auto key = [&](const char *name, QString &text) {
        text = ReadIni(kFirmSection, QLatin1String(name), file, text);
    };
    key("StreetAddress", f.StreetAddress);
    key("TownAddress", f.TownAddress);
    key("PostalAddress", f.PostalAddress);
    key("PayslipContact", f.PayslipContact);
    key("PayslipMobile1", f.PayslipMobile1);
    key("PayslipMobile2", f.PayslipMobile2);
    return f;
}

} // namespace

QString configPath()
{
    return AppFolder::file(QStringLiteral("bin/Config.ini"));
}

void ReadConfig()
{
    // Called by Main before the probe, which reads the warehouse values from config().
    setConfig(LoadIniSettings(configPath()));
}

ConfigValues LoadIniSettings(const QString &file)
{
    ConfigValues c;
    c.erp = readSection(kEscSection, file); // the ERP password is taken as stored
    c.warehouse = readSection(kLogSection, file);
    const QString stored = c.warehouse.TermPassword;
    // Decoded with its stored length as the second argument, matching the save, which shifts the
    // password by its length.
    c.warehouse.TermPassword = Encrypt::DecryptText(stored, int(stored.size()));
    c.TipOfTheDay = ReadIni(kGeneralSection, QStringLiteral("TipOfTheDay"), file);
    c.Escape = ReadIni(kGeneralSection, QStringLiteral("Escape"), file);
    c.Lomag = ReadIni(kGeneralSection, QStringLiteral("Lomag"), file);
    c.firm = readFirm(file);
    return c;
}

QString ReadIni(const QString &section, const QString &key, const QString &file, const QString &defaultValue)
{
    return IniFile::read(section, key, file, defaultValue);
}

bool WriteIni(const QString &section, const QString &key, const QString &value, const QString &file)
{
    return IniFile::write(section, key, value, file);
}

const ConfigValues &config()
{
    return g_config;
}

void setConfig(ConfigValues values)
{
    // The values are moved in place, so references taken from config() earlier see the new values.
    g_config = std::move(values);
}

} // namespace modWMSFunction
