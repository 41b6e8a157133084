#pragma once
// The main window of the headless driver: the open and close sequences call it; it shows nothing
// and asks for no password.

#include "session/main_window_port.h"

namespace xchg {

class QuietPort : public session::MainWindowPort {
 public:
  void SetCaption(const std::string&) override {}
  void UpdateMenus() override {}
  int StopUpload(const std::string&) override { return 1; }
  bool AskLogonPassword() override { return false; }
  bool AutoDBCompactEnabled() override { return false; }
  void ProcessEvents() override {}
  scenarios::Selection& Selection() override { return selection_; }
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

 private:
  scenarios::Selection selection_;
};

}  // namespace xchg
