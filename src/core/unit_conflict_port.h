#pragma once
// What the data grid asks of the unit-conflict dialog and what it answers; the grid reaches the
// dialog through grid::GridDialogs. The dialog writes the technology's chosen activity and
// capacity units itself; the caller writes the factor when it changed, in the transaction that it
// opened before asking, so that a Cancel or a failure takes the unit rows back too.

#include <string>

namespace core {

struct UnitConflictRequest {
  std::string technology;      // the item whose units are to change
  std::string technologyUnit;  // its current activity UnitID
  std::string matchedItem;     // the item it must match
  std::string matchedUnit;     // that item's UnitID
  std::string region;
};

struct UnitConflictOutcome {
  bool cancel = true;
  std::string iniCapUnitValue;  // the factor as the dialog read it
  std::string capUnitValue;     // the factor as the dialog left it
};

}  // namespace core
