#pragma once
// The money units: a database should hold exactly one unit in the unit group MONY (Money) and one
// in M-MONY (Macro Money), each registered for every region on the pseudo-item "_" of
// tblITEMSUNITS. `macroMoney` selects M-MONY, else MONY. Each works on the database `db`.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value.h"

namespace modUnits {

// The number of units of the kind; the first one is handed back in `firstUnit`, which is left
// untouched when there is none.
std::int16_t GetMoneyUnit(dao::Database& db, bool macroMoney, dao::Value& firstUnit);

// Makes `unit` the kind's unit of every region of tblRegions and removes the kind's unit defaults,
// all or nothing.
void RegisterMoneyUnitForAllRegions(dao::Database& db, bool macroMoney, const dao::Value& unit);

// Registers each kind that has exactly one unit; returns the advice to the user when a kind has
// none or several, "" when both have one.
std::string CheckSingleMoneyUnits(dao::Database& db);

// Sets the UnitID of the kind's first row in `unitGroups` (an open recordset over tblUNITGROUPS
// rows) and registers it, all or nothing; nothing happens when the kind has no row. A failure
// raises its DbError.
void ChangeMoneyUnit(dao::Database& db, dao::Recordset& unitGroups, bool macroMoney, std::string_view unit);

// ChangeMoneyUnit, ending silently on a failure.
void SetMoneyUnit(dao::Database& db, dao::Recordset& unitGroups, bool macroMoney, std::string_view unit);

// Deletes every unit of tblUNITS that belongs to no unit component.
void DeleteUnitsWithoutGroup(dao::Database& db);

}  // namespace modUnits
