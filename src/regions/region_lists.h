#pragma once
// The region lists that other subsystems ask for: all regions for SQL, the internal regions, the
// regions a bulk copy offers and pre-ticks, and the scenario of a selected item. Lists are new
// collections owned by the caller, in the order given.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dao {
class Database;
}
namespace database {
struct OpenModel;
}

namespace modMultiRegion {

// Every region of tblRegions in the table's own order, "-" and the pseudo-regions included; and
// the same names each between single quotes, joined by "," ("" for an empty table).
std::vector<std::string> GetAllRegionsWithQuotedList(dao::Database& db, std::string& quotedList);

// The internal regions in order, "_LIBRARY" left out when asked.
std::vector<std::string> GetInternalRegions(const database::OpenModel& model, bool excludeLibrary);

// The regions a bulk copy offers: the local regions (every region but "_GLOBAL" and "_LIBRARY",
// "_GLOBAL" kept in its place when asked) or else the library region alone.
std::vector<std::string> GetRegionsForCopy(const database::OpenModel& model, bool localRegions,
                                           bool keepGlobal = false);

// The destination regions a bulk copy pre-ticks: for local regions the ones `remembered` from the
// last bulk copy (the selection's), or every region before the first, less the origin (spelled
// exactly as listed) and "_LIBRARY"; otherwise the library region alone.
std::vector<std::string> GetDefaultCopyDestinationRegions(const database::OpenModel& model,
                                                          const std::optional<std::vector<std::string>>& remembered,
                                                          std::string_view originRegion, bool localRegions);

// A collection of the one name: the copies across scenarios use the selected item's region as
// both origin and destination.
std::vector<std::string> MakeSingleItemCollection(std::string_view name);

// For the first selected item-region key (in list order) of the asked kind, a library item
// ("_LIBRARY") or a local one: its region, and the scenario that declares it (the first by name,
// passing over "_DELETED" when a second one exists; "" when none does). False when no key is of
// that kind; `region` then holds the region of the last key examined.
bool FindScenarioOfSelectedItem(dao::Database& db, const std::vector<std::string>& selectedKeys, bool libraryItems,
                                std::string& region, std::string& scenario);

// True when the model variant is flagged multi-region; False without a message when it has no
// row, the table is missing or the value cannot be read.
bool IsMultiRegionModelVariant(dao::Database& db, std::string_view modelName);

}  // namespace modMultiRegion
