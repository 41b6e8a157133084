#pragma once
// The run launch in tests: a model with BASE and S1 in REGION1 and REGION2 (items, data, milestone
// years and results years), open in the main window with the run dialog's proposal loaded;
// a program root holding the test template Template.GEN and the GAMS stand-in; the home page
// double, the scripted prompt, a run watcher ticking every few milliseconds, and scripted doubles
// of the dialog and the GEN editor.

#include <QTest>

#include <deque>
#include <set>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dd_run_state.h"
#include "platform/launcher/scripted_launcher.h"
#include "run_watcher_fixture.h"
#include "runs/relay_files.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_launch.h"
#include "runs/run_state.h"
#include "scenarios/home_page_double.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/run_model.h"
#include "support/run_root.h"
#include "support/temp_settings.h"

namespace runstest {

class ScriptedDialog : public runs::RunDialogPort {
 public:
  void FocusName() override { calls.push_back("name"); }
  void FocusScenarios() override { calls.push_back("scenarios"); }
  void SpecifyMilestoneYears() override { calls.push_back("milestone years"); }
  void SpecifyRegions() override { calls.push_back("regions"); }
  void ChooseRestartFile() override { calls.push_back("restart file"); }
  void FilesRefused(const std::string&) override { calls.push_back("files refused"); }
  std::vector<std::string> calls;
};

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::BuildRunModel(model);
    Build(model);
    testsupport::CopyTestRunTemplate(root);
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, TheModel());
    TheModel().Flags.RATRULEAware = true;
    TheModel().Periods.ResultsPeriodCount = static_cast<int>(TheModel().Periods.ResultsPeriodYears.size());
    window.model = &TheModel();
    window.launcher = &launch;
    window.runState = &watcher.State();
    settings.TextEditorPath = "/usr/bin/editor";
    state.Scenario = "S1";
    runs::LoadRunDialog(prompt, TheModel(), settings, state);
    state.Name = "RUN1";
    state.Description = "Run one";
  }
  // Rows added before the database is opened.
  virtual void Build(testsupport::ModelFixture&) {}

  bool Launch() {
    runs::LaunchPorts ports{dialog, [this](const std::string& path, bool doNotRun) {
                              edited.push_back(std::filesystem::path(path).filename().string());
                              const runs::GenEditorDecision decision = editorAnswers.front();
                              editorAnswers.pop_front();
                              (void)doNotRun;
                              return decision;
                            },
                            progress, fillDerivedEmissions};
    return runs::LaunchModelRun(services, TheModel(), settings, opened->Selection(), state, ports);
  }
  database::OpenModel& TheModel() { return opened->Model(); }
  dao::Database& Db() { return opened->Db(); }
  std::vector<std::string> Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  std::set<std::string> WorkFiles() { return testsupport::FilesIn(root.GamsWork()); }
  const ui::Message& Last() { return prompt.Messages().back(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root{"Run Root"};
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::ModelFixture model{{.years = {2010, 2020}, .resultsYears = {2010, 2020}}};
  std::optional<testsupport::HandedModel> opened;
  scenariotest::HomePageDouble home;
  services::Services services{.prompt = &prompt, .homePage = &home, .runWatcher = &watcher};
  EventLoopPrompt prompt;
  launcher::ScriptedLauncher launch;
  RecordingWindow window{prompt, settings, home};
  runs::RunWatcher watcher{prompt, window, kTestInterval};
  ddtest::RecordedProgress progress;
  ScriptedDialog dialog;
  std::deque<runs::GenEditorDecision> editorAnswers;
  std::vector<std::string> edited;
  runs::DerivedEmissionsFill fillDerivedEmissions;  // the launch's fill, none unless a test sets one
  runs::RunDialogState state;
};

}  // namespace runstest
