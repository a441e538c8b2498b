/*
 * Builds the crew payslip dialog from the open crew payroll window, copying figures from its
 * widgets. It also reparents that window's trips and deductions panels onto the slip and whitens
 * their lists. giveBack returns both panels with their colours, position, stacking and Tab place,
 * and runs at most once, from hideEvent or the destructor. Print sends the slip in parts so every
 * list line is printed, and marks the period paid through PayRowStore only after printing is done.
 */
#include "FormPreviewPayroll.h"
#include "ui_FormPreviewPayroll.h"
#include "ui_frmEmployeePatroll.h"

#include "ChildHost.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "Money.h"
#include "PayRowStore.h"
#include "VbRuntime.h"
#include "SlipPrint.h"
#include "frmEmployeePatroll.h"
#include "modWMSFunction.h"
#include "payroll_forms.h"

#include <QStyle>

namespace {

// Appended after each trimmed heading text.
const QString kTwoBlanks = QStringLiteral("  ");
// The list columns that give up width on paper when an amount needs more.
constexpr int kCustomersColumn = 4;
constexpr int kDeductionTypeColumn = 2;

// Reformats a deduction label of the crew window with the two-decimal ###.00 pattern.
QString deductionText(const QLabel *label)
{
    return Money::format(label->text(), QStringLiteral("###.00"));
}

} // namespace

FormPreviewPayroll::FormPreviewPayroll(frmEmployeePatroll &crew)
    : QDialog(&crew)
    , ui(std::make_unique<Ui::FormPreviewPayroll>())
    , m_crew(crew)
{
    ui->setupUi(this);
    PayrollForms::dressPayslip(this, ui->Slip);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(ui->MnuPrint, &QAction::triggered, this, &FormPreviewPayroll::Print);
    connect(ui->mnuClose, &QAction::triggered, this, &QDialog::close);

    // The payslip's figures, as the crew payroll window shows them.
    const Ui::frmEmployeePatroll &c = *crew.ui;
    ui->Label1->setText(Vb::trim(c.Label1->text()) + kTwoBlanks);
    ui->Label2->setText(Vb::trim(c.Label4->text()) + kTwoBlanks);
    ui->Label7->setText(Vb::trim(c.Combo3->currentText()) + kTwoBlanks);
    ui->Label9->setText(Vb::trim(c.Text4->text()) + kTwoBlanks);
    ui->Label11->setText(Vb::trim(c.Text5->text()) + kTwoBlanks);
    ui->Label13->setText(Vb::trim(c.Text9->text()) + kTwoBlanks);
    // The name is shown in capitals, then Text3 in brackets. For example, abc and 12 give ABC -
    // [12].
    ui->Label5->setText(Vb::trim(c.Text1->text()).toUpper() + QStringLiteral(" - [") + Vb::trim(c.Text3->text())
                        + u']');
    ui->Label16->setText(deductionText(c.Label17));
    ui->Label18->setText(deductionText(c.Label20));
    ui->Label20->setText(deductionText(c.Label15));
    ui->Label22->setText(deductionText(c.Label11));
    ui->Label24->setText(deductionText(c.Label13));
    ui->Label26->setText(deductionText(c.Label22));
    ui->NoteText->setText(modWMSFunction::config().firm.payslipNote());

    // The deductions panel fills the band between the deduction boxes and the footnote, centred;
    // the trips panel lies between the heading and the deductions.
    borrow(m_deductions, c.Picture3, c.listEntrieS1, c.imgClose1, QPoint(162, 367));
    borrow(m_trips, c.Picture2, c.listEntries, c.Picture1, QPoint(17, 95));
}

FormPreviewPayroll::~FormPreviewPayroll()
{
    giveBack();
}

void FormPreviewPayroll::borrow(Borrowed &b, QWidget *panel, DataGrid *list, QWidget *below, const QPoint &at)
{
    b.panel = panel;
    b.home = panel->parentWidget();
    b.below = below;
    b.place = panel->pos();
    // The Tab place is captured while the panel still sits in its own window, before setParent
    // takes it out.
    b.tabPlace = TabPlace(panel);
    b.list = list;
    // All four list colours are saved before being set to white, so giveBack can put each one
    // back.
    b.back = list->BackColor();
    b.sel = list->BackColorSel();
    b.edit = list->BackColorEdit();
    b.grid = list->GridColor();
    list->setBackColorSel(PayrollForms::White);
    list->setGridColor(PayrollForms::White);
    list->setBackColorEdit(PayrollForms::White);
    list->setBackColor(PayrollForms::White);
    // setParent leaves a widget hidden, hence the show after the move.
    panel->setParent(ui->Slip);
    panel->move(at);
    panel->show();
}

void FormPreviewPayroll::giveBack()
{
    // hideEvent and the destructor both call this, and the panels must be restored only once.
    if (m_givenBack)
        return;
    m_givenBack = true;
    ChildHost::RemoveChild(objectName());
    for (Borrowed *b : {&m_deductions, &m_trips}) {
        b->list->setBackColorSel(b->sel);
        b->list->setGridColor(b->grid);
        b->list->setBackColorEdit(b->edit);
        b->list->setBackColor(b->back);
        b->panel->setParent(b->home);
        b->panel->move(b->place);
        // Reparenting puts the panel on top of its siblings, so stackUnder returns it beneath the
        // sibling it lay under.
        b->panel->stackUnder(b->below);
        b->panel->show();
        b->tabPlace.restore();
    }
}

// The panels return to the crew window as soon as the modal dialog closes, not only when it is
// destroyed.
void FormPreviewPayroll::hideEvent(QHideEvent *event)
{
    giveBack();
    QDialog::hideEvent(event);
}

bool FormPreviewPayroll::Print()
{
    // The slip as shown, with every trip and deduction line: the window shows only as many as
    // its two lists have room for.
    using SlipPrint::Part;
    const Ui::FormPreviewPayroll &s = *ui;
    const Part heading = Part::band({s.Label1, s.Label2, s.Label3, s.Label4, s.Label5, s.Label6, s.Label7});
    const Part boxes = Part::band({s.Label14, s.Shape1, s.Shape2, s.Shape3, s.Label15, s.Label16, s.Label17, s.Label18,
                                   s.Label19, s.Label20, s.Label21, s.Label22, s.Label23, s.Label24, s.Label25,
                                   s.Label26, s.Label8, s.Label9, s.Label10, s.Label11, s.Label12, s.Label13});
    const WindowPrint::Printed printed =
        SlipPrint::print(ui->Slip, heading,
                         {Part::table(m_trips.list, kCustomersColumn), boxes,
                          Part::table(m_deductions.list, kDeductionTypeColumn), Part::band({s.NoteText})});
    // A result that is neither Done nor Failed returns false with no message.
    if (printed == WindowPrint::Printed::Failed)
        Vb::MsgBox(QStringLiteral("The payslip could not be printed. Nothing was marked paid."), Vb::vbExclamation,
                   QStringLiteral("Printing"));
    if (printed != WindowPrint::Printed::Done)
        return false;
    // Uses the crew window's trimmed name and the period copied into Label7 at construction. It
    // passes false where CrewPayroll::settle passes true.
    if (!PayRowStore::markPaid(Vb::trim(m_crew.ui->Text1->text()), Vb::trim(ui->Label7->text()), false)) {
        PayrollForms::showSaveFailed();
        return false;
    }
    return true;
}
