/*
 * Runs the create, edit, browse, copy and move commands for items against a real model database
 * and checks the rows, the list, the grids and the messages that result. The tests go in by two
 * ways: through the main commands, where a scripted dialog writes its rows and returns a result,
 * or straight into HandleItem with a result built by hand, where the test writes the dialog's rows
 * itself. The handler then carries the result into the data tables, and the list and grids are
 * shown anew. Tests that count on the change stamp, the prompt or the reload counter reset it
 * before the command, since the setup may already have touched it.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "item_commands_test.h"
#include "items/command_transaction.h"
#include "items/forms/item_handlers.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "window_subject.h"

namespace {

using itemstest::WriteNewItem;

// Set memberships are single bits joined with |, so a process in both kPRC and kELE has group
// flags 3, and one in kPRC and kCHP has 5.
constexpr std::int32_t kPRC = 1, kELE = 2, kCHP = 4, kSRCENCP = 16, kIRE = 262144;

// A second region; processes of REGION1 (PP1 with its capacity row, PP3 with rows in each cluster
// of the process tab, one of a user constraint), a SRCENCP process, a library process with a child,
// and a commodity with rows in HIGH.
class ItemHandlers : public itemstest::ItemCommandsTest {
 protected:
  // The base class sets up the model first, this adds the rows, and Open comes last so that the
  // opened database holds them. The parts differ on purpose: PP3 has no capacity row but one row
  // per process cluster, and PLIB has a capacity row in both _LIBRARY and REGION1.
  void SetUp() override {
    ItemCommandsTest::SetUp();
    model.Scenario("HIGH")
        .Region("REGION2")
        .Region("_LIBRARY")
        .Item("REGION1", "T", "PP1", kPRC | kELE, "plant")
        .Item("REGION1", "T", "PSRC", kPRC | kSRCENCP, "source")
        .Item("_LIBRARY", "T", "PLIB", kPRC, "library plant")
        .Item("REGION1", "T", "PLIB", kPRC, "library plant")
        .Item("REGION1", "E", "ELC", kPRC, "electricity")
        .Item("REGION1", "E", "ELC", kPRC, "electricity", "HIGH")
        .Item("REGION1", "T", "PP3", kPRC, "plant with flows")
        .Item("REGION1", "C", "UC1", 1, "user constraint")
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"PP1"}}, 5)
        .TimeSeries({.parameter = "NCAP_COST", .items = {"PP3"}}, {2.0})
        .TimeIndependent({.parameter = "TOP-IN", .items = {"PP3", "ELC"}}, 1)
        .TimeSeries({.parameter = "UC_ACT", .items = {"UC1", "-", "PP3"}}, {3.0})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"PSRC"}}, 5)
        .TimeIndependent({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"PLIB"}}, 5)
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"PLIB"}}, 5)
        .TimeIndependent({.parameter = "COM_CUMNET", .items = {"-", "ELC"}, .scenario = "HIGH"}, 42);
    Open();
  }
  // Every test ends with no row naming an item that is gone.
  void TearDown() override {
    // The check queries the database, so it has to run before the base class takes the fixture
    // down.
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
    ItemCommandsTest::TearDown();
  }
  // Reads the value without regard to the scenario, which suits the items here because they have
  // one capacity row per region. The region defaults to REGION1, so asking for PLIB reads the
  // child's row and not the library's.
  double Capacity(const std::string& item, const std::string& region = "REGION1") {
    return Db()
        .Scalar("SELECT [Value] FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' AND Item1 = ? AND Region = ?",
                {dao::Value(item), dao::Value(region)})
        .ToDouble();
  }
  // Counts in BASE but across regions, so a deleted row shows up as 0 and a duplicate as 2.
  long long CapacityRows(const std::string& item) {
    return Db()
        .Scalar("SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' AND Item1 = ? AND ScenarioName = 'BASE'",
                {dao::Value(item)})
        .ToLong();
  }
  // An Edit dialog of a REGION1 item that writes the new sets.
  void ScriptEdit(const std::string& item, std::int32_t before, std::int32_t after, const std::string& capBefore = "",
                  const std::string& capAfter = "") {
    // The result is what the command will believe the dialog returned, while the write below is
    // what the dialog does to the database; both must tell the same story about the flags. Equal
    // capacity texts before and after mean that the user left the capacity alone.
    items::ItemDialogResult& r = dialogs.script.result;
    r.m_sOldItem = r.m_sAddedItem = item;
    r.m_sAddedRegion = "REGION1";
    r.m_lIniGroupFlags = before;
    r.m_lGroupFlags = after;
    r.m_sIniCapUnitValue = capBefore;
    r.m_sCapUnitValue = capAfter;
    // Item and flags are captured by value because the write runs later, when the dialog is shown,
    // and this function's parameters are gone by then.
    dialogs.script.write = [item, after](dao::Database& db) {
      db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE Item = ? AND Region = 'REGION1'",
                 {dao::Value(after), dao::Value(item)});
    };
  }
  // The counterpart for a new item: no old item or initial flags are set, and the write adds the
  // item in REGION1 under the selector's current scenario. The component is a parameter of its own
  // because it can differ from the tab shown, as when the trade tab creates a process of component
  // T.
  void ScriptNew(const std::string& component, const std::string& item, std::int32_t flags) {
    items::ItemDialogResult& r = dialogs.script.result;
    r.m_sAddedItem = item;
    r.m_sAddedRegion = "REGION1";
    r.m_lGroupFlags = flags;
    dialogs.script.write = WriteNewItem(Selection(), component, item, "REGION1", flags);
  }
};

// A new item is shown in the set already chosen if it belongs to it, otherwise the list has to
// change to another set. The chosen set is kELE (2): flags 3 contain that bit and keep the set,
// while flags 5 do not.
TEST_F(ItemHandlers, ANewProcessGetsTheFirstClustersRowsAndIsShownInTheRightSet) {
  struct Case {
    std::int32_t flags;
    bool keepsTheSet;
  };
  for (const Case& each : {Case{kPRC | kELE, true}, Case{kPRC | kCHP, false}}) {
    SCOPED_TRACE(each.flags);
    CSelector& selector = ShowTab("T");
    ChooseSet(selector, kELE);
    // Moves to the second cluster first, so that finding the first one shown afterwards proves
    // that the command went back to it.
    selector.ChangePageByMenu(1);
    ASSERT_EQ(Page().CurrentTS()->Cluster(), selector.m_cboCluster->itemData(1).toInt());
    // The flags become part of the name, giving PNEW3 and PNEW5, so the second pass does not meet
    // the item that the first one left behind.
    const std::string item = "PNEW" + std::to_string(each.flags);
    ScriptNew("T", item, each.flags);
    ClearStamp();
    items::CreateItemMain(itemstest::WindowSubject(), selector);
    EXPECT_EQ(CapacityRows(item), 1);
    // The first cluster is the one shown: in the box, in the grids and in the menu.
    EXPECT_EQ(selector.m_cboCluster->currentIndex(), 0);
    EXPECT_EQ(selector.m_cboClusterListIndex, 0);
    for (const CTable* grid : {Page().CurrentTS(), Page().CurrentTID()})
      EXPECT_EQ(grid->Cluster(), selector.Cluster()) << grid->id();
    EXPECT_TRUE(Home().MenuEntry("mnuLinkedItem(0)")->isChecked());
    EXPECT_FALSE(Home().MenuEntry("mnuLinkedItem(1)")->isChecked());
    // Compares two truth values: the set box must still stand on kELE exactly when the case says
    // so, and must have left it otherwise.
    EXPECT_EQ(selector.m_cboGroups->currentIndex() == selector.m_cboGroups->findData(kELE), each.keepsTheSet);
    if (each.keepsTheSet) {
      EXPECT_EQ(CurrentKey(selector), item + "!REGION1");
    }
    EXPECT_EQ(selector.SpreadSheetView(), selector::kBothGrids);
    EXPECT_TRUE(Stamped());
  }
}

// Membership in PRC decides whether a process has a capacity row, and a changed capacity text is
// written into an existing one. The cases run on one database and build on each other, so their
// order matters: PP1 loses its row when flags go from 3 to 2, gets a new one when they go from 2
// to 3, and that new row then takes 7.5. PSRC shows the exception, since a SRCENCP process keeps 5
// although the dialog returned 7.5.
TEST_F(ItemHandlers, EditCarriesChangedSetsAndCapacityIntoTheRows) {
  struct Case {
    std::string name;
    std::string item;
    std::int32_t shownSet;
    std::int32_t before, after;
    std::string capAfter;
    long long capacityRows;
    double capacity;
  };
  const Case cases[] = {
      {"set leaving PRC deletes the row", "PP1", kELE, kPRC | kELE, kELE, "", 0, 0},
      {"set joining PRC creates the row", "PP1", kELE, kELE, kPRC | kELE, "", 1, 0},
      {"a new capacity value", "PP1", kELE, kPRC | kELE, kPRC | kELE, "7.5", 1, 7.5},
      {"none for a SRCENCP process", "PSRC", kPRC, kPRC | kSRCENCP, kPRC | kSRCENCP, "7.5", 1, 5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = ShowTab("T");
    ChooseSet(selector, each.shownSet);
    ASSERT_TRUE(selector.SelectSingleLVItem(each.item + "!REGION1", false));
    // An empty capacity in a case stands for one left unchanged, so "5" is passed both before and
    // after.
    ScriptEdit(each.item, each.before, each.after, "5", each.capAfter.empty() ? "5" : each.capAfter);
    items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false);
    EXPECT_EQ(CapacityRows(each.item), each.capacityRows);
    // A zero in the table means that the value is not checked, either because the row is gone or
    // because the case is about its existence alone.
    if (each.capacity > 0) {
      EXPECT_DOUBLE_EQ(Capacity(each.item), each.capacity);
    }
  }
}

// The handled item is shown with the first cluster in the box, in the grids and in the menu, and
// the second cluster chosen again is applied.
TEST_F(ItemHandlers, AfterAnEditTheGridsShowTheFirstClusterAsTheBoxAndTheMenuDo) {
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  // The second cluster's number is read before the edit, so the last check compares against a
  // value that the command cannot have influenced.
  const int second = selector.m_cboCluster->itemData(1).toInt();
  selector.ChangePageByMenu(1);
  ASSERT_EQ(Page().CurrentTID()->Cluster(), second);
  // Flags and capacity stay the same, which leaves the redisplay of the item as the thing under
  // test.
  ScriptEdit("PP1", kPRC | kELE, kPRC | kELE, "5", "5");
  Edit(selector);
  EXPECT_EQ(selector.m_cboCluster->currentIndex(), 0);
  for (const CTable* grid : {Page().CurrentTS(), Page().CurrentTID()})
    EXPECT_EQ(grid->Cluster(), selector.Cluster()) << grid->id();
  EXPECT_TRUE(Home().MenuEntry("mnuLinkedItem(0)")->isChecked());
  EXPECT_FALSE(Home().MenuEntry("mnuLinkedItem(1)")->isChecked());
  selector.ChangePageByMenu(1);
  EXPECT_EQ(Page().CurrentTID()->Cluster(), second);
}

// The dialog's own write succeeds here, taking the flags from 3 to 1, and the failure comes
// afterwards, when the capacity text cannot be read as a number. Both must be undone together, so
// the flags are back at 3, the capacity is still 5 and no change is stamped. The text also holds a
// DELETE statement, and the surviving capacity row shows that it was not executed.
TEST_F(ItemHandlers, ACapacityValueThatIsNoNumberRollsTheEditBack) {
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  ScriptEdit("PP1", kPRC | kELE, kPRC, "5", "1; DELETE FROM tblTIDDATA");
  ClearStamp();
  prompt.Press(ui::Answer::OK);
  items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false);
  // Searching backward from position 0 can match at the very start alone, so this tests for a
  // prefix; the rest of the message is left open.
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in CSelector::BrowseOrEditItemMain: 13 ", 0), 0u)
      << prompt.Messages().back().text;
  EXPECT_DOUBLE_EQ(Capacity("PP1"), 5);
  EXPECT_EQ(Count("SELECT GroupFlags FROM tblSETS WHERE Item = 'PP1'"), kPRC | kELE);  // the dialog's write too
  EXPECT_FALSE(Stamped());
}

// Calls HandleItem without a dialog or an enclosing command, so an error reaches the test as an
// exception and not as a message. The edit names the _LIBRARY item, but Capacity reads REGION1:
// the 8 found there is the child's value, carried over from the library process.
TEST_F(ItemHandlers, ALibraryProcessesCapacityReachesItsChildren) {
  CSelector& selector = ShowTab("T");
  items::ItemDialogResult r;
  r.m_sOldItem = r.m_sAddedItem = "PLIB";
  r.m_sAddedRegion = "_LIBRARY";
  r.m_lGroupFlags = r.m_lIniGroupFlags = kPRC;
  r.m_sIniCapUnitValue = "5";
  r.m_sCapUnitValue = "8";
  EXPECT_TRUE(items::HandleItem(itemstest::WindowSubject(), selector, r, items::kEditItem));
  EXPECT_DOUBLE_EQ(Capacity("PLIB"), 8);

  // The second edit starts from the 8 just written. Its text begins with a digit, so a conversion
  // that stops at the first bad character would accept it as 9; the whole text has to be a number,
  // and the child keeps 8.
  r.m_sIniCapUnitValue = "8";
  r.m_sCapUnitValue = "9 OR 1=1";
  EXPECT_THROW(items::HandleItem(itemstest::WindowSubject(), selector, r, items::kEditItem), dao::DbError);
  EXPECT_DOUBLE_EQ(Capacity("PLIB"), 8);
}

// The last argument selects browsing instead of editing. Showing the item may itself have reloaded
// or stamped something, so both are reset after it and before the command.
TEST_F(ItemHandlers, BrowseChangesAndStampsNothing) {
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  const std::string keyBefore = selector.msItemRegion;
  ClearStamp();
  reloads = 0;
  items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, true);
  ASSERT_EQ(dialogs.opened.size(), 1u);
  EXPECT_EQ(dialogs.opened[0].mode, items::kBrowseItem);
  EXPECT_FALSE(Stamped());
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(selector.msItemRegion, keyBefore);
}

TEST_F(ItemHandlers, ANewTradeProcessPutsTheProcessListOutOfDate) {
  CSelector& trade = ShowTab("H");
  // The flag is cleared first, so that finding it set afterwards can be put down to the command.
  // The process list must be marked because the new trade process is also an item of component T,
  // although it was created from the trade tab.
  Page().GetCsel("T")->SetIsDirty(false);
  ScriptNew("T", "TRD2", kPRC | kIRE);
  items::CreateItemMain(itemstest::WindowSubject(), trade);
  EXPECT_TRUE(Page().GetCsel("T")->IsDirty());
  // The key in the trade list is the bare item name, without the "!REGION1" that the keys of the
  // process and commodity lists carry.
  EXPECT_EQ(CurrentKey(trade), "TRD2");
}

// In the other family a time slice that is neither a Season nor a Time of Day has no Season-Time
// of Day slices to make or rename: the warning is shown and the slice stays as the dialog wrote it.
TEST_F(ItemHandlers, ATimeSliceWithoutSeasonOrTimeOfDayIsKeptAfterTheWarning) {
  CSelector& selector = ShowTab("W");
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, true);
  // The model family lives in the shared program settings, so it has to be put back for later
  // tests. A destructor does this because a failing ASSERT returns from the test early and would
  // skip a plain call at the end.
  struct TimesAgain {
    core::FamilyConstants& family;
    ~TimesAgain() { modMARKAL_TIMES::SetModelFamily(family, false); }
  } timesAgain{ProgramSettings().Family};
  ScriptNew("W", "PK", kPRC);
  // Earlier messages are dropped, so that the last text read below must come from this command.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  ASSERT_FALSE(prompt.Texts().empty());
  EXPECT_EQ(prompt.Texts().back(),
            "Logic error in modNewTimeSlice::CreateNewMembersOfSetZY - please contact Veltrane!");
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PK' AND GroupFlags = 1"), 1);

  ASSERT_TRUE(selector.SelectSingleLVItem("PK!REGION1", true));
  // Adds the bit 32 to the slice, so the flags go from 1 to 33. The handler warns again, and the
  // 33 written by the dialog must still be there afterwards.
  ScriptEdit("PK", kPRC, kPRC | 32);
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  Edit(selector);
  ASSERT_FALSE(prompt.Texts().empty());
  EXPECT_EQ(prompt.Texts().back(), "Logic error in modNewTimeSlice::EditMembersOfSetZY - please contact Veltrane!");
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PK' AND GroupFlags = 33"), 1);
}

// The mode kEditDefaultUnits is not one that HandleItem carries out. It reports this but does not
// throw, and it still returns the handled item, so the caller can go on to show it. Showing is a
// separate step, called here by hand because no main command surrounds the handler.
TEST_F(ItemHandlers, AnUnknownModeIsToldAndTheListStillRefreshed) {
  CSelector& selector = ShowTab("E");
  items::ItemDialogResult r;
  r.m_sAddedItem = "ELC";
  r.m_sAddedRegion = "REGION1";
  r.m_lGroupFlags = kPRC;
  ClearStamp();
  prompt.Press(ui::Answer::OK);
  const std::optional<items::HandledItem> handled =
      items::HandleItem(itemstest::WindowSubject(), selector, r, items::kEditDefaultUnits);
  EXPECT_EQ(prompt.Messages().back().text, "bad value in HandleItem");
  ASSERT_TRUE(handled);
  items::ShowHandledItem(prompt, Page(), selector, *handled);
  EXPECT_EQ(CurrentKey(selector), "ELC!REGION1");
  EXPECT_TRUE(Stamped());
}

// The source is ELC in HIGH, which has one COM_CUMNET row there, and the copy goes to BASE. A full
// copy therefore has one data row in BASE and a declaration-only copy none, yet both count as
// changes and are stamped.
TEST_F(ItemHandlers, ADeclarationOnlyCopyWritesNoDataRows) {
  for (const bool declarationOnly : {true, false}) {
    SCOPED_TRACE(declarationOnly);
    CSelector& selector = ShowTab("E");
    // Two names keep the passes apart, so a row from one cannot be counted for the other.
    const std::string copy = declarationOnly ? "ELC_D" : "ELC_F";
    items::ItemDialogResult r;
    r.m_sOldItem = "ELC";
    r.m_sOldScenario = "HIGH";
    r.m_sOldRegion = "REGION1";
    r.m_sAddedItem = copy;
    r.m_sAddedRegion = "REGION1";
    r.m_lGroupFlags = r.m_lIniGroupFlags = kPRC;
    r.m_bCopyDeclarationOnly = declarationOnly;
    // HandleItem expects the item and its set to exist already, which is normally the dialog's
    // work; the test does it because no dialog runs here.
    modDatabase::AddTblItemsRow(Db(), "E", copy, "REGION1", "", false);
    modDatabase::AddTblSetsRow(Db(), "BASE", copy, "REGION1", kPRC);
    ClearStamp();
    ASSERT_TRUE(items::HandleItem(itemstest::WindowSubject(), selector, r, items::kCopyItem));
    // The copy is looked for in Item2 because COM_CUMNET holds its commodity second, with "-" in
    // first place.
    EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE Item2 = '" + copy + "' AND ScenarioName = 'BASE'"),
              declarationOnly ? 0 : 1);
    EXPECT_TRUE(Stamped());
  }
}

// The rows of each cluster of a tab that name its item: a process's parameters (31), its flows (32)
// and a user constraint holding it third (33); a commodity's parameters (11), a process's flow of it
// (12) and a user constraint on it (13). A copy takes the first cluster's rows only, since the
// others are rows of other items, which must not come to name the copy; a move takes every row that
// names the item, those outside the tab's clusters too: the activity unit of a process (PRC_ACTUNT,
// the commodity third) and the import side of a trade link from REGION2 (TOP_IRE, the commodity
// sixth, of Region2).
TEST_F(ItemHandlers, ACopyTakesTheFirstClustersRowsAndAMoveEveryRowNamingTheItem) {
  using Strings = std::vector<std::string>;
  dao::Database& db = Db();
  modDatabase::AddTblItemsRow(db, "T", "TRD", "REGION2", "trade", false);
  modDatabase::AddTblItemsRow(db, "E", "ELC", "REGION2", "electricity", false);
  modDatabase::AddTblItemsRow(db, "E", "GAS", "REGION1", "gas", false);
  modDatabase::AddTblSetsRow(db, "BASE", "GAS", "REGION1", kPRC);
  // The strings fill the last three columns of the insert: parameter, Item1 and Item2. They give
  // GAS one row for each commodity cluster, in the order 11, 12, 13.
  for (const char* row : {"'COM_PROJ', '-', 'GAS'", "'TOP-IN', 'PP1', 'GAS'", "'UC_COMPRD', 'UC1', 'GAS'"})
    db.Execute(std::string("INSERT INTO tblTDATA (Region, Region2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
                           "Item1, Item2) VALUES ('REGION1', '-', '-', '-', '-', '-', 'BASE', ") +
               row + ")");
  db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
             "Parameter, Value) VALUES ('REGION1', '-', 'PP1', '-', 'GAS', '-', '-', '-', 'BASE', 'PRC_ACTUNT', 1), "
             "('REGION2', 'REGION1', 'TRD', 'ELC', '-', '-', '-', 'GAS', 'BASE', 'TOP_IRE', 1)");
  // Lists the BASE rows of both data tables that name the item in one of the positions used here.
  // The numbered parameter ?1 is bound once and serves both halves of the union, and the sort
  // makes the result comparable with a fixed list.
  const auto rows = [&](const std::string& item) {
    const std::string row = "Region || ' ' || Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || Item3 || ' ' || Item6";
    return testsupport::QueryColumn(db,
                                    "SELECT " + row + " FROM tblTIDDATA WHERE ?1 IN (Item1, Item2, Item3, Item6) AND "
                                    "ScenarioName = 'BASE' UNION ALL SELECT " + row + " FROM tblTDATA WHERE ?1 IN "
                                    "(Item1, Item2, Item3, Item6) AND ScenarioName = 'BASE' ORDER BY 1",
                                    {dao::Value(item)});
  };
  // The rows expected for a process, written as a function of its name: after a move the same
  // three rows must exist with the new name in place of the old. The entries stand in sorted
  // order, as the query returns them.
  const auto process = [](const std::string& item) {
    return Strings{"REGION1 NCAP_COST " + item + " - - -", "REGION1 TOP-IN " + item + " ELC - -",
                   "REGION1 UC_ACT UC1 - " + item + " -"};
  };
  const auto commodity = [](const std::string& item) {
    return Strings{"REGION1 COM_PROJ - " + item + " - -", "REGION1 PRC_ACTUNT PP1 - " + item + " -",
                   "REGION1 TOP-IN PP1 " + item + " - -", "REGION1 UC_COMPRD UC1 " + item + " - -",
                   "REGION2 TOP_IRE TRD ELC - " + item};
  };
  // Confirms the starting rows before a command runs, so a later mismatch points to the copy or
  // move and not to the setup.
  ASSERT_EQ(rows("PP3"), process("PP3"));
  ASSERT_EQ(rows("GAS"), commodity("GAS"));
  struct Case {
    const char* tab;
    const char* origin;
    std::int32_t mode;
    const char* item;
    Strings itemRows;
    Strings originRows;
  };
  // For both items the copy comes before the move, because the copy must leave the origin's rows
  // in place and the move then takes them away. PP3C gets the NCAP_COST row alone while PP3 keeps
  // three; afterwards PP3M has three and PP3 none. GAS goes the same way with one row copied and
  // five moved.
  const Case cases[] = {
      {"T", "PP3", items::kCopyItem, "PP3C", {"REGION1 NCAP_COST PP3C - - -"}, process("PP3")},
      {"T", "PP3", items::kMoveItem, "PP3M", process("PP3M"), {}},
      {"E", "GAS", items::kCopyItem, "GASC", {"REGION1 COM_PROJ - GASC - -"}, commodity("GAS")},
      {"E", "GAS", items::kMoveItem, "GASM", commodity("GASM"), {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item);
    CSelector& selector = ShowTab(each.tab);
    items::ItemDialogResult r;
    r.m_sOldItem = each.origin;
    r.m_sOldScenario = "BASE";
    r.m_sOldRegion = r.m_sAddedRegion = "REGION1";
    r.m_sAddedItem = each.item;
    r.m_lGroupFlags = r.m_lIniGroupFlags = kPRC;
    modDatabase::AddTblItemsRow(db, each.tab, each.item, "REGION1", "", false);
    modDatabase::AddTblSetsRow(db, "BASE", each.item, "REGION1", kPRC);
    ASSERT_TRUE(items::HandleItem(itemstest::WindowSubject(), selector, r, each.mode));
    EXPECT_EQ(rows(each.item), each.itemRows);
    EXPECT_EQ(rows(each.origin), each.originRows);
  }
}

// The trade tab's entries 41 and 42 stand for the process clusters 31 and 32: a copy of a trade
// process takes its capacity (31), a move its activity group (32) too.
TEST_F(ItemHandlers, ACopyOrMoveByTheTradeTabsClustersTakesTheTradeProcessesRows) {
  using Strings = std::vector<std::string>;
  dao::Database& db = Db();
  modDatabase::AddTblItemsRow(db, "T", "TRD", "REGION1", "trade", false);
  modDatabase::AddTblSetsRow(db, "BASE", "TRD", "REGION1", kPRC | kIRE);
  // The third position tells the two rows apart: the capacity row has "-" there and the activity
  // row has the commodity ELC.
  for (const auto& [parameter, group] : {std::pair{"PRC_CAPACT", "-"}, std::pair{"PRC_ACTUNT", "ELC"}})
    db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, Value) VALUES ('REGION1', '-', 'TRD', '-', ?, '-', '-', '-', 'BASE', ?, 1)",
               {dao::Value(group), dao::Value(parameter)});
  const auto rows = [&](const std::string& item) {
    return testsupport::QueryColumn(
        db, "SELECT Parameter || ' ' || Item1 || ' ' || Item3 FROM tblTIDDATA WHERE Item1 = ? ORDER BY 1",
        {dao::Value(item)});
  };
  const auto every = [](const std::string& item) {
    return Strings{"PRC_ACTUNT " + item + " ELC", "PRC_CAPACT " + item + " -"};
  };
  ASSERT_EQ(rows("TRD"), every("TRD"));
  // The copy has to run first here too, since the move leaves TRD without rows.
  for (const auto& [mode, item, originKept] :
       {std::tuple{items::kCopyItem, "TRDC", true}, std::tuple{items::kMoveItem, "TRDM", false}}) {
    // A copy is expected to have the capacity row alone, whereas a move carries both, renamed to
    // the new item.
    const Strings copied = originKept ? Strings{"PRC_CAPACT " + std::string(item) + " -"} : every(item);
    SCOPED_TRACE(item);
    CSelector& selector = ShowTab("H");
    items::ItemDialogResult r;
    r.m_sOldItem = "TRD";
    r.m_sOldScenario = "BASE";
    r.m_sOldRegion = r.m_sAddedRegion = "REGION1";
    r.m_sAddedItem = item;
    r.m_lGroupFlags = r.m_lIniGroupFlags = kPRC | kIRE;
    modDatabase::AddTblItemsRow(db, "T", item, "REGION1", "", false);
    modDatabase::AddTblSetsRow(db, "BASE", item, "REGION1", kPRC | kIRE);
    ASSERT_TRUE(items::HandleItem(itemstest::WindowSubject(), selector, r, mode));
    EXPECT_EQ(rows(item), copied);
    EXPECT_EQ(rows("TRD"), originKept ? every("TRD") : Strings{});
  }
}

// The trigger refuses inserts into tblTIDDATA, which a new kPRC process needs for its capacity
// row. The dialog's rows in tblITEMS and tblSETS are already written by then, so their absence at
// the end shows that the command undid them as well. The list must also be as it was before,
// without an entry for the item that no longer exists.
TEST_F(ItemHandlers, AFailingHandlerStepRollsBackTheDialogsRowsToo) {
  CSelector& selector = ShowTab("T");
  const std::vector<std::string> listBefore = ListKeys(selector);
  Db().Execute(
      "CREATE TEMP TRIGGER refuse AFTER INSERT ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  ScriptNew("T", "PNEW", kPRC);
  ClearStamp();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);  // the grid's report, then the command's
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  Db().Execute("DROP TRIGGER refuse");
  const std::vector<ui::Message>& messages = prompt.Messages();
  ASSERT_GE(messages.size(), 2u);
  // The inner report comes first and the command's own message last, so the grid's is second from
  // the end.
  EXPECT_EQ(messages[messages.size() - 2].text.rfind("Unexpected error in CTable - CreateItem: ", 0), 0u);
  EXPECT_EQ(messages.back().text.rfind("Unexpected error in CSelector::CreateItemMain: ", 0), 0u) << messages.back().text;
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'PNEW'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PNEW'"), 0);
  EXPECT_EQ(ListKeys(selector), listBefore);
  EXPECT_FALSE(Stamped());
}

// PLIB2 moved from HIGH into BASE (both in REGION1) as a library process: the dialog maps the
// library's LIBA and LIBB to B and A where the origin maps them to A and B.
TEST_F(ItemHandlers, AMovedLibraryProcessTakesTheCommoditiesOfItsMapRowsOrStaysWhereItWas) {
  CSelector& selector = ShowTab("T");
  dao::Database& db = Db();
  modDatabase::AddTblItemsRow(db, "T", "PLIB2", "REGION1", "library plant", true);
  for (const char* commodity : {"A", "B"}) modDatabase::AddTblItemsRow(db, "E", commodity, "REGION1", "", false);
  modDatabase::AddTblSetsRow(db, "HIGH", "PLIB2", "REGION1", kPRC);
  // Writes one map row that says which commodity of the database stands for a given commodity of
  // the library process in the given scenario. The handler can match the old and the new scenario
  // through the library commodity that they share.
  const auto map = [&](const std::string& scenario, const std::string& libraryCommodity, const std::string& commodity) {
    db.Execute("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, "
               "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) VALUES "
               "('NCAP_ICOM', 'LIBTECH', ?, '-', '-', ?, 'REGION1', 'PLIB2', ?, '-', '-', 'L')",
               {dao::Value(libraryCommodity), dao::Value(scenario), dao::Value(commodity)});
  };
  map("HIGH", "LIBA", "A");
  map("HIGH", "LIBB", "B");
  // The two rows get different values, 1 for A and 2 for B, so that after the exchange it can be
  // seen which row became which.
  for (const char* commodity : {"A", "B"})
    db.Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, T2005) VALUES ('REGION1', '-', 'PLIB2', ?1, '-', '-', '-', '-', 'HIGH', "
               "'NCAP_ICOM', 'L', CASE ?1 WHEN 'A' THEN 1 ELSE 2 END)",
               {dao::Value(commodity)});
  items::ItemDialogResult r;
  r.m_sOldItem = r.m_sAddedItem = "PLIB2";
  r.m_sOldScenario = "HIGH";
  r.m_sOldRegion = r.m_sAddedRegion = "REGION1";
  r.m_lGroupFlags = r.m_lIniGroupFlags = kPRC;
  // Plays the whole command: the dialog's part writes the set and the exchanged map rows in BASE,
  // then the handler moves the data. As it all happens in one transaction, a refused attempt
  // leaves nothing behind and the same function can be run again.
  const auto move = [&] {
    return items::InOneTransaction(prompt, Db(), "CSelector::MoveItem", [&](std::string&) {
      modDatabase::AddTblSetsRow(db, "BASE", "PLIB2", "REGION1", kPRC);
      map("BASE", "LIBA", "B");
      map("BASE", "LIBB", "A");
      return items::HandleItem(itemstest::WindowSubject(), selector, r, items::kMoveItem).has_value();
    });
  };
  // Shows the scenario in the result and does not filter on it, so rows left behind in HIGH or in
  // the temporary scenario would appear as extra entries.
  const auto rows = [&] {
    return testsupport::QueryColumn(db, "SELECT ScenarioName || ' ' || Item2 || ' ' || T2005 FROM tblTDATA WHERE "
                                        "Item1 = 'PLIB2' ORDER BY 1");
  };

  // The move back from _TMPSCEN is refused: the whole command is undone.
  db.Execute("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF ScenarioName ON tblTDATA WHEN OLD.ScenarioName = "
             "'_TMPSCEN' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Taken after the trigger is created and just before the move, so equal digests mean that the
  // failed command left the tables as they were, including the map and set rows written at its
  // start.
  const testsupport::TableDigests before = testsupport::DigestTables(db);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(move());
  EXPECT_EQ(prompt.Messages().back().title, "Error Updating Parameter Instance");
  EXPECT_EQ(testsupport::DigestTables(db), before);
  db.Execute("DROP TRIGGER refuse");

  EXPECT_TRUE(move());
  // The value follows the library commodity, not the name. The row of A with value 1 belongs to
  // LIBA, which BASE maps to B, so it ends as "BASE B 1.0"; the row of B with value 2 belongs to
  // LIBB and ends as "BASE A 2.0".
  EXPECT_EQ(rows(), (std::vector<std::string>{"BASE A 2.0", "BASE B 1.0"}));
}

}  // namespace
