// A scenario whose name holds a quote and a comma, as a scenario file's name may give it: the item
// listing, the data-dictionary files of a case running it and the process topology check find its
// rows exactly as they find them under an ordinary name. And the names that cannot stand in the
// names of a run's files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/topology_check.h"
#include "database/topology_log.h"
#include "dd_run_state.h"
#include "platform/launcher/scripted_launcher.h"
#include "runs/dd_driver.h"
#include "runs/scenario_file_names.h"
#include "scenarios/scenario_dialog.h"
#include "selector/item_list_query.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/query_rows.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOddName = "O'NEIL,X";

// What the three readers find for the selection BASE and `scenario`, the scenario's name written
// back as POLICY so that the finds under two names compare.
struct Finds {
  std::vector<std::string> listed;
  std::map<std::string, std::string> ddFiles;
  std::string topologyLog;
};

// The text with the scenario's name, plain or quoted as SQL text quotes it, written as POLICY.
std::string AsPolicy(std::string text, const std::string& scenario) {
  std::string quoted;
  for (char c : scenario) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  for (const std::string& name : {quoted, scenario})
    for (size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += 6) text.replace(at, name.size(), "POLICY");
  return text;
}

class ScenarioNameCharacters : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    ddtest::SetUpDemoForRuns(prompt, demo.Model());
    // A cost of the wind plant on gas, which its topology does not name.
    demo.Db().Execute(
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "LibraryOperator, HasComment, IEOptCode, T2005) "
        "VALUES ('REGION1', '-', 'PPWIND', 'GAS', '-', 'ANNUAL', '-', '-', 'POLICY', 'FLO_COST', 'N', 0, 0, 1.5)");
  }

  Finds Find(const std::string& scenario) {
    database::OpenModel& openModel = demo.Model();
    const std::vector<std::string> selected{"BASE", scenario};
    Finds finds;
    selector::ItemListInputs list;
    list.component = "T";
    list.clusterItemPos = "1";
    list.dataMode = 2;
    list.itemsDisplayOption = 0;
    list.regions = {"REGION1", "REGION2"};
    list.scenarios = selected;
    const dao::BoundSql listing = selector::ItemListQuery(list);
    for (dao::Reader rows = demo.Db().OpenReader(listing.text, listing.params); rows.Next();)
      finds.listed.push_back(AsPolicy(rows.Get(0).TextOr() + " " + rows.Get("ScenarioName").TextOr(), scenario));

    fs::remove_all(root.GamsWork());
    fs::create_directories(root.GamsSave());
    const runs::DdRun run{"POLICY_RUN", false, "Policy run", "BASE+" + scenario, {"REGION1", "REGION2"}};
    EXPECT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, demo.Model(), settings, false, {run}, {}, nullptr));
    for (const fs::directory_entry& file : fs::directory_iterator(root.GamsWork()))
      if (file.is_regular_file())
        finds.ddFiles[AsPolicy(file.path().filename().string(), scenario)] =
            AsPolicy(testsupport::ReadFile(file.path()), scenario);

    const std::string& workFolder = settings.WorkFolder;
    modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(prompt, launch, database::DatabaseOf(openModel),
                                                              workFolder, settings.TextEditorPath, selected,
                                                              openModel.gcolInternalRegions, false);
    finds.topologyLog = AsPolicy(
        testsupport::ReadFile(modDatabase::TopologyLogPath(workFolder, modDatabase::kTopologyLogName)), scenario);
    return finds;
  }

  testsupport::HandedModel demo{testsupport::DemoCopy{}};
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::StrictPrompt prompt;
  launcher::ScriptedLauncher launch;
};

TEST_F(ScenarioNameCharacters, AQuoteAndACommaInTheNameFindTheSameRows) {
  const Finds ordinary = Find("POLICY");
  ASSERT_FALSE(ordinary.listed.empty());
  ASSERT_TRUE(std::any_of(ordinary.ddFiles.begin(), ordinary.ddFiles.end(),
                          [](const auto& file) { return file.first.starts_with("POLICY+"); }));
  ASSERT_NE(ordinary.topologyLog.find("PPWIND"), std::string::npos);

  scenarios::ScenarioDialogLogic dialog;
  dialog.BeforeShow(demo.Model(), scenarios::ScenarioDialogMode::Edit, "POLICY", "");
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {kOddName, "Policy scenario renamed", ""}).close);
  ASSERT_EQ(demo.Db().Scalar("SELECT COUNT(*) FROM tblTDATA WHERE ScenarioName = ?", {kOddName}).ToLong(), 6);

  const Finds odd = Find(kOddName);
  EXPECT_EQ(odd.listed, ordinary.listed);
  EXPECT_EQ(odd.ddFiles, ordinary.ddFiles);
  EXPECT_EQ(odd.topologyLog, ordinary.topologyLog);
}

TEST(ScenarioFileNames, TheFirstNameThatCannotStandInAFileNameIsFound) {
  struct Case {
    std::vector<std::string> scenarios;
    std::optional<std::string> unfit;
  };
  const Case cases[] = {
      {{"BASE", kOddName, "S-1_A.B", "\xc3\x84NDERUNG"}, std::nullopt},
      {{"BASE", "POLICY A"}, "POLICY A"},
      {{"BASE", "A+B", "C:D"}, "A+B"},
      {{"BASE", "TAB\tX"}, "TAB\tX"},
  };
  for (const Case& c : cases) EXPECT_EQ(runs::ScenarioUnfitForFileNames(c.scenarios), c.unfit);
  for (const std::string character : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
    EXPECT_EQ(runs::ScenarioUnfitForFileNames({"BASE", "A" + character}), "A" + character);
}

}  // namespace
