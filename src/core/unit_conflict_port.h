#pragma once
// The unit-conflict dialog as the data grid asks for it: the grid knows no windows, so the main
// window installs the dialog at start-up. The dialog writes the technology's chosen activity and
// capacity units itself; the caller writes the factor when it changed, in the transaction that it
// opened before asking, so that a Cancel or a failure takes the unit rows back too.

#include <functional>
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

using UnitConflictDialog = std::function<UnitConflictOutcome(const UnitConflictRequest&)>;

// Installs the dialog (an empty function uninstalls it).
void SetUnitConflictDialog(UnitConflictDialog dialog);
// Shows the installed dialog modally. Raises std::logic_error when none is installed.
UnitConflictOutcome ShowUnitConflictDialog(const UnitConflictRequest& request);

}  // namespace core
