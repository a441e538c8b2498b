#pragma once

// The settings window over a small local database, driven as a user would drive it.

#include "DataGrid.h"
#include "Dialogs.h"
#include "FormSettings.h"
#include "Functions.h"
#include "StyledButton.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace SettingsTest {

inline void insert(const char *table, const Functions::Values &values)
{
    QVERIFY(Functions::insertRow(QLatin1String(table), values) > 0);
}

inline QList<QSqlRecord> rows(const char *table)
{
    return Functions::selectRows(QLatin1String(table));
}

inline QString value(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString();
}

// Runs a statement on the local database (triggers that make a write fail).
inline void exec(const QString &sql)
{
    QSqlQuery q(Functions::dbPayroll());
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

// The lists the window offers: two personnel groups, three truck types, two wage routes,
// one truck and two customers.
inline void seed()
{
    using V = Functions::Values;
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

class Fixture
{
public:
    explicit Fixture(bool seeded = true)
    {
        Functions::bNoAutoComplete = false;
        if (seeded)
            seed();
    }
    ~Fixture()
    {
        window.reset();
        Functions::closeDatabase();
    }

    FormSettings &open(int tab = 0)
    {
        window = std::make_unique<FormSettings>();
        window->showTab(tab);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("settings window not active");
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
    QListWidget *list() const { return get<QListWidget>("List1"); }
    DataGrid *grid() const { return get<DataGrid>("listEntries"); }
    QString text(const char *name) const
    {
        QWidget *w = get(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        return QString();
    }
    QStringList items(const char *name) const
    {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i)
            out.append(combo(name)->itemText(i));
        return out;
    }
    bool hasFocus(const char *name) const { return QApplication::focusWidget() == get(name); }
    // The selected part of a box's text.
    QString selected(const char *name) const
    {
        QWidget *w = get(name);
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->lineEdit()->selectedText();
        return qobject_cast<QLineEdit *>(w)->selectedText();
    }

    // Clicks into a box and replaces its text by typing.
    void type(const char *name, const QString &value)
    {
        QWidget *w = get(name);
        w->setFocus(Qt::MouseFocusReason);
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->selectAll();
        else
            qobject_cast<QLineEdit *>(w)->selectAll();
        if (value.isEmpty())
            QTest::keyClick(w, Qt::Key_Delete);
        else
            QTest::keyClicks(w, value); // typing replaces the selected text
    }
    void press(const char *name, Qt::Key key) { QTest::keyClick(get(name), key); }
    void click(const char *name)
    {
        QWidget *w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    // Picks an entry in a combo box's drop-down list with the mouse.
    void choose(const char *name, const QString &entry)
    {
        QComboBox *c = combo(name);
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        c->showPopup();
        QAbstractItemView *view = c->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex index = view->model()->index(i, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        QTRY_VERIFY(!view->isVisible());
    }
    // Clicks a row of the customers grid.
    void clickRow(int row)
    {
        DataGrid *g = grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(g->ColLeft(0) + 20, g->RowTop(row) + g->RowHeightPx() / 2));
    }

    QStringList messages() const { return responder.messages(); }
    Platform::DialogRecord lastMessage() const { return responder.records(Platform::DialogRecord::Message).last(); }

    TestSupport::TempAppFolder app;
    Platform::ScriptedResponder responder;
    std::unique_ptr<FormSettings> window;
};

} // namespace SettingsTest
