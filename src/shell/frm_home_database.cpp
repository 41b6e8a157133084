// The main window's side of opening and closing a model database: what the open, close and
// compaction procedures ask of the window.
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
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "selector/forms/data_page.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/frm_logon.h"

bool frmHome::AskPassword(int kind) { return AskPasswordOn(kind, Model().ModelDatabase.get()); }

// Serves both the open model's database and one handed in by the caller. The dialog is local to
// the call, so its result is read before it goes out of scope.
bool frmHome::AskPasswordOn(int kind, dao::Database* database) {
  frmLogon logon(services_.Prompt(), this);
  logon.BeforeShow(kind);
  logon.ShowDialog(kind, database);
  return logon.PasswordCorrect();
}

// Takes the database as an argument and does not touch Model(), so it does not depend on the
// session having an open model.
bool frmHome::AskLogonPassword(dao::Database& database) { return AskPasswordOn(database::kLogonPassword, &database); }

bool frmHome::AutoDBCompactEnabled() { return settings_.Options.AutoDBCompactEnabled; }

// Handles all waiting events, user input included, so other commands may run before this returns
// and the caller's state must allow for that. repaint() then draws the window at once instead of
// queuing a paint event.
void frmHome::ProcessEvents() {
  QApplication::processEvents();
  repaint();
}

void frmHome::ResetDataPage() {
  dataPage_->SetDataMode(0);
  Selection().SetItemsDisplayOption(1);
  // The combo box is set to match the display option chosen above. Without the flag, handlers that
  // check it would take the change for a choice by the user. Events are on afterwards, whatever
  // the flag was before.
  dataPage_->SuppressControlEvents = true;
  client_->findChild<QComboBox*>("cboHomeDisplayWhat")->setCurrentIndex(1);
  dataPage_->SuppressControlEvents = false;
}

void frmHome::FillScenarioAndCaseLists() {
  // The namespace is needed: the bare name would find this method itself. Model() requires an open
  // model here, as there is no check before it.
  scenarios::FillScenarioAndCaseLists(services_.Prompt(), *homePage_, database::DatabaseOf(Model()), Selection());
}

// Sets the entries and buttons for a database that has just been opened. Every name listed must
// belong to an existing entry or control, because MenuEntry and findChild give null for an unknown
// one and the result is used at once.
void frmHome::EnableDatabaseCommands(const session::DatabaseCommandState& commands) {
  for (const char* entry : {"mnuFileExport", "mnuFileExportScenario", "mnuFileExportDataXL", "mnuFileExportTechFilters",
                            "mnuFileExportTimeSliceSettings", "mnuFileExportUnits", "mnuFileImport",
                            "mnuFileImportGAMSDD", "mnuFileImportDataXL", "mnuFileImportScenario",
                            "mnuFileImportTechFilters", "mnuFileImportTimeSliceSettings", "mnuFileImportUnits",
                            "mnuFileItem(3)", "mnuFileItem(4)", "mnuFileItem(5)", "mnuFileAddLibraryRegionFacilities",
                            "mnuFileAddRememberSettingsByScenario", "mnuEditCase(0)"})
    MenuEntry(entry)->setEnabled(true);
  // Both enabled and visible follow the flag, so these entries are also taken away again when the
  // next database is of the other kind.
  for (const char* entry : {"mnuFileExportOperatorParameters", "mnuFileImportOperatorParameters"}) {
    MenuEntry(entry)->setEnabled(commands.libraryRegionDatabase);
    MenuEntry(entry)->setVisible(commands.libraryRegionDatabase);
  }
  // The first loop has enabled these two already; here the flag only decides whether they are
  // seen.
  for (const char* entry : {"mnuFileExportTechFilters", "mnuFileImportTechFilters"})
    MenuEntry(entry)->setVisible(commands.ratRuleAware);
  for (const char* entry : {"mnuFileImportCase", "mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(3)", "mnuEditCase(4)",
                            "mnuViewLstFile", "mnuViewQC", "mnuViewCaseFile"})
    MenuEntry(entry)->setEnabled(false);
  // Of the case buttons only index 0 starts enabled, in step with mnuEditCase(0) above; indexes 1
  // to 3 start disabled like their menu entries.
  client_->findChild<QWidget*>("cmdEditCase(0)")->setEnabled(true);
  for (const char* button : {"cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)", "cmdHomeImportCase", "cmdViewLst",
                             "cmdViewQC"})
    client_->findChild<QWidget*>(button)->setEnabled(false);
  for (const char* entry : {"mnuNavigateComponentsSep", "mnuNavigateLinkedSep", "mnuNavigateLinked"})
    MenuEntry(entry)->setVisible(true);
  scenarios::EnableCaseMoveButtons(*homePage_, true);
}

void frmHome::SetupTabsAndCsels() { Page().SetupTabsAndCsels(); }

void frmHome::SaveSelectedScenariosAndCases() {
  // Without an open database there is nowhere to save to, and Model() must not be asked; the call
  // then does nothing.
  if (DatabaseIsOpen())
    scenarios::SaveSelectedScenariosAndCases(services_.Prompt(), *homePage_, database::DatabaseOf(Model()));
}

// Also handed to the dialogs that change periods or name lengths, which call it to release the
// views of the data. The database itself stays open.
void frmHome::CloseGridDataControls() {
  // The diagram reads the database at every resize, scroll and click: it goes with it, and so do
  // the charts of its data.
  diagram_->UnloadRES();
  chartCommands_->CloseChartWindows();
  for (grid::SheetGridView* view : DataGrids()) view->Grid().ClearRecordSource();
}

void frmHome::ClearDatabaseLists() {
  for (const char* list : {"lvScenarios", "lvCases", "lvSelectedCases", "lvSelectedScenarios"})
    client_->findChild<QTreeWidget*>(list)->clear();
  // The item lists' queries outlive the closed connection and keep the file held until they end.
  dataPage_->ClearItems();
}

// Counterpart of EnableDatabaseCommands for the case, file item and library entries; it changes
// only whether they are enabled, not whether they are visible.
void frmHome::DisableDatabaseCommands() {
  for (const char* button : {"cmdEditCase(0)", "cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)"})
    client_->findChild<QWidget*>(button)->setEnabled(false);
  for (const char* entry : {"mnuEditCase(0)", "mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(3)", "mnuEditCase(4)",
                            "mnuFileItem(3)", "mnuFileItem(4)", "mnuFileItem(5)", "mnuFileAddLibraryRegionFacilities",
                            "mnuFileAddRememberSettingsByScenario"})
    MenuEntry(entry)->setEnabled(false);
  // Back to the default values, so that no flag set for the closed database's cases carries over
  // to the next one.
  homePage_->CaseFlags() = {};
}

std::optional<std::string> frmHome::ShowNewDatabaseDialog() {
  // Passes the model as a pointer that may be null, since a new database can be made while none is
  // open.
  return newdb::ShowNewDatabase(Services().Prompt(), settings_, OpenModelOrNull());
}

// Needs an open model for each kind of change. The grids are not released here: each dialog gets
// CloseGridDataControls as a function and decides itself when to call it.
bool frmHome::ShowDatabaseChangeDialog(session::DatabaseChange change) {
  ui::Prompt& prompt = Services().Prompt();
  switch (change) {
    case session::DatabaseChange::AddPeriods:
      return newdb::ShowAddPeriods(prompt, Model(), ProgramSettings(), [this] { CloseGridDataControls(); });
    case session::DatabaseChange::DeletePeriods:
      return newdb::ShowDeletePeriods(prompt, Model(), ProgramSettings(), [this] { CloseGridDataControls(); });
    case session::DatabaseChange::IncreaseNameLength:
      return newdb::ShowIncreaseNameLength(prompt, Model(), [this] { CloseGridDataControls(); });
  }
  // Reached only for a value that has no case above; it counts as no change made.
  return false;
}

library::LibraryDialogs& frmHome::LibraryDialogs() { return services_.LibraryDialogs(); }

launcher::Launcher* frmHome::Launcher() { return services_.launcher; }
