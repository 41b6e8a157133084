// Every data dictionary file of the demonstration models, converted, imports through the headless
// driver without a bad record: base.dd and then syssettings.dd, each as its units settings file and
// then its scenario file, into BASE of a database made from the template of the model's item width
// with its data years; every other file into a scenario of its own. The system settings come last:
// DemoS_012's name a process that only one of its scenario files declares.
//
// One model per ctest entry (the entries run in parallel): --gtest_filter=*/<model>*.

#include <algorithm>
#include <filesystem>

#include "creation_test.h"
#include "demo_models.h"
#include "newdb/dd_reader.h"
#include "support/command_output.h"

namespace {

namespace fs = std::filesystem;
using newdbtest::ModelsFolder;
using newdbtest::ScenarioFiles;

using ToolRun = testsupport::CommandOutput;

ToolRun RunTool(const std::string& command) { return testsupport::RunCommand(command + " 2>&1"); }

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The members of a set of the file, as the database's year texts.
std::vector<std::string> SetMembers(const fs::path& file, const std::string& set) {
  newdb::dd::Data data;
  newdb::dd::ReadFile(file.string(), data);
  std::vector<std::string> members;
  if (const newdb::dd::Symbol* symbol = data.Find(set))
    for (const auto& entry : symbol->Entries()) members.push_back(entry.labels.at(0));
  return members;
}

struct Model {
  std::string folder;
  std::string templateFile;  // of the width of the model's longest item name
};

class DdImportDriver : public newdbtest::CreationTest, public ::testing::WithParamInterface<Model> {
 protected:
  // Converts the file with the model's run sets (and, but for the base, the base) as context, and
  // imports its units and then its records into the scenario.
  void Import(const std::string& name, const std::string& scenario, const std::string& options) {
    SCOPED_TRACE(name);
    const std::string imp = root.File(name + ".imp");
    std::string context = " --with " + Quoted(folder / "ts.dd") + " --with " + Quoted(folder / "milestonyr.dd");
    if (name != "base") context += " --with " + Quoted(folder / "base.dd");
    const ToolRun converted = RunTool(BuildDir() + "/bin/zor_ddimport convert " + Quoted(folder / (name + ".dd")) +
                                      " " + Quoted(imp) + context + " --scenario " + scenario + options);
    ASSERT_EQ(converted.code, 0) << converted.out;
    const std::string xchg = BuildDir() + "/tools/xchg/xchg " + Quoted(Target());
    const ToolRun units = RunTool(xchg + " import-units " + Quoted(root.File(name + ".UNT")) + " --in-place");
    EXPECT_EQ(units.code, 0) << units.out;
    // Yes to importing fewer periods than the database has.
    const ToolRun imported = RunTool(xchg + " import-scenario " + Quoted(imp) + " --scenario " + scenario +
                                     " --layout old --regions-from-first-line --no-description-question "
                                     "--in-place --answers yes,yes");
    EXPECT_EQ(imported.code, 0) << imported.out;
    EXPECT_NE(imported.out.find("\nbad: 0\n"), std::string::npos) << imported.out;
  }

  fs::path folder;
};

TEST_P(DdImportDriver, EveryFileImportsWithoutABadRecord) {
  folder = ModelsFolder() / GetParam().folder;
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  auto creation = Creation(GetParam().templateFile);
  creation->SetMilestoneYears(SetMembers(folder / "base.dd", "DATAYEAR"));
  creation->SetMilestoneYearsResults(SetMembers(folder / "milestonyr.dd", "MILESTONYR"));
  creation->SetCreateInitialRegion(false);
  creation->SetScenCaseMaxLen(16);
  prompt.Press(ui::Answer::OK);
  creation->CreateDatabase(prompt, settings.Family);
  prompt.Clear();

  Import("base", "BASE", "");
  for (const std::string& name : ScenarioFiles(folder)) {
    OpenTarget()->Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES (?, ?)",
                          {dao::Value(newdbtest::ScenarioOf(name)), dao::Value("From " + name + ".dd")});
    Import(name, newdbtest::ScenarioOf(name), "");
  }
  Import("syssettings", "BASE", " --merge-values");
}

INSTANTIATE_TEST_SUITE_P(Models, DdImportDriver,
                         ::testing::Values(Model{"DemoS_001", newdbtest::kTemplates[0]},
                                           Model{"DemoS_004", newdbtest::kTemplates[0]},
                                           Model{"DemoS_007-all", newdbtest::kTemplates[1]},
                                           Model{"DemoS_012-all", newdbtest::kTemplates[1]}),
                         [](const auto& info) { return newdbtest::ModelTestName(info.param.folder); });

}  // namespace
