#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What the main window puts on its ribbon and quick-launch list, and which child window each
// ribbon command opens.
namespace ShellRibbon {

struct Tab
{
    QString id;
    QString caption;
};

struct Category
{
    QString id;
    QString tab;
    QString caption;
};

struct Button
{
    QString id;
    QString category;
    QString caption;
    int picture; // 1-based index into the ribbon's image list
    QString toolTip;
};

// In the order they are added.
const std::vector<Tab> &tabs();
const std::vector<Category> &categories();
const std::vector<Button> &buttons();

// Ribbon commands by numeric id.
enum Command {
    TripEntry = 0, TripStatus = 1, TripManage = 2, EmployeeRegistration = 3, EmployeeDeductions = 4,
    ManageEmployees = 5, LogOff = 6, CloseApplication = 7, CrewPayroll = 8, OfficePayroll = 9,
    Adjustments = 10, TripExpenseReport = 11, PayrollReport = 12, TruckPersonnels = 13, Salaries = 14,
    Customers = 15, ThemeBlack = 16, ThemeBlue = 17, ThemeSilver = 18, Help = 19, About = 20,
    WarehouseOptions = 21, SqlConnection = 22, GinList = 23, GrnList = 24
};

// A command that opens a module window as a child.
struct ChildCommand
{
    int id;
    QString window;       // the window's name (class and objectName)
    bool closeButton;     // its tab shows a close image
    bool sideTab;         // the third side tab is given its fixed height after opening
    QStringList controls; // controls that also take the ribbon's back colour, in this order
    int settingsTab;      // tab of the master data window to select, -1 for none
};

// The child command of an id, nullptr when the id opens no child.
const ChildCommand *childCommand(int id);

// Quick-launch entries: key, text and the ribbon command run (-1: the office payroll window
// opened as it is).
struct QuickLaunch
{
    QString key;
    QString text;
    int command;
};
const std::vector<QuickLaunch> &quickLaunch();

} // namespace ShellRibbon
