/*
 * Works out the state of the main window's entries as a map from name to the properties that are
 * to change. UpdateMenus lets the file, edit and view rules write first, lays the library and
 * time-slice state over them and finally writes the commands' enabled states, so the later source
 * wins. The library part can also be asked for alone and then carries its own commands' states.
 * Nothing here touches a control, and a property left unset means the window keeps what it has.
 */
#include "shell/menu_state.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

#include "platform/folders/paths.h"
#include "shell/command_rules.h"

namespace shell {

namespace {

// Builds the key of a control array member: "mnuNavigateItem" and 2 give "mnuNavigateItem(2)".
std::string Member(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

// The text read as a number, as a stored RequiresCluster value is; 0 when it is not one.
double NumberOf(const std::string& text) {
  // from_chars leaves value alone when it finds no number or one out of range, which is where the
  // 0 comes from. It does not skip blanks, hence the loop. " -1" gives -1, "abc" gives 0, and text
  // after the number is ignored.
  double value = 0;
  const char* first = text.data();
  while (first != text.data() + text.size() && *first == ' ') ++first;
  std::from_chars(first, text.data() + text.size(), value);
  return value;
}

// Writes entry states in the order of the rules; a later rule overwrites what an earlier one set.
class Writer {
 public:
  explicit Writer(MenuState& state) : state_(state) {}

  // Each setter creates the entry on first use and fills one property, leaving the others unset.
  void Enable(std::string_view name, bool on) { state_[std::string(name)].enabled = on; }
  void Show(std::string_view name, bool on) { state_[std::string(name)].visible = on; }
  void Check(std::string_view name, bool on) { state_[std::string(name)].checked = on; }
  void Caption(std::string_view name, std::string caption) { state_[std::string(name)].caption = std::move(caption); }
  // Entries that are shown exactly when they are enabled.
  void EnableShown(std::string_view name, bool on) {
    Enable(name, on);
    Show(name, on);
  }
  void Enable(std::initializer_list<std::string_view> names, bool on) {
    for (std::string_view name : names) Enable(name, on);
  }
  // Copies only the properties that later has set: an entry there with just visible set keeps the
  // enabled state written before. The tests ask whether a value is present, so a stored false is
  // copied too.
  void Overlay(const MenuState& later) {
    for (const auto& [name, entry] : later) {
      EntryState& into = state_[name];
      if (entry.enabled) into.enabled = entry.enabled;
      if (entry.visible) into.visible = entry.visible;
      if (entry.checked) into.checked = entry.checked;
      if (entry.caption) into.caption = entry.caption;
    }
  }

 private:
  MenuState& state_;
};

// The commands' enabled states by the rules of shell/command_rules.h.
services::CommandTable::EnabledStates EnabledByRules(const MenuFacts& facts) {
  services::CommandTable::EnabledStates states;
  // A rule may give no answer, and then the name stays out of the map. emplace keeps an existing
  // value, so the first rule to decide a name wins, the reverse of the Writer's order.
  for (const auto& rules : {MenuCommandRules(), LibraryAndTimeSliceCommandRules()})
    for (const CommandRule& rule : rules)
      if (const std::optional<bool> enabled = rule.enabled(facts))
        for (const std::string& name : rule.names) states.emplace(name, *enabled);
  return states;
}

void FileMenu(Writer& w, const MenuFacts& f, bool home, bool open) {
  const bool homeOpen = home && open;
  // The two menus have matching names, so each pass builds "mnuFileExport" or "mnuFileImport" and
  // adds the endings to it.
  for (const char* exchange : {"Export", "Import"}) {
    const std::string menu = std::string("mnuFile") + exchange;
    w.Enable(menu, homeOpen);
    w.Show(menu + "OperatorParameters", homeOpen && f.libraryRegionTables);
    // Depends on the database's filters alone, not on the page shown.
    w.Show(menu + "TechFilters", f.ratRuleAware);
  }
  // An entry without a command of its own.
  w.Enable("mnuFileImportTimeSliceSettings", homeOpen);
  w.Caption("mnuFileUpdateSysTables", open ? "Update System Tables from Excel for Current Database..."
                                           : "Update System Tables from Excel...");
}

// The entry for restoring is shown only on a data page of an open MARKAL database whose current
// component is "W". The two unit-default entries take turns: the header on the home page, the
// other on the data pages.
void EditMenu(Writer& w, const MenuFacts& f, bool home, bool open) {
  const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
  if (home || !tab || !open || !f.markalFamily)
    w.Show("mnuEditRestoreMissingZYs", false);
  else
    w.Show("mnuEditRestoreMissingZYs", tab->component == "W");
  w.Show("mnuEditUnitDefaultsForCurrentCSel", !home);
  w.Show("mnuEditUnitDefaultsHeader", home);
  w.Enable("mnuEditUnitDefaultsHeader", open);
}

void ViewMenu(Writer& w, const MenuFacts& f, bool home) {
  const int mode = f.dataMode;
  // Data modes 1 to 3 map to items 0 to 2, so mode 2 checks item 1 alone; on the home page none is
  // checked.
  w.Check(Member("mnuNavigateItem", 0), !home && mode == 1);
  w.Check(Member("mnuNavigateItem", 1), !home && mode == 2);
  w.Check(Member("mnuNavigateItem", 2), !home && mode == 3);
  for (int mirror : {3, 4}) w.Check(Member("mnuNavigateItem", mirror), false);
  // Cleared on the home page only; on a data page the mark stays as the window has it.
  if (home) w.Check("mnuViewRESGraphics", false);
  w.Show("mnuPopupRefresh", !home);
  for (int k = 0; k < f.tabCount; ++k) {
    w.Enable(Member("mnuNavComponent", k), !home);
    // With no tab selected the marks are left as they were instead of being cleared.
    if (f.selectedTab >= 0) w.Check(Member("mnuNavComponent", k), k == f.selectedTab);
  }
  // Off the home page this is enabled unless the selected tab's text reads as -1. An empty text
  // reads as 0 and so leaves it enabled, as does having no selected tab.
  w.Enable("mnuNavigateLinked", !home && !(f.selectedTab >= 0 && NumberOf(f.selectedTabClusterText) == -1));
  w.Show("mnuViewRefresh", !home);
  w.Show("mnuViewRefreshSep", !home);
}

}  // namespace

MenuState UpdateMenus(const MenuFacts& f, const services::CommandTable::EnabledStates& commandsEnabled) {
  MenuState state;
  Writer w(state);
  const bool open = f.databaseOpen;
  const bool home = f.dataMode < 1;

  for (const char* name : {"cmdRegionManagement", "cmdBatchManagement"}) w.Show(name, home);
  FileMenu(w, f, home, open);
  EditMenu(w, f, home, open);
  ViewMenu(w, f, home);
  w.Caption(Member("mnuToolsItem", 4),
            open ? "&Repair and Compact Current Database" : "&Repair and Compact Database...");
  // On a data page the two frames are left out of the state and so keep what they had.
  if (home) w.Enable({"fraCases", "fraScenarios"}, open);
  const scenarios::CommandStates run = RunCommandStates(f);
  // at() throws for a missing key, so RunCommandStates must give a state for every name in
  // kRunOptionMenus.
  for (const char* submenu : kRunOptionMenus) w.Enable(submenu, run.at(submenu));
  w.Enable({"lblScenarios", "lblCases", "lblSelectedScenarios", "lblSelectedCases"}, open);

  w.Overlay(UpdateLibraryAndTimeSliceMenus(f, commandsEnabled));
  // Written last, so a command's state replaces whatever the rules above gave the same name; only
  // enabled is touched.
  for (const auto& [name, enabled] : commandsEnabled) w.Enable(name, enabled);
  return state;
}

MenuState UpdateMenus(const MenuFacts& facts) { return UpdateMenus(facts, EnabledByRules(facts)); }

// For MARKAL, checks 0 and 1 and the separator need the library tables, and 2 to 4 are hidden. For
// TIMES, 0 is hidden, 1 needs the tables, and the rest need just an open database: one without the
// tables shows 2, 3, 4 and the separator.
MenuState UpdateLibraryAndTimeSliceMenus(const MenuFacts& f,
                                         const services::CommandTable::EnabledStates& commandsEnabled) {
  MenuState state;
  Writer w(state);
  const bool open = f.databaseOpen;
  const bool library = open && f.libraryRegionTables;
  const std::string checks = "mnuFileCheckRefreshTimeSliceOrLibDB";
  if (f.markalFamily) {
    w.Show(Member(checks, 0), library);
    w.Show(Member(checks, 1), library);
    for (int i = 2; i <= 4; ++i) w.Show(Member(checks, i), false);
    w.Show("mnuFileLibrarySep", library);
  } else {
    w.Show(Member(checks, 0), false);
    w.Show(Member(checks, 1), library);
    for (int i = 2; i <= 4; ++i) w.Show(Member(checks, i), open);
    w.Show("mnuFileLibrarySep", open);
  }

  const bool dataModes = f.dataMode == 1 || f.dataMode == 2;
  // The first two print entries also need a selector and data mode 1 or 2, whereas the third
  // follows the tables alone and so can show on the home page.
  const bool libraryData = f.selector && dataModes && f.libraryRegionTables;
  w.Show(Member("mnuFilePrintItemSubsets", 2), libraryData);
  w.Show(Member("mnuFilePrintItemSubsets", 3), libraryData);
  w.Show(Member("mnuFilePrintItemSubsets", 4), library);
  w.Show("mnuPopupTableEditLibTechParams", false);
  w.EnableShown("mnuPopupTableEditParamsSep", libraryData && f.dataMode == 1);

  // Takes over only names that the library and time-slice rules mention; other commands in the map
  // are passed over, so that a call for this part alone does not change them.
  for (const CommandRule& rule : LibraryAndTimeSliceCommandRules())
    for (const std::string& name : rule.names)
      if (const auto enabled = commandsEnabled.find(name); enabled != commandsEnabled.end())
        w.Enable(name, enabled->second);
  return state;
}

MenuState UpdateLibraryAndTimeSliceMenus(const MenuFacts& facts) {
  return UpdateLibraryAndTimeSliceMenus(facts, EnabledByRules(facts));
}

CaptionState CaptionFor(bool markalFamily, bool databaseOpen, const std::string& databasePath,
                        const std::string& editScenario) {
  const std::string family = std::string(markalFamily ? "ZORVEL-MARKAL" : "ZORVEL-TIMES") + " Energy Modelling";
  // With no database open the path and scenario are ignored and both panels are blank.
  if (!databaseOpen) return {family, "", ""};
  return {modUtilities::GetFileBaseName(databasePath) + " - " + family, "Database: " + databasePath,
          "Edit Scenario: " + editScenario};
}

}  // namespace shell
