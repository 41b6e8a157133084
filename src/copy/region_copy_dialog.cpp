/*
 * Keeps the choices of the region copy dialog and decides whether OK may close it. The caller sets
 * the inputs and the origin regions first, then Activate() fills the scenario lists and the Click
 * methods keep each selected index and its name in step. OK() runs the refusals and the count
 * question before it takes over the result, so a refused attempt can be corrected and tried again.
 * The counts depend on the origin scenario and region selected at that moment.
 */
#include "copy/region_copy_dialog.h"

#include <exception>
#include <stdexcept>

#include "copy/copy_failures.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"

namespace copyitems {

namespace {

// The key parts must follow the table's key: scenario, region, item for tblSETS and region, item
// for tblITEMS.
bool HasRow(dao::Recordset& table, const std::vector<dao::Value>& key) {
  table.Seek("=", key);
  return !table.NoMatch();
}

}  // namespace

const char* RegionCopyDialog::FormName() const {
  return variant_ == RegionCopyVariant::frmCopyWithSelectRegions ? "frmCopyWithSelectRegions"
                                                                 : "frmCopyWithSelectRegions2";
}

void RegionCopyDialog::OriginRegions(const std::vector<std::string>& regions) {
  // Refused before anything is stored, since the fallback choice below, index 0, needs at least
  // one region.
  if (regions.empty()) throw std::invalid_argument("No origin region to select");
  originRegions_ = regions;
  int chosen = 0;
  for (size_t i = 0; i < regions.size(); ++i)
    if (dao::EqualsNoCase(regions[i], InitialOriginRegionSelected)) {
      // The match ignores case, but the click takes the spelling of the list: an initial "reg1"
      // selects "REG1". The checks at OK compare region names exactly.
      chosen = static_cast<int>(i);
      break;
    }
  ClickOriginRegion(chosen);
}

void RegionCopyDialog::ClickOriginRegion(int index) {
  originRegionIndex_ = index;
  OriginRegionSelected = originRegions_.at(static_cast<size_t>(index));
  if (CopyOrUpdateMode == 0 || CopyOrUpdateMode == 1) {
    // The list is filled before the tick is set, as the region must be listed to be ticked.
    picker_.PopulateLV(db_, timesFamily_, {OriginRegionSelected});
    picker_.SelectRegions({OriginRegionSelected});
  }
}

void RegionCopyDialog::Activate() {
  okPressed_ = false;
  picker_.Shown();
  if (allFramesDisplayed_) {
    originScenarios_ = scenarios::ScenarioComboEntriesOf(db_, nameWidth_, InitialOriginScenarioSelected,
                                                         SelectedScenarioNames, true, false);
    // Going through the click method copies the name into OriginScenarioSelected, which the checks
    // at OK read; without an initial choice that member keeps its value.
    if (originScenarios_.selected) ClickOriginScenario(*originScenarios_.selected);
    destinationScenarios_ = scenarios::ScenarioComboEntriesOf(db_, nameWidth_, InitialDestinationScenarioSelected,
                                                              SelectedScenarioNames, true, false);
    if (destinationScenarios_.selected) ClickDestinationScenario(*destinationScenarios_.selected);
    // The box means the opposite of AllowOverwriteOfU: False shows it ticked, and OK turns a
    // ticked box back into False.
    checkBoxTicked_ = CheckBoxVisible() && !AllowOverwriteOfU;
  }
  picker_.CountCheckedRegions();
}

void RegionCopyDialog::ClickOriginScenario(int index) {
  originScenarios_.selected = index;
  OriginScenarioSelected = originScenarios_.names.at(static_cast<size_t>(index));
}

void RegionCopyDialog::ClickDestinationScenario(int index) {
  destinationScenarios_.selected = index;
  DestinationScenarioSelected = destinationScenarios_.names.at(static_cast<size_t>(index));
}

bool RegionCopyDialog::OK() {
  if (allFramesDisplayed_) {
    // Copying a region onto itself is refused only within one scenario; with two different
    // scenarios the origin region may also be a destination.
    if (DestinationScenarioSelected == OriginScenarioSelected)
      for (const regions::PickerEntry& entry : picker_.Entries())
        if (entry.ticked && entry.name == OriginRegionSelected) {
          core::ShowWarning(
              prompt_, "One of the Destination Regions is the same as the Origin Region (" + OriginRegionSelected +
                           "). This is not allowed when the Destination Scenario is the same as the Origin Scenario!");
          return false;
        }
    if (!CheckSelectionAndConfirm()) return false;
  }
  // Reached only when nothing refused, so after a refusal or a "No" OKPressed() stays False and
  // AllowOverwriteOfU keeps its input.
  picker_.OK();
  AllowOverwriteOfU = !checkBoxTicked_;
  okPressed_ = true;
  return true;
}

std::string RegionCopyDialog::OriginText() const {
  return "the Origin Scenario '" + OriginScenarioSelected + "' and the Origin Region '" + OriginRegionSelected + "'";
}

bool RegionCopyDialog::CheckSelectionAndConfirm() {
  Verdict verdict;
  try {
    verdict = DataRowsBeingUsed ? CountSuitableRows() : CountSuitableItems();
  } catch (const std::exception& error) {
    ShowCopyFailure(prompt_, "frmCopyWithSelectRegions::CheckSelectionAndConfirm", error);
    return false;
  }
  // The count is stored even when the check fails or the user then answers No; after an error the
  // earlier count stays.
  NoItemsInList = verdict.count;
  if (!verdict.passed) return false;
  const std::string noun = DataRowsBeingUsed ? "Rows" : "Items";
  const ui::Answer answer =
      prompt_.Say("Number of selected " + noun + " for '" + operation_ + "' that occur in " + OriginText() + " is " +
                      std::to_string(verdict.count) + "." + kLineBreak + kLineBreak + "Do you wish to proceed?",
                  ui::Buttons::YesNo, ui::Icon::Question, "Number of selected " + noun + " suitable for " + operation_);
  return answer == ui::Answer::Yes;
}

RegionCopyDialog::Verdict RegionCopyDialog::CountSuitableItems() {
  const bool children = variant_ == RegionCopyVariant::frmCopyWithSelectRegions2;
  dao::Recordset sets = db_.OpenTable("tblSETS");
  std::optional<dao::Recordset> itemRows;
  if (children) itemRows.emplace(db_.OpenTable("tblITEMS"));
  // Cleared on each attempt, so that a second OK after a refusal does not add to the items of the
  // first.
  ItemList.clear();
  Verdict verdict;
  for (const ItemListEntry& entry : items_) {
    if (!entry.selected) continue;
    const std::string item = modMultiRegion::GetItemFromItemRegionKey(entry.key);
    const std::string region = modMultiRegion::GetRegionFromItemRegionKey(entry.key);
    // With origin region R1, the first variant accepts an item selected in R1 that has a tblSETS
    // row for the origin scenario. The child variant instead accepts an item selected in another
    // region, say R2, if the same item exists in R1 in both tblITEMS and tblSETS.
    const bool suitable =
        children ? region != OriginRegionSelected && HasRow(*itemRows, {OriginRegionSelected, item}) &&
                       HasRow(sets, {OriginScenarioSelected, OriginRegionSelected, item})
                 : region == OriginRegionSelected && HasRow(sets, {OriginScenarioSelected, OriginRegionSelected, item});
    if (!suitable) continue;
    ++verdict.count;
    ItemList.push_back(item);
  }
  verdict.passed = verdict.count >= 1;
  if (!verdict.passed)
    core::ShowWarning(
        prompt_,
        "You can only do '" + operation_ + "' if at least one of the selected Items occurs in " + OriginText() + "!",
        "None of the selected Items is suitable for " + operation_);
  return verdict;
}

RegionCopyDialog::Verdict RegionCopyDialog::CountSuitableRows() {
  Verdict verdict;
  // A row counts when it lies in the origin region and scenario, has "-" as its second region and
  // carries the tag "N". Of three origin rows tagged "N", "L" and "N", two count.
  for (const GridRowCells& row : rows_)
    if (row.region == OriginRegionSelected && row.scenario == OriginScenarioSelected && row.region2 == "-" &&
        row.libraryOperator == "N")
      ++verdict.count;
  verdict.passed = verdict.count >= 1;
  if (verdict.passed)
    NoOfRowsCopyable = verdict.count;
  else
    core::ShowWarning(prompt_,
                      "You can only do '" + operation_ + "' if at least one of the selected Rows involves " +
                          OriginText() + kLineBreak + "and column 0 does not contain 'L' or '×' or '+' or 'O' or 'U'",
                      "None of the selected Rows is suitable for " + operation_);
  return verdict;
}

}  // namespace copyitems
