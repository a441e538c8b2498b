/*
 * Gives a text box type-ahead over a list: the first item that starts with the typed text,
 * ignoring case, becomes the list's current row. Unless suppressed, the box is then completed with
 * that item and the part not typed is selected. The suppression flag lasts for one call only.
 */
#include "Functions.h"

#include <QLineEdit>
#include <QListWidget>

namespace Functions {

void AutoComplete(QListWidget *lstList, QLineEdit *txtText)
{
    // setText below can re-enter through the box's change handlers; the static flag makes such a
    // nested call return at once.
    static bool bBusy = false;
    if (bBusy)
        return;
    bAutoCompleting = true;
    bBusy = true;

    const QString typed = txtText->text();
    int found = -1;
    if (!typed.isEmpty()) {
        for (int i = 0; i < lstList->count(); ++i) {
            if (lstList->item(i)->text().startsWith(typed, Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        }
    }
    // Row -1, when the text is empty or nothing matches, leaves the list with no current entry.
    lstList->setCurrentRow(found);
    if (found < 0)
        lstList->clearSelection();

    if (!bNoAutoComplete && found >= 0) {
        const int n = int(typed.size());
        const QString item = lstList->item(found)->text();
        txtText->setText(item);
        // Typed "ab" against item "Abcd" puts "Abcd" in the box and selects 2 characters from
        // position 2, the "cd"; the typed part takes the item's case.
        txtText->setSelection(n, int(item.size()) - n);
    }

    bNoAutoComplete = false;
    bBusy = false;
    bAutoCompleting = false;
}

void SelectAll(QLineEdit *txtText)
{
    txtText->setSelection(0, int(txtText->text().size()));
}

} // namespace Functions
