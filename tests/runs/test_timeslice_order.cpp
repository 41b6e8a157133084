/*
 * Checks how the time slices of a level are ordered, written to the ALL_TS set file and saved
 * back. Tests plant rows in tblTIDDATA, where Parameter names the level, Item5 the slice and Value
 * its position, and then read the order through the builder, the file or the table. Saving is
 * judged by its return value, the messages shown and the positions left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runs/timeslice_order.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;
// A slice and its position in its level.
using Positions = std::vector<std::pair<std::string, int>>;

class TimeSliceOrder : public ::testing::Test {
 protected:
  // Goes through the pointer on each call, so a test that replaces the model reaches the new
  // database; a reference kept from before the replacement would dangle.
  dao::Database& Db() { return model->Db(); }

  void AddOrderRows(const std::string& level, const Positions& positions) {
    // Positions go in exactly as given, so a test can plant ties and gaps.
    for (const auto& [slice, position] : positions)
      Db().Execute(
          "INSERT INTO tblTIDDATA (Region, Item5, ScenarioName, Parameter, Value) VALUES ('_GLOBAL', ?, 'BASE', ?, ?)",
          {slice, level, position});
  }
  Positions PositionsOf(const std::string& level) {
    Positions positions;
    // Sorted by slice name, not by position, so an expected list reads A, B, C whatever their
    // places are.
    for (const auto& row : testsupport::QueryRows(Db(),
                                                  "SELECT Item5, CAST(Value AS INTEGER) FROM tblTIDDATA WHERE "
                                                  "Region = '_GLOBAL' AND Parameter = ? ORDER BY Item5",
                                                  {level}))
      positions.emplace_back(row[0], std::stoi(row[1]));
    return positions;
  }

  std::string AllTsFile() {
    // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(modRunModelUtils::CreateTIMES_ALL_TS_DDSFile(prompt, Db(), dir.File("RUN1_TS.DDS"), "RUN1"));
    return testsupport::ReadFile(dir.File("RUN1_TS.DDS"));
  }

  std::unique_ptr<testsupport::HandedModel> model = std::make_unique<testsupport::HandedModel>();
  testsupport::TempDir dir;
  testsupport::StrictPrompt prompt;
};

TEST_F(TimeSliceOrder, TheFileListsEachLevelInItsOrder) {
  struct Case {
    const char* what;
    Positions season, weekly, dayNite;
    const char* slices;  // the member lines after 'ANNUAL'
  };
  // NEW is planted first with 9999 but comes out behind S at 1 and W at 2, so the position
  // decides, not the order of insertion. W and S share position 1 and come out as S, W.
  const Case cases[] = {
      {"no slice at all", {}, {}, {}, ""},
      {"a slice not yet renumbered comes last", {{"NEW", 9999}, {"S", 1}, {"W", 2}}, {}, {}, "  'S'\r\n  'W'\r\n  'NEW'\r\n"},
      {"equal positions by name", {{"W", 1}, {"S", 1}}, {}, {}, "  'S'\r\n  'W'\r\n"},
      {"levels seasonal, weekly, day-night", {{"S", 7}}, {{"WD", 1}}, {{"SD", 1}, {"SN", 2}},
       "  'S'\r\n  'WD'\r\n  'SD'\r\n  'SN'\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database, so a slice of the case before would otherwise turn up in this
    // case's file.
    Db().Execute("DELETE FROM tblTIDDATA WHERE Parameter LIKE 'TS_ORD_*'");
    // The levels are added in another order than the file lists them, so an order taken from
    // insertion would not pass.
    AddOrderRows("TS_ORD_DAYNITE", c.dayNite);
    AddOrderRows("TS_ORD_SEASON", c.season);
    AddOrderRows("TS_ORD_WEEKLY", c.weekly);
    EXPECT_EQ(AllTsFile(), std::string("SET ALL_TS /\r\n  'ANNUAL'\r\n") + c.slices + "/;\r\n");
  }
}

TEST_F(TimeSliceOrder, TheDemonstrationModelsSeasons) {
  model = std::make_unique<testsupport::HandedModel>(
      dao::Database::Open(testsupport::BuiltDatabaseFile("DemoModel.mdb"), dao::OpenMode::ReadOnly));
  EXPECT_EQ(modRunModelUtils::BuildOrderedTimeSliceCollection(prompt, Db(), "TS_ORD_SEASON"), (Names{"S", "W"}));
  EXPECT_EQ(AllTsFile(), "SET ALL_TS /\r\n  'ANNUAL'\r\n  'S'\r\n  'W'\r\n/;\r\n");
}

TEST_F(TimeSliceOrder, AnotherParameterIsALogicError) {
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_EQ(modRunModelUtils::BuildOrderedTimeSliceCollection(prompt, Db(), "G_YRFR"), Names{});
  // This name differs from TS_ORD_SEASON in case alone, so the check of the parameter is
  // case-sensitive.
  EXPECT_FALSE(modRunModelUtils::SaveOrderedTimeSliceCollection(prompt, Db(), {"S"}, "ts_ord_season"));
  EXPECT_EQ(prompt.Texts(),
            (Names{"Logic error!! modRunModelUtils::BuildOrderedTimeSliceCollection has been called with "
                   "strTS_ORD_Parameter = G_YRFR.\nPlease contact Veltrane!",
                   "Logic error!! modRunModelUtils::SaveOrderedTimeSliceCollection has been called with "
                   "strTS_ORD_Parameter = ts_ord_season.\nPlease contact Veltrane!"}));
}

TEST_F(TimeSliceOrder, SavingGivesEachListedSliceItsPlace) {
  AddOrderRows("TS_ORD_SEASON", {{"A", 9999}, {"B", 1}, {"C", 2}});
  // X has no row but still uses up place 2, so B moves to 3. C is not in the list and keeps its 2,
  // and no row is added for X.
  EXPECT_TRUE(modRunModelUtils::SaveOrderedTimeSliceCollection(prompt, Db(), {"A", "X", "B"}, "TS_ORD_SEASON"));
  EXPECT_EQ(PositionsOf("TS_ORD_SEASON"), (Positions{{"A", 1}, {"B", 3}, {"C", 2}}));

  EXPECT_FALSE(modRunModelUtils::SaveOrderedTimeSliceCollection(prompt, Db(), {}, "TS_ORD_SEASON"));
  EXPECT_EQ(PositionsOf("TS_ORD_SEASON"), (Positions{{"A", 1}, {"B", 3}, {"C", 2}}));
}

TEST_F(TimeSliceOrder, AFailedSaveLeavesTheLevelAsItWas) {
  AddOrderRows("TS_ORD_WEEKLY", {{"A", 1}, {"B", 2}});
  // B comes first in the list and may already have its new place 1 when the trigger stops the
  // update of A. Finding B still at 2 afterwards shows that the save takes effect as a whole or
  // not at all.
  Db().Execute(
      "CREATE TRIGGER planted BEFORE UPDATE ON tblTIDDATA WHEN NEW.Item5 = 'A' "
      "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::SaveOrderedTimeSliceCollection(prompt, Db(), {"B", "A"}, "TS_ORD_WEEKLY"));
  EXPECT_EQ(prompt.Texts(), Names{"Unexpected error in modRunModelUtils::SaveOrderedTimeSliceCollection 3317 "
                                  "planted failure.\nPlease contact Veltrane!"});
  EXPECT_EQ(PositionsOf("TS_ORD_WEEKLY"), (Positions{{"A", 1}, {"B", 2}}));
}

}  // namespace
