#pragma once
// The region copy dialog as its callers reach it (CopyDialogs, which services::Services holds): the
// set-up a caller gives, in the order the dialog takes it, and what the dialog hands back.

#include <cstdint>
#include <string>
#include <vector>

#include "copy/region_copy_dialog.h"
#include "database/open_model.h"

namespace copyitems {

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

// Sets the dialog up as a caller does, member by member in the dialog's order.
void ApplyRegionCopySetup(RegionCopyDialog& dialog, const RegionCopySetup& setup);
// What the dialog holds for the caller once it has closed.
RegionCopyResult RegionCopyResultOf(const RegionCopyDialog& dialog);

class CopyDialogs {
 public:
  virtual ~CopyDialogs() = default;
  // The dialog over the model's database, modally.
  virtual RegionCopyResult ShowRegionCopyDialog(database::OpenModel& model, const RegionCopySetup& setup) = 0;
};

}  // namespace copyitems
