/*
 * The program's folder is a set override when there is one, else the executable's folder; file()
 * joins a relative path onto it and normalizes the result.
 */
#include "AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_override;
}

QString AppFolder::path()
{
    if (!g_override.isEmpty())
        return g_override;
    return QCoreApplication::applicationDirPath();
}

void AppFolder::setPath(const QString &folder)
{
    g_override = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString AppFolder::file(const QString &relative)
{
    return QDir::cleanPath(path() + u'/' + relative);
}
