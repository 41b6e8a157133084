#pragma once
// What the printouts of a data tab read of the tab and of the program-wide state, gathered once so
// that a printout is written without a window: the tab's selector fills the tab's part, and
// TakeProgramWideInputs the rest.

#include <cstdint>
#include <string>
#include <vector>

namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}

namespace selector {

struct PrintoutInputs {
  // The tab.
  std::string component;
  std::string componentDescription;
  std::string setDescription;  // the text of the set combo's current entry
  std::int32_t setFlag = 0;    // its flag word
  bool parameterTab = false;
  bool sortByRegion = false;  // the item list is ordered region first
  // The keys (item "!" region) of the item list's selected entries, in list order.
  std::vector<std::string> selectedItemRegions;
  std::int16_t firstCluster = 0;  // the cluster of the cluster combo's first entry
  std::string itemPosition;       // the index column of the tab's items, "1" to "6"

  // The program-wide state.
  int dataMode = 0;
  bool timesFamily = true;
  int itemNameWidth = 0;
  bool hideForSingleRegion = false;
  std::vector<std::string> selectedRegions;    // the region filter
  std::vector<std::string> selectedScenarios;  // in the selected list's order
  std::vector<std::string> periodColumnNames;  // T<year>, in table order
  std::vector<std::int32_t> periodYears;
  std::string databasePath;
  std::string workFolder;  // where printouts are written
  std::string textEditor;  // the user's text editor, which shows them
  std::string date;        // now, as yyyy/mm/dd hh:nn
};

// The program-wide part, from the open model, the settings, the data mode and the selected scenarios.
void TakeProgramWideInputs(PrintoutInputs& inputs, const database::OpenModel& openModel, const core::Settings& settings,
                           int dataMode, const std::vector<std::string>& selectedScenarios);

}  // namespace selector
