#include "regions/regions_combo.h"

#include "database/current_model.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace modMultiRegion {

std::vector<std::string> RegionsComboNames(bool selectedRegionsSubsetOnly, dao::Database* db, bool excludeGlobal) {
  const database::OpenModel& state = database::Model();
  std::vector<std::string> names;
  if (db == nullptr || db == state.ModelDatabase.get()) {
    const auto& regions = selectedRegionsSubsetOnly ? state.gcolSelectedRegions : state.gcolRegions;
    for (const auto& region : regions)
      if (!(excludeGlobal && region.item == kGlobalRegion)) names.push_back(region.item);
    return names;
  }
  if (selectedRegionsSubsetOnly)
    ui::CurrentPrompt().Say(
        "Error in call to PopulateRegionsCombo: Should not use 'Optional blnSelectedRegionsSubsetOnly' with "
        "'Optional db' parameters set!",
        ui::Buttons::OK, ui::Icon::Critical, "Incorrect Call To PopulateRegionsCombo!");
  for (auto row = db->OpenReader("SELECT Region FROM tblRegions ORDER BY Region"); row.Next();) {
    std::string region = row.Get(0).TextOr("");
    if (region != kTemplateRegion) names.push_back(std::move(region));
  }
  return names;
}

}  // namespace modMultiRegion
