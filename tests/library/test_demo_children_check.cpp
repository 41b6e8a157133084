/*
 * Runs the library check over the demonstration model with its planted children and compares the
 * written log and the six row statuses with kept results. The steps build on each other: the model
 * is opened, its facility tables are filled, the children are planted, and then the check runs
 * over that database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formview/library_children.h"
#include "library/library_check.h"
#include "library/region_facilities.h"
#include "library_model.h"
#include "scripted_check.h"

namespace {

// The check that formview shows: the demonstration model given the facilities and the planted
// children. Its log is kept in tests/library/expected for a reader.
class DemoChildrenCheckTest : public librarytest::LibraryModelTest {};

TEST_F(DemoChildrenCheckTest, ThePlantedChildrenGiveTheKeptLogAndEveryKindOfStatus) {
  Model({.templateFile = "DemoModel.mdb", .years = {}});
  Open();
  prompt.Press(ui::Answer::OK);
  modLibraryUtils::UpdateTablesForLibraryRegionFacilities(prompt, TheModel(), /*timesFamily=*/true);
  formview::PlantLibraryChildren(prompt, Db());

  library::LibraryCheck check;
  // The log carries the time of the run, so a fixed clock lets it match the kept file.
  check.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
  librarytest::ScriptedCheckWindow window;
  window.script = [](library::LibraryCheck& c) { c.cmdUpdate_Click(); };
  // Answers the closing question about seeing the logfile, queued before the run that asks it.
  prompt.Press(ui::Answer::No);
  check.CheckNormally(Subject(&window));

  EXPECT_EQ(librarytest::ReadFile(WorkFile("libcheck.log")), librarytest::ExpectedFile("demo_children_check.log"));
  std::vector<std::string> statuses;
  for (const library::CheckRow& row : check.controls.rows) statuses.push_back(row.status);
  EXPECT_EQ(statuses, (std::vector<std::string>{library::kStatusWarnings, library::kStatusWarnings,
                                                library::kStatusWarnings, library::kStatusErrors,
                                                library::kStatusPassed, library::kStatusPassed}));
}

}  // namespace
