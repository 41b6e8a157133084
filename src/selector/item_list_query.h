#pragma once
// The queries behind a tab's item list: the list query that gives its rows, the data query that
// tells which item-regions have data in a selected scenario other than BASE (the "M" mark), the
// query of a marks pass over the edited keys, and the condition on component and sets that the
// sets-filter lists use. Regions, scenarios, cases and keys are bound, never written in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/sql_text.h"

namespace selector {

// The items display options.
inline constexpr int kModifiedItems = 0;
inline constexpr int kBaseItems = 2;

enum class TabKind { Parameter, Global, Trade, Ordinary };
// "P" and "R" the parameter tabs, "G" the Global tab, "H" the trade tab (letter case counts).
TabKind TabKindOf(const std::string& component);

// What a list build reads of its tab and of the program.
struct ItemListInputs {
  std::string component;
  std::string clusterItemPos;  // the index column of the tab's items ("1" .. "6")
  int dataMode = 1;            // 1 Edit Data, 2 Browse Data, 3 Results
  int itemsDisplayOption = 1;  // 0 "Items: Modified", 1 "Items: All", 2 "Items: BASE"
  std::int32_t flags = 0;      // the flag word of the filter combo's entry
  bool sortByRegion = false;
  std::vector<std::string> regions;    // the regions filter
  std::vector<std::string> scenarios;  // the selected scenarios, in list order
  std::vector<std::string> cases;      // the selected cases
  bool biTradeTabAware = false;
  bool libraryRegionTables = false;
};

// The selected scenarios other than BASE (exactly that text), in order.
std::vector<std::string> NonBaseScenarios(const std::vector<std::string>& scenarios);

// The component and set-membership condition of a sets-filter list, in the scenario form (tblSETS)
// or the case form (tblCasesItems). On the commodity-group tab "D" flag word 1 lists the groups
// and the energy commodities of the set with bit 1, a flag word above 4 lists energy commodities
// by that word divided by 8, halves rounded to even.
std::string BuildComponentAndGroupWhere(const std::string& component, std::int32_t flags, bool scenarioForm);

// The list query of a sets filter (named filters have their own); its rows come one per scenario
// or case of an item-region.
dao::BoundSql ItemListQuery(const ItemListInputs& inputs);

// The order a click on the list's column header (1-based) asks for: false item first, true
// region first; none for a column that orders nothing. The Global and parameter tabs never re-sort;
// the trade tab only in a database aware of bilateral trade, by its columns 1 and 3.
std::optional<bool> SortByRegionForColumn(TabKind kind, bool biTradeTabAware, int column);

// Whether the list's rows get their "S" and "M" marks.
bool MarksComputed(const ItemListInputs& inputs);

// The data query of the "M" marks: one column Item (and Region, except on the parameter tabs);
// none on the trade tab, which has only the "S" mark.
std::optional<dao::BoundSql> ItemDataQuery(const ItemListInputs& inputs);

// The query of a marks pass: the registered keys that still have data in a selected non-BASE
// scenario, as one column Item (the parameter, the trade tab's region, else item "!" region).
// `clusterTest` is the family's cluster column condition with its trailing blank.
dao::BoundSql MarksPassQuery(TabKind kind, const std::string& clusterItemPos, const std::string& clusterTest,
                             const std::vector<std::string>& keys, const std::vector<std::string>& nonBaseScenarios);

}  // namespace selector
