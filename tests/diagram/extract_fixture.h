#pragma once
// Small data grids laid out as the data page's (columns 1 to 11 the keys, value columns headed by
// years, in the data modes the library operator and comment flag after them) over a model whose
// processes PP1 and PP2 and demand DEM1 have units, open for the code under test.

#include <gtest/gtest.h>

#include <QItemSelection>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/settings.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace dao {
inline void PrintTo(const Value& value, std::ostream* os) { *os << DebugText(value); }
}  // namespace dao

namespace diagramtest {

inline constexpr int kEdit = 1, kBrowse = 2, kResults = 3;

// One grid row: its keys and its values from the first year on (nullopt: an empty cell).
struct GridRow {
  std::string scenario, parameter, region;
  std::vector<std::string> items;  // Item1, Item2, ...; "-" for the rest
  std::vector<double> values;
  std::string region2 = "-";
};

// Fills an unbound grid: headings, keys and the values as number cells shown with two decimals;
// `trailing` columns after the values (2 in the data modes).
inline void FillGrid(grid::SheetGrid& grid, const std::vector<GridRow>& rows, const std::vector<int>& years,
                     int trailing) {
  const int firstValue = 12, lastValue = 11 + static_cast<int>(years.size());
  grid.SetMaxCols(lastValue + trailing);
  grid.SetMaxRows(static_cast<int>(rows.size()));
  const char* keys[] = {"Scenario", "Parameter", "Decimals", "Region", "Region2",
                        "Item1",    "Item2",     "Item3",    "Item4",  "Item5", "Item6"};
  for (int c = 1; c <= 11; ++c) grid.SetColumnCaption(c, keys[c - 1]);
  for (int c = firstValue; c <= lastValue; ++c) grid.SetColumnCaption(c, std::to_string(years[c - firstValue]));
  if (trailing == 2) grid.SetColumnCaption(lastValue + 1, "LibraryOperator"), grid.SetColumnCaption(lastValue + 2, "HasComment");
  grid.Apply({firstValue, 1, lastValue, static_cast<int>(rows.size())}, {.decimals = 2, .kind = grid::CellKind::Number});
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const GridRow& row = rows[static_cast<size_t>(r - 1)];
    grid.SetCellText(1, r, row.scenario);
    grid.SetCellText(2, r, row.parameter);
    grid.SetCellText(3, r, "2");
    grid.SetCellText(4, r, row.region);
    grid.SetCellText(5, r, row.region2);
    for (int i = 0; i < 6; ++i) grid.SetCellText(6 + i, r, i < static_cast<int>(row.items.size()) ? row.items[i] : "-");
    for (size_t v = 0; v < row.values.size(); ++v) {
      grid.SetCellText(firstValue + static_cast<int>(v), r, core::ExactNumberText(row.values[v]));
    }
  }
}

// Adds a block to the selection, as a click with the control key does (-1 as in grid::Block).
inline void AddBlock(grid::SheetGrid& grid, grid::Block block) {
  if (block.col1 == -1) block.col1 = 1, block.col2 = grid.MaxCols();
  if (block.row1 == -1) block.row1 = 1, block.row2 = grid.MaxRows();
  grid::SheetGridModel& model = grid.Model();
  grid.Selection().select(QItemSelection(model.index(grid::ModelRow(block.row1), grid::ModelColumn(block.col1)),
                                         model.index(grid::ModelRow(block.row2), grid::ModelColumn(block.col2))),
                          QItemSelectionModel::Select);
}

// Regions R1 and R2; PP1 and PP2 with activity (Petajoules) and capacity (Gigawatt) units, DEM1
// in Petajoules, money in Million Euro; scenario HIGH. The model the extracts are handed, the
// extracts made in Browse Data unless a test changes the data mode.
class ExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.Family.ModelFamilyName = core::kTimesFamilyName;
    model_ = std::make_unique<testsupport::ModelFixture>();
    testsupport::ModelFixture& model = *model_;
    model.Region("R1").Region("R2").Scenario("HIGH");
    for (const char* region : {"R1", "R2"}) {
      model.Item(region, "T", "PP1", 1).Item(region, "T", "PP2", 1).Item(region, "E", "DEM1", 5);
      model.Unit(region, "PP1", "TACT", "PJ").Unit(region, "PP2", "TACT", "PJ").Unit(region, "DEM1", "COMM", "PJ");
      model.Unit(region, "PP1", "TCAP", "GW").Unit(region, "PP2", "TCAP", "GW");
    }
    dao::Database& db = model.Db();
    // The regions' money unit, which every region has from its start.
    db.Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('MEUR', 'MEUR') ON CONFLICT DO NOTHING");
    db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'MEUR') ON CONFLICT DO NOTHING");
    db.Execute("UPDATE tblITEMSUNITS SET UnitID = 'MEUR' WHERE Item = '_' AND UnitComponent = 'MONY'");
    db.Execute("UPDATE tblUNITS SET UnitDesc = 'Petajoules' WHERE UnitID = 'PJ'");
    db.Execute("UPDATE tblUNITS SET UnitDesc = 'Gigawatt' WHERE UnitID = 'GW'");
    db.Execute("UPDATE tblUNITS SET UnitDesc = 'Million Euro' WHERE UnitID = 'MEUR'");
    opened_.emplace(model);
  }

  // The model that SetUp opened, which the extracts are handed.
  database::OpenModel& Opened() const { return opened_->Model(); }
  dao::Database& Db() { return database::DatabaseOf(Opened()); }

  core::Settings settings;  // the program's, in the main window's place: of the TIMES family
  testsupport::StrictPrompt prompt;
  grid::SheetGrid grid;
  int dataMode = kBrowse;  // the data page's, which the extracts read

 private:
  std::unique_ptr<testsupport::ModelFixture> model_;
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace diagramtest
