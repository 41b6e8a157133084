// The data page's grids filled through their controllers: the rows question counts what the
// grids would show, and the scenarios chosen on the home page decide the rows shown.

#include <gtest/gtest.h>

#include <filesystem>

#include "grid/sheet_grid.h"
#include "scenarios/home_commands.h"
#include "selector_testing.h"
#include "support/temp_dir.h"

namespace {

using selectortest::DataPageTest;

using selectortest::kProcessesTab;

class GridReload : public DataPageTest {
 protected:
  CSelector& ShowProcesses() {
    ProgramSettings().Options.MaxItemsToSelect = 500;
    ProgramSettings().Options.MaxRecordsToDisplay = 1000;
    Page().ShowHomeOrDataPage(2);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(kProcessesTab) + ")")->trigger();
    return *Page().Current();
  }
  // Each record row of the time-series grid as "scenario parameter region item1".
  std::vector<std::string> TimeSeriesRows() {
    const grid::SheetGrid& grid = *Page().CurrentTS()->vasTable();
    std::vector<std::string> rows;
    for (int r = 1; r <= grid.RecordCount(); ++r)
      rows.push_back(grid.CellText(1, r) + " " + grid.CellText(2, r) + " " + grid.CellText(4, r) + " " +
                     grid.CellText(6, r));
    return rows;
  }
};

TEST_F(GridReload, TheRowsQuestionCountsWhatTheGridsWouldShow) {
  model.Item("REGION1", "T", "A1", 1, "a one");
  model.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
      "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter) "
      "SELECT 'REGION1', '-', 'A1', 'C' || i, '-', '-', '-', '-', 'BASE', 'NCAP_COST' FROM n");
  model.TimeIndependent({.parameter = "PRC_CAPACT", .items = {"A1"}}, 31.536);
  Open();
  SelectScenariosAndCases();
  Selection().SetSelectedScenarioNames({"BASE"});
  CSelector& processes = ShowProcesses();

  prompt.Clear();
  prompt.Press(ui::Answer::No);
  EXPECT_FALSE(processes.SelectAllItems(true));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Max Rows to Display without Prompt Exceeded");
  EXPECT_EQ(prompt.Messages()[0].text,
            "You are about to display 1001 Time Series Row(s) and 1 Time Independent Row(s).\n"
            "This total exceeds the 'Maximum Rows to Display without Prompt' value of 1000 rows.\n"
            "(To alter this value, invoke 'Tools, Options...' from the menu bar.)\n\n"
            "Would you like to apply a TS and TID Filter?");
  EXPECT_EQ(Page().CurrentTS()->MaxRows(), 1001);  // Browse Data: the rows alone
  const grid::SheetGrid& timeSeries = *Page().CurrentTS()->vasTable();
  EXPECT_EQ(timeSeries.CellText(7, 1001), "C999");  // a later block, read in the grid's order
  EXPECT_EQ(timeSeries.CellText(7, 500), "C547");
  EXPECT_EQ(Page().CurrentTID()->MaxRows(), 1);
}

TEST_F(GridReload, TheDemonstrationModelShowsTheRowsOfTheSelectedScenarios) {
  testsupport::TempDir folder;
  const std::string demo = folder.File("DemoModel.mdb");
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  frmHome& home = Open();
  prompt.Press(ui::Answer::OK);
  session::OpenDatabase(home.Session(), demo);
  scenarios::HomePage& page = home.Home();
  ASSERT_EQ(page.lvSelectedScenarios().Snapshot().rows.size(), 2u);  // BASE and POLICY

  ShowProcesses().SelectSingleLVItem("CHPBIO!REGION1", false);
  EXPECT_EQ(TimeSeriesRows(),
            (std::vector<std::string>{"BASE NCAP_COST REGION1 CHPBIO", "POLICY NCAP_COST REGION1 CHPBIO"}));
  // The tab shows both grids, one above the other.
  const QRect timeSeries = Control("vasT")->geometry();
  const QRect timeIndependent = Control("vasTID")->geometry();
  EXPECT_TRUE(Control("vasT")->isVisibleTo(Control("fraData")) && Control("vasTID")->isVisibleTo(Control("fraData")));
  EXPECT_LT(timeSeries.bottom(), timeIndependent.top());

  Home().MenuEntry("mnuNavigateHome")->trigger();
  page.lvSelectedScenarios().SetCurrentRow(1);
  scenarios::cmdRemoveScen_Click(prompt, page, Selection());
  ShowProcesses().SelectSingleLVItem("CHPBIO!REGION1", false);
  EXPECT_EQ(TimeSeriesRows(), std::vector<std::string>{"BASE NCAP_COST REGION1 CHPBIO"});
}

// The two grids serve every tab: a tab shown for an item its list does not hold (one of another
// region, another list filter, or one removed meanwhile) shows the rows of its own selection.
TEST_F(GridReload, ATabShownForAnItemItsListDoesNotHoldShowsItsOwnRows) {
  model.Item("REGION1", "T", "A1", 1, "a one").Item("REGION1", "E", "C1", 1, "c one");
  model.TimeSeries({.parameter = "NCAP_COST", .items = {"A1"}}, {1.0})
      .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "C1"}}, {2.0});
  Open();
  SelectScenariosAndCases();
  Selection().SetSelectedScenarioNames({"BASE"});
  ShowProcesses().SelectSingleLVItem("A1!REGION1", false);
  ASSERT_EQ(TimeSeriesRows(), std::vector<std::string>{"BASE NCAP_COST REGION1 A1"});
  Home().MenuEntry("mnuNavComponent(" + std::to_string(Page().FindTabNo("E")) + ")")->trigger();
  ASSERT_TRUE(Page().Current()->SelectSingleLVItem("C1!REGION1", false));
  ASSERT_EQ(TimeSeriesRows(), std::vector<std::string>{"BASE COM_PROJ REGION1 -"});

  Page().ChangeItemByName("T", "GONE!REGION1");
  ASSERT_EQ(Page().Current()->Component(), "T");
  EXPECT_EQ(TimeSeriesRows(), std::vector<std::string>{"BASE NCAP_COST REGION1 A1"});
}

}  // namespace
