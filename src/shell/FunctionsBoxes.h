#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QWidget;

// What the trucking windows do with their text, combo and list boxes, in one place.
namespace Boxes {

// The text of a text box, of a multi-line box or the edit text of a combo box.
QString text(const QWidget *box);
// Sets that text.
void setText(QWidget *box, const QString &value);
// Moves the focus to a box and selects its whole text.
void focusAndSelect(QWidget *box);

// Boxes that hold money, each with the caption that names it when its text is refused.
using AmountBoxes = QList<std::pair<QWidget *, QString>>;
// Whether every box holds an amount that may be stored (Money::typed). The first that does
// not is named by its caption in a message titled "Invalid Amount" and takes the keyboard with
// its text selected.
bool amountsTaken(const AmountBoxes &boxesWithCaptions);

// Adds entries to a combo box's list; its edit text stays as it was (Qt would make the first
// entry of an empty list current).
void addItems(QComboBox *combo, const QStringList &items);
// Empties a combo box's list and its edit text, then adds the entries.
void refill(QComboBox *combo, const QStringList &items);
// An editable combo box that takes typed text as typed: no completion of its own, nothing typed
// added to its list, and only a choice from the list is a click (Qt would also report a typed
// entry that matches one when Enter is pressed or the box is left).
void keepTypedText(QComboBox *combo);

// Back colour (&HBBGGRR) of a text or combo box.
void setBackColor(QWidget *box, quint32 color);
quint32 backColor(const QWidget *box);
// Back colour of a panel or label that fills its background.
void setFillColor(QWidget *widget, quint32 color);

// The text of a list's current entry, "" when there is none.
QString currentEntry(const QListWidget *list);

// Keys of a text box that completes from a hidden list (Functions::AutoComplete): Esc hides
// the list; Down shows it, copies its current entry and moves into it; Delete and Backspace
// stop the next completion; Enter runs onEnter. True when the key is used up.
bool typeAheadBoxKey(QKeyEvent *event, QLineEdit *box, QListWidget *list, const std::function<void()> &onEnter);
// Keys in that list: Esc hides it and goes back to the box; Enter copies the current entry into
// the box, hides the list and runs onEnter.
bool typeAheadListKey(QKeyEvent *event, QLineEdit *box, QListWidget *list, const std::function<void()> &onEnter);

} // namespace Boxes
