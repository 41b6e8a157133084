// The process tab listing a named items filter's processes, on the demonstration model.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "filters/forms/frm_items_filter_management.h"
#include "selector_testing.h"
#include "support/modal_dialog.h"
#include "support/temp_dir.h"
#include "ui_frmItemsFilterManagement.h"
#include "widgets/list_views.h"

namespace {

using selectortest::kProcessesTab;

// Each test calls OpenDemo, then ShowProcesses, then Listed, in that order: the tab exists only
// once a database is open and its page is shown. Modes 1, 2 and 3 are the edit, browse and results
// pages.
class NamedFilterLists : public selectortest::DataPageTest {
 protected:
  // The demonstration model open, with the memberships a run of POLICY_RUN froze.
  void OpenDemo() {
    // The tests work on a copy in the temporary folder because they insert and update rows, which
    // would otherwise change the built file for other tests.
    demo_ = folder_.File("DemoModel.mdb");
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo_);
    {
      // The inner block ends this connection's lifetime before the program opens the same file
      // below.
      const auto db = dao::Database::Open(demo_);
      // Copies the BASE memberships of REGION1 under the case POLICY_RUN. REGION2 gets no rows,
      // which is why the results lists below hold only keys ending in !REGION1.
      db->Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) SELECT 'POLICY_RUN', Region, "
                  "Item, GroupFlags FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1'");
    }
    frmHome& home = Open();
    // Opening the database shows a message, so its answer is queued first.
    prompt.Press(ui::Answer::OK);
    session::OpenDatabase(home.Session(), demo_);
  }
  CSelector& ShowProcesses(int mode) {
    SelectScenariosAndCases();
    Page().ShowHomeOrDataPage(mode);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(kProcessesTab) + ")")->trigger();
    return *Page().Current();
  }
  // Switches the tab to named filters on the first call only; a later call finds the button
  // checked and just changes the filter. In Qt setChecked emits no clicked signal, so the handler
  // is called directly. ChangeGroup then refills the list from the filter chosen in the combo.
  static std::vector<std::string> Listed(CSelector& processes, const std::string& filter) {
    if (!processes.m_optNamedFilter->isChecked()) {
      processes.m_optNamedFilter->setChecked(true);
      processes.ToggleToAlternateFilterType();
    }
    processes.SelectItemInNamedFilterGroupsCombo(filter);
    processes.ChangeGroup();
    return Keys(processes);
  }
  // Returns the keys in display order, so the comparisons check sorting as well as content. A key
  // joins item and region, as in INDENE!REGION1.
  static std::vector<std::string> Keys(CSelector& processes) {
    std::vector<std::string> keys;
    for (int i = 0; i < processes.mlvItems->topLevelItemCount(); ++i)
      keys.push_back(ListUtils::ItemKey(processes.mlvItems->topLevelItem(i)));
    return keys;
  }

  testsupport::TempDir folder_;
  std::string demo_;
};

TEST_F(NamedFilterLists, TheDemoFiltersListTheirProcessesInTheDataModesAndInResults) {
  OpenDemo();
  CSelector& browse = ShowProcesses(2);
  EXPECT_EQ(Listed(browse, "FOSSILUSE"), (std::vector<std::string>{"INDENE!REGION1", "INDENE!REGION2",
                                                                   "PPCOAL!REGION1", "PPCOAL!REGION2",
                                                                   "PPGAS!REGION1", "PPGAS!REGION2"}));
  EXPECT_EQ(Selection().CurrentNamedFilterName(), "FOSSILUSE");
  EXPECT_EQ(Listed(browse, "SUPPLY"), (std::vector<std::string>{"BIOSUP!REGION1", "BIOSUP!REGION2", "IMPGAS!REGION1",
                                                                "IMPGAS!REGION2", "IMPOIL!REGION1", "IMPOIL!REGION2",
                                                                "MINCOA!REGION1", "MINCOA!REGION2"}));

  CSelector& results = ShowProcesses(3);  // the case froze REGION1's memberships only
  EXPECT_EQ(Listed(results, "FOSSILUSE"),
            (std::vector<std::string>{"INDENE!REGION1", "PPCOAL!REGION1", "PPGAS!REGION1"}));
  EXPECT_EQ(Listed(results, "SUPPLY"),
            (std::vector<std::string>{"BIOSUP!REGION1", "IMPGAS!REGION1", "IMPOIL!REGION1", "MINCOA!REGION1"}));
}

TEST_F(NamedFilterLists, TheNamedFilterButtonAppliesTheFilterChosenInTheList) {
  OpenDemo();
  CSelector& browse = ShowProcesses(2);
  // Makes FOSSILUSE the current filter before the dialog opens: three processes in two regions
  // give six rows.
  ASSERT_EQ(Listed(browse, "FOSSILUSE").size(), 6u);
  // The handler is registered before EditNamedFilter because a modal dialog holds up its caller
  // until it is closed.
  testsupport::WhenModalShows<frmItemsFilterManagement>([](frmItemsFilterManagement& dialog) {
    Ui::frmItemsFilterManagement& ui = dialog.Controls();
    ASSERT_NE(ui.lvItemsFilters->currentItem(), nullptr);
    EXPECT_EQ(ui.lvItemsFilters->currentItem()->text(0), "FOSSILUSE");
    QTreeWidgetItem* supply = ListUtils::FindItemByKey(ui.lvItemsFilters, "SUPPLY");
    ASSERT_NE(supply, nullptr);
    // Choosing the row is simulated by emitting the list's own signal, with the item and column 0,
    // since no mouse is involved.
    emit ui.lvItemsFilters->itemClicked(supply, 0);
    ui.cmdLoadOrSave->click();
  });
  browse.EditNamedFilter();
  // Keys reads the list without another ChangeGroup, so EditNamedFilter itself must have refilled
  // it.
  EXPECT_EQ(Keys(browse), (std::vector<std::string>{"BIOSUP!REGION1", "BIOSUP!REGION2", "IMPGAS!REGION1",
                                                    "IMPGAS!REGION2", "IMPOIL!REGION1", "IMPOIL!REGION2",
                                                    "MINCOA!REGION1", "MINCOA!REGION2"}));
  EXPECT_EQ(Selection().CurrentNamedFilterName(), "SUPPLY");
}

TEST_F(NamedFilterLists, AFilterThatCannotBeAppliedLeavesTheListEmptyWithItsMessage) {
  OpenDemo();
  CSelector& browse = ShowProcesses(2);
  // The list has to hold rows first, or finding it empty at the end would prove nothing.
  ASSERT_FALSE(Listed(browse, "SUPPLY").empty());
  // An In list without values is not valid SQL, so the filter's criterion can no longer be turned
  // into a working query.
  Db().Execute("UPDATE tblItemsFiltersCells SET Col = 1, Text = 'In ()' WHERE Item = 'SUPPLY'");
  // Drops the messages recorded while opening the database, so that the count of two below covers
  // ChangeGroup alone.
  prompt.Clear();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  browse.ChangeGroup();
  EXPECT_EQ(browse.mlvItems->topLevelItemCount(), 0);
  ASSERT_EQ(prompt.Texts().size(), 2u);  // the build's failure, then the list's message
  // Only the start is compared, which leaves the error details that follow it free to vary.
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in modItemsFilterManagement::BuildItemsFilterUnionSQL"));
  EXPECT_EQ(prompt.Texts()[1],
            "ZORVEL-TIMES Process Filter error for Process Filter SUPPLY.\n\nTo resolve this error, click on the "
            "[Named Filter] button, Edit the Process Filter and click on [OK], after which applying the Filter "
            "should be error-free.");
}

// The failed build ends as an empty list does: no item current, and of the item commands only New.
TEST_F(NamedFilterLists, AFilterThatCannotBeAppliedLeavesNoItemCurrent) {
  OpenDemo();
  CSelector& edit = ShowProcesses(1);
  ASSERT_FALSE(Listed(edit, "SUPPLY").empty());
  // Proves that the item commands were enabled before the failure, so their disabled state
  // afterwards is a real change.
  ASSERT_TRUE(Home().findChild<QWidget*>("cmdDelete")->isEnabled());
  Db().Execute("UPDATE tblItemsFiltersCells SET Col = 1, Text = 'In ()' WHERE Item = 'SUPPLY'");
  prompt.Clear();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  edit.ChangeGroup();
  EXPECT_EQ(Home().findChild<QLabel*>("lblItemName")->text().toStdString(), "");
  // The page's own state must be reset along with the label: a selection count or region left from
  // the SUPPLY list would point at an item no longer shown.
  EXPECT_EQ(edit.miNumItemsSelected, 0);
  EXPECT_EQ(edit.msItemRegion, "");
  EXPECT_FALSE(edit.HasItems());
  for (const char* button : {"cmdItemInfo", "cmdClusterInfo", "cmdEdit", "cmdBrowse", "cmdDelete", "cmdCopy",
                             "cmdMove"}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(Home().findChild<QWidget*>(button)->isEnabled());
  }
  EXPECT_TRUE(Home().findChild<QWidget*>("cmdCreate")->isEnabled());
}

}  // namespace
