#include "Twips.h"

#include <cmath>

int Twips::toPixels(double twips)
{
    return int(std::nearbyint(twips / PerPixel));
}
