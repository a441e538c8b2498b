// The items of the current note with the state of their certificates.

#include "frmGINList.h"
#include "ui_frmGINList.h"

#include "Dialogs.h"
#include "VbRuntime.h"
#include "modWMSFunction.h"

#include <QSignalBlocker>

using namespace WarehouseQueries;

namespace {

// certificateMissing compares the status column with kNotFound, so this text also decides whether
// an item counts as missing.
const QString kFound = QStringLiteral("Ok");
const QString kNotFound = QStringLiteral("Not Found");

// An item's texts up to its certificate number, in the list's column order.
QStringList itemTexts(const ItemRow &i)
{
    // The seventh text sits at ItemCertificate (index 6), where listItems reads the certificate
    // number.
    return {i.Nr, i.Part_Number, i.ItemDescription, i.Qty, i.LotNumberIL, i.BatchNumnerIL, i.CertificateNumIL};
}

QStringList itemTexts(const CertSearchRow &i)
{
    return {i.Nr, i.Part_Number, i.Nazwa, i.Ilosc, i.Numer_Serii, i.Batch_Number, i.Certificate_Number};
}

} // namespace

void frmGINList::chkIFFileExists(const QString &name)
{
    // The result goes into the bCertFileExists member; certificateState reads it straight after
    // the call.
    bCertFileExists = modWMSFunction::FileExists(GinListRules::documentPath(modWMSFunction::sCurrentCertsFilePath, name));
}

QString frmGINList::certificateState(const QString &certificateNumber)
{
    // Only the lookup uses the trimmed number; the list still shows the certificate column as the
    // query returned it.
    chkIFFileExists(Vb::trim(certificateNumber));
    return bCertFileExists ? kFound : kNotFound;
}

template <class Row>
int frmGINList::listItems(Reply<QList<Row>> (*query)(qint64))
{
    clearQuietly(ui->lvGINItems);
    m_item = -1;
    // m_listed is set before the note id is checked, so a failed or empty listing still records
    // which note it was for, or nothing when no note is current.
    m_listed = m_note < 0 ? ListedNote{}
                          : ListedNote{noteText(NoteDocNumber), noteText(NoteDate), noteText(NoteAccount)};
    bool ok = false;
    // A note id cell that does not parse as a number lists nothing, as does having no current
    // note.
    const qint64 noteId = noteText(NoteId).trimmed().toLongLong(&ok);
    if (m_note < 0 || !ok)
        return 0;
    const Reply<QList<Row>> items = query(noteId);
    if (!items.ok) {
        queryFailed();
        return 0;
    }
    if (items.value.isEmpty()) {
        Vb::MsgBox(QStringLiteral("Not Matching Records"), Vb::vbInformation, QStringLiteral("Info"));
        return 0;
    }
    const int count = int(items.value.size());
    setStatus(QStringLiteral("Records : ") + QString::number(count));
    QList<QTreeWidgetItem *> rows;
    rows.reserve(count);
    for (const Row &i : items.value) {
        QStringList texts = itemTexts(i);
        // The state becomes the eighth column, ItemCertStatus.
        texts.append(certificateState(texts.at(ItemCertificate)));
        rows.append(new QTreeWidgetItem(texts));
    }
    {
        const QSignalBlocker quiet(ui->lvGINItems);
        ui->lvGINItems->addTopLevelItems(rows);
    }
    AutoSizeColumns(ui->lvGINItems);
    return count;
}

void frmGINList::FillGINItems()
{
    listItems(&noteItems);
}

void frmGINList::FillCertSearchItems()
{
    // The progress bar is filled only when items were listed. The selection is cleared afterwards,
    // so no item counts as picked.
    const int count = listItems(&searchCertificates);
    if (count == 0)
        return;
    ui->ProgressBar1->setRange(0, count);
    ui->ProgressBar1->setValue(count);
    ui->lvGINItems->clearSelection();
}

bool frmGINList::certificateMissing(const QTreeWidgetItem *item)
{
    // A null item, meaning no current item, counts as not missing.
    return item && item->text(ItemCertStatus) == kNotFound;
}

bool frmGINList::askToRequestCertificate()
{
    if (Vb::MsgBox(QStringLiteral("The certificate is not in the Application Database.\n"
                                  "Please press Yes to ask for the certificate from the Warehouse Administrators"),
                   Vb::vbYesNo | Vb::vbExclamation, QStringLiteral("Information"))
        != Vb::vbYes)
        return false;
    Vb::MsgBox(QStringLiteral("You have clicked the yes button"), Vb::vbInformation);
    return true;
}

void frmGINList::lvGINItems_ItemClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_item = ui->lvGINItems->indexOfTopLevelItem(item);
    ui->Label6->setText(item->text(ItemCertificate));
    ui->Label10->setText(item->text(ItemCertStatus));
}

QString frmGINList::itemText(int column) const
{
    const QTreeWidgetItem *item = ui->lvGINItems->topLevelItem(m_item);
    return item ? item->text(column) : QString();
}

void frmGINList::cbViewItemCert_Click()
{
    const QTreeWidgetItem *item = ui->lvGINItems->topLevelItem(m_item);
    // The missing check comes before the selection check, so a current item that is missing
    // prompts a request even if it is not selected.
    if (certificateMissing(item)) {
        askToRequestCertificate();
        return;
    }
    if (item && item->isSelected()) {
        openPdf(GinListRules::documentPath(modWMSFunction::sCurrentCertsFilePath, item->text(ItemCertificate)));
        return;
    }
    Vb::MsgBox(QStringLiteral("A Part must be selected"), Vb::vbCritical, QStringLiteral("Information"));
}
