#pragma once
// The cells of an items filter's criteria grid turned into conditions. One walk over the cells
// gives, for each of the four parts of a grid, the condition text that tblItemsFilters and the
// items filter files keep (the old engine's syntax, stored as data and never run) and the
// condition our database runs, its operands bound.
//
// The parts: 1 rows on the process alone, 2 rows with input commodity criteria, 3 rows with output
// commodity criteria, 4 rows with both. Input (output) commodity criteria name the work table
// tblInputCommoditiesTemp (tblOutputCommoditiesTemp) under the alias INPCOM (OUTCOM).

#include <array>
#include <string>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace modRatRule {

// The region under which tblItemsFiltersCells keeps the cells of the items filters.
inline constexpr const char* kItemsFilterRegion = "-";

inline constexpr int kFilterGridRows = 7;
inline constexpr int kFilterGridColumns = 9;

// The texts of one grid, [row - 1][column - 1]; an empty text is an empty cell. rowCount is the
// highest row that holds a cell.
struct FilterCellGrid {
  std::array<std::array<std::string, kFilterGridColumns>, kFilterGridRows> cells;  // every text empty; clang 14 crashes on a "{}" here
  int rowCount = 0;

  // True when a cell of the columns (1-based, inclusive) holds text: columns 4 to 6 need the input
  // commodity work table, 7 to 9 the output one.
  bool HasCellsIn(int firstColumn, int lastColumn) const;
};

struct FilterParts {
  std::array<std::string, 4> stored;      // "" for a part without rows
  std::array<dao::BoundSql, 4> bound;     // empty text for a part without rows
  std::string error;                      // a criterion that cannot be run; empty when none

  bool Empty() const;
};

// Reads one grid of the filter from tblItemsFiltersCells. A cell outside the 7 x 9 grid raises.
FilterCellGrid ReadFilterCellGrid(dao::Database& db, std::string_view region, std::string_view filter,
                                  bool included);

// The four parts of a grid. Set names are looked up in tblGROUPS, in its NewGroup column when the
// model has it (`newGroup`, the model's flag), else in Group; `membershipTable` (tblSETS or
// tblCasesItems) qualifies the process's GroupFlags in the bound conditions.
FilterParts BuildFilterPartsFromCellGrid(dao::Database& db, bool newGroup, const FilterCellGrid& grid,
                                         std::string_view membershipTable = "tblSETS");

// The stored test of a set cell on `field` for sets of `component`: "((([GroupFlags]\8) Mod 2) = 1)"
// per set, joined by " AND ", inside "NOT (...)" for a cell led by "NOT "; empty when no name is a
// set of the component. Set names are looked up as above.
std::string TurnSetMembershipIntoGroupFlagExpression(ui::Prompt& prompt, dao::Database& db, bool newGroup,
                                                     std::string_view field, std::string_view setText,
                                                     std::string_view component);

// The stored texts of the filter's included (or excluded) cells. False after its message.
bool BuildFilter1_To_Filter4(ui::Prompt& prompt, dao::Database& db, bool newGroup, std::string_view region,
                             std::string_view filter, bool included, std::array<std::string, 4>& parts);

}  // namespace modRatRule
