#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Billed trips (Billings), filled outside the program and only read here. The columns keep
// their old names: Phealth is the gate pass number, Loans the trip date, SSS the plate,
// Advances the customer, ECOde the number of cases and Status the billing reference.
namespace BillingStore {

struct Billing
{
    qint64 rowid = 0;
    QString Phealth, Loans, SSS, Advances, ECOde, Status;

    template <class Row, class F>
    static void columns(Row &row, F &&f)
    {
        f(QStringLiteral("Phealth"), row.Phealth);
        f(QStringLiteral("Loans"), row.Loans);
        f(QStringLiteral("SSS"), row.SSS);
        f(QStringLiteral("Advances"), row.Advances);
        f(QStringLiteral("ECOde"), row.ECOde);
        f(QStringLiteral("Status"), row.Status);
    }
};

// The first billed trip of that gate pass number; *ok is false when the table could not be read.
std::optional<Billing> find(const QString &gatePass, bool *ok = nullptr);

// The billed trips of the given day texts (Loans), day by day in the order given and, within a
// day, in stored order; with a plate only that truck's (SSS, ignoring case, as given).
QList<Billing> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok = nullptr);
// For each given gate pass number, in the order given, the billing reference (Status) of the
// first billed trip of that gate pass (Phealth, ignoring case); none when it was not billed.
// The table is read once.
QList<std::optional<QString>> references(const QStringList &gatePasses, bool *ok = nullptr);

} // namespace BillingStore
