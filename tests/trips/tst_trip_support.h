#pragma once

// A trip entry window over a small local database, driven as a user would drive it.

#include "FormDriver.h"
#include "StyledButton.h"
#include "VbRuntime.h"
#include "frmTrips.h"

#include <QDate>
#include <QListWidget>
#include <QRadioButton>

namespace TripTest {

using LocalDbTest::exec;
using LocalDbTest::insert;
using LocalDbTest::rows;


inline const QString Period = QStringLiteral("March 1-7, 2026");
inline const QString Firm = QStringLiteral("694 QUARLO (Tremo)");

// Master data: two periods (the second current), lists, two trucks, two customers, rates of
// one wage route for two truck types, and two employees.
inline void seed()
{
    using V = LocalDb::Values;
    insert("DateCover", V{{"CoveredDate", "February 1-7, 2026"}, {"Status", "0"}});
    insert("DateCover", V{{"CoveredDate", Period}, {"Status", "1"}});
    for (const char *p : {"694 QUARLO (Tremo)", "Other Firm"})
        insert("Personels", V{{"PersonelsType", p}});
    for (const char *o : {"Manila", "Cebu"})
        insert("Origin", V{{"Originname", o}});
    for (const char *t : {"10 Wheels", "Forward", "Wing Van"})
        insert("TruckWheel", V{{"TruckTypes", t}});
    for (const char *r : {"North Route", "South Route"})
        insert("PointOrigin", V{{"POriginName", r}});
    insert("TruckPersonel", V{{"PlateNumber", "ABC-123"}, {"Tructype", "10 Wheels"}, {"Driver", "Juan Cruz"},
                              {"Helper1", "Pedro Reyes"}, {"Helper2", "Jose Santos"}, {"Perdonels", Firm}});
    insert("TruckPersonel", V{{"PlateNumber", "WNG-777"}, {"Tructype", "Wing Van"}, {"Driver", "Ana Lim"},
                              {"Helper1", "Ben Go"}, {"Helper3", "Carl Uy"}});
    insert("Cwages", V{{"Customer", "Abacus Trading"}, {"Wages", "North Route"}, {"Source", "Depot A"}});
    insert("Cwages", V{{"Customer", "Zeta Foods"}, {"Wages", "South Route"}, {"Source", "Port"}});
    insert("SalariesWages", V{{"POriginCode", "North Route"}, {"TruckTypes", "10 Wheels"}, {"DriverSalary", "800"},
                              {"Helper1", "500"}, {"Helper2", "450"}, {"Helper3", "400"}, {"Helper4", "350"},
                              {"Helper5", "300"}});
    insert("SalariesWages", V{{"POriginCode", "South Route"}, {"TruckTypes", "10 Wheels"}, {"DriverSalary", "900"},
                              {"Helper1", "600"}, {"Helper2", "550"}, {"Helper3", "500"}, {"Helper4", "450"},
                              {"Helper5", "400"}});
    for (const char *e : {"Juan Cruz", "Pedro Reyes", "Jose Santos"})
        insert("EmployeeInfo", V{{"EName", e}});
}

inline QString today()
{
    return Vb::dateText(QDate::currentDate());
}

// The trip entry window over a seeded database in a temporary application folder.
class Fixture : public FormDriver<frmTrips>
{
public:
    explicit Fixture(bool seeded = true)
    {
        if (seeded)
            seed();
    }

    frmTrips &open() { return show(std::make_unique<frmTrips>()); }

    void pressEnter(const char *name) { press(name, Qt::Key_Return); }
    void pressKey(const char *name, Qt::Key key) { press(name, key); }

    // The plate typed and confirmed with Enter (the plate choice).
    void choosePlate(const QString &plate) { type("Combo4", plate, true); }
    // The customer typed and confirmed with Enter (the customer look-up).
    void enterCustomer(const QString &customer) { type("Text9", customer, true); }

    // A trip of ABC-123 (driver and two helpers) saved with Save Trip, which opens the salary panel.
    void saveNewTrip()
    {
        choosePlate(QStringLiteral("ABC-123"));
        type("Combo5", QStringLiteral("Manila"));
        enterCustomer(QStringLiteral("Abacus Trading"));
        type("Text12", QStringLiteral("120"));
        click("StyledButton3");
        QVERIFY(get("sts")->isVisible());
    }
};

} // namespace TripTest
