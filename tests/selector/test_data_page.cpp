/*
 * Drives the main window through its buttons, menu entries, combo boxes and tabs, and checks which
 * mode, tab, component list and controls result. A test opens the window with OpenSelected, then
 * acts through Click, Trigger or Choose and reads the state back from the page and the selection.
 * Whether a list was rebuilt is seen by planting an extra row in it: a rebuild drops the row, and
 * a list left alone keeps it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

#include "selector/data_modes.h"
#include "selector_testing.h"

namespace {

using selectortest::DataPageTest;

// Tab positions count from 0. The parameter tab serves two component lists, P in the data modes
// and R in the results.
constexpr int kProcesses = 2;
constexpr int kParameters = 8;

// The modes appear as plain numbers: 1 edits data, 2 browses it and 3 shows results. The mode is 0
// until a data page has been opened, and going home negates it, so results become -3 and the page
// can tell which mode it is returning to.
class DataPage : public DataPageTest {
 protected:
  // The fixture open in a main window, with scenarios and cases selected and BASE editable.
  void OpenSelected(const std::function<void(dao::Database&)>& beforeOpen = {}) {
    Open(beforeOpen);
    SelectScenariosAndCases();
  }
  void Click(const char* button) {
    // The enabled states are brought up to date first, since they depend on the selections and on
    // the page shown. Clicking a disabled button does nothing in Qt, so without the check below a
    // test would go on as if the click had worked. A failed ASSERT here leaves only this helper,
    // not the calling test.
    Home().UpdateMenus();
    auto* control = Control<QPushButton>(button);
    ASSERT_TRUE(control->isEnabled()) << button;
    control->click();
  }
  void Trigger(const std::string& entry) {
    Home().UpdateMenus();
    QAction* action = Home().MenuEntry(entry);
    ASSERT_TRUE(action->isEnabled()) << entry;
    action->trigger();
  }
  // A row in the current list, standing for a list that was built.
  void FillCurrentList() { new QTreeWidgetItem(Page().Current()->mlvItems, QStringList{"PPCOAL"}); }
  // The current list is looked up at each call, so the count follows a change of tab or mode.
  int CurrentListRows() { return Page().Current()->mlvItems->topLevelItemCount(); }
  std::string CurrentLetter() { return Page().Current()->Component(); }
  static std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
    return entries;
  }
};

TEST_F(DataPage, TheFirstDataPageOpensOnProcesses) {
  OpenSelected();
  Click("cmdHomeDataBrowse");
  EXPECT_EQ(Page().DataMode(), 2);
  EXPECT_EQ(Page().SelectedTab(), kProcesses);
  EXPECT_EQ(CurrentLetter(), "T");
  // The page's time-series and time-independent grids must be the very objects of the current tab,
  // hence the comparison of pointers.
  EXPECT_EQ(Page().CurrentTS(), Page().Current()->FindCtable("vasT"));
  EXPECT_EQ(Page().CurrentTID(), Page().Current()->FindCtable("vasTID"));
  EXPECT_FALSE(Tabs()->isHidden());
  EXPECT_FALSE(Control("fraData")->isHidden());
  EXPECT_TRUE(Control("mfraHome")->isHidden());
  EXPECT_TRUE(Home().MenuEntry("mnuNavComponent(2)")->isChecked());
  EXPECT_EQ(Control<QComboBox>("cboHomeBrowseWhere")->currentText(), "Browse Data");
}

TEST_F(DataPage, TheFirstResultsPageOpensOnParameters) {
  OpenSelected();
  Trigger("mnuNavigateItem(2)");  // View, "&Results"
  EXPECT_EQ(Page().SelectedTab(), kParameters);
  EXPECT_EQ(CurrentLetter(), "R");
  EXPECT_EQ(Entries(Control<QComboBox>("cboDisplayParams")),
            (std::vector<std::string>{"Cases: Non-BASE", "Cases: All", "Cases: BASE"}));
}

TEST_F(DataPage, ResultsOnTheTabKeepsTheTabAndTheModesSwapTheParameterSelectors) {
  OpenSelected();
  Trigger("mnuNavigateItem(3)");  // View, "Results (tab)"
  EXPECT_EQ(Page().SelectedTab(), kProcesses);  // the first time, the process tab
  EXPECT_EQ(Page().DataMode(), 3);
  // Tab 0 is chosen because it differs from the process tab used the first time. Finding it again
  // after the trip home proves that the tab was remembered.
  Trigger("mnuNavComponent(0)");
  Trigger("mnuNavigateHome");
  EXPECT_EQ(Page().DataMode(), -3);
  Trigger("mnuNavigateItem(3)");  // View, "Results (tab)"
  EXPECT_EQ(Page().SelectedTab(), 0);

  Trigger("mnuNavComponent(8)");
  EXPECT_EQ(CurrentLetter(), "R");
  // The tab position stays 8 while the list behind it changes from R to P. The list left behind
  // must be hidden, since both belong to the same tab.
  Choose("cboHomeBrowseWhere", 1);  // Browse Data
  EXPECT_EQ(Page().DataMode(), 2);
  EXPECT_EQ(Page().SelectedTab(), kParameters);
  EXPECT_EQ(CurrentLetter(), "P");
  EXPECT_TRUE(Page().GetCsel("R")->mlvItems->isHidden());
  EXPECT_TRUE(Home().MenuEntry("mnuNavComponent(8)")->isChecked());
  Choose("cboHomeBrowseWhere", 2);  // Results
  EXPECT_EQ(CurrentLetter(), "R");
  EXPECT_TRUE(Page().GetCsel("P")->mlvItems->isHidden());
}

TEST_F(DataPage, ComingBackInTheSameModeKeepsTheListsAnotherModeClearsThem) {
  OpenSelected();
  Click("cmdHomeDataBrowse");
  // The row count is taken before planting, so built + 1 means that the list was kept and built
  // means that it was made again.
  const int built = CurrentListRows();
  FillCurrentList();
  Trigger("mnuNavigateHome");
  EXPECT_FALSE(Control("mfraHome")->isHidden());
  EXPECT_TRUE(Control("fraData")->isHidden());
  Click("cmdHomeDataBrowse");
  EXPECT_EQ(CurrentListRows(), built + 1);
  Trigger("mnuNavigateHome");
  // Going from browsing to editing passes through the home page like the return before it, but the
  // mode changes from 2 to 1, so the planted row must go.
  Click("cmdHomeDataEdit");
  EXPECT_EQ(Page().DataMode(), 1);
  EXPECT_EQ(CurrentListRows(), built);  // cleared and built again

  // A mode chosen on the data page clears them too.
  FillCurrentList();
  Choose("cboHomeBrowseWhere", 1);
  EXPECT_EQ(CurrentListRows(), built);
}

TEST_F(DataPage, TheDisplayCombosReloadOnlyForAnotherEntry) {
  OpenSelected();
  Click("cmdHomeDataBrowse");
  FillCurrentList();
  const int filled = CurrentListRows();
  Choose("cboHomeDisplayWhat", 1);  // the entry already chosen
  EXPECT_EQ(CurrentListRows(), filled);
  Choose("cboDisplayParams", 1);
  EXPECT_EQ(CurrentListRows(), filled);
  Choose("cboDisplayParams", 2);  // the grids reload; the lists stay
  EXPECT_EQ(Selection().ParamsDisplayMode(), 2);
  EXPECT_EQ(CurrentListRows(), filled);
  // Entry 0 shows modified items only. The list is built again and comes out empty, so the count
  // falls to 0 rather than just losing the planted row.
  Choose("cboHomeDisplayWhat", 0);
  EXPECT_EQ(Selection().ItemsDisplayOption(), 0);
  EXPECT_EQ(CurrentListRows(), 0);

  // Results shows all items with the combo disabled, and keeps the data modes' choice.
  Choose("cboHomeBrowseWhere", 2);
  auto* items = Control<QComboBox>("cboHomeDisplayWhat");
  EXPECT_FALSE(items->isEnabled());
  EXPECT_EQ(items->currentText(), "Items: All");
  // The combo reads "Items: All" while the stored option is still 0. The results only display
  // another entry and must not write it back, or the return to browsing below would lose the
  // choice.
  EXPECT_EQ(Selection().ItemsDisplayOption(), 0);
  // The parameter choice is kept by position: entry 2 reads "Cases: BASE" in the results and
  // "Scenarios: BASE" when browsing.
  EXPECT_EQ(Control<QComboBox>("cboDisplayParams")->currentText(), "Cases: BASE");
  Choose("cboHomeBrowseWhere", 1);
  EXPECT_TRUE(items->isEnabled());
  EXPECT_EQ(items->currentText(), "Items: Modified");
  EXPECT_EQ(Control<QComboBox>("cboDisplayParams")->currentText(), "Scenarios: BASE");
}

TEST_F(DataPage, TheBiTradeTabIsRefusedOnce) {
  // The plural is changed before the window opens, so that the tab of component H is the refused
  // one from the start.
  OpenSelected([](dao::Database& db) { db.Execute("UPDATE tblCOMPONENTS SET Plural = 'BiTrade' WHERE Component = 'H'"); });
  Click("cmdHomeDataBrowse");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  Tabs()->setCurrentIndex(3);  // a click on the tab
  // Refusing the tab sets the tab bar back to the processes, which is itself a change of tab.
  // Exactly one message shows that the way back does not ask again.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "The BiTrade tab is not yet operational in ZORVEL-TIMES.\n\nUse the Parameter tab to define BiTrade "
            "parameters such as TOP_IRE.");
  EXPECT_EQ(Tabs()->currentIndex(), kProcesses);
  EXPECT_EQ(CurrentLetter(), "T");
  EXPECT_FALSE(Page().Current()->mlvItems->isHidden());
}

TEST_F(DataPage, TheDataModeComboOffersTheModesOfTheSelections) {
  OpenSelected();
  struct Case {
    bool scenarios;
    std::string editable;
    bool cases;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {true, "BASE", true, {"Edit Data", "Browse Data", "Results"}},
      {true, "", true, {"Browse Data", "Results"}},
      {true, "POLICY", false, {"Edit Data", "Browse Data"}},
      {false, "", true, {"Results"}},
  };
  for (const Case& each : cases) {
    std::vector<std::string> entries;
    // The rule is tried directly first, without the window. Editing needs an editable scenario,
    // browsing needs selected scenarios, and results need selected cases.
    for (const selector::DataModeEntry& entry : selector::BrowseWhereEntries(each.scenarios, each.editable, each.cases))
      entries.push_back(entry.text);
    EXPECT_EQ(entries, each.entries) << each.editable;
  }
  Selection().SetEditScenarioName({});
  Trigger("mnuNavigateItem(2)");  // View, "&Results"
  auto* modes = Control<QComboBox>("cboHomeBrowseWhere");
  EXPECT_EQ(Entries(modes), (std::vector<std::string>{"Browse Data", "Results"}));
  EXPECT_EQ(modes->currentText(), "Results");
  // With editing gone, "Results" is the second entry, yet its data is still 3. The mode has to be
  // read from the item data, not from the position.
  EXPECT_EQ(modes->currentData().toInt(), 3);
}

TEST_F(DataPage, EditDataNeedsAnEditableScenario) {
  OpenSelected();
  // The first selected scenario gets the plain base icon in place of the one that marks it for
  // editing. The button stays enabled, so the refusal comes only after the click.
  Home().Home().lvSelectedScenarios().SetIcon(0, scenarios::icon::kBase);
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  Click("cmdHomeDataEdit");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "You have not selected a scenario to edit, please double click on the desired scenario and try again!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(Page().DataMode(), 0);
  EXPECT_FALSE(Control("mfraHome")->isHidden());
}

// Two rounds are made because the second starts from a window that has already been to the data
// page and back, so each switch must undo the other completely.
TEST_F(DataPage, ToolbarAndToolsEntriesFollowThePage) {
  OpenSelected();
  const std::vector<std::string> dataPageOnly = {"keyHome",        "keyChart",          "keyExcel",
                                                 "keyExcelExport", "keyFilter",         "keyFilterForm",
                                                 "mnuToolsFilterByForm", "mnuToolsFilter", "mnuToolsExport"};
  const std::vector<std::string> homePageOnly = {"keyOpenDatabase", "mnuFileItem(3)", "mnuFileItem(4)",
                                                 "mnuFileItem(5)", "mnuFileAddRememberSettingsByScenario"};
  // The window starts on the home page.
  for (const std::string& entry : dataPageOnly) EXPECT_FALSE(Home().MenuEntry(entry)->isEnabled()) << entry;
  // keySort is kept out of the list above because it stays disabled on the data page as well.
  EXPECT_FALSE(Home().MenuEntry("keySort")->isEnabled());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Click("cmdHomeDataBrowse");
    for (const std::string& entry : dataPageOnly) EXPECT_TRUE(Home().MenuEntry(entry)->isEnabled()) << entry;
    for (const std::string& entry : homePageOnly) EXPECT_FALSE(Home().MenuEntry(entry)->isEnabled()) << entry;
    EXPECT_FALSE(Home().MenuEntry("keySort")->isEnabled());
    for (const char* control : {"cboHomeBrowseWhere", "cboHomeDisplayWhat", "cboDisplayParams", "cmdRegionsSubset"})
      EXPECT_FALSE(Control(control)->isHidden()) << control;
    EXPECT_TRUE(Control("cmdRegionManagement")->isHidden());

    Trigger("mnuNavigateHome");
    for (const std::string& entry : dataPageOnly) EXPECT_FALSE(Home().MenuEntry(entry)->isEnabled()) << entry;
    for (const std::string& entry : homePageOnly) EXPECT_TRUE(Home().MenuEntry(entry)->isEnabled()) << entry;
    EXPECT_FALSE(Home().MenuEntry("mnuToolsAddRowComboMemory")->isEnabled());
    for (const char* control : {"cboHomeBrowseWhere", "cboHomeDisplayWhat", "cboDisplayParams", "cmdRegionsSubset"})
      EXPECT_TRUE(Control(control)->isHidden()) << control;
    EXPECT_FALSE(Control("cmdRegionManagement")->isHidden());
  }
}

TEST_F(DataPage, TheViewMenuChoosesTabsAndACheckedEntryDoesNothing) {
  OpenSelected();
  Click("cmdHomeDataBrowse");
  Trigger("mnuNavComponent(4)");
  EXPECT_EQ(Page().SelectedTab(), 4);
  EXPECT_TRUE(Home().MenuEntry("mnuNavComponent(4)")->isChecked());
  EXPECT_FALSE(Home().MenuEntry("mnuNavComponent(2)")->isChecked());
  FillCurrentList();
  // Triggering a checkable action normally toggles it, so the entry would lose its check mark
  // unless the page puts it back.
  Trigger("mnuNavComponent(4)");  // checked: nothing happens, and it stays checked
  EXPECT_TRUE(Home().MenuEntry("mnuNavComponent(4)")->isChecked());
  // The list of tab 4 was empty, so the single row is the planted one. A rebuild would have left
  // 0.
  EXPECT_EQ(CurrentListRows(), 1);

  Page().ChangeItemByName("W", "ANNUAL");  // another component: its tab is shown
  EXPECT_EQ(Page().SelectedTab(), 5);
  EXPECT_EQ(CurrentLetter(), "W");
}

}  // namespace
