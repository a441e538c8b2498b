/*
 * Converts twips to whole pixels, at 96 DPI or at a given resolution.
 */
#include "Twips.h"

#include <cmath>

int Twips::toPixels(double twips)
{
    return int(std::nearbyint(twips / PerPixel));
}

int Twips::toPixels(double twips, double dotsPerInch)
{
    return int(std::nearbyint(twips * dotsPerInch / 1440.0));
}
