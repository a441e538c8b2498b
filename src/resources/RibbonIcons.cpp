/*
 * Loads the numbered 32 x 32 icon PNGs from the compiled icon resources into a new image list,
 * registering those resources only on the first call.
 */
#include "RibbonIcons.h"

#include <QImage>

static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

ImageList RibbonIcons::imageList()
{
    static const bool initialised = (initIconResources(), true);
    Q_UNUSED(initialised);

    ImageList list(QSize(32, 32));
    for (int i = 1; i <= Count; ++i)
        list.add(QPixmap::fromImage(QImage(QStringLiteral(":/icons/%1.png").arg(i, 2, 10, QLatin1Char('0')))));
    return list;
}
