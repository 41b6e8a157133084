#pragma once
// The scenario and case picker as the case procedures use it: given its rows, caption and
// choices, shown modally, it answers the names picked (in the order of its list) or Cancel. The
// picker window installs itself; until then every request is cancelled.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cases {

struct CaseScenPickerRow {
  std::string name;
  std::string description;
  std::string date;  // written "yyyy/mm/dd hh:nn"
};

struct CaseScenPickerRequest {
  bool calledForCase = false;  // cases rather than scenarios
  bool multiSelect = false;
  std::string caption;
  std::string dateHeading;  // the heading of the date column
  std::vector<CaseScenPickerRow> rows;
  std::string nameToSelect;  // the row made current; empty: the first
};

// The names picked, or nothing after Cancel or the close box.
using CaseScenPicker = std::function<std::optional<std::vector<std::string>>(const CaseScenPickerRequest&)>;
// An empty picker (the start) cancels every request.
void SetCaseScenPicker(CaseScenPicker picker);
std::optional<std::vector<std::string>> PickCasesOrScenarios(const CaseScenPickerRequest& request);

}  // namespace cases
