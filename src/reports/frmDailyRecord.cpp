/*
 * Runs a daily record form of six entry panels. Each panel is a grey frame that stays hidden over
 * the form until its opener image is clicked or its grid is double-clicked, and each adds rows to
 * its own grid. VPics shows at most one panel at a time. The form filters the events of the
 * frames, close images, openers, edits, combo boxes and customer list, so eventFilter and
 * handleKey drive the panels: Enter walks a panel's fields and saves a row on the last one, and
 * mouse moves swap the close images. Panel 5 adds a customer type-ahead list and an employee code
 * that ticks the selected row.
 */
#include "frmDailyRecord.h"
#include "ui_frmDailyRecord.h"

#include "CustomerStore.h"
#include "Dialogs.h"
#include "EmployeeStore.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "HeldKeys.h"
#include "ImageList.h"
#include "PropertyBag.h"
#include "TruckStore.h"
#include "Twips.h"
#include "VbRuntime.h"
#include "WindowPictures.h"
#include "reports_pictures.h"

#include <QKeyEvent>

using Boxes::focusAndSelect;

namespace {

constexpr quint32 PanelGrey = 0xE0E0E0;

} // namespace

frmDailyRecord::frmDailyRecord(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmDailyRecord>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmDailyRecord"));
    // With no system frame, the title bar set just above serves as the window's title bar.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    Boxes::setFillColor(this, 0xFFFFFF);

    // Panel by panel: its fields in Enter order, the fields of its row, the box tested, where the
    // focus goes after adding and after refusing, its Save button, its close images and the image
    // that opens it.
    m_panels = {{
        {ui->ARE, ui->listAllowance, {ui->TxTAccountfrom, ui->TxTAmount}, {ui->TxTAccountfrom, ui->TxTAmount},
         ui->TxTAccountfrom, ui->TxTAccountfrom, ui->TxTAccountfrom, ui->StyledButton5, ui->imgClose0, ui->imgClose1,
         ui->Image1},
        {ui->PE, ui->listPayroll, {ui->Text2, ui->Text1}, {ui->Text2, ui->Text1}, ui->Text1, ui->Text2, ui->Text1,
         ui->StyledButton1, ui->imgClose3, ui->imgClose2, ui->Image3},
        {ui->AE, ui->ListAdministrativeEx, {ui->Text4, ui->Text3}, {ui->Text4, ui->Text3}, ui->Text3, ui->Text4,
         ui->Text3, ui->StyledButton2, ui->imgClose4, ui->imgClose5, ui->Image4},
        {ui->TME, ui->ListTruckMaintenance, {ui->Combo4, ui->Text6, ui->Text5}, {ui->Combo4, ui->Text6, ui->Text5},
         ui->Text5, ui->Combo4, ui->Text5, ui->StyledButton3, ui->imgClose6, ui->imgClose7, ui->Image5},
        {ui->TTAE, ui->ListTruckAllowance, {ui->Combo1, ui->Text8, ui->Text7}, {ui->Combo1, ui->Text8, ui->Text7},
         ui->Text7, ui->Combo1, ui->Text7, ui->StyledButton4, ui->imgClose8, ui->imgClose9, ui->Image6},
        {ui->ECA, ui->ListCashAdvances, {ui->Text10, ui->Text11}, {ui->Text12, ui->Text11}, ui->Text11, ui->Text10,
         ui->Text11, ui->StyledButton6, ui->imgClose10, ui->imgClose11, ui->Image7},
    }};

    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    // There are six panels, numbered 1 to 6 by openPanel, savePanel and VPics, so m_panels[i] is
    // panel i + 1.
    for (int i = 0; i < 6; ++i) {
        Panel &p = m_panels[size_t(i)];
        Boxes::setFillColor(p.frame, PanelGrey);
        p.frame->hide();
        // Mouse tracking brings MouseMove events to the filter with no button held, and the filter
        // uses them to swap the close images.
        p.frame->setMouseTracking(true);
        p.frame->installEventFilter(this);
        p.plainClose->setPixmap(QPixmap::fromImage(WindowPictures::titleClosePale()));
        p.activeClose->setPixmap(QPixmap::fromImage(WindowPictures::titleClose()));
        // The pale image lies over the active one, so hiding it reveals the active image beneath.
        // A left release on the active image closes the panel.
        p.plainClose->raise();
        for (QLabel *image : {p.plainClose, p.activeClose}) {
            image->setMouseTracking(true);
            image->installEventFilter(this);
        }
        const int number = i + 1;
        connect(p.save, &StyledButton::Click, this, [this, number] { savePanel(number); });
        p.grid->ReadProperties(PropertyBag{{QStringLiteral("Font"), QVariant::fromValue(tahoma)},
                                           {QStringLiteral("BackColor"), 0xFFFFFFu},
                                           {QStringLiteral("BackColorBkg"), 0xFFFFFFu},
                                           {QStringLiteral("BackColorSel"), 0x80C0FFu},
                                           {QStringLiteral("GridColor"), 0xA9EEFFu},
                                           {QStringLiteral("FocusRectColor"), 0x0080FFu},
                                           {QStringLiteral("ThemeStyle"), 3},
                                           {QStringLiteral("ColumnSort"), true},
                                           {QStringLiteral("Striped"), true},
                                           {QStringLiteral("SBackColor2"), 0xFFFFFFu}});
        // A double click on panel 5's grid loads the chosen row into the panel, and a single click
        // does so only while the panel is already open. A double click on any other grid opens its
        // panel empty.
        if (number == 5) {
            connect(p.grid, &DataGrid::DblClick, this, &frmDailyRecord::lookAtTripAllowance);
            connect(p.grid, &DataGrid::Click, this, [this] {
                if (ui->TTAE->isVisible())
                    lookAtTripAllowance();
            });
        } else {
            connect(p.grid, &DataGrid::DblClick, this, [this, number] { openPanel(number); });
        }
        p.opener->setPixmap(ReportPictures::newEntry());
        p.opener->setCursor(Qt::PointingHandCursor);
        p.opener->installEventFilter(this);
    }
    // These are the last field of each panel's row, the amount, which savePanel formats as a
    // number.
    for (QLineEdit *amount : {ui->TxTAmount, ui->Text1, ui->Text3, ui->Text5, ui->Text7, ui->Text11})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The plate boxes take typed text as typed.
    for (QComboBox *combo : {ui->Combo4, ui->Combo1}) {
        Boxes::keepTypedText(combo);
        combo->installEventFilter(this);
        // Both the combo box and its own line edit are filtered, and handleKey treats a key on the
        // line edit as a key on the combo box.
        combo->lineEdit()->installEventFilter(this);
    }
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // Line edits inside combo boxes were given the filter along with their combo box above.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->installEventFilter(this);
    }
    // The customer list stays hidden until Text8 is clicked, and it is raised above its sibling
    // widgets.
    ui->List1->hide();
    ui->List1->installEventFilter(this);
    ui->List1->raise();
    connect(ui->Text8, &QLineEdit::textChanged, this, &frmDailyRecord::customerChanged);
    connect(ui->List1, &QListWidget::currentRowChanged, this, &frmDailyRecord::customerListRowChanged);
    // The employee code field shows only while a saved trip allowance row is being looked at.
    ui->Label23->hide();
    ui->Text9->hide();

    // Load.
    ListDesignGrid();
    // Each panel is centred on the form's size at this point.
    for (const Panel &p : m_panels)
        PicAlignment(p.frame);
    LOADPlateNumbers();
    loadCustomers();
}

frmDailyRecord::~frmDailyRecord() = default;

// ---- lists, panels and columns ------------------------------------------------------------------

void frmDailyRecord::ListDesignGrid()
{
    const std::vector<std::pair<DataGrid *, std::vector<std::pair<QString, int>>>> design = {
        {ui->listAllowance, {{QStringLiteral("            Account from"), 130}, {QStringLiteral("     Amount"), 78}}},
        {ui->listPayroll, {{QStringLiteral("                  Name"), 130}, {QStringLiteral("      Amount"), 78}}},
        {ui->ListAdministrativeEx,
         {{QStringLiteral("          Expense Name"), 130}, {QStringLiteral("      Amount"), 78}}},
        {ui->ListTruckMaintenance,
         {{QStringLiteral(" Plate #"), 50}, {QStringLiteral("       Items"), 83}, {QStringLiteral("   Amount"), 75}}},
        {ui->ListTruckAllowance,
         {{QStringLiteral("    Plate #"), 60}, {QStringLiteral("                 Customer"), 183},
          {QStringLiteral("       Amount"), 78}}},
        {ui->ListCashAdvances, {{QStringLiteral("                    Name"), 180}, {QStringLiteral("       Amount"), 78}}},
    };
    for (const auto &[grid, columns] : design) {
        // Redrawing is off while the columns go in, then one refresh draws the grid. The leading
        // spaces in each caption place it within its column.
        grid->setRedraw(false);
        for (const auto &[caption, width] : columns)
            grid->AddColumn(caption, float(width));
        grid->setRedraw(true);
        grid->Refresh();
    }
}

void frmDailyRecord::VPics(int PicNo)
{
    for (const Panel &p : m_panels)
        p.frame->hide();
    // Any number outside 1 to 6 leaves every panel hidden.
    if (PicNo >= 1 && PicNo <= 6)
        m_panels[size_t(PicNo - 1)].frame->show();
}

void frmDailyRecord::PicAlignment(QWidget *PicS)
{
    PicS->move(width() / 2 - PicS->width() / 2, height() / 2 - PicS->height() / 2);
}

void frmDailyRecord::LOADPlateNumbers()
{
    // A trucks table that cannot be read leaves the lists empty.
    ui->Combo4->clear();
    const QStringList plates = TruckStore::plates();
    // The plate boxes of panels 4 and 5 both get the same list.
    Boxes::addItems(ui->Combo4, plates);
    Boxes::addItems(ui->Combo1, plates);
}

void frmDailyRecord::loadCustomers()
{
    // Every customer is offered, also when there is only one.
    ui->List1->clear();
    ui->List1->addItems(CustomerStore::names());
}

// ---- opening, looking at a row, saving ----------------------------------------------------------

void frmDailyRecord::openPanel(int number)
{
    // Panel 5 is emptied and its employee code hidden, because a new entry has no saved row to
    // tick.
    if (number == 5) {
        ui->Combo1->setEditText(QString());
        ui->Text8->clear();
        ui->Text7->clear();
        ui->Label23->hide();
        ui->Text9->hide();
    }
    VPics(number);
    focusAndSelect(m_panels[size_t(number - 1)].enterOrder.first());
}

void frmDailyRecord::lookAtTripAllowance()
{
    DataGrid *grid = ui->ListTruckAllowance;
    // When there are rows, the selected row is loaded into panel 5 to be looked at. When there are
    // none, panel 5 opens as for a new entry, but its fields are not emptied.
    if (grid->RowCount() > 0) {
        ui->Combo1->setEditText(QString());
        ui->Text8->clear();
        ui->Text7->clear();
        VPics(5);
        // If Row() is below 0 because no row is selected, the first row is used.
        const int row = std::max(grid->Row(), 0);
        ui->Combo1->setEditText(Vb::trim(grid->CellText(row, 0)));
        ui->Text8->setText(Vb::trim(grid->CellText(row, 1)));
        // Setting Text8 ran the type-ahead through textChanged, and the list is hidden again
        // whatever that did.
        ui->List1->hide();
        ui->Text7->setText(Vb::trim(grid->CellText(row, 2)));
        ui->Label23->show();
        ui->Text9->show();
        focusAndSelect(ui->Text9);
    } else {
        VPics(5);
        ui->Label23->hide();
        ui->Text9->hide();
        focusAndSelect(ui->Combo1);
    }
}

void frmDailyRecord::savePanel(int number)
{
    const Panel &p = m_panels[size_t(number - 1)];
    // Only the panel's tested box decides whether a row is added: the account for panel 1, the
    // amount for panels 2 to 6. If it is empty, the row is refused and the focus moves to the
    // field the panel names for a refusal.
    if (p.tested->text().isEmpty()) {
        Vb::MsgBox(QStringLiteral("Invalid value.."), Vb::vbCritical, QStringLiteral("Error"));
        focusAndSelect(p.afterRefusing);
        return;
    }
    DataGrid *grid = p.grid;
    if (number == 5) {
        ImageList users;
        users.add(ReportPictures::person(QColor(200, 90, 40)));  // "admin"
        users.add(ReportPictures::person(QColor(60, 110, 180))); // "user"
        grid->setImageList(&users);
    }
    // AddItem adds the row with its first cell, and the new row is then taken to be the grid's
    // last. The middle cells are trimmed, and the last cell is read as a number and formatted, so
    // 1234.5 becomes 1,234.50.
    grid->AddItem(Vb::trim(Boxes::text(p.cells.first())));
    const int row = grid->RowCount() - 1;
    for (int c = 1; c < p.cells.size(); ++c) {
        const QString text = Boxes::text(p.cells.at(c));
        const bool amount = c == p.cells.size() - 1;
        grid->setCellText(row, c, amount ? Vb::format(Vb::Val(text), QStringLiteral("###,###.00")) : Vb::trim(text));
    }
    // Panel 5's grid shows check boxes once a row is saved, so that employeeLookup can tick rows.
    if (number == 5)
        grid->setCheckBoxes(true);
    focusAndSelect(p.afterAdding);
}

void frmDailyRecord::employeeLookup(QLineEdit *code, QLineEdit *name, QWidget *next, bool tickRow)
{
    bool ok = false;
    // ok tells whether the employees could be read. A code that matches no employee leaves the
    // name as it was and only moves the focus.
    const auto employee = EmployeeStore::findByCode(code->text(), &ok);
    if (!ok) {
        Vb::MsgBox(QStringLiteral("The employees could not be read.."), Vb::vbCritical, QStringLiteral("Error"));
    } else if (employee) {
        name->setText(employee->EName);
        DataGrid *grid = ui->ListTruckAllowance;
        // A row is ticked only when one is selected, that is, when Row() is at least 0.
        if (tickRow && grid->Row() >= 0)
            grid->setItemChecked(grid->Row(), true);
    }
    focusAndSelect(next);
}

// ---- customer type-ahead ------------------------------------------------------------------------

void frmDailyRecord::customerChanged()
{
    Functions::AutoComplete(ui->List1, ui->Text8);
}

void frmDailyRecord::customerListRowChanged(int row)
{
    // A row change made while AutoComplete is at work is not written back into Text8.
    if (Functions::bAutoCompleting || row < 0)
        return;
    ui->Text8->setText(ui->List1->item(row)->text());
}

// ---- events -------------------------------------------------------------------------------------

int frmDailyRecord::panelOf(const QObject *watched) const
{
    // Returns the 1-based number of the panel that a frame or close image belongs to, or 0 for any
    // other object.
    for (int i = 0; i < 6; ++i) {
        const Panel &p = m_panels[size_t(i)];
        if (watched == p.frame || watched == p.plainClose || watched == p.activeClose)
            return i + 1;
    }
    return 0;
}

bool frmDailyRecord::handleKey(QObject *watched, QKeyEvent *event)
{
    // A combo box's own line edit stands for the combo box.
    QObject *box = watched;
    if (auto *combo = qobject_cast<QComboBox *>(watched->parent()); combo && combo->lineEdit() == watched)
        box = combo;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;

    // Every key on Text8 or the list goes to the type-ahead helpers, which move on to Text7, the
    // amount field. Their result decides whether the key is consumed.
    if (box == ui->Text8)
        return Boxes::typeAheadBoxKey(event, ui->Text8, ui->List1, [this] { focusAndSelect(ui->Text7); });
    if (box == ui->List1) {
        // Text8 takes the list's current entry before the key is handled.
        customerListRowChanged(ui->List1->currentRow());
        return Boxes::typeAheadListKey(event, ui->Text8, ui->List1, [this] { focusAndSelect(ui->Text7); });
    }
    // From here on only Enter is handled, and any other key goes on to its box.
    if (!enter)
        return false;
    if (box == ui->Text9) {
        // A filled code field looks the employee up, writes the name over the code and ticks the
        // selected row. An empty one keeps the focus.
        if (!ui->Text9->text().isEmpty())
            employeeLookup(ui->Text9, ui->Text9, ui->Text9, true);
        else
            focusAndSelect(ui->Text9);
        return true;
    }
    // Panel 6's code field puts the employee's name into Text12, the first cell of its row, and
    // moves on to the amount.
    if (box == ui->Text10) {
        employeeLookup(ui->Text10, ui->Text12, ui->Text11, false);
        return true;
    }
    // Enter walks the panel's Enter order and saves on its last field. In panel 4, for example,
    // Enter in Combo4 goes to Text6, Enter in Text6 goes to Text5, and Enter in Text5 saves the
    // row.
    for (int i = 0; i < 6; ++i) {
        const Panel &p = m_panels[size_t(i)];
        const auto at = p.enterOrder.indexOf(static_cast<QWidget *>(box));
        if (at < 0)
            continue;
        if (at + 1 < p.enterOrder.size())
            focusAndSelect(p.enterOrder.at(at + 1));
        else if (!HeldKeys::isHeld(event)) // an Enter held down adds no row
            savePanel(i + 1);
        return true;
    }
    return false;
}

bool frmDailyRecord::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleKey(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (watched == ui->List1) {
            // Entering the list moves its selection one entry down, as a Down key would.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            const int row = ui->List1->currentRow();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && row + 1 < ui->List1->count())
                ui->List1->setCurrentRow(row + 1);
        }
        break;
    case QEvent::MouseMove:
        if (const int number = panelOf(watched)) {
            const Panel &p = m_panels[size_t(number - 1)];
            // Over the panel the plain close image shows; over that image the active one beneath.
            if (watched == p.frame) {
                p.plainClose->show();
            } else {
                // Not handed on to the panel, which would show the plain image again.
                if (watched == p.plainClose)
                    p.plainClose->hide();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == ui->List1)
            customerListRowChanged(ui->List1->currentRow());
        break;
    case QEvent::MouseButtonRelease: {
        // Only a left button release acts. A click on Text8 selects its text and opens the
        // customer list.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        if (watched == ui->Text8) {
            ui->Text8->selectAll();
            ui->List1->show();
            break;
        }
        for (int i = 0; i < 6; ++i) {
            if (watched == m_panels[size_t(i)].opener) {
                openPanel(i + 1);
                return true;
            }
        }
        if (const int number = panelOf(watched); number && watched == m_panels[size_t(number - 1)].activeClose) {
            m_panels[size_t(number - 1)].frame->hide();
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Every event not consumed above goes on to its object.
    return QWidget::eventFilter(watched, event);
}

void frmDailyRecord::Form_Activate()
{
    // The base activation runs first, and the form keeps its height.
    ChildHost::Window::Form_Activate();
    // As wide as the main window less 200 twips.
    if (parentWidget())
        resize(window()->width() - Twips::toPixels(200), height());
}
