#pragma once

#include "LocalDb.h"

#include <QByteArray>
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

// A code names a file: only letters, digits and '-' (no path separators, no "..").
bool isValidCode(const QString &code);

// The first employee with that code or name (compared ignoring case, as given); *ok is false
// when the table could not be read.
std::optional<Employee> findByCode(const QString &code, bool *ok = nullptr);
std::optional<Employee> findByName(const QString &name, bool *ok = nullptr);
// Every employee, in stored order.
QList<Employee> all(bool *ok = nullptr);

// The first employee with that code and that name (both compared ignoring case, as given).
std::optional<Employee> findByCodeAndName(const QString &code, const QString &name, bool *ok = nullptr);

// The picture file of an employee, "Database/PICTURES/<code>.pic" (for a valid code only), and
// the placeholder shown for an employee without one, "Database/PICTURES/NULL.pic".
QString picturePath(const QString &code);
QString placeholderPicturePath();

// The first code made of the prefix and a counter of at least four digits, counting from 1, that
// no employee bears. Empty, with *ok false, when the codes could not be read.
QString nextFreeCode(const QString &prefix, bool *ok = nullptr);

// Stores an employee together with its picture file (the bytes of a picture file; none when
// empty): the first row with the employee's code is edited (its code stays and names the
// picture file, whatever the case of the code given), or a row is added
// when there is none. Row and picture are written together: when either fails nothing changes
// and *error says what failed. The code must be valid.
bool save(const Employee &e, const QByteArray &picture, QString *error = nullptr);

// Deletes the row of an employee found before (the picture file stays), only while it still
// bears the code and name it was found with: another copy of the program may have deleted it
// and added an employee that took over its rowid. Missing: it is no longer that employee.
LocalDb::Removal remove(const Employee &found);

// Gives every employee, in stored order, the prefix followed by its place as a five-digit
// counter, and renames each picture file after the new code. All or nothing: on a failure the
// codes and the files stay as they were and *error names the file that could not be renamed.
// A file that a deleted employee left under one of the new codes is removed, so that it never
// becomes the picture of another employee.
bool renumber(const QString &prefix, QString *error = nullptr);

} // namespace EmployeeStore
