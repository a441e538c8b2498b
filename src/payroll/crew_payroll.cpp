/*
 * Computes one crew member's pay for a period. compute walks the person's pay rows from
 * PayRowStore, making one trip line each with a truck type looked up in a plate table. It then
 * sums the person's deductions from DeductionStore into six groups. loadTruckTypes builds that
 * plate table so one copy can be passed to every compute. settle marks the period paid, and
 * groupText and totalText format the figures.
 */
#include "crew_payroll.h"

#include "DeductionStore.h"
#include "Money.h"
#include "PayRowStore.h"
#include "TruckStore.h"
#include "VbRuntime.h"

#include <QHash>

#include <optional>

namespace CrewPayroll {

TruckTypeTable loadTruckTypes()
{
    TruckTypeTable table;
    for (const TruckStore::Truck &t : TruckStore::all())
        table.append({t.PlateNumber, t.Tructype});
    // The table always ends in two empty entries, which an empty plate matches.
    table.append(TruckType{});
    table.append(TruckType{});
    return table;
}

Group groupOf(const QString &DType)
{
    // Matches are exact and case-sensitive. Any other text, such as sss, counts under Others.
    if (DType == QStringLiteral("SSS"))
        return SSS;
    if (DType == QStringLiteral("P-Health"))
        return PHealth;
    if (DType == QStringLiteral("Advance"))
        return Advances;
    if (DType == QStringLiteral("Shortage"))
        return Shortages;
    if (DType == QStringLiteral("Loans"))
        return Loans;
    return Others;
}

QString Payroll::status() const
{
    // No pay rows gives No Account. Rows with none marked paid give an empty text.
    if (!hasRows)
        return QStringLiteral("No Account");
    return paid ? QStringLiteral("PAID") : QString();
}

QString Payroll::tripCount() const
{
    return QStringLiteral("Total Trips: ") + QString::number(trips.size());
}

Payroll compute(const QString &name, const QString &period, const TruckTypeTable &types)
{
    Payroll p;
    const QString who = Vb::trim(name);
    const QString when = Vb::trim(period);
    // A blank name returns the empty Payroll, whose status reads No Account.
    if (who.isEmpty())
        return p;

    // A plate without an entry keeps the type of the row before. The type of a plate is the first
    // entry's, looked up once per plate.
    QString truckType;
    // Keyed by trimmed plate. A nullopt value records that the plate has no entry, so the scan
    // over types runs once per distinct plate.
    QHash<QString, std::optional<QString>> typeOf;
    for (const PayRowStore::PayRow &row : PayRowStore::ofPerson(who, when)) {
        p.hasRows = true;
        const QString plate = Vb::trim(row.truckNumber);
        auto known = typeOf.constFind(plate);
        if (known == typeOf.constEnd()) {
            std::optional<QString> type;
            for (const TruckType &t : types) {
                if (Vb::trim(t.plate) == plate) {
                    type = Vb::trim(t.type);
                    break;
                }
            }
            known = typeOf.insert(plate, type);
        }
        // For example, rows on plates A (type X), B (no entry) and C (type Y) give X, X, Y. A
        // first row with no entry gets an empty type.
        if (*known)
            truckType = **known;
        TripLine line;
        line.stored = row;
        line.date = Vb::trim(row.DateTrip);
        line.plate = plate;
        line.truckType = truckType;
        line.origin = Vb::trim(row.TPO);
        line.customer = Vb::trim(row.Particulars);
        line.cases = Vb::trim(Money::format(Vb::trim(row.Cases), QStringLiteral("###,###")));
        line.amount = Vb::trim(Money::format(Vb::trim(row.Amount), QStringLiteral("###,###.00")));
        p.trips.append(line);
        const double amount = Money::value(row.Amount);
        // subTotal is rounded half-even to cents after each row, while amountSum keeps the raw
        // sum. Adding 0.125 to 0 gives a subTotal of 0.12 but an amountSum of 0.125.
        p.subTotal = Vb::roundHalfEven(p.subTotal + amount, 2);
        p.amountSum += amount;
        // One row with the paid status marks the whole period paid.
        if (row.Status == PayRowStore::kPaid)
            p.paid = true;
    }

    for (const DeductionStore::Deduction &d : DeductionStore::ofPerson(who, when)) {
        // plainNumber is applied before Money::value here, while trip amounts go straight to
        // Money::value.
        const double amount = Money::value(Vb::plainNumber(d.DAmount));
        p.groups[groupOf(d.DType)] += amount;
        p.deductionSum += amount;
    }
    const auto &g = p.groups;
    // SSS and P-Health are added first, then the other four groups, with one rounding to cents.
    // deductionSum holds the same amounts added in stored order, unrounded.
    p.deductions = Vb::roundHalfEven((g[SSS] + g[PHealth]) + (g[Advances] + g[Shortages] + g[Others] + g[Loans]), 2);
    return p;
}

QString groupText(double value)
{
    return Vb::format(value, QStringLiteral("###,###.00"));
}

QString totalText(double value)
{
    return Vb::format(value, QStringLiteral("###,###,###.00"));
}

bool settle(const QString &name, const QString &period)
{
    return PayRowStore::markPaid(Vb::trim(name), Vb::trim(period), true);
}

} // namespace CrewPayroll
