#pragma once

#include "PayRowStore.h"

#include <QList>
#include <QString>

#include <array>

// The crew payroll of one person for one salary period, worked out from the stored rows: the
// trip pay rows with their truck types, the sub total, the deductions by group, the net and
// the paid state; and the settling of the period.
namespace CrewPayroll {

// Plate to truck type, in the order the trucks are stored, followed by two empty entries.
struct TruckType
{
    QString plate, type;
};
using TruckTypeTable = QList<TruckType>;
TruckTypeTable loadTruckTypes();

// One listed trip: the cells of the trips list and the pay row it came from, as read.
struct TripLine
{
    PayRowStore::PayRow stored;
    QString date, plate, truckType, origin, customer, cases, amount;
};

// The six deduction groups, in the order of their tests.
enum Group { SSS, PHealth, Advances, Shortages, Loans, Others, GroupCount };
// The group of a deduction type; the comparison counts letter case.
Group groupOf(const QString &DType);

// Amounts count as the number their cell shows ("1,500" is 1500).
struct Payroll
{
    QList<TripLine> trips;
    double subTotal = 0;                  // rounded after every row
    double amountSum = 0;                 // the same sum, not rounded
    std::array<double, GroupCount> groups{}; // not rounded
    double deductionSum = 0;              // the deductions in stored order, not rounded
    double deductions = 0;                // rounded
    bool paid = false;                    // a listed row is paid
    bool hasRows = false;                 // any row is listed

    double net() const { return subTotal - deductions; }
    // "PAID", "No Account", or empty when the mark stays as it was.
    QString status() const;
    // "Total Trips: n".
    QString tripCount() const;
};

// The payroll of the trimmed name and period; an empty name lists nothing.
Payroll compute(const QString &name, const QString &period, const TruckTypeTable &types);

// The forms the window shows: a group sum, and the sub total, deductions and net.
QString groupText(double value);
QString totalText(double value);

// Save: the person's pay rows and deductions of the period become paid and the person is
// listed among the paid. False when the database refused (nothing changed).
bool settle(const QString &name, const QString &period);

} // namespace CrewPayroll
