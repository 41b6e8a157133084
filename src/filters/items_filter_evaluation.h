#pragma once
// A named process items filter evaluated against the model database: the commodity work tables
// that its input and output commodity criteria join, the union query of the processes that pass
// one of its grids, and the included processes less the excluded ones for an item list.
// Every evaluation reads the filter's cells (region "-"), never its stored condition texts.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

// What a query is for: 0 the rules work tables; 1 (2) the item list over the selected scenarios
// (cases); 3 (4) the item keys of mode 1 (2).
enum ItemsFilterSqlMode : int { kRulesMode = 0, kScenarioList = 1, kCaseList = 2, kScenarioKeys = 3, kCaseKeys = 4 };

// The names a query is restricted to: regions, and the scenarios (modes 0, 1, 3; the commodity
// rows in every mode) or cases (modes 2, 4) of the process memberships. An empty list matches
// nothing.
struct ItemsFilterLists {
  std::vector<std::string> regions;
  std::vector<std::string> scenarios;
  std::vector<std::string> cases;
};

// Appends to tblInputCommoditiesTemp (isInput) or tblOutputCommoditiesTemp, which the caller has
// emptied, one row per process, commodity, region, scenario and commodity memberships of the
// time-independent input (output) rows; `item3` (mode 0 only, empty for none) restricts the data
// rows by their third item. A commodity without a description gets the empty text. Shows its
// failure.
void BuildTblInputOrOutputCommoditiesTemp(ui::Prompt& prompt, dao::Database& db, int mode, bool isInput,
                                          const ItemsFilterLists& lists, const std::vector<std::string>& item3 = {});

// Empties and refills each commodity work table that the filter's cells need (input when a row of
// either grid has input commodity criteria, output likewise); leaves the others alone. Shows its
// failure.
void BuildTblInputAndOrCommoditiesTempIfNeededForCurrentFilter(ui::Prompt& prompt, dao::Database& db, int mode,
                                                               std::string_view filter, const ItemsFilterLists& lists);

// The union query of the processes that pass the filter's included (or excluded) grid; empty for a
// grid without cells. Mode 0 gives Item, Region in region, item order; modes 1 and 2 Item, Region,
// Description, GroupFlags, ScenarioName (CaseName) and IsLibraryTechnology in item, region,
// scenario (case) order; modes 3 and 4 InnerItem, InnerRegion unordered. Set names are looked up
// as the model's `newGroup` flag says (modRatRule::BuildFilterPartsFromCellGrid). A failure is
// shown, `ok` set false and the query empty.
dao::BoundSql BuildItemsFilterUnionSQL(ui::Prompt& prompt, dao::Database& db, bool newGroup, int mode,
                                       std::string_view filter, bool included, const ItemsFilterLists& lists, bool& ok);

// Copies the rows of the included query (mode 1 or 2) into tblItemsFilterApplyTemp. False after
// its message.
bool PopulateTblItemsFilterApplyTemp(ui::Prompt& prompt, dao::Database& db, int mode, const dao::BoundSql& included);

// Fills tblItemsFilterApplyTemp with the included rows, removes those whose item, region and
// scenario (case) the excluded query holds, and returns the query of what is left, with the
// columns and order of the union query of the mode (1 or 2). Empty after its message.
std::string BuildSQLForIncludedMinusExcluded(ui::Prompt& prompt, dao::Database& db, int mode,
                                             const dao::BoundSql& included, const dao::BoundSql& excluded);

// The item list query of a filter (mode 1 or 2): the included query, less the excluded one when
// the filter has excluded criteria. `ok` false (after the message) when it could not be built.
dao::BoundSql BuildItemsFilterListSQL(ui::Prompt& prompt, dao::Database& db, bool newGroup, int mode,
                                      std::string_view filter, const ItemsFilterLists& lists, bool& ok);

}  // namespace modItemsFilterManagement
