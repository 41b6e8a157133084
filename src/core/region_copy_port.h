#pragma once
// The region copy dialog as its callers reach it (copyitems::CopyDialogs, which services::Services
// holds): the set-up a caller gives, in the order the dialog takes it, and what the dialog hands
// back. Plain values, so that a caller needs nothing of the dialog itself.

#include <cstdint>
#include <string>
#include <vector>

namespace database {
struct OpenModel;
}

namespace copyitems {

enum class RegionCopyVariant {
  frmCopyWithSelectRegions,   // selected items of the origin region
  frmCopyWithSelectRegions2,  // selected items of other regions that the origin region also has
};

// An entry of the calling tab's item list: its key (item "!" region) and whether it is selected.
struct ItemListEntry {
  std::string key;
  bool selected = false;
};

// A selected grid row as the row check reads it: scenario, region, second region and the operator
// cell.
struct GridRowCells {
  std::string scenario;
  std::string region;
  std::string region2;
  std::string libraryOperator;
};

struct RegionCopySetup {
  RegionCopyVariant variant = RegionCopyVariant::frmCopyWithSelectRegions;
  bool timesFamily = true;  // the region list shows the TIMES family's pictures
  std::int32_t CopyOrUpdateMode = 0;
  std::string operation;
  bool allFramesDisplayed = true;
  std::vector<std::string> selectedScenarios;  // the selection's, which the scenario lists offer
  std::string originScenarioFrameDesc;
  std::string initialOriginScenario;
  bool originScenarioFrameEnabled = true;
  std::string regionComboFrameDesc;
  std::string initialOriginRegion;
  std::vector<std::string> originRegions;
  bool regionComboFrameEnabled = true;
  std::string destinationScenarioFrameDesc;
  std::string initialDestinationScenario;
  bool destinationScenarioFrameEnabled = true;
  std::string description;
  std::vector<std::string> destinationRegions;  // PopulateLV
  std::vector<std::string> preselectedRegions;  // SelectRegions
  bool regionsListViewFrameEnabled = true;
  // Item copies.
  bool preserveChildParamCheckBoxVisible = false;
  bool allowOverwriteOfU = false;
  std::vector<ItemListEntry> items;
  // Row copies.
  bool dataRowsBeingUsed = false;
  std::vector<GridRowCells> rows;
};

struct RegionCopyResult {
  bool OKPressed = false;
  std::string OriginScenarioSelected;
  std::string OriginRegionSelected;
  std::string DestinationScenarioSelected;
  std::vector<std::string> RegionsSelected;  // in list order
  std::vector<std::string> ItemList;
  std::int32_t NoItemsInList = 0;
  std::int32_t NoOfRowsCopyable = 0;
  bool AllowOverwriteOfU = false;
};

class CopyDialogs {
 public:
  virtual ~CopyDialogs() = default;
  // The dialog over the model's database, modally.
  virtual RegionCopyResult ShowRegionCopyDialog(database::OpenModel& model, const RegionCopySetup& setup) = 0;
};

}  // namespace copyitems
