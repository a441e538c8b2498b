#pragma once

// The employee and payroll windows over a small local database in a temporary application
// folder, driven as a user would drive them.

#include "AppFolder.h"
#include "ChildHost.h"
#include "EmployeeStore.h"
#include "FormDriver.h"
#include "GridRows.h"
#include "PdfReadback.h"
#include "StyledButton.h"
#include "frmEmployeePatroll.h"
#include "payroll_rules.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPointer>

#include <functional>
#include <map>

namespace PayrollTest {

using LocalDbTest::exec;
using LocalDbTest::insert;
using LocalDbTest::rows;
using LocalDbTest::value;
using V = LocalDb::Values;

inline const QString Period = QStringLiteral("March 1-7, 2026");
inline const QString Earlier = QStringLiteral("February 1-7, 2026");

inline QString todayPrefix()
{
    return PayrollRules::codePrefix(QDate::currentDate());
}

// Two periods (the second current) and two trucks.
inline void seedLists()
{
    insert("DateCover", V{{"CoveredDate", Earlier}, {"Status", "0"}});
    insert("DateCover", V{{"CoveredDate", Period}, {"Status", "1"}});
    insert("TruckPersonel", V{{"PlateNumber", "ABC-123"}, {"Tructype", "10 Wheels"}});
    insert("TruckPersonel", V{{"PlateNumber", "WNG-777"}, {"Tructype", "Wing Van"}});
}

inline void addEmployee(const QString &code, const QString &name, const QString &occupation = QString(),
                        const QString &address = QString())
{
    insert("EmployeeInfo", {{"ECode", code},
                            {"EName", name},
                            {"EOccupation", occupation},
                            {"EAddress", address},
                            {"ContactNumber", QStringLiteral("0917-") + code.right(3)}});
}

// A trip pay row, not paid unless said.
inline void addPay(const QString &name, const QString &amount, const QString &period = Period,
                   const QString &plate = QStringLiteral("ABC-123"), const QString &status = QStringLiteral("1"))
{
    insert("Payrolls", V{{"ECOde", name}, {"Amount", amount}, {"DateTrip", "03/02/2026"}, {"truckNumber", plate},
                         {"coverdate", period}, {"TPO", "Manila"}, {"Particulars", "Abacus Trading   (2)"},
                         {"Cases", "120"}, {"Ptime", "1"}, {"Status", status}});
}

inline void addDeduction(const QString &name, const QString &type, double amount, const QString &period = Period,
                         const QString &status = QStringLiteral("1"))
{
    insert("DeductionsInfo", V{{"DName", name}, {"DDate", "03/03/2026"}, {"DType", type}, {"DAmount", amount},
                               {"Status", status}, {"DateCover", period}});
}

// One column of a table's rows, in stored order.
inline QStringList column(const char *table, const char *col)
{
    QStringList out;
    for (const QSqlRecord &r : rows(table))
        out.append(value(r, col));
    return out;
}

// A picture of that size in a file of any name (PNG content).
inline void writePicture(const QString &path, QSize size, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}
inline QString picturePath(const QString &code)
{
    return EmployeeStore::picturePath(code);
}
inline QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline QStringList pictureFiles()
{
    return QDir(AppFolder::file(QStringLiteral("Database/PICTURES"))).entryList(QDir::Files, QDir::Name);
}

// Stands in for the main window: records what the windows ask of it and makes the windows it is
// asked for by name from the factories given.
class RecordingHost : public ChildHost::Host
{
public:
    RecordingHost() { ChildHost::setHost(this); }
    ~RecordingHost() override
    {
        ChildHost::setHost(nullptr);
        for (const QPointer<QWidget> &w : std::as_const(made))
            delete w.data();
    }
    void AddChild(QWidget *child, bool closeButton) override
    {
        calls.append(QStringLiteral("add ") + child->objectName() + (closeButton ? " closable" : ""));
        child->show();
    }
    void ActivateChild(QWidget *child) override { calls.append(QStringLiteral("activate ") + child->objectName()); }
    void RemoveChild(const QString &formName) override { calls.append(QStringLiteral("remove ") + formName); }
    QPixmap LoadBackground() const override
    {
        QPixmap p(12, 8);
        p.fill(Qt::blue);
        return p;
    }
    quint32 BackColor() const override { return 0x336699; }
    void setSideTabExpanded(int index, bool expanded) override
    {
        calls.append(QStringLiteral("side tab %1 %2").arg(index).arg(expanded ? "expanded" : "collapsed"));
    }
    QWidget *ModuleWindow(const QString &name) override
    {
        for (const QPointer<QWidget> &w : std::as_const(made)) {
            if (w && w->objectName() == name)
                return w;
        }
        const auto factory = factories.find(name);
        if (factory == factories.end())
            return nullptr;
        QWidget *w = factory->second();
        made.append(w);
        return w;
    }
    template <class W>
    W *window() const
    {
        for (const QPointer<QWidget> &w : made) {
            if (auto *typed = qobject_cast<W *>(w.data()))
                return typed;
        }
        return nullptr;
    }

    std::map<QString, std::function<QWidget *()>> factories;
    QList<QPointer<QWidget>> made;
    QStringList calls;
};

// The crew payroll window's tests start from the two periods and trucks, with Juan Cruz, a
// driver, on file.
class CrewFixture : public FormDriver<frmEmployeePatroll>
{
public:
    CrewFixture()
    {
        seedLists();
        addEmployee(QStringLiteral("DRV-001"), QStringLiteral("Juan Cruz"), QStringLiteral("Driver"));
    }
};

} // namespace PayrollTest
