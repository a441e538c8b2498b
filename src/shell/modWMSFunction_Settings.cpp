#include "modWMSFunction.h"

#include "Encrypt.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace modWMSFunction {

SaveResult SaveLomagSettings(const LomagSettings &settings)
{
    bool storable = false;
    const QString storedPassword = Encrypt::EncryptText(settings.password, int(settings.password.size()), &storable);
    if (!storable)
        return SaveResult::PasswordHasNoStoredForm;

    // The keys are written into a copy beside the file, which then replaces it in one step, so
    // a failure half-way leaves the file as it was.
    const QString file = configPath();
    const QString staging = file + QStringLiteral(".saving");
    QFile::remove(staging);
    if (QFile::exists(file) && !QFile::copy(file, staging))
        return SaveResult::WriteFailed;
    const std::pair<const char *, QString> keys[] = {
        {"TermId", settings.termId},
        {"TermAway", settings.termAway},
        {"TermServer", settings.server},
        {"TermUserName", settings.userName},
        {"TermPassword", storedPassword},
        {"TermDatabase", settings.database},
        {"TermTimeout", settings.timeOut},
    };
    for (const auto &[key, value] : keys) {
        if (!WriteIni(kLogSection, QLatin1String(key), value, staging)) {
            QFile::remove(staging);
            return SaveResult::WriteFailed;
        }
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(staging).toStdString()),
                            std::filesystem::path(QFile::encodeName(file).toStdString()), error);
    if (error) {
        QFile::remove(staging);
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

} // namespace modWMSFunction
