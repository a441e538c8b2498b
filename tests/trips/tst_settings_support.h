#pragma once

// The settings window over a small local database, driven as a user would drive it.

#include "DataGrid.h"
#include "FormDriver.h"
#include "FormSettings.h"
#include "StyledButton.h"

#include <QListWidget>
#include <QTabWidget>

namespace SettingsTest {

using LocalDbTest::exec;
using LocalDbTest::insert;
using LocalDbTest::rows;
using LocalDbTest::value;

// The lists the window offers: two personnel groups, three truck types, two wage routes,
// one truck and two customers.
inline void seed()
{
    using V = LocalDb::Values;
    for (const char *p : {"694 QUARLO (Tremo)", "Other Firm"})
        insert("Personels", V{{"PersonelsType", p}});
    for (const char *t : {"10 Wheels", "Forward", "Wing Van"})
        insert("TruckWheel", V{{"TruckTypes", t}});
    for (const char *r : {"North Route", "South Route"})
        insert("PointOrigin", V{{"POriginName", r}});
    insert("TruckPersonel", V{{"PlateNumber", "ABC-123"}, {"Tructype", "10 Wheels"}, {"Driver", "Juan Cruz"},
                              {"Helper1", "Pedro Reyes"}, {"TotalPerson", 2}, {"Perdonels", "Other Firm"}});
    insert("Cwages", V{{"Customer", "Abacus Trading"}, {"Wages", "North Route"}, {"Source", "Virenta"}});
    insert("Cwages", V{{"Customer", " Zeta Foods  "}, {"Wages", " South Route "}, {"Source", "Others"}});
}

class Fixture : public FormDriver<FormSettings>
{
public:
    explicit Fixture(bool seeded = true)
    {
        if (seeded)
            seed();
    }

    FormSettings &open(int tab = 0)
    {
        auto w = std::make_unique<FormSettings>();
        w->showTab(tab);
        return show(std::move(w));
    }

    QListWidget *list() const { return get<QListWidget>("List1"); }
    DataGrid *grid() const { return get<DataGrid>("listEntries"); }
    void choose(const char *name, const QString &entry) { chooseWithMouse(name, entry); }
    // Clicks a row of the customers grid.
    void clickRow(int row)
    {
        DataGrid *g = grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(g->ColLeft(0) + 20, g->RowTop(row) + g->RowHeightPx() / 2));
    }
};

} // namespace SettingsTest
