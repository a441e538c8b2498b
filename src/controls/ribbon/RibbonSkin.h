#pragma once

#include <QPixmap>
#include <QString>

// The ribbon's three skins: caption and control colours of each theme, and its pictures, kept
// in the program's resources under ":/ribbon/skins/<type>/<id>.png".
namespace Ribbon {

struct ThemeColors
{
    const char *resourceType;
    quint32 categoryCaptions;
    quint32 buttonCaptions;
    quint32 tabForeColor;
    quint32 curTabForeColor;
    quint32 backColor;
    quint32 foreColor;
};

// The row of a theme; a value outside 0 to 2 gives the row of 0.
const ThemeColors &themeColors(int theme);

// A new picture made from a skin resource. A missing resource raises error 326 and one that
// does not decode error 481, with the source "<program>.cLoadResPicture".
QPixmap loadSkinPicture(int id, const QString &resourceType);

} // namespace Ribbon
