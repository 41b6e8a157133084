// The copy dialogs that formview shows, set up as their commands set them up, over the first two
// energy commodities of REGION1, POLICY being the edited scenario: the across-scenarios dialog and
// both variants of the region copy dialog.

#include <string>
#include <vector>

#include "copy/forms/copy_dialogs.h"
#include "copy/forms/frm_copy_with_select_regions.h"
#include "copy/region_copy_port.h"
#include "formview/form_registry.h"
#include "items/across_scenarios_setup.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "regions/region_lists.h"

namespace {

// Reads at most count names in item order, so the same database gives the same choice each time.
// The size is tested before Next, so no row beyond count is fetched; with fewer matches the list
// is shorter, and with none it is empty.
std::vector<std::string> FirstEnergyCommodities(dao::Database& db, std::size_t count) {
  std::vector<std::string> items;
  dao::Reader rows = db.OpenReader(
      "SELECT tblITEMS.Item FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Region = tblSETS.Region AND "
      "tblITEMS.Item = tblSETS.Item WHERE tblITEMS.Region = 'REGION1' AND Component = 'E' AND "
      "ScenarioName = 'BASE' ORDER BY tblITEMS.Item");
  while (items.size() < count && rows.Next()) items.push_back(rows.Get(0).TextOr());
  return items;
}

// "copy" (default) or "move".
void ShowCopyMoveAcrossScenarios(formview::FormContext& context, const std::string& argument) {
  // Only the exact text "move" selects the move; an empty or different argument falls to the copy,
  // with component "E" instead of "T".
  items::CopyMoveAcrossFacts facts;
  facts.component = argument == "move" ? "T" : "E";
  facts.mode = argument == "move" ? items::kMoveItemsAcrossScenarios : items::kCopyItemsAcrossScenarios;
  facts.dataMode = 1;
  facts.hasItems = true;
  facts.editScenario = "POLICY";
  facts.itemPosition = "2";
  // REGION1 must be in params before BindInList receives them, because Region=? is the first mark
  // in the text and the parameters are matched to the marks by position. The item names then
  // follow it.
  facts.selection.params = {dao::Value("REGION1")};
  facts.selection.text = "((Region=?AND (Item2 IN (" +
                         dao::BindInList(FirstEnergyCommodities(context.Db(), 2), facts.selection.params) + "))))";
  // The setup is optional: when none comes back for these facts, no dialog is shown.
  if (const auto setup = items::CopyMoveAcrossScenariosSetupOf(facts))
    copyitems::ShowCopyMoveAcrossScenarios(context.services.Prompt(), context.model, *setup);
}

// The mode (default 4) of a bulk copy from REGION1 in BASE, as the item popup sets it up.
void ShowRegionCopy(formview::FormContext& context, copyitems::RegionCopyVariant variant, const std::string& argument) {
  copyitems::RegionCopySetup setup;
  setup.variant = variant;
  // An empty argument gives mode 4 and "2" gives 2; text that does not start with a number makes
  // std::stoi throw, and nothing here catches it.
  setup.CopyOrUpdateMode = argument.empty() ? 4 : std::stoi(argument);
  setup.operation = "Copy Item(s) from Region to Region(s)...";
  setup.originScenarioFrameDesc = "Select Origin Scenario";
  setup.initialOriginScenario = "BASE";
  setup.regionComboFrameDesc = "Select Origin Region";
  setup.initialOriginRegion = "REGION1";
  database::OpenModel& model = context.model;
  // Origin and destination lists come from the same call, so REGION1 is not taken out of the
  // destinations here.
  setup.originRegions = modMultiRegion::GetRegionsForCopy(model, true);
  setup.destinationScenarioFrameDesc = "Select Destination Scenario";
  setup.initialDestinationScenario = "POLICY";
  setup.description = "Select Destination Regions";
  setup.destinationRegions = modMultiRegion::GetRegionsForCopy(model, true);
  // The preselection is worked out from the destinations of the last copy, kept in the context's
  // selection, and from the origin region, so REGION1 here has to agree with initialOriginRegion.
  setup.preselectedRegions = modMultiRegion::GetDefaultCopyDestinationRegions(
      model, context.selection.gcolLastCopyDestinationRegions(), "REGION1", true);
  // Of the two variants, only frmCopyWithSelectRegions2 shows this check box.
  setup.preserveChildParamCheckBoxVisible = variant == copyitems::RegionCopyVariant::frmCopyWithSelectRegions2;
  // Each item is keyed as item!region, so a commodity COA becomes "COA!REGION1"; the suffix has to
  // name the origin region set above.
  for (const std::string& item : FirstEnergyCommodities(context.Db(), 2))
    setup.items.push_back({item + "!REGION1", true});
  frmCopyWithSelectRegions::Show(context.services.Prompt(), model, setup);
}

// Initialising this constant is what registers the dialogs at start-up; its value is never read,
// hence maybe_unused. The two region copy entries use lambdas because a filler takes only the
// context and the argument, so the variant has to be fixed in each.
[[maybe_unused]] const bool copyFormsRegistered = formview::RegisterForms({
    {"frmCopyMoveAcrossScenarios",
     "\"copy\" (default) or \"move\"; the selection is the first two energy commodities of REGION1",
     ShowCopyMoveAcrossScenarios},
    {"frmCopyWithSelectRegions", "the CopyOrUpdateMode (default 4); the first two energy commodities of REGION1",
     [](formview::FormContext& context, const std::string& argument) {
       ShowRegionCopy(context, copyitems::RegionCopyVariant::frmCopyWithSelectRegions, argument);
     }},
    {"frmCopyWithSelectRegions2", "the CopyOrUpdateMode (default 4); the first two energy commodities of REGION1",
     [](formview::FormContext& context, const std::string& argument) {
       ShowRegionCopy(context, copyitems::RegionCopyVariant::frmCopyWithSelectRegions2, argument);
     }},
});

}  // namespace
