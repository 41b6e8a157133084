// The chart extract of a data grid's selection: the table, titles, labels and chart type of each
// selection kind, row labels and units, the rectangle rule and the selection's bounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reported_failure.h"
#include "diagram/spread_extract.h"
#include "extract_fixture.h"
#include "platform/dao/db_error.h"
#include "value_cells.h"

namespace {

using diagramtest::ExtractTest;
using diagramtest::GridRow;
using ChartTable = selector::ChartData;
using diagramtest::E;

using diagramtest::T;

// HIGH and BASE rows of ACT_BND for PP1 and PP2 in R1 and R2, a BASE row of NCAP_COST and two of
// COM_PROJ that differ only in their second region.
const std::vector<GridRow> kDataRows = {
    {"HIGH", "ACT_BND", "R1", {"PP1"}, {4, 5, 6}},
    {"BASE", "ACT_BND", "R1", {"PP1"}, {1, 2, 3}},
    {"BASE", "ACT_BND", "R1", {"PP2"}, {7, 8, 9}},
    {"BASE", "ACT_BND", "R2", {"PP1"}, {10, 11, 12}},
    {"BASE", "NCAP_COST", "R1", {"PP1"}, {13, 14, 15}},
    {"BASE", "COM_PROJ", "R1", {"-", "DEM1"}, {16, 17, 18}},
    {"BASE", "COM_PROJ", "R1", {"-", "DEM1"}, {19, 20, 21}, "R2"},
};
// RUN2 stands before RUN1 on purpose of the order check: the cases must come out in the order of
// the rows, not of their names.
const std::vector<GridRow> kResultsRows = {
    {"RUN2", "VAR_CAP", "R1", {"PP1"}, {1, 2, 3}},
    {"RUN1", "VAR_CAP", "R1", {"PP1"}, {4, 5, 6}},
    {"RUN1", "VAR_NCAP", "R1", {"PP1"}, {7, 8, 9}},
};
// These fill the value columns 12, 13 and 14 of the grid, so a block that covers only column 13
// selects 2010.
const std::vector<int> kYears = {2005, 2010, 2015};

const char* kActBnd = "Bound on the activity of a process";

// The value axis takes the unit the charted rows share; rows of a cost and of an activity share none.
TEST_F(ExtractTest, EachKindOfSelectionHasItsTableAndProposals) {
  // The number that opens most descriptions is the kind of selection. A block is given as left
  // column, top row, right column, bottom row; rows count from 1, and -1 for the columns stands
  // for whole rows.
  struct Case {
    const char* what;
    grid::Block block;
    ChartTable table;
    std::string title, xLabel, yLabel;
    int chartType;
    bool hideForSingleRegion = false;
    bool results = false;
  };
  const dao::Value years[] = {2005.0, 2010.0, 2015.0};
  const std::vector<dao::Value> periods = {E, years[0], years[1], years[2]};
  // The header when several scenarios meet several periods: one run of years for each scenario, in
  // row order, with year and scenario parted by a carriage return. The first empty cell heads the
  // label column and the second is a gap between the scenarios.
  const std::vector<dao::Value> highThenBase = {E, T("2005\rHIGH"), T("2010\rHIGH"), T("2015\rHIGH"),
                                                E, T("2005\rBASE"), T("2010\rBASE"), T("2015\rBASE")};
  // PP2 has no HIGH row, so its first three values stay empty rather than zero. The same table
  // serves two cases, because hiding the single region changes the title and not the labels.
  const ChartTable byRegion = {highThenBase,
                          {T("ACT_BND: PP1"), 4.0, 5.0, 6.0, E, 1.0, 2.0, 3.0},
                          {T("ACT_BND: PP2"), E, E, E, E, 7.0, 8.0, 9.0}};
  // When the selected rows share one region, the labels leave it out and the title names it: rows
  // 1 to 3 are all R1 and give "ACT_BND: PP1", while row 4 adds R2 and turns the label into
  // "ACT_BND: R1, PP1". Rows that agree in region and items but not in scenario share a line of
  // the table, as HIGH and BASE do for PP1. Rows 6 and 7 differ in their second region, so they
  // are not merged although both are labelled BASE.
  const std::vector<Case> cases = {
      {"0: two scenarios over three periods, two regions",
       {12, 1, 14, 4},
       {highThenBase,
        {T("ACT_BND: R1, PP1"), 4.0, 5.0, 6.0, E, 1.0, 2.0, 3.0},
        {T("ACT_BND: R1, PP2"), E, E, E, E, 7.0, 8.0, 9.0},
        {T("ACT_BND: R2, PP1"), E, E, E, E, 10.0, 11.0, 12.0}},
       "Untitled", "Cases and Years", "Petajoules", 53},
      {"100: one region", {12, 1, 14, 3}, byRegion, "Region: R1", "Cases and Years", "Petajoules", 53},
      {"100 hiding the single region is 0", {12, 1, 14, 3}, byRegion, "Untitled", "Cases and Years", "Petajoules", 53,
       true},
      {"101: the scenario word after the prefix",
       {12, 5, 14, 6},
       {periods, {T("NCAP_COST: PP1"), 13.0, 14.0, 15.0}, {T("COM_PROJ: DEM1"), 16.0, 17.0, 18.0}},
       "Region: R1, Scenario BASE", "Years", "", 0},
      {"101 hiding the single region",
       {12, 5, 14, 6},
       {periods, {T("NCAP_COST: PP1"), 13.0, 14.0, 15.0}, {T("COM_PROJ: DEM1"), 16.0, 17.0, 18.0}},
       "Scenario BASE", "Years", "", 0, true},
      {"1: two regions",
       {12, 4, 14, 5},
       {periods, {T("ACT_BND: R2, PP1"), 10.0, 11.0, 12.0}, {T("NCAP_COST: R1, PP1"), 13.0, 14.0, 15.0}},
       "Scenario BASE", "Years", "", 0},
      {"103: the scenario word before the prefix",
       {12, 2, 14, 3},
       {periods, {T("PP1"), 1.0, 2.0, 3.0}, {T("PP2"), 7.0, 8.0, 9.0}},
       std::string("Scenario Region: R1, BASE: ") + kActBnd, "Years", "Petajoules", 0},
      {"3: two regions",
       {12, 3, 14, 4},
       {periods, {T("R1, PP2"), 7.0, 8.0, 9.0}, {T("R2, PP1"), 10.0, 11.0, 12.0}},
       std::string("Scenario BASE: ") + kActBnd, "Years", "Petajoules", 0},
      {"2: one period, several parameters",
       {13, 4, 13, 6},
       {{E, T("BASE")}, {T("ACT_BND: R2, PP1"), 11.0}, {T("NCAP_COST: R1, PP1"), 14.0}, {T("COM_PROJ: R1, DEM1"), 17.0}},
       "2010", "Scenarios", "", 0},
      {"104: one period, one parameter",
       {12, 1, 12, 3},
       {{E, T("PP1"), T("PP2")}, {T("HIGH"), 4.0, E}, {T("BASE"), 1.0, 7.0}},
       std::string(kActBnd) + " : Region: R1, 2005", "Processes x TimeSlices", "Petajoules", -4169},
      {"105: one row",
       {12, 5, 14, 5},
       {periods, {T("BASE"), 13.0, 14.0, 15.0}},
       "Investment cost per unit of new capacity :  R1, PP1", "Years", "Million Euro/Gigawatt", 0},
      {"105: rows differing in their second region keep a row each",
       {12, 6, 14, 7},
       {periods, {T("BASE"), 16.0, 17.0, 18.0}, {T("BASE"), 19.0, 20.0, 21.0}},
       "Projected demand for a demand commodity :  R1, DEM1", "Years", "Petajoules", 0},
      {"results 102: cases", {12, 1, 12, 3},
       {{E, T("RUN2"), T("RUN1")}, {T("VAR_CAP: PP1"), 1.0, 4.0}, {T("VAR_NCAP: PP1"), E, 7.0}},
       "Region: R1, 2005", "Cases", "Gigawatt", 0, false, true},
      {"results 101: whole rows take every period", {-1, 2, -1, 3},
       {periods, {T("VAR_CAP: PP1"), 4.0, 5.0, 6.0}, {T("VAR_NCAP: PP1"), 7.0, 8.0, 9.0}},
       "Region: R1, Case RUN1", "Years", "Gigawatt", 0, false, true},
  };
  for (const Case& c : cases) {
    // Set anew in each case, because the flag belongs to the opened model and would otherwise
    // carry over from the case before.
    Opened().Flags.HideForSingleRegion = c.hideForSingleRegion;
    dataMode = c.results ? diagramtest::kResults : diagramtest::kBrowse;
    grid::SheetGrid sheet;
    // The data sheet gets two more columns after the years and the results sheet none. The grid is
    // new for each case, so no selection is left from the last one.
    diagramtest::FillGrid(sheet, c.results ? kResultsRows : kDataRows, kYears, c.results ? 0 : 2);
    sheet.SetSelection(c.block);
    diagram::SpreadExtract extract(prompt, sheet, Opened(), dataMode);
    // The table is built first, and the title, labels and type are asked of the same object
    // afterwards.
    EXPECT_EQ(extract.Extract(), c.table) << c.what;
    EXPECT_EQ(extract.ChartTitle(), c.title) << c.what;
    EXPECT_EQ(extract.XLabel(), c.xLabel) << c.what;
    EXPECT_EQ(extract.YLabel(), c.yLabel) << c.what;
    EXPECT_EQ(extract.ChartType(), c.chartType) << c.what;
    // The proposals must repeat the four values read one by one above, with the second field left
    // empty.
    EXPECT_EQ(extract.Proposals(), (selector::ChartSettings{c.title, "", c.xLabel, c.yLabel, c.chartType})) << c.what;
  }
}

// Row 1 hides one process among placeholders and totals. Row 2 does the same with a second region
// and ANNUAL, both of which stay in the label. Row 3 has no parameter, so no prefix is written
// even when it is asked for, and row 4 has nothing but the prefix.
TEST_F(ExtractTest, LabelsLeaveOutPlaceholdersTotalsAndTheRegionWhenAsked) {
  diagramtest::FillGrid(grid,
                        {{"BASE", "ACT_BND", "R1", {"PP1", "-", "_", "TOTAL_ENT", "TOTAL_DM", "TOTAL_MVO"}, {1}},
                         {"BASE", "ACT_BND", "R1", {"TOTAL_MWT", "TOTAL_TECH", "PP2", "-", "-", "ANNUAL"}, {1}, "R2"},
                         {"BASE", "", "R1", {"-"}, {1}},
                         {"BASE", "ACT_BND", "-", {"-"}, {1}}},
                        kYears, 2);
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  struct Case {
    int row;
    // Leaving out the region drops the first one only: row 2 still begins with R2.
    bool excludeRegion, includeParameter;
    std::string label;
  } cases[] = {
      {1, false, true, "ACT_BND: R1, PP1"},     {1, true, true, "ACT_BND: PP1"},
      {1, true, false, "PP1"},                  {2, false, true, "ACT_BND: R1, R2, PP2, ANNUAL"},
      {2, true, false, "R2, PP2, ANNUAL"},      {3, false, true, "R1"},
      {4, false, true, "ACT_BND: "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extract.GetRowLabel(c.row, c.excludeRegion, c.includeParameter), c.label) << c.row;
}

TEST_F(ExtractTest, UnitsByDescriptionOrIdentifier) {
  diagramtest::FillGrid(grid,
                        {{"BASE", "ACT_BND", "R1", {"PP1"}, {1}},
                         {"BASE", "NCAP_COST", "R1", {"PP1"}, {1}},
                         {"BASE", "", "R1", {"PP1"}, {1}},
                         {"BASE", "NO_SUCH_PARAM", "R1", {"PP1"}, {1}}},
                        kYears, 2);
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  EXPECT_EQ(extract.GetRowUnits(1, false), "Petajoules");  // UnitCompDen "-": no "/"
  EXPECT_EQ(extract.GetRowUnits(1, true), "PJ");
  // A unit with a denominator is written as the two parts joined by "/", in descriptions here and
  // in identifiers on the next line.
  EXPECT_EQ(extract.GetRowUnits(2, false), "Million Euro/Gigawatt");
  EXPECT_EQ(extract.GetRowUnits(2, true), "MEUR/GW");
  // A row without a parameter gets the plain word "Units" and raises no message.
  EXPECT_EQ(extract.GetRowUnits(3, false), "Units");
  // The reply has to be waiting before the call, since a parameter that is not found opens a
  // message. The call then returns an empty unit instead of throwing.
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(extract.GetRowUnits(4, false), "");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Units Error: 3021No current record."});
}

// Two values are given for three years, so the last period also shows that a year without a value
// gives an empty cell.
TEST_F(ExtractTest, ValueCellsChartTheirNumberNotTheRoundedText) {
  diagramtest::FillGrid(grid, {{"BASE", "ACT_BND", "R1", {"PP1"}, {0.004, 1234.5678}}}, kYears, 2);
  // Makes sure that the cell really shows a rounded text. Were it to show 0.004, the comparison
  // below could not tell the number from the text.
  ASSERT_EQ(grid.CellText(12, 1), "0.00");
  grid.SetSelection({12, 1, 14, 1});
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  const ChartTable table = extract.Extract();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1], (std::vector<dao::Value>{T("BASE"), 0.004, 1234.5678, E}));
}

// The rectangle check also changes the grid: whole rows that adjoin are joined into one block, in
// whatever order they were selected. A selection that is refused keeps its blocks as they were.
TEST_F(ExtractTest, RectanglesAndBounds) {
  std::vector<GridRow> rows;
  for (int r = 1; r <= 8; ++r) rows.push_back({"BASE", "ACT_BND", "R1", {"PP" + std::to_string(r)}, {1, 2, 3}});
  diagramtest::FillGrid(grid, rows, kYears, 2);
  struct Case {
    const char* what;
    std::vector<grid::Block> blocks;
    bool rectangular;
    // The blocks the grid must hold once the check has run.
    std::vector<grid::Block> after;
  } cases[] = {
      {"whole rows 4, 5 and 6 one by one", {{-1, 4, -1, 4}, {-1, 5, -1, 5}, {-1, 6, -1, 6}}, true, {{-1, 4, -1, 6}}},
      {"in another order", {{-1, 6, -1, 6}, {-1, 4, -1, 4}, {-1, 5, -1, 5}}, true, {{-1, 4, -1, 6}}},
      {"rows 4 and 6", {{-1, 4, -1, 4}, {-1, 6, -1, 6}}, false, {{-1, 4, -1, 4}, {-1, 6, -1, 6}}},
      {"blocks over different columns", {{12, 2, 13, 3}, {12, 4, 14, 5}}, false, {{12, 2, 13, 3}, {12, 4, 14, 5}}},
      {"one block", {{12, 2, 13, 3}}, true, {{12, 2, 13, 3}}},
      {"no block", {}, true, {}},
  };
  for (const Case& c : cases) {
    // AddBlock extends the selection, so the blocks of the case before have to go first.
    grid.ClearSelection();
    for (const grid::Block& block : c.blocks) diagramtest::AddBlock(grid, block);
    diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
    // Must come before the next line, which looks at the selection that this call leaves behind.
    EXPECT_EQ(extract.IsRectangularSelection(), c.rectangular) << c.what;
    EXPECT_EQ(grid.SelectedBlocks(), c.after) << c.what;
  }

  // The bounds list first row, last row, first column, last column, unlike a block, which
  // alternates column and row. Block {4, 1, 13, 2} thus becomes {1, 2, 12, 13}: rows 1 and 2, with
  // the left edge moved from key column 4 to the first value column, 12.
  struct Bounds {
    const char* what;
    grid::Block block;
    diagram::SelectionBounds bounds;
  } bounds[] = {
      {"whole rows: every value column, not the trailing two", {-1, 2, -1, 3}, {2, 3, 12, 14}},
      {"inside the key columns: every value column", {2, 1, 5, 2}, {1, 2, 12, 14}},
      {"from a key column into the values", {4, 1, 13, 2}, {1, 2, 12, 13}},
      {"into the trailing columns: kept", {13, 1, 16, 2}, {1, 2, 13, 16}},
      {"whole columns: every row", {13, -1, 13, -1}, {1, 8, 13, 13}},
  };
  for (const Bounds& b : bounds) {
    // Replaces the previous selection, and the extract is made after it, so each case sees its own
    // block alone.
    grid.SetSelection(b.block);
    EXPECT_EQ(diagram::SpreadExtract(prompt, grid, Opened(), dataMode).Bounds(), b.bounds) << b.what;
  }
}

// The two failures reach the caller differently. A missing selection is thrown as a database error
// without any message, while a failed read is first shown to the user and then thrown as
// ReportedFailure.
TEST_F(ExtractTest, FailuresOfTheExtract) {
  diagramtest::FillGrid(grid, kDataRows, kYears, 2);
  diagram::SpreadExtract extract(prompt, grid, Opened(), dataMode);
  // Caught by hand because both the number and the description of the error are checked.
  try {
    extract.Extract();
    ADD_FAILURE() << "no error without a selection";
  } catch (const dao::DbError& error) {
    EXPECT_EQ(error.Number(), 40002);
    EXPECT_EQ(error.Description(), "There is no data selected on the spread sheet!");
  }
  EXPECT_TRUE(prompt.Messages().empty());

  grid.SetSelection({12, 1, 12, 3});  // kind 104 reads the plural names of the index components
  Db().Execute("DROP TABLE tblCOMPONENTS");
  // The message about the missing table needs a reply ready before Extract runs.
  prompt.Press(ui::Answer::OK);
  // The same object is used again after the failed call, now with a selection in the grid.
  EXPECT_THROW(extract.Extract(), core::ReportedFailure);
  // Exactly one message, so the failure is not reported a second time on its way out; it also
  // guards the index below.
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // Finding the text at position 0 means that the message begins with it. What follows the error
  // number is left open.
  EXPECT_EQ(prompt.Texts()[0].rfind("Extraction Error: 3078  ", 0), 0u) << prompt.Texts()[0];
}

}  // namespace
