/*
 * Checks the commands that copy or move items within a region, from the library and across
 * scenarios, along with the refusals that come before a dialog. ItemCopy holds the data and
 * scripts what the dialog writes; ItemMove and AcrossScenarios derive from it, so its closing
 * check for rows naming missing items runs after their tests as well. A test shows an item,
 * scripts the dialog, runs the command, and compares the recorded dialogs, messages, row counts
 * and scenario stamp. The CopyRefusal test needs no database and passes its facts straight to the
 * rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/table_definitions.h"
#include "database/component_lookups.h"
#include "item_commands_test.h"
#include "items/forms/item_popup_commands.h"
#include "items/item_command_rules.h"
#include "items/item_rename.h"
#include "items/item_rows.h"
#include "library/facility_tables.h"
#include "scripted_item_popup.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "window_subject.h"

namespace {

using items::ItemDialogKind;

// Processes P and Q in REGION1; the library holds a process P and a commodity Q in BASE, so the
// first is a child and the second a namesake of another component.
class ItemCopy : public itemstest::ItemCommandsTest {
 protected:
  void SetUp() override {
    ItemCommandsTest::SetUp();
    // GAS sits in the second item slot of its COM_PROJ series and PP1 in the first slot of its
    // PRC_CAPACT value. The tests below therefore look for GAS under Item2 in tblTDATA and for PP1
    // under Item1 in tblTIDDATA.
    model.Region("_LIBRARY")
        .Item("_LIBRARY", "T", "P", 1 | 2, "library process")
        .Item("_LIBRARY", "E", "Q", 1 | 4, "library commodity")
        .Item("REGION1", "T", "P", 1 | 2, "child")
        .Item("REGION1", "T", "Q", 1 | 2, "namesake")
        .Item("REGION1", "T", "PP1", 1 | 2, "plant")
        .Item("REGION1", "E", "GAS", 1 | 4, "gas")
        .Item("REGION1", "D", "GRP", 3, "true group")
        .Item("REGION1", "D", "GRPX", 5, "other group")
        .Item("REGION1", "T", "TRD", 1 | 262144, "trade")
        .Item("REGION1", "W", "DAY1", 3, "day")
        .Item("_GLOBAL", "W", "DAYG", 3, "global day")
        .Scenario("S1")
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "GAS"}}, {1, 2, 3, 4, 5, 6})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"PP1"}}, 31.536);
    Open();
  }
  // Every test ends with no row naming an item that is gone.
  void TearDown() override {
    // Comes before the base class takes its set-up down, while the database can still be read. A
    // test that renames tables has to put them back before it ends.
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
    ItemCommandsTest::TearDown();
  }
  // The dialog's rows of a copy named `copy` of a REGION1 item.
  void ScriptCopy(const std::string& component, const std::string& copy, std::int32_t flags) {
    items::ItemDialogResult& r = dialogs.script.result;
    r.m_sAddedItem = copy;
    r.m_sAddedRegion = "REGION1";
    // Both flag fields get the same value, so the result shows no change of flags.
    r.m_lGroupFlags = r.m_lIniGroupFlags = flags;
    // Only stored here. The rows are written when a command opens the scripted dialog, and the
    // tests expect none of them to stay after a cancelled one.
    dialogs.script.write = itemstest::WriteNewItem(Selection(), component, copy, "REGION1", flags);
  }
};

TEST_F(ItemCopy, RefusalsComeInOrderAndOpenNoDialog) {
  struct Case {
    std::string name, component, key, editScenario, title, text;
  };
  // Some items meet more than one condition, and the expected text fixes which check comes first.
  // DAYG with HIGH editable is both a _GLOBAL slice and a slice outside BASE, and it gets the
  // _GLOBAL text. P matches a library process and is refused as a child; Q matches only a library
  // commodity and gets the namesake text.
  const Case cases[] = {
      {"child of a library process", "T", "P!REGION1", "BASE", "Copying of Child Item not allowed",
       "P is a Child Item, and Copying of a Child Item is not allowed."},
      {"library namesake of another component", "T", "Q!REGION1", "BASE", "",
       "Copying of a Library Item is not allowed, because a Child Item in a Local Region must have the same name as "
       "its Parent Item in the Library Region!"},
      {"_GLOBAL time slice, BASE editable", "W", "DAYG!_GLOBAL", "BASE",
       "Copy/Delete/Edit of _GLOBAL Region TimeSlices not allowed",
       "ZORVEL automatically manages TimeSlices in the _GLOBAL Region and Copy/Delete/Edit of _GLOBAL Region "
       "TimeSlices is not allowed."},
      {"_GLOBAL time slice, another scenario editable", "W", "DAYG!_GLOBAL", "HIGH",
       "Copy/Delete/Edit of _GLOBAL Region TimeSlices not allowed",
       "ZORVEL automatically manages TimeSlices in the _GLOBAL Region and Copy/Delete/Edit of _GLOBAL Region "
       "TimeSlices is not allowed."},
      {"time slice, another scenario editable", "W", "DAY1!REGION1", "HIGH",
       "Copying TimeSlice only allowed when BASE scenario is editable scenario",
       "Copying of a TimeSlice Item is only allowed when the BASE scenario is the editable scenario!"},
      {"false commodity group", "D", "GRPX!REGION1", "BASE", "",
       "The currently selected Item GRPX in region REGION1 is not a True Commodity Group.\r\nOn the CommGroup tab "
       "you can only Copy/Delete/Edit/Browse a True Commodity Group."},
      {"trade tab", "H", "TRD", "BASE", "",
       "Right now the [Copy...] button doesn't work in ZORVEL-TIMES when invoked from the " +
           basGlob::GetComponentPlural(TheModel(), "H") + " tab."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = ShowItem(each.component, each.key);
    Selection().SetEditScenarioName(each.editScenario);
    prompt.Press(ui::Answer::OK);
    // Taken after the item is shown, so just the messages of the copy command count.
    const std::size_t before = prompt.Messages().size();
    items::CopyItemMain(itemstest::WindowSubject(), selector);
    EXPECT_TRUE(dialogs.opened.empty());
    ASSERT_EQ(prompt.Messages().size(), before + 1);
    EXPECT_EQ(prompt.Messages().back().title, each.title);
    EXPECT_EQ(prompt.Messages().back().text, each.text);
    // Back to BASE before the next case shows its item.
    Selection().SetEditScenarioName("BASE");
  }
}

TEST_F(ItemCopy, EachTabOpensItsDialogInCopyModeAndHandlesOnlySuccess) {
  struct Case {
    std::string component, key;
    ItemDialogKind kind;
    std::string item, region;
  };
  // P can be copied from _LIBRARY itself, although its child in REGION1 is refused in the test
  // above.
  const Case cases[] = {
      {"T", "PP1!REGION1", ItemDialogKind::frmAddItemTIMES, "PP1", "REGION1"},
      {"T", "P!_LIBRARY", ItemDialogKind::frmAddItemTIMES, "P", "_LIBRARY"},
      {"W", "DAY1!REGION1", ItemDialogKind::frmAddItemTIMESTimeSlice, "DAY1", "REGION1"},
      {"E", "GAS!REGION1", ItemDialogKind::frmAddItem, "GAS", "REGION1"},
      {"D", "GRP!REGION1", ItemDialogKind::frmAddItem, "GRP", "REGION1"},
  };
  // The cancelled round has to come first. It expects no row named GAS_COPY, for example, and the
  // round that succeeds leaves one behind.
  for (const bool succeed : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.key + (succeed ? " succeeds" : " cancelled"));
      CSelector& selector = ShowItem(each.component, each.key);
      const std::string copy = each.item + "_COPY";
      // ScriptCopy puts the copy in REGION1 whatever the origin, so P of _LIBRARY gets its copy
      // P_COPY there as well.
      ScriptCopy(each.component, copy, 3);
      dialogs.script.succeed = succeed;
      dialogs.opened.clear();
      ClearStamp();
      items::CopyItemMain(itemstest::WindowSubject(), selector);
      ASSERT_EQ(dialogs.opened.size(), 1u);
      const itemstest::OpenedItemDialog& opened = dialogs.opened[0];
      EXPECT_EQ(opened.kind, each.kind);
      EXPECT_EQ(opened.component, each.component);
      EXPECT_EQ(opened.oldItem, each.item);
      EXPECT_EQ(opened.oldRegion, each.region);
      EXPECT_EQ(opened.oldScenario, "BASE");
      EXPECT_EQ(opened.mode, items::kCopyItem);
      EXPECT_EQ(opened.groupFlag, selector.Group());
      // The handler stamps the scenario; a cancelled dialog leaves no trace.
      EXPECT_EQ(Stamped(), succeed);
      EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = '" + copy + "'"), succeed ? 1 : 0);
    }
  }
}

TEST_F(ItemCopy, CopyFromLibraryOpensTheGeneralDialogWithNoItem) {
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  ScriptCopy("E", "FROMLIB", 1 | 4);
  // The library's tables, empty: the copy finds no library rows to add.
  for (const char* table : {"tblTDataLibrary", "tblTIDDataLibrary"})
    Db().Execute(std::string("CREATE TABLE ") + table + " AS SELECT * FROM " +
                                  (std::string(table) == "tblTDataLibrary" ? "tblTDATA" : "tblTIDDATA") + " WHERE 0");
  ClearStamp();
  items::CopyFromLibrary(itemstest::WindowSubject(), selector);
  ASSERT_EQ(dialogs.opened.size(), 1u);
  const itemstest::OpenedItemDialog& opened = dialogs.opened[0];
  EXPECT_EQ(opened.kind, ItemDialogKind::frmAddItem);
  EXPECT_EQ(opened.component, "E");
  // GAS is the current item, yet none of its key reaches the dialog; the joined text is empty only
  // if all three parts are.
  EXPECT_EQ(opened.oldItem + opened.oldRegion + opened.oldScenario, "");
  EXPECT_EQ(opened.mode, items::kCopyFromLibrary);
  EXPECT_EQ(opened.groupFlag, selector.Group());
  EXPECT_TRUE(Stamped());
}

}  // namespace

namespace {

TEST(CopyRefusal, TheOtherFamilyChecksTheLibraryTheEditableScenarioAndSeasonTimeOfDaySlices) {
  struct Case {
    std::string name;
    items::CopyFacts facts;
    std::string text;  // empty: no refusal
  };
  // Builds the facts for the family that is not TIMES, with no true commodity group. The
  // Season-Time of Day fact keeps its default here and is switched on by the next lambda.
  const auto facts = [](std::string component, std::string region, std::string scenario, bool child, bool namesake) {
    items::CopyFacts f;
    f.component = std::move(component);
    f.timesFamily = false;
    f.item = "X";
    f.region = std::move(region);
    f.editScenario = std::move(scenario);
    f.libraryChild = child;
    f.libraryNamesake = namesake;
    f.trueCommodityGroup = false;
    return f;
  };
  // Takes the facts by value, so the change stays in the returned copy.
  const auto seasonTimeOfDay = [](items::CopyFacts f) {
    f.seasonTimeOfDay = true;
    return f;
  };
  // Three situations refused in the TIMES tests pass here: the trade tab, a group that is not a
  // true one, and a _GLOBAL slice with BASE editable. A Season-Time of Day slice with HIGH
  // editable meets two conditions and gets the scenario text, so that check comes before the one
  // for the slice.
  const Case cases[] = {
      {"trade tab", facts("H", "REGION1", "BASE", false, false), ""},
      {"trade tab, child", facts("H", "REGION1", "BASE", true, false),
       "X is a Child Item, and Copying of a Child Item is not allowed."},
      {"group tab", facts("D", "REGION1", "BASE", false, false), ""},
      {"_GLOBAL time slice", facts("W", "_GLOBAL", "BASE", false, false), ""},
      {"time slice, another scenario", facts("W", "REGION1", "HIGH", false, false),
       "Copying of a TimeSlice Item is only allowed when the BASE scenario is the editable scenario!"},
      {"namesake", facts("E", "REGION1", "BASE", false, true),
       "Copying of a Library Item is not allowed, because a Child Item in a Local Region must have the same name as "
       "its Parent Item in the Library Region!"},
      {"Season-Time of Day slice", seasonTimeOfDay(facts("W", "REGION1", "BASE", false, false)),
       "Copying of a Season-Time of Day TimeSlice Item is not allowed!"},
      {"Season-Time of Day slice, another scenario", seasonTimeOfDay(facts("W", "REGION1", "HIGH", false, false)),
       "Copying of a TimeSlice Item is only allowed when the BASE scenario is the editable scenario!"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::optional<ui::Message> refusal = items::CopyRefusal(each.facts);
    // No refusal is compared as an empty text, which matches the empty expectation in the table.
    // Titles are not compared here.
    EXPECT_EQ(refusal ? refusal->text : "", each.text);
  }
}

}  // namespace

namespace {

class ItemMove : public ItemCopy {
 protected:
  // The general dialog moves commodity GAS of REGION1 to the new name GAS2.
  void ScriptMoveOfGasToGas2() {
    // Unlike ScriptCopy, this also fills the old item, scenario and region, which name the origin
    // of the move.
    items::ItemDialogResult& r = dialogs.script.result;
    r.m_sOldItem = "GAS";
    r.m_sOldScenario = "BASE";
    r.m_sOldRegion = "REGION1";
    r.m_sAddedItem = "GAS2";
    r.m_sAddedRegion = "REGION1";
    r.m_lGroupFlags = r.m_lIniGroupFlags = 1 | 4;
    dialogs.script.write = itemstest::WriteNewItem(Selection(), "E", "GAS2", "REGION1", 1 | 4);
  }
};

TEST_F(ItemMove, MoveOpensTheGeneralDialogAndHandsItsModeToTheHandler) {
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  // The cancelled round comes first, since the round that succeeds removes GAS and leaves nothing
  // to move.
  for (const bool succeed : {false, true}) {
    SCOPED_TRACE(succeed);
    // Scripted anew for each round, before the command runs.
    ScriptMoveOfGasToGas2();
    dialogs.script.succeed = succeed;
    dialogs.opened.clear();
    ClearStamp();
    items::MoveItem(itemstest::WindowSubject(), selector);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    const itemstest::OpenedItemDialog& opened = dialogs.opened[0];
    EXPECT_EQ(opened.kind, ItemDialogKind::frmAddItem);
    EXPECT_EQ(opened.oldItem + "!" + opened.oldRegion + "!" + opened.oldScenario, "GAS!REGION1!BASE");
    EXPECT_EQ(opened.mode, items::kMoveItem);
    // Exactly one of the two names has a row in tblSETS: GAS after a cancelled dialog, GAS2 after
    // a successful one.
    EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'GAS2'"), succeed ? 1 : 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'GAS'"), succeed ? 0 : 1);
    EXPECT_EQ(Stamped(), succeed);
  }
}

// A library child's note (which the library refresh reads) goes with the item it is moved to,
// and a renamed item keeps it.
TEST_F(ItemMove, AMovedOrRenamedChildKeepsItsLibraryNote) {
  dao::Database& db = Db();
  // The width comes from the Item column of tblITEMS, so the note table can hold whatever name
  // that table can.
  core::CreateTableIfMissing(db, library::LibraryChildItemsDef(static_cast<int>(db.FieldSize("tblITEMS", "Item"))));
  db.Execute("INSERT INTO tblLibraryChildItems (Region, Item) VALUES ('REGION1', 'GAS')");
  // Reads the table again on each call, so the same lambda serves before and after the rename.
  const auto notes = [&db] {
    return testsupport::QueryColumn(db, "SELECT Region || ' ' || Item FROM tblLibraryChildItems ORDER BY 1");
  };
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  ScriptMoveOfGasToGas2();
  items::MoveItem(itemstest::WindowSubject(), selector);
  // The item must be gone from its origin before the note's new name says anything about a move.
  ASSERT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'GAS'"), 0);
  EXPECT_EQ(notes(), std::vector<std::string>{"REGION1 GAS2"});

  ASSERT_TRUE(modDatabase::EditTblItems(prompt, db, "GAS2", "E", "GAS3", "REGION1", "gas", false));
  // Read between the two calls, so the GAS3 in the note is the work of EditTblItems alone.
  EXPECT_EQ(notes(), std::vector<std::string>{"REGION1 GAS3"});
  ASSERT_TRUE(
      modDatabase::RenameRegionItemInAllTables(prompt, db, "E", "REGION1", "GAS2", "GAS3"));  // as the dialog goes on
}

TEST_F(ItemMove, RefusedTabsOpenNothing) {
  struct Case {
    std::string name, component, key;
    bool button;  // the main window's button rather than the tab's command
    std::string title, text;
  };
  // The trade and process texts are put together with GetComponentPlural, so they follow the
  // model's own name for the tab. The process tab is tried through the main window's button only,
  // and the other two through the tab's command.
  const Case cases[] = {
      {"trade tab", "H", "TRD", false, "",
       "Right now the [Move...] button doesn't work in ZORVEL-TIMES when invoked from the " +
           basGlob::GetComponentPlural(TheModel(), "H") + " tab."},
      {"time-slice tab", "W", "DAY1!REGION1", false, "Moving of TimeSlice not allowed",
       "Moving of a TimeSlice Item is not allowed!"},
      {"process tab's button", "T", "PP1!REGION1", true, "",
       "Right now the [Move...] button doesn't work in ZORVEL-TIMES when invoked from the " +
           basGlob::GetComponentPlural(TheModel(), "T") + " tab."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = ShowItem(each.component, each.key);
    prompt.Press(ui::Answer::OK);
    const std::size_t before = prompt.Messages().size();
    // cmdMove_Click is given no selector, so the tab that ShowItem has just brought up decides
    // what it works on.
    if (each.button)
      items::cmdMove_Click(itemstest::WindowSubject());
    else
      items::MoveItem(itemstest::WindowSubject(), selector);
    EXPECT_TRUE(dialogs.opened.empty());
    ASSERT_EQ(prompt.Messages().size(), before + 1);
    EXPECT_EQ(prompt.Messages().back().title, each.title);
    EXPECT_EQ(prompt.Messages().back().text, each.text);
  }
}

TEST_F(ItemMove, MoveToTheEditableScenarioOnlyTellsItIsPending) {
  ShowTab("G");
  // Counted before both calls. The first, on tab G, has to stay silent: no answer is queued for
  // it, and the total may grow by only one.
  const std::size_t before = prompt.Messages().size();
  items::MoveItemsToEditableScenario(itemstest::WindowSubject(), *Page().Current());
  CSelector& commodities = ShowTab("E");
  prompt.Press(ui::Answer::OK);
  items::MoveItemsToEditableScenario(itemstest::WindowSubject(), commodities);
  ASSERT_EQ(prompt.Messages().size(), before + 1);
  EXPECT_EQ(prompt.Messages().back().text,
            "The Move Item(s) to Editable Scenario feature is pending.\r\n\r\nWhen it is implemented, this feature "
            "will move all selected Item(s) to the Editable Scenario.");
}

}  // namespace

namespace {

TEST_F(ItemMove, AFailingRemovalAtTheOriginLeavesTheItemWhereItWas) {
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  // Kept as a number to compare with, so the check does not depend on how many rows the fixture's
  // series takes.
  const long long dataBefore = Count("SELECT count(*) FROM tblTDATA WHERE Item2 = 'GAS'");
  ScriptMoveOfGasToGas2();
  // The removal skips rows it cannot delete, but not a table that has gone.
  Db().Execute("ALTER TABLE tblItemsComments RENAME TO tblItemsCommentsAway");
  ClearStamp();
  // The failure is reported through a message, which needs an answer waiting.
  prompt.Press(ui::Answer::OK);
  items::MoveItem(itemstest::WindowSubject(), selector);
  // Put back before the first assertion that can end the test early, so the table is in place for
  // TearDown in either case.
  Db().Execute("ALTER TABLE tblItemsCommentsAway RENAME TO tblItemsComments");
  ASSERT_FALSE(prompt.Messages().empty());
  // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
  // What follows it is the error's own text and is left open.
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in CSelector::MoveItem: ", 0), 0u);
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'GAS'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblTDATA WHERE Item2 = 'GAS'"), dataBefore);
  // The dialog's rows for GAS2 were written before the removal failed, so a sum of zero shows that
  // they were undone too. Counts cannot be negative, so each of the three is zero.
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'GAS2'") +
                Count("SELECT count(*) FROM tblSETS WHERE Item = 'GAS2'") +
                Count("SELECT count(*) FROM tblTDATA WHERE Item2 = 'GAS2'"),
            0);
  EXPECT_FALSE(Stamped());
}

// The scenario-copy dialog and its quick copy and delete stood in for: the dialog records its
// set-up and answers as scripted; the copy declares PP1 in the destination, the delete removes
// PP1's sets and the selected rows of the time-independent data from the origin.
class AcrossScenarios : public ItemCopy {
 protected:
  void SetUp() override {
    ItemCopy::SetUp();
    // The handlers are set after Install, and one test sets bulkCopy later still, so the installed
    // services have to reach them through popup at the time of the call. That also means popup
    // must stay alive as long as the services are used.
    popup.Install(Home().Services());
    // Keeps a copy of each set-up for the test to inspect and returns whatever answer holds at
    // that moment, so a test sets answer before it runs the command.
    popup.acrossScenarios = [this](database::OpenModel&, const items::CopyMoveAcrossScenariosSetup& setup) {
      shown.push_back(setup);
      return answer;
    };
    popup.quickCopy = [this](database::OpenModel&, CSelector&, const std::string& origin,
                             const std::string& destination, const dao::BoundSql&, bool declarationOnly,
                             bool wholeItems) {
      // Each call adds a word to a running trace, for instance "copy whole;delete;" for a move,
      // which shows both the order of the calls and the flags they were given.
      calls += "copy" + std::string(declarationOnly ? " declaration" : "") + std::string(wholeItems ? " whole" : "") + ";";
      // The first placeholder is the scenario name in the new rows and the second the one searched
      // for, hence destination before origin.
      Db().Execute(
          "INSERT INTO tblSETS (ScenarioName, Item, Region, GroupFlags) SELECT ?, Item, Region, GroupFlags "
          "FROM tblSETS WHERE ScenarioName = ? AND Item = 'PP1'",
          {dao::Value(destination), dao::Value(origin)});
    };
    popup.quickDelete = [this](database::OpenModel&, CSelector&, const std::string& scenario,
                               const dao::BoundSql& selection) {
      calls += "delete;";
      dao::Params params{dao::Value(scenario)};
      // The scenario's placeholder comes first in the statement, followed by those of the
      // selection text, so the values have to be appended in that order.
      params.insert(params.end(), selection.params.begin(), selection.params.end());
      Db().Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = ? AND " + selection.text, params);
      Db().Execute("DELETE FROM tblSETS WHERE ScenarioName = ? AND Item = 'PP1'",
                                    {dao::Value(scenario)});
      // Thrown after both deletes have run, so that there is something for the command to undo.
      if (deleteFails) throw std::runtime_error("refused");
    };
  }
  void TearDown() override {
    Selection().SetEditScenarioName("BASE");
    ItemCopy::TearDown();
  }
  std::string ModifyDate(const std::string& scenario) {
    return Db()
        .Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenario)})
        .ToText();
  }
  long long PP1Rows(const std::string& table, const std::string& scenario) {
    // tblSETS names its item in Item and the data tables in Item1. Table and column go into the
    // text because a placeholder can only carry a value.
    const std::string column = table == "tblSETS" ? "Item" : "Item1";
    return Db()
        .Scalar("SELECT count(*) FROM " + table + " WHERE ScenarioName = ? AND " + column + " = 'PP1'",
                {dao::Value(scenario)})
        .ToLong();
  }

  itemstest::ScriptedItemPopup popup;
  std::vector<items::CopyMoveAcrossScenariosSetup> shown;
  items::CopyMoveAcrossScenariosChoice answer;
  std::string calls;
  bool deleteFails = false;
};

TEST_F(AcrossScenarios, GoesOnOnlyWhereItAppliesWithThePartsSetUp) {
  struct Case {
    std::string name, component, key;  // no key: the tab's list as it comes
    std::int32_t mode;
    int dataMode;
    std::string editScenario;
    bool shown;
    std::string operation;
    bool declarationOnly;
  };
  using selector::kEditData;
  const std::string copy = "Copy Item(s) across Scenarios", move = "Move Item(s) across Scenarios";
  // Mode 0 copies and mode 1 moves. The choice to copy the declaration only is expected in a
  // single case, the copy of GAS with S1 editable; it is off with BASE editable, for a time slice
  // and for a move. The cases that show no dialog also expect no message, so the command just
  // returns there.
  const Case cases[] = {
      {"global tab", "G", "", 0, kEditData, "S1", false, "", false},
      {"trade tab", "H", "TRD", 0, kEditData, "S1", false, "", false},
      {"parameter tab", "P", "", 0, kEditData, "S1", false, "", false},
      {"Browse Data", "E", "GAS!REGION1", 0, selector::kBrowseData, "S1", false, "", false},
      {"Results", "E", "GAS!REGION1", 0, selector::kResults, "S1", false, "", false},
      {"empty list", "C", "", 0, kEditData, "S1", false, "", false},
      {"move off the process tab", "E", "GAS!REGION1", 1, kEditData, "S1", false, "", false},
      {"copy, BASE editable", "E", "GAS!REGION1", 0, kEditData, "BASE", true, copy, false},
      {"copy, S1 editable", "E", "GAS!REGION1", 0, kEditData, "S1", true, copy, true},
      {"copy of a time slice, S1 editable", "W", "DAY1!REGION1", 0, kEditData, "S1", true, copy, false},
      {"move, S1 editable", "T", "PP1!REGION1", 1, kEditData, "S1", true, move, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = each.key.empty() ? ShowTab(each.component) : ShowItem(each.component, each.key);
    Selection().SetEditScenarioName(each.editScenario);
    // Set after the tab is shown, and set back right after the command so that the next case is
    // shown in Edit Data again.
    Page().SetDataMode(each.dataMode);
    shown.clear();
    const std::size_t messages = prompt.Messages().size();
    items::CopyOrMoveItemsAcrossScenarios(itemstest::WindowSubject(), selector, each.mode);
    Page().SetDataMode(kEditData);
    EXPECT_EQ(prompt.Messages().size(), messages);
    // answer keeps its default in this test, and with it a shown dialog leads to no copy or
    // delete.
    EXPECT_EQ(calls, "");
    // Fatal on purpose, because shown[0] is read below and exists only if the dialog was shown.
    ASSERT_EQ(shown.size(), each.shown ? 1u : 0u);
    if (!each.shown) continue;
    const items::CopyMoveAcrossScenariosSetup& setup = shown[0];
    EXPECT_EQ(setup.SetOperation, each.operation);
    // The origin starts as BASE whatever is editable. With BASE editable, origin and destination
    // therefore both start as BASE.
    EXPECT_EQ(setup.InitialOriginScenarioSelected, "BASE");
    EXPECT_EQ(setup.InitialDestinationScenarioSelected, each.editScenario);
    EXPECT_EQ(setup.CopyDeclarationOnlyEnabled, each.declarationOnly);
    // The dialog must get the selector's own query for its list. The text is compared in full, the
    // parameters only by their number.
    EXPECT_EQ(setup.SQLRegionItemsForSpreadRecordSource.text, selector.msSQLRegionItemsForSpreadRecordSource.text);
    EXPECT_EQ(setup.SQLRegionItemsForSpreadRecordSource.params.size(),
              selector.msSQLRegionItemsForSpreadRecordSource.params.size());
    EXPECT_EQ(setup.CSelm_s1, selector.m_s1);
    EXPECT_EQ(setup.Component, each.component);
  }
}

TEST_F(AcrossScenarios, CopyAndMoveStampOnlyTheDestinationAndAFailingDeleteUndoesAll) {
  struct Case {
    std::string name;
    std::int32_t mode;
    bool deleteFails;
    std::string calls;
    long long destinationSets, originSets, originData;
    bool destinationStamped;
  };
  // The counts are PP1's rows after the command. A copy leaves one set in each scenario and the
  // data in BASE, and a move empties BASE. In the failing move both calls appear in the trace, yet
  // the counts are 0, 1 and 1 as at the start, because the copied set is undone together with the
  // deletes.
  const Case cases[] = {
      {"copy", 0, false, "copy;", 1, 1, 1, true},
      {"move", 1, false, "copy whole;delete;", 1, 0, 0, true},
      {"move whose delete fails", 1, true, "copy whole;delete;", 0, 1, 1, false},
  };
  answer = {true, "BASE", "S1", false};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = ShowItem("T", "PP1!REGION1");
    Selection().SetEditScenarioName("S1");
    // Each case starts from the fixture's rows.
    dao::TransactionGuard restore(Db());
    // One fixed date in all rows makes a new stamp visible as a difference, however quickly the
    // command runs.
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
    calls.clear();
    deleteFails = each.deleteFails;
    if (each.deleteFails) prompt.Press(ui::Answer::OK);
    const std::size_t messages = prompt.Messages().size();
    // Taken after ShowItem, so that reloads caused by showing the item are not counted.
    const int reloadsBefore = reloads;
    items::CopyOrMoveItemsAcrossScenarios(itemstest::WindowSubject(), selector, each.mode);
    EXPECT_EQ(calls, each.calls);
    EXPECT_EQ(PP1Rows("tblSETS", "S1"), each.destinationSets);
    EXPECT_EQ(PP1Rows("tblSETS", "BASE"), each.originSets);
    EXPECT_EQ(PP1Rows("tblTIDDATA", "BASE"), each.originData);
    EXPECT_EQ(ModifyDate("S1") != "2001-01-01 00:00:00", each.destinationStamped);
    // BASE keeps the fixed date even when a move has deleted rows from it; only the destination is
    // stamped.
    EXPECT_EQ(ModifyDate("BASE"), "2001-01-01 00:00:00");
    if (each.deleteFails) {
      ASSERT_EQ(prompt.Messages().size(), messages + 1);
      // The message ends with the text of the exception thrown by the scripted delete.
      EXPECT_EQ(prompt.Messages().back().text, "Unexpected error in CSelector::QuickDeleteItemFromScenario: 0 refused");
      EXPECT_EQ(reloads, reloadsBefore);
    } else {
      EXPECT_EQ(prompt.Messages().size(), messages);
      EXPECT_GT(reloads, reloadsBefore);
      // The list was loaded again, and the current item has to be the same one as before.
      EXPECT_EQ(CurrentKey(selector), "PP1!REGION1");
    }
    // The counts above were read before this rollback, so in the failing case they show the
    // command's own undo and not this one.
    restore.Rollback();
  }
}

TEST_F(AcrossScenarios, PopupEntriesTakeTheBulkCopyWithTheLibraryRegionTables) {
  std::string bulk;
  popup.bulkCopy = [&](database::OpenModel&, scenarios::Selection&, const core::Settings&, CSelector&, CSelector*,
                       std::int32_t mode, bool updateOnly) {
    // The mode number and the update flag make up the trace, so mode 5 with the flag set reads "5
    // update;".
    bulk += std::to_string(mode) + (updateOnly ? " update;" : ";");
  };
  struct Case {
    std::string entry;
    bool libraryTables;
    std::string bulk;
    bool dialog;
  };
  // The first two cases use the same entry: without the library region tables it shows the
  // scenario dialog, and with them it goes to the bulk copy with mode 0. The remaining entries
  // take the bulk copy, each with its own mode, and only modes 5 and 6 ask for an update.
  const Case cases[] = {
      {"mnuPopupCopyItemsToScenario", false, "", true},
      {"mnuPopupCopyItemsToScenario", true, "0;", false},
      {"mnuPopupMoveItemsToScenario", true, "1;", false},
      {"mnuPopupCopyLibraryItemsToRegions", false, "2;", false},
      {"mnuPopupCopyLocalItemsToLibraryRegion", true, "3;", false},
      {"mnuPopupCopyLocalItemsToRegions", true, "4;", false},
      {"mnuPopupUpdateLibraryItemsInRegions", true, "5 update;", false},
      {"mnuPopupUpdateLocalChildItemsInRegions", true, "6 update;", false},
  };
  ShowItem("E", "GAS!REGION1");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.entry);
    // Set before the entry is triggered, since the command chooses its path at that moment.
    TheModel().LibraryRegionDatabase = each.libraryTables;
    bulk.clear();
    shown.clear();
    Home().MenuEntry(each.entry)->trigger();
    EXPECT_EQ(bulk, each.bulk);
    EXPECT_EQ(shown.size(), each.dialog ? 1u : 0u);
  }
  // Switched off again so that the teardown does not run with the flag left on by the last case.
  TheModel().LibraryRegionDatabase = false;
}

}  // namespace
