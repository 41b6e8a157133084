#pragma once
// What the region copy dialog (frmCopyWithSelectRegions, and frmCopyWithSelectRegions2 for the
// update of local child items) holds and decides, without its window: the caller's set-up, the
// scenario and origin-region lists, the destination check list, the check box, and OK with the
// same-region refusal, the check of the selected items or grid rows and the count question. The
// two variants differ only in the item check and their settings section. The caller makes one per
// showing and sets every input it relies on; the window calls Activate() when it shows.

#include <cstdint>
#include <string>
#include <vector>

#include "core/region_copy_port.h"
#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"
#include "platform/prompt/prompt.h"
#include "regions/region_picker.h"
#include "scenarios/scenario_combo_entries.h"

namespace copyitems {

class RegionCopyDialog {
 public:
  // The dialog offers the scenarios and regions of `db` (with their pictures in the TIMES family,
  // `timesFamily`) and checks the items or rows there, speaking through `prompt`; the scenario
  // entries pad names to `nameWidth`, the model's item-name width.
  RegionCopyDialog(ui::Prompt& prompt, dao::Database& db, bool timesFamily, int nameWidth, RegionCopyVariant variant)
      : prompt_(prompt), db_(db), timesFamily_(timesFamily), nameWidth_(nameWidth), variant_(variant) {}

  RegionCopyVariant Variant() const { return variant_; }
  // The settings section of the window's position: the variant's form name.
  const char* FormName() const;

  // --- Members in the dialog's order ---
  bool AllowOverwriteOfU = false;  // in: the check box shows ticked when False; out: the box was clear
  bool PreserveChildParamCheckBoxVisible = false;
  void SetListViewItemCheckDisabled(bool disabled) { picker_.ListViewItemCheckDisabled = disabled; }
  std::int32_t CopyOrUpdateMode = 0;
  std::vector<std::string> ItemList;  // out: the items that passed the item check
  std::int32_t NoItemsInList = 0;      // out: the count of the check at OK
  bool DataRowsBeingUsed = false;      // in: the check counts grid rows
  std::int32_t NoOfRowsCopyable = 0;   // out: set when the row check passes
  bool AllRegionsSelected() const { return picker_.AllRegionsSelected(); }
  bool NoRegionsSelected() const { return picker_.NoRegionsSelected(); }
  bool NumberRegionsSelected() const { return picker_.NumberRegionsSelected(); }
  bool OKPressed() const { return okPressed_; }
  // The selected scenarios, which the scenario lists offer (every scenario while none is selected).
  std::vector<std::string> SelectedScenarioNames;
  std::string InitialOriginScenarioSelected;
  std::string InitialOriginRegionSelected;  // read by OriginRegions
  std::string InitialDestinationScenarioSelected;
  std::string OriginScenarioSelected;
  std::string OriginRegionSelected;
  std::string DestinationScenarioSelected;
  bool OriginScenarioFrameEnabled = false;
  bool RegionComboFrameEnabled = false;
  bool RegionsListViewFrameEnabled = false;
  bool DestinationScenarioFrameEnabled = false;
  const dao::KeyedCollection<std::string>& RegionsSelected() const { return picker_.RegionsSelected(); }
  void PopulateLV(const std::vector<std::string>& regions) { picker_.PopulateLV(db_, timesFamily_, regions); }
  void SelectAllRegions() { picker_.SelectAllRegions(); }
  void SelectRegions(const std::vector<std::string>& regions) { picker_.SelectRegions(regions); }
  void SetOriginScenarioFrameDesc(const std::string& text) { originScenarioFrame_ = text; }
  void SetDestinationScenarioFrameDesc(const std::string& text) { destinationScenarioFrame_ = text; }
  void SetRegionComboFrameDesc(const std::string& text) { regionComboFrame_ = text; }
  void SetDescription(const std::string& text) { regionsFrame_ = text; }
  void SetOperation(const std::string& text) { operation_ = text; }
  // Fills the origin-region list and selects the initial origin region (the first when it is not
  // listed); in modes 0 and 1 the destination list becomes that region alone, ticked. An empty
  // list raises.
  void OriginRegions(const std::vector<std::string>& regions);
  // True: the four frames and the checks at OK; False: the region list alone, no checks.
  void SetAllFramesDisplayed(bool all) { allFramesDisplayed_ = all; }
  void ItemsListView(std::vector<ItemListEntry> entries) { items_ = std::move(entries); }
  // The selected whole rows of the grid, in block order.
  void ParametersDataSpread(std::vector<GridRowCells> rows) { rows_ = std::move(rows); }

  // --- The window's side ---
  const std::string& Operation() const { return operation_; }
  const std::string& OriginScenarioFrameDesc() const { return originScenarioFrame_; }
  const std::string& DestinationScenarioFrameDesc() const { return destinationScenarioFrame_; }
  const std::string& RegionComboFrameDesc() const { return regionComboFrame_; }
  const std::string& Description() const { return regionsFrame_; }
  bool AllFramesDisplayed() const { return allFramesDisplayed_; }
  // Each showing: OK pressed False; with all frames the scenario lists (SelectedScenarioNames, or
  // every scenario) with their initial choices and the check box; then the ticks counted.
  void Activate();
  const scenarios::ScenarioComboEntries& OriginScenarioEntries() const { return originScenarios_; }
  const scenarios::ScenarioComboEntries& DestinationScenarioEntries() const { return destinationScenarios_; }
  const std::vector<std::string>& OriginRegionEntries() const { return originRegions_; }
  int OriginRegionIndex() const { return originRegionIndex_; }
  void ClickOriginScenario(int index);
  void ClickDestinationScenario(int index);
  void ClickOriginRegion(int index);
  regions::RegionPicker& Picker() { return picker_; }
  // The user changed the tick of a destination region: the picker's rule, its message through the
  // dialog's prompt. Returns the tick the entry keeps.
  bool ItemCheck(size_t entry, bool ticked) { return picker_.ItemCheck(prompt_, entry, ticked); }
  bool CheckBoxVisible() const { return PreserveChildParamCheckBoxVisible && allFramesDisplayed_; }
  bool CheckBoxTicked() const { return checkBoxTicked_; }
  void ClickCheckBox(bool ticked) { checkBoxTicked_ = ticked; }
  // True when the dialog closes. A refusal has shown its message; every choice stays.
  bool OK();

 private:
  struct Verdict {
    std::int32_t count = 0;
    bool passed = false;
  };
  bool CheckSelectionAndConfirm();
  Verdict CountSuitableItems();
  Verdict CountSuitableRows();
  std::string OriginText() const;

  ui::Prompt& prompt_;
  dao::Database& db_;
  bool timesFamily_;
  int nameWidth_;
  RegionCopyVariant variant_;
  regions::RegionPicker picker_;
  std::string operation_ = "Operation";
  std::string originScenarioFrame_ = "Select Origin Scenario";
  std::string destinationScenarioFrame_ = "Select Destination Scenario";
  std::string regionComboFrame_ = "Select Single Region from Combo";
  std::string regionsFrame_ = "Select Region(s) from ListView";
  bool allFramesDisplayed_ = false;
  bool okPressed_ = false;
  bool checkBoxTicked_ = false;
  scenarios::ScenarioComboEntries originScenarios_;
  scenarios::ScenarioComboEntries destinationScenarios_;
  std::vector<std::string> originRegions_;
  int originRegionIndex_ = -1;
  std::vector<ItemListEntry> items_;
  std::vector<GridRowCells> rows_;
};

}  // namespace copyitems
