#pragma once

// A trip entry window over a small local database, driven as a user would drive it.

#include "Dialogs.h"
#include "Functions.h"
#include "StyledButton.h"
#include "TestSupport.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "frmTrips.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace TripTest {

inline const QString Period = QStringLiteral("March 1-7, 2026");
inline const QString Firm = QStringLiteral("694 QUARLO (Tremo)");

inline void insert(const char *table, const Functions::Values &values)
{
    QVERIFY(Functions::insertRow(QLatin1String(table), values) > 0);
}

// Master data: two periods (the second current), lists, two trucks, two customers, rates of
// one wage route for two truck types, and two employees.
inline void seed()
{
    using V = Functions::Values;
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

// Runs a statement on the local database (test set-up: triggers, odd rows).
inline void exec(const QString &sql)
{
    QSqlQuery q(Functions::dbPayroll());
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

inline QList<QSqlRecord> rows(const char *table)
{
    return Functions::selectRows(QLatin1String(table));
}

// The trip entry window over a seeded database in a temporary application folder.
class Fixture
{
public:
    explicit Fixture(bool seeded = true)
    {
        if (seeded)
            seed();
    }
    ~Fixture()
    {
        window.reset();
        Functions::closeDatabase();
    }

    frmTrips &open()
    {
        window = std::make_unique<frmTrips>();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("trip entry window not active");
        return *window;
    }

    template <class T = QWidget>
    T *get(const char *name) const
    {
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return get<QComboBox>(name); }
    QLabel *label(const char *name) const { return get<QLabel>(name); }
    QString text(const char *name) const
    {
        QWidget *w = get(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            return t->toPlainText();
        return QString();
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    bool hasFocus(const char *name) const { return focused() == get(name); }
    quint32 backColor(const char *name) const { return VbColor::fromColor(get(name)->palette().color(QPalette::Base)); }

    // Clicks into a box, replaces its text by typing, and optionally presses Enter.
    void type(const char *name, const QString &value, bool enter = false)
    {
        QWidget *w = get(name);
        w->setFocus(Qt::MouseFocusReason);
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->selectAll();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
        if (value.isEmpty())
            QTest::keyClick(w, Qt::Key_Delete);
        else
            QTest::keyClicks(w, value);
        if (enter)
            pressEnter(name);
    }
    void pressEnter(const char *name) { QTest::keyClick(get(name), Qt::Key_Return); }
    void pressKey(const char *name, Qt::Key key) { QTest::keyClick(get(name), key); }
    void click(const char *name)
    {
        QWidget *w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    // Picks an entry of a combo box's list, as a click in the drop-down does.
    void choose(const char *name, const QString &entry)
    {
        QComboBox *c = combo(name);
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }

    // The plate typed and confirmed with Enter (the plate choice).
    void choosePlate(const QString &plate) { type("Combo4", plate, true); }
    // The customer typed and confirmed with Enter (the customer look-up).
    void enterCustomer(const QString &customer) { type("Text9", customer, true); }

    TestSupport::TempAppFolder app;
    Platform::ScriptedResponder responder;
    std::unique_ptr<frmTrips> window;
};

} // namespace TripTest
