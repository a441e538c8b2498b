#include "modWMSFunction.h"

#include "Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace modWMSFunction {

bool FileExists(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

namespace {

void documentFailed()
{
    Vb::MsgBox(QStringLiteral("Failed to open PDF file! or PDF File does not exist"), Vb::vbCritical,
               QStringLiteral("Error"));
}

void urlFailed()
{
    Vb::MsgBox(QStringLiteral("Failed to open URL!"), Vb::vbCritical, QStringLiteral("Error"));
}

} // namespace

void OpenDocument(const QString &path)
{
    // The desktop launcher reports success for a file that is not there; look first.
    if (!FileExists(path)) {
        documentFailed();
        return;
    }
    Platform::openLocalFile(path, documentFailed);
}

void OpenUrl(const QString &address)
{
    const QUrl url(address);
    // A one-letter scheme is a drive letter ("C:\..."), not an address.
    const bool absolute = url.isValid() && !url.isRelative() && url.scheme().size() > 1;
    if (!absolute) {
        urlFailed();
        return;
    }
    Platform::openUrl(url, urlFailed);
}

} // namespace modWMSFunction
