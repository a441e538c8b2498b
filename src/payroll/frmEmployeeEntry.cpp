/*
 * Edits one employee record at a time. The code box searches by code and the name box by name;
 * both fill the other boxes through showEmployee and load the picture file named by the stored
 * code. New makes a code from today's date and locks the code box until Search unlocks it. Save
 * stores the boxes and the shown picture, then refreshes every open employee manager. Delete
 * re-reads the record by code and name, asks, and puts "0000" in the code box once the record is
 * gone. The event filter moves Enter through the boxes in a fixed order that ends in Save, and it
 * also handles F12, the focus look and the picture click.
 */
#include "frmEmployeeEntry.h"
#include "ui_frmEmployeeEntry.h"

#include "Dialogs.h"
#include "EmployeeStore.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "HeldKeys.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "frmManageEmployee.h"
#include "payroll_forms.h"
#include "payroll_rules.h"
#include "payroll_ui.h"

#include <QDate>
#include <QKeyEvent>

using Boxes::focusAndSelect;

namespace {

const QString kReadFailed = QStringLiteral("The employees could not be read.");

// Only the code box turns bold while focused; the other highlighted boxes use
// PayrollForms::setEditing.
void setBold(QWidget *box, bool bold)
{
    QFont f = box->font();
    f.setBold(bold);
    box->setFont(f);
}

} // namespace

frmEmployeeEntry::frmEmployeeEntry(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmEmployeeEntry>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmEmployeeEntry"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The code box: green on black.
    QPalette code = ui->Text1->palette();
    code.setColor(QPalette::Base, Qt::black);
    code.setColor(QPalette::Text, VbColor::toColor(0x00FF00));
    ui->Text1->setPalette(code);

    m_highlighted = {ui->Text2, ui->Text3, ui->Text5, ui->Text4, ui->Text9, ui->Text11};
    // A line edit inside a combo box is skipped; the combo box itself is filtered below, so its
    // Enter is seen once.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(box->parentWidget()))
            box->installEventFilter(this);
    }
    // Typed text is stored as typed; the lists only offer entries.
    for (QComboBox *combo : {ui->Combo1, ui->Combo2, ui->Combo3}) {
        combo->setCompleter(nullptr);
        combo->setEditText(QString());
        combo->installEventFilter(this);
    }
    ui->Image1->setToolTip(QStringLiteral("Click to ADD or CHANGE picture"));
    // The picture frame gives no click signal; the filter turns a left-button release on it into
    // Image1_Click.
    ui->Image1->installEventFilter(this);
    PayrollUi::showBuiltInPlaceholder(ui->Image1);

    connect(ui->ButIDGen, &StyledButton::Click, this, &frmEmployeeEntry::ButIDGen_Click);
    connect(ui->ButNew, &StyledButton::Click, this, &frmEmployeeEntry::ButNew_Click);
    connect(ui->ButSearch, &StyledButton::Click, this, &frmEmployeeEntry::ButSearch_Click);
    connect(ui->ButSave, &StyledButton::Click, this, &frmEmployeeEntry::ButSave_Click);
    connect(ui->ButDelete, &StyledButton::Click, this, &frmEmployeeEntry::ButDelete_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmEmployeeEntry::Command1_Click);
}

frmEmployeeEntry::~frmEmployeeEntry() = default;

void frmEmployeeEntry::OpenMe()
{
    // The caller fills the name box first; the look-up reads it.
    SearchByName();
}

void frmEmployeeEntry::Form_Activate()
{
    ChildHost::Window::Form_Activate();
    // The focus is set after the base activation and leaves the code box text unselected.
    ui->Text1->setFocus(Qt::OtherFocusReason);
}

// ---- codes

void frmEmployeeEntry::ButIDGen_Click()
{
    bool ok = false;
    const QString code = EmployeeStore::nextFreeCode(PayrollRules::codePrefix(QDate::currentDate()), &ok);
    // When the store cannot be read, ok stays false and the code box keeps its text.
    if (!ok) {
        PayrollUi::showError(QStringLiteral("No new employee code could be made. ")
                             + PayrollUi::databaseProblem(kReadFailed));
        return;
    }
    ui->Text1->setText(code);
    focusAndSelect(ui->Text2);
}

void frmEmployeeEntry::ButNew_Click()
{
    // With "0000" put in first, a failed code generation leaves "0000" in the box.
    ui->Text1->setText(QStringLiteral("0000"));
    emptyFields();
    ButIDGen_Click();
    // The code box stays read-only until Search, so the generated code is not edited.
    ui->Text1->setReadOnly(true);
    showPlaceholderFile();
    focusAndSelect(ui->Text2);
}

void frmEmployeeEntry::Command1_Click()
{
    if (Vb::MsgBox(QStringLiteral("Give every employee a new code made of today's date and its place in the list? "
                                  "Their picture files are renamed with them."),
                   Vb::vbYesNo | Vb::vbQuestion, QStringLiteral("Confirm"))
        != Vb::vbYes)
        return;
    // The store's error text is shown as it is.
    QString error;
    if (!EmployeeStore::renumber(PayrollRules::codePrefix(QDate::currentDate()), &error))
        PayrollUi::showError(error);
}

// ---- searches

void frmEmployeeEntry::ButSearch_Click()
{
    // The code box is not cleared, so the search runs on whatever code it holds.
    ui->Text1->setReadOnly(false);
    emptyFields();
    SearchByCode();
    focusAndSelect(ui->Text1);
}

void frmEmployeeEntry::SearchByCode()
{
    const QString typed = ui->Text1->text();
    const QString code = Vb::trim(typed);
    // An empty code skips the check; a refused code stops with the box selected.
    if (!code.isEmpty() && PayrollUi::refuseCode(code)) {
        focusAndSelect(ui->Text1);
        return;
    }
    bool ok = false;
    const auto employee = EmployeeStore::findByCode(typed, &ok);
    // A read failure is reported apart from a code that was not found.
    if (!ok) {
        PayrollUi::showError(PayrollUi::databaseProblem(kReadFailed));
        return;
    }
    if (employee) {
        ui->Text2->setText(employee->EName);
        showEmployee(*employee);
        // The file bears the stored code; the typed one may differ in case.
        loadEmployeePicture(Vb::trim(employee->ECode));
        focusAndSelect(ui->Text2);
        return;
    }
    const int answer = Vb::MsgBox(QStringLiteral("Employee Code number ") + typed + QStringLiteral(" not found.. Add new record?"),
                                  Vb::vbYesNo | Vb::vbInformation, QStringLiteral("Search not Found"));
    // Yes moves to the name box to enter a new record under the typed code; No returns to the code
    // box.
    focusAndSelect(answer == Vb::vbYes ? ui->Text2 : ui->Text1);
}

void frmEmployeeEntry::SearchByName()
{
    bool ok = false;
    const auto employee = EmployeeStore::findByName(Vb::trim(ui->Text2->text()), &ok);
    if (!ok) {
        PayrollUi::showError(PayrollUi::databaseProblem(kReadFailed));
        return;
    }
    if (!employee) {
        // An unknown name is treated as a new entry: the focus goes to the address and the
        // placeholder file is shown, and the other boxes keep their text.
        ui->Text3->setFocus(Qt::OtherFocusReason);
        showPlaceholderFile();
        return;
    }
    ui->Text1->setText(employee->ECode);
    showEmployee(*employee);
    focusAndSelect(ui->Text1);
    loadEmployeePicture(Vb::trim(employee->ECode));
}

void frmEmployeeEntry::showEmployee(const EmployeeStore::Employee &e)
{
    // The code and name boxes are left to the callers, each of which fills the one the user did
    // not type.
    ui->Text3->setText(e.EAddress);
    ui->Text5->setText(e.EBdate);
    ui->Text4->setText(e.EAge);
    ui->Text9->setText(e.EDEmployed);
    ui->Combo2->setEditText(e.EOccupation);
    ui->Combo3->setEditText(e.EGender);
    ui->Combo1->setEditText(e.ECivilStatus);
    ui->Text11->setText(e.ContactNumber);
}

void frmEmployeeEntry::emptyFields()
{
    for (QLineEdit *box : {ui->Text2, ui->Text3, ui->Text5, ui->Text4, ui->Text9})
        box->clear();
    for (QComboBox *combo : {ui->Combo1, ui->Combo2, ui->Combo3})
        combo->setEditText(QString());
}

// ---- pictures

void frmEmployeeEntry::loadEmployeePicture(const QString &code)
{
    // A code that cannot name a file has no picture; an unreadable file leaves the frame as it is.
    PayrollUi::loadIfPicture(ui->Image1, EmployeeStore::picturePath(code));
}

void frmEmployeeEntry::showPlaceholderFile()
{
    // Without the installed placeholder file the frame shows its own.
    ui->Image1->LoadPic(EmployeeStore::placeholderPicturePath());
}

void frmEmployeeEntry::Image1_Click()
{
    const QString file = Platform::getOpenFileName(this, QString(), QString(), QString());
    // An empty name, such as a cancelled dialog, changes nothing.
    if (!file.isEmpty())
        PayrollUi::loadIfPicture(ui->Image1, file);
}

// ---- save and delete

void frmEmployeeEntry::ButSave_Click()
{
    // The untrimmed name is tested, so a name of spaces passes here and is stored trimmed.
    if (ui->Text2->text().isEmpty())
        return;
    // This trims the text of a line edit or a combo box alike.
    const auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    EmployeeStore::Employee e;
    e.ECode = t(ui->Text1);
    if (PayrollUi::refuseCode(e.ECode)) {
        focusAndSelect(ui->Text1);
        return;
    }
    e.EName = t(ui->Text2);
    e.EAddress = t(ui->Text3);
    e.EBdate = t(ui->Text5);
    e.EAge = t(ui->Text4);
    e.EDEmployed = t(ui->Text9);
    e.EOccupation = t(ui->Combo2);
    e.EGender = t(ui->Combo3);
    e.ECivilStatus = t(ui->Combo1);
    e.ContactNumber = t(ui->Text11);
    QString error;
    // The picture in the frame is saved with the record, and a refusal shows the store's own
    // message.
    if (!EmployeeStore::save(e, PayrollUi::bitmapOf(ui->Image1), &error)) {
        PayrollUi::showError(error);
        return;
    }
    for (frmManageEmployee *manager : PayrollUi::openWindows<frmManageEmployee>())
        manager->LSTREF();
    focusAndSelect(ui->Text1);
}

void frmEmployeeEntry::ButDelete_Click()
{
    const QString code = ui->Text1->text();
    const QString name = ui->Text2->text();
    if (code.isEmpty() || name.isEmpty())
        return;
    if (PayrollUi::refuseCode(Vb::trim(code))) {
        focusAndSelect(ui->Text1);
        return;
    }
    bool ok = false;
    // Code and name have to match together, so a name edited after a search finds nothing.
    const auto employee = EmployeeStore::findByCodeAndName(code, name, &ok);
    if (!ok) {
        PayrollUi::showError(PayrollUi::databaseProblem(kReadFailed));
        return;
    }
    // Answered No, or failed, the code box keeps the code: "0000" there would make the next
    // Save add an employee under that code.
    const auto notFound = [&code] {
        Vb::MsgBox(QStringLiteral("Employee Code number ") + code + QStringLiteral(" not found."), Vb::vbCritical,
                   QStringLiteral("Record not Found"));
    };
    bool deleted = false;
    bool missing = !employee;
    if (missing) {
        notFound();
    } else if (Vb::MsgBox(QStringLiteral("Want ot delete this Record?"), Vb::vbYesNo | Vb::vbInformation,
                          QStringLiteral("Confirm"))
               == Vb::vbYes) {
        // Deleted or changed elsewhere while the question was open: nothing is deleted.
        const LocalDb::Removal removal = EmployeeStore::remove(*employee);
        // The store reports Deleted, Missing or a refusal, and each has its own message below.
        deleted = removal == LocalDb::Removal::Deleted;
        missing = removal == LocalDb::Removal::Missing;
        if (deleted) {
            emptyFields();
            // An open list shows the employees left and counts them.
            for (frmManageEmployee *manager : PayrollUi::openWindows<frmManageEmployee>())
                manager->LSTREF();
        } else if (missing)
            notFound();
        else
            PayrollUi::showError(QStringLiteral("The employee could not be deleted. ")
                                 + PayrollUi::databaseProblem(QStringLiteral("The local database refused the change.")));
    }
    ui->Text1->setFocus(Qt::OtherFocusReason);
    // "0000" replaces the code only when the record is gone; on No or a failure, the code stays.
    if (missing || deleted)
        ui->Text1->setText(QStringLiteral("0000"));
    ui->Text1->selectAll();
    // Delete always unlocks the code box, even after New locked it.
    ui->Text1->setReadOnly(false);
}

// ---- keys, focus and clicks

bool frmEmployeeEntry::handleEnter(QObject *watched)
{
    // Enter moves through address, birth date, civil status, age, gender, date employed,
    // occupation and contact, and then saves.
    if (watched == ui->Text1)
        SearchByCode();
    else if (watched == ui->Text2)
        SearchByName();
    else if (watched == ui->Text3)
        focusAndSelect(ui->Text5);
    else if (watched == ui->Text5)
        focusAndSelect(ui->Combo1);
    else if (watched == ui->Combo1)
        focusAndSelect(ui->Text4);
    else if (watched == ui->Text4)
        focusAndSelect(ui->Combo3);
    else if (watched == ui->Combo3)
        focusAndSelect(ui->Text9);
    else if (watched == ui->Text9)
        focusAndSelect(ui->Combo2);
    else if (watched == ui->Combo2)
        ui->Text11->setFocus(Qt::OtherFocusReason);
    else if (watched == ui->Text11)
        ButSave_Click();
    else
        return false;
    return true;
}

bool frmEmployeeEntry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the last box saves; an Enter held down through the boxes saves nothing.
            if (watched == ui->Text11 && HeldKeys::isHeld(keyEvent))
                return true;
            return handleEnter(watched);
        }
        // F12 in the code box makes a new code, like the ID button, but without emptying the
        // fields or locking the box.
        if (watched == ui->Text1 && key == Qt::Key_F12) {
            ButIDGen_Click();
            return true;
        }
        if ((watched == ui->Text1 || watched == ui->Text2) && (key == Qt::Key_Delete || key == Qt::Key_Backspace))
            Functions::bNoAutoComplete = true; // this window completes nothing itself
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        const bool in = event->type() == QEvent::FocusIn;
        // Every filtered object is a widget: line edits, combo boxes and the picture frame.
        auto *box = static_cast<QWidget *>(watched);
        if (box == ui->Text1) {
            setBold(box, in);
        } else if (m_highlighted.contains(box)) {
            PayrollForms::setEditing(box, in, true);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A left release on the picture opens the file dialog and is consumed.
        if (watched == ui->Image1 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Image1_Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
