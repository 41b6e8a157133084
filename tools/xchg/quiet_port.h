#pragma once
// The main window of the headless driver: the open and close sequences call it; it shows nothing,
// asks for no password and hands the open the settings it is given. No one is there to check a
// technology library that changed, so the open does not link it again.

#include <stdexcept>

#include "library/library_dialogs.h"
#include "session/main_window_port.h"

namespace xchg {

class QuietLibraryDialogs : public library::LibraryDialogs {
 public:
  // Shows nothing: the check's Link is not pressed.
  void ShowCheckLibrary(library::LibraryCheck&) override {}
  void ShowLibraryEditor(library::LibraryEditor&) override {
    throw std::logic_error("The headless driver has no library editor");
  }
};

class QuietPort : public session::MainWindowPort {
 public:
  explicit QuietPort(core::Settings& settings) : settings_(settings) {}

  void SetCaption(const std::string&) override {}
  void UpdateMenus() override {}
  int StopUpload(const std::string&) override { return 1; }
  bool AskLogonPassword(dao::Database&) override { return false; }
  bool AutoDBCompactEnabled() override { return false; }
  void ProcessEvents() override {}
  scenarios::Selection& Selection() override { return selection_; }
  core::Settings& ProgramSettings() override { return settings_; }
  void ResetDataPage() override {}
  void FillScenarioAndCaseLists() override {}
  void EnableDatabaseCommands(const session::DatabaseCommandState&) override {}
  void SetupTabsAndCsels() override {}
  void ShowRecentFiles(const std::array<std::string, 4>&) override {}
  void SaveSelectedScenariosAndCases() override {}
  void CloseGridDataControls() override {}
  void ClearDatabaseLists() override {}
  void DisableDatabaseCommands() override {}
  std::optional<std::string> ShowNewDatabaseDialog() override { return std::nullopt; }
  bool ShowDatabaseChangeDialog(session::DatabaseChange) override { return false; }
  library::LibraryDialogs& LibraryDialogs() override { return libraryDialogs_; }
  launcher::Launcher* Launcher() override { return nullptr; }  // the check never runs here

 private:
  core::Settings& settings_;
  scenarios::Selection selection_;
  QuietLibraryDialogs libraryDialogs_;
};

}  // namespace xchg
