/*
 * Checks how item commands obtain their dialogs and which dialog belongs to which tab. A command
 * takes its dialogs from the services handed to it; the fake provider used here records what a
 * dialog was opened with and runs a scripted write when the dialog is shown. The write lands
 * inside the transaction of the surrounding command, so it stands or falls with that command. The
 * choice of dialog is a plain function of the tab's component and the model family, and is tested
 * without a database.
 */
#include <gtest/gtest.h>

#include "core/data_modes.h"
#include "fake_item_dialog.h"
#include "items/item_command_rules.h"
#include "items/forms/item_commands.h"
#include "items_test.h"
#include "services/services.h"
#include "window_subject.h"

namespace {

class ItemDialogProtocol : public itemstest::ItemsTest {};

// The item commands take their dialogs from the services: without them a command stops with the
// warning that names what is missing, instead of a dialog that shows nothing.
TEST_F(ItemDialogProtocol, WithoutItemDialogsACommandSaysThatNoneIsProvided) {
  OpenFixture();
  scenarios::Selection selection;
  selection.SetEditScenarioName("BASE");
  const services::Services none{.prompt = &prompt};  // the prompt alone
  // The answer is queued before the command runs, because the warning is put up and answered
  // during the call.
  prompt.Press(ui::Answer::OK);
  items::EditUnitDefault(itemstest::WindowSubject(TheModel(), selection, settings, none, core::kEditData), "E");
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_NE(prompt.Texts()[0].find("No ItemDialogs is provided"), std::string::npos) << prompt.Texts()[0];
}

TEST_F(ItemDialogProtocol, AFakeDialogRecordsItsArgumentsAndWritesInASavepoint) {
  OpenFixture();
  scenarios::Selection selection;
  selection.SetEditScenarioName("BASE");
  // The provider gets a function instead of a reference, so the fixture's database is looked up
  // when a dialog needs it.
  itemstest::FakeItemDialogs dialogs{[this]() -> dao::Database& { return Db(); }};
  dialogs.script.write = itemstest::WriteNewItem(selection, "E", "NEWC", "REGION1", 1);
  std::unique_ptr<items::ItemDialog> dialog = dialogs.MakeItemDialog(items::ItemDialogKind::frmAddItem);
  std::string component = "E", item, region, scenario = "BASE";
  std::int32_t mode = items::kNewItem, flag = 5;
  // The distinctive flag 5 goes in here and must come back in the recorded dialog below, which
  // shows that the arguments were passed on.
  dialog->BeforeShow(component, item, region, scenario, mode, flag);
  {
    // Nothing commits this guard, so leaving the block rolls back. The count inside the block
    // shows that the dialog had written before that.
    dao::TransactionGuard command(Db());
    dialog->ShowModal();
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblSETS WHERE Item = 'NEWC'").ToLong(), 1);
  }  // the command rolls back: the dialog's rows go too
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblITEMS WHERE Item = 'NEWC'").ToLong(), 0);
  ASSERT_EQ(dialogs.opened.size(), 1u);
  const itemstest::OpenedItemDialog& opened = dialogs.opened[0];
  EXPECT_EQ(opened.kind, items::ItemDialogKind::frmAddItem);
  EXPECT_EQ(opened.oldScenario, "BASE");
  EXPECT_EQ(opened.groupFlag, 5);
  EXPECT_TRUE(opened.shown);
}

// The component alone does not decide: T, H and W have their own dialogs in the TIMES family, but
// the same letters give the general dialog when the flag is false.
TEST(ItemDialogOfTab, TimesTabsHaveTheirOwnDialogsTheOtherFamilyOneForAll) {
  using items::ItemDialogKind;
  struct Case {
    std::string component;
    bool times;
    ItemDialogKind kind;
  };
  const Case cases[] = {
      {"T", true, ItemDialogKind::frmAddItemTIMES},
      {"H", true, ItemDialogKind::frmAddItemTIMESTradeProcess},
      {"W", true, ItemDialogKind::frmAddItemTIMESTimeSlice},
      {"E", true, ItemDialogKind::frmAddItem},
      {"D", true, ItemDialogKind::frmAddItem},
      {"G", true, ItemDialogKind::frmAddItem},
      {"T", false, ItemDialogKind::frmAddItem},
      {"H", false, ItemDialogKind::frmAddItem},
      {"W", false, ItemDialogKind::frmAddItem},
  };
  for (const Case& each : cases)
    EXPECT_EQ(items::ItemDialogOfTab(each.component, each.times), each.kind) << each.component << each.times;
}

}  // namespace
