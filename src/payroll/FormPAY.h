#pragma once

#include "ChildHostWindow.h"
#include "FunctionsBoxes.h"
#include "office_payroll.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace Ui {
class FormPAY;
}
class QLineEdit;

// "Office Payroll": the pay of one office employee for a pay period, from the days worked,
// overtime hours and holidays at typed rates, plus an allowance, less six typed deductions;
// the payslip; and Save, which stores the payslip under the chosen salary period. A child of
// the main window, opened by the ribbon's OFFICE PERSONNEL button and the quick-launch list.
class FormPAY : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit FormPAY(QWidget *parent = nullptr);
    ~FormPAY() override;

    // Recomputes the three totals from the boxes.
    void TotalSALDEC();
    // Stores the payslip of the name (as typed) for the chosen period.
    void SAVEPayroll(const QString &TXTName);
    // Fill the salary period list and the personnel group list.
    void LOadcombo3();
    void LOADPersonelsTypes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preview();
    void save();
    // The boxes the totals are made of.
    OfficePayroll::Boxes boxes() const;
    // True when every amount box holds an amount the payroll can take; otherwise the first
    // that does not is named to the user and gets the focus.
    bool amountsTaken();

    std::unique_ptr<Ui::FormPAY> ui;
    QList<QLineEdit *> m_enterChain;
    QList<QWidget *> m_editColoured;
    Boxes::AmountBoxes m_amountBoxes; // with the caption that names them
};
