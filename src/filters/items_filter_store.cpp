/*
 * Gives each stored filter of component 1 an item and a BASE set row in each region, by crossing
 * the filters read from tblItemsFilters with the region list. The conflict clauses leave present
 * rows alone, so running it again adds only what is missing. It opens no transaction itself, so
 * inserts made before a failure are undone only if the caller holds one.
 */
#include "filters/items_filter_store.h"

#include <exception>
#include <string>
#include <vector>

#include "filters/filter_failure.h"
#include "platform/dao/recordset.h"
#include "regions/region_lists.h"

namespace modItemsFilterManagement {

bool OKUpdateTblItemsAndTblSetsForTechFilters(ui::Prompt& prompt, dao::Database& db) {
  try {
    std::string quoted;
    const std::vector<std::string> regions = modMultiRegion::GetAllRegionsWithQuotedList(db, quoted);
    struct Filter {
      std::string name, description;
    };
    std::vector<Filter> filters;
    // Copied out in full first, so the reader is finished before the inserts start. A null
    // description becomes an empty text.
    for (dao::Reader rows = db.OpenReader("SELECT Item, Description FROM tblItemsFilters WHERE Component = '1'");
         rows.Next();)
      filters.push_back({std::string(rows.GetText(0)), rows.IsNull(1) ? "" : std::string(rows.GetText(1))});
    dao::Statement addItem = db.Prepare(
        "INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) VALUES ('1', ?, ?, ?, 0) "
        "ON CONFLICT (Region, Item) DO NOTHING");
    dao::Statement addSet = db.Prepare(
        "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', ?, ?, 1) "
        "ON CONFLICT (ScenarioName, Region, Item) DO NOTHING");
    // With 3 filters and 4 regions this runs 12 item inserts and 12 set inserts, each item going
    // in before the set row that names it.
    for (const Filter& filter : filters)
      for (const std::string& region : regions) {
        addItem.BindAll({dao::Value(region), dao::Value(filter.name), dao::Value(filter.description)});
        addItem.Run();
        addSet.BindAll({dao::Value(region), dao::Value(filter.name)});
        addSet.Run();
      }
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::OKUpdateTblItemsAndTblSetsForTechFilters - ", error,
        false);
    return false;
  }
}

}  // namespace modItemsFilterManagement
