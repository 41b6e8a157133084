// What OK in the general item dialog writes once its checks passed, row by row: New, Edit (a rename
// carried into data rows, memberships in every scenario, the comment), Copy and Move into the edited
// scenario, and a refused write that leaves nothing of the item behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "item_ok_fixture.h"
#include "support/query_rows.h"

namespace {

using itemdialogtest::ItemOkTest;
using testsupport::QueryRows;
using testsupport::TextRow;
using TextRows = std::vector<TextRow>;

// The row readers return one item's rows as text, sorted by region first. A test therefore
// compares a table's complete answer with literals, and an extra row fails it just as a missing
// one does.
class ItemWriter : public ItemOkTest {
 public:
  TextRows Items(const std::string& item) {
    return QueryRows(Db(), "SELECT Component, Region, Item, Description, IsLibraryTechnology FROM tblITEMS "
                           "WHERE Item = ? ORDER BY Region", {item});
  }
  TextRows Sets(const std::string& item) {
    return QueryRows(Db(), "SELECT ScenarioName, Region, GroupFlags FROM tblSETS WHERE Item = ? "
                           "ORDER BY Region, ScenarioName", {item});
  }
  TextRows Comments(const std::string& item) {
    return QueryRows(Db(), "SELECT ScenarioName, Region, Comment FROM tblItemsComments WHERE Item = ? "
                           "ORDER BY Region, ScenarioName", {item});
  }
  TextRows Units(const std::string& item) {
    return QueryRows(Db(), "SELECT Region, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = ? ORDER BY Region",
                     {item});
  }
  // Matches the item in the Item2 position only, across all scenarios and regions, so a rename
  // that stopped at the edited scenario would still show rows under the old name.
  TextRows Data(const std::string& item) {
    return QueryRows(Db(), "SELECT ScenarioName, Region, Parameter FROM tblTDATA WHERE Item2 = ? "
                           "ORDER BY Region, ScenarioName", {item});
  }
  // Presses OK and checks the state of a completed write. The write happens inside OK(), so view,
  // type and prompt answers must be set before this call, and the row readers are useful only
  // after it.
  void Written() {
    EXPECT_TRUE(OK());
    EXPECT_TRUE(state->m_bAdded);
    EXPECT_TRUE(state->wrote);
    EXPECT_FALSE(state->CancelPressed);
  }
};

TEST_F(ItemWriter, NewDeclaresTheItemInTheEditedScenario) {
  for (const char* scenario : {"BASE", "S1"}) {
    SCOPED_TRACE(scenario);
    // Both passes declare the same NEWC. The rollback at the end of the pass takes it out again,
    // so the second scenario also starts without the item.
    Db().BeginTrans();
    Open("E", items::kNewItem, "", "", scenario);
    Choose(5);
    Type("NEWC", "new commodity");
    // The apostrophe must arrive in the table unchanged; it would end the literal early in an SQL
    // text that was simply joined together.
    view.comment = "it's new";
    Written();
    // The item and unit rows name a region but no scenario, so they are the same in both passes.
    // Only the membership and comment rows below follow the scenario.
    EXPECT_EQ(Items("NEWC"), (TextRows{{"E", "REGION1", "NEWC", "new commodity", "0"}}));
    EXPECT_EQ(Units("NEWC"), (TextRows{{"REGION1", "COMM", "PJ"}}));
    EXPECT_EQ(Sets("NEWC"), (TextRows{{scenario, "REGION1", "5"}}));
    EXPECT_EQ(Comments("NEWC"), (TextRows{{scenario, "REGION1", "it's new"}}));
    const items::ItemDialogResult result = state->Result();
    EXPECT_EQ(result.m_sAddedItem, "NEWC");
    EXPECT_EQ(result.m_sAddedItemDesc, "new commodity");
    EXPECT_EQ(result.m_sAddedRegion, "REGION1");
    EXPECT_EQ(result.m_lGroupFlags, 5);
    Db().Rollback();
  }
}

TEST_F(ItemWriter, EditRenamesTheItemWithItsRowsAndData) {
  selection.SetEditScenarioName("BASE");
  // With a comment already stored, the edit has to replace it and carry it to the new name: one
  // row reading "new" is expected under ELEC, not a second row beside "old".
  Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('BASE', 'REGION1', 'ELC', 'old')");
  Open("E", items::kEditItem, "ELC", "BASE", "BASE");
  Type("ELEC", "electricity renamed");
  view.comment = "new";
  Written();
  EXPECT_EQ(Items("ELEC"), (TextRows{{"E", "REGION1", "ELEC", "electricity renamed", "0"}}));
  // The rename stays within the region of the edited item: ELC of REGION2 keeps its name and its
  // own description.
  EXPECT_EQ(Items("ELC"), (TextRows{{"E", "REGION2", "ELC", "electricity two", "0"}}));
  EXPECT_EQ(Sets("ELEC"), (TextRows{{"BASE", "REGION1", "5"}}));
  EXPECT_EQ(Units("ELEC"), (TextRows{{"REGION1", "COMM", "PJ"}}));
  EXPECT_EQ(Comments("ELEC"), (TextRows{{"BASE", "REGION1", "new"}}));
  // The dialog edits BASE, yet the data row of S1 is renamed too. The item row is shared by the
  // region's scenarios, so S1 data left under ELC would name an item that REGION1 no longer has.
  EXPECT_EQ(Data("ELEC"), (TextRows{{"BASE", "REGION1", "COM_PROJ"}, {"S1", "REGION1", "COM_PROJ"}}));
  EXPECT_EQ(Data("ELC"), TextRows{});
}

TEST_F(ItemWriter, EditOfMembershipsReachesEveryScenarioAndACommentItsOwn) {
  Open("E", items::kEditItem, "GAS", "BASE", "BASE");
  state->sets.lvSets_ItemClick(0);
  // The answer is queued before OK runs, because the message it belongs to comes up during OK.
  prompt.Press(ui::Answer::OK);
  view.comment = "first";
  Written();
  // The changed membership is written as the same flags, 69 = 64 + 4 + 1, in all three scenarios
  // that declare GAS, while the comment below is stored for BASE alone.
  EXPECT_EQ(Sets("GAS"), (TextRows{{"BASE", "REGION1", "69"}, {"S1", "REGION1", "69"}, {"S2", "REGION1", "69"}}));
  EXPECT_EQ(Comments("GAS"), (TextRows{{"BASE", "REGION1", "first"}}));
  EXPECT_EQ(Items("GAS"), (TextRows{{"E", "REGION1", "GAS", "natural gas", "0"}}));
}

TEST_F(ItemWriter, CopyAndMoveDeclareInTheEditedScenarioAddingTheItemOnlyWhereMissing) {
  for (const std::int32_t mode : {items::kCopyItem, items::kMoveItem}) {
    SCOPED_TRACE(mode);
    // Copy and Move both declare ELC in S1, so each mode needs the state from before the other
    // one.
    Db().BeginTrans();
    Open("E", mode, "ELC", "BASE", "S1");
    view.comment = "copied";
    if (mode == items::kCopyItem) prompt.Press(ui::Answer::OK);  // the redundant copy
    Written();
    // REGION1 already has the item row, so neither mode adds one; a second REGION1 row here would
    // be a duplicate.
    EXPECT_EQ(Items("ELC"), (TextRows{{"E", "REGION1", "ELC", "electricity", "0"}, {"E", "REGION2", "ELC", "electricity two", "0"}}));
    // The BASE membership is still there after a Move as well: OK only adds the S1 declaration.
    // The result below hands the old scenario and item to the caller.
    EXPECT_EQ(Sets("ELC"), (TextRows{{"BASE", "REGION1", "5"}, {"S1", "REGION1", "5"}, {"BASE", "REGION2", "5"}}));
    EXPECT_EQ(Comments("ELC"), (TextRows{{"S1", "REGION1", "copied"}}));
    EXPECT_EQ(state->Result().m_sOldScenario, "BASE");
    EXPECT_EQ(state->Result().m_sOldItem, "ELC");
    Db().Rollback();
  }
  // Under a new name into REGION2: the item row and its units are added.
  Open("E", items::kCopyItem, "ELC", "BASE", "BASE");
  Type("ELC2", "electricity copy");
  // The target region differs from that of the copied item, so the unit row expected below has to
  // be created for REGION2.
  view.region = "REGION2";
  Written();
  EXPECT_EQ(Items("ELC2"), (TextRows{{"E", "REGION2", "ELC2", "electricity copy", "0"}}));
  EXPECT_EQ(Units("ELC2"), (TextRows{{"REGION2", "COMM", "PJ"}}));
  EXPECT_EQ(Sets("ELC2"), (TextRows{{"BASE", "REGION2", "5"}}));
}

TEST_F(ItemWriter, ARefusedRowLeavesNothingOfTheItemAndTheDialogOpen) {
  // RAISE(ABORT) undoes only the failing statement and keeps earlier ones of the same transaction.
  // Rows already written for NEWC therefore disappear only if the writer itself rolls back, which
  // the digests at the end check.
  Db().Execute("CREATE TEMP TRIGGER refuse_sets BEFORE INSERT ON tblSETS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Taken before the dialog opens, so the comparison covers opening it as well as the refused
  // write.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Open("E", items::kNewItem, "", "", "BASE");
  Choose(5);
  Type("NEWC", "new commodity");
  view.comment = "a comment";
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(OK());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Unexpected error in frmAddItem::WriteItem: modDatabase::AddTblSetsRow did not complete.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_FALSE(state->m_bAdded);
  EXPECT_FALSE(state->wrote);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

// The other family's time slice is written in every region; a failed write reports itself and
// leaves the dialog open as cancelled.
TEST_F(ItemWriter, AnOtherFamilyTimeSliceIsWrittenInEveryRegion) {
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  Open("W", items::kNewItem, "", "", "BASE");
  Choose(3);
  Type("SUM", "Summer");
  Written();
  // The expected regions are read from the model, so the test holds for any number of them. A
  // region that was missed or written twice makes the lists differ.
  const TextRows regions = QueryRows(Db(), "SELECT Region FROM tblRegions ORDER BY Region");
  EXPECT_EQ(QueryRows(Db(), "SELECT Region FROM tblITEMS WHERE Item = 'SUM' ORDER BY Region"), regions);

  // Installed only now, because the successful write above needs its inserts into tblITEMS.
  Db().Execute("CREATE TEMP TRIGGER refuse_items BEFORE INSERT ON tblITEMS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Open("W", items::kNewItem, "", "", "BASE");
  Choose(3);
  Type("WIN", "Winter");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(OK());
  EXPECT_EQ(prompt.Texts().size(), 1u);
  EXPECT_FALSE(state->m_bAdded);
  // This failure sets CancelPressed, unlike a successful write, for which Written() expects it to
  // be false.
  EXPECT_TRUE(state->CancelPressed);
  EXPECT_EQ(Items("WIN"), TextRows{});
}

}  // namespace
