// A model folder as another front end writes it, without milestonyr.dd, whose seasons are not in
// alphabetical order and whose periods are not the computed ones, made into a database and given
// its run files: the run lists the model's time slices in its order and runs its periods.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }

// Two seasons, WIN before SUM; milestone years 2005 and 2010 with B 2003 and 2008.
constexpr const char* kBase = R"($ONEMPTY
$ONEPS
$ONWARNING
SET ALL_REG
/
'REG1'
/;
SET REG
/
'REG1' 'REG1'
/;
SET CUR
/
'MEUR'
/;
SET DATAYEAR
/
2005 '2005'
2010 '2010'
/;
SET TS_GROUP
/
'REG1'.ANNUAL.ANNUAL
'REG1'.SEASON.WIN
'REG1'.SEASON.SUM
/;
SET TS_MAP
/
'REG1'.ANNUAL.WIN
'REG1'.ANNUAL.SUM
/;
SET UNITS_COM
/
'PJ'
/;
SET UNITS_ACT
/
'PJ'
/;
SET UNITS_CAP
/
'GW'
/;
SET UNITS_MONY
/
'MEUR'
/;
SET COM
/
'ELC'
/;
SET COM_TMAP
/
'REG1'.'NRG'.'ELC'
/;
SET COM_UNIT
/
'REG1'.'ELC'.'PJ'
/;
SET PRC
/
'PP'
/;
SET PRC_MAP
/
'REG1'.'ELE'.'PP'
/;
SET PRC_TSL
/
'REG1'.'PP'.SEASON
/;
SET PRC_ACTUNT
/
'REG1'.'PP'.'ELC'.'PJ'
/;
SET TOP
/
'REG1'.'PP'.'ELC'.OUT
/;
PARAMETER
G_YRFR ' '/
'REG1'.WIN 0.4166666666666667
'REG1'.SUM 0.5833333333333333
/;
PARAMETER
NCAP_COST ' '/
'REG1'.2005.'PP'.'MEUR' 1234.56789012345
/;
PARAMETER
B ' '/
2005 2003
2010 2008
/;
PARAMETER
E ' '/
2005 2007
2010 2014
/;
)";

TEST(ImportedModelCalendar, TheRunHasTheModelsTimeSlicesAndPeriods) {
  testsupport::TempDir work;
  const fs::path model = work.Path() / "model";
  fs::create_directories(model);
  testsupport::WriteFile(model / "base.dd", kBase);
  testsupport::WriteFile(model / "ts.dd", "SET ALL_TS\n/\nANNUAL\nWIN\nSUM\n/;\n");
  const std::string home = "ZORVEL_HOME='" + (work.Path() / "root").string() + "' ";
  const std::string database = work.File("model.mdb");

  const auto made = testsupport::RunCommand(home + BuildDir() + "/bin/zor_ddimport newdb '" + database + "' '" +
                                            model.string() + "' 2>&1");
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
