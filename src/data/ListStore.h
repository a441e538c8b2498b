#pragma once

#include <QStringList>

// The lists filled outside the program and only read here, each in stored order: points of
// origin (Origin), truck types (TruckWheel) and personnel groups (Personels).
namespace ListStore {

QStringList origins(bool *ok = nullptr);
QStringList truckTypes(bool *ok = nullptr);
QStringList personnelGroups(bool *ok = nullptr);

} // namespace ListStore
