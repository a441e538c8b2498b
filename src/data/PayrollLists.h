#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lists the payroll windows offer, read from the tables other windows keep: salary
// periods (DateCover), trucks with their truck type (TruckPersonel) and personnel groups
// (Personels). Each is read whole, in stored order; a table that cannot be read gives none.
namespace PayrollLists {

struct Periods
{
    QStringList all;  // every CoveredDate
    QString current;  // the last one whose Status is "1"; empty when none is
};
Periods periods();

struct Truck
{
    QString PlateNumber, Tructype;
};
QList<Truck> trucks();

QStringList personnelGroups();

} // namespace PayrollLists
