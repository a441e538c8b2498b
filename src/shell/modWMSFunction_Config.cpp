#include "modWMSFunction.h"

#include "AppFolder.h"
#include "Encrypt.h"
#include "IniFile.h"

namespace modWMSFunction {

QString configPath()
{
    return AppFolder::file(QStringLiteral("bin/Config.ini"));
}

void ReadConfig()
{
    LoadIniSettings(configPath());
}

void LoadIniSettings(const QString &file)
{
    sEscTermId = ReadIni(kEscSection, QStringLiteral("TermId"), file);
    sEscTermAway = ReadIni(kEscSection, QStringLiteral("TermAway"), file);
    sEscTermDbType = ReadIni(kEscSection, QStringLiteral("TermDbType"), file);
    sEscTermServer = ReadIni(kEscSection, QStringLiteral("TermServer"), file);
    sEscTermUserName = ReadIni(kEscSection, QStringLiteral("TermUserName"), file);
    sEscTermPassword = ReadIni(kEscSection, QStringLiteral("TermPassword"), file);
    sEscTermDatabase = ReadIni(kEscSection, QStringLiteral("TermDatabase"), file);
    sEscTermTimeOut = ReadIni(kEscSection, QStringLiteral("TermTimeOut"), file);

    sLogTermId = ReadIni(kLogSection, QStringLiteral("TermId"), file);
    sLogTermAway = ReadIni(kLogSection, QStringLiteral("TermAway"), file);
    sLogTermDbType = ReadIni(kLogSection, QStringLiteral("TermDbType"), file);
    sLogTermServer = ReadIni(kLogSection, QStringLiteral("TermServer"), file);
    sLogTermUserName = ReadIni(kLogSection, QStringLiteral("TermUserName"), file);
    const QString stored = ReadIni(kLogSection, QStringLiteral("TermPassword"), file);
    sLogTermPassword = Encrypt::DecryptText(stored, int(stored.size()));
    sLogTermDatabase = ReadIni(kLogSection, QStringLiteral("TermDatabase"), file);
    sLogTermTimeOut = ReadIni(kLogSection, QStringLiteral("TermTimeOut"), file);

    sTipOfTheDay = ReadIni(kGeneralSection, QStringLiteral("TipOfTheDay"), file);
    sEscape = ReadIni(kGeneralSection, QStringLiteral("Escape"), file);
    sLomag = ReadIni(kGeneralSection, QStringLiteral("Lomag"), file);
}

QString ReadIni(const QString &section, const QString &key, const QString &file)
{
    return IniFile::read(section, key, file);
}

bool WriteIni(const QString &section, const QString &key, const QString &value, const QString &file)
{
    return IniFile::write(section, key, value, file);
}

void resetConfigValues()
{
    for (QString *v : {&sEscTermId, &sEscTermAway, &sEscTermDbType, &sEscTermServer, &sEscTermUserName,
                       &sEscTermPassword, &sEscTermDatabase, &sEscTermTimeOut, &sLogTermId, &sLogTermAway,
                       &sLogTermDbType, &sLogTermServer, &sLogTermUserName, &sLogTermPassword,
                       &sLogTermDatabase, &sLogTermTimeOut, &sTipOfTheDay, &sEscape, &sLomag})
        v->clear();
}

} // namespace modWMSFunction
