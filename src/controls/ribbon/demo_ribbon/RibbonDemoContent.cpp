/*
 * Fills a KXVRibbon from three constant tables, turning each Latin-1 literal into a QString. Tabs
 * are added first, then categories that name their tab by id, then buttons that name their
 * category by id. In that order, every tab or category id that a later row refers to has already
 * been added. Rows within each table are added in the order they are listed.
 */
#include "RibbonDemoContent.h"

#include "KXVRibbon.h"

void addMainWindowContent(KXVRibbon &ribbon)
{
    // Each row holds a tab id and a caption.
    const char *const tabs[][2] = {{"1", "Transactions"}, {"2", "Payroll"}, {"3", "Reports"},
                                   {"4", "Settings"},     {"5", "Help"},    {"6", "WMS"}};
    for (const auto &t : tabs)
        ribbon.AddTab(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));

    // Each row holds a category id, the id of its tab and a caption. Every category is added with
    // false as the last argument.
    const char *const cats[][3] = {
        {"1", "1", "Trip Ticket"},  {"2", "1", "Employee Records"}, {"3", "1", "Exit Application"},
        {"4", "2", "Payrolls and Salaries"}, {"5", "3", "Trip Ticket"}, {"6", "4", "Configurations"},
        {"7", "4", "Themes"},       {"8", "5", "Help"},             {"9", "6", "Movements"},
        {"10", "6", "Options"}};
    for (const auto &c : cats)
        ribbon.AddCat(QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2]), false);

    // One button row: its own id, its category id, the caption, a picture number passed on as it
    // stands, and the tooltip.
    struct B
    {
        const char *id, *cat, *caption;
        int picture;
        const char *tip;
    };
    // Tooltip shared by the last four rows.
    const char *const about = "Show the author and the credits who make this program successful";
    // The last four ids run 23, 24, 21, 22. They are added as listed, not in numeric order.
    const B buttons[] = {
        {"0", "1", "ENTRY", 3, "Entry of all trips for every trucks"},
        {"1", "1", "STATUS", 2, "View all trip status of every trukcs"},
        {"2", "1", "MANAGE", 1, "Manage trip records by trucks"},
        {"3", "2", "REGISTRATION", 4, "Entry of new employee records"},
        {"4", "2", "DEDUCTIONS", 8, "Entry of employee deductions"},
        {"5", "2", "MANAGE", 5, "Manage employee records"},
        {"6", "3", "LOG OFF", 6, "Log off user"},
        {"7", "3", "CLOSE", 7, "Close this application"},
        {"8", "4", "EMPLOYEE", 9, "View and Print employee payroll"},
        {"9", "4", "OFFICE PERSONNEL", 10, "View and Print employee payroll"},
        {"10", "4", "ADJUSTMENTS", 11, "Edit and adjust employee payroll"},
        {"11", "5", "TRIP EXPENSE", 12, "View the expense report for every trucks"},
        {"12", "5", "PAYROLL", 13, "View the employee payroll amount"},
        {"13", "6", "TRUCK PERSONNELS", 14, "View every truck personnels"},
        {"14", "6", "SALARIES", 15, "View salaries and wages"},
        {"15", "6", "CUSTOMERS", 16, "View customers and wages"},
        {"16", "7", "BLACK", 17, "Change themes to color black"},
        {"17", "7", "BLUE", 18, "Change themes to color blue"},
        {"18", "7", "SELVER", 19, "Change themes to color selver"},
        {"19", "8", "HELP", 20, "Show the help options about this application"},
        {"20", "8", "ABOUT", 21, "Show the author and the credits who make this program successful"},
        {"23", "9", "GINList", 23, about},
        {"24", "9", "GRNList", 16, about},
        {"21", "10", "Options", 22, about},
        {"22", "10", "SQL", 16, about},
    };
    // Each button is added with false between the picture number and the tooltip.
    for (const B &b : buttons)
        ribbon.AddButton(QString::fromLatin1(b.id), QString::fromLatin1(b.cat), QString::fromLatin1(b.caption),
                         b.picture, false, QString::fromLatin1(b.tip));
}
