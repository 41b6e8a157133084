/*
 * Checks which dialog the New, Edit, Browse and unit-defaults commands open, which arguments they
 * hand it, and when they give a message instead. A test brings up a tab or an item, runs the
 * command, and then looks at what was recorded in dialogs.opened and in the prompt's messages.
 * dialogs.script decides whether the dialog succeeds and what it writes, which lets the last test
 * tell written rows apart from a handled success. Since those records build up, the tests clear
 * them or look at the latest entry.
 */
#include <gtest/gtest.h>

#include <functional>

#include "item_commands_test.h"
#include "regions/region_collections.h"
#include "window_subject.h"

namespace {

using items::ItemDialogKind;

enum class Command { New, Edit, Browse };

// Processes, commodities, groups, a trade process and time slices in REGION1; namesakes of some
// in the library region; a time slice of _GLOBAL.
class ItemCommands : public itemstest::ItemCommandsTest {
 protected:
  void SetUp() override {
    ItemCommandsTest::SetUp();
    // The flags and the library rows steer the expected results. GRP with 3 counts as a true
    // commodity group while GRPX with 1 is refused, and ELC, TRD and DAY1 exist in _LIBRARY as
    // well as REGION1 so that Edit can be tried on items with a library namesake.
    model.Region("_LIBRARY")
        .Item("REGION1", "T", "PP1", 1 | 2, "plant")
        .Item("REGION1", "E", "ELC", 1 | 4, "electricity")
        .Item("REGION1", "E", "GAS", 1 | 4, "gas")
        .Item("REGION1", "D", "GRP", 3, "true group")
        .Item("REGION1", "D", "GRPX", 1, "other group")
        .Item("REGION1", "T", "TRD", 1 | 262144, "trade")
        .Item("REGION1", "W", "DAY1", 3, "day")
        .Item("_GLOBAL", "W", "DAYG", 3, "global day")
        .Item("_LIBRARY", "E", "ELC", 1 | 4)
        .Item("_LIBRARY", "T", "TRD", 1 | 262144)
        .Item("_LIBRARY", "W", "DAY1", 3);
    Open();
  }
  // Edit and Browse share one entry point and differ only in its last argument; New has its own
  // and takes no current item.
  void Run(CSelector& selector, Command command) {
    if (command == Command::New)
      items::CreateItemMain(itemstest::WindowSubject(), selector);
    else
      items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, command == Command::Browse);
  }
};

TEST_F(ItemCommands, EachTabOpensItsDialogWithItsArguments) {
  struct Case {
    std::string component;
    Command command;
    std::string key;  // the current item
    ItemDialogKind kind;
    std::string item, region, scenario;
    int mode;
  };
  // The mode is 0 for New, 1 for Edit and 2 for Browse. Edit of ELC expects 2 because the library
  // holds a commodity of the same name, whereas GAS has no namesake and gets 1. New on the trade
  // process and time slice tabs already passes BASE as the scenario, while the other two tabs pass
  // an empty one.
  const Case cases[] = {
      {"T", Command::New, "", ItemDialogKind::frmAddItemTIMES, "", "", "", 0},
      {"H", Command::New, "", ItemDialogKind::frmAddItemTIMESTradeProcess, "", "", "BASE", 0},
      {"W", Command::New, "", ItemDialogKind::frmAddItemTIMESTimeSlice, "", "", "BASE", 0},
      {"E", Command::New, "", ItemDialogKind::frmAddItem, "", "", "", 0},
      {"T", Command::Edit, "PP1!REGION1", ItemDialogKind::frmAddItemTIMES, "PP1", "REGION1", "BASE", 1},
      {"T", Command::Browse, "PP1!REGION1", ItemDialogKind::frmAddItemTIMES, "PP1", "REGION1", "BASE", 2},
      // A trade process spans regions; namesakes in the library leave Edit on these two tabs.
      {"H", Command::Edit, "TRD", ItemDialogKind::frmAddItemTIMESTradeProcess, "TRD", "", "BASE", 1},
      {"W", Command::Edit, "DAY1!REGION1", ItemDialogKind::frmAddItemTIMESTimeSlice, "DAY1", "REGION1", "BASE", 1},
      {"W", Command::Browse, "DAYG!_GLOBAL", ItemDialogKind::frmAddItemTIMESTimeSlice, "DAYG", "_GLOBAL", "BASE", 2},
      {"E", Command::Edit, "GAS!REGION1", ItemDialogKind::frmAddItem, "GAS", "REGION1", "BASE", 1},
      {"E", Command::Edit, "ELC!REGION1", ItemDialogKind::frmAddItem, "ELC", "REGION1", "BASE", 2},
      {"D", Command::Browse, "GRP!REGION1", ItemDialogKind::frmAddItem, "GRP", "REGION1", "BASE", 2},
  };
  // Without success and without a scripted write, each case leaves the data as it was for the
  // next.
  dialogs.script.succeed = false;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.component + " " + each.key);
    CSelector& selector = each.key.empty() ? ShowTab(each.component) : ShowItem(each.component, each.key);
    // Cleared right before the command, so the single entry expected below comes from this case.
    dialogs.opened.clear();
    Run(selector, each.command);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    const itemstest::OpenedItemDialog& opened = dialogs.opened[0];
    EXPECT_EQ(opened.kind, each.kind);
    EXPECT_EQ(opened.component, each.component);
    EXPECT_EQ(opened.oldItem, each.item);
    EXPECT_EQ(opened.oldRegion, each.region);
    EXPECT_EQ(opened.oldScenario, each.scenario);
    EXPECT_EQ(opened.mode, each.mode);
    EXPECT_EQ(opened.groupFlag, selector.Group());
    EXPECT_TRUE(opened.shown);
  }
}

TEST_F(ItemCommands, RefusalsOpenNoDialog) {
  struct Case {
    std::string name;
    std::string component;
    std::string key;
    Command command;
    std::function<void()> before;
    std::string title;
    std::string text;
  };
  database::OpenModel& openModel = TheModel();
  const Case cases[] = {
      {"no regions", "E", "", Command::New, [&] { openModel.gcolRegions.Clear(); }, "No Regions in the database",
       "You cannot create a New Item when there are no Regions in the database!\n\nUse 'Edit, Region Management' to "
       "create a Region!"},
      {"no selected regions", "E", "", Command::New, [&] { openModel.gcolSelectedRegions.Clear(); }, "",
       "You cannot create a New Item when there are no selected Regions in the database!\n\nClick on the "
       "'Regions...' button and ensure that at least one Region is selected!"},
      {"new time slice, BASE not editable", "W", "", Command::New,
       [&] { Selection().SetEditScenarioName("HIGH"); },
       "Creating new TimeSlice only allowed when BASE scenario is editable scenario",
       "Creating a new TimeSlice Item is only allowed when the BASE scenario is the editable scenario!"},
      {"not a true group, Browse", "D", "GRPX!REGION1", Command::Browse, [] {}, "",
       "The currently selected Item GRPX in region REGION1 is not a True Commodity Group.\r\nOn the CommGroup tab "
       "you can only Copy/Delete/Edit/Browse a True Commodity Group."},
      {"not a true group, Edit", "D", "GRPX!REGION1", Command::Edit, [] {}, "",
       "The currently selected Item GRPX in region REGION1 is not a True Commodity Group.\r\nOn the CommGroup tab "
       "you can only Copy/Delete/Edit/Browse a True Commodity Group."},
      {"Edit of a _GLOBAL time slice", "W", "DAYG!_GLOBAL", Command::Edit, [] {},
       "Copy/Delete/Edit of _GLOBAL Region TimeSlices not allowed",
       "ZORVEL automatically manages TimeSlices in the _GLOBAL Region and Copy/Delete/Edit of _GLOBAL Region "
       "TimeSlices is not allowed."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = each.key.empty() ? ShowTab(each.component) : ShowItem(each.component, each.key);
    // The condition for the refusal is set up only after the tab or item is shown, so that showing
    // it still works with the full region collections.
    each.before();
    // The answer has to be waiting before the command runs, because the message comes up during
    // Run.
    prompt.Press(ui::Answer::OK);
    Run(selector, each.command);
    EXPECT_TRUE(dialogs.opened.empty());
    ASSERT_FALSE(prompt.Messages().empty());
    EXPECT_EQ(prompt.Messages().back().title, each.title);
    EXPECT_EQ(prompt.Messages().back().text, each.text);
    // One case empties the region collection and another the selected regions. Both are filled
    // again here, or the later cases would meet the wrong refusal.
    modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(settings.Family));
    openModel.gcolSelectedRegions = openModel.gcolRegions;
  }
}

TEST_F(ItemCommands, UnitDefaultsOpenTheGeneralDialogOnlyWhileBaseIsEditable) {
  ShowTab("E");
  Selection().SetEditScenarioName("HIGH");
  prompt.Press(ui::Answer::OK);
  items::EditUnitDefault(itemstest::WindowSubject(), "E");
  EXPECT_TRUE(dialogs.opened.empty());
  EXPECT_EQ(prompt.Messages().back().title, "Not Editing BASE scenario!");
  EXPECT_EQ(prompt.Messages().back().text, "You can only edit Units and Unit Defaults when the BASE scenario is editable!");

  // The same call now opens the dialog, with the editable scenario as the only thing changed. No
  // further answer is queued, as no message is expected.
  Selection().SetEditScenarioName("BASE");
  items::EditUnitDefault(itemstest::WindowSubject(), "E");
  ASSERT_EQ(dialogs.opened.size(), 1u);
  EXPECT_EQ(dialogs.opened[0].kind, ItemDialogKind::frmAddItem);
  EXPECT_EQ(dialogs.opened[0].mode, items::kEditDefaultUnits);
  EXPECT_EQ(dialogs.opened[0].groupFlag, 0);
  // The joined text is empty only if item, region and scenario are all empty.
  EXPECT_EQ(dialogs.opened[0].oldItem + dialogs.opened[0].oldRegion + dialogs.opened[0].oldScenario, "");
}

// The command keeps what a dialog wrote even without success, and hands only a success to its
// handler; a dialog that neither wrote nor succeeded leaves nothing.
TEST_F(ItemCommands, WrittenRowsAreKeptWithoutSuccessAndOnlySuccessIsHandled) {
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  dialogs.script.write = [](dao::Database& db) {
    db.Execute("UPDATE tblITEMS SET Description = 'renamed everywhere' WHERE Item = 'GAS'");
  };
  // The order matters: the run that writes changes the description for good, so the run that
  // expects "gas" has to come first.
  for (const bool writes : {false, true}) {
    SCOPED_TRACE(writes);
    dialogs.script.succeed = false;
    dialogs.script.writesWithoutSuccess = writes;
    // Stamped() must speak for this run alone.
    ClearStamp();
    Run(selector, Command::Edit);
    EXPECT_EQ(Db().Scalar("SELECT Description FROM tblITEMS WHERE Item = 'GAS'").ToText(),
              writes ? "renamed everywhere" : "gas");
    // No stamp in either run, even though the second one changed a row: the handler that stamps is
    // reached only on success.
    EXPECT_FALSE(Stamped());
  }
}

}  // namespace
