/*
 * Holds the process's one picker in a function-local static, which is created on first use and
 * therefore ready whenever it is installed; a later installation replaces the earlier one.
 */
#include "items/case_scen_picker.h"

#include <utility>

namespace items {

namespace {

CaseScenPicker& InstalledPicker() {
  static CaseScenPicker picker;
  return picker;
}

}  // namespace

void SetCaseScenPicker(CaseScenPicker picker) { InstalledPicker() = std::move(picker); }

std::optional<std::vector<std::string>> PickScenariosOrCases(const CaseScenRequest& request, dao::Recordset& records) {
  const CaseScenPicker& picker = InstalledPicker();
  if (!picker) return std::nullopt;
  return picker(request, records);
}

}  // namespace items
