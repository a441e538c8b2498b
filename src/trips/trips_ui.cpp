/*
 * Parses a flag text by regional rules and compares it with 1.
 */
#include "trips_ui.h"

#include "VbRuntime.h"

namespace TripUi {

bool isOne(const QString &value)
{
    double v = 0;
    return Vb::regionalNumber(value, &v) && v == 1.0;
}

} // namespace TripUi
