#pragma once

#include <QString>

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

} // namespace BillingStore
