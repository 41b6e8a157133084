// The Analyze With Excel table of a data grid: the key columns by their display modes, the units
// column, the value columns, and the bounds of the selection or the whole grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reported_failure.h"
#include "database/open_model.h"
#include "diagram/spread_extract.h"
#include "extract_fixture.h"
#include "value_cells.h"

namespace {

using diagramtest::ExtractTest;
using diagramtest::GridRow;
using Table = selector::ExportTable;
using diagramtest::E;

using diagramtest::T;

// Checks the table that ExportExtract builds from a grid selection. Modes makes an array indexed
// by grid column 1 to 11, with each entry at the common value except the listed changes; slot 0
// stays 0. In it 0 hides a column, 1 gives the code and 2 the description. The fixture gives
// items, regions and scenarios their descriptions and fills the grid with kRows; the tests then
// set a selection, build a SpreadExtract and compare the whole table, heading row included.
database::ExtractColumnModes Modes(std::initializer_list<std::pair<int, int>> changes, int others = 1) {
  database::ExtractColumnModes modes{};
  for (int col = 1; col <= 11; ++col) modes[static_cast<size_t>(col)] = static_cast<std::int16_t>(others);
  for (const auto& [col, mode] : changes) modes[static_cast<size_t>(col)] = static_cast<std::int16_t>(mode);
  return modes;
}

// BASE ACT_BND of PP1 in R1 for a time slice; HIGH NCAP_COST of PP2 in R1 with PP1 of R2 as Item5;
// a row of the second region "-" with PP1 as Item5 and the number 2030 as Item3.
const std::vector<GridRow> kRows = {
    {"BASE", "ACT_BND", "R1", {"PP1", "-", "-", "ANNUAL"}, {1.5, 2, 3}},
    {"HIGH", "NCAP_COST", "R1", {"PP2", "-", "-", "-", "PP1"}, {4, 5, 6}, "R2"},
    {"BASE", "ACT_BND", "R1", {"PP1", "-", "2030", "-", "PP1"}, {7, 8, 9}},
};

class ExportExtractTest : public ExtractTest {
 protected:
  void SetUp() override {
    ExtractTest::SetUp();
    dao::Database& db = Db();
    // The region is part of the description, so the table shows which region's item was looked up:
    // "Coal plant R2" can only come from R2.
    db.Execute("UPDATE tblITEMS SET Description = 'Coal plant ' || Region WHERE Item = 'PP1'");
    db.Execute("UPDATE tblITEMS SET Description = 'Gas plant' WHERE Item = 'PP2'");
    db.Execute("UPDATE tblRegions SET Description = 'First region' WHERE Region = 'R1'");
    db.Execute("UPDATE tblScenarios SET Description = 'High case' WHERE ScenarioName = 'HIGH'");
    db.Execute("UPDATE tblScenarios SET Description = 'Reference' WHERE ScenarioName = 'BASE'");
    // Eleven key and units columns and three years make 14 columns; the last argument adds two
    // trailing ones, 15 and 16, which no export may reach.
    diagramtest::FillGrid(grid, kRows, {2005, 2010, 2015}, 2);
  }
};

TEST_F(ExportExtractTest, TheColumnModesShapeTheTable) {
  const database::ExtractColumnModes reset = Modes({{5, 0}});
  struct Case {
    const char* what;
    database::ExtractColumnModes modes;
    // First column, first row, last column, last row; -1 for the columns takes whole rows.
    grid::Block block;
    // True makes the export ignore the block: the last case selects one cell of column 12 yet
    // expects every row.
    bool wholeGrid;
    // The expected width is one more than the columns taken, and hidden ones leave their places at
    // the right. Columns 1 to 9 with three hidden give six headings in 9 + 1 = 10 columns. A block
    // that goes beyond column 14, the last value column, is cut there, so 13 to 16 gives 2 + 1 =
    // 3.
    Table table;
  } cases[] = {
      {"the reset modes: no second region",
       reset,
       {-1, 1, -1, 2},
       false,
       {{T("Scenario"), T("Parameter"), T("Units"), T("Region"), T("Item1"), T("Item2"), T("Item3"), T("Item4"),
         T("Item5"), T("Item6"), 2005.0, 2010.0, 2015.0, E, E},
        {T("BASE"), T("ACT_BND"), T("PJ"), T("R1"), T("PP1"), T("-"), T("-"), T("ANNUAL"), T("-"), T("-"), 1.5, 2.0,
         3.0, E, E},
        {T("HIGH"), T("NCAP_COST"), T("MEUR/GW"), T("R1"), T("PP2"), T("-"), T("-"), T("-"), T("PP1"), T("-"), 4.0,
         5.0, 6.0, E, E}}},
      {"the trade tab's: the second region kept",
       Modes({}),
       {-1, 2, -1, 2},
       false,
       {{T("Scenario"), T("Parameter"), T("Units"), T("Region"), T("Region2"), T("Item1"), T("Item2"), T("Item3"),
         T("Item4"), T("Item5"), T("Item6"), 2005.0, 2010.0, 2015.0, E},
        {T("HIGH"), T("NCAP_COST"), T("MEUR/GW"), T("R1"), T("R2"), T("PP2"), T("-"), T("-"), T("-"), T("PP1"), T("-"),
         4.0, 5.0, 6.0, E}}},
      {"three hidden: four empty columns at the right",
       Modes({{1, 0}, {7, 0}, {8, 0}}),
       {1, 1, 9, 1},
       false,
       {{T("Parameter"), T("Units"), T("Region"), T("Region2"), T("Item1"), T("Item4"), E, E, E, E},
        {T("ACT_BND"), T("PJ"), T("R1"), T("-"), T("PP1"), T("ANNUAL"), E, E, E, E}}},
      {"descriptions: Item5 from the second region, region \"-\" keeps the code, a number stays a number",
       Modes({{1, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}}),
       {1, 2, 11, 3},
       false,
       {{T("Scenario"), T("Parameter"), T("Units"), T("Region"), T("Region2"), T("Item1"), T("Item2"), T("Item3"),
         T("Item4"), T("Item5"), T("Item6"), E},
        {T("High case"), T("NCAP_COST"), T("MEUR/GW"), T("First region"), T("R2"), T("Gas plant"), T("-"), 
         T("-"), T("-"), T("Coal plant R2"), T("-"), E},
        {T("Reference"), T("ACT_BND"), T("PJ"), T("First region"), T("-"), T("Coal plant R1"), T("-"), 2030.0, T("-"),
         T("PP1"), T("-"), E}}},
      {"no column 3: no units",
       reset,
       {4, 1, 12, 1},
       false,
       {{T("Region"), T("Item1"), T("Item2"), T("Item3"), T("Item4"), T("Item5"), T("Item6"), 2005.0, E, E},
        {T("R1"), T("PP1"), T("-"), T("-"), T("ANNUAL"), T("-"), T("-"), 1.5, E, E}}},
      {"into the trailing columns: up to the last value column",
       reset,
       {13, 3, 16, 3},
       false,
       {{2010.0, 2015.0, E}, {8.0, 9.0, E}}},
      {"the whole grid",
       Modes({{1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}),
       {12, 1, 12, 1},
       true,
       {{T("Units"), 2005.0, 2010.0, 2015.0, E, E, E, E, E, E, E, E, E, E, E},
        {T("PJ"), 1.5, 2.0, 3.0, E, E, E, E, E, E, E, E, E, E, E},
        {T("MEUR/GW"), 4.0, 5.0, 6.0, E, E, E, E, E, E, E, E, E, E, E},
        {T("PJ"), 7.0, 8.0, 9.0, E, E, E, E, E, E, E, E, E, E, E}}},
  };
  for (const Case& c : cases) {
    grid.SetSelection(c.block);
    diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
    EXPECT_EQ(extract.ExportExtract(c.modes, c.wholeGrid), c.table) << c.what;
  }
}

TEST_F(ExportExtractTest, ResultsTakeCasesAndTheirPeriods) {
  // In this mode the first column is looked up among the cases instead of the scenarios, so mode 2
  // gives "First run" from the row inserted next.
  dataMode = diagramtest::kResults;
  Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc) VALUES ('RUN1', 'First run', 'Model')");
  // Two periods and no trailing columns make 11 + 2 = 13 columns; one is hidden, so 12 headings
  // stand in 13 + 1 = 14 columns.
  diagramtest::FillGrid(grid, {{"RUN1", "VAR_CAP", "R1", {"PP1"}, {1, 2}}}, {2005, 2010}, 0);
  grid.SetSelection({-1, 1, -1, 1});
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  EXPECT_EQ(extract.ExportExtract(Modes({{1, 2}, {5, 0}}), false),
            (Table{{T("Scenario"), T("Parameter"), T("Units"), T("Region"), T("Item1"), T("Item2"), T("Item3"),
                    T("Item4"), T("Item5"), T("Item6"), 2005.0, 2010.0, E, E},
                   {T("First run"), T("VAR_CAP"), T("GW"), T("R1"), T("PP1"), T("-"), T("-"), T("-"), T("-"), T("-"),
                    1.0, 2.0, E, E}}));
}

TEST_F(ExportExtractTest, AFailureIsShownOnceAndReported) {
  grid.SetSelection({-1, 1, -1, 1});
  // Mode 2 for column 4 needs this table for the region's description, so the lookup fails while
  // the export is being built.
  Db().Execute("DROP TABLE tblRegions");
  prompt.Press(ui::Answer::OK);
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  // The exception type tells the caller that the message has already been shown, so it need not
  // show another; the single prompt text below is the other half of that rule.
  EXPECT_THROW(extract.ExportExtract(Modes({{4, 2}}), false), core::ReportedFailure);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Export Extraction Error: 3078  ", 0), 0u) << prompt.Texts()[0];
}

}  // namespace
