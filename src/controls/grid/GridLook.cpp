/*
 * Applies one fixed look to a DataGrid through a single ReadProperties call with a property bag:
 * font, selection, grid-line and focus colours, theme, heading sort and striping. The stripes
 * argument changes only the background and stripe colours, and shadedHeadings changes only
 * ThemeStyle, which becomes 3 instead of 2.
 */
#include "GridLook.h"

#include "DataGrid.h"
#include "PropertyBag.h"

#include <QFont>
#include <QVariant>

void GridLook::dressList(DataGrid *grid, Stripes stripes, bool shadedHeadings)
{
    const bool yellow = stripes == Stripes::Yellow;
    // One value fills both BackColorBkg and SBackColor1, so the first stripe matches the grid's
    // background.
    const quint32 back = yellow ? 0xF4FFFFu : 0xFFFFFFu;
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    grid->ReadProperties(PropertyBag{{QStringLiteral("Font"), QVariant::fromValue(tahoma)},
                                     {QStringLiteral("BackColorBkg"), back},
                                     {QStringLiteral("BackColorSel"), 0xF1D8C9u},
                                     {QStringLiteral("ForeColorSel"), 0x9C613Bu},
                                     {QStringLiteral("GridColor"), 0xEBEBEBu},
                                     {QStringLiteral("FocusRectColor"), 0x9C613Bu},
                                     {QStringLiteral("ThemeColor"), 2},
                                     {QStringLiteral("ThemeStyle"), shadedHeadings ? 3 : 2},
                                     {QStringLiteral("ColumnSort"), true},
                                     {QStringLiteral("Striped"), true},
                                     {QStringLiteral("SBackColor1"), back},
                                     {QStringLiteral("SBackColor2"), yellow ? 0xE3F9FBu : 0xFFFFFFu}});
}
