/*
 * Holds the three theme colour rows and loads skin pictures from the program's Qt resources,
 * decoding a fresh pixmap on each call. A missing or undecodable resource raises a VbError naming
 * the program.
 */
#include "RibbonSkin.h"

#include "VbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

static void initRibbonSkins()
{
    Q_INIT_RESOURCE(RibbonSkins);
}

namespace Ribbon {

namespace {

constexpr ThemeColors kThemes[] = {
    {"BLACK", 0xFFFFFF, 0x80000008, 0xFFFFFF, 0x0, 0x464646, 0xFFFFFF},
    {"BLUE", 0xB86A3E, 0x8B4215, 0x8B4215, 0x8B4215, 0xDAB08E, 0x8B4215},
    {"SILVER", 0x6A625C, 0x6A625C, 0x6A625C, 0x6A625C, 0xDDD4D0, 0x6A625C},
};

QString loaderSource()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        + QStringLiteral(".cLoadResPicture");
}

} // namespace

const ThemeColors &themeColors(int theme)
{
    // A theme outside 0 to 2 falls back to row 0. Example: 5 or -1 gives the "BLACK" row.
    return kThemes[theme >= 0 && theme <= 2 ? theme : 0];
}

QPixmap loadSkinPicture(int id, const QString &resourceType)
{
    // The function-local static makes the resource registration run once, on the first picture
    // loaded.
    static const bool initialised = (initRibbonSkins(), true);
    Q_UNUSED(initialised);

    QFile file(QStringLiteral(":/ribbon/skins/%1/%2.png").arg(resourceType).arg(id));
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(326, QStringLiteral("Resource with identifier '%1' not found").arg(id), loaderSource());
    // Decoded from the bytes every time: each call gives a picture of its own, nothing cached.
    QImage image;
    if (!image.loadFromData(file.readAll()))
        throw VbError(481, QStringLiteral("Invalid picture"), loaderSource());
    return QPixmap::fromImage(image);
}

} // namespace Ribbon
