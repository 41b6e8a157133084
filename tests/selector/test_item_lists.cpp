/*
 * Runs the item lists of a data page against a small model database and checks which rows a
 * rebuild lists, what the last column marks and which row ends up selected or current. The fixture
 * declares items and scenarios, opens the page and selects BASE and HIGH; ShowTab then reaches a
 * tab through its menu entry and returns the selector that the test reads. Tests change tables
 * directly with SQL, so they call RefreshLV or the marks pass before they look at the list. Rows
 * are addressed by key: item and region joined by "!", or the bare parameter name on the parameter
 * tab.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "regions/item_region_key.h"
#include "selector_testing.h"
#include "widgets/list_views.h"

namespace {

using selectortest::DataPageTest;

using selectortest::kProcessesTab;
constexpr int kTradeTab = 3;
constexpr int kGlobalTab = 7;
using selectortest::kParametersTab;

// Processes A1 (in both regions), A_1, PBOTH (BASE and HIGH) and PSCEN (HIGH only); A1 has data
// in HIGH in REGION1.
class ItemListsOnThePage : public DataPageTest {
 protected:
  void SetUp() override {
    DataPageTest::SetUp();
    model.Region("REGION2").Scenario("HIGH");
    // PBOTH is declared twice, once without a scenario and once in HIGH, yet the list shows a
    // single PBOTH!REGION1 row. A1 is declared per region and gets a row for each.
    model.Item("REGION1", "T", "A1", 1, "a one")
        .Item("REGION2", "T", "A1", 1, "a one")
        .Item("REGION1", "T", "A_1", 1, "a underscore")
        .Item("REGION1", "T", "PBOTH", 1, "both")
        .Item("REGION1", "T", "PBOTH", 1, "both", "HIGH")
        .Item("REGION1", "T", "PSCEN", 1, "scenario only", "HIGH")
        .TimeIndependent({.region = "REGION1", .parameter = "PRC_CAPACT", .items = {"A1"}, .scenario = "HIGH"}, 1);
    // The delete names no region, so TOTAL_PRC goes everywhere and the expected key lists hold
    // just the items declared above.
    Open([](dao::Database& db) { db.Execute("DELETE FROM tblITEMS WHERE Item = 'TOTAL_PRC'"); });
    Selection().SetSelectedScenarioNames({"BASE", "HIGH"});
  }

  // The data page in the mode on the tab at `position`.
  CSelector& ShowTab(int position, int mode = 2) {
    SelectScenariosAndCases();
    if (Page().DataMode() != mode) Page().ShowHomeOrDataPage(mode);
    // The position becomes part of the entry's name: 3 triggers "mnuNavComponent(3)". Current() is
    // read after the trigger, so it is the selector of the tab just opened.
    Home().MenuEntry("mnuNavComponent(" + std::to_string(position) + ")")->trigger();
    return *Page().Current();
  }
  // Keys come in list order from top to bottom, so a comparison checks the sorting as well as the
  // content.
  static std::vector<std::string> Keys(const CSelector& selector, bool selectedOnly = false) {
    std::vector<std::string> keys;
    for (int i = 0; i < selector.mlvItems->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = selector.mlvItems->topLevelItem(i);
      if (!selectedOnly || row->isSelected()) keys.push_back(ListUtils::ItemKey(row));
    }
    return keys;
  }
  // The mark is read from the last column, whatever the number of columns in the list. "<no row>"
  // keeps a missing row apart from a row with an empty mark.
  static std::string Mark(const CSelector& selector, const std::string& key) {
    const QTreeWidgetItem* row = ListUtils::FindItemByKey(selector.mlvItems, key);
    return row ? row->text(row->columnCount() - 1).toStdString() : "<no row>";
  }
};

// Typing in the list finds the row by the item's name, whatever column of which row was clicked.
TEST_F(ItemListsOnThePage, TypingFindsByTheNameWhateverColumnWasClicked) {
  struct Case {
    int row;
    int column;  // clicked
    const char* typed;
    const char* found;
  };
  // The rows are A1!REGION1, A1!REGION2, A_1, PBOTH and PSCEN, numbered from 0. From row 4, "A_"
  // has to wrap round to row 2, and from row 3, "A1" wraps to row 0. "REGION2" and "both" occur
  // only in other columns, so the current row stays where the click put it.
  const Case cases[] = {
      {0, 1, "PS", "PSCEN!REGION1"},      {0, 2, "PB", "PBOTH!REGION1"},      {4, 3, "A_", "A_1!REGION1"},
      {0, 1, "REGION2", "A1!REGION1"},    {2, 2, "both", "A_1!REGION1"},      {3, 0, "A1", "A1!REGION1"},
  };
  CSelector& processes = ShowTab(kProcessesTab);
  QTreeWidget* list = processes.mlvItems;
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string("typed ") + each.typed);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search, not the last one's continuation
    // The rectangle of the index is in viewport coordinates, which is why the click goes to the
    // viewport and the keys to the list itself.
    const QModelIndex clicked = list->model()->index(each.row, each.column);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(clicked).center());
    QTest::keyClicks(list, each.typed);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(ListUtils::ItemKey(list->currentItem()), each.found);
  }
}

// Follows the selection through three builds: with nothing current the first row is taken, with a
// current item that item is found again, and once its record is deleted the first row is taken
// again.
TEST_F(ItemListsOnThePage, ListsMarksAndSelectsTheCurrentItemAgainAfterARebuild) {
  CSelector& processes = ShowTab(kProcessesTab);
  EXPECT_EQ(Keys(processes),
            (std::vector<std::string>{"A1!REGION1", "A1!REGION2", "A_1!REGION1", "PBOTH!REGION1", "PSCEN!REGION1"}));
  // A1 has data in HIGH, which gives "M"; PSCEN is declared in HIGH only, which gives "S".
  EXPECT_EQ(Mark(processes, "A1!REGION1"), "M");
  EXPECT_EQ(Mark(processes, "PSCEN!REGION1"), "S");
  EXPECT_EQ(processes.mlvItems->topLevelItem(0)->text(1), "REGION1");
  EXPECT_EQ(ListUtils::ItemIcon(processes.mlvItems->topLevelItem(0)), 16);
  EXPECT_EQ(Keys(processes, true), std::vector<std::string>{"A1!REGION1"});  // nothing current before: the first

  processes.SelectSingleLVItem("A_1!REGION1", false);
  processes.mlvItems->topLevelItem(4)->setSelected(true);  // a multiple selection does not survive
  processes.RefreshLV();
  EXPECT_EQ(Keys(processes, true), std::vector<std::string>{"A_1!REGION1"});
  // The current key and the grids' condition must follow the restored row, not the extra row
  // selected just before the rebuild.
  EXPECT_EQ(processes.msItemRegion, "A_1!REGION1");
  EXPECT_EQ(dao::WriteValuesIn(processes.msSQLRegionItemsForSpreadRecordSource),
            "((Region='REGION1'AND (Item1 IN ('A_1'))))");

  // The current item loses its record, so the next rebuild cannot find its key and falls back to
  // the first row.
  Db().Execute("DELETE FROM tblITEMS WHERE Item = 'A_1'");
  processes.RefreshLV();
  EXPECT_EQ(Keys(processes, true), std::vector<std::string>{"A1!REGION1"});
  EXPECT_FALSE(processes.IsDirty());
}

TEST_F(ItemListsOnThePage, AnEmptyListDisablesTheInformationButtons) {
  CSelector& processes = ShowTab(kProcessesTab);
  EXPECT_TRUE(Control("cmdItemInfo")->isEnabled());
  // Without selected regions no item qualifies, so the rebuild leaves the list without rows.
  TheModel().gcolSelectedRegions.Clear();
  processes.RefreshLV();
  EXPECT_EQ(Keys(processes), std::vector<std::string>{});
  EXPECT_FALSE(processes.HasItems());
  EXPECT_FALSE(Control("cmdItemInfo")->isEnabled());
  EXPECT_FALSE(Control("cmdClusterInfo")->isEnabled());
  EXPECT_EQ(processes.msItemRegion, "");
  // The condition becomes the literal False, which no record meets, rather than an empty text.
  EXPECT_EQ(processes.msSQLRegionItemsForSpreadRecordSource.text, "False");
  // Starts as true so that the check below proves the call writes it even when there is nothing to
  // search.
  bool found = true;
  EXPECT_FALSE(processes.PositionItemsRecordset("A1", "REGION1", found));
  EXPECT_FALSE(found);
}

TEST_F(ItemListsOnThePage, EditDataButtonsAndTheListQueryOnTheCurrentItem) {
  // There is no scenario condition, so the BASE and the HIGH record of PBOTH both carry the flag.
  Db().Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Item = 'PBOTH'");
  CSelector& processes = ShowTab(kProcessesTab, 1);
  Selection().SetEditScenarioName("HIGH");
  processes.SelectSingleLVItem("PBOTH!REGION1", false);
  // PBOTH has a record in both scenarios; the one of the edit scenario is taken, so editing is
  // offered and browsing hidden.
  EXPECT_EQ(processes.ItemsRecordset()->Get("ScenarioName").ToText(), "HIGH");
  EXPECT_TRUE(processes.IsCurrentItemLibraryTechnology());
  EXPECT_TRUE(Control("cmdEdit")->isEnabled());
  EXPECT_TRUE(Control("cmdBrowse")->isHidden());

  processes.SelectSingleLVItem("A1!REGION1", false);  // declared in BASE only
  // With no HIGH record for A1, the recordset stands on the BASE one. The item cannot be edited in
  // HIGH, only created there.
  EXPECT_EQ(processes.ItemsRecordset()->Get("ScenarioName").ToText(), "BASE");
  EXPECT_FALSE(processes.IsCurrentItemLibraryTechnology());
  EXPECT_FALSE(Control("cmdEdit")->isEnabled());
  EXPECT_TRUE(Control("cmdEdit")->isHidden());
  EXPECT_TRUE(Control("cmdCreate")->isEnabled());

  bool found = false;
  EXPECT_TRUE(processes.PositionItemsRecordset("PSCEN", "REGION1", found));
  EXPECT_TRUE(found);
  // The return value and `found` say different things: a missing item in a filled recordset gives
  // true with found false, while the empty list gives false for both.
  EXPECT_TRUE(processes.PositionItemsRecordset("NONE", "REGION1", found));
  EXPECT_FALSE(found);
}

TEST_F(ItemListsOnThePage, AColumnClickRebuildsOnlyForAnotherOrder) {
  // A rebuild makes new rows: the first row's identity tells whether the list was rebuilt.
  CSelector& processes = ShowTab(kProcessesTab);
  // Column 2 puts the region before the name, so A1!REGION2 moves from second place to the end,
  // behind all the REGION1 rows.
  processes.ColumnClick(2);
  EXPECT_TRUE(processes.SortByRegion());
  EXPECT_EQ(Keys(processes), (std::vector<std::string>{"A1!REGION1", "A_1!REGION1", "PBOTH!REGION1", "PSCEN!REGION1",
                                                        "A1!REGION2"}));
  const QTreeWidgetItem* first = processes.mlvItems->topLevelItem(0);
  // Neither a second click on the column already sorted by nor a click on column 3 changes the
  // order, so the rows must stay the same objects.
  processes.ColumnClick(2);
  processes.ColumnClick(3);
  EXPECT_EQ(processes.mlvItems->topLevelItem(0), first);
  processes.ColumnClick(1);
  EXPECT_FALSE(processes.SortByRegion());
  EXPECT_EQ(Keys(processes)[1], "A1!REGION2");

  // These two lists keep their order for either column, so neither click may replace their rows.
  for (int tab : {kGlobalTab, kParametersTab}) {
    CSelector& selector = ShowTab(tab);
    const QTreeWidgetItem* shown = selector.mlvItems->topLevelItem(0);
    ASSERT_NE(shown, nullptr);
    for (int column : {1, 2}) selector.ColumnClick(column);
    EXPECT_FALSE(selector.SortByRegion()) << tab;
    EXPECT_EQ(selector.mlvItems->topLevelItem(0), shown) << tab;
  }
}

TEST_F(ItemListsOnThePage, TheMarksPassUpdatesOnlyTheRegisteredRows) {
  CSelector& processes = ShowTab(kProcessesTab, 1);
  Selection().SetEditScenarioName("BASE");
  // With BASE as the edit scenario, a change in BASE leaves the register empty.
  processes.RegisterRegionItemModifiedDirty("PSCEN!REGION1", "BASE");
  EXPECT_TRUE(processes.RegisteredModifiedKeys().Empty());

  Selection().SetEditScenarioName("HIGH");
  dao::Database& db = Db();
  // Writes or removes a time-independent HIGH record behind the list's back; the list learns of it
  // only through the register and the pass.
  const auto setData = [&db](const std::string& item, bool present) {
    if (present)
      db.Execute("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', ?, 'HIGH', "
                 "'PRC_CAPACT', 1)",
                 {dao::Value(item)});
    else
      db.Execute("DELETE FROM tblTIDDATA WHERE Item1 = ? AND ScenarioName = 'HIGH'", {dao::Value(item)});
  };
  struct Step {
    std::string key;
    bool data;
    std::string mark;
  };
  // The steps build on each other and on the fixture. PSCEN has "S" for its scenario and gains "M"
  // with data; removing the data through a lower-case key must reach the same row and leave "S".
  // A1 starts with "M" from the fixture's record and loses it, and A_1 gains one.
  const Step steps[] = {{"PSCEN!REGION1", true, "SM"}, {"pscen!region1", false, "S"}, {"A1!REGION1", false, ""},
                        {"A_1!REGION1", true, "M"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    setData(modMultiRegion::GetItemFromItemRegionKey(step.key), step.data);
    processes.RegisterRegionItemModifiedDirty(step.key, "HIGH");
    // Registering the same key again must not add a second entry.
    processes.RegisterRegionItemModifiedDirty(step.key, "HIGH");
    EXPECT_EQ(processes.RegisteredModifiedKeys().Count(), 1u);
    processes.DisplayModifiedItemIndicators();
    EXPECT_EQ(Mark(processes, step.key), step.mark);
    EXPECT_TRUE(processes.RegisteredModifiedKeys().Empty());
  }

  // A key without a row is passed over and forgotten; with the library-region tables nothing
  // changes and the register stays.
  processes.RegisterRegionItemModifiedDirty("GONE!REGION1", "HIGH");
  processes.DisplayModifiedItemIndicators();
  EXPECT_TRUE(processes.RegisteredModifiedKeys().Empty());
  setData("A1", true);
  processes.RegisterRegionItemModifiedDirty("A1!REGION1", "HIGH");
  TheModel().LibraryRegionDatabase = true;
  processes.DisplayModifiedItemIndicators();
  EXPECT_EQ(Mark(processes, "A1!REGION1"), "");
  EXPECT_EQ(processes.RegisteredModifiedKeys().Count(), 1u);
  TheModel().LibraryRegionDatabase = false;

  // The key held back is shown by the next pass; then the register is empty and a pass reads
  // nothing: not even a missing data table is noticed.
  processes.DisplayModifiedItemIndicators();
  EXPECT_EQ(Mark(processes, "A1!REGION1"), "M");
  // With the table renamed, a query on it would fail, so a pass that does not throw has not read
  // it.
  db.Execute("ALTER TABLE tblTDATA RENAME TO tblTDATAaside");
  EXPECT_NO_THROW(processes.DisplayModifiedItemIndicators());
  db.Execute("ALTER TABLE tblTDATAaside RENAME TO tblTDATA");
}

TEST_F(ItemListsOnThePage, ParametersAndTradeRowsInTheMarksPass) {
  CSelector& parameters = ShowTab(kParametersTab, 1);
  Selection().SetEditScenarioName("HIGH");
  dao::Database& db = Db();
  // Gives ACT_BND a time-series record in HIGH; PRC_CAPACT already has its time-independent one
  // from the fixture.
  db.Execute("INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter) VALUES ('REGION1', 'A1', 'HIGH', "
             "'ACT_BND')");
  for (const char* parameter : {"PRC_CAPACT", "ACT_BND"}) parameters.RegisterRegionItemModifiedDirty(parameter, "HIGH");
  parameters.DisplayModifiedItemIndicators();
  EXPECT_EQ(Mark(parameters, "PRC_CAPACT"), "M");  // by its time-independent row
  EXPECT_EQ(Mark(parameters, "ACT_BND"), "M");     // by its time-series row
  db.Execute("DELETE FROM tblTDATA WHERE ScenarioName = 'HIGH'");
  db.Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = 'HIGH'");
  // The first pass emptied the register, so both parameters have to be registered again before
  // their marks can be taken away.
  for (const char* parameter : {"PRC_CAPACT", "ACT_BND"}) parameters.RegisterRegionItemModifiedDirty(parameter, "HIGH");
  parameters.DisplayModifiedItemIndicators();
  EXPECT_EQ(Mark(parameters, "PRC_CAPACT"), "");
  EXPECT_EQ(Mark(parameters, "ACT_BND"), "");

  // The trade tab's register holds regions; its pass looks for the rows "TRADE!" + region.
  CSelector& trade = ShowTab(kTradeTab, 1);
  Selection().SetEditScenarioName("HIGH");
  // Three columns, with the mark in the last, index 2. The row is made by hand so that the pass
  // has a "TRADE!REGION1" key to find.
  auto* row = new QTreeWidgetItem(QStringList{"TRADE", "", ""});
  ListUtils::SetItemKey(row, "TRADE!REGION1");
  trade.mlvItems->addTopLevelItem(row);
  db.Execute("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', 'ANNUAL', "
             "'HIGH', 'G_YRFR', 1)");
  trade.RegisterRegionItemModifiedDirty("REGION1", "HIGH");
  trade.DisplayModifiedItemIndicators();
  EXPECT_EQ(row->text(2), "M");
}

// Uses 40000 rows because that is more than a signed 16-bit count, which ends at 32767, can hold.
TEST_F(ItemListsOnThePage, EveryRowTakenAsSelectedIsCountedWhole) {
  CSelector& processes = ShowTab(kProcessesTab);
  processes.mlvItems->clear();
  QList<QTreeWidgetItem*> rows;
  for (int i = 0; i < 40000; ++i) {
    auto* row = new QTreeWidgetItem;
    // Row numbers make the keys unique, while i % 7 spreads the rows over R0 to R6, hence the
    // seven regions expected below.
    ListUtils::SetItemKey(row, "P" + std::to_string(i) + "!R" + std::to_string(i % 7));
    rows << row;
  }
  processes.mlvItems->addTopLevelItems(rows);
  // No row is selected in the list itself; the argument true makes the call take each row as
  // selected. With no current item set, the first row's key becomes the current one.
  EXPECT_TRUE(processes.CollectSelectedItems(true));
  EXPECT_EQ(processes.miNumItemsSelected, 40000);
  EXPECT_TRUE(processes.mbAllItemsSelected);
  EXPECT_EQ(processes.mcolRegionsSelected.Count(), 7u);
  EXPECT_EQ(processes.msItemRegion, "P0!R0");
}

}  // namespace
