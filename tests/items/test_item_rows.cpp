/*
 * Checks the functions that add, edit and annotate single item rows, by calling them on a small
 * model and reading the tables back. An edit finds its row by item and region, writes only if the
 * name or description differs, and carries a new name into the set, comment and unit rows. Success
 * is told by the return value; a missing row leads to a warning or, on request, to a flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "items/item_rows.h"
#include "support/query_rows.h"

namespace {

using testsupport::QueryRows;
using testsupport::TextRow;

class ItemRows : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    // The second call adds PP1 under scenario S1, which gives the item a set row in BASE and
    // another in S1. The unit row is there so that a rename has one to carry along.
    model.Scenario("S1").Item("REGION1", "T", "PP1", 1, "Power plant").Item("REGION1", "T", "PP1", 1, "", "S1")
        .Unit("REGION1", "PP1", "TACT", "PJ");
    OpenModel();
  }

  // Gives component, description and library flag in that order, or an empty row if the item does
  // not exist. Tests that index the result rely on the item being there.
  TextRow ItemRow(const std::string& item) {
    const auto rows = QueryRows(Db(), "SELECT Component, Description, IsLibraryTechnology FROM tblITEMS "
                                      "WHERE Region = 'REGION1' AND Item = ?", {item});
    return rows.empty() ? TextRow{} : rows[0];
  }
  std::vector<TextRow> Comments() {
    return QueryRows(Db(), "SELECT ScenarioName, Item, Comment FROM tblItemsComments ORDER BY ScenarioName, Item");
  }
};

TEST_F(ItemRows, AddingAnItemOrSetRowThatExistsFailsQuietlyAndKeepsTheRow) {
  EXPECT_TRUE(modDatabase::AddTblItemsRow(Db(), "E", "ELC", "REGION1", "Electricity", false));
  // The second add has the same item and region but another description. It returns false, and the
  // first description has to survive.
  EXPECT_FALSE(modDatabase::AddTblItemsRow(Db(), "E", "ELC", "REGION1", "Other", false));
  EXPECT_EQ(ItemRow("ELC"), (TextRow{"E", "Electricity", "0"}));

  EXPECT_TRUE(modDatabase::AddTblSetsRow(Db(), "S1", "ELC", "REGION1", 5));
  EXPECT_FALSE(modDatabase::AddTblSetsRow(Db(), "S1", "ELC", "REGION1", 9));
  EXPECT_EQ(Scalar("SELECT GroupFlags FROM tblSETS WHERE ScenarioName = 'S1' AND Item = 'ELC'").ToLong(), 5);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(ItemRows, TheLibraryFlagIsKeptOnlyForComponentCapitalT) {
  struct Case {
    const char* component;
    bool flag;
    const char* stored;
  };
  const Case cases[] = {{"E", true, "0"}, {"T", true, "1"}, {"T", false, "0"}, {"t", true, "0"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + (c.flag ? " true" : " false"));
    // A new name for each case, NEW1 to NEW4, keeps the add from failing on an existing row.
    const std::string item = "NEW" + std::to_string(++n);
    ASSERT_TRUE(modDatabase::AddTblItemsRow(Db(), c.component, item, "REGION1", "first", c.flag));
    EXPECT_EQ(ItemRow(item)[2], c.stored);
    // Edited from the opposite stored value, with a new description so that the edit writes.
    Db().Execute("UPDATE tblITEMS SET IsLibraryTechnology = ? WHERE Item = ?",
                 {dao::Value(std::string(c.stored) == "0"), item});
    ASSERT_TRUE(modDatabase::EditTblItems(prompt, Db(), item, c.component, item, "REGION1", "second", c.flag));
    EXPECT_EQ(ItemRow(item), (TextRow{c.component, "second", c.stored}));
  }
}

TEST_F(ItemRows, AnEditWithTheSameNameAndDescriptionWritesNothing) {
  // Not even the library flag; a change of letter case in the description is a change.
  ASSERT_TRUE(modDatabase::EditTblItems(prompt, Db(), "PP1", "T", "PP1", "REGION1", "Power plant", true));
  EXPECT_EQ(ItemRow("PP1"), (TextRow{"T", "Power plant", "0"}));
  // Only the capital P differs, yet that is enough to write the row, and the library flag goes in
  // with it.
  ASSERT_TRUE(modDatabase::EditTblItems(prompt, Db(), "PP1", "T", "PP1", "REGION1", "Power Plant", true));
  EXPECT_EQ(ItemRow("PP1"), (TextRow{"T", "Power Plant", "1"}));
}

// A null never compares equal in SQL, so a stored null must still count as different from the new
// text for the edit to be written.
TEST_F(ItemRows, AnEditOverANullDescriptionGoesThrough) {
  Exec({"UPDATE tblITEMS SET Description = NULL WHERE Item = 'PP1'"});
  EXPECT_TRUE(modDatabase::EditTblItems(prompt, Db(), "PP1", "T", "PP1", "REGION1", "Power plant", false));
  EXPECT_EQ(ItemRow("PP1")[1], "Power plant");
}

TEST_F(ItemRows, AMissingRowWarnsOrQuietlyReportsItself) {
  prompt.Press(ui::Answer::OK);
  bool missing = false;
  // The last two arguments ask for a quiet report and say where to put it. With the quiet one
  // false, the call warns, returns false and leaves the flag alone.
  EXPECT_FALSE(modDatabase::EditTblItems(prompt, Db(), "GONE", "T", "GONE", "REGION1", "x", false, false, &missing));
  EXPECT_FALSE(missing);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Error in modDatabase::EditTblItems - unable to find (Item = 'GONE') AND (Region = 'REGION1') !");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);

  // In quiet mode the same missing row counts as success: the call returns true, sets the flag,
  // shows no second message and adds no row.
  EXPECT_TRUE(modDatabase::EditTblItems(prompt, Db(), "GONE", "T", "GONE", "REGION1", "x", false, true, &missing));
  EXPECT_TRUE(missing);
  EXPECT_EQ(prompt.Messages().size(), 1u);
  EXPECT_TRUE(ItemRow("GONE").empty());
}

TEST_F(ItemRows, ANewNameIsCarriedIntoSetCommentAndUnitRowsOfEveryScenario) {
  ASSERT_TRUE(modDatabase::AddTblItemsCommentsRow(Db(), "S1", "PP1", "REGION1", "note"));
  ASSERT_TRUE(modDatabase::EditTblItems(prompt, Db(), "PP1", "T", "PP2", "REGION1", "Power plant", false));
  // The * stands for any run of characters here, as in Access, so a set row left under PP1 would
  // show up in the result too.
  EXPECT_EQ(QueryRows(Db(), "SELECT ScenarioName, Item FROM tblSETS WHERE Region = 'REGION1' AND Item LIKE 'PP*' "
                            "ORDER BY ScenarioName"),
            (std::vector<TextRow>{{"BASE", "PP2"}, {"S1", "PP2"}}));
  EXPECT_EQ(Comments(), (std::vector<TextRow>{{"S1", "PP2", "note"}}));
  EXPECT_EQ(QueryRows(Db(), "SELECT Item FROM tblITEMSUNITS WHERE UnitComponent = 'TACT'"),
            (std::vector<TextRow>{{"PP2"}}));
}

TEST_F(ItemRows, CommentsAreUpdatedDeletedOrAddedUnderTheEditableScenario) {
  ASSERT_TRUE(modDatabase::AddTblItemsCommentsRow(Db(), "BASE", "PP1", "REGION1", "old"));
  EXPECT_TRUE(modDatabase::AddTblItemsCommentsRow(Db(), "S1", "PP1", "REGION1", ""));  // writes nothing
  EXPECT_EQ(Comments(), (std::vector<TextRow>{{"BASE", "PP1", "old"}}));

  // The arguments are the old scenario, item and region, then the new scenario and item, the text,
  // and the editable scenario. Here the row moves from BASE to S1 and gets its new text in one
  // call.
  EXPECT_TRUE(modDatabase::UpdateTblItemsComments(Db(), "BASE", "PP1", "REGION1", "S1", "PP1", "new", "S1"));
  EXPECT_EQ(Comments(), (std::vector<TextRow>{{"S1", "PP1", "new"}}));

  // An empty text deletes the comment. Repeating the call when no row is left still succeeds and
  // adds nothing.
  EXPECT_TRUE(modDatabase::UpdateTblItemsComments(Db(), "S1", "PP1", "REGION1", "S1", "PP1", "", "S1"));
  EXPECT_TRUE(Comments().empty());
  EXPECT_TRUE(modDatabase::UpdateTblItemsComments(Db(), "S1", "PP1", "REGION1", "S1", "PP1", "", "S1"));
  EXPECT_TRUE(Comments().empty());

  // No row: added for the editable scenario, not for the new scenario passed.
  EXPECT_TRUE(modDatabase::UpdateTblItemsComments(Db(), "BASE", "PP1", "REGION1", "BASE", "PP1", "added", "S1"));
  EXPECT_EQ(Comments(), (std::vector<TextRow>{{"S1", "PP1", "added"}}));
}

}  // namespace
