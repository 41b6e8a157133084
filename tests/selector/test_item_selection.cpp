/*
 * Follows a selection in the item list from keys, clicks and "select all" through the delay timer
 * and the limit questions to the reload of the two grids. The fixture replaces the selector's grid
 * requests: reloads are written down as text, and row counts come from two fields that a test
 * sets. Answers are queued in the prompt before the call that asks, and the messages are read
 * afterwards. Timer handlers are called directly, so no test waits for a delay to run out. The
 * last tests cover set flags, region changes and the View menu.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "selector/home_commands.h"
#include "selector_testing.h"
#include "widgets/list_views.h"

namespace {

using selectortest::DataPageTest;

using selectortest::kProcessesTab;
using selectortest::kParametersTab;

// Processes A1 and A2 in two regions, the template's TOTAL_PRC in every region and _GLOBAL.
class ItemSelection : public DataPageTest {
 protected:
  void SetUp() override {
    DataPageTest::SetUp();
    model.Region("REGION2");
    // A1 carries the flags 1 and 2, A2 only 1; the set-flags test computes its OR and AND from
    // these values.
    model.Item("REGION1", "T", "A1", 1 | 2, "a one")
        .Item("REGION2", "T", "A1", 1 | 2, "a one")
        .Item("REGION1", "T", "A2", 1, "a two")
        .Item("REGION2", "T", "A2", 1, "a two");
    Open();
    Selection().SetSelectedScenarioNames({"BASE"});
    // Both limits are fixed here because the cases depend on them: 500 rows pass and 501 ask, and
    // 1500 records exceed 1000.
    ProgramSettings().Options.MaxItemsToSelect = 500;
    ProgramSettings().Options.MaxRecordsToDisplay = 1000;
  }

  CSelector& ShowTab(int position, int mode = 2) {
    SelectScenariosAndCases();
    if (Page().DataMode() != mode) Page().ShowHomeOrDataPage(mode);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(position) + ")")->trigger();
    CSelector& selector = *Page().Current();
    // Each reload becomes one line of table id, flags and the condition with its values written
    // in, such as "vasT 3 ((Region=...". The handler is installed after the tab is shown, and
    // tests that look at the reloads clear them first.
    selector.m_gridRequests.reload = [this, &selector](CTable& table, const dao::Value& flags, bool) {
      reloads.push_back(table.id() + " " + flags.ToText() + " " +
                        dao::WriteValuesIn(selector.msSQLRegionItemsForSpreadRecordSource));
    };
    // The query is ignored: "vasT" gets the time-series count and any other table the
    // time-independent one.
    selector.m_gridRequests.countRows = [this](CTable& table, const dao::BoundSql&) {
      return table.id() == "vasT" ? timeSeriesRows : timeIndependentRows;
    };
    return selector;
  }
  static std::vector<std::string> Selected(const CSelector& selector) {
    std::vector<std::string> keys;
    for (int i = 0; i < selector.mlvItems->topLevelItemCount(); ++i)
      if (selector.mlvItems->topLevelItem(i)->isSelected())
        keys.push_back(ListUtils::ItemKey(selector.mlvItems->topLevelItem(i)));
    return keys;
  }
  // The list holds `rows` rows P<i / 2> in regions R0 and R1, every one selected, P0!R0 current.
  static void FillList(CSelector& selector, int rows, bool selected = true) {
    QTreeWidget* list = selector.mlvItems;
    list->clear();
    QList<QTreeWidgetItem*> items;
    // Pairs of rows share an item: 0 is P0!R0, 1 is P0!R1, 2 is P1!R0. With 501 rows the last,
    // P250!R0, has no partner.
    for (int i = 0; i < rows; ++i) {
      const std::string item = "P" + std::to_string(i / 2);
      const std::string region = "R" + std::to_string(i % 2);
      auto* row = new QTreeWidgetItem(QStringList{QString::fromStdString(item), QString::fromStdString(region)});
      ListUtils::SetItemKey(row, item + "!" + region);
      items << row;
    }
    list->addTopLevelItems(items);
    // Making a row current can select it as well, so the selection is settled afterwards; neither
    // selectAll nor clearSelection takes the current row away.
    list->setCurrentItem(list->topLevelItem(0));
    if (selected)
      list->selectAll();
    else
      list->clearSelection();
  }
  QLabel* Label() { return Control<QLabel>("lblItemName"); }

  std::vector<std::string> reloads;
  long long timeSeriesRows = 0;
  long long timeIndependentRows = 0;
};

TEST_F(ItemSelection, KeysAndClicksApplyTheSelectionOnceTheDelayRunsOut) {
  CSelector& processes = ShowTab(kProcessesTab);
  QTimer& timer = Page().ItemDelayTimer();
  EXPECT_FALSE(timer.isActive());
  EXPECT_TRUE(timer.isSingleShot());
  // Modifier and lock keys on their own change no selection and must not start the delay.
  for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock})
    Page().lvItems_KeyDown(key);
  EXPECT_FALSE(timer.isActive());

  reloads.clear();
  // Three quick keys keep one single-shot timer running, so the grids are reloaded once and not
  // per key.
  for (int i = 0; i < 3; ++i) Page().lvItems_KeyDown(Qt::Key_Down);
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 1000);
  EXPECT_TRUE(reloads.empty());
  // Stands in for the second running out; the handler itself has to stop the timer, which has not
  // fired.
  Page().tmrItemDelay_Timer();
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(reloads.size(), 2u);  // one update: both grids once

  // A release over empty space starts the short delay.
  Page().lvItems_MouseUp(QPoint(5, 100000), Qt::NoModifier);
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 20);
  timer.stop();

  // A Ctrl click that took away the only selected row leaves it selected.
  QTreeWidgetItem* current = processes.mlvItems->currentItem();
  ASSERT_EQ(processes.miNumItemsSelected, 1);
  // Puts the list in the state after a Ctrl click on its only selected row, before the mouse
  // release is handled.
  current->setSelected(false);
  Page().lvItems_MouseUp(processes.mlvItems->visualItemRect(current).center(), Qt::ControlModifier);
  EXPECT_TRUE(current->isSelected());

  // A failure while the selection is applied is told, and the delay stays stopped.
  processes.m_gridRequests.reload = [](CTable&, const dao::Value&, bool) -> void {
    // The number and text of the error reappear in the message expected below; the doubled full
    // stop there comes from the text's own and the one the message adds.
    throw dao::DbError(3021, "No current record.");
  };
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  Page().tmrItemDelay_Timer();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unexpected error in frmHome::tmrItemDelay_Timer - 3021 No current record..\nPlease contact Veltrane!");
  EXPECT_FALSE(timer.isActive());
}

// After a build the user has not clicked yet, so the first Shift click must take the current item
// as the start of its range.
TEST_F(ItemSelection, TheFirstShiftClickAfterABuildSelectsFromTheCurrentItem) {
  Home().show();
  CSelector& processes = ShowTab(kProcessesTab);
  QTreeWidget* list = processes.mlvItems;
  processes.SelectSingleLVItem("A2!REGION1", false);
  processes.RefreshLV();  // a build: the next click is the first
  ASSERT_EQ(Selected(processes), std::vector<std::string>{"A2!REGION1"});
  const auto click = [list](int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->topLevelItem(row)).center());
    // Lets work queued by the click run before the selection is read.
    QCoreApplication::processEvents();
  };
  const int current = list->indexOfTopLevelItem(list->currentItem());
  // A Shift click two rows below the current one must select three rows, both ends included.
  click(current + 2, Qt::ShiftModifier);
  std::vector<std::string> expected;
  for (int i = current; i <= current + 2; ++i) expected.push_back(ListUtils::ItemKey(list->topLevelItem(i)));
  EXPECT_EQ(Selected(processes), expected);
  // Applies the selection at once, so the delay from this click is not pending during the next
  // ones.
  Page().tmrItemDelay_Timer();

  // Only the first: the next Shift click is the list's own.
  click(0, Qt::NoModifier);
  // The plain click on row 0 sets the start of the range, so Shift on row 1 gives two rows.
  click(1, Qt::ShiftModifier);
  EXPECT_EQ(Selected(processes).size(), 2u);
}

// Walks over both limits of a selection made by the user. Up to 500 items nothing is asked; from
// 501 to 3000 a Yes or No question comes, and beyond 3000 a message that can only be acknowledged.
TEST_F(ItemSelection, LimitsOfAUserSelection) {
  CSelector& processes = ShowTab(kProcessesTab);
  struct Case {
    int rows;
    int mode;
    std::vector<ui::Answer> answers;  // messages expected, in order
    int selectedAfter;
  };
  // Yes and the plain OK both cut the selection to the current item in its regions, P0!R0 and
  // P0!R1, hence 2. No keeps all rows.
  const Case cases[] = {
      {500, 2, {}, 500},
      {501, 2, {ui::Answer::Yes}, 2},  // the current item in each of its regions
      {501, 2, {ui::Answer::No}, 501},
      {3000, 2, {ui::Answer::No}, 3000},
      {3001, 2, {ui::Answer::OK}, 2},
      {3001, 3, {}, 3001},  // Results: no limit
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.rows) + " " + std::to_string(each.answers.size()));
    FillList(processes, each.rows);
    Page().SetDataMode(each.mode);
    prompt.Clear();
    // Answers are queued before the update because the questions are asked while it runs.
    for (ui::Answer answer : each.answers) prompt.Press(answer);
    processes.UpdateLVSelection(true);
    EXPECT_EQ(processes.miNumItemsSelected, each.selectedAfter);
    ASSERT_EQ(prompt.Messages().size(), each.answers.size());
    if (each.rows == 3001 && each.mode == 2) {
      EXPECT_EQ(prompt.Messages()[0].title, "Too many Items selected in Items listview by Current Multi-Select");
      EXPECT_EQ(Selected(processes), (std::vector<std::string>{"P0!R0", "P0!R1"}));
    } else if (!each.answers.empty()) {
      EXPECT_EQ(prompt.Messages()[0].title, "Maximum Items to Select without Prompt Value Exceeded");
    }
  }
  // The label still shows the last case, where Results mode kept all 3001 rows.
  EXPECT_EQ(Label()->text(), "All 3001 items selected");
}

TEST_F(ItemSelection, SelectAllWithItsLimitsAndTheRowsQuestion) {
  CSelector& processes = ShowTab(kProcessesTab);
  // One row over the upper limit with nothing selected: the request is refused and no row becomes
  // selected.
  FillList(processes, 3001, false);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(processes.SelectAllItems(true));
  EXPECT_EQ(prompt.Messages().back().title, "Too many Items selected in Items listview by 'Select All'");
  EXPECT_EQ(processes.miNumItemsSelected, 0);

  FillList(processes, 501, false);
  processes.mlvItems->topLevelItem(0)->setSelected(true);
  prompt.Press(ui::Answer::Yes);
  // Here Yes declines the full selection, so the one row selected before stays the only one. The
  // return value is true only when the caller has to ask for a filter.
  EXPECT_FALSE(processes.SelectAllItems(true));
  EXPECT_EQ(prompt.Messages().back().text.substr(0, 12), "'Select All'");
  EXPECT_EQ(Selected(processes).size(), 1u);

  FillList(processes, 20, false);
  processes.mlvItems->topLevelItem(0)->setSelected(true);
  // Neither count exceeds 1000 alone, but 800 + 700 = 1500 does, so the question depends on their
  // sum.
  timeSeriesRows = 800;
  timeIndependentRows = 700;
  struct Case {
    ui::Answer answer;
    bool askForFilter;
    size_t selectedAfter;
  };
  // Cancel and Yes leave the single row selected, and Yes also returns true to ask for the filter.
  // No comes last because it selects all 20 rows, which the check after the loop needs.
  for (const Case& each : {Case{ui::Answer::Cancel, false, 1}, Case{ui::Answer::Yes, true, 1},
                           Case{ui::Answer::No, false, 20}}) {
    prompt.Clear();
    prompt.Press(each.answer);
    EXPECT_EQ(processes.SelectAllItems(true), each.askForFilter);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, "Max Rows to Display without Prompt Exceeded");
    EXPECT_NE(prompt.Messages()[0].text.find("Would you like to apply a TS and TID Filter?"), std::string::npos);
    EXPECT_EQ(Selected(processes).size(), each.selectedAfter);
  }
  // Everything selected already: nothing happens.
  prompt.Clear();
  reloads.clear();
  EXPECT_FALSE(processes.SelectAllItems(true));
  EXPECT_TRUE(prompt.Messages().empty());
  EXPECT_TRUE(reloads.empty());
}

TEST_F(ItemSelection, SelectingItemsReloadsBothGridsForTheSelection) {
  CSelector& processes = ShowTab(kProcessesTab);
  reloads.clear();
  processes.SelectSingleLVItem("A1!REGION2", false);
  // One condition serves both grids: the single region and the single item, each with flags 3,
  // time series first.
  const std::string expected = " 3 ((Region='REGION2'AND (Item1 IN ('A1'))))";
  EXPECT_EQ(reloads, (std::vector<std::string>{"vasT" + expected, "vasTID" + expected}));
  EXPECT_EQ(Label()->text(), "Current Process:\n   A1");

  // In all its regions but _GLOBAL.
  processes.SelectSingleLVItem("TOTAL_PRC!REGION1", false);
  processes.SelectCurrentItemInAllRegions();
  EXPECT_EQ(Selected(processes), (std::vector<std::string>{"TOTAL_PRC!REGION1", "TOTAL_PRC!REGION2"}));
  EXPECT_EQ(Label()->text(), "2 items selected");

  // A key the filter hides: the filter's first entry, once.
  const int electricity = processes.m_cboGroups->findText("Electricity generation");
  // findText gives -1 for a missing entry, and 0 is the first entry, which the fallback below must
  // return to. The test needs a filter that is neither.
  ASSERT_GT(electricity, 0);
  processes.m_cboGroups->setCurrentIndex(electricity);
  processes.ChangeGroup();
  EXPECT_EQ(processes.mlvItems->topLevelItemCount(), 2);  // A1 in both regions
  // The result is false although the row ends up selected after the filter moved to its first
  // entry, so false does not mean that the item was not found.
  EXPECT_FALSE(processes.SelectSingleLVItem("A2!REGION1", true));
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 0);
  EXPECT_EQ(Selected(processes), std::vector<std::string>{"A2!REGION1"});
  EXPECT_FALSE(processes.SelectSingleLVItem("NONE!REGION1", true));
  EXPECT_EQ(processes.m_cboGroups->currentIndex(), 0);
}

TEST_F(ItemSelection, TheParameterTabShowsTheGridsItsParametersNeed) {
  CSelector& parameters = ShowTab(kParametersTab);
  const auto select = [&parameters](const std::vector<std::string>& keys) {
    parameters.mlvItems->clearSelection();
    for (const std::string& key : keys) ListUtils::FindItemByKey(parameters.mlvItems, key)->setSelected(true);
    // NoUpdate makes the first key current without touching the selection just made, which may
    // hold several rows.
    parameters.mlvItems->setCurrentItem(ListUtils::FindItemByKey(parameters.mlvItems, keys.front()),
                                        0, QItemSelectionModel::NoUpdate);
    parameters.UpdateLVSelection(false);
    return parameters.SpreadSheetView();
  };
  // The calls depend on each other, as a mixed selection keeps the view it finds: after ACT_BND
  // alone it stays 0, after PRC_CAPACT alone it stays 1.
  EXPECT_EQ(select({"PRC_CAPACT"}), 1);
  EXPECT_EQ(select({"ACT_BND"}), 0);
  EXPECT_EQ(select({"ACT_BND", "PRC_CAPACT"}), 0);  // both kinds: the view stays
  EXPECT_EQ(select({"PRC_CAPACT"}), 1);
  EXPECT_EQ(select({"PRC_CAPACT", "ACT_BND"}), 1);
}

TEST_F(ItemSelection, SetFlagsOfTheSelectionInBaseAndTheScenario) {
  CSelector& processes = ShowTab(kProcessesTab);
  Db().Execute("INSERT INTO tblScenarios (ScenarioName) VALUES ('HIGH')");
  // Gives A2 a second record, with flag 8, in HIGH beside its BASE record with flag 1.
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES "
                                "('HIGH', 'REGION1', 'A2', 8)");
  processes.mlvItems->clearSelection();
  for (const char* key : {"A1!REGION1", "A2!REGION1"})
    ListUtils::FindItemByKey(processes.mlvItems, key)->setSelected(true);
  processes.UpdateLVSelection(false);
  std::int32_t orFlags = 0;
  std::int32_t andFlags = 0;
  processes.GetFlagsSelORandAND(Db(), "HIGH", orFlags, andFlags);
  // For HIGH the BASE records count too: 3 and 1 from BASE and 8 from HIGH give OR 11 and AND 0.
  // For BASE alone, 3 and 1 give OR 3 and AND 1.
  EXPECT_EQ(orFlags, 1 | 2 | 8);
  EXPECT_EQ(andFlags, 0);
  processes.GetFlagsSelORandAND(Db(), "BASE", orFlags, andFlags);
  EXPECT_EQ(orFlags, 3);
  EXPECT_EQ(andFlags, 1);
  processes.mlvItems->clearSelection();
  // The current item goes as well as the selection, so that nothing is left to collect. The
  // condition is then built from the empty collection by hand, as UpdateLVSelection is not called
  // here.
  processes.mlvItems->setCurrentItem(nullptr);
  processes.CollectSelectedItems(false);
  processes.msSQLRegionItemsWithoutSpecificItemNumber = processes.BuildSelectedItemsInList("");
  processes.GetFlagsSelORandAND(Db(), "HIGH", orFlags, andFlags);
  EXPECT_EQ(orFlags, 0);
  // With no record, both results keep their neutral values: no bit for OR, all 31 value bits for
  // AND.
  EXPECT_EQ(andFlags, 2147483647);
  EXPECT_EQ(processes.Group(), processes.m_cboGroups->currentData().toInt());
}

TEST_F(ItemSelection, HandlersOfThePanelAndTheMenus) {
  CSelector& processes = ShowTab(kProcessesTab);
  // A region added: the time-slice, commodity-group and global lists are out of date; the
  // process list is not rebuilt.
  // A rebuilt list has new entries, which may take the old ones' addresses: a mark on the first
  // entry tells whether it is still the one it was.
  constexpr int kMarkRole = Qt::UserRole + 99;
  const auto firstIsMarked = [&] { return processes.mlvItems->topLevelItem(0)->data(0, kMarkRole).toBool(); };
  // The mark sits in a data role of its own on the row object, so a newly created row does not
  // have it.
  processes.mlvItems->topLevelItem(0)->setData(0, kMarkRole, true);
  Page().AfterRegionManagement(false, true);
  for (const char* letter : {"W", "D", "G"}) EXPECT_TRUE(Selector(letter).IsDirty()) << letter;
  EXPECT_FALSE(processes.IsDirty());
  EXPECT_TRUE(firstIsMarked());
  // With the first argument true instead of the second, the commodity list is out of date and the
  // process list shown is rebuilt, so the marked row is gone.
  Page().AfterRegionManagement(true, false);
  EXPECT_TRUE(Selector("E").IsDirty());
  EXPECT_FALSE(firstIsMarked());

  // The checked View entry of the mode shown does nothing.
  Home().UpdateMenus();
  QAction* browse = Home().MenuEntry("mnuNavigateItem(1)");
  ASSERT_TRUE(browse->isChecked());
  // Set by hand as a telltale: if the trigger refreshed the list, the flag would not be expected
  // to survive. The entry must also still be checked afterwards.
  processes.SetIsDirty(true);
  browse->trigger();
  EXPECT_TRUE(browse->isChecked());
  EXPECT_TRUE(processes.IsDirty());
}

}  // namespace
