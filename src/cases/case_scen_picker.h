#pragma once
// What the scenario and case picker is given: its rows, caption and choices. The case procedures
// show it through their CaseDialogs (cases/case_dialogs.h).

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

}  // namespace cases
