#include "EmployeeStore.h"

#include <QRegularExpression>

namespace EmployeeStore {

namespace {
const QString kTable = QStringLiteral("EmployeeInfo");

std::optional<Employee> first(const QString &column, const QString &value, bool *ok)
{
    const QSqlRecord r = LocalDb::firstRow(kTable, {{column, value}}, ok);
    if (r.isEmpty())
        return std::nullopt;
    return fromRecord(r);
}
} // namespace

Employee fromRecord(const QSqlRecord &r)
{
    const auto t = [&r](const char *column) { return LocalDb::text(r, QLatin1String(column)); };
    Employee e;
    e.rowid = LocalDb::rowidOf(r);
    e.ECode = t("ECode");
    e.EName = t("EName");
    e.EAddress = t("EAddress");
    e.EBdate = t("EBdate");
    e.EAge = t("EAge");
    e.EDEmployed = t("EDEmployed");
    e.EOccupation = t("EOccupation");
    e.EGender = t("EGender");
    e.ECivilStatus = t("ECivilStatus");
    e.ContactNumber = t("ContactNumber");
    return e;
}

LocalDb::Values valuesOf(const Employee &e)
{
    return {{QStringLiteral("ECode"), e.ECode},
            {QStringLiteral("EName"), e.EName},
            {QStringLiteral("EAddress"), e.EAddress},
            {QStringLiteral("EBdate"), e.EBdate},
            {QStringLiteral("EAge"), e.EAge},
            {QStringLiteral("EDEmployed"), e.EDEmployed},
            {QStringLiteral("EOccupation"), e.EOccupation},
            {QStringLiteral("EGender"), e.EGender},
            {QStringLiteral("ECivilStatus"), e.ECivilStatus},
            {QStringLiteral("ContactNumber"), e.ContactNumber}};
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
    QList<Employee> out;
    for (const QSqlRecord &r : LocalDb::selectRows(kTable, {}, ok))
        out.append(fromRecord(r));
    return out;
}

} // namespace EmployeeStore
