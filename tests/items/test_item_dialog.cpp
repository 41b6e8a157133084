#include <gtest/gtest.h>

#include "fake_item_dialog.h"
#include "items/item_command_rules.h"
#include "items_test.h"

namespace {

class ItemDialogProtocol : public itemstest::ItemsTest {};

TEST_F(ItemDialogProtocol, WithoutAnInstalledDialogNothingSucceeds) {
  std::unique_ptr<items::ItemDialog> dialog = items::MakeItemDialog(items::ItemDialogKind::frmAddItemTIMES);
  std::string component = "T", item, region, scenario;
  std::int32_t mode = items::kNewItem, flag = 1;
  dialog->BeforeShow(component, item, region, scenario, mode, flag);
  dialog->ShowModal();
  EXPECT_FALSE(dialog->Succeeded());
}

TEST_F(ItemDialogProtocol, AFakeDialogRecordsItsArgumentsAndWritesInASavepoint) {
  OpenFixture();
  scenarios::Selection selection;
  selection.SetEditScenarioName("BASE");
  itemstest::FakeItemDialogs dialogs{[this]() -> dao::Database& { return Db(); }};
  dialogs.script.write = itemstest::WriteNewItem(selection, "E", "NEWC", "REGION1", 1);
  std::unique_ptr<items::ItemDialog> dialog = items::MakeItemDialog(items::ItemDialogKind::frmAddItem);
  std::string component = "E", item, region, scenario = "BASE";
  std::int32_t mode = items::kNewItem, flag = 5;
  dialog->BeforeShow(component, item, region, scenario, mode, flag);
  {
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
