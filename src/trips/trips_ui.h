#pragma once

#include <QString>

// Colours and flags of the trip entry window (the box helpers themselves are in FunctionsBoxes.h).
namespace TripUi {

// Back colours of the boxes (&HBBGGRR).
constexpr quint32 Grey = 0xE0E0E0;       // a box at rest
constexpr quint32 Editing = 0xC0FFFF;    // the box being edited (light yellow)
constexpr quint32 PayStored = 0x00FFFF;  // a crew member whose pay row exists (yellow)
constexpr quint32 PayMissing = 0xFFFFFF; // one whose pay row does not (white)
constexpr quint32 Panel = 0x80FFFF;      // the panels and the gate pass box
constexpr quint32 GatePass = 0x80FF80;   // the gate pass number field

// Whether a stored text reads as the number 1 (the Status and Return flags).
bool isOne(const QString &value);

} // namespace TripUi
