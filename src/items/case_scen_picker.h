#pragma once
// How code without windows asks the user to pick scenarios or cases: the request that the picker
// frmCaseScen takes, and the picker that the main window installs at start-up.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/recordset.h"

namespace items {

struct CaseScenRequest {
  std::string caption;
  bool calledForCase = false;  // cases (true) or scenarios (false)
  bool multiSelect = false;
  std::string nameField;  // CaseName or ScenarioName
  std::string dateField;  // CreateDate or ModifyDate
  std::string dateCaption;
};

// Shows the picker on the candidates from `records`' current row on. The picked names in list
// order; nullopt when the user cancelled.
using CaseScenPicker =
    std::function<std::optional<std::vector<std::string>>(const CaseScenRequest& request, dao::Recordset& records)>;

// An empty picker uninstalls it.
void SetCaseScenPicker(CaseScenPicker picker);

// Asks the installed picker; without one the answer is Cancel.
std::optional<std::vector<std::string>> PickScenariosOrCases(const CaseScenRequest& request, dao::Recordset& records);

}  // namespace items
