#pragma once

#include "ChildHostWindow.h"

#include <memory>

namespace Ui {
class frmManageEmployee;
}

class QMenu;

// The employee manager ("Manage Employee"): every employee in a list, with a popup that opens
// the entry, deductions and crew payroll windows for the employee of the current row. A child
// of the main window, opened by the ribbon's MANAGE button of the employee records; the third
// side tab stays open while it is the active child.
class frmManageEmployee : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmManageEmployee(QWidget *parent = nullptr);
    ~frmManageEmployee() override;

    // Fills the list anew (the entry window calls it after every save).
    void LSTREF();
    // The main window keeps its third side tab open while this window is active.
    Q_INVOKABLE bool Form_CanManageEmployee() const { return true; }
    void Form_Activate() override;

    QMenu *MnuFile() const { return m_mnuFile; }

protected:
    void Form_Unload() override;

private:
    void fillList();
    void updateCounter();
    void listEntries_MouseUp(int Button, int Shift, float X, float Y);
    void mnuRefList_Click();
    // The trimmed name of the current row; empty when no row is current.
    QString currentName() const;
    void mnuVinfo_Click();
    void mnuVEdec_Click();
    void mnuVEP_Click();

    std::unique_ptr<Ui::frmManageEmployee> ui;
    QMenu *m_mnuFile = nullptr;
};
