/*
 * Reads and writes the text of a box that may be a line edit or a combo box, moves the focus with
 * a selection, and fills combo lists without losing the typed text. Each helper tests the widget's
 * type at run time with qobject_cast, so text and setText skip any other kind of widget.
 */
#include "settings_ui.h"

#include <QComboBox>
#include <QLineEdit>

namespace SettingsUi {

QString text(const QWidget *box)
{
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(box))
        return c->currentText();
    return QString();
}

void setText(QWidget *box, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(box))
        c->setEditText(value);
}

void focusAndSelect(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    // A combo box keeps its text in its own line edit, which is null when the combo is not
    // editable; that is why edit is checked below.
    if (auto *c = qobject_cast<QComboBox *>(box))
        edit = c->lineEdit();
    if (edit)
        edit->selectAll();
}

void addItems(QComboBox *combo, const QStringList &items)
{
    // Qt makes the first entry of an empty list current; the typed text must not change.
    const QString keep = combo->currentText();
    combo->addItems(items);
    if (combo->currentText() != keep)
        combo->setEditText(keep);
}

void refill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    // Clearing the list first leaves an empty combo, so addItems then keeps this blank text
    // instead of the first entry.
    combo->setEditText(QString());
    addItems(combo, items);
}

} // namespace SettingsUi
