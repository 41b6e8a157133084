/*
 * Exercises the other model family's time slices, in which a Season and a Time of Day combine into
 * slices such as W-D, through generating, renaming, deleting and restoring them. SetUp switches
 * the family, sets the level flags and creates two Seasons, two Times of Day and their four
 * combinations in every region. A Season or Time of Day is itself added or renamed first, and then
 * a modNewTimeSlice call makes its combined slices follow. Slices and Sets read the outcome back
 * per region. Temporary triggers force failures, and digests of the tables taken before and after
 * show whether anything stayed changed.
 */
#include <algorithm>

#include "database/component_lookups.h"
#include "database/model_family.h"
#include "selector/season_time_of_day_sets.h"
#include "support/table_digests.h"
#include "time_slice_test.h"
#include "timeslices/every_region_items.h"
#include "timeslices/season_time_of_day.h"
#include "timeslices/season_time_of_day_deletion.h"

namespace {

using timeslicetest::Names;

constexpr std::int32_t kSeason = 3;      // BASE row of a Season: 1 + 2
constexpr std::int32_t kTimeOfDay = 9;   // 1 + 8
constexpr std::int32_t kYnite = 64;
constexpr std::int32_t kYbas = 32;

// The other family, FlexTSLAware: in every row of tblRegions ("-", R2, REGION1, _GLOBAL) the
// Seasons W (Winter) and S (Summer), the Times of Day D (Day) and N (Night, also YNITE), and their
// Season-Time of Day slices.
class SeasonTimeOfDay : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R2");
    modMARKAL_TIMES::SetModelFamily(settings.Family, true);
    Opened().Flags.FlexTSLAware = true;
    // In this order the flags mean Season, Season-Time of Day, Time of Day, YBAS and YNITE. Set
    // rows add bit 1 to them, so a combined slice has 1 + 4 = 5.
    Opened().OtherFamilyTimeSliceLevelFlags = {2, 4, 8, 32, 64};
    // The template's region "-" has an item N of another component.
    Db().Execute("DELETE FROM tblITEMS WHERE Component = 'W' OR Item = 'N'");
    // N gets 9 + 64 = 73, a Time of Day that is also YNITE. The combined slices are added one by
    // one here, so the starting state does not depend on the generating function that the tests
    // call.
    for (const auto& [name, description, mask] :
         {std::tuple{"W", "Winter", kSeason}, {"S", "Summer", kSeason}, {"D", "Day", kTimeOfDay},
          {"N", "Night", kTimeOfDay + kYnite}, {"W-D", "Winter Day", 5}, {"W-N", "Winter Night", 5},
          {"S-D", "Summer Day", 5}, {"S-N", "Summer Night", 5}})
      ASSERT_TRUE(
          modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), name, description, mask, ""));
  }
  // "<Item> <Description>" of the time slices of the region.
  Names Slices(const std::string& region = "R2") {
    return Column("SELECT Item || ' ' || Description FROM tblITEMS WHERE Component = 'W' AND Region = ? ORDER BY 1",
                  {region});
  }
  // "<Region> <GroupFlags>" of the time slice's BASE set rows.
  Names Sets(const std::string& item) {
    return Column("SELECT Region || ' ' || GroupFlags FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = ? "
                  "ORDER BY 1",
                  {item});
  }
  // The regions stand in the order in which the query sorts them, because the lists are compared
  // element by element: '2' sorts before 'E', so R2 precedes REGION1.
  static Names InEveryRegion(const std::string& text) {
    Names rows;
    for (const char* region : {"-", "R2", "REGION1", "_GLOBAL"}) rows.push_back(std::string(region) + " " + text);
    return rows;
  }
  // The names come in by value, so erasing leaves the caller's list, often the constant initial,
  // as it was. An entry of gone that is not among the names is passed over silently.
  static Names Without(Names names, const Names& gone) {
    std::erase_if(names, [&](const std::string& name) { return std::ranges::find(gone, name) != gone.end(); });
    return names;
  }
  // Has to stay in the order that Slices returns. A blank sorts before a hyphen, so "S Summer"
  // comes ahead of "S-D Summer Day".
  const Names initial = {"D Day",  "N Night",        "S Summer",       "S-D Summer Day",
                         "S-N Summer Night", "W Winter", "W-D Winter Day", "W-N Winter Night"};
};

TEST_F(SeasonTimeOfDay, ANewSeasonOrTimeOfDayGetsItsSlicesInEveryRegion) {
  // Season A pairs with D and N and gives two slices. Time of Day P then pairs with W, S and the
  // new A and gives three, so that with A and P themselves seven rows join the initial eight.
  ASSERT_TRUE(
      modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "A", "Autumn", kSeason, ""));
  ASSERT_TRUE(modNewTimeSlice::CreateNewMembersOfSetZY(prompt, Opened(), "R2", "A", "Autumn", kSeason));
  ASSERT_TRUE(
      modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), "P", "Peak", kTimeOfDay, ""));
  ASSERT_TRUE(modNewTimeSlice::CreateNewMembersOfSetZY(prompt, Opened(), "R2", "P", "Peak", kTimeOfDay));
  // The generating calls name only R2, yet the other three regions must end up with the same
  // slices.
  for (const char* region : {"-", "REGION1", "_GLOBAL"}) EXPECT_EQ(Slices(region), Slices("R2")) << region;
  EXPECT_EQ(Without(Slices(), initial), (Names{"A Autumn", "A-D Autumn Day", "A-N Autumn Night", "A-P Autumn Peak",
                                               "P Peak", "S-P Summer Peak", "W-P Winter Peak"}));
  EXPECT_EQ(Sets("A-N"), InEveryRegion("5"));

  // Neither a Season nor a Time of Day: nothing to make, which leaves the slice standing.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(modNewTimeSlice::CreateNewMembersOfSetZY(prompt, Opened(), "R2", "Z", "Zed", 5));
  EXPECT_EQ(prompt.Texts().back(), "Logic error in modNewTimeSlice::CreateNewMembersOfSetZY - please contact Veltrane!");
  // A failure undoes the whole generation.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblSETS WHEN NEW.Item = 'B-N' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  // B would pair with D, N and P, and B-D may already be written when the set row of B-N aborts.
  // Unchanged tables therefore mean that finished slices were taken back too.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSlice::CreateNewMembersOfSetZY(prompt, Opened(), "R2", "B", "Bloom", kSeason));
  EXPECT_EQ(prompt.Texts().back(),
            "Unexpected error in modNewTimeSlice::CreateNewMembersOfSetZY: 3317 planted Please contact Veltrane!");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(SeasonTimeOfDay, RenamingCarriesTheNamesAndDescriptionsIntoTheSlices) {
  struct Case {
    std::string name, description, newName, newDescription;
    std::int32_t mask;
    Names added, gone;
  };
  // Each case starts from the result of the one before: W becomes WI, then WI keeps its name but
  // turns from Winter to Cold, and then D becomes DA. That is why the last case expects "WI-DA
  // Cold Day".
  const Case cases[] = {
      {"W", "Winter", "WI", "Winter", kSeason, {"WI-D Winter Day", "WI-N Winter Night"},
       {"W-D Winter Day", "W-N Winter Night"}},
      {"WI", "Winter", "WI", "Cold", kSeason, {"WI-D Cold Day", "WI-N Cold Night"},
       {"WI-D Winter Day", "WI-N Winter Night"}},
      {"D", "Day", "DA", "Day", kTimeOfDay, {"S-DA Summer Day", "WI-DA Cold Day"}, {"S-D Summer Day", "WI-D Cold Day"}},
  };
  Names expected = initial;
  for (const Case& c : cases) {
    // EditMembersOfSetZY works on the combined slices, so the Season or Time of Day itself is
    // renamed here beforehand, in all regions. The call needs both the old and the new name and
    // description to rebuild those of the slices.
    Db().Execute("UPDATE tblITEMS SET Item = ?, Description = ? WHERE Item = ?",
                 {dao::Value(c.newName), dao::Value(c.newDescription), dao::Value(c.name)});
    ASSERT_TRUE(modNewTimeSlice::EditMembersOfSetZY(prompt, Opened(), "R2", c.name, c.description, c.newName,
                                                    c.newDescription, c.mask));
    // The blank after the name keeps "W " from matching "W-D", so this test removes just the
    // renamed slice's own row; its combined slices go through the gone list.
    std::erase_if(expected, [&](const std::string& row) {
      return row.starts_with(c.name + " ") || std::ranges::find(c.gone, row) != c.gone.end();
    });
    expected.push_back(c.newName + " " + c.newDescription);
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    // A new name can sort elsewhere than the old one, so the expected list is sorted again to
    // match the query.
    std::ranges::sort(expected);
    for (const char* region : {"-", "R2", "REGION1", "_GLOBAL"}) EXPECT_EQ(Slices(region), expected) << c.newName;
  }
  // The set rows follow as well. This slice began as W-D and was renamed twice, by way of WI-D,
  // and still has its flags of 5 in all four regions.
  EXPECT_EQ(Sets("WI-DA"), InEveryRegion("5"));

  // A region that lacks a slice is passed over.
  Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION1' AND Item = 'S-N'");
  ASSERT_TRUE(modNewTimeSlice::EditMembersOfSetZY(prompt, Opened(), "R2", "S", "Summer", "SU", "Summer", kSeason));
  // COLLATE BINARY fixes the order whatever collation the column declares: an underscore then
  // sorts after the capital letters, which puts _GLOBAL last.
  EXPECT_EQ(Column("SELECT Region FROM tblITEMS WHERE Item = 'SU-N' ORDER BY 1 COLLATE BINARY"), (Names{"-", "R2", "_GLOBAL"}));

  prompt.Press(ui::Answer::OK);
  // The mask 5 belongs to a combined slice, which has no slices of its own to rename. The call
  // reports this but returns true, so it does not count as a failure.
  EXPECT_TRUE(modNewTimeSlice::EditMembersOfSetZY(prompt, Opened(), "R2", "SU-N", "x", "SU-M", "x", 5));
  EXPECT_EQ(prompt.Texts(), Names{"Logic error in modNewTimeSlice::EditMembersOfSetZY - please contact Veltrane!"});
}

TEST_F(SeasonTimeOfDay, NamesWithPatternCharactersRenameOnlyTheirOwnSlices) {
  // In an SQL LIKE pattern an underscore matches any one character, so a search for A_1 would also
  // find AB1. A bracket opens a character set in some pattern dialects. AB1 is there to show that
  // the renaming leaves it alone.
  for (const auto& [season, description] : {std::pair{"A_1", "First"}, {"AB1", "Other"}, {"[X", "Bracket"}}) {
    ASSERT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), TimesFamily(), season, description,
                                                                 kSeason, ""));
    ASSERT_TRUE(modNewTimeSlice::CreateNewMembersOfSetZY(prompt, Opened(), "R2", season, description, kSeason));
  }
  ASSERT_TRUE(modNewTimeSlice::EditMembersOfSetZY(prompt, Opened(), "R2", "A_1", "First", "A_2", "First", kSeason));
  ASSERT_TRUE(modNewTimeSlice::EditMembersOfSetZY(prompt, Opened(), "R2", "[X", "Bracket", "[Y", "Bracket", kSeason));
  EXPECT_EQ(Column("SELECT Item FROM tblITEMS WHERE Region = 'R2' AND substr(Item, -2) = '-D' ORDER BY 1 COLLATE BINARY"),
            (Names{"AB1-D", "A_2-D", "S-D", "W-D", "[Y-D"}));
}

TEST_F(SeasonTimeOfDay, TheSingleYBASAndYNITESlice) {
  // D now has 9 + 32 = 41 and holds YBAS, while N has held YNITE since SetUp, so both flags are
  // taken.
  Db().Execute("UPDATE tblSETS SET GroupFlags = GroupFlags + 32 WHERE Item = 'D'");
  const std::string ybasText =
      "This change is not allowed. Only a single YBAS timeslice is allowed (in each region), and there is already the "
      "following YBAS timeslice:  'D'\r\n\r\nIf you want 'P' to be the single YBAS timeslice (in each region),  first "
      "change the Set Memberships of the current YBAS timeslice to exclude YBAS.";
  struct Case {
    bool copy;
    std::int32_t oldMask, newMask;
    bool goOn;
    std::string title;
  };
  // What counts is whether P would newly join a flag. In the first case both masks are 41, but P
  // is a copy and thus one more slice beside its source, so it is refused. In the last case the
  // same masks without copying mean that P merely keeps YBAS, which is allowed.
  const Case cases[] = {
      {true, kTimeOfDay + kYbas, kTimeOfDay + kYbas, false, "Only single YBAS timeslice allowed"},
      {false, kTimeOfDay, kTimeOfDay + kYbas, false, "Only single YBAS timeslice allowed"},
      {false, kTimeOfDay, kTimeOfDay + kYnite, false, "Only single YNITE timeslice allowed"},
      // Kept, not joined: no count.
      {false, kTimeOfDay + kYbas, kTimeOfDay + kYbas, true, ""},
  };
  for (const Case& c : cases) {
    prompt.Clear();
    if (!c.title.empty()) prompt.Press(ui::Answer::OK);
    // Starting from the opposite of the expected value proves that the call sets goOn itself, both
    // to true and to false.
    bool goOn = !c.goOn;
    modNewTimeSlice::CheckSingleYBASorYNITETimeSlice(prompt, Opened(), c.copy, "R2", "P", c.oldMask, c.newMask, goOn);
    EXPECT_EQ(goOn, c.goOn) << c.title;
    if (c.title.empty()) continue;
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    if (c.title.find("YBAS") != std::string::npos) EXPECT_EQ(prompt.Messages()[0].text, ybasText);
  }
  // Joining both where only YNITE has a holder: the YBAS test alone is made, and passes.
  Db().Execute("UPDATE tblSETS SET GroupFlags = GroupFlags - 32 WHERE Item = 'D'");
  prompt.Clear();
  bool goOn = true;
  modNewTimeSlice::CheckSingleYBASorYNITETimeSlice(prompt, Opened(), false, "R2", "P", kTimeOfDay,
                                                   kTimeOfDay + kYbas + kYnite, goOn);
  EXPECT_TRUE(goOn);
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(SeasonTimeOfDay, AGeneratedNameInUseIsAConflict) {
  // Season X would need X-D and X-N. An item of another component already has the first name in
  // R2, so the check must refuse X and list that item; X-N is free and is not mentioned.
  model.Item("R2", "P", "X-D", 1, "Boiler");
  prompt.Press(ui::Answer::OK);
  bool goOn = true;
  modNewTimeSlice::OKCheckCreateNewMembersOfSetZY(prompt, Opened(), "R2", "X", "Extra", kSeason, goOn);
  EXPECT_FALSE(goOn);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Season-Time of Day Name conflicts with existing Names");
  EXPECT_EQ(prompt.Messages()[0].text,
            "Specifying the Name 'X' for Season timeslice is not allowed, because some of the Season-Time of Day "
            "timeslices that need to be auto-generated have Names that are already in use, as follows:\r\n\r\n" +
                basGlob::GetComponentDescription(Opened(), "P") +
                " 'X-D' (Boiler)\r\n\r\nEnter a different Name for the Season timeslice, or rename the Items whose "
                "Names conflict with those of the Season-Time of Day timeslices.");
  // W-P and S-P are unused, so P passes. Starting from false shows that the check also sets goOn
  // to true.
  goOn = false;
  modNewTimeSlice::OKCheckCreateNewMembersOfSetZY(prompt, Opened(), "R2", "P", "Peak", kTimeOfDay, goOn);
  EXPECT_TRUE(goOn);
}

TEST_F(SeasonTimeOfDay, TheSetListEntriesOfYNITEAndYBAS) {
  // The two entries use different pairs of states: Ticked and Empty for the YBAS checkbox, Chosen
  // and Unchosen for the YNITE option button.
  std::vector<selector::SetEntry> entries = {
      {kYbas, selector::SetEntryKey(kYbas), "YBAS", selector::SetEntryState::Ticked},
      {kYnite, selector::SetEntryKey(kYnite), "YNITE", selector::SetEntryState::Chosen},
  };
  EXPECT_TRUE(modNewTimeSlice::YNITEOptionButtonIsSelected(prompt, entries, kYnite));
  modNewTimeSlice::SetYBASCheckboxToUnchecked(prompt, entries, kYbas);
  EXPECT_EQ(entries[0].state, selector::SetEntryState::Empty);
  entries[1].state = selector::SetEntryState::Unchosen;
  EXPECT_FALSE(modNewTimeSlice::YNITEOptionButtonIsSelected(prompt, entries, kYnite));

  std::vector<selector::SetEntry> none;
  // Without an entry for the flag each function shows one message, hence two answers. The option
  // button then counts as not selected.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSlice::YNITEOptionButtonIsSelected(prompt, none, kYnite));
  modNewTimeSlice::SetYBASCheckboxToUnchecked(prompt, none, kYbas);
  EXPECT_EQ(prompt.Texts(),
            (Names{"modNewTimeSlice::YNITEOptionButtonIsSelected - Unable to find SET YNITE. Please contact Veltrane!",
                   "modNewTimeSlice::SetYBASCheckboxToUnchecked - Unable to find SET YBAS. Please contact Veltrane!"}));
}

TEST_F(SeasonTimeOfDay, MissingSlicesAreRestoredWhereTheyAreMissing) {
  std::string restored;
  // With every combination present there is nothing to do: the result is false and no message
  // appears.
  EXPECT_FALSE(modNewTimeSlice::MissingZYItemsToRestore(prompt, Opened(), "-", restored));
  EXPECT_EQ(restored, "");

  // W-N is missing in "-" and REGION1 but kept in R2.
  Db().Execute("DELETE FROM tblITEMS WHERE Item = 'W-N' AND Region IN ('-', 'REGION1', '_GLOBAL')");
  // Starts as true so that a successful call has to clear it.
  bool failed = true;
  EXPECT_TRUE(modNewTimeSlice::MissingZYItemsToRestore(prompt, Opened(), "-", restored, &failed));
  EXPECT_FALSE(failed);
  // Three regions lacked the slice, but its name is listed once.
  EXPECT_EQ(restored, "'W-N'");
  for (const char* region : {"-", "R2", "REGION1", "_GLOBAL"}) EXPECT_EQ(Slices(region), initial) << region;
  // Exactly one set row per region: restoring neither loses nor doubles them, in R2 either, where
  // the item had stayed.
  EXPECT_EQ(Sets("W-N"), InEveryRegion("5"));

  // Restoring is meant to be called for region "-"; for R2 the call is refused with a message and
  // returns false.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSlice::MissingZYItemsToRestore(prompt, Opened(), "R2", restored));
  EXPECT_EQ(prompt.Texts(),
            Names{"Unexpected call to modNewTimeSlice::MissingZYItemsToRestore. Please contact Veltrane!"});
}

TEST_F(SeasonTimeOfDay, AFailedRestoreUndoesItself) {
  // Two slices are missing but the trigger stops only W-N, so S-N may already be back when the
  // failure comes and must then be removed again.
  Db().Execute("DELETE FROM tblITEMS WHERE Item IN ('W-N', 'S-N')");
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblITEMS WHEN NEW.Item = 'W-N' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  std::string restored;
  // A result of false alone is ambiguous, since it also means that nothing was missing. The failed
  // flag tells the two apart.
  bool failed = false;
  EXPECT_FALSE(modNewTimeSlice::MissingZYItemsToRestore(prompt, Opened(), "-", restored, &failed));
  EXPECT_TRUE(failed);
  EXPECT_EQ(restored, "");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

// Rows naming W, W-D and N in two scenarios, a case and its results.
class SeasonTimeOfDayDeletion : public SeasonTimeOfDay {
 protected:
  void SetUp() override {
    SeasonTimeOfDay::SetUp();
    model.Scenario("HIGH").Case("C1", 0, {"BASE", "HIGH"});
    // Each slice gets a data row in R2, another in REGION1 under scenario HIGH, a case row and a
    // result row. W and W-D are there to be deleted with W, while S-D and N must survive that
    // deletion.
    for (const char* slice : {"W", "W-D", "S-D", "N"}) {
      model.TimeIndependent({.region = "R2", .parameter = "YRFR", .items = {"-", "-", "-", slice}}, 0.25);
      model.TimeIndependent({.region = "REGION1", .parameter = "YRFR", .items = {"-", "-", "-", slice},
                             .scenario = "HIGH"},
                            0.25);
      Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'R2', ?, 5)",
                   {dao::Value(slice)});
      Db().Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, "
                   "Item5, Item6) VALUES ('C1', 'R', 'REGION1', '-', '-', '-', '-', ?, '-', '-')",
                   {dao::Value(slice)});
    }
  }
  // DISTINCT merges regions and scenarios, so a name vanishes from the result only when its last
  // row in the table is gone.
  Names Named(const std::string& table, const std::string& column) {
    return Column("SELECT DISTINCT " + column + " FROM " + table + " WHERE " + column +
                  " IN ('W', 'W-D', 'S-D', 'N') ORDER BY 1");
  }
  bool Delete(const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
    return modNewTimeSlice::ConfirmAndDeleteTimeSliceItems(prompt, Opened(), selection);
  }
  const std::string kNotice =
      "If you proceed with deletion, these TimeSlice(s) and all associated Data and Results for these TimeSlice(s) "
      "will also be deleted, IN ALL REGIONS.\r\n\r\n";
  // Part of the expected message when a Season or Time of Day is selected; a selection of nothing
  // but Season-Time of Day slices does without it.
  const std::string kWarning =
      "WARNING: Deletion of Season/Time of Day timeslices will invoke automatic deletion of Season-Time of Day "
      "timeslices involving the Season(s)/Time(s) of Day selected for deletion.\r\n\r\n";
  const std::string kQuestion =
      "Are you sure that you wish to delete the selected timeslice(s)? You will not be able to undo this deletion.";
};

TEST_F(SeasonTimeOfDayDeletion, ASeasonGoesWithItsSlicesEverywhere) {
  prompt.Press(ui::Answer::OK);
  // W is selected in R2 alone, but it goes from all four regions and takes W-D and W-N along.
  ASSERT_TRUE(Delete({{"R2", {"W"}}}));
  EXPECT_EQ(prompt.Messages().at(0).text,
            "You have selected for deletion:\r\n    1 Season timeslice(s)\r\n" + kNotice + kWarning + kQuestion);
  EXPECT_EQ(prompt.Messages()[0].title, "Confirm Deletion of selected TimeSlices");
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  for (const char* region : {"-", "R2", "REGION1", "_GLOBAL"})
    EXPECT_EQ(Slices(region), Without(initial, {"W Winter", "W-D Winter Day", "W-N Winter Night"})) << region;
  // W-D was not selected itself, yet its data, results, case rows and set rows must disappear
  // together with those of W.
  EXPECT_EQ(Named("tblTIDDATA", "Item4"), (Names{"N", "S-D"}));
  EXPECT_EQ(Named("tblTIDRESULTS", "Item4"), (Names{"N", "S-D"}));
  EXPECT_EQ(Named("tblCasesItems", "Item"), (Names{"N", "S-D"}));
  EXPECT_EQ(Named("tblSETS", "Item"), (Names{"N", "S-D"}));
}

TEST_F(SeasonTimeOfDayDeletion, TheSummaryOfEachSelection) {
  // D now has 9 + 32 = 41 and N has 73 + 32 = 105, so N holds both YBAS and YNITE and is named
  // under both.
  Db().Execute("UPDATE tblSETS SET GroupFlags = GroupFlags + 32 WHERE Item IN ('D', 'N')");
  struct Case {
    modNewTimeSliceTIMES::TimeSliceSelection selection;
    std::string text;
  };
  // The last selection spans two regions, and its count is the sum over them: one slice in R2 and
  // one in REGION1 make 2.
  const Case cases[] = {
      {{{"R2", {"N"}}},
       "You have selected for deletion:\r\n    1 Time of Day timeslice(s)\r\n" + kNotice + kWarning +
           "NOTE: Among the Time of Day timeslices selected for deletion, there are:\r\n      1 YBAS timeslice: N\r\n"
           "      1 YNITE timeslice: N\r\nIf you proceed with deletion, be sure to create replacement YBAS/YNITE "
           "timeslices.\r\n\r\n" +
           kQuestion},
      {{{"R2", {"D", "N"}}},
       "You have selected for deletion:\r\n    2 Time of Day timeslice(s)\r\n" + kNotice + kWarning +
           "NOTE: Among the Time of Day timeslices selected for deletion, there are:\r\n      2 YBAS timeslice: N\r\n"
           "      1 YNITE timeslice: N\r\nIf you proceed with deletion, be sure to create replacement YBAS/YNITE "
           "timeslices.\r\n\r\n" +
           kQuestion},
      {{{"R2", {"W-D"}}, {"REGION1", {"S-D"}}},
       "You have selected for deletion:\r\n    2 Season-Time of Day timeslice(s)\r\n" + kNotice + kQuestion},
  };
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const Case& c : cases) {
    prompt.Clear();
    // Cancelling lets each message be read without deleting anything, so all cases start from the
    // same tables.
    prompt.Press(ui::Answer::Cancel);
    EXPECT_FALSE(Delete(c.selection));
    EXPECT_EQ(prompt.Texts(), Names{c.text});
  }
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  // Only Season-Time of Day slices: only they go.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  // W-D was selected in R2 and S-D in REGION1, but both must also be gone from region "-". Their
  // Seasons and Times of Day stay.
  ASSERT_TRUE(Delete(cases[2].selection));
  EXPECT_EQ(Slices("-"), Without(initial, {"S-D Summer Day", "W-D Winter Day"}));
}

TEST_F(SeasonTimeOfDayDeletion, RefusedOrFailedDeletionsChangeNothing) {
  // A selection without a Season, Time of Day or Season-Time of Day slice is refused before any
  // question; so is every selection where the set flags are not known.
  model.Item("R2", "W", "OTHER", 1, "Other");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Delete({{"R2", {"OTHER"}}}));
  // With the level flags emptied, even the Season W is no longer recognised, so it gets the same
  // refusal as OTHER.
  Opened().OtherFamilyTimeSliceLevelFlags = {};
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Delete({{"R2", {"W"}}}));
  EXPECT_EQ(prompt.Texts(), Names(2, "None of the selected TimeSlices is a Season, Time of Day or Season-Time of Day "
                                     "timeslice, so nothing can be deleted."));
  EXPECT_EQ(prompt.Messages()[0].title, "Confirm Deletion of selected TimeSlices");
  // The flags are needed again: without them the next deletion would be refused before it reached
  // the trigger.
  Opened().OtherFamilyTimeSliceLevelFlags = {2, 4, 8, 32, 64};

  Db().Execute("CREATE TEMP TRIGGER planted BEFORE DELETE ON tblCasesItems BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Clear();
  // The first answer confirms the deletion, the second closes the error message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(Delete({{"R2", {"W"}}}));
  EXPECT_EQ(prompt.Texts().back(), "Unexpected error in modNewTimeSlice::CarryOutDeleteOfTimeSliceItemsRegIndependent: "
                                   "3317 planted Please contact Veltrane!");
  // Rows of other tables may have been deleted before the trigger fired, so equal digests mean
  // that those came back too.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

}  // namespace
