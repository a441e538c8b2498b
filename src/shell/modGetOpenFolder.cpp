#include "modGetOpenFolder.h"

#include "Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace modGetOpenFolder {

namespace {

QString sPickedFolder;

// The chosen item as a folder path, or "" when it is not an existing folder.
QString SelectedFolder(const QString &item)
{
    if (item.isEmpty())
        return QString();
    const QFileInfo info(item);
    if (!info.isDir())
        return QString();
    return QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
}

} // namespace

int PickFolder(QWidget *hWndOwner)
{
    sPickedFolder.clear();
    // Every call starts in the system's temporary folder.
    const QString picked = Platform::getExistingDirectory(hWndOwner, QStringLiteral("Pick folders"), QDir::tempPath(),
                                                          QStringLiteral("Pick folder"), QStringLiteral("Folder name"));
    sPickedFolder = SelectedFolder(picked);
    return 0;
}

QString PickedFolder()
{
    return sPickedFolder;
}

} // namespace modGetOpenFolder
