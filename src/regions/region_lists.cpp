/*
 * Builds lists of region names from two sources: some functions query the database at the time of
 * the call, others filter the collections already loaded in the model and are only as current as
 * those. The filtering goes through CopyExcept, which keeps the source's order and returns a fresh
 * vector, so a caller can change its list without touching the model.
 */
#include "regions/region_lists.h"

#include "core/quoted_sql_list.h"
#include "database/open_model.h"
#include "database/sql_lookups.h"
#include "regions/item_region_key.h"
#include "regions/region_collections.h"

namespace modMultiRegion {

namespace {

// The names, in order, but those that `leaveOut` answers True for.
template <class Names, class Predicate>
std::vector<std::string> CopyExcept(const Names& names, Predicate leaveOut) {
  std::vector<std::string> out;
  for (const auto& name : names)
    if (!leaveOut(name)) out.push_back(name);
  return out;
}

}  // namespace

std::vector<std::string> GetAllRegionsWithQuotedList(dao::Database& db, std::string& quotedList) {
  std::vector<std::string> regions;
  // Ordered by rowid, so the sequence can differ from the name order of the model's collections.
  dao::Recordset rows = db.OpenSnapshot("SELECT Region FROM tblRegions ORDER BY rowid");
  for (; !rows.Eof(); rows.MoveNext()) regions.push_back(rows.Get(0).TextOr(""));
  quotedList = ListUtils::BuildQuotedSqlList(regions);
  return regions;
}

std::vector<std::string> GetInternalRegions(const database::OpenModel& model, bool excludeLibrary) {
  // Without `excludeLibrary` the test is false for every name and the whole list is copied.
  return CopyExcept(model.gcolInternalRegions.Items(),
                    [&](const std::string& region) { return excludeLibrary && region == kLibraryRegion; });
}

std::vector<std::string> GetRegionsForCopy(const database::OpenModel& model, bool localRegions, bool keepGlobal) {
  if (!localRegions) return {kLibraryRegion};
  // From "A", "B", "_GLOBAL" and "_LIBRARY" this gives "A" and "B", plus "_GLOBAL" when
  // `keepGlobal` is set.
  return CopyExcept(model.gcolRegions.Items(), [&](const std::string& region) {
    return region == kLibraryRegion || (region == kGlobalRegion && !keepGlobal);
  });
}

std::vector<std::string> GetDefaultCopyDestinationRegions(const database::OpenModel& model,
                                                          const std::optional<std::vector<std::string>>& remembered,
                                                          std::string_view originRegion, bool localRegions) {
  if (!localRegions) return {kLibraryRegion};
  const auto leaveOut = [&](const std::string& region) { return region == originRegion || region == kLibraryRegion; };
  // A remembered list counts even when it is empty: the result is then empty too, with no fallback
  // to all regions. "_GLOBAL" is not filtered out in either case.
  if (remembered) return CopyExcept(*remembered, leaveOut);
  return CopyExcept(model.gcolRegions.Items(), leaveOut);
}

std::vector<std::string> MakeSingleItemCollection(std::string_view name) { return {std::string(name)}; }

bool FindScenarioOfSelectedItem(dao::Database& db, const std::vector<std::string>& selectedKeys, bool libraryItems,
                                std::string& region, std::string& scenario) {
  for (const std::string& key : selectedKeys) {
    region = GetRegionFromItemRegionKey(key);
    // Skips keys of the other kind: with `libraryItems` true a local region gives false != true
    // and is passed over.
    if ((region == kLibraryRegion) != libraryItems) continue;
    dao::Recordset scenarios =
        db.OpenSnapshot("SELECT ScenarioName FROM tblSETS WHERE Region = ? AND Item = ? ORDER BY ScenarioName",
                        {region, GetItemFromItemRegionKey(key)});
    scenario.clear();
    if (!scenarios.Eof()) {
      scenario = scenarios.Get(0).TextOr("");
      scenarios.MoveNext();
      // Only the first two rows matter: "_DELETED" followed by "demo" gives "demo", while
      // "_DELETED" alone is returned as it is.
      if (scenario == "_DELETED" && !scenarios.Eof()) scenario = scenarios.Get(0).TextOr("");
    }
    // The first key of the right kind settles the search, even when its item has no scenario and
    // the text stays empty.
    return true;
  }
  return false;
}

bool IsMultiRegionModelVariant(dao::Database& db, std::string_view modelName) {
  try {
    // Both the lookup and the conversion sit inside the try, so a failure of either reads as not
    // multi-region.
    return basGlob::LookupValue(db, "tblModelVariants", "ModelName", dao::Value(modelName), "MultiRegion").ToBool();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace modMultiRegion
