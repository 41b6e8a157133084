#pragma once
// What opening, closing and compacting a model database ask of the main window. The main window
// answers it through a small adapter; tests use a recording double, the diagnostic tool a console
// one. Calls that belong to later parts of the main window (the scenario and case lists, the data
// tabs) are made here at the point of the sequence where they must happen.

#include <array>
#include <optional>
#include <string>

#include "core/settings.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"

namespace launcher {
class Launcher;
}
namespace library {
class LibraryDialogs;
}

namespace session {

// The settings of the commands of an open database that depend on the database.
struct DatabaseCommandState {
  bool libraryRegionDatabase = false;  // File, Export and Import, "&Operator Parameters": shown and enabled
  bool ratRuleAware = false;           // File, Export and Import, "Process &Items Filters...": shown
};

// The File menu commands that change the open database and then reopen it.
enum class DatabaseChange { AddPeriods, DeletePeriods, IncreaseNameLength };

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  // The caption and the status-bar panels: the open database's file and the edited scenario, or
  // the family text alone when no database is open.
  virtual void SetCaption(const std::string& message) = 0;
  // Menus, popup menus and toolbar buttons from the database state, the page and the data mode.
  virtual void UpdateMenus() = 0;
  // 1 (OK) or 2 (Cancel). While a model run is watched, warns that the message's action stops the
  // upload of its results; OK stops watching. Gives 1 without asking when no run is watched.
  virtual int StopUpload(const std::string& message) = 0;
  // Shows the logon dialog (kind 1) on the model database being opened: true when the password was
  // given.
  virtual bool AskLogonPassword(dao::Database& database) = 0;
  // The user's automatic repair and compact switch ("Auto DB Compact", "Enabled").
  virtual bool AutoDBCompactEnabled() = 0;
  // Lets pending window events run and repaints the main window (after a dialog has closed).
  virtual void ProcessEvents() = 0;
  // The user's selection, which the window keeps for the whole run; the close forgets its
  // editable scenario.
  virtual scenarios::Selection& Selection() = 0;
  // The program's settings, which the window keeps for the whole run: the open reads the family,
  // the minimum database version and the folders, and takes the folders of the database it opens.
  virtual core::Settings& ProgramSettings() = 0;

  // --- Filling the window for a newly opened database, in this order ---
  // No data page; the item display choice "Items: All"; the next run dialog starts afresh.
  virtual void ResetDataPage() = 0;
  // The scenario list and the selected-scenarios list with their SQL lists, BASE the selected and
  // current row of the scenario list (as if clicked); the case lists and their SQL lists, no
  // current case.
  virtual void FillScenarioAndCaseLists() = 0;
  // Enables the commands of an open database: File, Export and Import with their entries (Import,
  // "&Case..." and the case "Import..." button disabled), the period and name-length entries,
  // "Add &Library Region Facilities", "Add &Remember Settings by Scenario to Import Model Data from
  // Excel", the "New..." case button and "New Case..."; disables the other case buttons and
  // entries, "View LST", "View QC" and the three View entries of run files; shows the View menu's
  // lower separators and "&Subset Parameters"; then sets the case transfer buttons.
  virtual void EnableDatabaseCommands(const DatabaseCommandState& state) = 0;
  // Builds the data tabs with their selectors and hands the database to every selector.
  virtual void SetupTabsAndCsels() = 0;
  // The recent-files entries 1 to 4 of the File menu; "0" marks an empty entry.
  virtual void ShowRecentFiles(const std::array<std::string, 4>& entries) = 0;

  // --- Emptying the window when the database is closed ---
  // Stores the Selected flags of scenarios and cases from the two selected lists.
  virtual void SaveSelectedScenariosAndCases() = 0;
  // Closes the record sources of the two data grids.
  virtual void CloseGridDataControls() = 0;
  // Empties the scenario list, the case list, the two selected lists and the data page's item
  // lists, closing their queries.
  virtual void ClearDatabaseLists() = 0;
  // Disables every case command and the database-only File entries, and clears the two
  // case-selection flags.
  virtual void DisableDatabaseCommands() = 0;

  // --- Dialogs of other parts of the program that the File menu shows ---
  // The new-database dialog: the full path of the database it made, nullopt when cancelled.
  virtual std::optional<std::string> ShowNewDatabaseDialog() = 0;
  // The dialog of the change, which works on the open database: true when it made the change.
  virtual bool ShowDatabaseChangeDialog(DatabaseChange change) = 0;
  // The library check dialog, which the open shows before it links the database again to a
  // technology library that has changed.
  virtual library::LibraryDialogs& LibraryDialogs() = 0;
  // The launcher that shows that check's logs; null where none is provided.
  virtual launcher::Launcher* Launcher() = 0;
};

}  // namespace session
