#pragma once

#include "ChildHostWindow.h"

#include <QList>

#include <memory>

namespace Ui {
class frmEmployeeEntry;
}
namespace EmployeeStore {
struct Employee;
}

class QLineEdit;

// The employee register ("Employee Entry"): one employee at a time with its picture, a new code
// made from today's date, search by code or by name, save, delete and renumbering. A child of
// the main window, opened by the ribbon's REGISTRATION button and by the employee manager.
class frmEmployeeEntry : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmEmployeeEntry(QWidget *parent = nullptr);
    ~frmEmployeeEntry() override;

    // Looks up the employee whose name the caller put into the name box.
    Q_INVOKABLE void OpenMe();
    // Made the active child: the code box takes the focus.
    void Form_Activate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ButIDGen_Click();
    void ButNew_Click();
    void ButSearch_Click();
    void ButSave_Click();
    void ButDelete_Click();
    void Command1_Click();
    void Image1_Click();
    void SearchByCode();
    void SearchByName();
    bool handleEnter(QObject *watched);
    // Empties the name, address, birth date, age and date-employed boxes and the three combo boxes.
    void emptyFields();
    void showEmployee(const EmployeeStore::Employee &e);
    void loadEmployeePicture(const QString &code);
    void showPlaceholderFile();

    std::unique_ptr<Ui::frmEmployeeEntry> ui;
    QList<QWidget *> m_highlighted; // boxes that turn light yellow and bold while focused
};
