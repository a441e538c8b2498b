#pragma once

#include <QPixmap>

// Pictures of the trip entry panels, drawn in code: the close image in its plain and its
// highlighted form (24 x 24) and the small title icons of the salary and expense panels (20 x 20).
namespace TripPictures {

QPixmap closePlain();
QPixmap closeHighlighted();
QPixmap salaryIcon();
QPixmap expenseIcon();

} // namespace TripPictures
