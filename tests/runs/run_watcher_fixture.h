#pragma once
// The run watcher in tests: the results model open in the main window with its cases in the case
// list, a program root for the run files, recording doubles of the main window and the batch dialog,
// the scripted prompt and launcher, and a watcher ticking every few milliseconds.

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/launcher/scripted_launcher.h"
#include "results_test_model.h"
#include "runs/forms/import_case_command.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "scenarios/home_page_double.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "support/compaction_double.h"
#include "support/qt_application.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace runstest {

class RecordingWindow : public runs::RunWatcherWindow {
 public:
  // The window's commands speak through `prompt`.
  RecordingWindow(ui::Prompt& prompt, const core::Settings& settings, scenarios::HomePage& home)
      : prompt_(prompt), settings_(settings), home_(home) {}
  void SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) override {
    captions = {runModel, batchRun};
  }
  void EnableFolderLocations(bool enabled) override { folderLocations = enabled; }
  void BringForward() override { ++broughtForward; }
  void ImportSelectedCase() override {
    ++imports;
    if (beforeImport) beforeImport();
    runs::cmdHomeImportCase_Click(prompt_, home_, *model, settings_, selection, *session, launcher, *runState);
  }
  dao::Database& Database() override { return *model->ModelDatabase; }
  database::SessionPort& Session() override { return *session; }
  const core::Settings& ProgramSettings() override { return settings_; }
  scenarios::HomePage& Home() override { return home_; }
  launcher::Launcher* Launcher() override { return launcher; }

  std::vector<std::string> captions;
  bool folderLocations = false;
  int broughtForward = 0;
  int imports = 0;
  std::function<void()> beforeImport;
  database::OpenModel* model = nullptr;  // the model open in the window
  // Its session: a compaction double of its own unless the test hands it one.
  database::SessionPort* session = &ownSession_;
  scenarios::Selection selection;  // the user's selection, which the window keeps
  launcher::Launcher* launcher = nullptr;  // shows the batch's summary log
  runs::RunState* runState = nullptr;      // the watcher's, which the window's import is handed

 private:
  ui::Prompt& prompt_;
  const core::Settings& settings_;
  scenarios::HomePage& home_;
  testsupport::CompactionDouble ownSession_;
};

class RecordingBatchWindow : public runs::BatchRunWindow {
 public:
  void SetProgress(const std::string& text) override { progress.push_back(text); }
  void SetRunIcon(int run, int icon) override { icons[run].push_back(icon); }
  void ShowBatchOver() override { ++over; }
  void Unload() override {
    ++unloaded;
    runState->BatchWindow = nullptr;
  }

  std::vector<std::string> progress;
  std::map<int, std::vector<int>> icons;  // the pictures each run was given, in order
  int over = 0;
  int unloaded = 0;
  runs::RunState* runState = nullptr;  // the watcher's, which the dialog leaves when it unloads
};

inline constexpr std::chrono::milliseconds kTestInterval{5};

// The scripted prompt; with `eventLoopWhileShown` each message box runs the event loop that long
// before it answers, as a modal box does, and `whileShown` too; the deepest nesting of boxes is kept.
class EventLoopPrompt : public testsupport::StrictPrompt {
 public:
  ui::Answer Show(const ui::Message& message) override {
    ++depth_;
    deepest = std::max(deepest, depth_);
    if (eventLoopWhileShown > 0) QTest::qWait(eventLoopWhileShown);
    if (whileShown) whileShown();
    const ui::Answer answer = StrictPrompt::Show(message);
    --depth_;
    return answer;
  }

  int eventLoopWhileShown = 0;
  std::function<void()> whileShown;
  int deepest = 0;

 private:
  int depth_ = 0;
};

class WatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.TextEditorPath = "/usr/bin/editor";
    model.Open();
    model.Model().Periods.ResultsPeriodCount = 3;
    window.model = &model.Model();
    window.session = &session;
    window.launcher = &launch;
    window.runState = &watcher.State();
  }

  // A case of the model at status 2 "GAMS Running...", with its row in the case list.
  void RunningCase(const std::string& name, const dao::Value& stateOfWorld = dao::Value::Null()) {
    if (name != "C1") model.Case(name, stateOfWorld.IsNull() ? "Standard TIMES" : "Stochastic TIMES", stateOfWorld);
    model.Db().Execute("UPDATE tblCases SET Status = 2 WHERE CaseName = ?", {name});
    home.cases.AddRow(scenariotest::CaseRow(name, "GAMS Running...", 14));
  }
  void Drop(const std::string& name, const std::string& text = {}) { testsupport::WriteFile(root.GamsWork() / name, text); }
  // Runs the event loop until the watcher is off; false when it stays on.
  bool WaitUntilOff() {
    return QTest::qWaitFor([this] { return !watcher.PollingGams(); }, 5000);
  }
  int Icon(const std::string& caseName) {
    return home.cases.list.rows.at(*home.cases.list.Find(caseName)).icon;
  }
  const ui::Message& Last() { return prompt.Messages().back(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root;
  core::Settings settings = root.FolderSettings();
  ResultsModel model;
  scenariotest::HomePageDouble home;
  EventLoopPrompt prompt;
  launcher::ScriptedLauncher launch;
  testsupport::CompactionDouble session;
  RecordingWindow window{prompt, settings, home};
  runs::RunWatcher watcher{prompt, window, kTestInterval, [] { return QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)); }};
  services::Services services{.prompt = &prompt, .homePage = &home, .runWatcher = &watcher};
};

}  // namespace runstest
