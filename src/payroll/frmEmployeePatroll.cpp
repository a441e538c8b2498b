/*
 * Shows one crew member's pay for one salary period and lets single trip rows be edited or
 * deleted, the period settled, a payslip previewed and the payroll report's rows walked. A look-up
 * by name or by code fills the person boxes, and OpenSALARYDeduction then computes the payroll and
 * fills the trip list, the deduction group labels, the totals, the net, the status mark and the
 * trip count. m_listed holds each listed pay row under its rowid, which is also its list row's
 * tag, so an edit or delete acts on the row as it was read and then looks the person up again. The
 * walk buttons step the shared Functions::lPayrollRow through the report's rows, but only while
 * Functions::bPayrollReportOpen is set. A 500 ms timer blinks the net.
 */
#include "frmEmployeePatroll.h"
#include "ui_frmEmployeePatroll.h"

#include "ChildHost.h"
#include "DeductionStore.h"
#include "Dialogs.h"
#include "EmployeeStore.h"
#include "FormPreviewPayroll.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "GridLook.h"
#include "HeldKeys.h"
#include "Money.h"
#include "PayRowStore.h"
#include "SalaryPeriodStore.h"
#include "VbRuntime.h"
#include "WindowPictures.h"
#include "modWMSFunction.h"
#include "payroll_forms.h"
#include "payroll_rules.h"
#include "payroll_walk.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>

namespace {

// Put into every deduction group label when the form is cleared.
const QString kNoAmount = QStringLiteral("000.00");
// The key code F3 has in the trips grid's key events; listKey compares the code against it.
constexpr int kF3 = 114;
constexpr int kRightButton = 2;

// Box text read through Boxes::text, with spaces trimmed; the name and the period go to the
// deduction store in this form.
QString trimmed(const QWidget *box)
{
    return Vb::trim(Boxes::text(box));
}

} // namespace

// Builds the window, wires its signals and ends by loading the columns, the periods and the truck
// types. The truck type table is filled here, before any look-up can run OpenSALARYDeduction,
// which passes the table to the payroll computation.
frmEmployeePatroll::frmEmployeePatroll(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmEmployeePatroll>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmEmployeePatroll"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    PayrollForms::applyPointSizes(this);
    // The firm's street address comes from the shared configuration.
    ui->Label4->setText(modWMSFunction::config().firm.StreetAddress);

    // White, the person area in dark grey, the status mark orange and the net red.
    Boxes::setFillColor(this, PayrollForms::White);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->Text1, ui->Text3, ui->Combo3, ui->Label24})
        PayrollForms::setTextColor(w, 0x404040);
    PayrollForms::setTextColor(ui->Label23, 0x0080FF);
    PayrollForms::setTextColor(ui->Text9, 0x0000FF);
    PayrollForms::setFrameColor(this, {"Shape1", "Shape2", "Shape3", "Shape4"}, 0x808080);
    PayrollForms::setFrameColor(this, {"Picture2"}, 0xE0E0E0);
    PayrollForms::setFrameColor(this, {"Picture1"}, 0xC0C0C0);
    Boxes::setFillColor(ui->Picture2, PayrollForms::White);
    Boxes::setFillColor(ui->Picture1, PayrollForms::White);
    ui->imgClose0->setPixmap(QPixmap::fromImage(WindowPictures::titleClose()));
    ui->imgClose1->setPixmap(QPixmap::fromImage(WindowPictures::titleClosePale()));
    ui->imgDeductions->setPixmap(style()->standardPixmap(QStyle::SP_FileDialogDetailedView));
    // Mouse tracking delivers MouseMove without a button held, which the close-picture hover swap
    // in eventFilter needs; the filter also catches clicks on these pictures to hide the popup.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->Picture1, ui->imgClose0, ui->imgClose1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Enter in these two boxes starts a look-up, and Delete or Backspace sets the shared
    // no-autocomplete flag (see eventFilter).
    for (QLineEdit *box : {ui->Text1, ui->Text2})
        box->installEventFilter(this);

    Boxes::keepTypedText(ui->Combo3);
    // Picking a period reruns the search only when both the code box and the name box hold text.
    connect(ui->Combo3, &QComboBox::activated, this, &frmEmployeePatroll::periodChosen);

    connect(ui->ButSearch, &StyledButton::Click, this, &frmEmployeePatroll::search);
    connect(ui->BUTnEW, &StyledButton::Click, this, &frmEmployeePatroll::clearForm);
    connect(ui->ButSave, &StyledButton::Click, this, &frmEmployeePatroll::save);
    connect(ui->ButPrev, &StyledButton::Click, this, &frmEmployeePatroll::preview);
    // The deductions popup is raised above the other widgets before its list is filled for the
    // person and period now in the boxes.
    connect(ui->StyledButton1, &StyledButton::Click, this, [this] {
        ui->Picture1->show();
        ui->Picture1->raise();
        OpenDeducTionINFO();
    });
    connect(ui->StyledButton2, &StyledButton::Click, this, &frmEmployeePatroll::walkFirst);
    connect(ui->StyledButton3, &StyledButton::Click, this, &frmEmployeePatroll::walkBack);
    connect(ui->StyledButton4, &StyledButton::Click, this, &frmEmployeePatroll::walkNext);
    connect(ui->StyledButton5, &StyledButton::Click, this, &frmEmployeePatroll::walkLast);

    // The trips list: F3 edits, everything it passes on is swallowed, a right click pops the menu.
    DataGrid *trips = ui->listEntries;
    // Both key events go to listKey, which sets the code to zero, so the grid never acts on a key
    // itself.
    connect(trips, &DataGrid::KeyDown, this, [this](int &code, int shift) { listKey(code, shift, true); });
    connect(trips, &DataGrid::KeyUp, this, [this](int &code, int shift) { listKey(code, shift, false); });
    connect(trips, &DataGrid::KeyPress, this, [this](int &ascii) {
        ascii = 0;
        ui->listEntries->Refresh();
    });
    // The menu is parented to the window, so Qt deletes it with the window.
    m_rowMenu = new QMenu(this);
    m_rowMenu->addAction(ui->mnuEditsal);
    m_rowMenu->addAction(ui->mnuDelSal);
    m_rowMenu->addSeparator();
    m_rowMenu->addAction(ui->mnuRef);
    connect(trips, &DataGrid::MouseUp, this, [this](int button, int, float, float) {
        if (button == kRightButton)
            m_rowMenu->popup(QCursor::pos());
    });
    connect(ui->mnuEditsal, &QAction::triggered, this, &frmEmployeePatroll::editAmount);
    connect(ui->mnuDelSal, &QAction::triggered, this, &frmEmployeePatroll::deleteRow);

    // Runs for the window's whole life and is stopped in Form_Unload.
    m_blink = new QTimer(this);
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, this, &frmEmployeePatroll::Timer1_Timer);
    m_blink->start();

    // Load: the columns of both lists, the period list and the truck types.
    GridLook::dressList(trips);
    // Redraw stays off while columns are added, so the grid is drawn once at Refresh.
    trips->setRedraw(false);
    trips->AddColumn(QStringLiteral("     Date Trip"), 80);
    trips->AddColumn(QStringLiteral("  Plate No."), 60);
    trips->AddColumn(QStringLiteral("  Truck Type"), 70);
    trips->AddColumn(QStringLiteral("      Origin"), 70);
    trips->AddColumn(QStringLiteral("                                       Custumers"), 300);
    trips->AddColumn(QStringLiteral("       Cases"), 70);
    trips->AddColumn(QStringLiteral("       Amount"), 70);
    trips->setRedraw(true);
    trips->Refresh();
    DataGrid *deductions = ui->listEntrieS1;
    GridLook::dressList(deductions);
    deductions->setRedraw(false);
    deductions->AddColumn(QStringLiteral("           Date "), 100);
    deductions->AddColumn(QStringLiteral("           Amount"), 100);
    deductions->AddColumn(QStringLiteral("             Type of Deductions"), 230);
    deductions->setRedraw(true);
    deductions->Refresh();
    LOadcombo3();
    LoadTruckType();
}

frmEmployeePatroll::~frmEmployeePatroll() = default;

// Callers write the name into Text1 before calling, because the look-up reads only that box.
void frmEmployeePatroll::OpenMe()
{
    lookUpByName();
}

void frmEmployeePatroll::LoadTruckType()
{
    m_truckTypes = CrewPayroll::loadTruckTypes();
}

void frmEmployeePatroll::LOadcombo3()
{
    Boxes::addItems(ui->Combo3, SalaryPeriodStore::periods());
    // Without a last current period the edit text keeps what it had.
    if (const auto current = SalaryPeriodStore::lastCurrent())
        ui->Combo3->setEditText(*current);
}

// ---- look-ups -----------------------------------------------------------------------------

void frmEmployeePatroll::lookUpByName()
{
    // The name is trimmed before the search; the code, in lookUpByCode, is not.
    const auto employee = EmployeeStore::findByName(trimmed(ui->Text1));
    // A name look-up fills only the code box, and a code look-up fills only the name box; the box
    // that was searched is left as typed.
    showEmployee(employee.has_value(), employee ? employee->ECode : QString(), QString(),
                 employee ? employee->EOccupation : QString(), false);
}

void frmEmployeePatroll::lookUpByCode()
{
    // Codes are compared as typed.
    const auto employee = EmployeeStore::findByCode(ui->Text2->text());
    showEmployee(employee.has_value(), QString(), employee ? employee->EName : QString(),
                 employee ? employee->EOccupation : QString(), true);
}

void frmEmployeePatroll::showEmployee(bool found, const QString &code, const QString &name,
                                      const QString &occupation, bool byCode)
{
    // The record counter is updated first, so it matches the report row being shown.
    if (Functions::bPayrollReportOpen)
        RefreshRecs();
    // The status mark is hidden on every look-up; OpenSALARYDeduction shows it again only when the
    // payroll has a status.
    ui->Label23->hide();
    if (found) {
        if (byCode)
            ui->Text1->setText(name);
        else
            ui->Text2->setText(code);
        ui->Text3->setText(occupation);
    } else {
        // A person who is not found clears the form: Text1 is emptied but Text2 keeps the code,
        // and the period list is reloaded.
        clearForm();
    }
    // This runs in both cases, so after a failed look-up the lists and totals are recomputed from
    // the cleared boxes.
    OpenSALARYDeduction();
}

void frmEmployeePatroll::search()
{
    // The code wins: the name is used only when the code box is empty.
    if (ui->Text2->text().isEmpty())
        lookUpByName();
    else
        lookUpByCode();
    ui->Text2->setFocus();
}

void frmEmployeePatroll::periodChosen()
{
    if (!ui->Text2->text().isEmpty() && !ui->Text1->text().isEmpty())
        search();
}

void frmEmployeePatroll::OpenSALARYDeduction()
{
    // The name and period are passed as shown, without trimming, unlike the deduction list, which
    // trims both.
    const CrewPayroll::Payroll p = CrewPayroll::compute(ui->Text1->text(), ui->Combo3->currentText(), m_truckTypes);

    DataGrid *g = ui->listEntries;
    g->setRedraw(false);
    // The grid and m_listed are cleared together, so every tag in the grid has its row in
    // m_listed.
    g->Clear();
    m_listed.clear();
    for (const CrewPayroll::TripLine &t : p.trips) {
        const int row = g->AddItem(t.date);
        // The rowid is kept as the row's tag as text; currentRow reads it back with toLongLong to
        // find the stored row.
        g->setItemTag(row, QString::number(t.stored.rowid));
        m_listed.insert(t.stored.rowid, t.stored);
        g->setCellAlignment(row, 0, 5);
        g->setCellText(row, 1, t.plate);
        g->setCellText(row, 2, t.truckType);
        g->setCellAlignment(row, 2, 5);
        g->setCellText(row, 3, t.origin);
        g->setCellAlignment(row, 3, 5);
        g->setCellText(row, 4, t.customer);
        g->setCellText(row, 5, t.cases);
        g->setCellAlignment(row, 5, 6);
        g->setCellText(row, 6, t.amount);
        g->setCellAlignment(row, 6, 6);
    }
    g->setRedraw(true);
    g->Refresh();

    using namespace CrewPayroll;
    // Each label shows one deduction group of the payroll, picked by its CrewPayroll index.
    ui->Label20->setText(groupText(p.groups[SSS]));
    ui->Label15->setText(groupText(p.groups[PHealth]));
    ui->Label11->setText(groupText(p.groups[Advances]));
    ui->Label13->setText(groupText(p.groups[Shortages]));
    ui->Label17->setText(groupText(p.groups[Loans]));
    ui->Label22->setText(groupText(p.groups[Others]));
    ui->Text4->setText(totalText(p.subTotal));
    ui->Text5->setText(totalText(p.deductions));
    // The net comes from p.net(), not from the two texts above.
    ui->Text9->setText(totalText(p.net()));
    const QString status = p.status();
    // With an empty status, Label23 stays hidden as showEmployee left it.
    if (!status.isEmpty()) {
        ui->Label23->setText(status);
        ui->Label23->show();
    }
    ui->Ntrips->setText(p.tripCount());
}

void frmEmployeePatroll::clearForm()
{
    // The period list is emptied here and filled again by LOadcombo3 at the end, which puts the
    // current period back.
    ui->Combo3->clear();
    ui->Combo3->setEditText(QString());
    m_listed.clear();
    for (DataGrid *g : {ui->listEntries, ui->listEntrieS1}) {
        g->setRedraw(false);
        g->Clear();
        g->setRedraw(true);
        g->Refresh();
    }
    // Text2 is not cleared: the code stays and is selected, so typing replaces it.
    for (QLineEdit *box : {ui->Text1, ui->Text3, ui->Text4, ui->Text5, ui->Text9})
        box->clear();
    for (QLabel *amount : {ui->Label11, ui->Label13, ui->Label15, ui->Label17, ui->Label20, ui->Label22})
        amount->setText(kNoAmount);
    ui->Label23->hide();
    LOadcombo3();
    Boxes::focusAndSelect(ui->Text2);
}

void frmEmployeePatroll::OpenDeducTionINFO()
{
    DataGrid *g = ui->listEntrieS1;
    g->setRedraw(false);
    g->Clear();
    // One grid row per deduction of the trimmed name in the trimmed period.
    for (const DeductionStore::Deduction &d : DeductionStore::ofPerson(trimmed(ui->Text1), trimmed(ui->Combo3))) {
        const int row = g->AddItem(Vb::trim(d.DDate));
        g->setCellAlignment(row, 0, 5);
        g->setCellText(row, 1, Vb::trim(Vb::format(d.DAmount, QStringLiteral("###,###.00"))));
        g->setCellAlignment(row, 1, 6);
        g->setCellText(row, 2, Vb::trim(d.DType));
        g->setCellAlignment(row, 2, 4);
    }
    g->setRedraw(true);
    g->Refresh();
}

// ---- save and payslip ---------------------------------------------------------------------

void frmEmployeePatroll::save()
{
    // Without a name or a period nothing is saved and nothing is shown.
    if (ui->Text1->text().isEmpty() || ui->Combo3->currentText().isEmpty())
        return;
    // settle is given the untrimmed name and period; a false result only brings up the save-failed
    // message.
    if (!CrewPayroll::settle(ui->Text1->text(), ui->Combo3->currentText()))
        PayrollForms::showSaveFailed();
}

void frmEmployeePatroll::preview()
{
    // The figures and the deduction list are refreshed first because the payslip dialog is built
    // from this window, which it is a friend of.
    lookUpByName();
    OpenDeducTionINFO();
    FormPreviewPayroll slip(*this);
    // The dialog lives on the stack, so showModal must return before this method ends.
    Platform::showModal(&slip);
}

// ---- trip rows ------------------------------------------------------------------------------

std::optional<PayRowStore::PayRow> frmEmployeePatroll::currentRow() const
{
    const DataGrid *g = ui->listEntries;
    const int row = g->Row();
    // Row() is below zero when no row is current; both ends are checked before the tag is read.
    if (row < 0 || row >= g->RowCount())
        return std::nullopt;
    // A tag whose rowid is not in m_listed gives no row, so the edit and delete do nothing.
    const auto listed = m_listed.constFind(g->ItemTag(row).toLongLong());
    if (listed == m_listed.constEnd())
        return std::nullopt;
    return *listed;
}

void frmEmployeePatroll::listKey(int &code, int shift, bool pressed)
{
    // Shift plays no part: F3 with any modifier edits.
    Q_UNUSED(shift);
    // One edit per press: F3 held down asks nothing more.
    if (pressed && code == kF3 && !HeldKeys::deliveringHeldKey())
        editAmount();
    // The code is zeroed on both press and release, so the grid handles no key at all.
    code = 0;
    ui->listEntries->Refresh();
}

void frmEmployeePatroll::editAmount()
{
    const auto listed = currentRow();
    if (!listed)
        return;
    // A blank or all-space answer changes nothing.
    const QString answer = Vb::InputBox(QStringLiteral("Enter Salary amount.."), QStringLiteral("Edit Salary"));
    if (Vb::trim(answer).isEmpty())
        return;
    // The answer is stored as typed, so it must be an amount as the payroll reads one.
    if (const QString refusal = Money::refusal(QStringLiteral("Edit Salary"), answer); !refusal.isEmpty()) {
        // The refusal text from Money is shown as it comes, and nothing is stored.
        Vb::MsgBox(refusal, Vb::vbExclamation, QStringLiteral("Invalid Amount"));
        return;
    }
    // A row no longer stored as listed is left alone; the look-up shows what is stored.
    if (PayRowStore::setAmount(*listed, Vb::trim(answer)) == LocalDb::Write::Failed) {
        PayrollForms::showSaveFailed();
        return;
    }
    // Looked up again, so the list, the totals and the net show the stored amount.
    lookUpByName();
}

void frmEmployeePatroll::deleteRow()
{
    const auto listed = currentRow();
    if (!listed)
        return;
    // A row no longer stored as listed is left alone.
    if (PayRowStore::remove(*listed) == LocalDb::Removal::Failed) {
        PayrollForms::showSaveFailed();
        return;
    }
    // Looked up again: the totals, the net and the trip count (and so a payslip printed next)
    // are those of the rows still stored.
    lookUpByName();
}

// ---- record walk ----------------------------------------------------------------------------

void frmEmployeePatroll::showReportRow(int row)
{
    // A row outside the report, such as -1 or the count itself, shows nothing.
    if (row < 0 || row >= PayrollWalk::reportRowCount())
        return;
    // The report row's name is written into the name box, and the look-up reads it from there.
    ui->Text1->setText(PayrollWalk::reportName(row));
    lookUpByName();
}

void frmEmployeePatroll::enableWalk(bool back, bool forward)
{
    // Buttons 2 and 3 move back (first, previous), and buttons 4 and 5 move forward (next, last).
    ui->StyledButton2->setEnabled(back);
    ui->StyledButton3->setEnabled(back);
    ui->StyledButton4->setEnabled(forward);
    ui->StyledButton5->setEnabled(forward);
}

void frmEmployeePatroll::walkFirst()
{
    // The shared row is the one the report's ShowRecordCount also writes, so the walk and the
    // report agree on where they stand.
    Functions::lPayrollRow = 0;
    showReportRow(0);
    enableWalk(false, true);
}

void frmEmployeePatroll::walkBack()
{
    // From row 0 this leaves the row at -1 and only disables the back buttons; Next then goes to
    // 0, the row already shown.
    Functions::lPayrollRow -= 1;
    if (Functions::lPayrollRow < 0) {
        ui->StyledButton2->setEnabled(false);
        ui->StyledButton3->setEnabled(false);
        return;
    }
    showReportRow(Functions::lPayrollRow);
    ui->StyledButton4->setEnabled(true);
    ui->StyledButton5->setEnabled(true);
}

void frmEmployeePatroll::walkNext()
{
    Functions::lPayrollRow += 1;
    // With 5 report rows and the row at 4, Next makes it 5, which is above 4, so only the forward
    // buttons are disabled; Back then returns to 4.
    if (Functions::lPayrollRow > PayrollWalk::reportRowCount() - 1) {
        ui->StyledButton4->setEnabled(false);
        ui->StyledButton5->setEnabled(false);
        return;
    }
    showReportRow(Functions::lPayrollRow);
    ui->StyledButton2->setEnabled(true);
    ui->StyledButton3->setEnabled(true);
}

void frmEmployeePatroll::walkLast()
{
    // With no report rows this sets -1, and showReportRow then shows nothing.
    Functions::lPayrollRow = PayrollWalk::reportRowCount() - 1;
    showReportRow(Functions::lPayrollRow);
    enableWalk(true, false);
}

void frmEmployeePatroll::RefreshRecs()
{
    if (!Functions::bPayrollReportOpen)
        return;
    // The counter text comes from the shared row and the report's row count.
    ui->Label25->setText(PayrollRules::recordCounter(Functions::lPayrollRow, PayrollWalk::reportRowCount()));
}

// ---- window ---------------------------------------------------------------------------------

void frmEmployeePatroll::Form_Activate()
{
    // The host may be absent, for example when the window stands on its own; index 2 is the host's
    // third side tab.
    if (ChildHost::Host *host = ChildHost::host())
        host->setSideTabExpanded(2, true);
    ChildHost::Window::Form_Activate();
    // Without an open report, all four walk buttons are off.
    if (!Functions::bPayrollReportOpen) {
        enableWalk(false, false);
        return;
    }
    enableWalk(true, true);
    // With a single report row, row 0 matches the first case, so the forward buttons stay on.
    if (Functions::lPayrollRow == 0)
        enableWalk(false, true);
    else if (Functions::lPayrollRow == PayrollWalk::reportRowCount() - 1)
        enableWalk(true, false);
}

void frmEmployeePatroll::Timer1_Timer()
{
    // An empty name keeps the net visible; otherwise each 500 ms tick flips it, one full blink per
    // second.
    if (ui->Text1->text().isEmpty())
        ui->Text9->setHidden(false);
    else
        ui->Text9->setHidden(!ui->Text9->isHidden());
}

bool frmEmployeePatroll::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Delete and Backspace set the shared flag and still reach the box.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            Functions::bNoAutoComplete = true;
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == ui->Text1)
                lookUpByName();
            else if (watched == ui->Text2)
                lookUpByCode();
            // Enter is consumed here, so the box never receives it.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The editing look of the name box follows its focus.
        if (watched == ui->Text1)
            PayrollForms::setEditing(ui->Text1, event->type() == QEvent::FocusIn, true);
        break;
    case QEvent::MouseMove:
        // The hover picture lies beneath the normal one, which steps aside while hovered.
        if (watched == ui->imgClose0)
            ui->imgClose0->hide();
        else if (watched == ui->imgClose1)
            ui->imgClose1->show();
        else if (watched == ui->Picture1)
            ui->imgClose0->show();
        break;
    case QEvent::MouseButtonRelease:
        // Releasing the mouse over either close picture hides the deductions popup.
        if (watched == ui->imgClose0 || watched == ui->imgClose1)
            ui->Picture1->hide();
        break;
    default:
        break;
    }
    // Every event, including those handled above except Enter, goes on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

void frmEmployeePatroll::Form_Unload()
{
    // The blink timer is stopped before the side tab is collapsed.
    m_blink->stop();
    if (ChildHost::Host *host = ChildHost::host())
        host->setSideTabExpanded(2, false);
}
