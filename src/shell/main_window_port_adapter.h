#pragma once
// What opening, closing and compacting a model database ask of the main window (the session's
// port), answered by the window (its menus, home page and data page), its session, settings,
// selection and run watcher, and the views of the model's data that close with the database.

#include <array>
#include <optional>
#include <string>

#include "session/main_window_port.h"
#include "shell/window_parts.h"

namespace grid {
class SheetGridView;
}
namespace diagram {
class ChartCommands;
class DiagramWindow;
}  // namespace diagram
namespace selector {
class DataPage;
class DataPagePort;
}  // namespace selector

namespace shell {

// The data page as the window asks it: the services' one (a test may provide its own), and the
// window's own during its start-up, before the services are filled.
selector::DataPagePort& ServedDataPage(const services::Services& services, selector::DataPage& own);

class MainWindowPortAdapter : public session::MainWindowPort {
 public:
  // What CloseGridDataControls closes. The window makes them once its controls are built, after the
  // session that asks for them.
  struct DataViews {
    diagram::DiagramWindow& diagram;
    diagram::ChartCommands& charts;
    std::array<grid::SheetGridView*, 2> grids;  // vasT and vasTID
  };

  // The window makes the adapter before the session it answers: only the references are kept here.
  explicit MainWindowPortAdapter(const WindowParts& parts);
  // Handed once, before the window is shown.
  void HoldDataViews(DataViews views) { views_.emplace(views); }

  void SetCaption(const std::string& message) override;
  void UpdateMenus() override;
  int StopUpload(const std::string& message) override;
  bool AskLogonPassword(dao::Database& database) override;
  bool AutoDBCompactEnabled() override;
  void ProcessEvents() override;
  scenarios::Selection& Selection() override { return parts_.selection; }
  core::Settings& ProgramSettings() override { return parts_.settings; }

  void ResetDataPage() override;
  void FillScenarioAndCaseLists() override;
  void EnableDatabaseCommands(const session::DatabaseCommandState& commands) override;
  void SetupTabsAndCsels() override;
  // The recent databases in the File menu, slot 1 first; an empty or "0" entry is not shown.
  void ShowRecentFiles(const std::array<std::string, 4>& entries) override;
  // The recent databases last shown, slot 1 first; empty for an empty slot.
  const std::array<std::string, 4>& RecentDatabases() const { return recentDatabases_; }

  void SaveSelectedScenariosAndCases() override;
  void CloseGridDataControls() override;
  void ClearDatabaseLists() override;
  void DisableDatabaseCommands() override;

  std::optional<std::string> ShowNewDatabaseDialog() override;
  bool ShowDatabaseChangeDialog(session::DatabaseChange change) override;
  library::LibraryDialogs& LibraryDialogs() override;
  launcher::Launcher* Launcher() override;

 private:
  dao::Database& Database() const;
  const DataViews& Views() const { return views_.value(); }

  WindowParts parts_;
  std::optional<DataViews> views_;
  std::array<std::string, 4> recentDatabases_;
};

}  // namespace shell
