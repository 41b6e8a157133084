// The add row of a data grid in Edit Data: the parameter list a reload offers, the parameter it
// takes at once, the key and value cells the chosen parameter prepares, and the values it takes
// from the BASE row or the defaults.

#include "database/filter_criterion.h"
#include "grid/grid_options.h"
#include "grid_controller_testing.h"
#include "selector/paramgrid/add_row_editor.h"

namespace {

using gridtest::kProblem;
using gridtest::kEdit;
using gridtest::Selection;

constexpr grid::Colour kAdd = 0xFFFFC0, kAddSingle = 0xFF8000;

// The process cluster offers three parameters by sets: NCAP_COST to set 1, ACT_BND to set 2 and
// ACT_CSTPL to set 1 unless every selected item is in set 2. P1 is in set 1, P2 in sets 1 and 2.
class AddRow : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    Exec(
        "UPDATE tblPARAMDATA SET GroupFlags1 = 0, GroupFlagsExcl1 = 0 WHERE "
        "Cluster1 = 31");
    Exec(
        "UPDATE tblPARAMDATA SET GroupFlags1 = 1 WHERE Parameter IN "
        "('NCAP_COST', 'ACT_CSTPL')");
    Exec("UPDATE tblPARAMDATA SET GroupFlags1 = 2 WHERE Parameter = 'ACT_BND'");
    Exec(
        "UPDATE tblPARAMDATA SET GroupFlagsExcl1 = 2 WHERE Parameter = "
        "'ACT_CSTPL'");
    Exec("UPDATE tblSETS SET GroupFlags = 3 WHERE Item = 'P2'");
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("BASE");
    settings_.Family.CapacityParameter = "PRC_CAPACT";
    settings_.Options.AddColor = kAdd;
    settings_.Options.AddSingleColor = kAddSingle;
    settings_.Options.ProblemColor = kProblem;
  }
  void Exec(const std::string& sql) { Db().Execute(sql); }
  // A reload of the tab's grid for the selection; the add row's number.
  int Reload(CTable& table, const Selection& selection) {
    Select(selection);
    selector_->msSQLRegionItemsWithoutSpecificItemNumber = selector_->BuildSelectedItemsInList("");
    table.ChangeItem();
    return grid.MaxRows();
  }
  // The key cells Region .. Item6 and the value cells from column 12 on, "|" between.
  std::string Cells(int row, int from, int to) const {
    std::string cells;
    for (int c = from; c <= to; ++c) cells += (c == from ? "" : "|") + grid.CellText(c, row);
    return cells;
  }
};

TEST_F(AddRow, TheParameterListHoldsWhatTheSelectedItemsSetsAllow) {
  const struct {
    const char* name;
    std::string scenario;
    Selection selection;
    std::string list;
    std::string parameter;  // taken at once
    grid::Colour colour;
  } cases[] = {
      // OR of the sets lets ACT_BND in through P2; AND (set 1 only) does not exclude ACT_CSTPL.
      {"two items", "BASE", {{"REGION1", {"P1", "P2"}}}, "ACT_BND\tACT_CSTPL\tNCAP_COST\t", "", kAdd},
      // P2 alone excludes ACT_CSTPL, and its BASE row of NCAP_COST, indexed by P2 alone, is there.
      {"one item with its row", "BASE", {{"REGION1", {"P2"}}}, "ACT_BND\t", "ACT_BND", kAddSingle},
      // In S, P2 has no NCAP_COST row yet.
      {"one item, other scenario", "S", {{"REGION1", {"P2"}}}, "ACT_BND\tNCAP_COST\t", "", kAdd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    selection_.SetEditScenarioName(c.scenario);
    CTable& table = Table("T", false, 31);
    const int row = Reload(table, c.selection);
    EXPECT_EQ(grid.ComboList(2, row), c.list);
    EXPECT_EQ(grid.CellText(2, row), c.parameter);
    EXPECT_EQ(grid.BackColour(2, row), c.colour);
    EXPECT_EQ(grid.CellText(1, row), c.scenario);
    EXPECT_TRUE(grid.IsLocked(1, row));
    EXPECT_EQ(grid.RowHeaderText(row), "Add");
    if (c.parameter.empty()) {
      EXPECT_EQ(grid.ActiveCell().col, 2);
    }
  }
}

// The editor on a binding of its own: its lists take the condition its filter hook gives for each
// column, and a single parameter left is taken at once.
TEST_F(AddRow, TheEditorsListsTakeTheConditionOfItsFilterHook) {
  CTable& table = Table("T", false, 31);
  const int row = Reload(table, {{"REGION1", {"P1", "P2"}}});
  paramgrid::GridBinding binding(Inputs());
  binding.m_vasTable = &grid;
  binding.m_cselParent = selector_.get();
  binding.m_sComponent = "T";
  binding.m_nDataCols = table.DataCols();
  binding.m_nCluster = table.Cluster();
  binding.m_sClusterItemPos = table.ClusterItemPos();
  binding.m_bMultipleItemsSelected = true;
  binding.m_colRegionsSelected.Add("REGION1", "REGION1");
  std::vector<std::string> asked;
  paramgrid::AddRowEditor editor(binding, [&asked](const std::string& field, const std::string& key) {
    asked.push_back(field + " " + key);
    return key == "Parameter" ? dao::BoundSql{"AND (Parameter = ?) ", {dao::Value("ACT_BND")}} : dao::BoundSql{};
  });
  editor.SetUpAddRow();
  EXPECT_EQ(grid.ComboList(2, row), "ACT_BND\t");
  EXPECT_EQ(grid.CellText(2, row), "ACT_BND");
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], "Parameter Parameter");
  EXPECT_EQ(asked[1], "Region Region");
}

TEST_F(AddRow, AnEmptyParameterListIsAProblemAndTheCursorGoesToTheScenario) {
  Exec("UPDATE tblPARAMDATA SET GroupFlags1 = 0 WHERE Cluster1 = 31");
  CTable& table = Table("T", false, 31);
  const int row = Reload(table, {{"REGION1", {"P1"}}});
  EXPECT_EQ(grid.ComboList(2, row), "");
  EXPECT_EQ(grid.BackColour(2, row), kProblem);
  EXPECT_TRUE(grid.IsLocked(2, row));
  EXPECT_EQ(table.AddRow().AddRowProblem(), "Parameter combobox list is empty.");
  EXPECT_EQ(grid.ActiveCell().col, 1);
  EXPECT_EQ(grid.ActiveCell().row, row);
}

TEST_F(AddRow, TheChosenParameterPreparesItsKeyAndValueCells) {
  Exec(
      "UPDATE tblPARAMDATA SET Decimals = 2, \"Default\" = 7.5, "
      "IEOptCodeDefault = '3', Component2 = 'X', "
      "Component3 = 'G', Component4 = 'S', Component5 = 'X', Component6 = 'X' "
      "WHERE Parameter = 'ACT_BND'");
  CTable& table = Table("T", false, 31);
  const int row = Reload(table, {{"REGION1", {"P2"}}});
  ASSERT_EQ(grid.CellText(2, row), "ACT_BND");
  // Region, Item1 and Item4 are chosen from lists: the one region and the one process are taken at
  // once, and the model has no time slice, which stops the filling. Region2 and the unused items
  // show "-", a G position "_".
  EXPECT_EQ(Cells(row, 4, 11), "REGION1|-|P2|-|_||-|-");
  for (int c : {4, 6}) {
    EXPECT_EQ(grid.CellKindAt(c, row), grid::CellKind::ComboList) << c;
    EXPECT_EQ(grid.BackColour(c, row), kAddSingle) << c;
  }
  EXPECT_EQ(grid.BackColour(9, row), kProblem);
  EXPECT_TRUE(grid.IsLocked(9, row));
  EXPECT_EQ(table.AddRow().AddRowProblem(), "Region or Item Combobox list is empty.");
  EXPECT_EQ(grid.CellKindAt(5, row), grid::CellKind::Edit);
  EXPECT_TRUE(grid.IsLocked(5, row));
  EXPECT_EQ(grid.CellText(3, row), "2");
  EXPECT_EQ(grid.CellText(12, row), "3");
  EXPECT_TRUE(grid.IsLocked(12, row));
  EXPECT_EQ(grid.CellText(13, row), "7.5");
  EXPECT_EQ(grid.Decimals(13, row), 2);
  EXPECT_FALSE(grid.IsLocked(13, row));
}

TEST_F(AddRow, AParameterMissingFromTheDefinitionsIsReported) {
  CTable& table = Table("T", false, 31);
  const int row = Reload(table, {{"REGION1", {"P1", "P2"}}});
  grid.SetCellText(2, row, "NO_SUCH");
  prompt.Press(ui::Answer::OK);
  table.AddRow().ChangeAddRow(2, row, false);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Error in CTable::ChangeAddRow - Parameter NO_SUCH not found in "
            "database. Contact Veltrane!");
}

// Once the user has chosen the region and the process, the values come from the BASE row of those
// keys, else from the parameter's default, with the I/E code "0".
TEST_F(AddRow, AnotherScenarioTakesTheBaseRowsValuesOrTheDefaults) {
  Exec(
      "UPDATE tblPARAMDATA SET \"Default\" = 9, IEOptCodeDefault = '3', "
      "Component4 = 'X', Component6 = 'X' "
      "WHERE Parameter = 'ACT_BND'");
  selection_.SetEditScenarioName("S");
  const struct {
    const char* parameter;
    const char* process;
    std::string values;  // the I/E code and the years
  } cases[] = {
      {"NCAP_COST", "P2", "0|3|||||"},     // the BASE row
      {"ACT_BND", "P2", "0|9|9|9|9|9|9"},  // no BASE row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    CTable& table = Table("T", false, 31);
    const int row = Reload(table, {{"REGION1", {"P2"}}});
    grid.SetCellText(2, row, c.parameter);
    table.AddRow().ChangeAddRow(2, row, false);
    grid.SetCellText(4, row, "REGION1");
    table.AddRow().ChangeAddRow(4, row, true);
    grid.SetCellText(6, row, c.process);
    table.AddRow().ChangeAddRow(6, row, true);
    EXPECT_EQ(Cells(row, 12, table.DataCols()), c.values);
  }
}

TEST_F(AddRow, TheCapacityParameterOfBaseTakesTheCapacityDefaultOfTheProcessSets) {
  Exec("DELETE FROM tblCAPUNITDEFAULTS");
  Exec(
      "INSERT INTO tblCAPUNITDEFAULTS (Component, GroupFlags, CapUnitDefault) "
      "VALUES "
      "('T', 2, '8.76'), ('C', 1, '1'), ('T', 5, ' '), ('T', 1, ' 31.536 '), "
      "('T', 3, '2')");
  CTable& table = Table("T", true, 31);
  const int row = Reload(table, {{"REGION1", {"P1", "P2"}}});
  grid.SetCellText(2, row, "PRC_CAPACT");
  table.AddRow().ChangeAddRow(2, row, false);
  grid.SetCellText(4, row, "REGION1");
  table.AddRow().ChangeAddRow(4, row, true);
  grid.SetCellText(6, row, "P1");
  table.AddRow().ChangeAddRow(6, row, true);
  EXPECT_EQ(grid.CellText(12, row), "31.536");
}

// NCAP_COST has one item column, the last key column: a row of the edited scenario with the same
// cells before it takes its process out of the list, a BASE row does not.
TEST_F(AddRow, TheLastKeyColumnLeavesOutWhatARowOfTheEditedScenarioHolds) {
  selection_.SetEditScenarioName("S");
  const struct {
    const char* name;
    std::string scenario;  // of the row of REGION1 and P1
    std::string list;
    std::string taken;
  } cases[] = {
      {"BASE rows", "", "P1\tP2\t", ""},
      {"a row of S", "S", "P2\t", "P2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.scenario.empty())
      Exec(
          "UPDATE tblTDATA SET ScenarioName = 'S' WHERE Parameter = "
          "'NCAP_COST' AND Region = 'REGION1' AND "
          "Item1 = 'P1'");
    CTable& table = Table("T", false, 31);
    const int row = Reload(table, {{"REGION1", {"P1", "P2"}}});
    grid.SetCellText(2, row, "NCAP_COST");
    table.AddRow().ChangeAddRow(2, row, false);
    EXPECT_EQ(grid.CellText(4, row), "REGION1");
    EXPECT_EQ(grid.ComboList(6, row), c.list);
    EXPECT_EQ(grid.CellText(6, row), c.taken);
  }
}

TEST(AddRowLists, TheNextEntryReadsUnderscoresAsSlashes) {
  const struct {
    std::string value;
    std::string next;
  } cases[] = {{"A_2", "A1"}, {"A2", "A3"}, {"A1", "A3"}, {"Z", "A1"}, {"", "A1"}};
  for (const auto& c : cases) EXPECT_EQ(paramgrid::AddRowEditor::FindNextListEntry("A1\tA3\t", 2, c.value), c.next) << c.value;
}
// The process grid in Browse Data shows NCAP_COST and ACT_BND; what they hold in Item2 (column 7)
// and Region2 (column 5) captions those columns, an unused one by its position and one that would
// repeat the processes of Item1 with its position added.
TEST_F(AddRow, KeyColumnsAreCaptionedByWhatTheShownParametersHold) {
  dataMode_ = gridtest::kBrowse;
  const struct {
    const char* ncapCost;  // Component2 of each
    const char* actBnd;
    std::string caption;
    bool hidden;
  } cases[] = {
      // Kinds that do not merge are named each (ACT_BND's first): no column is left as "Item2".
      {"X", "G", "Index 2", true},     {"T", "E", "Commodities/Processes", false}, {"T", "1", "Proc/Filter", false},
      {"E", "D", "Com/ComGrp", false}, {"C", "X", "Constraints", false},           {"B", "W", "TimeSlices/Bound Types", false},
      {"T", "T", "Processes (Index 2)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ncapCost) + c.actBnd);
    Exec(std::string("UPDATE tblPARAMDATA SET Component2 = '") + c.ncapCost + "' WHERE Parameter = 'NCAP_COST'");
    Exec(std::string("UPDATE tblPARAMDATA SET Component2 = '") + c.actBnd + "' WHERE Parameter = 'ACT_BND'");
    CTable& table = Table("T", false, 31);
    Reload(table, {{"REGION1", {"P1", "P2"}}});
    EXPECT_EQ(grid.ColumnCaption(7), c.caption);
    EXPECT_EQ(grid.IsColumnHidden(7), c.hidden);
  }
  Exec("UPDATE tblPARAMDATA SET Cluster6 = 41 WHERE Parameter = 'NCAP_COST'");
  CTable& table = Table("T", false, 31);
  Reload(table, {{"REGION1", {"P1", "P2"}}});
  EXPECT_EQ(grid.ColumnCaption(4), "Regions");
  EXPECT_EQ(grid.ColumnCaption(5), "Regions2");
  EXPECT_FALSE(grid.IsColumnHidden(5));
}

TEST_F(AddRow, UnusedKeyColumnsAreHiddenUnlessFiltered) {
  dataMode_ = gridtest::kBrowse;
  Exec("UPDATE tblPARAMDATA SET Cluster1 = 0 WHERE Cluster1 = 31");
  CTable& table = Table("T", false, 31);
  Reload(table, {{"REGION1", {"P1", "P2"}}});
  for (int c = 5; c <= 11; ++c) EXPECT_TRUE(grid.IsColumnHidden(c)) << c;

  // A parameter that uses Item1 alone, shown with a filter on Item3.
  Exec("UPDATE tblPARAMDATA SET Cluster1 = 31 WHERE Parameter = 'NCAP_COST'");
  CTable& filtered = Table("T", false, 31);
  gridtest::SetFilterRows(filtered, {{{"Item3", modUtilities::FilterExpressionToSql("P*", 0)}}});
  filtered.SetFilterApplied(true);
  grid.SetColumnHidden(8, false);
  Reload(filtered, {{"REGION1", {"P1", "P2"}}});
  EXPECT_FALSE(grid.IsColumnHidden(8));
  EXPECT_TRUE(grid.IsColumnHidden(9));
}

// NCAP_COST made a trade parameter keyed by Region2 and a commodity position: Region2 lists every
// region but "-" and "_GLOBAL", the row's own included; a "D" position commodity groups and
// commodities together, in item order.
TEST_F(AddRow, RegionAndCommodityListsHoldWhatTheColumnMayTake) {
  Exec(
      "UPDATE tblPARAMDATA SET Cluster6 = 41, Component2 = 'D', Component2RegionNum = 1, GroupFlags2 = 1048576 "
      "WHERE Parameter = 'NCAP_COST'");  // a set that only the items below are in
  for (const auto& [component, item] : {std::pair{"D", "G1"}, {"E", "C1"}, {"E", "A0"}, {"T", "Z9"}}) {
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('" + std::string(component) + "', 'REGION1', '" +
         item + "')");
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', '" +
         std::string(item) + "', 1048576)");
  }
  CTable& table = Table("T", false, 31);
  const int row = Reload(table, {{"REGION1", {"P1", "P2"}}});
  grid.SetCellText(2, row, "NCAP_COST");
  table.AddRow().ChangeAddRow(2, row, false);
  EXPECT_EQ(grid.CellText(4, row), "REGION1");
  EXPECT_EQ(grid.ComboList(5, row), "REGION1\tREGION2\t");
  EXPECT_EQ(grid.CellText(5, row), "");   // two entries: the user chooses
  EXPECT_EQ(grid.ComboList(6, row), "");  // not filled before Region2 is chosen
  EXPECT_EQ(grid.ActiveCell().col, 5);

  grid.SetCellText(5, row, "REGION2");
  table.AddRow().ChangeAddRow(5, row, true);
  EXPECT_EQ(grid.ComboList(6, row), "P1\tP2\t");
  grid.SetCellText(6, row, "P1");
  table.AddRow().ChangeAddRow(6, row, true);
  EXPECT_EQ(grid.ComboList(7, row), "A0\tC1\tG1\t");
}

// With REGION1 and _GLOBAL selected both kinds of parameter are offered: a global one lists only
// "_GLOBAL" in its Region column, any other every selected region but "_GLOBAL".
TEST_F(AddRow, TheRegionListOfAGlobalParameterIsGlobalAlone) {
  selection_.SetEditScenarioName("S");
  Exec("UPDATE tblPARAMDATA SET IsGlobalParam = True WHERE Parameter = 'NCAP_COST'");
  const struct {
    const char* parameter;
    std::string regions;
  } cases[] = {{"NCAP_COST", "_GLOBAL\t"}, {"ACT_BND", "REGION1\t"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    CTable& table = Table("T", false, 31);
    const int row = Reload(table, {{"REGION1", {"P1", "P2"}}, {"_GLOBAL", {"P1"}}});
    grid.SetCellText(2, row, c.parameter);
    table.AddRow().ChangeAddRow(2, row, false);
    EXPECT_EQ(grid.ComboList(4, row), c.regions);
  }
}

// With the combo memory on, a row added through the add row is remembered: the next add row takes
// its parameter again and, its process now taken, the process after it; another parameter
// takes the first entries.
TEST_F(AddRow, TheComboMemoryBringsBackTheLastAddedRow) {
  selection_.SetEditScenarioName("S");
  grid::Options().gbAddRowComboMemory = true;
  Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'P3')");
  Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'P3', 1)");
  CTable& table = Table("T", false, 31);
  int row = Reload(table, {{"REGION1", {"P1", "P2", "P3"}}});
  EXPECT_EQ(grid.RowHeaderText(row), "CM");
  grid.SetCellText(2, row, "NCAP_COST");
  table.AddRow().ChangeAddRow(2, row, false);
  ASSERT_EQ(grid.CellText(4, row), "REGION1");
  ASSERT_EQ(grid.CellText(6, row), "P1");  // nothing remembered yet: the first entry
  grid.SetCellText(6, row, "P2");
  table.AddRow().ChangeAddRow(6, row, true);
  table.SpreadDblClick(0, row);
  EXPECT_EQ(StoredTs("COUNT(*)", "S", "NCAP_COST", "REGION1", "P2").ToLong(), 1);

  row = grid.MaxRows();
  EXPECT_EQ(grid.CellText(2, row), "NCAP_COST");
  EXPECT_EQ(grid.ComboList(6, row), "P1\tP3\t");
  EXPECT_EQ(grid.CellText(6, row), "P3");

  grid.SetCellText(2, row, "ACT_CSTPL");
  table.AddRow().ChangeAddRow(2, row, false);
  EXPECT_EQ(grid.CellText(6, row), "P1");
  grid::Options().gbAddRowComboMemory = false;
}

}  // namespace
