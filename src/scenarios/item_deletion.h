#pragma once
// Removing an item-region from a scenario with all its rows: its set membership, its comment, every
// data row in which it stands in any index position and, for a technology linked to the library,
// its library map rows. An item-region that a run case still needs and that no other scenario
// declares is moved into the reserved scenario _DELETED instead (deleted_items.h empties it).
//
// Each procedure that changes rows runs in a savepoint of its own: a failure undoes all of its
// work and reaches the caller as an exception, so the caller can undo its own in turn.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"
#include "selector/tab_clusters.h"

namespace ListUtils {

inline constexpr const char* kDeletedScenario = "_DELETED";

// A condition over a data table joined with tblParamData, with its values in order.
struct BoundCondition {
  std::string text;
  dao::Params params;
};

// The data rows in which the item of that region stands in some position, by the region column
// that the parameter ties the position to (Region for Component<n>RegionNum 1, Region2 for 2).
BoundCondition BuildItemPositionWhereClause(std::string_view item, std::string_view region);

// True for an item of the pseudo-region _GLOBAL whose component is S.
bool IsGlobalStochasticItem(dao::Database& db, std::string_view region, std::string_view item);

// The data rows that name the item-region, which its removal from a scenario deletes: those of
// BuildItemPositionWhereClause or, for a stochastic item of _GLOBAL, the rows of any region with
// it in position 6 of a stochastic parameter.
BoundCondition RowsNamingItemCondition(dao::Database& db, std::string_view item, std::string_view region);

// Removes the item-region's set row, comment, data rows (a stochastic _GLOBAL item: the rows with
// it in position 6 of any region) and, with `libraryTechnology`, its library map rows, from the
// scenario or, with `allScenarios`, from every scenario, _DELETED included. tblITEMS stays.
void DeleteItemFromScenario(dao::Database& db, std::string_view scenario, std::string_view item,
                            std::string_view region, bool libraryTechnology, bool allScenarios);

// The same from one scenario, but a data row in which an item-region that the scenario still
// declares stands too is kept: it is that item's row, which names this one.
void DeleteItemKeepingRowsOfDeclaredItems(dao::Database& db, std::string_view scenario, std::string_view item,
                                          std::string_view region, bool libraryTechnology);

// Deletes the tblITEMS row when no scenario declares the item-region, no case lists it and no data
// row of any scenario names it (RowsNamingItemCondition).
void DeleteItemIfUnused(dao::Database& db, std::string_view item, std::string_view region);

// True when some case lists the item-region and no scenario other than `scenario` and _DELETED
// declares it.
bool IsItemUsedOnlyByCases(dao::Database& db, std::string_view scenario, std::string_view item,
                           std::string_view region);

// Moves the item-region's rows of the scenario into _DELETED, replacing the copy there: its set
// row, comment, the data rows holding it under a parameter of any of its tab's clusters at that
// cluster's item position and, with `libraryTechnology`, its library map rows. Rows of the item
// outside those clusters stay in the scenario.
void MoveItemToDeletedScenario(dao::Database& db, const std::vector<selector::TabCluster>& tabClusters,
                               std::string_view scenario, std::string_view item, std::string_view region,
                               bool libraryTechnology);

// The clusters of each data tab, by component letter; the caller fills it from the data tabs.
using TabItemPositions = dao::KeyedCollection<std::vector<selector::TabCluster>>;

// Before the scenario is deleted: moves into _DELETED each of its item-regions (but "-none-" and
// those of region "-") that only cases still need. An item of a component without a tab in
// `tabs` stays with the scenario.
void MoveCaseItemsOfScenarioToDeleted(dao::Database& db, std::string_view scenario, const TabItemPositions& tabs);

}  // namespace ListUtils
