#pragma once
// What the derived emissions browse window shows: its eight modes (the selected processes, energy
// carriers, materials or emissions of a data tab, or one item of the diagram), their caption and
// messages, the rows of both detailed tables for the mode's condition, and the cells' text tips.

#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"

namespace diagram {

// The window's properties, kept between its uses: a caller that sets no mode or condition gets
// the earlier ones.
struct BrowseParamsInSpreadProperties {
  long BrowseParamsInSpreadMode = 0;
  std::string ItemSelected;
  std::string RegionSelected;
  // The selector's condition of its selected items (modes 0, 2, 4, 6).
  dao::BoundSql RegionItemsForSpreadRecordSource;
  std::vector<std::string> mcolRegions;
};
BrowseParamsInSpreadProperties& BrowseParamsInSpreadState();

// Modes 1, 3, 5 and 7 show one item of the diagram, in RegionSelected.
bool IsOneItemMode(long mode);
std::string BrowseCaption(long mode);
// The four lines of the message, CR LF between them, for the scenario shown.
std::string BrowseMessage(const BrowseParamsInSpreadProperties& properties, const std::string& scenario);
inline constexpr const char* kNoRowsTitle = "No Emissions Derived from ENV_ENT/ENV_MAT";
std::string NoRowsMessage(const BrowseParamsInSpreadProperties& properties);
// The mode's condition on the derived tables' columns (Item1 process, Item2 emission, Item3
// commodity).
dao::BoundSql SecondCriteria(const BrowseParamsInSpreadProperties& properties);

// One row of the grid: "In" or "Out", whether it is a sum row (Item3 "-"), its key and a value per
// period.
struct DerivedEmissionRow {
  std::string io;
  bool sum = false;
  std::string parameter;
  std::string region;
  std::string items[4];  // Item1 to Item4
  std::vector<dao::Value> values;
};
// The rows of both detailed tables of the scenario that meet the condition, for each process and
// emission the input side before the output side, detail rows before the sum row.
// The values are read in the model's data year columns.
std::vector<DerivedEmissionRow> LoadDerivedEmissions(const database::OpenModel& model, const std::string& scenario,
                                                     const dao::BoundSql& criteria);

// The tip of grid column `col` (1 scenario, 2 parameter, 3 region, 4 to 7 items) of a row shown for
// the scenario, described from `db`; nothing for a "-" or "_" item and for the value columns.
std::optional<std::string> DerivedEmissionCellTip(dao::Database& db, const DerivedEmissionRow& row,
                                                  const std::string& scenario, int col);

}  // namespace diagram
