/*
 * Finds an employee by code or by name, shows their occupation, plate and picture, and lists that
 * person's deductions of the chosen salary period, unpaid or paid according to the two view
 * options. Enter in the code or name box runs a look-up, which then fills the plate and relists. A
 * type option, the typed-type box or AddMEdeductions sets m_chosenType, and Enter in the amount
 * box or Save stores a deduction of that type and relists. m_listed keeps each listed deduction by
 * rowid, so the menu's Remove deletes exactly the row shown.
 */
#include "frmEmployeeDeductions.h"
#include "ui_frmEmployeeDeductions.h"

#include "DeductionStore.h"
#include "Dialogs.h"
#include "EmployeeStore.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "GridLook.h"
#include "HeldKeys.h"
#include "Money.h"
#include "SalaryPeriodStore.h"
#include "TruckStore.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "payroll_forms.h"
#include "payroll_ui.h"

#include <QDate>
#include <QKeyEvent>
#include <QMenu>

using Boxes::focusAndSelect;

namespace {

// The type AddMEdeductions prepares; no option sets it.
const QString kShortOnLastSalary = QStringLiteral("Short on last Salary");

QFont fontOf(const char *family, double points)
{
    QFont f{QLatin1String(family)};
    f.setPointSizeF(points);
    return f;
}

} // namespace

frmEmployeeDeductions::frmEmployeeDeductions(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmEmployeeDeductions>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmEmployeeDeductions"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // Boxes, labels and options in Verdana 9.75; the name box, the code box and the views apart.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QRadioButton *>(w))
            w->setFont(fontOf("Verdana", 9.75));
    }
    QFont code(QStringLiteral("Arial"), 24);
    code.setBold(true);
    ui->Text1->setFont(code);
    ui->Text2->setFont(fontOf("MS Sans Serif", 9.75));
    ui->Option9->setFont(fontOf("Verdana", 8.25));
    ui->Option4->setFont(fontOf("Verdana", 8.25));
    QPalette codeColours = ui->Text1->palette();
    codeColours.setColor(QPalette::Base, Qt::black);
    // The code box shows 0x00FF00 green text on a black base.
    codeColours.setColor(QPalette::Text, VbColor::toColor(0x00FF00));
    ui->Text1->setPalette(codeColours);
    // Without a completer, a typed period is not completed from the list.
    ui->Combo4->setCompleter(nullptr);
    PayrollUi::showBuiltInPlaceholder(ui->Image1);

    // Only these five boxes reach eventFilter; the period box and the list are not filtered.
    for (QLineEdit *box : {ui->Text1, ui->Text2, ui->Text12, ui->Text10, ui->Text8})
        box->installEventFilter(this);

    // The menu pops up on a button release over the list; only "Remove Deduction" is connected.
    m_mnudel = new QMenu(QStringLiteral("Del"), this);
    m_mnudel->setObjectName(QStringLiteral("Mnudel"));
    QAction *remove = m_mnudel->addAction(QStringLiteral("Remove Deduction"));
    remove->setObjectName(QStringLiteral("MnuRem"));
    connect(remove, &QAction::triggered, this, &frmEmployeeDeductions::MnuRem_Click);
    m_mnudel->addAction(QStringLiteral("Resresh List"))->setObjectName(QStringLiteral("mnuRef")); // does nothing

    DataGrid *grid = ui->listEntries;
    GridLook::dressList(grid, GridLook::Stripes::Yellow);
    connect(grid, &DataGrid::MouseUp, this, &frmEmployeeDeductions::listEntries_MouseUp);

    // A type option, chosen by the user or set from code, runs its handler; the options form
    // one group with the two views.
    ui->Text10->hide();
    // This is checked before the handlers below are connected, so the not-paid view starts chosen
    // without listing anything.
    ui->Option9->setChecked(true);
    // The handler runs only when an option becomes checked, so the option that loses its check
    // when another is picked does nothing.
    const auto onChosen = [this](QRadioButton *option, auto handler) {
        connect(option, &QRadioButton::toggled, this, [handler](bool checked) {
            if (checked)
                handler();
        });
    };
    // These five store a fixed type and hide the typed-type box; Others shows that box instead and
    // waits for Enter.
    onChosen(ui->Option1, [this] { typeChosen(QStringLiteral("Shortage")); });
    onChosen(ui->Option3, [this] { typeChosen(QStringLiteral("Advance")); });
    onChosen(ui->Option5, [this] { typeChosen(QStringLiteral("Loans")); });
    onChosen(ui->Option6, [this] { typeChosen(QStringLiteral("P-Health")); });
    onChosen(ui->Option7, [this] { typeChosen(QStringLiteral("SSS")); });
    onChosen(ui->Option8, [this] { OthersChosen(); });
    // Either view option relists: Option9 checked means unpaid rows, so Option4 means paid ones.
    onChosen(ui->Option9, [this] { OpenDeducTionINFO(); });
    onChosen(ui->Option4, [this] { OpenDeducTionINFO(); });
    connect(ui->ButSave, &StyledButton::Click, this, &frmEmployeeDeductions::SAVEDEductions);

    grid->setRedraw(false);
    grid->AddColumn(QStringLiteral("           Date "), 100);
    grid->AddColumn(QStringLiteral("           Amount"), 150);
    grid->AddColumn(QStringLiteral("             Type of Deductions"), 233);
    grid->setRedraw(true);
    grid->Refresh();
    // A date is needed to save, because SAVEDEductions returns at once on an empty date box.
    ui->Text12->setText(Vb::dateText(QDate::currentDate()));
    LOadcombo4();
}

frmEmployeeDeductions::~frmEmployeeDeductions() = default;

void frmEmployeeDeductions::LOadcombo4()
{
    ui->Combo4->clear();
    ui->Combo4->addItems(SalaryPeriodStore::periods());
    // With no current period, value_or leaves the period text empty.
    ui->Combo4->setEditText(SalaryPeriodStore::lastCurrent().value_or(QString()));
}

void frmEmployeeDeductions::OpenMe()
{
    // The caller fills the name box first; the look-up reads it.
    FindByName();
}

void frmEmployeeDeductions::AddMEdeductions(double SHORTamt)
{
    FindByName();
    // The date is reset to today after FindByName has listed the rows and moved the focus to the
    // date box.
    ui->Text12->setText(Vb::dateText(QDate::currentDate()));
    // The type is set without touching the options, so choosing an option before saving replaces
    // it.
    m_chosenType = kShortOnLastSalary;
    ui->Text8->setText(Vb::plainNumber(SHORTamt));
}

void frmEmployeeDeductions::Form_Activate()
{
    focusAndSelect(ui->Text1);
    ChildHost::Window::Form_Activate();
}

// ---- the person

void frmEmployeeDeductions::FindByName()
{
    // A look-up that fails finds nothing: the boxes keep what they show.
    const auto employee = EmployeeStore::findByName(Vb::trim(ui->Text2->text()));
    if (employee) {
        ui->Text1->setText(employee->ECode);
        ui->Text6->setText(employee->EOccupation);
        showEmployeePicture(Vb::trim(employee->ECode));
    }
    // This runs whether or not the name was found, so the plate and list follow the name box text
    // even for an unknown person.
    findPlateAndList();
    focusAndSelect(ui->Text12);
}

void frmEmployeeDeductions::FindByCode()
{
    const QString typed = ui->Text1->text();
    const QString code = Vb::trim(typed);
    // An empty code skips the check and goes on to the look-up; a refused code stops here with the
    // box selected for retyping.
    if (!code.isEmpty() && PayrollUi::refuseCode(code)) {
        focusAndSelect(ui->Text1);
        return;
    }
    // The look-up gets the untrimmed text, while the check above used the trimmed code.
    const auto employee = EmployeeStore::findByCode(typed);
    if (employee) {
        ui->Text2->setText(employee->EName);
        ui->Text6->setText(employee->EOccupation);
        // The file bears the stored code; the typed one may differ in case.
        showEmployeePicture(Vb::trim(employee->ECode));
    }
    findPlateAndList();
    focusAndSelect(ui->Text12);
}

void frmEmployeeDeductions::showEmployeePicture(const QString &code)
{
    // The placeholder file first, then the employee's own; a file that cannot be read leaves
    // the picture shown before it.
    PayrollUi::loadIfPicture(ui->Image1, EmployeeStore::placeholderPicturePath());
    PayrollUi::loadIfPicture(ui->Image1, EmployeeStore::picturePath(code));
}

void frmEmployeeDeductions::findPlateAndList()
{
    // When the crew member has no plate, the plate box keeps its old text.
    if (const auto plate = TruckStore::plateOfCrewMember(Vb::trim(ui->Text2->text())))
        ui->Text7->setText(*plate);
    OpenDeducTionINFO();
}

// ---- the list

void frmEmployeeDeductions::OpenDeducTionINFO()
{
    // The rows are picked by the trimmed name and period, with the status taken from the view
    // option.
    const QString status = ui->Option9->isChecked() ? DeductionStore::kNotPaid : DeductionStore::kPaid;
    DataGrid *grid = ui->listEntries;
    // The grid and m_listed are rebuilt together, so every list row's tag has its entry in
    // m_listed.
    grid->setRedraw(false);
    grid->Clear();
    m_listed.clear();
    for (const DeductionStore::Deduction &d :
         DeductionStore::listed(Vb::trim(ui->Text2->text()), status, Vb::trim(ui->Combo4->currentText()))) {
        const int row = grid->AddItem(Vb::trim(d.DDate));
        grid->setCellAlignment(row, 0, 5);
        grid->setCellAlignment(row, 1, 6);
        grid->setCellAlignment(row, 2, 4);
        grid->setCellText(row, 1, Vb::trim(Vb::plainNumber(d.DAmount)));
        grid->setCellText(row, 2, Vb::trim(d.DType));
        // Remove deletes exactly the stored row the list row shows.
        grid->setItemTag(row, QString::number(d.rowid));
        m_listed.insert(d.rowid, d);
    }
    grid->setRedraw(true);
    grid->Refresh();
}

void frmEmployeeDeductions::listEntries_MouseUp(int Button, int, float X, float Y)
{
    // Button 2 pops the menu at the pointer; X and Y are relative to the list, so they are mapped
    // through its viewport.
    if (Button == 2)
        m_mnudel->popup(ui->listEntries->viewport()->mapToGlobal(QPoint(int(X), int(Y))));
}

void frmEmployeeDeductions::MnuRem_Click()
{
    DataGrid *grid = ui->listEntries;
    const int row = grid->Row();
    // A row below zero means no row is current, and nothing happens.
    if (row < 0)
        return;
    const auto listed = m_listed.constFind(grid->ItemTag(row).toLongLong());
    // A tag not found in m_listed counts as Missing without reaching the store.
    const LocalDb::Removal removal =
        listed == m_listed.constEnd() ? LocalDb::Removal::Missing : DeductionStore::remove(*listed);
    if (removal == LocalDb::Removal::Failed) {
        PayrollUi::showError(QStringLiteral("The deduction could not be removed. ")
                             + PayrollUi::databaseProblem(QStringLiteral("The local database refused the change.")));
        return;
    }
    if (removal == LocalDb::Removal::Missing) {
        // Changed or deleted elsewhere since it was listed: the list shows what is stored now.
        Vb::MsgBox(QStringLiteral("This deduction is no longer stored as listed; nothing was removed."),
                   Vb::vbExclamation, QStringLiteral("Not Found"));
        OpenDeducTionINFO();
        return;
    }
    // Only a successful delete removes the list row, and the other rows stay without a relist.
    grid->RemoveItem(row);
}

// ---- types and saving

void frmEmployeeDeductions::typeChosen(const QString &type)
{
    m_chosenType = type;
    // The typed-type box is hidden because only Others uses it; the focus moves to the amount.
    ui->Text10->hide();
    focusAndSelect(ui->Text8);
}

void frmEmployeeDeductions::OthersChosen()
{
    // The typed type counts from Enter in the box on.
    ui->Text10->show();
    focusAndSelect(ui->Text10);
}

void frmEmployeeDeductions::SAVEDEductions()
{
    // Only emptiness is checked here; the date text is stored as typed, trimmed.
    if (ui->Text12->text().isEmpty())
        return;
    // A refused amount stops the save before the view changes.
    if (!Boxes::amountsTaken({{ui->Text8, QStringLiteral("Amount")}}))
        return;
    // The not-paid view; choosing it lists its rows when it was not chosen before.
    ui->Option9->setChecked(true);
    DeductionStore::Deduction d;
    d.DName = Vb::trim(ui->Text2->text());
    d.DDate = Vb::trim(ui->Text12->text());
    // This is whichever type was set last: by an option, by Enter in the typed-type box, or by
    // AddMEdeductions.
    d.DType = m_chosenType;
    d.DAmount = Money::typed(ui->Text8->text()).value;
    d.DateCover = Vb::trim(ui->Combo4->currentText());
    // On failure the view has already switched to unpaid above, so the list shows the stored
    // unpaid rows.
    if (!DeductionStore::addAmount(d)) {
        PayrollUi::showError(QStringLiteral("The deduction could not be saved. ")
                             + PayrollUi::databaseProblem(QStringLiteral("The local database refused the change.")));
        return;
    }
    focusAndSelect(ui->Text12);
    ui->Text10->hide();
    // With the not-paid view chosen no type option is selected any more.
    OpenDeducTionINFO();
}

// ---- keys and focus

bool frmEmployeeDeductions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the Amount box adds the deduction; an Enter held down adds nothing.
            if (watched == ui->Text8 && HeldKeys::isHeld(keyEvent))
                return true;
            if (watched == ui->Text1) {
                FindByCode();
            } else if (watched == ui->Text2) {
                FindByName();
            } else if (watched == ui->Text10) {
                // A typed type replaces the chosen one only on Enter, trimmed.
                m_chosenType = Vb::trim(ui->Text10->text());
                focusAndSelect(ui->Text8);
            } else if (watched == ui->Text8) {
                SAVEDEductions();
            }
            // Enter is consumed in all five boxes, including the date box, where it does nothing.
            return true;
        }
        // F1 in the date box jumps back to the name box.
        if (watched == ui->Text12 && key == Qt::Key_F1) {
            focusAndSelect(ui->Text2);
            return true;
        }
        if ((watched == ui->Text1 || watched == ui->Text2) && (key == Qt::Key_Delete || key == Qt::Key_Backspace))
            Functions::bNoAutoComplete = true; // this window completes nothing itself
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Only the typed-type box gets the editing look, and popup and window-activation focus
        // changes leave it as it was.
        if (watched != ui->Text10 || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        PayrollForms::setEditing(ui->Text10, event->type() == QEvent::FocusIn, true);
        break;
    }
    default:
        break;
    }
    // Keys not handled above, the deletion keys included, go on to the box.
    return QWidget::eventFilter(watched, event);
}
