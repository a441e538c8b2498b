/*
 * Saves the terminal connection settings into the configuration INI file under kLogSection. The
 * password is encrypted first and must have a storable form. The keys are then written into a
 * staging copy that is renamed over the file.
 */
#include "modWMSFunction.h"

#include "Encrypt.h"
#include "IniFile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace modWMSFunction {

SaveResult SaveLomagSettings(const TerminalSettings &settings)
{
    bool storable = false;
    const QString &password = settings.TermPassword;
    // The encryption reports through storable whether its result can be kept, and IniFile::refusal
    // rejects text the INI cannot hold. Either case returns before any file is touched.
    const QString storedPassword = Encrypt::EncryptText(password, int(password.size()), &storable);
    if (!storable || IniFile::refusal(storedPassword) != IniFile::Refusal::None)
        return SaveResult::PasswordHasNoStoredForm;

    // The keys are written into a copy beside the file, which then replaces it in one step, so
    // a failure half-way leaves the file as it was.
    const QString file = configPath();
    const QString staging = file + QStringLiteral(".saving");
    // Any existing staging file is removed first, so the copy starts from the current file alone.
    QFile::remove(staging);
    // When there is no configuration file yet, no copy is made and staging gets only the keys
    // written below.
    if (QFile::exists(file) && !QFile::copy(file, staging))
        return SaveResult::WriteFailed;
    const std::pair<const char *, QString> keys[] = {
        {"TermId", settings.TermId},
        {"TermAway", settings.TermAway},
        {"TermServer", settings.TermServer},
        {"TermUserName", settings.TermUserName},
        {"TermPassword", IniFile::verbatim(storedPassword)},
        {"TermDatabase", settings.TermDatabase},
        {"TermTimeout", settings.TermTimeOut},
    };
    for (const auto &[key, value] : keys) {
        // A failed key stops the loop and drops the staging file, leaving the real file unchanged.
        if (!WriteIni(kLogSection, QLatin1String(key), value, staging)) {
            QFile::remove(staging);
            return SaveResult::WriteFailed;
        }
    }
    std::error_code error;
    // The error_code overload reports failure instead of throwing; both paths go through
    // QFile::encodeName so the names match the file system's encoding.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(staging).toStdString()),
                            std::filesystem::path(QFile::encodeName(file).toStdString()), error);
    if (error) {
        QFile::remove(staging);
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

} // namespace modWMSFunction
