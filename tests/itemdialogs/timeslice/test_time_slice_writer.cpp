/*
 * Drives the time-slice dialog's handlers directly and reads the database back to see what OK
 * wrote. A test fills the dialog through NewSlice, Edit or Open and the Type helpers, calls
 * cmdOK_Click, then compares rows of tblITEMS, tblSETS, tblItemsComments and the order parameter
 * kept under _GLOBAL. The expected rows show how far a save reaches: the dialog's region, the
 * other regions holding the slice, and the _GLOBAL mirror. Steps inside a test share one database,
 * so later saves start from the rows that earlier ones left and cannot be reordered freely.
 */
#include "core/item_dialog_mode.h"
#include "support/table_digests.h"
#include "time_slice_dialog_test.h"

namespace {

using timeslicetest::Names;
using ui::Answer;

// The query helpers return one string per row in a fixed order, so an assertion on the whole list
// also catches extra rows, not just missing ones.
class TimeSliceWriter : public timeslicetest::TimeSliceDialogTest {
 protected:
  void Edit(const std::string& item, const std::string& region = "REGION1") {
    Open(core::kEditItem, item, region);
  }
  // "<Region> <Item> <Description>" of the W items of that name, by region.
  Names Items(const std::string& item) {
    // The query matches on the name alone, so a process of that name is listed too. IFNULL is
    // needed because joining a NULL description would turn the whole string into NULL. Binary
    // collation fixes the order as "-", REGION1, _GLOBAL; a case-insensitive one would put _GLOBAL
    // ahead of the regions.
    return Column("SELECT Region || ' ' || Item || ' ' || IFNULL(Description, '') FROM tblITEMS WHERE Item = ? "
                  "ORDER BY Region COLLATE BINARY",
                  {dao::Value(item)});
  }
  Names Sets(const std::string& item) {
    // Region sorts before scenario, so a slice split over scenarios reads "S1 REGION1 5", then
    // "BASE _GLOBAL 5".
    return Column("SELECT ScenarioName || ' ' || Region || ' ' || GroupFlags FROM tblSETS WHERE Item = ? "
                  "ORDER BY Region COLLATE BINARY, ScenarioName",
                  {dao::Value(item)});
  }
  Names Comments(const std::string& item) {
    return Column("SELECT ScenarioName || ' ' || Region || ' ' || Comment FROM tblItemsComments WHERE Item = ? "
                  "ORDER BY Region COLLATE BINARY",
                  {dao::Value(item)});
  }
  // "<Item5> <position>" of the order parameter, by position.
  Names Order(const std::string& parameter) {
    // The cast makes a position print as "2" even if it is stored as a real number, and Item5
    // settles the order if two slices share a position.
    return Column("SELECT Item5 || ' ' || CAST(Value AS INTEGER) FROM tblTIDDATA WHERE Region = '_GLOBAL' "
                  "AND Parameter = ? ORDER BY Value, Item5",
                  {dao::Value(parameter)});
  }
};

TEST_F(TimeSliceWriter, ANewSeasonInItsRegionAndInGlobal) {
  NewSlice("REGION2", "5W", "M", "Mid");
  dialog.lvTimeSliceLevel_Click(3);
  // M starts at the end, behind S and W; one step up gives it position 2 and pushes W to 3.
  dialog.cmdMoveUp_Click(0);
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_TRUE(dialog.mblnOKPressed);
  EXPECT_EQ(Items("M"), (Names{"REGION2 M Mid", "_GLOBAL M Mid"}));
  EXPECT_EQ(Sets("M"), (Names{"BASE REGION2 5", "BASE _GLOBAL 5"}));
  EXPECT_TRUE(Comments("M").empty());
  EXPECT_EQ(Order("TS_ORD_SEASON"), (Names{"S 1", "M 2", "W 3"}));

  // A name _GLOBAL holds already: its description and flags follow the new slice.
  model.Item("_GLOBAL", "W", "NS", 9, "old");
  NewSlice("REGION2", "5W", "NS", "New one", "said");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Items("NS"), (Names{"REGION2 NS New one", "_GLOBAL NS New one"}));
  EXPECT_EQ(Sets("NS"), (Names{"BASE REGION2 5", "BASE _GLOBAL 5"}));
  // A new slice's comment is expected in its own region only, while an edit's comment goes to
  // _GLOBAL as well.
  EXPECT_EQ(Comments("NS"), Names{"BASE REGION2 said"});
  EXPECT_EQ(Order("TS_ORD_SEASON"), (Names{"S 1", "M 2", "W 3", "NS 4"}));
}

TEST_F(TimeSliceWriter, AnnualAndAReusedNameWriteNoOrderRows) {
  model.Region("REGION3");
  // ANNUAL has to be missing from REGION3 before New can create it there.
  Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION3' AND Item = 'ANNUAL'");
  const Names seasons = Order("TS_ORD_SEASON");
  NewSlice("REGION3", "3W", "ANNUAL", "Annual");
  prompt.Press(Answer::Yes);  // ANNUAL of the other regions, at the same level
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Sets("ANNUAL").size(), 5u);  // "-", _GLOBAL and the three regions

  NewSlice("REGION3", "5W", "W", "mine");
  dialog.lvTimeSliceLevel_Click(3);
  dialog.cmdMoveUp_Click(0);
  prompt.Press(Answer::Yes);
  ASSERT_TRUE(dialog.cmdOK_Click());
  // Answering Yes takes over the existing slice: the typed "mine" gives way to "Winter", and the
  // move made in the order list is not saved.
  EXPECT_EQ(Items("W"), (Names{"REGION1 W Winter", "REGION2 W Winter", "REGION3 W Winter", "_GLOBAL W Winter"}));
  EXPECT_EQ(Order("TS_ORD_SEASON"), seasons);
}

TEST_F(TimeSliceWriter, EditsOfASliceOtherRegionsHold) {
  // A process of the name in REGION3 is another thing: it keeps its name and rows.
  model.Region("REGION3").Item("REGION3", "T", "W", 1, "a process");
  // This row names the process in Item1, so a rename that went by the text W alone would change it
  // too.
  model.TimeIndependent({.region = "REGION3", .parameter = "NCAP_COST", .items = {"W"}}, 5);
  Edit("W");
  TypeName("WW");
  TypeDescription("Cold");
  TypeComment("renamed");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Items("WW"), (Names{"REGION1 WW Cold", "REGION2 WW Cold", "_GLOBAL WW Cold"}));
  EXPECT_EQ(Items("W"), Names{"REGION3 W a process"});
  EXPECT_EQ(Column("SELECT Item1 FROM tblTIDDATA WHERE Region = 'REGION3' AND Parameter = 'NCAP_COST'"), Names{"W"});
  // The rename reaches REGION2, but the comment does not: it belongs to the edited region and
  // _GLOBAL.
  EXPECT_EQ(Comments("WW"), (Names{"BASE REGION1 renamed", "BASE _GLOBAL renamed"}));
  EXPECT_EQ(Order("TS_ORD_SEASON"), (Names{"S 1", "WW 2"}));

  // Limited to the region: REGION2 keeps the name; the order gets the edited slice's own row.
  Edit("WW");
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  TypeName("W1");
  TypeDescription("Cool");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Items("W1"), (Names{"REGION1 W1 Cool", "_GLOBAL W1 Cool"}));
  EXPECT_EQ(Items("WW"), (Names{"REGION2 WW Cold"}));
  // No comment was typed in this edit; the earlier one has to follow the slice to its new name.
  EXPECT_EQ(Comments("W1"), (Names{"BASE REGION1 renamed", "BASE _GLOBAL renamed"}));
  EXPECT_EQ(Order("TS_ORD_SEASON"), (Names{"S 1", "WW 2", "W1 3"}));
}

TEST_F(TimeSliceWriter, CommentsOnEveryRoute) {
  struct Case {
    const char* what;
    bool same;
    const char* item;
    const char* name;
    Names regions;
  };
  // The its-regions route's comment goes to the dialog's region and to _GLOBAL, as the others'.
  const Case cases[] = {
      {"its region", false, "S", "S", {"REGION1", "_GLOBAL"}},
      {"its region, renamed", false, "S", "S2", {"REGION1", "_GLOBAL"}},
      {"its regions", false, "W", "W", {"REGION1", "_GLOBAL"}},
      {"its regions, renamed", false, "W", "W2", {"REGION1", "_GLOBAL"}},
      // A changed comment is changed where there is one.
      {"every region", true, "S2", "S2", {"REGION1", "_GLOBAL"}},
      {"every region, renamed", true, "S2", "S3", {"REGION1", "_GLOBAL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened().Flags.SameTimeSlicesInEveryRegion = c.same;
    // Two rows mean that only one region and _GLOBAL hold the slice, so REGION2 is added to give
    // the save another region to cover. The fifth case does this for S2; the sixth then finds
    // three rows and adds nothing.
    if (c.same && Items(c.item).size() == 2) model.Item("REGION2", "W", c.item, 5, "Summer");
    Edit(c.item);
    TypeName(c.name);
    // The apostrophe would break an SQL statement that pasted the text in unquoted, and the case's
    // wording makes each comment differ from the one saved before.
    const std::string comment = std::string("it's ") + c.what;
    TypeComment(comment);
    ASSERT_TRUE(dialog.cmdOK_Click());
    Names expected;
    for (const std::string& region : c.regions) expected.push_back("BASE " + region + " " + comment);
    EXPECT_EQ(Comments(c.name), expected);
  }
}

// _GLOBAL declares the slice in BASE only, so its comment row cannot be written under S1: the
// region's comment is saved all the same.
TEST_F(TimeSliceWriter, ACommentEditedInAnotherScenarioIsSavedInItsRegion) {
  model.Scenario("S1");
  // The editable scenario must be set before NewSlice, since it decides that the region's set row
  // goes to S1.
  selection.SetEditScenarioName("S1");
  NewSlice("REGION1", "5W", "M", "Mid", "first");
  ASSERT_TRUE(dialog.cmdOK_Click());
  ASSERT_EQ(Sets("M"), (Names{"S1 REGION1 5", "BASE _GLOBAL 5"}));
  Open(core::kEditItem, "M", "REGION1", "S1");
  TypeComment("second");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_TRUE(dialog.mblnOKPressed);
  EXPECT_EQ(Comments("M"), Names{"S1 REGION1 second"});
}

// A slice that BASE declares, its comment edited while S1 is editable: S1 has no set row of it, so
// the comment stays in BASE beside the set row, and the save goes through.
TEST_F(TimeSliceWriter, ACommentOfASliceDeclaredInBaseOnlyStaysInBase) {
  model.Scenario("S1");
  selection.SetEditScenarioName("S1");
  // W gets a comment beforehand so that its case changes an existing row, while the case for S has
  // to add one.
  Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Item, Region, Comment) VALUES ('BASE', 'W', 'REGION1', "
               "'old')");
  struct Case {
    const char* what;
    const char* item;
  } cases[] = {
      {"a slice of its region alone, no comment before", "S"},
      {"a slice other regions hold, its comment changed", "W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(core::kEditItem, c.item, "REGION1", "BASE");
    TypeComment("new");
    ASSERT_TRUE(dialog.cmdOK_Click());
    EXPECT_TRUE(dialog.mblnOKPressed);
    // The exact list also rules out a row under S1 and one for _GLOBAL.
    EXPECT_EQ(Comments(c.item), Names{"BASE REGION1 new"});
  }
}

TEST_F(TimeSliceWriter, EveryRegionTheSame) {
  Opened().Flags.SameTimeSlicesInEveryRegion = true;
  model.Case("RUN1", 0, {"BASE"});
  // REGION2 has data for S without declaring it as an item; the value 0.25 finds this row again
  // after the rename.
  model.TimeIndependent({.region = "REGION2", .parameter = "G_YRFR", .items = {"-", "_", "-", "-", "S"}}, 0.25);
  Db().Execute("INSERT INTO tblTRESULTS (CaseName, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
               "Parameter) VALUES ('RUN1', 'REGION1', '-', 'P', '-', '-', 'S', '-', '-', 'VAR_ACT')");
  Edit("S");
  TypeName("SS");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Items("SS").size(), 2u);
  EXPECT_EQ(Column("SELECT Item5 FROM tblTIDDATA WHERE Parameter = 'G_YRFR' AND Region = 'REGION2' AND Value = 0.25"), Names{"SS"});
  // Results hold the slice in Item4, not Item5, and the rename must follow it there.
  EXPECT_EQ(Column("SELECT Item4 FROM tblTRESULTS WHERE CaseName = 'RUN1' AND Item1 = 'P'"), Names{"SS"});
  EXPECT_EQ(Order("TS_ORD_SEASON"), (Names{"SS 1", "W 2"}));

  NewSlice("REGION1", "5W", "M", "Mid");
  ASSERT_TRUE(dialog.cmdOK_Click());
  EXPECT_EQ(Column("SELECT Region FROM tblITEMS WHERE Item = 'M' ORDER BY Region COLLATE BINARY"),
            (Names{"-", "REGION1", "REGION2", "_GLOBAL"}));
}

TEST_F(TimeSliceWriter, AFailedStepLeavesEveryTableAndTheDialogOpen) {
  struct Case {
    const char* what;
    const char* trigger;
    const char* text;
  };
  const Case cases[] = {
      {"the _GLOBAL mirror",
       "CREATE TEMP TRIGGER planted BEFORE INSERT ON tblITEMS WHEN NEW.Region = '_GLOBAL' "
       "BEGIN SELECT RAISE(ABORT, 'planted'); END",
       "Unexpected error in frmAddItemTIMESTimeSlice::UpdateGlobalRegionForItemChanges: 3317 planted"},
      {"the order rows",
       "CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblTIDDATA WHEN NEW.Parameter = 'TS_ORD_SEASON' "
       "BEGIN SELECT RAISE(ABORT, 'planted'); END",
       "Unexpected error in frmAddItemTIMESTimeSlice::UpdateGlobalTimeSliceOrder: 3317 planted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Db().Execute(c.trigger);
    // The digest is taken after the trigger is planted and before the dialog opens, so it covers
    // everything the failed save touches. RAISE(ABORT) takes back only the failing statement; rows
    // written earlier in the save disappear only if the save itself is rolled back.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    NewSlice("REGION1", "5W", "M", "Mid", "a comment");
    // Clearing after NewSlice leaves the failure message as the only text to compare.
    prompt.Clear();
    prompt.Press(Answer::OK);
    EXPECT_FALSE(dialog.cmdOK_Click());
    EXPECT_FALSE(dialog.mblnOKPressed);
    EXPECT_EQ(prompt.Texts(), Names{c.text});
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    // Both cases use the same trigger name, and a trigger left behind could stop the next case at
    // the wrong step.
    Db().Execute("DROP TRIGGER planted");
  }
}

TEST_F(TimeSliceWriter, AnEditWhoseGlobalLacksTheSliceAddsIt) {
  Db().Execute("DELETE FROM tblITEMS WHERE Region = '_GLOBAL' AND Item = 'W'");
  Edit("W", "REGION2");
  TypeName("W2");
  TypeDescription("Cool");
  // Here the box is clicked after typing, whereas EditsOfASliceOtherRegionsHold clicks it first;
  // the save must come out limited to the region either way.
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  ASSERT_TRUE(dialog.cmdOK_Click());
  // With no _GLOBAL item to rename, the save has to insert one under the new name, with the
  // region's description and flags 5.
  EXPECT_EQ(Items("W2"), (Names{"REGION2 W2 Cool", "_GLOBAL W2 Cool"}));
  EXPECT_EQ(Sets("W2"), (Names{"BASE REGION2 5", "BASE _GLOBAL 5"}));
}

}  // namespace
