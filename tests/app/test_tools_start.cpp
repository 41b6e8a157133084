// The headless tools as a user starts them: from a fresh home, without the build's environment, each
// of their simplest commands starts with no model open and ends without an error.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/environment.h"
#include "support/temp_dir.h"

namespace {

struct ToolCase {
  const char* name;
  std::string command;  // after the build folder; DEMO, HOME and WORK stand for their paths
  std::string expected;  // a line the output holds
};

std::string Replaced(std::string text, const std::string& word, const std::string& by) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
    text.replace(at, word.size(), by);
  return text;
}

TEST(ToolsStart, EachToolStartsWithNoModelOpenAndEndsWithoutAnError) {
  const ToolCase cases[] = {
      {"xchg export-units", "/tools/xchg/xchg DEMO export-units WORK/units.UNT", "outcome: complete"},
      {"xchg fuzz --list", "/tools/xchg/xchg fuzz --list", "sections"},
      {"zor_ddimport convert", "/bin/zor_ddimport convert SOURCE/tests/runs/dd_golden/worked_ts.dd WORK/ts.IMP",
       "SYMBOL\tREAD\tWRITTEN\tNOT HELD"},
      {"dbinfo", "/tools/dbinfo/dbinfo DEMO", "ModelDatabase                   open"},
      {"formview --list", "/tools/formview/formview --list", "frmZorUpdate"},
  };
  for (const ToolCase& tool : cases) {
    SCOPED_TRACE(tool.name);
    testsupport::TempDir home;
    std::string command = testsupport::BuildFolder() + tool.command;
    command = Replaced(command, "DEMO", testsupport::BuildFolder() + "/bin/DemoModel.mdb");
    command = Replaced(command, "SOURCE", testsupport::SourceFolder());
    command = Replaced(command, "WORK", home.Path().string());
    // A user's environment: a home of their own, no build folder named, no program folder chosen.
    const testsupport::CommandOutput run = testsupport::RunCommand(
        "cd '" + home.Path().string() + "' && env -u ZORVEL_BUILD_DIR -u ZORVEL_HOME HOME='" + home.Path().string() +
        "' XDG_CONFIG_HOME='" + home.File("config") + "' XDG_DATA_HOME='" + home.File("data") +
        "' QT_QPA_PLATFORM=offscreen timeout 120 " + command + " 2>&1");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(tool.expected), std::string::npos) << run.out;
    for (const char* fault : {"rror", "arning", "Object variable", "QCoreApplication", "could not"})
      EXPECT_EQ(run.out.find(fault), std::string::npos) << fault << " in:\n" << run.out;
  }
}

}  // namespace
