/*
 * Runs the deletion of time slices picked in the selector's item list, and the restore that goes
 * with it. The first fixture gives its scenarios an old ModifyDate and can mark the list, so a
 * test can tell a command that was carried through (new BASE date, rebuilt list) from one that was
 * turned down. There the deletion gets a confirmation that records the selection and returns a
 * fixed answer. The parameterised suite instead lets the default confirmation ask through the
 * prompt, then queries the database for what is left. The tab and its selection have to exist
 * before the command runs, and prompt answers are queued before the message that needs them.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "database/model_family.h"
#include "deletion_testing.h"
#include "items/deletion_entry_points.h"
#include "selector/home_commands.h"
#include "support/query_rows.h"
#include "window_subject.h"

namespace {

using deletiontest::Keys;
using modNewTimeSliceTIMES::TimeSliceSelection;

constexpr int kTimeSlicesTabIndex = 5;
// Compared as text with what the column gives back, so the format matters as well as the date.
constexpr const char* kOldDateStamp = "2001-01-01 00:00:00";

// The seasons S and W of REGION1 and REGION2, BASE edited.
class TimeSliceDeletionCommand : public selectortest::DataPageTest {
 protected:
  void SetUp() override {
    DataPageTest::SetUp();
    model.Region("REGION2");
    for (const char* region : {"REGION1", "REGION2"})
      for (const char* slice : {"S", "W"}) model.Item(region, "W", slice, 5, slice);
    // There is no WHERE clause, so each scenario row gets the old stamp, BASE included, and it
    // happens before the page opens.
    model.Db().Execute("UPDATE tblScenarios SET ModifyDate = ?", {dao::Value(kOldDateStamp)});
    Open();
  }
  void TearDown() override {
    // One test switches the family in the program-wide settings. Switching it back here, which
    // runs even after a failed assertion, keeps that change out of the tests that follow.
    modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, false);
    DataPageTest::TearDown();
  }
  CSelector& TimeSliceTab() { return deletiontest::EditTab(Page(), Home(), kTimeSlicesTabIndex, "BASE", {"BASE"}); }
  std::string BaseDate() {
    return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'").TextOr();
  }
  // A confirmation that keeps what it was handed and answers `answer`.
  items::TimeSliceDeletion Recorder(bool answer) {
    // The function keeps a pointer to the fixture, so it must not outlive the test. Each call
    // replaces what `handed` held.
    return [this, answer](dao::Database&, const TimeSliceSelection& selection) {
      handed = selection;
      return answer;
    };
  }
  // Keeps the order of regions and of slices, so a comparison with the result checks the order
  // too.
  static std::vector<std::pair<std::string, Keys>> Pairs(const TimeSliceSelection& selection) {
    std::vector<std::pair<std::string, Keys>> pairs;
    for (const auto& region : selection) pairs.emplace_back(region.region, region.timeSlices);
    return pairs;
  }

  TimeSliceSelection handed;
};

TEST_F(TimeSliceDeletionCommand, TheSelectionGoesToTheConfirmationAsPairs) {
  CSelector& tab = TimeSliceTab();
  deletiontest::Select(tab, {"S!REGION1", "W!REGION1", "W!REGION2"}, "S!REGION1");
  items::SelectorDeletionTab deletion(tab, Page());
  // Three keys become two entries: S!REGION1 and W!REGION1 share the one for REGION1, and
  // W!REGION2 gets its own.
  const std::vector<std::pair<std::string, Keys>> expected = {{"REGION1", {"S", "W"}}, {"REGION2", {"W"}}};
  prompt.Clear();

  // Marked once for both calls: the refused deletion must leave the mark in place, and the
  // confirmed one must lose it by filling the list again.
  deletiontest::MarkList(tab);
  items::DeleteTimeSliceItemsTIMES(itemstest::WindowSubject(), deletion, Recorder(false));
  EXPECT_EQ(Pairs(handed), expected);
  EXPECT_FALSE(deletiontest::ListRebuilt(tab));
  EXPECT_EQ(BaseDate(), kOldDateStamp);

  items::DeleteTimeSliceItemsTIMES(itemstest::WindowSubject(), deletion, Recorder(true));
  EXPECT_EQ(Pairs(handed), expected);
  EXPECT_TRUE(deletiontest::ListRebuilt(tab));
  EXPECT_NE(BaseDate(), kOldDateStamp);
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(TimeSliceDeletionCommand, OnlyInEditData) {
  CSelector& tab = TimeSliceTab();
  deletiontest::Select(tab, {"S!REGION1"}, "S!REGION1");
  // The mode changes after the selection is made in edit mode, so browsing is what the refusal can
  // be put down to.
  Page().SetDataMode(selector::kBrowseData);
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  items::cmdDelete_Click(itemstest::WindowSubject());
  // An ASSERT, because the lines below index the first message.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "You cannot delete TimeSlice Items unless you are in edit mode.");
  EXPECT_EQ(prompt.Messages()[0].title, "Cannot Delete Unless In Edit Mode");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
}

TEST_F(TimeSliceDeletionCommand, TheOtherFamilysDeleteAndRestore) {
  CSelector& tab = TimeSliceTab();
  deletiontest::Select(tab, {"W!REGION2"}, "W!REGION2");
  items::SelectorDeletionTab deletion(tab, Page());
  // The tab is built under the usual family and the switch comes just before the deletion;
  // TearDown takes it back.
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, true);
  items::DeleteTimeSliceItems(itemstest::WindowSubject(), deletion, Recorder(false));
  EXPECT_EQ(Pairs(handed), (std::vector<std::pair<std::string, Keys>>{{"REGION2", {"W"}}}));

  prompt.Clear();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  selector::RestoreMissingZYsRegIndependent(prompt, Page(), Page().Model(), Page().Selection().EditScenarioName());
  // Marked between the two restores, so the rebuilt list seen below comes from the second one, not
  // from the call that found nothing.
  deletiontest::MarkList(tab);
  selector::RestoreMissingZYsRegIndependent(
      prompt, Page(), database::DatabaseOf(Page().Model()), Page().Selection().EditScenarioName(),
      [](dao::Database&, const std::string& region, std::string& restored, bool&) {
        // The restore is asked for the template region, not for a region of the model. The text
        // put into `restored` must turn up unchanged at the end of the second message.
        EXPECT_EQ(region, "-");
        restored = "'S-D', 'W-D'";
        return true;
      });
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "No missing Season-Time of Day TimeSlices");
  EXPECT_EQ(prompt.Messages()[0].text, "There are no missing Season-Time of Day Time Slices to restore.");
  EXPECT_EQ(prompt.Messages()[1].title, "Restored missing Season-Time of Day Time Slices");
  EXPECT_EQ(prompt.Messages()[1].text,
            "The following missing Season-Time of Day Time Slices have been restored: 'S-D', 'W-D'");
  EXPECT_TRUE(deletiontest::ListRebuilt(tab));
  EXPECT_NE(BaseDate(), kOldDateStamp);
}

}  // namespace

namespace {

// The demonstration model: REGION1 and REGION2 hold the seasons S and W, and so does the template
// region "-" while every region has the same time slices; _GLOBAL orders W after S. Deleting W of
// REGION1 deletes it from every region, or, with that setting off, from REGION1 alone.
struct DemoDeletionCase {
  bool sameTimeSlicesInEveryRegion;
  const char* title;
  // In the order of the query, which puts _GLOBAL before REGION2. Plain byte order would reverse
  // them, as '_' (95) comes after 'R' (82).
  Keys regionsKeepingW;
  Keys seasonOrder;
};

class TimeSliceDeletionOnTheDemo : public selectortest::DataPageTest,
                                   public ::testing::WithParamInterface<DemoDeletionCase> {
 protected:
  TimeSliceDeletionOnTheDemo() : DataPageTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  Keys Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
};

TEST_P(TimeSliceDeletionOnTheDemo, DeletesWinterOfOneRegion) {
  const DemoDeletionCase& c = GetParam();
  Open([&](dao::Database& db) {
    db.Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'SameTimeSlicesInEveryRegion'",
               {dao::Value(c.sameTimeSlicesInEveryRegion ? "True" : "False")});
  });
  CSelector& tab = deletiontest::EditTab(Page(), Home(), kTimeSlicesTabIndex, "BASE", {"BASE"});
  deletiontest::Select(tab, {"W!REGION1"}, "W!REGION1");
  items::SelectorDeletionTab deletion(tab, Page());
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  // Without a third argument the default confirmation runs, and it uses up the OK queued above.
  // The prompt was cleared first, so message 0 is that question.
  items::DeleteTimeSliceItemsTIMES(itemstest::WindowSubject(), deletion);
  EXPECT_EQ(prompt.Messages().at(0).title, c.title);
  EXPECT_EQ(Column("SELECT Region FROM tblITEMS WHERE Item = 'W' ORDER BY Region"), c.regionsKeepingW);
  // A slice can stand in either column, so both are searched. The count comes back as a single
  // row, hence the one "0", whichever way the setting is.
  EXPECT_EQ(Column("SELECT COUNT(*) FROM tblTIDDATA WHERE Region = 'REGION1' AND (Item5 = 'W' OR Item6 = 'W')"),
            Keys{"0"});
  // The cast drops the decimals of the stored number, so that order 1 reads "S 1".
  EXPECT_EQ(Column("SELECT Item5 || ' ' || CAST(Value AS INTEGER) FROM tblTIDDATA WHERE Region = '_GLOBAL' "
                   "AND Parameter = 'TS_ORD_SEASON' ORDER BY Value"),
            c.seasonOrder);
  EXPECT_EQ(ListUtils::FindItemByKey(tab.mlvItems, "W!REGION1"), nullptr);
}

// With the setting on, no region keeps W and the global season order shrinks to S alone. With it
// off, REGION1 loses W while the order still lists W as 2.
INSTANTIATE_TEST_SUITE_P(
    Settings, TimeSliceDeletionOnTheDemo,
    ::testing::Values(DemoDeletionCase{true, "Confirm Deletion of selected TimeSlices IN ALL REGIONS", {}, {"S 1"}},
                      DemoDeletionCase{false,
                                       "Confirm Deletion of selected TimeSlices",
                                       {"-", "_GLOBAL", "REGION2"},
                                       {"S 1", "W 2"}}),
    [](const auto& info) { return info.param.sameTimeSlicesInEveryRegion ? "Same" : "PerRegion"; });

}  // namespace
