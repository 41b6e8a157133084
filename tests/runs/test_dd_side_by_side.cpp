#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "dd_run_state.h"
#include "newdb/demo_models.h"
#include "regions/region_lists.h"
#include "support/command_output.h"
#include "support/temp_dir.h"
#include "runs/dd_driver.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Three regions and three scenarios. Each region file has a row it writes, a row it hands on to the
// trade file (its process is declared in S1 only) and a row whose bound type TIMES does not know,
// which its warning names: the files tell in the order they are written one at a time.
class DdSideBySide : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R2").Region("R3").Scenario("S1").Scenario("S2");
    for (const std::string region : {"REGION1", "R2", "R3"}) {
      model.Item(region, "T", "P", 1).Item(region, "T", "LATE", 1, "", "S1");
      for (const std::string scenario : {"BASE", "S1", "S2"}) {
        model.TimeIndependent({.region = region, .parameter = "PRC_CAPACT", .items = {"P"}, .scenario = scenario},
                              scenario == "BASE" ? 1.0 : 2.0);
        model.TimeIndependent({.region = region, .parameter = "PRC_CAPACT", .items = {"LATE"}, .scenario = scenario},
                              3.0);
        model.TimeSeries(
            {.region = region, .parameter = "ACT_BND", .items = {"P", "-", "-", "ANNUAL", "-", "N"}, .scenario = scenario},
            {100.0});
      }
    }
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, opened->Model());
    prompt.OnUnexpected([](const std::string&) {});
  }

  // Writes the run's files `jobs` at a time into an emptied work folder; its messages, the root
  // named ROOT.
  bool Write(int jobs) {
    for (const std::string& name : testsupport::FilesIn(root.GamsWork()))
      if (name != core::kGamsSaveSubfolder) fs::remove_all(root.GamsWork() / name);
    return WriteAgain(jobs);
  }

  bool WriteAgain(int jobs) {
    settings.RunFiles.Jobs = jobs;
    const size_t before = prompt.Texts().size();
    const bool written = modRunModelUtils::CreateDDSFilesNew(
        prompt, opened->Model(), settings, false,
        {{"RUN", false, "Run", "BASE+S1+S2", {"REGION1", "R2", "R3"}}}, {}, nullptr);
    told.assign(prompt.Texts().begin() + static_cast<std::ptrdiff_t>(before), prompt.Texts().end());
    for (std::string& text : told) text = modUtilities::ReplaceAll(text, root.Root().string(), "ROOT");
    return written;
  }

  // The files of the work folder and their bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : testsupport::FilesIn(root.GamsWork()))
      if (name != core::kGamsSaveSubfolder) files[name] = testsupport::ReadFile(root.GamsWork() / name);
    return files;
  }

  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  ui::ScriptedPrompt prompt;
  Names told;
};

TEST_F(DdSideBySide, FilesAndMessagesAreThoseOfOneAtATime) {
  ASSERT_TRUE(Write(1));
  const std::map<std::string, std::string> files = Files();
  const Names messages = told;
  ASSERT_GE(messages.size(), 9u);  // a warning of each region file at least
  EXPECT_NE(files.at("S1+R2.DDS").find("'LATE'"), std::string::npos);
  for (const int jobs : {2, 3, 0}) {
    ASSERT_TRUE(Write(jobs)) << jobs;
    EXPECT_EQ(Files(), files) << jobs;
    EXPECT_EQ(told, messages) << jobs;
  }
}

// A file that fails stops the others and is named; no file is left half written, and the next run
// writes them all.
TEST_F(DdSideBySide, AFailedFileStopsTheOthersAndTheNextRunWritesThemAll) {
  ASSERT_TRUE(Write(1));
  const std::map<std::string, std::string> files = Files();
  for (const auto& [name, bytes] : files) fs::remove(root.GamsWork() / name);
  fs::create_directory(root.GamsWork() / "S1+R2.DDS");  // no file can take its name

  EXPECT_FALSE(WriteAgain(3));
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(told.back().starts_with("Unexpected error in modRunModelUtils::CreateSingleDDSFile 75 "))
      << told.back();
  EXPECT_NE(told.back().find("S1+R2.DDS"), std::string::npos) << told.back();
  fs::remove(root.GamsWork() / "S1+R2.DDS");
  for (const auto& [name, bytes] : Files()) {  // no part file either
    ASSERT_TRUE(files.contains(name)) << name;
    EXPECT_EQ(bytes, files.at(name)) << name;
  }

  ASSERT_TRUE(WriteAgain(3));
  EXPECT_EQ(Files(), files);
}

// The DemoS models, made with `zor_ddimport newdb`: the files of a run of BASE and every scenario in
// every region, and what it tells, as one at a time.
class DemoModelSideBySide : public ::testing::TestWithParam<std::string> {};

TEST_P(DemoModelSideBySide, FilesAndMessagesAreThoseOfOneAtATime) {
  const fs::path folder = newdbtest::ModelsFolder() / GetParam();
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  testsupport::TempDir work;
  const fs::path target = work.Path() / "model.mdb";
  const auto made = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport newdb '" +
                                            target.string() + "' '" + folder.string() + "' 2>&1");
  ASSERT_EQ(made.code, 0) << made.out;
  testsupport::HandedModel opened(dao::Database::Open(target.string()));
  ui::ScriptedPrompt prompt;
  prompt.OnUnexpected([](const std::string&) {});
  ddtest::SetUpDemoForRuns(prompt, opened.Model());
  std::string scenarios = "BASE";
  for (dao::Reader rows = opened.Db().OpenReader(
           "SELECT ScenarioName FROM tblScenarios WHERE ScenarioName NOT IN ('BASE', '_DELETED') ORDER BY ScenarioName");
       rows.Next();)
    scenarios += "+" + std::string(rows.GetText(0));
  const runs::DdRun run{"ALL", false, "All", scenarios, modMultiRegion::GetInternalRegions(opened.Model(), true)};
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);

  std::map<std::string, std::string> files[2];
  Names told[2];
  for (const int jobs : {1, 4}) {
    for (const std::string& name : testsupport::FilesIn(root.GamsWork()))
      if (name != core::kGamsSaveSubfolder) fs::remove_all(root.GamsWork() / name);
    settings.RunFiles.Jobs = jobs;
    const size_t before = prompt.Texts().size();
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, opened.Model(), settings, false, {run}, {}, nullptr));
    const size_t n = jobs == 1 ? 0 : 1;
    told[n].assign(prompt.Texts().begin() + static_cast<std::ptrdiff_t>(before), prompt.Texts().end());
    for (const std::string& name : testsupport::FilesIn(root.GamsWork()))
      if (name != core::kGamsSaveSubfolder) files[n][name] = testsupport::ReadFile(root.GamsWork() / name);
  }
  EXPECT_GT(files[0].size(), 3u);
  EXPECT_EQ(files[1], files[0]);
  EXPECT_EQ(told[1], told[0]);
}

INSTANTIATE_TEST_SUITE_P(Models, DemoModelSideBySide, ::testing::ValuesIn(newdbtest::kDemoModels),
                         [](const auto& info) { return newdbtest::ModelTestName(info.param); });

}  // namespace
