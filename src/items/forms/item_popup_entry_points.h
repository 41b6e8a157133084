#pragma once
// What the item list's popup and the across-scenario copy hand on to the windows and routines of
// other subsystems (ItemPopupCommands, which services::Services holds): the scenario-copy dialog
// with its quick copy and delete, the bulk copy of items between regions, the resolve command of a
// rule-based constraint and the derived emissions browse window. A quick copy or delete that fails
// raises (ReportedFailure once it has shown its message), so that the command undoes its
// transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/across_scenarios_setup.h"

class CSelector;
namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace scenarios {
class Selection;
}

namespace items {

// What the item list hands the derived emissions browse window: the mode of its tab (none on
// other tabs), the selected regions and, on the four tabs, the selection's condition over the
// derived tables' columns.
struct DerivedEmissionsSelection {
  std::optional<long> mode;
  std::vector<std::string> regions;
  std::optional<dao::BoundSql> condition;
};

// The copies work in the model they are given.
class ItemPopupCommands {
 public:
  virtual ~ItemPopupCommands() = default;
  // Shows frmCopyMoveAcrossScenarios with the set-up, modally.
  virtual CopyMoveAcrossScenariosChoice frmCopyMoveAcrossScenarios(database::OpenModel& model,
                                                                   const CopyMoveAcrossScenariosSetup& setup) = 0;
  // The set memberships of the selected item-regions added or updated in the destination, then,
  // unless declaration only, their time-series and time-independent rows: of the tab's first
  // cluster, or for a move (whole items) every row of the items.
  virtual void QuickCopyItemAcrossScenarios(database::OpenModel& model, CSelector& tab, const std::string& origin,
                                            const std::string& destination, const dao::BoundSql& selection,
                                            bool declarationOnly, bool wholeItems) = 0;
  // After a move, every row of the items deleted from the scenario: time-series rows,
  // time-independent rows and set memberships.
  virtual void QuickDeleteItemFromScenario(database::OpenModel& model, CSelector& tab, const std::string& scenario,
                                           const dao::BoundSql& selection) = 0;
  // The bulk copy, move or update of the selected items of the tab in CopyOrUpdateMode 0 to 6, the
  // commodity tab (if any) told of the commodities it brings along; it remembers its destinations
  // in the selection and writes its log in the settings' work folder.
  virtual void CopyLibraryOrLocalItemsToRegions(database::OpenModel& model, scenarios::Selection& selection,
                                                const core::Settings& settings, CSelector& tab,
                                                CSelector* commodityTab, std::int32_t nCopyOrUpdateMode,
                                                bool bUpdateOnly) = 0;
  virtual void ResolveRuleBasedConstraint(CSelector& tab) = 0;
  // Shows frmBrowseParamsInSpread for the selection, modally.
  virtual void frmBrowseParamsInSpread(const DerivedEmissionsSelection& selection) = 0;
};

}  // namespace items
