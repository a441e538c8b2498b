#pragma once

// Drives a window of the trucking side as a user would: finds its controls by name, types,
// presses keys, clicks, answers message boxes through the scripted responder, and reads the
// local database of a temporary application folder.

#include "Dialogs.h"
#include "Functions.h"
#include "LocalDb.h"
#include "TestSupport.h"
#include "VbColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace LocalDbTest {

inline void insert(const char *table, const LocalDb::Values &values)
{
    QVERIFY(LocalDb::insertRow(QLatin1String(table), values) > 0);
}

inline QList<QSqlRecord> rows(const char *table)
{
    return LocalDb::selectRows(QLatin1String(table));
}

inline QString value(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString();
}

// Runs a statement on the local database (test set-up: triggers that make a write fail, odd rows).
inline void exec(const QString &sql)
{
    QSqlQuery q(LocalDb::database());
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

// The storage type SQLite gives the column of the table's first row ("integer", "text", "null").
inline QString storedType(const char *table, const char *column)
{
    const QList<QSqlRecord> r = LocalDb::query(QStringLiteral("SELECT typeof(%1) FROM %2 LIMIT 1")
                                                   .arg(QLatin1String(column), QLatin1String(table)));
    return r.isEmpty() ? QString() : r.first().value(0).toString();
}

} // namespace LocalDbTest

template <class Window>
class FormDriver
{
public:
    FormDriver() { Functions::bNoAutoComplete = false; }
    virtual ~FormDriver()
    {
        window.reset();
        LocalDb::close();
    }

    // Shows a new window and waits until it is active.
    Window &show(std::unique_ptr<Window> w)
    {
        window = std::move(w);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
        return *window;
    }

    template <class T = QWidget>
    T *get(const char *name) const
    {
        T *w = window->template findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return get<QComboBox>(name); }
    QLabel *label(const char *name) const { return get<QLabel>(name); }

    // What a box or label shows.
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
    // The entries of a combo box's list.
    QStringList items(const char *name) const
    {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i)
            out.append(combo(name)->itemText(i));
        return out;
    }
    // The selected part of a box's text.
    QString selected(const char *name) const
    {
        QWidget *w = get(name);
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->lineEdit()->selectedText();
        return qobject_cast<QLineEdit *>(w)->selectedText();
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
            QTest::keyClicks(w, value); // typing replaces the selected text
        if (enter)
            press(name, Qt::Key_Return);
    }
    void press(const char *name, Qt::Key key) { QTest::keyClick(get(name), key); }
    void click(const char *name)
    {
        QWidget *w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    // Picks an entry of a combo box's list, as a click in its drop-down does.
    void choose(const char *name, const QString &entry)
    {
        QComboBox *c = combo(name);
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Picks an entry in a combo box's drop-down list with the mouse.
    void chooseWithMouse(const char *name, const QString &entry)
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

    QStringList messages() const { return responder.messages(); }
    Platform::DialogRecord lastMessage() const { return responder.records(Platform::DialogRecord::Message).last(); }

    TestSupport::TempAppFolder app;
    Platform::ScriptedResponder responder;
    std::unique_ptr<Window> window;
};
