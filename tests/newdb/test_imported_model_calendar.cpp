// A model folder as another front end writes it, without milestonyr.dd, whose seasons are not in
// alphabetical order and whose periods are not the computed ones, made into a database and given
// its run files: the run lists the model's time slices in its order and runs its periods.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "small_model.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }

TEST(ImportedModelCalendar, TheRunHasTheModelsTimeSlicesAndPeriods) {
  testsupport::TempDir work;
  const fs::path model = work.Path() / "model";
  newdbtest::WriteSmallModel(model);
  const std::string home = "ZORVEL_HOME='" + (work.Path() / "root").string() + "' ";
  const std::string database = work.File("model.mdb");

  const auto made = newdbtest::DdImport(work.Path() / "root", "newdb '" + database + "' '" + model.string() + "'");
  ASSERT_EQ(made.code, 0) << made.out;
  const auto files = testsupport::RunCommand(home + BuildDir() + "/tools/xchg/xchg '" + database +
                                             "' run-files RUN --scenarios BASE --milestones default --in-place 2>&1");
  ASSERT_EQ(files.code, 0) << files.out;

  const fs::path gamsWork = work.Path() / "root" / "Gams_WrkTI";
  EXPECT_EQ(testsupport::ReadFile(gamsWork / "RUN_TS.DDS"), "SET ALL_TS /\r\n  'ANNUAL'\r\n  'WIN'\r\n  'SUM'\r\n/;\r\n");
  const std::string control = testsupport::ReadFile(gamsWork / "RUN.GEN");
  for (const char* line : {"SET MILESTONYR / 2005, 2010 /;", "PARAMETER B / 2005 2003, 2010 2008 /;",
                           "PARAMETER E / 2005 2007, 2010 2014 /;"})
    EXPECT_NE(control.find(line), std::string::npos) << line << "\n" << control;
  EXPECT_NE(testsupport::ReadFile(gamsWork / "BASE+REG1.DD").find(" 1234.56789012345"), std::string::npos);
}

}  // namespace
