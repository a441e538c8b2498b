/*
 * Holds the static tables the main window builds its ribbon from. Categories point to a tab by its
 * id text, and buttons point to a category by id and carry a 1-based picture and a tooltip.
 * childCommand maps a command id to the child window it opens and how that window is dressed.
 * quickLaunch lists short keys that run ribbon commands. Each table is a function-local static
 * built on the first call and returned by reference, so every caller shares one instance for the
 * life of the program.
 */
#include "shell_ribbon.h"

namespace ShellRibbon {

namespace {
// kAboutTip is shared by ABOUT and every button of the Movements and Options categories;
// kPayrollTip is shared by both payroll buttons.
const QString kAboutTip = QStringLiteral("Show the author and the credits who make this program successful");
const QString kPayrollTip = QStringLiteral("View and Print employee payroll");
} // namespace

const std::vector<Tab> &tabs()
{
    // Tab ids are the texts "1" to "6", and a Category's tab field must equal one of them.
    static const std::vector<Tab> t = {
        {QStringLiteral("1"), QStringLiteral("Transactions")}, {QStringLiteral("2"), QStringLiteral("Payroll")},
        {QStringLiteral("3"), QStringLiteral("Reports")},      {QStringLiteral("4"), QStringLiteral("Settings")},
        {QStringLiteral("5"), QStringLiteral("Help")},         {QStringLiteral("6"), QStringLiteral("WMS")},
    };
    return t;
}

const std::vector<Category> &categories()
{
    // The second field is the owning tab's id; for example category "10", Options, sits on tab
    // "6", WMS.
    static const std::vector<Category> c = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Trip Ticket")},
        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("Employee Records")},
        {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("Exit Application")},
        {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("Payrolls and Salaries")},
        {QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("Trip Ticket")},
        {QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("Configurations")},
        {QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("Themes")},
        {QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("Help")},
        {QStringLiteral("9"), QStringLiteral("6"), QStringLiteral("Movements")},
        {QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("Options")},
    };
    return c;
}

const std::vector<Button> &buttons()
{
    // Each button id is the text of its Command value, for example "13" for TruckPersonnels. The
    // second field is the owning category. Buttons are added in this listed order, so "23" and
    // "24" come before "21" and "22". Picture 16 is shared by CUSTOMERS, GRNList and SQL.
    static const std::vector<Button> b = {
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("ENTRY"), 3, QStringLiteral("Entry of all trips for every trucks")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("STATUS"), 2, QStringLiteral("View all trip status of every trukcs")},
        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("MANAGE"), 1, QStringLiteral("Manage trip records by trucks")},
        {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("REGISTRATION"), 4, QStringLiteral("Entry of new employee records")},
        {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("DEDUCTIONS"), 8, QStringLiteral("Entry of employee deductions")},
        {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("MANAGE"), 5, QStringLiteral("Manage employee records")},
        {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("LOG OFF"), 6, QStringLiteral("Log off user")},
        {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("CLOSE"), 7, QStringLiteral("Close this application")},
        {QStringLiteral("8"), QStringLiteral("4"), QStringLiteral("EMPLOYEE"), 9, kPayrollTip},
        {QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("OFFICE PERSONNEL"), 10, kPayrollTip},
        {QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("ADJUSTMENTS"), 11, QStringLiteral("Edit and adjust employee payroll")},
        {QStringLiteral("11"), QStringLiteral("5"), QStringLiteral("TRIP EXPENSE"), 12, QStringLiteral("View the expense report for every trucks")},
        {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("PAYROLL"), 13, QStringLiteral("View the employee payroll amount")},
        {QStringLiteral("13"), QStringLiteral("6"), QStringLiteral("TRUCK PERSONNELS"), 14, QStringLiteral("View every truck personnels")},
        {QStringLiteral("14"), QStringLiteral("6"), QStringLiteral("SALARIES"), 15, QStringLiteral("View salaries and wages")},
        {QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("CUSTOMERS"), 16, QStringLiteral("View customers and wages")},
        {QStringLiteral("16"), QStringLiteral("7"), QStringLiteral("BLACK"), 17, QStringLiteral("Change themes to color black")},
        {QStringLiteral("17"), QStringLiteral("7"), QStringLiteral("BLUE"), 18, QStringLiteral("Change themes to color blue")},
        {QStringLiteral("18"), QStringLiteral("7"), QStringLiteral("SELVER"), 19, QStringLiteral("Change themes to color selver")},
        {QStringLiteral("19"), QStringLiteral("8"), QStringLiteral("HELP"), 20, QStringLiteral("Show the help options about this application")},
        {QStringLiteral("20"), QStringLiteral("8"), QStringLiteral("ABOUT"), 21, kAboutTip},
        {QStringLiteral("23"), QStringLiteral("9"), QStringLiteral("GINList"), 23, kAboutTip},
        {QStringLiteral("24"), QStringLiteral("9"), QStringLiteral("GRNList"), 16, kAboutTip},
        {QStringLiteral("21"), QStringLiteral("10"), QStringLiteral("Options"), 22, kAboutTip},
        {QStringLiteral("22"), QStringLiteral("10"), QStringLiteral("SQL"), 16, kAboutTip},
    };
    return b;
}

const ChildCommand *childCommand(int id)
{
    // Only ids listed here open a child, so LogOff, CloseApplication, the themes, Help, About,
    // SqlConnection and GrnList return nullptr. Three commands open the same FormSettings window
    // and differ only in settingsTab: 0, 1 and 2, the same numbers as FormSettings::Tab. Only
    // WarehouseOptions and GinList show a close image on their tab.
    static const std::vector<ChildCommand> commands = {
        {TripEntry, QStringLiteral("frmTrips"), false, false, {}, -1},
        {TripStatus, QStringLiteral("frmTripStatus"), false, false,
         {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Picture1"), QStringLiteral("Check1"),
          QStringLiteral("Check2")}, -1},
        {EmployeeRegistration, QStringLiteral("frmEmployeeEntry"), false, false, {}, -1},
        {EmployeeDeductions, QStringLiteral("frmEmployeeDeductions"), false, false,
         {QStringLiteral("Option1"), QStringLiteral("Option3"), QStringLiteral("Option4"), QStringLiteral("Option5"),
          QStringLiteral("Option6"), QStringLiteral("Option7"), QStringLiteral("Option8"), QStringLiteral("Option9")}, -1},
        {ManageEmployees, QStringLiteral("frmManageEmployee"), false, true, {}, -1},
        {CrewPayroll, QStringLiteral("frmEmployeePatroll"), false, true, {}, -1},
        {OfficePayroll, QStringLiteral("FormPAY"), false, true, {}, -1},
        {TripExpenseReport, QStringLiteral("frmTripReport"), false, false,
         {QStringLiteral("Picture1"), QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Check1"),
          QStringLiteral("Check2"), QStringLiteral("Frame1"), QStringLiteral("Frame2"), QStringLiteral("Frame3"),
          QStringLiteral("Frame4")}, -1},
        {PayrollReport, QStringLiteral("frmPayrollReport"), false, true,
         {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"), QStringLiteral("Frame1"),
          QStringLiteral("Frame2"), QStringLiteral("Frame3")}, -1},
        {TruckPersonnels, QStringLiteral("FormSettings"), false, false, {}, 0},
        {Salaries, QStringLiteral("FormSettings"), false, false, {}, 1},
        {Customers, QStringLiteral("FormSettings"), false, false, {}, 2},
        {WarehouseOptions, QStringLiteral("frmOptions"), true, false, {QStringLiteral("SSTab1")}, -1},
        {GinList, QStringLiteral("frmGINList"), true, false, {}, -1},
    };
    // A linear search over the table; each id appears once, so the first match is the only one.
    for (const ChildCommand &c : commands) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

const std::vector<QuickLaunch> &quickLaunch()
{
    // Each command value is a Command id that childCommand can look up, except About's -1. "Sett"
    // runs TruckPersonnels and so opens FormSettings on its first tab.
    static const std::vector<QuickLaunch> q = {
        {QStringLiteral("EmR"), QStringLiteral("Employee Registration"), EmployeeRegistration},
        {QStringLiteral("EmD"), QStringLiteral("Employee Deductions"), EmployeeDeductions},
        {QStringLiteral("TrE"), QStringLiteral("Trip Entry"), TripEntry},
        {QStringLiteral("TrERep"), QStringLiteral("Trip Expense Reports"), TripExpenseReport},
        {QStringLiteral("EmPay"), QStringLiteral("Payrolls"), CrewPayroll},
        {QStringLiteral("PReP"), QStringLiteral("Payroll Reports"), PayrollReport},
        {QStringLiteral("Rank"), QStringLiteral("Manage Employee Records"), ManageEmployees},
        {QStringLiteral("Sett"), QStringLiteral("System Settings"), TruckPersonnels},
        {QStringLiteral("About"), QStringLiteral("About the Author"), -1},
    };
    return q;
}

} // namespace ShellRibbon
