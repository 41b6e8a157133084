#include "shell/main_window_port_adapter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include "diagram/forms/chart_commands.h"
#include "diagram/forms/diagram_window.h"
#include "grid/forms/sheet_grid_view.h"
#include "newdb/forms/increase_name_length_command.h"
#include "newdb/forms/new_database_command.h"
#include "newdb/forms/period_commands.h"
#include "runs/run_watcher.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "selector/forms/data_page.h"
#include "services/services.h"
#include "session/main_window_session.h"
#include "shell/frm_home.h"
#include "shell/frm_logon.h"

namespace shell {

selector::DataPagePort& ServedDataPage(const services::Services& services, selector::DataPage& own) {
  return services.dataPage ? *services.dataPage : own;
}

MainWindowPortAdapter::MainWindowPortAdapter(const WindowParts& parts) : parts_(parts) {}

void MainWindowPortAdapter::SetCaption(const std::string& message) { parts_.window.SetCaption(message); }

void MainWindowPortAdapter::UpdateMenus() { parts_.window.UpdateMenus(); }

int MainWindowPortAdapter::StopUpload(const std::string& message) { return parts_.watcher.StopUpload(message); }

bool MainWindowPortAdapter::AskLogonPassword(dao::Database& database) {
  return AskPassword(parts_.services.Prompt(), &parts_.window, database::kLogonPassword, &database);
}

bool MainWindowPortAdapter::AutoDBCompactEnabled() { return parts_.settings.Options.AutoDBCompactEnabled; }

void MainWindowPortAdapter::ProcessEvents() {
  QApplication::processEvents();
  parts_.window.repaint();
}

void MainWindowPortAdapter::ResetDataPage() {
  selector::DataPage& page = parts_.window.DataPageController();
  page.SetDataMode(0);
  parts_.selection.SetItemsDisplayOption(1);
  page.SuppressControlEvents = true;
  parts_.window.centralWidget()->findChild<QComboBox*>("cboHomeDisplayWhat")->setCurrentIndex(1);
  page.SuppressControlEvents = false;
}

void MainWindowPortAdapter::FillScenarioAndCaseLists() {
  scenarios::FillScenarioAndCaseLists(parts_.services.Prompt(), parts_.window.Home(), Database(), parts_.selection);
}

void MainWindowPortAdapter::EnableDatabaseCommands(const session::DatabaseCommandState& commands) {
  const auto entry = [this](const char* name) { return parts_.window.MenuEntry(name); };
  const auto control = [this](const char* name) { return parts_.window.centralWidget()->findChild<QWidget*>(name); };
  for (const char* name : {"mnuFileExport", "mnuFileExportScenario", "mnuFileExportDataXL", "mnuFileExportTechFilters",
                           "mnuFileExportTimeSliceSettings", "mnuFileExportUnits", "mnuFileImport",
                           "mnuFileImportGAMSDD", "mnuFileImportDataXL", "mnuFileImportScenario",
                           "mnuFileImportTechFilters", "mnuFileImportTimeSliceSettings", "mnuFileImportUnits",
                           "mnuFileItem(3)", "mnuFileItem(4)", "mnuFileItem(5)", "mnuFileAddLibraryRegionFacilities",
                           "mnuFileAddRememberSettingsByScenario", "mnuEditCase(0)"})
    entry(name)->setEnabled(true);
  for (const char* name : {"mnuFileExportOperatorParameters", "mnuFileImportOperatorParameters"}) {
    entry(name)->setEnabled(commands.libraryRegionDatabase);
    entry(name)->setVisible(commands.libraryRegionDatabase);
  }
  for (const char* name : {"mnuFileExportTechFilters", "mnuFileImportTechFilters"})
    entry(name)->setVisible(commands.ratRuleAware);
  for (const char* name : {"mnuFileImportCase", "mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(3)", "mnuEditCase(4)",
                           "mnuViewLstFile", "mnuViewQC", "mnuViewCaseFile"})
    entry(name)->setEnabled(false);
  control("cmdEditCase(0)")->setEnabled(true);
  for (const char* name : {"cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)", "cmdHomeImportCase", "cmdViewLst",
                           "cmdViewQC"})
    control(name)->setEnabled(false);
  for (const char* name : {"mnuNavigateComponentsSep", "mnuNavigateLinkedSep", "mnuNavigateLinked"})
    entry(name)->setVisible(true);
  scenarios::EnableCaseMoveButtons(parts_.window.Home(), true);
}

void MainWindowPortAdapter::SetupTabsAndCsels() {
  ServedDataPage(parts_.services, parts_.window.DataPageController()).SetupTabsAndCsels();
}

void MainWindowPortAdapter::ShowRecentFiles(const std::array<std::string, 4>& entries) {
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string& path = recentDatabases_[slot - 1] = entries[slot - 1] == "0" ? "" : entries[slot - 1];
    QAction* entry = parts_.window.MenuEntry("mnuFileArray(" + std::to_string(slot) + ")");
    entry->setVisible(!path.empty());
    if (path.empty()) continue;
    parts_.window.MenuEntry("mnuFileArray(0)")->setVisible(true);
    entry->setText(QString::fromStdString("&" + std::to_string(slot) + " " + path));
  }
}

void MainWindowPortAdapter::SaveSelectedScenariosAndCases() {
  if (parts_.session.IsOpen())
    scenarios::SaveSelectedScenariosAndCases(parts_.services.Prompt(), parts_.window.Home(), Database());
}

void MainWindowPortAdapter::CloseGridDataControls() {
  // The diagram reads the database at every resize, scroll and click: it goes with it, and so do
  // the charts of its data.
  Views().diagram.UnloadRES();
  Views().charts.CloseChartWindows();
  for (grid::SheetGridView* view : Views().grids) view->Grid().ClearRecordSource();
}

void MainWindowPortAdapter::ClearDatabaseLists() {
  for (const char* list : {"lvScenarios", "lvCases", "lvSelectedCases", "lvSelectedScenarios"})
    parts_.window.centralWidget()->findChild<QTreeWidget*>(list)->clear();
  // The item lists' queries outlive the closed connection and keep the file held until they end.
  parts_.window.Home().ClearItems();
}

void MainWindowPortAdapter::DisableDatabaseCommands() {
  for (const char* button : {"cmdEditCase(0)", "cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)"})
    parts_.window.centralWidget()->findChild<QWidget*>(button)->setEnabled(false);
  for (const char* entry : {"mnuEditCase(0)", "mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(3)", "mnuEditCase(4)",
                            "mnuFileItem(3)", "mnuFileItem(4)", "mnuFileItem(5)", "mnuFileAddLibraryRegionFacilities",
                            "mnuFileAddRememberSettingsByScenario"})
    parts_.window.MenuEntry(entry)->setEnabled(false);
  parts_.window.Home().CaseFlags() = {};
}

std::optional<std::string> MainWindowPortAdapter::ShowNewDatabaseDialog() {
  return newdb::ShowNewDatabase(parts_.services.Prompt(), parts_.settings, parts_.session.CurrentModel());
}

bool MainWindowPortAdapter::ShowDatabaseChangeDialog(session::DatabaseChange change) {
  ui::Prompt& prompt = parts_.services.Prompt();
  const auto closeGrids = [this] { CloseGridDataControls(); };
  switch (change) {
    case session::DatabaseChange::AddPeriods:
      return newdb::ShowAddPeriods(prompt, parts_.session.Model(), parts_.settings, closeGrids);
    case session::DatabaseChange::DeletePeriods:
      return newdb::ShowDeletePeriods(prompt, parts_.session.Model(), parts_.settings, closeGrids);
    case session::DatabaseChange::IncreaseNameLength:
      return newdb::ShowIncreaseNameLength(prompt, parts_.session.Model(), closeGrids);
  }
  return false;
}

library::LibraryDialogs& MainWindowPortAdapter::LibraryDialogs() { return parts_.services.LibraryDialogs(); }

launcher::Launcher* MainWindowPortAdapter::Launcher() { return parts_.services.launcher; }

dao::Database& MainWindowPortAdapter::Database() const { return database::DatabaseOf(parts_.session.Model()); }

}  // namespace shell
