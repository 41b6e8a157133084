// The Analyze With Excel table: the chosen key columns, a "Units" column in place of the decimals,
// and the value columns, codes shown as names or descriptions.
#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "database/open_model.h"
#include "diagram/spread_extract.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace diagram {

namespace {

constexpr int kHide = 0, kDescription = 2;
// This column is written as "Units" whatever its mode says.
constexpr int kDecimalsColumn = 3;

using Descriptions = std::map<std::string, std::string, dao::LessNoCase>;

// Description by the first column's text, or by region, "!" and item.
Descriptions ReadDescriptions(dao::Database& db, const std::string& sql, bool byRegionAndItem) {
  // Keys ignore letter case, and emplace keeps the first row found for a key, so later duplicates
  // are dropped.
  Descriptions found;
  for (dao::Reader rows = db.OpenReader(sql); rows.Next();) {
    const std::string key = byRegionAndItem ? rows.Get(0).TextOr() + "!" + rows.Get(1).TextOr() : rows.Get(0).TextOr();
    found.emplace(key, rows.Get(byRegionAndItem ? 2 : 1).TextOr());
  }
  return found;
}

}  // namespace

// The lookups of the columns shown with their descriptions, each read once.
struct SpreadExtract::DescriptionLookups {
  // A map stays empty when none of its columns is shown with descriptions; lookups in it then miss
  // and the code is kept.
  Descriptions scenarios, parameters, regions, items;
};

std::string SpreadExtract::GetCellDescription(const DescriptionLookups& lookups, const std::string& region,
                                              const std::string& region2, const std::string& text, int col) const {
  // Stays null for column 3, whose text is returned unchanged.
  const Descriptions* table = nullptr;
  std::string key = text;
  if (col == 1) table = &lookups.scenarios;
  if (col == 2) table = &lookups.parameters;
  if (col == 4 || col == 5) table = &lookups.regions;
  if (col >= 6) {
    if (text == "-" || text == "_") return "-";
    table = &lookups.items;
    // Item codes are looked up within a region, so the key must match the one ReadDescriptions
    // builds: column 7 with region "R1" and text "ABC" looks for "R1!ABC", while column 10 uses
    // the second region.
    key = (col <= 9 ? region : region2) + "!" + text;
  }
  if (!table) return text;
  const auto found = table->find(key);
  return found == table->end() ? text : found->second;
}

selector::ExportTable SpreadExtract::ExportExtract(const database::ExtractColumnModes& modes, bool wholeGrid) {
  try {
    // The modes are indexed by grid column number, so entry 0 is not used here; value columns
    // count as mode 1, as written.
    const auto mode = [&modes](int col) { return col <= 11 ? modes[static_cast<size_t>(col)] : 1; };
    const int lastValue = LastValueColumn();
    int r1 = 1, r2 = DataRowCount(), c1 = 1, c2 = lastValue;
    if (!wholeGrid) {
      const grid::Block block = grid_->SelBlock();
      r1 = block.row1 <= 0 ? 1 : block.row1;
      r2 = block.row2 == -1 ? DataRowCount() : block.row2;
      c1 = block.col1 <= 0 ? 1 : block.col1;
      // The cap keeps the trailing columns out even when the block covers them. Unlike Bounds,
      // selected key columns are kept here.
      c2 = block.col2 == -1 ? lastValue : std::min(block.col2, lastValue);
    }
    // One row more than the data for the headings, and one spare column: rows 3 to 7 and columns 1
    // to 15 give 6 rows of 16 cells. The minimum of 1 keeps table.front() valid when the range is
    // empty.
    selector::ExportTable table(static_cast<size_t>(std::max(r2 - r1 + 2, 1)),
                                std::vector<dao::Value>(static_cast<size_t>(std::max(c2 - c1 + 2, 1))));
    std::vector<dao::Value>& header = table.front();
    // The output position advances only for columns that are written, so hidden ones close up and
    // leave empty cells at the right end. The row loop below must skip the same columns, or values
    // would slip under the wrong headings.
    for (int col = c1, out = 0; col <= c2; ++col) {
      if (col == kDecimalsColumn)
        header[static_cast<size_t>(out++)] = std::string("Units");
      else if (mode(col) != kHide)
        header[static_cast<size_t>(out++)] = NumberOrText(Heading(col));
    }
    // Read before the row loop so that the description tables are not queried again for each row.
    const DescriptionLookups lookups = OpenLookupRecordsets(modes);
    for (int row = r1; row <= r2; ++row) {
      std::vector<dao::Value>& cells = table[static_cast<size_t>(row - r1 + 1)];
      // Both regions are read even when their columns are hidden or outside the block, because the
      // item keys need them.
      const std::string region = Text(4, row), region2 = Text(5, row);
      for (int col = c1, out = 0; col <= c2; ++col) {
        if (col == kDecimalsColumn) {
          // A failed unit lookup is shown by GetRowUnits itself and leaves an empty text here, so
          // the export goes on with the next cell.
          cells[static_cast<size_t>(out++)] = GetRowUnits(row, true);
          continue;
        }
        if (mode(col) == kHide) continue;
        const std::string text = Text(col, row);
        // A key cell that reads as a number is written as that number and never looked up, even in
        // description mode.
        dao::Value cell = NumberOrText(text);
        if (col > 11) cell = ValueAt(col, row);
        else if (!cell.IsNumeric() && mode(col) == kDescription)
          cell = GetCellDescription(lookups, region, region2, text, col);
        cells[static_cast<size_t>(out++)] = cell;
      }
    }
    return table;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Export Extraction Error: " + std::to_string(info.number) + "  " + info.description);
    throw core::ReportedFailure();
  }
}

SpreadExtract::DescriptionLookups SpreadExtract::OpenLookupRecordsets(const database::ExtractColumnModes& modes) const {
  // One column in description mode is enough to load the table that its whole group shares.
  const auto described = [&modes](int first, int last) {
    for (int col = first; col <= last; ++col)
      if (modes[static_cast<size_t>(col)] == kDescription) return true;
    return false;
  };
  DescriptionLookups lookups;
  if (described(1, 1))
    lookups.scenarios = ReadDescriptions(*db_, Results() ? "SELECT CaseName, Description FROM tblCases"
                                                         : "SELECT ScenarioName, Description FROM tblScenarios",
                                         false);
  if (described(2, 2))
    lookups.parameters =
        ReadDescriptions(*db_, std::string("SELECT Parameter, Description FROM ") + ParameterTable(), false);
  if (described(4, 5)) lookups.regions = ReadDescriptions(*db_, "SELECT Region, Description FROM tblRegions", false);
  // Item descriptions are keyed by region and item together, so the same item code can have a
  // different description in each region.
  if (described(6, 11))
    lookups.items = ReadDescriptions(*db_, "SELECT Region, Item, Description FROM tblITEMS", true);
  return lookups;
}

}  // namespace diagram
