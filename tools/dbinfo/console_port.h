#pragma once
// The main window of the console tool: tells each call of the open on the error stream, gives the
// logon password of the command line, hands the open the settings it is given, and shows no other
// dialog. No one is there to check a technology library that changed, so the open does not link it
// again.

#include <stdexcept>
#include <string>

#include "library/library_dialogs.h"
#include "session/main_window_port.h"

namespace dbinfo {

class ConsoleLibraryDialogs : public library::LibraryDialogs {
 public:
  // Tells the call and shows nothing: the check's Link is not pressed.
  void ShowCheckLibrary(library::LibraryCheck& check) override;
  void ShowLibraryEditor(library::LibraryEditor&) override {
    throw std::logic_error("The console tool has no library editor");
  }
};

class ConsolePort : public session::MainWindowPort {
 public:
  ConsolePort(std::string logonPassword, core::Settings& settings)
      : logonPassword_(std::move(logonPassword)), settings_(settings) {}

  void SetCaption(const std::string&) override { Tell("SetCaption"); }
  void UpdateMenus() override { Tell("UpdateMenus"); }
  int StopUpload(const std::string&) override { return 1; }
  bool AskLogonPassword(dao::Database& database) override;
  bool AutoDBCompactEnabled() override { return false; }
  void ProcessEvents() override {}
  scenarios::Selection& Selection() override { return selection_; }
  core::Settings& ProgramSettings() override { return settings_; }
  void ResetDataPage() override { Tell("ResetDataPage"); }
  void FillScenarioAndCaseLists() override { Tell("FillScenarioAndCaseLists"); }
  void EnableDatabaseCommands(const session::DatabaseCommandState&) override { Tell("EnableDatabaseCommands"); }
  void SetupTabsAndCsels() override { Tell("SetupTabsAndCsels"); }
  void ShowRecentFiles(const std::array<std::string, 4>&) override { Tell("ShowRecentFiles"); }
  void SaveSelectedScenariosAndCases() override { Tell("SaveSelectedScenariosAndCases"); }
  void CloseGridDataControls() override { Tell("CloseGridDataControls"); }
  void ClearDatabaseLists() override { Tell("ClearDatabaseLists"); }
  void DisableDatabaseCommands() override { Tell("DisableDatabaseCommands"); }
  std::optional<std::string> ShowNewDatabaseDialog() override { return std::nullopt; }
  bool ShowDatabaseChangeDialog(session::DatabaseChange) override { return false; }
  library::LibraryDialogs& LibraryDialogs() override { return libraryDialogs_; }
  launcher::Launcher* Launcher() override { return nullptr; }  // the check never runs here

 private:
  static void Tell(const char* call);
  std::string logonPassword_;
  core::Settings& settings_;
  ConsoleLibraryDialogs libraryDialogs_;
  scenarios::Selection selection_;
};

}  // namespace dbinfo
