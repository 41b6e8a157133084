/*
 * Works out the data page's combo entries and selector letter from the mode and what is selected.
 */
#include "selector/data_modes.h"

#include "selector/selector_state.h"

namespace selector {

std::vector<DataModeEntry> BrowseWhereEntries(bool scenariosSelected, const std::string& editScenario,
                                              bool casesSelected) {
  std::vector<DataModeEntry> entries;
  if (scenariosSelected) {
    // An editable scenario counts only while scenarios are selected; its name alone offers no
    // mode.
    if (!editScenario.empty()) entries.push_back({"Edit Data", kEditData});
    entries.push_back({"Browse Data", kBrowseData});
  }
  if (casesSelected) entries.push_back({"Results", kResults});
  return entries;
}

std::vector<std::string> DisplayParamsEntries(int dataMode) {
  const std::string kind = dataMode == kResults ? "Cases: " : "Scenarios: ";
  // The positions match the display mode numbers kept in scenarios::Selection: 0 non-BASE, 1 all,
  // 2 BASE.
  return {kind + "Non-BASE", kind + "All", kind + "BASE"};
}

std::string SelectorLetterForTab(const std::string& tabComponent, int dataMode) {
  if (tabComponent == "P" && dataMode == kResults) return "R";
  return tabComponent;
}

}  // namespace selector
