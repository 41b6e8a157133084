#pragma once
// A main window for tests of the open, the close and the compaction: records every call by name,
// in order, answers as the test sets it up and hands the open its `settings`. A call named in `failOn` raises, standing for a
// later part of the main window that fails.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings.h"
#include "session/main_window_port.h"
#include "support/scripted_check_window.h"

namespace sessiontest {

class RecordingPort : public session::MainWindowPort {
 public:
  std::vector<std::string> calls;
  std::string failOn;
  bool logonGiven = true;
  int stopUploadReply = 1;
  bool autoCompact = true;
  std::optional<std::string> newDatabase;
  bool changeMade = true;
  std::array<std::string, 4> recentFiles{};
  session::DatabaseCommandState commands{};
  scenarios::Selection selection;
  core::Settings settings;
  testsupport::ScriptedCheckWindow checkWindow;  // the library check an open may show

  bool Called(const std::string& name) const {
    for (const auto& call : calls)
      if (call == name) return true;
    return false;
  }

  void SetCaption(const std::string&) override { Record("SetCaption"); }
  void UpdateMenus() override { Record("UpdateMenus"); }
  int StopUpload(const std::string&) override {
    Record("StopUpload");
    return stopUploadReply;
  }
  bool AskLogonPassword(dao::Database&) override {
    Record("AskLogonPassword");
    return logonGiven;
  }
  bool AutoDBCompactEnabled() override { return autoCompact; }
  void ProcessEvents() override { Record("ProcessEvents"); }
  scenarios::Selection& Selection() override { return selection; }
  core::Settings& ProgramSettings() override { return settings; }
  void ResetDataPage() override { Record("ResetDataPage"); }
  void FillScenarioAndCaseLists() override { Record("FillScenarioAndCaseLists"); }
  void EnableDatabaseCommands(const session::DatabaseCommandState& state) override {
    Record("EnableDatabaseCommands");
    commands = state;
  }
  void SetupTabsAndCsels() override { Record("SetupTabsAndCsels"); }
  void ShowRecentFiles(const std::array<std::string, 4>& entries) override {
    Record("ShowRecentFiles");
    recentFiles = entries;
  }
  void SaveSelectedScenariosAndCases() override { Record("SaveSelectedScenariosAndCases"); }
  void CloseGridDataControls() override { Record("CloseGridDataControls"); }
  void ClearDatabaseLists() override { Record("ClearDatabaseLists"); }
  void DisableDatabaseCommands() override { Record("DisableDatabaseCommands"); }
  std::optional<std::string> ShowNewDatabaseDialog() override {
    Record("ShowNewDatabaseDialog");
    return newDatabase;
  }
  bool ShowDatabaseChangeDialog(session::DatabaseChange) override {
    Record("ShowDatabaseChangeDialog");
    return changeMade;
  }
  library::LibraryDialogs& LibraryDialogs() override { return checkWindow; }
  launcher::Launcher* Launcher() override { return nullptr; }

 private:
  void Record(const std::string& name) {
    calls.push_back(name);
    if (name == failOn) throw std::runtime_error(name + " failed");
  }
};

}  // namespace sessiontest
