/*
 * Plays a user who deletes time slices, per region or in all regions, and checks the message shown
 * and the tables afterwards. Delete chooses between the two entry points, and the answers must be
 * queued before it is called, because the question comes up inside the call. A refused or
 * cancelled request may change nothing. After a confirmed one, _GLOBAL has to follow: it keeps a
 * name as long as some region holds it, and its order positions close up when a name goes.
 */
#include "support/table_digests.h"
#include "time_slice_test.h"
#include "timeslices/deletion_confirmations.h"

namespace {

using modNewTimeSliceTIMES::TimeSliceSelection;
using timeslicetest::Names;

// Ends without a full stop because the test appends either the stop or ", IN ALL REGIONS." before
// the line breaks.
constexpr const char* kNotice =
    "If you proceed with deletion, these Seasonal/Weekly/Day-Night TimeSlice(s) and all associated Data and Results "
    "for the TimeSlice(s) will also be deleted";
constexpr const char* kWarning =
    "WARNING: Deletion of Seasonal/Weekly TimeSlices will leave their Child TimeSlices without a Parent.\r\n\r\n";
constexpr const char* kQuestion =
    "Are you sure that you wish to delete the selected TimeSlice(s)? You will not be able to undo this deletion.";
constexpr const char* kQuestionAll =
    "Are you sure that you wish to delete the selected TimeSlice(s), IN ALL REGIONS? You will not be able to undo "
    "this deletion.";
constexpr const char* kHeader = "You have selected for deletion (excluding Global Region TimeSlices):\r\n";
constexpr const char* kHeaderAll =
    "You have selected the following distinct TimeSlice Names for deletion (excluding Global Region TimeSlices):\r\n";
// This text is the whole message, whereas the Annual refusal below follows a header and a count
// line.
constexpr const char* kOnlyGlobal =
    "You have selected only _GLOBAL Region TimeSlices which are automatically managed by ZORVEL and where user "
    "deletion is not allowed.";
constexpr const char* kOnlyAnnual = "You have selected only Annual TimeSlice(s) where deletion is not allowed.";

// R1 and R2 hold ANNUAL, the seasons S and W, the Weekly WK under S and the Day-Night D under WK;
// _GLOBAL holds S, W, WK and D with their order rows, W before S; R1's S has a case row.
class TimeSliceDeletionConfirmations : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R1").Region("R2").Case("C1", 0, {"BASE"});
    // Clears any time slices left by the base set-up, so that the lists in the tests hold just
    // those planted here.
    Db().Execute("DELETE FROM tblITEMS WHERE Component = 'W'");
    for (const char* region : {"R1", "R2"}) {
      Slice(region, "ANNUAL", 2, {}, "Annual");
      Slice(region, "S", 4, "ANNUAL");
      Slice(region, "W", 4, "ANNUAL");
      Slice(region, "WK", 8, "S");
      Slice(region, "D", 16, "WK");
    }
    // W comes before S, against the alphabet, so deleting W must move S from position 2 to 1,
    // while deleting S leaves W at 1.
    for (const auto& [name, level, parameter, position] :
         {std::tuple{"S", 4, "TS_ORD_SEASON", 2}, {"W", 4, "TS_ORD_SEASON", 1}, {"WK", 8, "TS_ORD_WEEKLY", 1},
          {"D", 16, "TS_ORD_DAYNITE", 1}}) {
      Slice("_GLOBAL", name, level);
      OrderRow(parameter, name, position);
    }
    Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'R1', 'S', 5)");
  }
  Names Slices(const std::string& region) {
    return Column("SELECT Item FROM tblITEMS WHERE Component = 'W' AND Region = ? ORDER BY Item", {region});
  }
  Names Rows(const std::string& region) {
    // The cast prints 1.0 as 1, and a null Value prints as "-".
    return Column("SELECT Parameter || ' ' || Item5 || ' ' || Item6 || ' ' || IFNULL(CAST(Value AS INTEGER), '-') "
                  "FROM tblTIDDATA WHERE Region = ? ORDER BY 1",
                  {region});
  }
  bool Delete(bool allRegions, const TimeSliceSelection& selection) {
    return allRegions ? modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(prompt, Db(), selection)
                      : modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMES(prompt, Db(), selection);
  }
};

TEST_F(TimeSliceDeletionConfirmations, TheQuestionAndTheRefusals) {
  const std::string perRegion = std::string(kNotice) + ".\r\n\r\n";
  const std::string allRegions = std::string(kNotice) + ", IN ALL REGIONS.\r\n\r\n";
  struct Case {
    bool allRegions;
    TimeSliceSelection selection;
    std::string text;
    std::string title;
  };
  const std::string global = "Deletion of Global Region TimeSlice(s) not allowed";
  const std::string annual = "Deletion of Annual TimeSlice(s) not allowed";
  const std::string confirm = "Confirm Deletion of selected TimeSlices";
  const std::string confirmAll = "Confirm Deletion of selected TimeSlices IN ALL REGIONS";
  // Global slices are never counted: in the mixed per-region case S is selected in R1, R2 and
  // _GLOBAL but gives "2 Seasonal". The lower-case "_global" shows that the region's name is
  // matched without regard to case.
  const Case cases[] = {
      {false, {{"_GLOBAL", {"S", "W"}}}, kOnlyGlobal, global},
      {true, {{"_global", {"S"}}}, kOnlyGlobal, global},
      {false,
       {{"R1", {"ANNUAL"}}},
       std::string(kHeader) + "    1 Annual TimeSlice(s) - Deletion not allowed\r\n" + kOnlyAnnual,
       annual},
      {true,
       {{"R1", {"ANNUAL"}}, {"R2", {"ANNUAL"}}},
       std::string(kHeaderAll) + "    1 Annual TimeSlice(s) - Deletion not allowed\r\n" + kOnlyAnnual,
       annual},
      // A slice selected in two regions counts twice per region and once in all regions.
      {false,
       {{"R1", {"ANNUAL", "S"}}, {"R2", {"S"}}, {"_GLOBAL", {"S"}}},
       std::string(kHeader) + "    1 Annual TimeSlice(s) - Deletion not allowed\r\n    2 Seasonal TimeSlice(s)\r\n" +
           perRegion + kWarning + kQuestion,
       confirm},
      {true,
       {{"R1", {"S", "WK"}}, {"R2", {"S"}}},
       std::string(kHeaderAll) + "    1 Seasonal TimeSlice(s)\r\n    1 Weekly TimeSlice(s)\r\n" + allRegions +
           kWarning + kQuestionAll,
       confirmAll},
      // Only Day-Night slices: no warning.
      {false, {{"R1", {"D"}}}, std::string(kHeader) + "    1 Day-Night TimeSlice(s)\r\n" + perRegion + kQuestion,
       confirm},
  };
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const Case& c : cases) {
    // Drops the preceding case's message, so that exactly one is expected each time.
    prompt.Clear();
    const bool asked = c.title == confirm || c.title == confirmAll;
    // Cancelling every question keeps the tables unchanged, which lets the one digest taken before
    // the loop serve all cases.
    prompt.Press(asked ? ui::Answer::Cancel : ui::Answer::OK);
    EXPECT_FALSE(Delete(c.allRegions, c.selection)) << c.text;
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const ui::Message& shown = prompt.Messages()[0];
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.buttons, asked ? ui::Buttons::OKCancel : ui::Buttons::OK) << c.text;
    EXPECT_EQ(shown.icon, asked ? ui::Icon::Exclamation : ui::Icon::Information) << c.text;
    // Button 2 of OK and Cancel is Cancel, so pressing Enter does not delete.
    if (asked) EXPECT_EQ(shown.defaultButton, 2);
  }
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(TimeSliceDeletionConfirmations, PerRegionKeepsAnnualAndWhatAnotherRegionHolds) {
  prompt.Press(ui::Answer::OK);
  // ANNUAL and the _GLOBAL entries are passed over without stopping the rest: only S in R1 is
  // deleted.
  ASSERT_TRUE(Delete(false, {{"R1", {"ANNUAL", "S"}}, {"_GLOBAL", {"S", "W"}}}));
  EXPECT_EQ(Slices("R1"), (Names{"ANNUAL", "D", "W", "WK"}));
  // WK is still a slice of R1 but has lost its parent row, which named S. This is the state the
  // warning announces.
  EXPECT_EQ(Rows("R1"), (Names{"G_YRFR ANNUAL - 1", "TS_PARENT D WK 1", "TS_PARENT W ANNUAL 1"}));
  EXPECT_EQ(Column("SELECT COUNT(*) FROM tblCasesItems WHERE Item = 'S'"), Names{"0"});
  // R2 keeps S, so _GLOBAL keeps it, and W was protected there.
  EXPECT_EQ(Slices("_GLOBAL"), (Names{"D", "S", "W", "WK"}));
  EXPECT_EQ(Slices("R2"), (Names{"ANNUAL", "D", "S", "W", "WK"}));

  // R2 was the last region holding S, so this deletion also takes S and its order row out of
  // _GLOBAL.
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(Delete(false, {{"R2", {"S"}}}));
  EXPECT_EQ(Slices("_GLOBAL"), (Names{"D", "W", "WK"}));
  EXPECT_EQ(Rows("_GLOBAL"), (Names{"TS_ORD_DAYNITE D - 1", "TS_ORD_SEASON W - 1", "TS_ORD_WEEKLY WK - 1"}));
}

TEST_F(TimeSliceDeletionConfirmations, InAllRegionsTheNamesGoEverywhere) {
  prompt.Press(ui::Answer::OK);
  // The region in the selection only supplies the name: W chosen in R1 is deleted in R2 as well,
  // and ANNUAL stays in both.
  ASSERT_TRUE(Delete(true, {{"R1", {"ANNUAL", "W"}}}));
  for (const char* region : {"R1", "R2"}) EXPECT_EQ(Slices(region), (Names{"ANNUAL", "D", "S", "WK"})) << region;
  EXPECT_EQ(Slices("_GLOBAL"), (Names{"D", "S", "WK"}));
  // S has moved up from position 2 to 1 in the place of W.
  EXPECT_EQ(Rows("_GLOBAL"), (Names{"TS_ORD_DAYNITE D - 1", "TS_ORD_SEASON S - 1", "TS_ORD_WEEKLY WK - 1"}));
}

TEST_F(TimeSliceDeletionConfirmations, AFailedStepUndoesEverything) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Only R1's S has a case row, so the trigger fires for that region alone, yet the deletion in R2
  // must be undone too.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE DELETE ON tblCasesItems BEGIN SELECT RAISE(ABORT, 'planted'); END");
  // The first OK confirms the question, the second closes the error message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(Delete(false, {{"R1", {"S"}}, {"R2", {"S"}}}));
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_NE(prompt.Texts()[1].find("tblCasesItems"), std::string::npos) << prompt.Texts()[1];
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

}  // namespace
