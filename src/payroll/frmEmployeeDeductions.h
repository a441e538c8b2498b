#pragma once

#include "ChildHostWindow.h"
#include "DeductionStore.h"

#include <QHash>

#include <memory>

namespace Ui {
class frmEmployeeDeductions;
}

class QMenu;
class QRadioButton;

// The deductions window ("Employee Deduction"): finds an employee by code or name, enters
// deductions of a chosen type, date and salary period (an amount of an equal unpaid deduction is
// added into it), lists the person's unpaid or paid deductions of the period and removes one.
// A child of the main window, opened by the ribbon's DEDUCTIONS button, by the employee manager
// and by the payroll report.
class frmEmployeeDeductions : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmEmployeeDeductions(QWidget *parent = nullptr);
    ~frmEmployeeDeductions() override;

    // Looks up the person whose name the caller put into the name box.
    Q_INVOKABLE void OpenMe();
    // Prepares a "Short on last Salary" deduction of that amount for the person whose name the
    // caller put into the name box; nothing is stored until the user saves.
    Q_INVOKABLE void AddMEdeductions(double SHORTamt);
    void Form_Activate() override;

    // The type the next save stores.
    QString chosenType() const { return m_chosenType; }
    QMenu *Mnudel() const { return m_mnudel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LOadcombo4();
    void FindByName();
    void FindByCode();
    void showEmployeePicture(const QString &code);
    void findPlateAndList();
    void OpenDeducTionINFO();
    void typeChosen(const QString &type);
    void OthersChosen();
    void SAVEDEductions();
    void MnuRem_Click();
    void listEntries_MouseUp(int Button, int Shift, float X, float Y);
    void clearTypeOptions();

    std::unique_ptr<Ui::frmEmployeeDeductions> ui;
    QMenu *m_mnudel = nullptr;
    QString m_chosenType; // lives apart from the options: a view option clears them all
    QHash<qint64, DeductionStore::Deduction> m_listed; // by rowid, the tag of its list row
};
