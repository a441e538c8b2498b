#pragma once

#include <QString>

// The application folder: the folder of the executable. Every file the program keeps
// ("bin/Config.ini", "Database/PayrollBilling1.db", ...) lies under it.
namespace AppFolder {

QString path();
// Points the application folder elsewhere (tests use a temporary folder).
void setPath(const QString &folder);
// A path under the application folder; `relative` uses forward slashes ("bin/Config.ini").
QString file(const QString &relative);

} // namespace AppFolder
