// A converted data dictionary imports through the headless driver: DemoS_001's base.dd and then
// its syssettings.dd, each as its units settings file and then its scenario file, into BASE of a
// database made from the template with the model's data years.

#include <filesystem>

#include "creation_test.h"
#include "support/command_output.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;

using ToolRun = testsupport::CommandOutput;

ToolRun RunTool(const std::string& command) { return testsupport::RunCommand(command + " 2>&1"); }

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }

fs::path ModelFolder() { return fs::path(testsupport::SourceFolder()) / ".." / "shared" / "data" / "dd" / "DemoS_001"; }

class DdImportDriver : public newdbtest::CreationTest {};

TEST_F(DdImportDriver, DemoS_001ImportsWithoutABadRecord) {
  if (!fs::exists(ModelFolder())) GTEST_SKIP() << "The demonstration model is not at " << ModelFolder();
  auto creation = Creation();
  creation->SetMilestoneYears({"2005", "2006"});
  creation->SetMilestoneYearsResults({"2005", "2006"});
  creation->SetCreateInitialRegion(false);
  prompt.Press(ui::Answer::OK);
  creation->CreateDatabase();
  prompt.Clear();

  const std::string xchg = BuildDir() + "/tools/xchg/xchg " + Target();
  for (const std::string dd : {"base", "syssettings"}) {
    SCOPED_TRACE(dd);
    const std::string imp = root.File(dd + ".imp");
    const ToolRun converted =
        RunTool(BuildDir() + "/bin/zor_ddimport convert " + (ModelFolder() / (dd + ".dd")).string() + " " + imp);
    ASSERT_EQ(converted.code, 0) << converted.out;
    const ToolRun units = RunTool(xchg + " import-units " + root.File(dd + ".UNT") + " --in-place");
    EXPECT_EQ(units.code, 0) << units.out;
    // The system settings carry no data years: yes to importing their fewer periods.
    const ToolRun imported = RunTool(xchg + " import-scenario " + imp + " --scenario BASE --layout old "
                                     "--regions-from-first-line --no-description-question --in-place" +
                                     (dd == "syssettings" ? " --answers yes" : ""));
    EXPECT_EQ(imported.code, 0) << imported.out;
    EXPECT_NE(imported.out.find("\nbad: 0\n"), std::string::npos) << imported.out;
  }
}

}  // namespace
