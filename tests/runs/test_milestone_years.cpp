/*
 * Checks how milestone years are computed, stored, read back and saved, and how the base year is
 * found. An entry is twelve digits: milestone year, begin year and end year, four digits each. A
 * case without rows of its own falls back on the default, and a default not yet stored is computed
 * from the results years and then stored, so later calls read it. Messages go to the prompt of the
 * model, where an answer is queued before the call that needs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "milestone_test_model.h"
#include "platform/dao/recordset.h"
#include "runs/milestone_years.h"
#include "runs/run_model_values.h"

namespace {

using List = std::vector<std::string>;
using runstest::OpenModel;

// Laid out like a year entry: 9901 in the place of the milestone year, zeros for begin and end. A
// computed default carries it as its last entry.
const std::string kHalfwayOption = "990100000000";

TEST(MilestoneYears, TheDefaultIsComputedFromTheResultsYearsOnceAndStored) {
  struct Case {
    std::vector<std::int32_t> years;
    List expected;
  };
  // A period ends at the midpoint to the next year, rounded down, and the next one begins a year
  // later: (2005 + 2010) / 2 gives 2007, so 2010 begins in 2008. At both ends the neighbouring gap
  // is carried on: 2000 before 2010 begins in 1996, as if 1990 came before it. A lone year gets
  // the period that a gap of ten years would give.
  const Case cases[] = {
      {{2005, 2010, 2015, 2020}, {"200520032007", "201020082012", "201520132017", "202020182022", kHalfwayOption}},
      {{2000, 2010}, {"200019962005", "201020062015", kHalfwayOption}},
      {{2010}, {"201020062015", kHalfwayOption}},
  };
  for (const Case& c : cases) {
    OpenModel model(c.years);
    EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), c.expected);
    EXPECT_EQ(model.StoredDefault(), c.expected);
    // Once stored, the default is read, not computed: other results years change nothing.
    model.SetResultsYears({1990});
    EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), c.expected);
  }
}

// 16000 + 17000 is 33000, above the 16-bit limit of 32767, so the midpoint cannot be formed. The
// caller gets an empty list, and nothing half computed may be stored.
TEST(MilestoneYears, ADefaultThatCannotBeComputedIsReportedAndNotStored) {
  struct Case {
    std::vector<std::int32_t> years;
    std::string message;
  };
  const Case cases[] = {
      // The sum of two years leaves the 16-bit range.
      {{16000, 17000}, "Unexpected error in modRunModelUtils::GetDefaultMilestoneYearsBandE: 6 Overflow\n"
                       "Please contact Veltrane!"},
  };
  for (const Case& c : cases) {
    OpenModel model(c.years);
    model.prompt.Press(ui::Answer::OK);
    EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), List{});
    ASSERT_EQ(model.prompt.Messages().size(), 1u);
    EXPECT_EQ(model.prompt.Messages()[0].text, c.message);
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(model.StoredDefault(), List{});
  }
}

TEST(MilestoneYears, WithoutResultsYearsThereIsNoDefaultAndNoError) {
  OpenModel model(std::vector<std::int32_t>{});
  EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), List{});
  // The empty list is also what a failed computation returns; the missing message is what tells
  // the two apart.
  EXPECT_EQ(model.prompt.Messages().size(), 0u);
  EXPECT_EQ(model.StoredDefault(), List{});
}

TEST(MilestoneYears, ACaseHasItsOwnRowsInYearOrderElseTheDefault) {
  OpenModel model;
  model.Db().Execute(
      "INSERT INTO tblCases (CaseName, Description, ModelDesc) VALUES ('OWN', 'own', 'Standard TIMES'), "
      "('NONE', 'none', 'Standard TIMES')");
  // The rows go in out of order, 9902 first and 2020 before 2010, so the order of the result
  // cannot come from the order of insertion.
  model.Db().Execute(
      "INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES "
      "('OWN', '9902', '0000', '0000'), ('OWN', '2020', '2016', '2024'), ('OWN', '2010', '2006', '2015')");

  EXPECT_EQ(modRunModelUtils::GetMilestoneYearsBandE(model.prompt, model.Model(), "OWN"), (List{"201020062015", "202020162024", "990200000000"}));
  const List fallback = modRunModelUtils::GetMilestoneYearsBandE(model.prompt, model.Model(), "NONE");
  EXPECT_EQ(fallback, modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()));
  EXPECT_EQ(fallback.back(), kHalfwayOption);
}

TEST(MilestoneYears, ASavedDefaultReadsBackUnchanged) {
  OpenModel model;
  const List list = {"200520002009", "201020102019", "202020202029", "990300000000"};
  EXPECT_TRUE(modRunModelUtils::SaveDefaultMilestoneYearsBandE(model.prompt, model.Db(), list));
  EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), list);
  // Two entries after four: rows left over from the longer list would show up here.
  const List shorter = {"201520132017", "990200000000"};
  EXPECT_TRUE(modRunModelUtils::SaveDefaultMilestoneYearsBandE(model.prompt, model.Db(), shorter));
  EXPECT_EQ(modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()), shorter);
}

TEST(MilestoneYears, AFailingSaveIsToldOnceAndKeepsTheOldDefault) {
  OpenModel model;
  const List old = {"200520032007", "201020082012", kHalfwayOption};
  // Saved before the trigger exists, since the trigger would stop this save at its third row too.
  // The old default has three rows, so the count can only be 2 at an insert once the old rows are
  // deleted; the failure thus strikes after the delete, and the save must bring them back.
  ASSERT_TRUE(modRunModelUtils::SaveDefaultMilestoneYearsBandE(model.prompt, model.Db(), old));
  // The third row of a save fails.
  model.Db().Execute(
      "CREATE TRIGGER PlantedFailure BEFORE INSERT ON tblDefaultMilestoneYears "
      "WHEN (SELECT count(*) FROM tblDefaultMilestoneYears) = 2 BEGIN SELECT RAISE(ABORT, 'planted'); END");

  model.prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::SaveDefaultMilestoneYearsBandE(model.prompt, model.Db(), 
      {"200520002009", "201020102019", "202020202029", "990300000000"}));
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  // Only the start and the end of the message are compared, because the database's own error text
  // stands between them.
  EXPECT_EQ(model.prompt.Messages()[0].text.rfind("Unexpected error in modRunModelUtils::SaveDefaultMilestoneYearsBandE: ", 0),
            0u);
  EXPECT_NE(model.prompt.Messages()[0].text.find("\nPlease contact Veltrane!"), std::string::npos);
  EXPECT_EQ(model.StoredDefault(), old);
}

// REGION2 is inserted before REGION1, yet 2005 of REGION1 is the answer, so the order of the
// regions decides and not that of the rows. A missing row and a Null value both give 2000 but
// differ in message and title.
TEST(BaseYear, TheFirstRegionsValueElseTwoThousandWithItsMessage) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, dao::Value>> rows;  // region, value
    std::string value;
    std::string message;
    std::string title;
  };
  const Case cases[] = {
      {"two regions", {{"REGION2", 2010}, {"REGION1", 2005}}, "2005", "", ""},
      {"no row", {}, "2000",
       "No G_DYEAR parameter instance is specified in the BASE scenario. The default G_DYEAR value of 2000 will be "
       "assumed.\n\nYou should specify a G_DYEAR parameter instance in the BASE scenario.",
       "No G_DYEAR Parameter Instance"},
      {"a Null value", {{"REGION1", dao::Value::Null()}}, "2000",
       "G_DYEAR parameter instance is specified in the BASE scenario, but the G_DYEAR value is null. The default "
       "G_DYEAR value of 2000 will be assumed.\n\nYou should specify the appropriate value for G_DYEAR.",
       "Null G_DYEAR Value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel model;
    model.Db().Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES "
                       "('@', 'REGION2', 'REGION2', 3)");
    for (const auto& [region, value] : c.rows)
      model.Db().Execute(
          "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
          "Parameter, Value) VALUES (?, '-', '-', '-', '-', '-', '-', '-', 'BASE', 'G_DYEAR', ?)",
          {region, value});
    // An answer is queued only where a message is expected.
    if (!c.message.empty()) model.prompt.Press(ui::Answer::OK);
    EXPECT_EQ(modRunModelUtils::GetG_DYEARValue(model.prompt, model.Db()), c.value);
    if (c.message.empty()) continue;
    ASSERT_EQ(model.prompt.Messages().size(), 1u);
    EXPECT_EQ(model.prompt.Messages()[0].text, c.message);
    EXPECT_EQ(model.prompt.Messages()[0].title, c.title);
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Information);
  }
}

}  // namespace
