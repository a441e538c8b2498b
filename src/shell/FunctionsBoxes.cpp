/*
 * Helpers the trucking windows share for their boxes. They read and write the text of a line edit,
 * combo box or plain text edit, move focus with selection, and check money boxes in order. Other
 * helpers fill combos without changing the edit text and set colours through the palette. The last
 * two handle the keys of a type-ahead pair, a text box completing from a list.
 */
#include "FunctionsBoxes.h"

#include "Dialogs.h"
#include "Functions.h"
#include "Money.h"
#include "VbColor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace Boxes {

QString text(const QWidget *box)
{
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(box))
        return c->currentText();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(box))
        return t->toPlainText();
    // Any other kind of widget reads as an empty string, and setText leaves it unchanged.
    return QString();
}

void setText(QWidget *box, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(box))
        c->setEditText(value);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(box))
        t->setPlainText(value);
}

void focusAndSelect(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    // A combo's text lives in its line edit, which is null for a non-editable combo, so nothing is
    // selected then.
    if (auto *c = qobject_cast<QComboBox *>(box))
        edit = c->lineEdit();
    if (edit)
        edit->selectAll();
    else if (auto *t = qobject_cast<QPlainTextEdit *>(box))
        t->selectAll();
}

bool amountsTaken(const AmountBoxes &boxesWithCaptions)
{
    // Checks in the order given and stops at the first refusal, so one call shows at most one
    // message; an empty list is taken.
    for (const auto &[box, caption] : boxesWithCaptions) {
        const QString refusal = Money::refusal(caption, text(box));
        if (!refusal.isEmpty()) {
            Vb::MsgBox(refusal, Vb::vbExclamation, QStringLiteral("Invalid Amount"));
            focusAndSelect(box);
            return false;
        }
    }
    return true;
}

void addItems(QComboBox *combo, const QStringList &items)
{
    const QString keep = combo->currentText();
    // For example, an empty list with edit text "abc" would show the first added entry instead;
    // the check puts "abc" back.
    combo->addItems(items);
    if (combo->currentText() != keep)
        combo->setEditText(keep);
}

void refill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    // Emptied before adding, so addItems keeps an empty edit text rather than the old one.
    combo->setEditText(QString());
    addItems(combo, items);
}

void keepTypedText(QComboBox *combo)
{
    // NoInsert stops Enter from adding the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Removes every connection from the line edit's signals to the combo itself, which is how the
    // combo reacts to Enter and to leaving the box.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
}

void setBackColor(QWidget *box, quint32 color)
{
    QPalette p = box->palette();
    // Base is the editable area's colour; the box's Window colour is left as it was.
    p.setColor(QPalette::Base, VbColor::toColor(color));
    box->setPalette(p);
}

quint32 backColor(const QWidget *box)
{
    return VbColor::fromColor(box->palette().color(QPalette::Base));
}

void setFillColor(QWidget *widget, quint32 color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, VbColor::toColor(color));
    // The Button role is set as well, so widgets painted from the button colour fill with the same
    // colour.
    p.setColor(QPalette::Button, VbColor::toColor(color));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QString currentEntry(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    // Both the item and a row of 0 or more are required; otherwise the result is "".
    return item && list->currentRow() >= 0 ? item->text() : QString();
}

bool typeAheadBoxKey(QKeyEvent *event, QLineEdit *box, QListWidget *list, const std::function<void()> &onEnter)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc only hides the list; the box keeps its text.
        list->hide();
        return true;
    case Qt::Key_Down:
        list->show();
        // With no current entry this copies "", clearing the box.
        box->setText(currentEntry(list));
        list->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        Functions::bNoAutoComplete = true;
        // Not used up, so the key still reaches the box and deletes.
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onEnter();
        return true;
    default:
        return false;
    }
}

bool typeAheadListKey(QKeyEvent *event, QLineEdit *box, QListWidget *list, const std::function<void()> &onEnter)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        list->hide();
        focusAndSelect(box);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The entry is copied before onEnter runs, so the handler sees the chosen text.
        box->setText(currentEntry(list));
        list->hide();
        onEnter();
        return true;
    default:
        return false;
    }
}

} // namespace Boxes
