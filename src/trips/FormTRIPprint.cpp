/*
 * Shows one trip as a printable ticket, built from a TripTicketData snapshot taken when the dialog
 * is created. The constructor fixes the dialog's size and position, styles the Ticket area with
 * white backgrounds, grey text and grey frames, connects the Print and Close menu items, and then
 * fills the ticket. LOADALLTXTdata copies each text into its label. It then works out the total
 * expense, balance and short/over from the charge labels as displayed. PrintTicket prints the
 * Ticket widget exactly as it is shown.
 */
#include "FormTRIPprint.h"
#include "ui_FormTRIPprint.h"

#include "Dialogs.h"
#include "Twips.h"
#include "VbColor.h"
#include "WindowPrint.h"
#include "modWMSFunction.h"
#include "trips_pictures.h"
#include "trips_rules.h"

FormTRIPprint::FormTRIPprint(const TripTicketData &data, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FormTRIPprint>())
    , m_data(data)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixes the dialog at its designed size so the ticket layout cannot be resized.
    setFixedSize(size());
    // The position is given in twips and converted to pixels.
    move(Twips::toPixels(3060, 1455));
    setWindowIcon(TripPictures::expenseIcon());

    // Dark grey text in MS Sans Serif 9.75 pt on white; grey frames and rules.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    QPalette page = ui->Ticket->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::WindowText, VbColor::toColor(0x404040));
    page.setColor(QPalette::Text, VbColor::toColor(0x404040));
    ui->Ticket->setPalette(page);
    ui->Ticket->setAutoFillBackground(true);
    // Each child of the ticket keeps its own font family and only has its size set to 9.75 pt.
    for (QWidget *w : ui->Ticket->findChildren<QWidget *>()) {
        QFont f = w->font();
        f.setPointSizeF(9.75);
        w->setFont(f);
    }
    for (QFrame *frame : {ui->Frame1, ui->Frame2, ui->Frame3, ui->Line1, ui->Line2}) {
        QPalette p = frame->palette();
        p.setColor(QPalette::WindowText, VbColor::toColor(0x808080));
        frame->setPalette(p);
    }
    // Stops the charges box's viewport from filling its own background, so the white ticket
    // palette shows through it.
    ui->txtChargesInfo->viewport()->setAutoFillBackground(false);
    // The firm's postal address comes from the shared configuration, not from the trip data.
    ui->Label4->setText(modWMSFunction::config().firm.PostalAddress);

    connect(ui->mnuPrint, &QAction::triggered, this, [this] { PrintTicket(); });
    connect(ui->mnnuClose, &QAction::triggered, this, &QDialog::close);

    LOADALLTXTdata();
}

FormTRIPprint::~FormTRIPprint() = default;

void FormTRIPprint::LOADALLTXTdata()
{
    const TripTicketData &d = m_data;
    ui->Label1->setText(d.personel);
    ui->LP->setText(d.plate);
    ui->DN->setText(d.driver);
    const std::array<QLabel *, 5> helpers{ui->H1, ui->H2, ui->H3, ui->H4, ui->H5};
    // The array has five helper labels in the same order as d.helpers, so both use the index i.
    for (int i = 0; i < 5; ++i)
        helpers[i]->setText(d.helpers[i]);
    ui->DC->setText(d.date);
    ui->PO->setText(d.origin);
    ui->DT->setText(d.delivery);
    ui->CA->setText(d.customer);
    ui->NC->setText(d.cases);
    ui->txtChargesInfo->setPlainText(d.chargesInfo);
    const std::array<QLabel *, 6> charges{ui->GO, ui->MA, ui->TF, ui->X, ui->LTO, ui->TOC};
    QStringList shown;
    // The totals below are computed from the texts the six charge labels now show, collected here
    // in label order.
    for (int i = 0; i < 6; ++i) {
        charges[i]->setText(d.charges[i]);
        shown.append(charges[i]->text());
    }
    ui->TCA->setText(d.allowance);
    ui->CR->setText(d.cashReturn);

    // The six charge texts, the allowance and the cash return give three text results, each shown
    // in its own label.
    const TripRules::TicketTotals totals = TripRules::ticketTotals(shown, ui->TCA->text(), ui->CR->text());
    ui->TE->setText(totals.totalExpense);
    ui->BAL->setText(totals.balance);
    ui->SO->setText(totals.shortOver);
}

bool FormTRIPprint::PrintTicket()
{
    // Only a Failed print is reported to the user. The method returns true only when the print is
    // Done, so any other outcome returns false without a message.
    const WindowPrint::Printed printed = WindowPrint::asShown(ui->Ticket);
    if (printed == WindowPrint::Printed::Failed)
        Vb::MsgBox(QStringLiteral("The trip ticket could not be printed."), Vb::vbExclamation, QStringLiteral("Printing"));
    return printed == WindowPrint::Printed::Done;
}
