#pragma once

#include "ChildHostWindow.h"

#include <array>
#include <memory>

namespace Ui {
class frmDailyRecord;
}
class DataGrid;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class StyledButton;

// Daily record ("Daily Record Entry"): six lists of the day's money movements (allowances,
// payroll payments, administrative expenses, truck maintenance, truck trip allowances, cash
// advances), each fed by a small entry panel whose Save adds a row with the amount formatted.
// The lists live in the window only; nothing is stored.
class frmDailyRecord : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmDailyRecord(QWidget *parent = nullptr);
    ~frmDailyRecord() override;

    // Gives the six lists their columns.
    void ListDesignGrid();
    // Shows entry panel 1 to 6 and hides the others (any other number hides all).
    void VPics(int PicNo);
    // Centres a panel in the window.
    void PicAlignment(QWidget *PicS);
    // Fills the plate lists of the maintenance and trip allowance panels.
    void LOADPlateNumbers();
    // Fills the customer list of the trip allowance panel.
    void loadCustomers();

    void Form_Activate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel
    {
        QFrame *frame;
        DataGrid *grid;
        QList<QWidget *> enterOrder; // the fields Enter walks through; the last is the amount
        QList<QWidget *> cells;      // the fields whose texts fill the row; the last is the amount
        QLineEdit *tested;           // refused when empty
        QWidget *afterAdding;        // takes the focus after a row is added
        QWidget *afterRefusing;      // takes the focus after a refusal
        StyledButton *save;
        QLabel *plainClose;
        QLabel *activeClose;
        QLabel *opener;              // the "new entry" image beside its list
    };

    void openPanel(int number);
    void lookAtTripAllowance();
    void savePanel(int number);
    void employeeLookup(QLineEdit *code, QLineEdit *name, QWidget *next, bool tickRow);
    bool handleKey(QObject *watched, QKeyEvent *event);
    void customerChanged();
    void customerListRowChanged(int row);
    int panelOf(const QObject *watched) const;

    std::unique_ptr<Ui::frmDailyRecord> ui;
    std::array<Panel, 6> m_panels{};
};
