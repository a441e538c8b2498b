#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

namespace Ui {
class FormTRIPprint;
}

// What the printed ticket shows of the trip on screen: the trimmed texts of the trip entry
// window's boxes and of its expense panel.
struct TripTicketData
{
    QString personel, plate, driver;
    std::array<QString, 5> helpers;
    QString date, origin, delivery, customer, cases;
    QString chargesInfo;
    std::array<QString, 6> charges; // gas and oil, meal, toll fee, load (xerox), LTO/TMG, other charges
    QString allowance, cashReturn;
};

// "Print Preview [Trip]": the trip laid out as a paper trip ticket with its totals; shown
// modally by trip entry's Preview, and printed as shown on the default printer.
class FormTRIPprint : public QDialog
{
    Q_OBJECT

public:
    explicit FormTRIPprint(const TripTicketData &data, QWidget *parent = nullptr);
    ~FormTRIPprint() override;

    // Fills the ticket from the trip's texts and works the totals out.
    void LOADALLTXTdata();
    // Prints the ticket as shown on the default printer; false when it was not printed (the
    // user has been told why).
    bool PrintTicket();

private:
    std::unique_ptr<Ui::FormTRIPprint> ui;
    TripTicketData m_data;
};
