#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// Small helpers the trip entry window uses on its boxes.
namespace TripUi {

// Back colours of the boxes (&HBBGGRR).
constexpr quint32 Grey = 0xE0E0E0;       // a box at rest
constexpr quint32 Editing = 0xC0FFFF;    // the box being edited (light yellow)
constexpr quint32 PayStored = 0x00FFFF;  // a crew member whose pay row exists (yellow)
constexpr quint32 PayMissing = 0xFFFFFF; // one whose pay row does not (white)
constexpr quint32 Panel = 0x80FFFF;      // the panels and the gate pass box
constexpr quint32 GatePass = 0x80FF80;   // the gate pass number field

// The back colour of a text or combo box, and setting it.
void setBackColor(QWidget *box, quint32 color);
quint32 backColor(const QWidget *box);
// The back colour of a panel or label that fills its background.
void setFillColor(QWidget *widget, quint32 color);

// The text of a box as VB's Text gives it (a combo box's edit text).
QString text(const QWidget *box);
// Sets the text of a text or combo box.
void setText(QWidget *box, const QString &value);

// Moves the focus to a box and selects its whole text.
void focusAndSelect(QWidget *box);

// Adds entries to a combo box's list, keeping its text as it was.
void addItems(QComboBox *combo, const QStringList &items);
// Empties a combo box's list and its text, then adds the entries.
void refill(QComboBox *combo, const QStringList &items);

// Whether a stored text reads as the number 1 (the Status and Return flags).
bool isOne(const QString &value);

} // namespace TripUi
