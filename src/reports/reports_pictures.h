#pragma once

#include <QPixmap>

// Pictures of the report windows, drawn in code.
namespace ReportPictures {

// The small "new entry" picture beside each list heading of the daily record window (20 x 20).
QPixmap newEntry();
// A person's head and shoulders in a colour (16 x 16), for the "admin" and "user" pictures.
QPixmap person(const QColor &color);

} // namespace ReportPictures
