// Customers and their wage routes: the grid of every customer, the type-ahead of the Customer
// box, and Save, Delete and New.
#include "FormSettings.h"
#include "ui_FormSettings.h"

#include "CustomerStore.h"
#include "Dialogs.h"
#include "Functions.h"
#include "GridLook.h"
#include "VbRuntime.h"
#include "FunctionsBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

void FormSettings::setUpGrid()
{
    DataGrid *grid = ui->listEntries;
    GridLook::dressList(grid, GridLook::Stripes::Yellow, true);
    // Redraw is off while the columns are added, then one refresh shows the result.
    grid->setRedraw(false);
    grid->AddColumn(QStringLiteral("         Customer"), 350);
    grid->AddColumn(QStringLiteral("         Wages"), 230);
    grid->AddColumn(QStringLiteral("      Source"), 80);
    grid->setRedraw(true);
    grid->Refresh();
}

void FormSettings::LoadEntries()
{
    DataGrid *grid = ui->listEntries;
    grid->setRedraw(false);
    // The grid is cleared and refilled from CustomerStore::all, so it always shows the store as a
    // whole; a missing wages or source value shows as empty text.
    grid->Clear();
    for (const CustomerStore::CustomerRow &c : CustomerStore::all()) {
        const int row = grid->AddItem(Vb::trim(c.Customer));
        grid->setCellFontBold(row, 0, true);
        grid->setCellText(row, 1, Vb::trim(c.Wages.value_or(QString())));
        grid->setCellText(row, 2, Vb::trim(c.Source.value_or(QString())));
    }
    grid->setRedraw(true);
    grid->Refresh();
}

void FormSettings::loadCustomers()
{
    // Appends every customer name to the type-ahead list.
    ui->List1->addItems(CustomerStore::names());
}

void FormSettings::customerChanged()
{
    // While gridClick copies a row, typing completion is skipped, so the box keeps the row's exact
    // name.
    if (!m_fillingCustomer)
        Functions::AutoComplete(ui->List1, ui->Text1);
}

void FormSettings::customerListRowChanged(int row)
{
    // While AutoComplete itself moves the selection, or when no row is selected, the box is left
    // alone.
    if (Functions::bAutoCompleting || row < 0)
        return;
    ui->Text1->setText(ui->List1->item(row)->text());
}

void FormSettings::customerListFocus()
{
    // Entering the list moves its selection one entry down, as a Down key would.
    const int row = ui->List1->currentRow();
    // With no selection (-1), row 0 becomes current; at the last entry nothing moves.
    if (row + 1 < ui->List1->count())
        ui->List1->setCurrentRow(row + 1);
}

bool FormSettings::customerKey(QKeyEvent *event)
{
    return Boxes::typeAheadBoxKey(event, ui->Text1, ui->List1, [this] { customerEnter(); });
}

bool FormSettings::customerListKey(QKeyEvent *event)
{
    // The box is first made to match the current list row, then the key is handled.
    customerListRowChanged(ui->List1->currentRow());
    return Boxes::typeAheadListKey(event, ui->Text1, ui->List1, [this] { customerEnter(); });
}

void FormSettings::customerEnter()
{
    // The grid is searched in the order it shows, so a sorted grid gives its first match.
    const QString wanted = Vb::trim(ui->Text1->text());
    const DataGrid *grid = ui->listEntries;
    for (int row = 0; row < grid->RowCount(); ++row) {
        // The match is trimmed and ignores case. A match fills wages and source and selects the
        // box again; without a match both fields are cleared and focus moves to Combo9 so a new
        // customer's route can be entered.
        if (QString::compare(Vb::trim(grid->CellText(row, 0)), wanted, Qt::CaseInsensitive) == 0) {
            ui->Combo9->setEditText(grid->CellText(row, 1));
            ui->Combo8->setEditText(grid->CellText(row, 2));
            ui->List1->hide();
            Boxes::focusAndSelect(ui->Text1);
            return;
        }
    }
    ui->Combo9->setEditText(QString());
    ui->Combo8->setEditText(QString());
    ui->List1->hide();
    ui->Combo9->setFocus(Qt::OtherFocusReason);
}

void FormSettings::gridClick()
{
    const DataGrid *grid = ui->listEntries;
    const int row = grid->Row();
    // Row is below 0 when no grid row is current, and then nothing is copied.
    if (row < 0)
        return;
    // The row's customer is copied as it is: completing it from the type-ahead list could put
    // another customer's name in the box.
    m_fillingCustomer = true;
    ui->Text1->setText(grid->CellText(row, 0));
    m_fillingCustomer = false;
    ui->Combo9->setEditText(grid->CellText(row, 1));
    ui->Combo8->setEditText(grid->CellText(row, 2));
}

void FormSettings::saveCustomer()
{
    // Only a box that is fully empty is skipped; the stored customer name is trimmed.
    if (ui->Text1->text().isEmpty())
        return;
    CustomerStore::CustomerRow customer;
    customer.Customer = Vb::trim(ui->Text1->text());
    customer.Wages = Vb::trim(ui->Combo9->currentText());
    customer.Source = Vb::trim(ui->Combo8->currentText());
    // Only Failed is reported; the fields stay filled and the grid is reloaded in every case.
    if (CustomerStore::save(customer) == LocalDb::Write::Failed)
        Vb::MsgBox(QStringLiteral("Data not saved.."), Vb::vbCritical, QStringLiteral("Error"));
    Boxes::focusAndSelect(ui->Text1);
    LoadEntries();
}

void FormSettings::deleteCustomer()
{
    if (!ui->Text1->text().isEmpty()) {
        // The record is found by customer and wages together; the source plays no part.
        switch (CustomerStore::remove(Vb::trim(ui->Text1->text()), Vb::trim(ui->Combo9->currentText()))) {
        case LocalDb::Removal::Missing:
            Vb::MsgBox(QStringLiteral("Record Not Exist..."), Vb::vbCritical, QStringLiteral("694 QUARLO"));
            break;
        case LocalDb::Removal::Deleted:
            ui->Text1->clear();
            ui->Combo9->setEditText(QString());
            ui->Combo8->setEditText(QString());
            ui->Text1->setFocus(Qt::OtherFocusReason);
            break;
        case LocalDb::Removal::Failed:
            Vb::MsgBox(QStringLiteral("Data not deleted.."), Vb::vbCritical, QStringLiteral("Error"));
            break;
        }
    }
    // The grid is reloaded on every path, including when the box is empty.
    LoadEntries();
}

void FormSettings::newCustomer()
{
    ui->Text1->clear();
    ui->Combo9->setEditText(QString());
    ui->Combo8->setEditText(QString());
    ui->Text1->setFocus(Qt::OtherFocusReason);
}
