#include "EmployeeStore.h"

#include "RowMapping.h"

#include <QRegularExpression>

namespace EmployeeStore {

namespace {
const QString kTable = QStringLiteral("EmployeeInfo");

std::optional<Employee> first(const QString &column, const QString &value, bool *ok)
{
    return LocalDb::fromFirst<Employee>(LocalDb::firstRow(kTable, {{column, value}}, ok));
}
} // namespace

Employee fromRecord(const QSqlRecord &r)
{
    return LocalDb::fromRecord<Employee>(r);
}

LocalDb::Values valuesOf(const Employee &e)
{
    return LocalDb::valuesOf(e);
}

bool isValidCode(const QString &code)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9-]+$"));
    return allowed.match(code).hasMatch();
}

std::optional<Employee> findByCode(const QString &code, bool *ok)
{
    return first(QStringLiteral("ECode"), code, ok);
}

std::optional<Employee> findByName(const QString &name, bool *ok)
{
    return first(QStringLiteral("EName"), name, ok);
}

QList<Employee> all(bool *ok)
{
    return LocalDb::fromRecords<Employee>(LocalDb::selectRows(kTable, {}, ok));
}

} // namespace EmployeeStore
