/*
 * Carries out on the main window what the session asks for while a model database is opened,
 * changed or closed. Requests go to the window, its form, the selection or the run watcher through
 * the references in parts_, and the current database is fetched from the session when needed.
 * Opening enables commands and fills lists; closing releases the diagram, charts and grids, clears
 * the lists and disables commands. The data views arrive later than the adapter itself, so
 * HoldDataViews must have run before CloseGridDataControls.
 */
#include "shell/main_window_port_adapter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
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
#include "ui_frmHome.h"

namespace shell {

// The services' page wins whenever it is set; own is the fallback, so the result is a valid
// reference in either case.
selector::DataPagePort& ServedDataPage(const services::Services& services, selector::DataPage& own) {
  return services.dataPage ? *services.dataPage : own;
}

MainWindowPortAdapter::MainWindowPortAdapter(const WindowParts& parts) : parts_(parts) {}

void MainWindowPortAdapter::SetCaption(const std::string& message) { parts_.window.SetCaption(message); }

void MainWindowPortAdapter::UpdateMenus() { parts_.window.UpdateMenus(); }

// The watcher's answer is returned unchanged for the session to interpret.
int MainWindowPortAdapter::StopUpload(const std::string& message) { return parts_.watcher.StopUpload(message); }

bool MainWindowPortAdapter::AskLogonPassword(dao::Database& database) {
  return AskPassword(parts_.services.Prompt(), &parts_.window, database::kLogonPassword, &database);
}

bool MainWindowPortAdapter::AutoDBCompactEnabled() { return parts_.settings.Options.AutoDBCompactEnabled; }

void MainWindowPortAdapter::ProcessEvents() {
  // Waiting events are handled first and may run other handlers before this returns; the repaint
  // then draws the window at once instead of queuing a paint event.
  QApplication::processEvents();
  parts_.window.repaint();
}

// Brings the data page back to mode 0, the home page, and the items display to "Items: All". This
// works on the window's own page, not on the one ServedDataPage would choose.
void MainWindowPortAdapter::ResetDataPage() {
  selector::DataPage& page = parts_.window.DataPageController();
  page.SetDataMode(0);
  // The option is set directly because the combo change below is made with the page's control
  // events suppressed. Both use 1, the same start value as in FillDisplayCombos.
  parts_.selection.SetItemsDisplayOption(1);
  page.SuppressControlEvents = true;
  parts_.form.cboHomeDisplayWhat->setCurrentIndex(1);
  page.SuppressControlEvents = false;
}

void MainWindowPortAdapter::FillScenarioAndCaseLists() {
  scenarios::FillScenarioAndCaseLists(parts_.services.Prompt(), parts_.window.Home(), Database(), parts_.selection);
}

// Sets the entries and buttons for a freshly opened database. What works on the database as a
// whole is enabled; of the case commands only the first edit entry and its button are, and the
// rest start disabled.
void MainWindowPortAdapter::EnableDatabaseCommands(const session::DatabaseCommandState& commands) {
  Ui::frmHome& form = parts_.form;
  for (QAction* entry : {form.mnuFileExport->menuAction(), form.mnuFileExportScenario, form.mnuFileExportDataXL,
                         form.mnuFileExportTechFilters, form.mnuFileExportTimeSliceSettings, form.mnuFileExportUnits,
                         form.mnuFileImport->menuAction(), form.mnuFileImportGAMSDD, form.mnuFileImportDataXL,
                         form.mnuFileImportScenario, form.mnuFileImportTechFilters,
                         form.mnuFileImportTimeSliceSettings, form.mnuFileImportUnits, form.mnuFileItem_3,
                         form.mnuFileItem_4, form.mnuFileItem_5, form.mnuFileAddLibraryRegionFacilities,
                         form.mnuFileAddRememberSettingsByScenario, form.mnuEditCase_0})
    entry->setEnabled(true);
  // These two are shown and enabled together, only for a database with library regions.
  for (QAction* entry : {form.mnuFileExportOperatorParameters, form.mnuFileImportOperatorParameters}) {
    entry->setEnabled(commands.libraryRegionDatabase);
    entry->setVisible(commands.libraryRegionDatabase);
  }
  // The first loop has already enabled these two; here only their visibility is decided, so
  // without the filters they are enabled but hidden.
  for (QAction* entry : {form.mnuFileExportTechFilters, form.mnuFileImportTechFilters})
    entry->setVisible(commands.ratRuleAware);
  for (QAction* entry : {form.mnuFileImportCase, form.mnuEditCase_1, form.mnuEditCase_2, form.mnuEditCase_3,
                         form.mnuEditCase_4, form.mnuViewLstFile, form.mnuViewQC, form.mnuViewCaseFile})
    entry->setEnabled(false);
  form.cmdEditCase_0->setEnabled(true);
  for (QPushButton* button : {form.cmdEditCase_1, form.cmdEditCase_2, form.cmdEditCase_3, form.cmdHomeImportCase,
                              form.cmdViewLst, form.cmdViewQC, form.cmdCaseView})
    button->setEnabled(false);
  for (QAction* entry : {form.mnuNavigateComponentsSep, form.mnuNavigateLinkedSep, form.mnuNavigateLinked->menuAction()})
    entry->setVisible(true);
  scenarios::EnableCaseMoveButtons(parts_.window.Home(), true);
}

void MainWindowPortAdapter::SetupTabsAndCsels() {
  // Goes through ServedDataPage, so a page provided by the services gets the call in place of the
  // window's own.
  ServedDataPage(parts_.services, parts_.window.DataPageController()).SetupTabsAndCsels();
}

// Stores the four paths for RecentDatabases and shows them in the menu. With "a.mdb", "0", "" and
// "b.mdb", slots 1 and 4 appear as "&1 a.mdb" and "&4 b.mdb", while 2 and 3 are hidden: slots keep
// their numbers and do not close up.
void MainWindowPortAdapter::ShowRecentFiles(const std::array<std::string, 4>& entries) {
  Ui::frmHome& form = parts_.form;
  QAction* const recentEntries[] = {form.mnuFileArray_1, form.mnuFileArray_2, form.mnuFileArray_3, form.mnuFileArray_4};
  for (int slot = 1; slot <= 4; ++slot) {
    // An entry of "0" is stored as empty. The assignment yields the stored string, so path refers
    // to the member and not to a temporary.
    const std::string& path = recentDatabases_[slot - 1] = entries[slot - 1] == "0" ? "" : entries[slot - 1];
    QAction* entry = recentEntries[slot - 1];
    entry->setVisible(!path.empty());
    if (path.empty()) continue;
    // Shown as soon as one slot is filled; nothing here hides it again when all slots are empty.
    form.mnuFileArray_0->setVisible(true);
    entry->setText(QString::fromStdString("&" + std::to_string(slot) + " " + path));
  }
}

void MainWindowPortAdapter::SaveSelectedScenariosAndCases() {
  // With no open session there is nothing to save and no database to hand over, so the call does
  // nothing.
  if (parts_.session.IsOpen())
    scenarios::SaveSelectedScenariosAndCases(parts_.services.Prompt(), parts_.window.Home(), Database());
}

// Views() throws std::bad_optional_access if the data views have not been handed over yet.
void MainWindowPortAdapter::CloseGridDataControls() {
  // The diagram reads the database at every resize, scroll and click: it goes with it, and so do
  // the charts of its data.
  Views().diagram.UnloadRES();
  Views().charts.CloseChartWindows();
  // The grids stay in place and only lose their record source.
  for (grid::SheetGridView* view : Views().grids) view->Grid().ClearRecordSource();
}

void MainWindowPortAdapter::ClearDatabaseLists() {
  for (QTreeWidget* list :
       {parts_.form.lvScenarios, parts_.form.lvCases, parts_.form.lvSelectedCases, parts_.form.lvSelectedScenarios})
    list->clear();
  // The item lists' queries outlive the closed connection and keep the file held until they end.
  parts_.window.Home().ClearItems();
}

// Disables the four case buttons and the entries listed here. The export and import menus are not
// among them; their state with no database open comes from FileMenu in menu_state.cpp.
void MainWindowPortAdapter::DisableDatabaseCommands() {
  Ui::frmHome& form = parts_.form;
  for (QPushButton* button : {form.cmdEditCase_0, form.cmdEditCase_1, form.cmdEditCase_2, form.cmdEditCase_3})
    button->setEnabled(false);
  for (QAction* entry : {form.mnuEditCase_0, form.mnuEditCase_1, form.mnuEditCase_2, form.mnuEditCase_3,
                         form.mnuEditCase_4, form.mnuFileItem_3, form.mnuFileItem_4, form.mnuFileItem_5,
                         form.mnuFileAddLibraryRegionFacilities, form.mnuFileAddRememberSettingsByScenario})
    entry->setEnabled(false);
  // Reset to the default value, so that no count from the closed database's cases is carried over
  // to the next one.
  parts_.window.Home().CaseFlags() = {};
}

std::optional<std::string> MainWindowPortAdapter::ShowNewDatabaseDialog() {
  return newdb::ShowNewDatabase(parts_.services.Prompt(), parts_.settings, parts_.session.CurrentModel());
}

bool MainWindowPortAdapter::ShowDatabaseChangeDialog(session::DatabaseChange change) {
  ui::Prompt& prompt = parts_.services.Prompt();
  // Passed on as a callback: nothing is closed before the dialog calls it. It captures this
  // adapter and so needs the data views to be held by then.
  const auto closeGrids = [this] { CloseGridDataControls(); };
  switch (change) {
    case session::DatabaseChange::AddPeriods:
      return newdb::ShowAddPeriods(prompt, parts_.session.Model(), parts_.settings, closeGrids);
    case session::DatabaseChange::DeletePeriods:
      return newdb::ShowDeletePeriods(prompt, parts_.session.Model(), parts_.settings, closeGrids);
    case session::DatabaseChange::IncreaseNameLength:
      return newdb::ShowIncreaseNameLength(prompt, parts_.session.Model(), closeGrids);
  }
  // Reached only for a value outside the three cases, and answers that nothing was changed.
  return false;
}

library::LibraryDialogs& MainWindowPortAdapter::LibraryDialogs() { return parts_.services.LibraryDialogs(); }

// The pointer is handed on as it stands, so a null one reaches the caller.
launcher::Launcher* MainWindowPortAdapter::Launcher() { return parts_.services.launcher; }

// Looked up at each call, so it follows the session's current model and is not kept across a close
// and reopen.
dao::Database& MainWindowPortAdapter::Database() const { return database::DatabaseOf(parts_.session.Model()); }

}  // namespace shell
