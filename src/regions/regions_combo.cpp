/*
 * Gathers region names from one of two places: the collections the model already holds in memory,
 * or a query on tblRegions when another database is given.
 */
#include "regions/regions_combo.h"

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace modMultiRegion {

std::vector<std::string> RegionsComboNames(ui::Prompt& prompt, const database::OpenModel& model,
                                           bool selectedRegionsSubsetOnly, dao::Database* db, bool excludeGlobal) {
  std::vector<std::string> names;
  // The model's own database is recognized by its pointer, so passing it explicitly equals passing
  // null.
  if (db == nullptr || db == model.ModelDatabase.get()) {
    const auto& regions = selectedRegionsSubsetOnly ? model.gcolSelectedRegions : model.gcolRegions;
    for (const auto& region : regions)
      if (!(excludeGlobal && region.item == kGlobalRegion)) names.push_back(region.item);
    return names;
  }
  // The message does not end the call: the names of all the other database's regions still follow.
  if (selectedRegionsSubsetOnly)
    prompt.Say(
        "Error in call to PopulateRegionsCombo: Should not use 'Optional blnSelectedRegionsSubsetOnly' with "
        "'Optional db' parameters set!",
        ui::Buttons::OK, ui::Icon::Critical, "Incorrect Call To PopulateRegionsCombo!");
  for (auto row = db->OpenReader("SELECT Region FROM tblRegions ORDER BY Region"); row.Next();) {
    std::string region = row.Get(0).TextOr("");
    // Only kTemplateRegion is dropped here; excludeGlobal has no effect on this branch.
    if (region != kTemplateRegion) names.push_back(std::move(region));
  }
  return names;
}

}  // namespace modMultiRegion
