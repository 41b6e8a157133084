/*
 * The tests drive the sets filter dialog by calling its click and change handlers directly, on a
 * template model with prepared answers to its messages. Populate puts a flag into the dialog,
 * clicks on tree nodes and entries change the current flag and its description, and OK stores a
 * combination of several sets in tblUserGroups. OKPressed, DeletePressed and the flag without its
 * root are what the caller reads afterwards. The last tests go through the function that opens the
 * dialog modally.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "selector/forms/frm_enhance_subset_items.h"
#include "selector/forms/sets_filter_dialog.h"
#include "selector/set_membership_rows.h"
#include "selector_testing.h"
#include "support/handed_model.h"
#include "ui_frmEnhanceSubsetItems.h"
#include "widgets/list_views.h"

namespace {

constexpr std::int32_t kAnnualBalance = 256;  // E set COM_TSL_ANNUAL, NewGroup CTSL_ANNUAL
// The description of flag 258, which is DEM (2) plus the annual set (256).
const char* const kDemandAnnual = "DEM+CTSL_ANNUAL Commodities (user defined)";

// Shared setting for the dialog tests: the model fixture, the open model handed to the program on
// top of it, and the dialog built last from both.
class SetsFilterDialog : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(programSettings.Family, false);
    handed.emplace(model);
    // Set before the lookups are loaded and the dialog is built, so that both work with the new
    // set names.
    Model().Flags.NewGroup = true;
    basGlob::LoadComponentLookups(Model());
    dialog = std::make_unique<frmEnhanceSubsetItems>(prompt, Model(), TimesFamily());
  }
  void TearDown() override {
    // The dialog goes first, while the prompt and the model it was given still exist.
    dialog.reset();
    ShellTest::TearDown();
  }
  Ui::frmEnhanceSubsetItems& Ui() { return dialog->Controls(); }
  // An entry's key is its flag followed by GF. The assertion ends only this helper, so a missing
  // entry is reported but the calling test goes on.
  void ClickEntry(const std::string& key) {
    QTreeWidgetItem* entry = ListUtils::FindItemByKey(Ui().lvSets, key);
    ASSERT_TRUE(entry) << key;
    dialog->lvSets_ItemClick(entry);
  }
  void ClickNode(const std::string& key) { dialog->tvSets_NodeClick(ListUtils::FindItemByKey(Ui().tvSets, key)); }
  std::string SelectedNode() { return ListUtils::ItemKey(Ui().tvSets->currentItem()); }
  std::string Current() { return Ui().txtCurrentFlag->text().toStdString(); }
  bool TimesFamily() const { return core::IsTimesFamily(programSettings.Family); }
  database::OpenModel& Model() { return handed->Model(); }
  dao::Database& Db() { return handed->Db(); }
  long long SavedRows() { return Db().Scalar("SELECT count(*) FROM tblUserGroups").ToLong(); }

  core::Settings programSettings;
  testsupport::ModelFixture model;
  // Declared after the fixture it is built on and so destroyed before it.
  std::optional<testsupport::HandedModel> handed;
  std::unique_ptr<frmEnhanceSubsetItems> dialog;
};

TEST_F(SetsFilterDialog, ANodePlusOneTickIsSavedOnceWithTheNewNames) {
  ASSERT_TRUE(dialog->Populate(2, "E"));  // the set DEM selects its node
  EXPECT_EQ(dialog->windowTitle(), "Set Memberships Items Filter - Commodities");
  EXPECT_EQ(SelectedNode(), "3E");
  EXPECT_EQ(Ui().txtOriginalFlag->text(), "2");
  EXPECT_EQ(Ui().txtDescription->text(), "Demand commodities");
  ClickEntry("256GF");
  // 2 + 256; the root bit is not part of it once another node is selected.
  EXPECT_EQ(Current(), "258");
  EXPECT_EQ(Ui().txtDescription->text(), kDemandAnnual);
  // The combination is not stored yet, so there is nothing to delete.
  EXPECT_FALSE(Ui().cmdDelete->isEnabled());
  dialog->cmdOK_Click();
  EXPECT_TRUE(dialog->OKPressed());
  EXPECT_EQ(dialog->CurrentFlagWithoutRootUnlessOnlyRoot(), 2 | kAnnualBalance);
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblUserGroups WHERE Component = 'E' AND GroupFlag = 258").TextOr(),
            kDemandAnnual);

  // Opened on the saved combination: found, not added twice.
  frmEnhanceSubsetItems again(prompt, Model(), TimesFamily());
  ASSERT_TRUE(again.Populate(258, "E"));
  EXPECT_EQ(ListUtils::ItemKey(again.Controls().tvSets->currentItem()), "3E");
  // Delete is available this time because flag 258 now has a row.
  EXPECT_TRUE(again.Controls().cmdDelete->isEnabled());
  again.cmdOK_Click();
  EXPECT_EQ(SavedRows(), 1);
}

TEST_F(SetsFilterDialog, TheRootPlusOneTickIsASingleSetAndNotSaved) {
  ASSERT_TRUE(dialog->Populate(1, "E"));
  EXPECT_EQ(SelectedNode(), "1E");
  ClickEntry("64GF");
  // 64 plus the root bit 1. The root is dropped from the result, which leaves the single set 64,
  // already described in the database as Electricity; no combination of its own is needed.
  EXPECT_EQ(Current(), "65");
  EXPECT_EQ(dialog->CurrentFlagWithoutRootUnlessOnlyRoot(), 64);
  EXPECT_EQ(Ui().txtDescription->text(), "Electricity");
  dialog->cmdOK_Click();
  EXPECT_TRUE(dialog->OKPressed());
  EXPECT_EQ(SavedRows(), 0);
}

TEST_F(SetsFilterDialog, DeleteAsksAndKeepsOrDeletesTheSavedCombination) {
  // Stores the combination directly, so the dialog opens on a saved one.
  selector::SaveUserCombination(Db(), "E", 258, kDemandAnnual);
  ASSERT_TRUE(dialog->Populate(258, "E"));
  const std::string question = std::string("Confirm Deletion of Set Membership Filter\n\n'") + kDemandAnnual + "'.";
  // The answer has to be waiting before the handler asks its question.
  prompt.Press(ui::Answer::Cancel);
  dialog->cmdDelete_Click();
  EXPECT_EQ(prompt.Messages().back().text, question);
  EXPECT_EQ(prompt.Messages().back().title, "Confirm Deletion");
  EXPECT_EQ(SavedRows(), 1);
  EXPECT_FALSE(dialog->DeletePressed());

  prompt.Press(ui::Answer::OK);
  dialog->cmdDelete_Click();
  EXPECT_EQ(SavedRows(), 0);
  EXPECT_TRUE(dialog->DeletePressed());
  EXPECT_EQ(SelectedNode(), "1E");  // back at the root, the dialog open
  EXPECT_EQ(Current(), "1");
  EXPECT_FALSE(Ui().cmdDelete->isEnabled());
  // Leaving without OK must not hide the deletion: the caller still has to learn that the saved
  // filter is gone.
  dialog->reject();
  EXPECT_FALSE(dialog->OKPressed());
  EXPECT_TRUE(dialog->DeletePressed());
}

TEST_F(SetsFilterDialog, FromTheItemsFilterFormDeleteStaysOffAndOKStillSaves) {
  selector::SaveUserCombination(Db(), "E", 258, kDemandAnnual);
  // The third argument stands for a call from the items filter form: Delete stays off even though
  // 258 is saved.
  ASSERT_TRUE(dialog->Populate(258, "E", true));
  EXPECT_FALSE(Ui().cmdDelete->isEnabled());
  // For that form the description is only the joined set names, without the component and the
  // user-defined remark.
  EXPECT_EQ(dialog->DescriptionForFrmItemsFilter(), "DEM+CTSL_ANNUAL");
  // Changing the node keeps the tick on 256. With node set 4 and the new tick 64 the flag becomes
  // 324, which is a second combination to save.
  ClickNode("5E");
  ClickEntry("64GF");
  EXPECT_EQ(dialog->DescriptionForFrmItemsFilter(), "NRG+ELC+CTSL_ANNUAL");
  dialog->cmdOK_Click();
  EXPECT_EQ(SavedRows(), 2);
}

TEST_F(SetsFilterDialog, ACurrentBoxThatIsNoNumberDisablesOKAndDeleteUntilItIsOneAgain) {
  selector::SaveUserCombination(Db(), "E", 258, kDemandAnnual);
  ASSERT_TRUE(dialog->Populate(258, "E"));
  // Neither button may act on a text that cannot be turned into a flag.
  dialog->txtCurrentFlag_Change("25x");
  EXPECT_FALSE(Ui().cmdOK->isEnabled());
  EXPECT_FALSE(Ui().cmdDelete->isEnabled());
  dialog->txtCurrentFlag_Change("258");
  EXPECT_TRUE(Ui().cmdOK->isEnabled());
  EXPECT_TRUE(Ui().cmdDelete->isEnabled());
  dialog->txtCurrentFlag_Change("99999999999");  // beyond 32 bits
  EXPECT_FALSE(Ui().cmdOK->isEnabled());
  // A valid number that has no saved row: OK comes back, Delete does not.
  dialog->txtCurrentFlag_Change("3");
  EXPECT_TRUE(Ui().cmdOK->isEnabled());
  EXPECT_FALSE(Ui().cmdDelete->isEnabled());
  EXPECT_EQ(SelectedNode(), "3E");  // the tree and list stay
}

TEST_F(SetsFilterDialog, ProcessesRefuseASecondStorageSetWithItsMessage) {
  // Filled in before Populate, as the rule against a second storage set takes its flags from the
  // model.
  Model().StorageProcessSetFlags = {2048, 524288, 1048576};
  ASSERT_TRUE(dialog->Populate(1, "T"));
  ClickEntry("2048GF");
  prompt.Press(ui::Answer::OK);
  ClickEntry("1048576GF");
  EXPECT_EQ(prompt.Messages().back().title, "At most one of NST, STGTSS, STK checkboxes can be checked");
  // Still 1 + 2048: the refused click has added nothing.
  EXPECT_EQ(Current(), "2049");
  EXPECT_TRUE(Ui().chkIncludeParent->isHidden());
}

TEST_F(SetsFilterDialog, AComponentWithoutASetTreeGivesAMessageAndNoDialog) {
  prompt.Press(ui::Answer::OK);
  // Trade processes have no set-choice rows and so no tree; the result comes back with both
  // buttons unpressed.
  const selector::SetsFilterDialogResult result =
      selector::PopulateAndShowEnhanceSubsetItemsForm(prompt, Model(), TimesFamily(), 1, "H");
  EXPECT_EQ(prompt.Messages().back().text, "No set memberships tree is defined for Trade Processes.");
  EXPECT_FALSE(result.OKPressed);
  EXPECT_FALSE(result.DeletePressed);
}

TEST_F(SetsFilterDialog, TheTabCommandOpensTheDialogModally) {
  // Registered before the call below, which blocks until the dialog closes; the OK click inside is
  // what lets it return.
  testsupport::WhenModalShows<frmEnhanceSubsetItems>([](frmEnhanceSubsetItems& shown) {
    shown.lvSets_ItemClick(ListUtils::FindItemByKey(shown.Controls().lvSets, "2GF"));
    shown.lvSets_ItemClick(ListUtils::FindItemByKey(shown.Controls().lvSets, "4GF"));
    shown.cmdOK_Click();
  });
  const selector::SetsFilterDialogResult result =
      selector::PopulateAndShowEnhanceSubsetItemsForm(prompt, Model(), TimesFamily(), 1, "T");
  EXPECT_TRUE(result.OKPressed);
  // The root 1 plus the ticks 2 and 4 make 7, and without the root 6 is returned and saved.
  EXPECT_EQ(result.CurrentFlagWithoutRootUnlessOnlyRoot, 6);
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblUserGroups WHERE GroupFlag = 6").TextOr(),
            "ELE+CHP Processes (user defined)");
}

}  // namespace
