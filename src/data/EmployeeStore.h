#pragma once

#include "LocalDb.h"

#include <QList>
#include <QString>

#include <optional>

// Employees (EmployeeInfo). The name is the key by which every payroll and deduction table
// finds the person; the code also names the employee's picture file.
namespace EmployeeStore {

struct Employee
{
    qint64 rowid = 0;
    QString ECode, EName, EAddress, EBdate, EAge, EDEmployed, EOccupation, EGender, ECivilStatus, ContactNumber;

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("ECode"), row.ECode);
        f(QStringLiteral("EName"), row.EName);
        f(QStringLiteral("EAddress"), row.EAddress);
        f(QStringLiteral("EBdate"), row.EBdate);
        f(QStringLiteral("EAge"), row.EAge);
        f(QStringLiteral("EDEmployed"), row.EDEmployed);
        f(QStringLiteral("EOccupation"), row.EOccupation);
        f(QStringLiteral("EGender"), row.EGender);
        f(QStringLiteral("ECivilStatus"), row.ECivilStatus);
        f(QStringLiteral("ContactNumber"), row.ContactNumber);
    }
};

Employee fromRecord(const QSqlRecord &r);
// Every column but the rowid, in table order.
LocalDb::Values valuesOf(const Employee &e);

// A code names a file: only letters, digits and '-' (no path separators, no "..").
bool isValidCode(const QString &code);

// The first employee with that code or name (compared ignoring case, as given); *ok is false
// when the table could not be read.
std::optional<Employee> findByCode(const QString &code, bool *ok = nullptr);
std::optional<Employee> findByName(const QString &name, bool *ok = nullptr);
// Every employee, in stored order.
QList<Employee> all(bool *ok = nullptr);

} // namespace EmployeeStore
