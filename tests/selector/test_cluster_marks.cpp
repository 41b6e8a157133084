// The marks of the process tab's cluster entries as the selection and the grids change them, the
// cluster chosen from the menu, "Sets?", and a process's new capacity unit passed to the grid.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>

#include "grid/sheet_grid.h"
#include "selector/home_commands.h"
#include "selector_testing.h"

namespace {

using selectortest::DataPageTest;

using selectortest::kProcessesTab;

// Processes A1, A2 and A3 of REGION1 (PRC); clusters 34 (one compulsory parameter Z_COMP, held by
// A1) and 35 (one optional parameter Z_OPT, without data) on the process tab.
class ClusterMarks : public DataPageTest {
 protected:
  // The order matters: the items, clusters, parameters and the one value are written before
  // Open(), so the page starts from a complete database. The scenario choice and the two display
  // limits follow, and the page is shown last, in the editing mode.
  void SetUp() override {
    DataPageTest::SetUp();
    model.Item("REGION1", "T", "A1", 1, "a one").Item("REGION1", "T", "A2", 1).Item("REGION1", "T", "A3", 17);
    dao::Database& db = model.Db();
    db.Execute("INSERT INTO tblCLUSTERS (ClusterNo, ClusterDescription, TabComponent, ClusterItemPosNum) "
               "VALUES (34, 'Z compulsory', 'T', 1), (35, 'Z optional', 'T', 1)");
    for (const auto& [name, cluster, compulsory] : {std::tuple{"Z_COMP", 34, true}, std::tuple{"Z_OPT", 35, false}})
      db.Execute("INSERT INTO tblPARAMDATA (Parameter, Component1, Cluster1, GroupFlags, GroupFlags1, "
                 "GroupFlagsComp1, Compulsory, TID) VALUES (?, 'T', ?, 1, 1, 1, ?, False)",
                 {name, cluster, compulsory});
    // A1 is the only item with a value. A2 and A3 therefore lack the compulsory parameter, and no
    // item has data for cluster 35.
    model.TimeSeries({.parameter = "Z_COMP", .items = {"A1"}}, {1.0});
    Open();
    SelectScenariosAndCases();
    Selection().SetSelectedScenarioNames({"BASE"});
    ProgramSettings().Options.MaxItemsToSelect = 500;
    ProgramSettings().Options.MaxRecordsToDisplay = 1000;
    Page().ShowHomeOrDataPage(1);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(kProcessesTab) + ")")->trigger();
  }
  CSelector& Processes() { return *Page().Current(); }
  // Entries are found by the cluster number stored as item data, because the text changes with the
  // marks. An unknown cluster gives -1, for which itemText returns an empty string.
  int Entry(int cluster) { return Processes().m_cboCluster->findData(cluster); }
  // The mark is a fixed field of four characters in front of the description, so the blanks count
  // in each comparison.
  std::string Mark(int cluster) { return Processes().m_cboCluster->itemText(Entry(cluster)).left(4).toStdString(); }
  // The rows of the items (every row when none is given) become the selection.
  void SelectOnly(const std::vector<std::string>& items) {
    QTreeWidget* list = Processes().mlvItems;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = list->topLevelItem(i);
      const bool chosen =
          items.empty() || std::find(items.begin(), items.end(), row->text(0).toStdString()) != items.end();
      row->setSelected(chosen);
      // NoUpdate moves the current item without touching the selection, so the rows chosen earlier
      // in the loop stay selected. The last chosen row ends up current.
      if (chosen) list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    }
    Processes().UpdateLVSelection(false);
  }
};

// A star shows data among the selected items, and a letter shows what the cluster is to them. A1
// has Z_COMP, giving "*C  ", while A2 lacks it, giving " X  ". With both selected the star stays
// and the letter goes. With every row selected even the star is blank, although A1 is among them.
TEST_F(ClusterMarks, TheMarksFollowTheSelection) {
  struct Case {
    std::vector<std::string> items;
    std::string compulsory, optional;
  };
  const std::vector<Case> cases = {
      {{"A1"}, "*C  ", " O  "},
      {{"A2"}, " X  ", " O  "},
      {{"A1", "A2"}, "*   ", "    "},
      {{}, "    ", "    "},
  };
  for (const Case& c : cases) {
    SelectOnly(c.items);
    EXPECT_EQ(Mark(34), c.compulsory) << c.items.size();
    EXPECT_EQ(Mark(35), c.optional) << c.items.size();
  }
  // Replacing the mark must leave the description whole, so the text from the fifth character on
  // is compared after all four selections.
  EXPECT_EQ(Processes().m_cboCluster->itemText(Entry(34)).mid(4).toStdString(), "Z compulsory");
}

TEST_F(ClusterMarks, AfterARowIsAddedOnlyTheSelectedEntryChanges) {
  SelectOnly({"A2"});
  Processes().ChangePageByMenu(Entry(35));
  ASSERT_EQ(Processes().m_cboCluster->currentIndex(), Entry(35));
  dao::Database& db = Db();
  // Both rows go straight into the database, so both entries are now out of date and the page has
  // not been told.
  for (const char* parameter : {"Z_COMP", "Z_OPT"})
    db.Execute("INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter) VALUES ('REGION1', 'A2', 'BASE', ?)",
               {parameter});
  // With true only the selected entry, 35, is marked anew. Entry 34 keeps its X although A2 now
  // has Z_COMP.
  Processes().UpdateCombo2(true);
  EXPECT_EQ(Mark(35), "*O  ");
  EXPECT_EQ(Mark(34), " X  ");

  // A database with the library-region tables keeps its marks.
  TheModel().LibraryRegionDatabase = true;
  Processes().UpdateCombo2(false);
  EXPECT_EQ(Mark(34), " X  ");
  TheModel().LibraryRegionDatabase = false;
  // This is the same call as before with only the flag cleared, so the change from X to C shows
  // that the flag had held the marks back.
  Processes().UpdateCombo2(false);
  EXPECT_EQ(Mark(34), "*C  ");
}

// The grid reads its rows at a reload only: a row added behind it shows whether it reloaded.
TEST_F(ClusterMarks, TheMenuChoosesAClusterUnlessItIsShown) {
  SelectOnly({"A1"});
  CSelector& processes = Processes();
  const grid::SheetGrid& timeSeries = *Page().CurrentTS()->vasTable();
  processes.ChangePageByMenu(Entry(34));
  // The count starts at A1's single Z_COMP row. After the insert below it stays 1 without a reload
  // and becomes 2 with one.
  ASSERT_EQ(timeSeries.RecordCount(), 1);
  Db().Execute(
      "INSERT INTO tblTDATA (Region, Item1, Item2, ScenarioName, Parameter) VALUES ('REGION1', 'A1', 'C2', 'BASE', "
      "'Z_COMP')");

  // The entry already applied, from the menu or picked in the box, reloads nothing.
  processes.ChangePageByMenu(Entry(34));
  processes.m_cboCluster->setCurrentIndex(Entry(34));
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it to
  // stand for a pick in the box.
  emit processes.m_cboCluster->activated(Entry(34));
  EXPECT_EQ(timeSeries.RecordCount(), 1);

  processes.ChangePageByMenu(Entry(35));
  EXPECT_EQ(processes.m_cboClusterListIndex, Entry(35));
  EXPECT_EQ(Page().CurrentTS()->Cluster(), 35);
  EXPECT_EQ(timeSeries.RecordCount(), 0);
  processes.m_cboCluster->setCurrentIndex(Entry(34));
  emit processes.m_cboCluster->activated(Entry(34));
  EXPECT_EQ(Page().CurrentTS()->Cluster(), 34);
  // Cluster 35 emptied the grid, so coming back to 34 has to read the table again and finds both
  // rows.
  EXPECT_EQ(timeSeries.RecordCount(), 2);
}

TEST_F(ClusterMarks, SetsAreShownForTheCurrentItem) {
  SelectOnly({"A1"});
  prompt.Clear();
  // The answer is queued before the click, because the message asks for it while the click is
  // still being handled.
  prompt.Press(ui::Answer::OK);
  Page().cmdItemInfo_Click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Current Process:\r\n\r\n    A1: a one\r\n\r\nRegion: \r\n\r\n    REGION1\r\n\r\nScenario: \r\n\r\n    "
            "BASE\r\n\r\nSET Memberships:\r\n\r\n    Process\r\n");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  const std::optional<selector::ParameterInformation> info = Page().GetClusterInfo2();
  ASSERT_TRUE(info);
  // rfind with position 0 finds the text only at the very start, so this checks how the caption
  // begins and leaves its ending open.
  EXPECT_EQ(info->caption.rfind("Data Parameter Information for A1 for region REGION1 and scenario(s) 'BASE'", 0), 0u);
}

// The last two arguments are the new unit and the old one. The three calls that must store nothing
// come first: an unchanged unit, A3 with its flags 17, and a call on the selector of another
// component. Any row they wrote would show up in place of "none". Then 1 to 8 creates the value,
// and 8 to 9.5 replaces it.
TEST_F(ClusterMarks, AProcesssNewCapacityUnitGoesToTheTimeIndependentGrid) {
  const auto capacity = [this](const char* item) {
    return Db()
        .Scalar("SELECT Value FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' AND Item1 = ?", {item})
        .TextOr("none");
  };
  SelectOnly({"A1", "A3"});
  CSelector& processes = Processes();
  processes.PropagateCapUnitChange("A1", "REGION1", 1, "8", "8");
  processes.PropagateCapUnitChange("A3", "REGION1", 17, "8", "1");  // in SRCENCP
  Page().GetCsel("E")->PropagateCapUnitChange("A1", "REGION1", 1, "8", "1");
  EXPECT_EQ(capacity("A1"), "none");
  EXPECT_EQ(capacity("A3"), "none");
  processes.PropagateCapUnitChange("A1", "REGION1", 1, "8", "1");
  EXPECT_EQ(capacity("A1"), "8");
  processes.PropagateCapUnitChange("A1", "REGION1", 1, "9.5", "8");
  EXPECT_EQ(capacity("A1"), "9.5");
}

}  // namespace
