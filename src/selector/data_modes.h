#pragma once
// The rules of the data page's modes that need no window: which modes the data-mode combo offers,
// the entries of the rows display combo, and which selector the parameter tab shows.

#include <string>
#include <vector>

#include "core/data_modes.h"

namespace selector {

// The data modes: 1 Edit Data, 2 Browse Data, 3 Results.
using core::kBrowseData;
using core::kEditData;
using core::kResults;

struct DataModeEntry {
  std::string text;
  int mode = 0;  // the entry's item data
};

// "Edit Data" (with an editable scenario) and "Browse Data" while scenarios are selected,
// "Results" while cases are.
std::vector<DataModeEntry> BrowseWhereEntries(bool scenariosSelected, const std::string& editScenario,
                                              bool casesSelected);

// The rows display combo: "Cases: ..." in the Results mode, "Scenarios: ..." otherwise, in the order
// Non-BASE, All, BASE.
std::vector<std::string> DisplayParamsEntries(int dataMode);

// The letter of the selector that a tab of `tabComponent` shows: on the parameter tab the results
// selector "R" in the Results mode.
std::string SelectorLetterForTab(const std::string& tabComponent, int dataMode);

}  // namespace selector
