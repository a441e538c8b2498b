/*
 * Runs the office payroll window. The constructor wires each typed box to refresh its computed pay
 * and the three totals, then fills the period, group, day, month and year lists and watches the
 * edit boxes for focus and key events. Totals always come from OfficePayroll::totals applied to
 * boxes(), a snapshot of the four pays and six deductions. Save and preview both first pass
 * amountsTaken over m_amountBoxes. Save then stores one row through PayRowStore, while preview
 * copies the texts into an OfficePayslip for FormPayPrint.
 */
#include "FormPAY.h"
#include "ui_FormPAY.h"

#include "Dialogs.h"
#include "FormPayPrint.h"
#include "Functions.h"
#include "FunctionsBoxes.h"
#include "PayRowStore.h"
#include "ListStore.h"
#include "SalaryPeriodStore.h"
#include "VbRuntime.h"
#include "modWMSFunction.h"
#include "payroll_forms.h"

#include <QDate>
#include <QKeyEvent>

FormPAY::FormPAY(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::FormPAY>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormPAY"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setTitleBar(ui->XANTitleBar1);
    PayrollForms::applyPointSizes(this);
    ui->lblAddress->setText(modWMSFunction::config().firm.TownAddress);
    Boxes::setFillColor(this, PayrollForms::White);
    PayrollForms::setFrameColor(this, {"Shape1", "Shape2", "Frame1", "Frame2", "Frame3"}, 0x808080);

    // The typed boxes of the pay, in the order Enter walks them.
    m_enterChain = {ui->Text2, ui->Text6, ui->Text9, ui->Text4, ui->Text7,
                    ui->Text11, ui->Text12, ui->Text13, ui->Text3, ui->Text14};
    // Each of these boxes is given this window as its event filter, so eventFilter sees both its
    // focus changes and its key presses.
    m_editColoured = {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text6, ui->Text7, ui->Text9,
                      ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text15, ui->Text16, ui->Text17,
                      ui->Combo1, ui->Combo2, ui->Combo3, ui->Combo4, ui->Combo5};
    for (QWidget *w : std::as_const(m_editColoured))
        w->installEventFilter(this);
    // Pairs each amount box with the caption amountsTaken shows when its text is not an amount.
    // The list order decides which bad box is named first.
    m_amountBoxes = {{ui->Text15, QStringLiteral("Rate Per 15th Day")},
                     {ui->Text16, QStringLiteral("Rate OT Per Hour")},
                     {ui->Text17, QStringLiteral("Rate Holiday Per Day")},
                     {ui->Text2, QStringLiteral("Days Work")},
                     {ui->Text6, QStringLiteral("Overtime Hours")},
                     {ui->Text9, QStringLiteral("Holidays")},
                     {ui->Text5, QStringLiteral("Days Pay")},
                     {ui->Text8, QStringLiteral("Overtime Pay")},
                     {ui->Text10, QStringLiteral("Holidays Pay")},
                     {ui->Text4, QStringLiteral("E-Cola")},
                     {ui->Text7, QStringLiteral("Witholding Tax")},
                     {ui->Text11, QStringLiteral("SSS Premium")},
                     {ui->Text12, QStringLiteral("Medicare")},
                     {ui->Text13, QStringLiteral("Loans")},
                     {ui->Text3, QStringLiteral("Advances")},
                     {ui->Text14, QStringLiteral("Others")}};
    // Clearing the completer on every combo box stops typed text from being completed from the
    // list entries.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->setCompleter(nullptr);

    // The three pays follow their own box; the other typed amounts only the totals. A changed
    // rate shows when its box changes next.
    connect(ui->Text2, &QLineEdit::textChanged, this, [this] {
        // Days pay is derived from the rate in Text15 and the days in Text2. The totals then
        // follow the new figure.
        ui->Text5->setText(OfficePayroll::daysPay(ui->Text15->text(), ui->Text2->text()));
        TotalSALDEC();
    });
    connect(ui->Text6, &QLineEdit::textChanged, this, [this] {
        ui->Text8->setText(OfficePayroll::overtimePay(ui->Text6->text(), ui->Text16->text()));
        TotalSALDEC();
    });
    connect(ui->Text9, &QLineEdit::textChanged, this, [this] {
        ui->Text10->setText(OfficePayroll::holidayPay(ui->Text9->text(), ui->Text17->text()));
        TotalSALDEC();
    });
    // These seven boxes feed only the totals, so a change in them just rewrites ts, td and nt.
    for (QLineEdit *box : {ui->Text4, ui->Text7, ui->Text11, ui->Text12, ui->Text13, ui->Text3, ui->Text14})
        connect(box, &QLineEdit::textChanged, this, &FormPAY::TotalSALDEC);
    connect(ui->ButPrev, &StyledButton::Click, this, &FormPAY::preview);
    connect(ui->StyledButton1, &StyledButton::Click, this, &FormPAY::save);

    // Load.
    move(0, 0);
    LOadcombo3();
    LOADPersonelsTypes();
    QStringList days;
    // Both day lists hold 1 to 31 whatever month is chosen. Combo3 and Combo5 give the two days
    // passed to coverageLine.
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    Boxes::refill(ui->Combo3, days);
    Boxes::refill(ui->Combo5, days);
    Boxes::refill(ui->Combo2, {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                               QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                               QStringLiteral("Sept"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")});
    QStringList years;
    // Years 2006 through 2050, forty-five entries.
    for (int y = 2006; y <= 2050; ++y)
        years.append(QString::number(y));
    Boxes::refill(ui->Combo4, years);
    // Shows the month name, a two-digit day and a four-digit year. Preview prints this label as
    // the payslip date.
    ui->Label26->setText(QDate::currentDate().toString(QStringLiteral("MMMM dd, yyyy")));
}

FormPAY::~FormPAY() = default;

void FormPAY::LOadcombo3()
{
    // Periods are appended to what the list holds. The edit text becomes the last current period
    // only when SalaryPeriodStore reports one.
    Boxes::addItems(ui->Combo6, SalaryPeriodStore::periods());
    if (const auto current = SalaryPeriodStore::lastCurrent())
        ui->Combo6->setEditText(*current);
}

void FormPAY::LOADPersonelsTypes()
{
    // The box keeps the firm's own name until another group is picked or typed.
    ui->Combo1->setEditText(QStringLiteral("694 QUARLO (Tremo)"));
    Boxes::addItems(ui->Combo1, ListStore::personnelGroups());
}

OfficePayroll::Boxes FormPAY::boxes() const
{
    // Days, hours and rates never reach the totals directly, only through the three pays computed
    // from them. A pay typed over its computed figure therefore counts as typed.
    OfficePayroll::Boxes b;
    b.daysPay = ui->Text5->text();
    b.overtimePay = ui->Text8->text();
    b.holidayPay = ui->Text10->text();
    b.eCola = ui->Text4->text();
    b.deductions = {ui->Text7->text(), ui->Text11->text(), ui->Text12->text(),
                    ui->Text13->text(), ui->Text3->text(),  ui->Text14->text()};
    return b;
}

void FormPAY::TotalSALDEC()
{
    // The totals are recomputed from the boxes on each call rather than adjusted by the changed
    // amount.
    const OfficePayroll::Totals t = OfficePayroll::totals(boxes());
    ui->ts->setText(OfficePayroll::totalText(t.salary));
    ui->td->setText(OfficePayroll::totalText(t.deductions));
    ui->nt->setText(OfficePayroll::totalText(t.net));
}

bool FormPAY::amountsTaken()
{
    return Boxes::amountsTaken(m_amountBoxes);
}

void FormPAY::save()
{
    // An empty name saves nothing and shows nothing. A name of blanks gets through here and is
    // trimmed in SAVEPayroll.
    if (!ui->Text1->text().isEmpty())
        SAVEPayroll(ui->Text1->text());
}

void FormPAY::SAVEPayroll(const QString &TXTName)
{
    if (!amountsTaken())
        return;
    // The name is stored trimmed, but the success message shows it as typed.
    const QString name = Vb::trim(TXTName);
    const QString period = Vb::trim(ui->Combo6->currentText());
    // Totals are taken fresh from the boxes rather than read back from ts, td and nt.
    const OfficePayroll::Totals t = OfficePayroll::totals(boxes());
    const LocalDb::Write write = PayRowStore::addOfficePay(name, period, OfficePayroll::storedAmount(t), t.deductionSum);
    // Three outcomes: Failed reports the error, Kept means an existing row for that period blocked
    // the save, and anything else counts as saved.
    if (write == LocalDb::Write::Failed)
        PayrollForms::showSaveFailed();
    else if (write == LocalDb::Write::Kept) // the person has pay of that period on file
        Vb::MsgBox(name + QStringLiteral(" already has pay stored for ") + period
                       + QStringLiteral(": this payslip was not saved."),
                   Vb::vbInformation, QStringLiteral("Saving"));
    else
        Vb::MsgBox(TXTName + QStringLiteral("---"), Vb::vbOKOnly);
}

void FormPAY::preview()
{
    // The payslip prints the boxes beside totals made of them: each must be an amount, and a
    // pay typed over its computed figure counts now, as it does in a save.
    if (!amountsTaken())
        return;
    // ts, td and nt are read back into the slip below, so they must match the boxes first.
    TotalSALDEC();
    OfficePayslip slip;
    slip.group = ui->Combo1->currentText();
    slip.name = ui->Text1->text();
    slip.date = ui->Label26->text();
    slip.coverage = OfficePayroll::coverageLine(ui->Combo3->currentText(), ui->Combo5->currentText(),
                                                ui->Combo2->currentText(), ui->Combo4->currentText());
    slip.days = ui->Text2->text();
    slip.overtimeHours = ui->Text6->text();
    slip.holidays = ui->Text9->text();
    // Ten amounts in the order OfficePayslip::amounts lists them: the three pays, E-Cola, then the
    // six deductions.
    slip.amounts = {ui->Text5->text(), ui->Text8->text(),  ui->Text10->text(), ui->Text4->text(),
                    ui->Text7->text(), ui->Text11->text(), ui->Text12->text(), ui->Text13->text(),
                    ui->Text3->text(), ui->Text14->text()};
    slip.totalSalary = ui->ts->text();
    slip.totalDeductions = ui->td->text();
    slip.netPay = ui->nt->text();
    // The dialog is a local object, so it is destroyed when preview returns.
    FormPayPrint payslip(slip, this);
    Platform::showModal(&payslip);
}

bool FormPAY::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // setEditing gets true on focus in and false on focus out.
        if (m_editColoured.contains(w))
            PayrollForms::setEditing(w, event->type() == QEvent::FocusIn, false);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Delete or Backspace in the name box sets the shared Functions::bNoAutoComplete flag. The
        // key is not swallowed and still reaches the box.
        if (watched == ui->Text1 && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace))
            Functions::bNoAutoComplete = true;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        // qobject_cast gives null for the combo boxes and indexOf then gives -1. Enter there, or
        // in Text14, the last link of the chain, falls through to the normal handling.
        const int at = m_enterChain.indexOf(qobject_cast<QLineEdit *>(w));
        if (at >= 0 && at + 1 < m_enterChain.size()) {
            QLineEdit *next = m_enterChain[at + 1];
            // Focus moves, the totals are refreshed, then the next box's text is selected so
            // typing replaces it. Returning true keeps the Enter from the box it came from.
            next->setFocus();
            TotalSALDEC();
            next->selectAll();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
