#pragma once
// The state of the main window's menu entries, toolbar buttons and home-page buttons, worked out
// from a few facts about the program: whether a database is open, the page and data mode, the
// current tab and its selection, the lists of the home page. Pure: the window gathers the facts,
// asks for the state and applies it. The commands' enabled states come from their rules
// (shell/command_rules.h), which the window's command table carries. Entries are named as the
// window names its controls; members of a control array carry their index, as in "mnuFileItem(2)".
// An entry that the state does not name, or a property it leaves unset, keeps what the window last
// gave it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/home_page.h"
#include "selector/data_page_port.h"
#include "services/command_table.h"

namespace shell {

struct EntryState {
  std::optional<bool> enabled;
  std::optional<bool> visible;
  std::optional<bool> checked;
  std::optional<std::string> caption;
  bool operator==(const EntryState&) const = default;
};

using MenuState = std::map<std::string, EntryState, std::less<>>;

// A button of the window as it stands before the state is worked out.
struct ButtonFacts {
  bool visible = false;  // its own visibility, whatever its page shows
  bool enabled = false;
};

struct MenuFacts {
  bool databaseOpen = false;
  int dataMode = 0;  // below 1: the home page; 1 Edit Data, 2 Browse Data, 3 Results
  std::optional<selector::SelectorFacts> selector;
  bool libraryRegionTables = false;  // the database has the five library-region tables
  bool ratRuleAware = false;         // the database has process items filters
  bool scenariosSelected = false;
  bool casesSelected = false;
  std::string currentScenario;  // the scenario last clicked in the scenario list
  bool pollingGams = false;     // a model run is being watched
  bool markalFamily = false;

  // What the window shows now.
  bool scenarioFrameEnabled = false;
  bool caseFrameEnabled = false;
  bool editableScenarioSelected = false;  // a row of the selected scenarios carries an editable mark
  int caseRows = 0;
  int selectedCaseRows = 0;
  scenarios::CaseSelectionFlags caseSelection;  // the highlighted cases, as counted on the home page
  std::string firstHighlightedCaseStatus;       // the status text of the first highlighted case
  std::map<std::string, ButtonFacts, std::less<>> itemButtons;  // the item panel's buttons by name
  int tabCount = 0;
  int selectedTab = -1;  // position of the selected data tab; -1 when none is selected
  std::string selectedTabClusterText;  // the value stored on the selected tab (its RequiresCluster text)
};

// Menus, popups, toolbar and home-page buttons, ending with the library and time-slice entries:
// the entries' own states, and over them the commands' enabled states as the command table's rules
// give them for these facts.
MenuState UpdateMenus(const MenuFacts& facts, const services::CommandTable::EnabledStates& commandsEnabled);
// The entries that depend on the library-region tables and on the model family; of the commands'
// enabled states, those of these entries.
MenuState UpdateLibraryAndTimeSliceMenus(const MenuFacts& facts,
                                         const services::CommandTable::EnabledStates& commandsEnabled);
// The same with the commands' rules of shell/command_rules.h.
MenuState UpdateMenus(const MenuFacts& facts);
MenuState UpdateLibraryAndTimeSliceMenus(const MenuFacts& facts);

struct CaptionState {
  std::string caption;
  std::string databasePanel;
  std::string scenarioPanel;
  bool operator==(const CaptionState&) const = default;
};

// The window caption and the two status-bar panels for the open database (an empty path when none
// is open) and the edited scenario.
CaptionState CaptionFor(bool markalFamily, bool databaseOpen, const std::string& databasePath,
                        const std::string& editScenario);

}  // namespace shell
