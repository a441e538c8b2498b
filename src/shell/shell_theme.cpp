/*
 * Reads and writes the colour theme number in per-user INI settings named after the executable.
 * The stored text is turned into a theme through parseTheme.
 */
#include "shell_theme.h"

#include "VbRuntime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

const QString kKey = QStringLiteral("APPThemes/XThemes");

QString executableName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // completeBaseName drops only the last suffix, so "pb.app.exe" gives "pb.app"; an empty result
    // falls back to the application name.
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QSettings userSettings()
{
    // Same place under both names: the executable is the application.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, executableName(), executableName());
}

} // namespace

namespace ShellTheme {

int parseTheme(const QString &stored)
{
    // Rounding comes before the range check, so "1.5" gives 2, "2.5" gives 2, and "2.6" rounds to
    // 3 and falls back to Black, as NaN and infinity do.
    const double value = Vb::roundHalfEven(Vb::Val(stored));
    if (!std::isfinite(value) || value < 0 || value > 2)
        return Black;
    return int(value);
}

QString storedThemeText()
{
    return userSettings().value(kKey).toString();
}

int readTheme()
{
    return parseTheme(storedThemeText());
}

void writeTheme(int theme)
{
    QSettings settings = userSettings();
    // The theme is stored as text so readTheme parses it back through Vb::Val; sync writes it to
    // disk at once rather than when the settings object is destroyed.
    settings.setValue(kKey, QString::number(theme));
    settings.sync();
}

} // namespace ShellTheme
