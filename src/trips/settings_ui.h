#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// Small helpers the settings window uses on its text and combo boxes.
namespace SettingsUi {

// The text of a text box or the edit text of a combo box.
QString text(const QWidget *box);
// Sets the text of a text box or the edit text of a combo box.
void setText(QWidget *box, const QString &value);
// Moves the focus to a box and selects its whole text.
void focusAndSelect(QWidget *box);
// Adds entries to a combo box's list; its edit text stays as it was.
void addItems(QComboBox *combo, const QStringList &items);
// Empties a combo box's list and its edit text, then adds the entries.
void refill(QComboBox *combo, const QStringList &items);

} // namespace SettingsUi
