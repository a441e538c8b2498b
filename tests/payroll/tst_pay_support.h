#pragma once

// The crew and office payroll windows over a small local database in a temporary application
// folder.

#include "FormDriver.h"
#include "StyledButton.h"

#include <QProcess>

namespace PayTest {

using LocalDbTest::exec;
using LocalDbTest::insert;
using LocalDbTest::rows;
using LocalDbTest::value;
using V = LocalDb::Values;

inline const QString Period = QStringLiteral("March 1-7, 2026");
inline const QString Earlier = QStringLiteral("February 1-7, 2026");

// Two periods (the second current) and two trucks.
inline void seedLists()
{
    insert("DateCover", V{{"CoveredDate", Earlier}, {"Status", "0"}});
    insert("DateCover", V{{"CoveredDate", Period}, {"Status", "1"}});
    insert("TruckPersonel", V{{"PlateNumber", "ABC-123"}, {"Tructype", "10 Wheels"}});
    insert("TruckPersonel", V{{"PlateNumber", "WNG-777"}, {"Tructype", "Wing Van"}});
}

inline void addEmployee(const QString &code, const QString &name, const QString &occupation)
{
    insert("EmployeeInfo", V{{"ECode", code}, {"EName", name}, {"EOccupation", occupation}});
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

// The text of a PDF file, laid out as printed, and its number of pages.
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace PayTest
