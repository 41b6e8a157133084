/*
 * Decides whether a bulk copy may start and what the region copy dialog offers for its mode.
 * BulkCopySetupOf tests two refusals in turn and returns at the first that applies, with the
 * dialog part left at its defaults; otherwise it fills the dialog by mode. A disabled frame still
 * carries its value, which is then fixed instead of chosen. RememberCopyDestinations runs at the
 * other end and stores the chosen regions in the selection.
 */
#include "copy/bulk_copy_setup.h"

#include <array>
#include <vector>

#include "database/open_model.h"
#include "regions/region_collections.h"
#include "regions/region_lists.h"
#include "scenarios/selection/selection.h"

namespace copyitems {

namespace {

constexpr const char* kBase = "BASE";

// Modes 2 and 5 need a selected item in the library region; the other modes look for one in a
// local region.
bool StartsFromLibrary(std::int32_t mode) { return mode == 2 || mode == 5; }

}  // namespace

std::string CopyOrUpdateOperation(std::int32_t mode) {
  // The position is the mode, so the order must not change: entry 1 is the move, the mode for
  // which RunBulkCopy deletes the origin's processes.
  static const std::array<const char*, 8> operations = {
      "Copy Item(s) across Scenarios...",
      "Move Item(s) across Scenarios...",
      "Copy Item(s) from Library Region to Region(s)...",
      "Copy Item(s) from Local Region to Library Region...",
      "Copy Item(s) from Region to Region(s)...",
      "Update Children of Library Region Item(s) in Region(s)...",
      "Update Local Region Child Item(s) in Region(s)...",
      "Copy Parameter(s) from Region To Region(s)...",
  };
  // The sign is tested before the cast, because -1 as size_t would be a huge index. Modes 0 to 7
  // give a text; -1 or 8 gives an empty one.
  return mode >= 0 && mode < static_cast<std::int32_t>(operations.size()) ? operations[static_cast<size_t>(mode)] : "";
}

BulkCopySetup BulkCopySetupOf(const database::OpenModel& model, const BulkCopyFacts& facts) {
  BulkCopySetup setup;
  // Tested first, so that this refusal needs no database query. Past this point a time-slice tab
  // implies that the editable scenario is BASE, which the frames below rely on.
  if (facts.timeSliceTab && facts.editScenario != kBase) {
    setup.refusal =
        BulkCopyRefusal{"Copying TimeSlice Items is only allowed when the editable scenario is the BASE scenario!",
                        "Copying TimeSlice(s) only allowed when editable scenario is BASE scenario"};
    return setup;
  }
  const std::int32_t mode = facts.mode;
  const std::string operation = CopyOrUpdateOperation(mode);
  const bool library = StartsFromLibrary(mode);
  std::vector<std::string> selectedKeys;
  for (const ItemListEntry& entry : facts.items)
    if (entry.selected) selectedKeys.push_back(entry.key);
  std::string foundRegion, foundScenario;
  // Besides answering whether a suitable item exists, this fills foundRegion and foundScenario,
  // which become the dialog's initial origin.
  if (!modMultiRegion::FindScenarioOfSelectedItem(database::DatabaseOf(model), selectedKeys, library, foundRegion,
                                                  foundScenario)) {
    setup.refusal =
        BulkCopyRefusal{"You can only do '" + operation + "' if at least one of the selected Items involves " +
                            (library ? "the Library" : "a Local") + " Region!",
                        "None of the selected Items is suitable for " + operation};
    return setup;
  }

  RegionCopySetup& dialog = setup.dialog;
  dialog.variant =
      mode == 6 ? RegionCopyVariant::frmCopyWithSelectRegions2 : RegionCopyVariant::frmCopyWithSelectRegions;
  dialog.timesFamily = facts.timesFamily;
  dialog.CopyOrUpdateMode = mode;
  dialog.operation = operation;
  dialog.allFramesDisplayed = true;
  const std::vector<std::string> regionsForCopy = modMultiRegion::GetRegionsForCopy(model, true);
  const std::vector<std::string> libraryAlone = modMultiRegion::GetRegionsForCopy(model, false);
  const std::vector<std::string> remembered =
      modMultiRegion::GetDefaultCopyDestinationRegions(model, facts.lastCopyDestinations, foundRegion, true);
  const std::vector<std::string> foundAlone = modMultiRegion::MakeSingleItemCollection(foundRegion);
  dialog.initialOriginRegion = foundRegion;
  switch (mode) {
    // Modes 0, 1 and 4 let the user choose the origin scenario and region. They differ in the
    // destination: mode 4 offers a list of regions, while modes 0 and 1 keep the items in their
    // region.
    case 0:
    case 1:
    case 4:
      dialog.originScenarioFrameDesc = "Select Origin Scenario";
      dialog.initialOriginScenario = foundScenario;
      dialog.originScenarioFrameEnabled = !facts.timeSliceTab;
      dialog.destinationScenarioFrameDesc = "Select Destination Scenario for Copy/Move";
      dialog.initialDestinationScenario = facts.editScenario;
      // For time slices editScenario is BASE after the check above, so disabling the frame fixes
      // the destination scenario at BASE.
      dialog.destinationScenarioFrameEnabled = !facts.timeSliceTab;
      dialog.regionComboFrameDesc = "Select Origin Region";
      dialog.originRegions = regionsForCopy;
      dialog.regionComboFrameEnabled = true;
      if (mode == 4) {
        dialog.description = "Select Destination Regions for Copy";
        dialog.destinationRegions =
            modMultiRegion::GetRegionsForCopy(model, true, facts.timeSliceTab && facts.timesFamily);
        dialog.preselectedRegions = remembered;
        dialog.regionsListViewFrameEnabled = true;
      } else {
        dialog.description = "Destination Region";
        // The found region is both the whole list and the preselection, and the frame is disabled,
        // so exactly that region is the destination.
        dialog.destinationRegions = foundAlone;
        dialog.preselectedRegions = foundAlone;
        dialog.regionsListViewFrameEnabled = false;
      }
      break;
    // Here the origin is fixed, with the scenario at BASE and the region frame disabled, so
    // foundScenario goes unused. The user chooses only the destination scenario and regions.
    case 2:
    case 5:
    case 6:
      dialog.originScenarioFrameDesc = "Origin Scenario";
      dialog.initialOriginScenario = kBase;
      dialog.originScenarioFrameEnabled = false;
      dialog.destinationScenarioFrameDesc =
          mode == 2 ? "Select Destination Scenario for Copy" : "Select Target Scenario for Update";
      dialog.initialDestinationScenario = facts.editScenario;
      dialog.destinationScenarioFrameEnabled = true;
      dialog.regionComboFrameDesc = "Origin Region";
      dialog.originRegions = libraryAlone;
      dialog.regionComboFrameEnabled = false;
      dialog.description = mode == 2 ? "Select Destination Regions for Copy" : "Select Target Regions for Update";
      dialog.destinationRegions = regionsForCopy;
      dialog.preselectedRegions = remembered;
      dialog.regionsListViewFrameEnabled = true;
      break;
    // The reverse of mode 2: the origin is free, while the destination is fixed at BASE and the
    // library region. The preselection is therefore asked for with False, not taken from
    // `remembered`.
    case 3:
      dialog.originScenarioFrameDesc = "Select Origin Scenario";
      dialog.initialOriginScenario = foundScenario;
      dialog.originScenarioFrameEnabled = true;
      dialog.destinationScenarioFrameDesc = "Destination Scenario for Copy";
      dialog.initialDestinationScenario = kBase;
      dialog.destinationScenarioFrameEnabled = false;
      dialog.regionComboFrameDesc = "Select Origin Region";
      dialog.originRegions = regionsForCopy;
      dialog.regionComboFrameEnabled = true;
      dialog.description = "Destination Region for Copy";
      dialog.destinationRegions = libraryAlone;
      dialog.preselectedRegions =
          modMultiRegion::GetDefaultCopyDestinationRegions(model, facts.lastCopyDestinations, foundRegion, false);
      dialog.regionsListViewFrameEnabled = false;
      break;
    default:
      break;
  }
  // Hidden in one case only: mode 4 without library region tables.
  dialog.preserveChildParamCheckBoxVisible = mode != 4 || facts.libraryRegionTables;
  // Overwriting starts allowed for copies and moves across scenarios and disallowed for the rest;
  // the value the dialog returns is the one CopyComponent uses.
  dialog.allowOverwriteOfU = mode == 0 || mode == 1;
  // The complete list goes along with its selected flags, not just the selected keys gathered
  // above.
  dialog.items = facts.items;
  return setup;
}

void RememberCopyDestinations(scenarios::Selection& selection, std::int32_t mode,
                              const std::vector<std::string>& regionsSelected) {
  // Mode 3 can only go to the library region; storing that would replace the destinations which
  // the other modes offer as their preselection.
  if (mode != 3) selection.SetLastCopyDestinationRegions(regionsSelected);
}

}  // namespace copyitems
