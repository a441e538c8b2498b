// The popup menus of the two lists and the documents and tracking page they open.

#include "frmGINList.h"
#include "ui_frmGINList.h"

#include "Dialogs.h"
#include "VbRuntime.h"
#include "modWMSFunction.h"

#include <QDir>
#include <QMenu>

using namespace GinListRules;

// A right-click release on a row makes it current and runs the same handler as a left click, so
// the menu acts on that row. Over empty space the menu still opens, for whichever row was current
// before. The note list gets mnuMenu and the item list gets mnuGINCerts.
void frmGINList::listMouseUp(QTreeWidget *list, const QPoint &pos)
{
    if (QTreeWidgetItem *item = list->itemAt(pos)) {
        list->setCurrentItem(item);
        if (list == ui->lvGIN)
            lvGIN_ItemClick(item);
        else
            lvGINItems_ItemClick(item);
    }
    QMenu *menu = list == ui->lvGIN ? mnuMenu : mnuGINCerts;
    // pos is in viewport coordinates, the same ones itemAt uses, so it is mapped through the
    // viewport to place the popup.
    menu->popup(list->viewport()->mapToGlobal(pos));
}

// Opens a local PDF. If the file exists, the platform opener is tried, and the callback tells the
// user where the file is saved so it can be opened by hand.
void frmGINList::openPdf(const QString &path)
{
    if (!modWMSFunction::FileExists(path)) {
        modWMSFunction::OpenDocument(path); // which says it is not there
        return;
    }
    Platform::openLocalFile(path, [path] {
        Vb::MsgBox(QStringLiteral("Failed to open PDF file!\nThe file is saved as:\n") + QDir::toNativeSeparators(path)
                       + QStringLiteral("\nPlease open it with a PDF viewer."),
                   Vb::vbCritical, QStringLiteral("Error"));
    });
}

// A negative m_note means no note is selected, and every menu handler here then does nothing. An
// empty path from ginDocumentPath opens nothing.
void frmGINList::mnuShowGIN_Click()
{
    if (m_note < 0)
        return;
    const QString path = ginDocumentPath(modWMSFunction::sGinFilePath, noteText(NoteDocNumber), noteText(NoteDate));
    if (!path.isEmpty())
        modWMSFunction::OpenDocument(path);
}

void frmGINList::mnuVoucher_Click()
{
    if (m_note >= 0)
        modWMSFunction::OpenDocument(documentPath(modWMSFunction::sVouchersFilePath, noteText(NoteTracking)));
}

void frmGINList::mnuPO_Click()
{
    if (m_note >= 0)
        modWMSFunction::OpenDocument(documentPath(modWMSFunction::sPOFilePath, noteText(NotePO)));
}

void frmGINList::mnuESCInvoice_Click()
{
    if (m_note >= 0)
        modWMSFunction::OpenDocument(invoicePath(modWMSFunction::sInvoicesFilePath, noteText(NoteInvoice)));
}

// The carrier's stored link is joined directly to the tracking number. For example, a link ending
// in "?n=" followed by "123" gives "...?n=123". A failed query goes to queryFailed and opens
// nothing.
void frmGINList::mnuTracking_Click()
{
    if (m_note < 0)
        return;
    const WarehouseQueries::Reply<QString> link = WarehouseQueries::forwarderLink(Vb::trim(noteText(NoteForwarder)));
    if (!link.ok) {
        queryFailed();
        return;
    }
    // A carrier without a link leaves the bare tracking number, which is no address.
    modWMSFunction::OpenUrl(link.value + noteText(NoteTracking));
}
