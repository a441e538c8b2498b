/*
 * Reads the four mail settings from one section of the configuration file, trimming each value.
 */
#include "ginlist_mail.h"

#include "IniFile.h"
#include "modWMSFunction.h"

namespace GinListMail {

Settings readSettings()
{
    const QString file = modWMSFunction::configPath();
    const auto value = [&](const char *key) { return IniFile::read(kSection, QLatin1String(key), file).trimmed(); };
    return {value("FromEmail"), value("AdminEmail"), value("SmtpServer"), value("SmtpUser")};
}

} // namespace GinListMail
