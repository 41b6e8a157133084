/*
 * Adds and edits a time slice in every region of a test database and reads the item, set and
 * comment tables back as sorted text rows. The expected rows come from one helper that puts the
 * same text behind the four regions taking part, so a missing or extra region fails the
 * comparison. The external region X is given a commodity of the same name, which shows whether an
 * edit keeps to the time slice. The last two tests take table digests before and after, once for
 * an edit with nothing new and once for calls that fail.
 */
#include <algorithm>
#include <functional>

#include "support/table_digests.h"
#include "time_slice_test.h"
#include "timeslices/every_region_items.h"

namespace {

using timeslicetest::Names;

// Internal regions REGION1 and R2, the external region X, _GLOBAL and "-".
class EveryRegionItems : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    // REGION1 is expected in the results but not added here: it comes with the base fixture. The
    // false makes X external, and HIGH gives the edits a scenario other than BASE to reach.
    model.Region("R2").Region("X", false).Scenario("HIGH");
  }
  // "<Region> <Description>" of the time-slice items of the name.
  Names Items(const std::string& name) {
    // The filter on component W keeps the commodity in X, which has component E, out of this list.
    return Column("SELECT Region || ' ' || Description FROM tblITEMS WHERE Item = ? AND Component = 'W' ORDER BY 1",
                  {name});
  }
  Names Sets(const std::string& name) {
    // No filter on the component: a commodity's row of the same name is listed too, so the tests
    // with the steel item expect "X BASE 5" here. Comments() works the same way.
    return Column("SELECT Region || ' ' || ScenarioName || ' ' || GroupFlags FROM tblSETS WHERE Item = ? ORDER BY 1",
                  {name});
  }
  Names Comments(const std::string& name) {
    return Column(
        "SELECT Region || ' ' || ScenarioName || ' ' || Comment FROM tblItemsComments WHERE Item = ? "
        "ORDER BY 1",
        {name});
  }
  static Names InEveryRegion(const std::string& text) {
    Names rows;
    // Listed in the byte order that ORDER BY 1 gives: "-", then "R2" before "REGION1" because a
    // digit sorts before a letter, and "_" after the capitals. Another order here would fail
    // comparisons even with the right rows.
    for (const char* region : {"-", "R2", "REGION1", "_GLOBAL"}) rows.push_back(std::string(region) + " " + text);
    return rows;
  }
};

TEST_F(EveryRegionItems, AddingLeavesOutTheExternalRegion) {
  // The apostrophe in the comment would break a statement that pasted the text between quotes.
  EXPECT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "Summer days", 5,
                                                               "warm, isn't it"));
  EXPECT_EQ(Items("SUMMER"), InEveryRegion("Summer days"));
  EXPECT_EQ(Sets("SUMMER"), InEveryRegion("BASE 5"));
  EXPECT_EQ(Comments("SUMMER"), InEveryRegion("BASE warm, isn't it"));

  EXPECT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "WINTER", "Winter", 5, ""));
  EXPECT_EQ(Sets("WINTER"), InEveryRegion("BASE 5"));
  // An empty comment leaves no row at all, not a row with empty text.
  EXPECT_EQ(Comments("WINTER"), Names{});
}

TEST_F(EveryRegionItems, EditingChangesOnlyWhatChangedAndOnlyTheTimeSlice) {
  struct Edit {
    // The defaults equal the values SUMMER is added with, so a case names only the field it
    // changes and the rest goes in as unchanged.
    std::string name = "SUMMER", description = "Summer";
    std::int32_t mask = 5;
    std::string comment = "old";
  };
  struct Case {
    const char* what;
    Edit edit;
    std::function<void()> check;
  };
  // The rows of the time slice in every region, with its HIGH row in REGION1, and the commodity's.
  const auto rows = [](const std::string& baseText, const std::string& highText, const std::string& commodityText) {
    Names all = InEveryRegion("BASE " + baseText);
    // An empty text means that the row is not expected. The two extra rows are appended out of
    // order, hence the sort: rows("9", "9", "5") ends with "REGION1 HIGH 9", "X BASE 5", "_GLOBAL
    // BASE 9".
    if (!highText.empty()) all.push_back("REGION1 HIGH " + highText);
    if (!commodityText.empty()) all.push_back("X BASE " + commodityText);
    std::sort(all.begin(), all.end());
    return all;
  };
  const Case cases[] = {
      {"description only",
       {.description = "Hot"},
       [&] {
         EXPECT_EQ(Items("SUMMER"), InEveryRegion("Hot"));
         EXPECT_EQ(Sets("SUMMER"), rows("5", "5", "5"));
         EXPECT_EQ(Comments("SUMMER"), rows("old", "old", "steel"));
       }},
      {"rename",
       {.name = "SOMMER"},
       [&] {
         EXPECT_EQ(Items("SOMMER"), InEveryRegion("Summer"));
         // The HIGH row moves to the new name along with the BASE rows, while the commodity's set
         // and comment stay under the old one.
         EXPECT_EQ(Sets("SOMMER"), rows("5", "5", ""));
         EXPECT_EQ(Comments("SOMMER"), rows("old", "old", ""));
         EXPECT_EQ(Sets("SUMMER"), (Names{"X BASE 5"}));
         EXPECT_EQ(Comments("SUMMER"), (Names{"X BASE steel"}));
       }},
      {"mask", {.mask = 9}, [&] { EXPECT_EQ(Sets("SUMMER"), rows("9", "9", "5")); }},
      {"comment emptied", {.comment = ""}, [&] { EXPECT_EQ(Comments("SUMMER"), (Names{"X BASE steel"})); }},
      {"comment changed, with an apostrophe",
       {.comment = "it's new"},
       [&] { EXPECT_EQ(Comments("SUMMER"), rows("it's new", "it's new", "steel")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database, so both names that an earlier case can leave behind go first,
    // the commodity in X included.
    Db().Execute("DELETE FROM tblITEMS WHERE Item IN ('SUMMER', 'SOMMER')");
    ASSERT_TRUE(
        modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "Summer", 5, "old"));
    model.Item("REGION1", "W", "SUMMER", 5, "", "HIGH");
    Db().Execute("INSERT INTO tblItemsComments VALUES ('HIGH', 'REGION1', 'SUMMER', 'old')");
    // The commodity starts with the same mask, 5, as the time slice, so an update that went by
    // name and mask alone would show in its row.
    model.Item("X", "E", "SUMMER", 5, "Steel");
    Db().Execute("INSERT INTO tblItemsComments VALUES ('BASE', 'X', 'SUMMER', 'steel')");
    // The values go in pairs, old before new: name, description, mask, comment. A pair with equal
    // values stands for a field the user left alone.
    EXPECT_TRUE(modNewTimeSlice::EditTimeSliceItemInAllRegions(prompt, Db(), TimesFamily(), "SUMMER", c.edit.name,
                                                               "Summer", c.edit.description, 5, c.edit.mask, "old",
                                                               c.edit.comment));
    c.check();
    EXPECT_EQ(Column("SELECT Description FROM tblITEMS WHERE Region = 'X' AND Item = 'SUMMER'"), Names{"Steel"});
  }
}

TEST_F(EveryRegionItems, AFirstCommentGoesWhereTheTimeSliceIs) {
  // Added without a comment, the time slice has no comment rows, so the edit below has to insert
  // them; there is nothing to update.
  ASSERT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "Summer", 5, ""));
  Db().Execute("DELETE FROM tblITEMS WHERE Region = 'R2' AND Item = 'SUMMER'");
  model.Item("X", "E", "SUMMER", 5, "Steel");
  EXPECT_TRUE(modNewTimeSlice::EditTimeSliceItemInAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "SUMMER", "Summer",
                                                             "Summer", 5, 5, "", "first"));
  // R2 has lost the item and X holds only a commodity of that name, so neither gets the comment.
  EXPECT_EQ(Comments("SUMMER"), (Names{"- BASE first", "REGION1 BASE first", "_GLOBAL BASE first"}));

  // With every old value equal to its new one, the edit must succeed and leave every table as it
  // was.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  EXPECT_TRUE(modNewTimeSlice::EditTimeSliceItemInAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "SUMMER", "Summer",
                                                             "Summer", 5, 5, "first", "first"));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(EveryRegionItems, AFailureUndoesTheWholeEdit) {
  ASSERT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "Summer", 5, ""));
  // The trigger fires on an insert of a comment, which both calls below need: the edit has a first
  // comment to store, the addition has "cold".
  Db().Execute(
      "CREATE TEMP TRIGGER planted BEFORE INSERT ON tblItemsComments "
      "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // One answer for each failing call, queued beforehand because each shows a message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSlice::EditTimeSliceItemInAllRegions(prompt, Db(), TimesFamily(), "SUMMER", "SOMMER", "Summer",
                                                              "Sommer", 5, 9, "", "first"));
  EXPECT_FALSE(
      modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "WINTER", "Winter", 5, "cold"));
  // One comparison covers both calls: neither the new name and mask of the edit nor any WINTER row
  // may remain.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(prompt.Texts(), (Names{"modNewTimeSlice::EditTimeSliceItemInAllRegions - unexpected error 3317 planted "
                                   "failure.\nPlease contact Veltrane!",
                                   "modNewTimeSlice::AddNewTimeSliceItemToAllRegions - unexpected error 3317 planted "
                                   "failure.\nPlease contact Veltrane!"}));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

}  // namespace
