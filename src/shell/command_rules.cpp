/*
 * Builds the rules that decide which menu entries and buttons are enabled. Each rule pairs command
 * names with a function of MenuFacts that answers true, false, or nothing when it has no say in
 * the current situation. MenuCommandRules gathers the general groups, and
 * LibraryAndTimeSliceCommandRules gives a separate set for the library and time slice entries. The
 * rules keep no state between calls and share predicates such as HomeOpen; the case, edit-data and
 * run commands draw both their names and their answers from state functions.
 */
#include "shell/command_rules.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>

#include "scenarios/command_states.h"
#include "widgets/indexed_names.h"

namespace shell {

namespace {

using widgets::IndexedName;
using Facts = const MenuFacts&;

// Modes from 1 upwards are away from the home page; in the rules below 1 is Edit Data and 2 is
// Browse Data.
bool Home(Facts f) { return f.dataMode < 1; }
bool HomeOpen(Facts f) { return Home(f) && f.databaseOpen; }

// The lambda takes an unsigned char because std::toupper is undefined for the negative values a
// plain char can hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Compares text, not pointers, since the left side is a std::string. An empty component, as when
// there is no selector, matches none of the letters passed here.
bool IsOneOf(const std::string& letter, std::initializer_list<const char*> letters) {
  return std::any_of(letters.begin(), letters.end(), [&](const char* each) { return letter == each; });
}

// Both visible and enabled: the item panel's buttons that the Edit and Tools entries follow.
bool Usable(Facts f, std::string_view button) {
  // A button missing from the facts counts as not usable.
  const auto found = f.itemButtons.find(button);
  return found != f.itemButtons.end() && found->second.visible && found->second.enabled;
}

// Unlike Usable, this lets a hidden button pass as long as it is enabled.
bool ButtonEnabled(Facts f, std::string_view button) {
  const auto found = f.itemButtons.find(button);
  return found != f.itemButtons.end() && found->second.enabled;
}

// The home page's frames are enabled with an open database; elsewhere they keep what they show.
bool ScenarioFrameEnabled(Facts f) { return Home(f) ? f.databaseOpen : f.scenarioFrameEnabled; }
bool CaseFrameEnabled(Facts f) { return Home(f) ? f.databaseOpen : f.caseFrameEnabled; }

// On the home page of an open database the case commands follow the highlighted cases; with none
// highlighted New stays on, so that a database without cases can get its first one.
scenarios::CommandStates CaseCommandStates(Facts f) {
  using scenarios::enabling::EnableCaseButtonsByStatus;
  if (!Home(f) || !f.databaseOpen) return EnableCaseButtonsByStatus(f.caseSelection, scenarios::enabling::kDisableAll);
  if (f.caseSelection.mbCaseSelected) return EnableCaseButtonsByStatus(f.caseSelection, f.firstHighlightedCaseStatus);
  scenarios::CommandStates states = EnableCaseButtonsByStatus(f.caseSelection, "");
  // With rows in the list but none highlighted, this one command is switched on over what the
  // empty status gave. With an empty list it keeps that answer.
  if (f.caseRows > 0) states[IndexedName("mnuEditCase", 3)] = true;
  return states;
}

scenarios::CommandStates EditDataCommandStates(Facts f) {
  return scenarios::enabling::SetEditDataCommandsForEditableScenario(ScenarioFrameEnabled(f) && HomeOpen(f),
                                                                     f.databaseOpen, Home(f), f.editableScenarioSelected);
}

// A rule for each name of the states `of` gives, reading its own.
void EachOf(std::vector<CommandRule>& rules, const scenarios::CommandStates& names,
            scenarios::CommandStates (*of)(Facts)) {
  // The names come from one sample call. Each rule then works the states out afresh from the
  // current facts and looks its name up with at(), so `of` must give the same names whatever the
  // facts are. The name is copied into the rule because the sample is a temporary of the caller.
  for (const auto& [name, unused] : names)
    rules.push_back({{name}, [name = name, of](Facts f) { return of(f).at(name); }});
}

// Away from the home page the rule gives no answer, whatever `enabled` says.
std::optional<bool> OnHomePage(Facts f, bool enabled) {
  return Home(f) ? std::optional<bool>(enabled) : std::nullopt;
}

// The entries of a grid tab, decided once its selector is known.
std::optional<bool> OnGridTab(Facts f) {
  // Without a selector there is no answer; with one, the entries are off on the home page and on
  // the trade tab.
  return f.selector ? std::optional<bool>(!Home(f) && !f.selector->onTradeTab) : std::nullopt;
}

void FileAndEditRules(std::vector<CommandRule>& rules) {
  // The home page alone is enough for these: they stay on with no database open, unlike the next
  // group.
  rules.push_back({{"mnuFileItem(0)", "mnuFileItem(1)", "mnuFileUpdateSysTables", "mnuFileArray(1)", "mnuFileArray(2)",
                    "mnuFileArray(3)", "mnuFileArray(4)", "mnuToolsItem(4)"},
                   Home});
  rules.push_back({{"mnuFileItem(2)", "mnuFileExportScenario", "mnuFileExportTechFilters",
                    "mnuFileExportTimeSliceSettings", "mnuFileExportUnits", "mnuFileImportScenario",
                    "mnuFileImportTechFilters", "mnuFileImportUnits",
                    "mnuFileExportDataXL", "mnuFileImportGAMSDD", "mnuFileImportDataXL", "mnuEditScenario(0)",
                    "mnuEditScenario(3)", "mnuToolsItem(0)", "mnuToolsItem(1)"},
                   HomeOpen});
  rules.push_back({{"mnuFileExportOperatorParameters", "mnuFileImportOperatorParameters"},
                   [](Facts f) { return HomeOpen(f) && f.libraryRegionTables; }});
  rules.push_back({{"mnuFilePrintItemSubsets(0)"}, [](Facts f) {
                     const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
                     // Mode 3 admits component "R" alone, and the other data modes admit each
                     // component but "G". So "R" passes in modes 1 and 3, "T" in mode 1 but not in
                     // 3, and "G" in neither.
                     return !Home(f) && tab && !tab->onTradeTab &&
                            ((f.dataMode != 3 && tab->component != "G") || (f.dataMode == 3 && tab->component == "R"));
                   }});
  rules.push_back({{"mnuFilePrintItemSubsets(1)"}, [](Facts f) {
                     const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
                     return !Home(f) && tab && !tab->onTradeTab && f.dataMode != 3 && tab->component != "P";
                   }});
  rules.push_back({{"mnuFileExit", "mnuToolsDefaultFolderLocations"}, [](Facts) { return true; }});

  rules.push_back({{"mnuEditScenario(1)", "mnuEditScenario(2)"},
                   [](Facts f) { return HomeOpen(f) && f.currentScenario != "BASE"; }});
  // The position in this array is the index of the menu entry: cmdCreate drives mnuEditItem(0) and
  // cmdBrowse mnuEditItem(4). Reordering it would tie entries to the wrong buttons.
  const char* itemButtons[] = {"cmdCreate", "cmdCopy", "cmdDelete", "cmdEdit", "cmdBrowse"};
  for (int i = 0; i < 5; ++i)
    rules.push_back({{IndexedName("mnuEditItem", i)}, [button = itemButtons[i]](Facts f) {
                       return !Home(f) && Usable(f, button);
                     }});
  rules.push_back({{"mnuMoveItem"}, [](Facts f) { return !Home(f) && Usable(f, "cmdMove"); }});
  rules.push_back({{"mnuEditRestoreMissingZYs"}, [](Facts f) -> std::optional<bool> {
                     // Gives no answer unless a MARKAL database is open and a selector is present
                     // away from the home page. Past that, the delete button need only be enabled,
                     // not visible.
                     if (Home(f) || !f.selector || !f.databaseOpen || !f.markalFamily) return std::nullopt;
                     return f.selector->component == "W" && ButtonEnabled(f, "cmdDelete");
                   }});
  // Listed (0, 2) in Edit and Browse Data, deleted (1, 3) in Edit Data; processes (0, 1), and
  // commodities too (2, 3).
  for (int i = 0; i < 4; ++i)
    rules.push_back({{IndexedName("mnuParamsNotMatchingProcessTopology", i)}, [i](Facts f) {
                       // Even entries accept modes 1 and 2, odd ones mode 1 alone. In Browse Data
                       // with component "D", entry 2 is on, entry 3 is off by its mode, and entry
                       // 0 is off because it wants "T".
                       const bool mode = i % 2 == 0 ? f.dataMode == 1 || f.dataMode == 2 : f.dataMode == 1;
                       const std::string component = f.selector ? f.selector->component : std::string();
                       return !Home(f) && mode && (i < 2 ? component == "T" : IsOneOf(component, {"D", "T"}));
                     }});
  rules.push_back({{"mnuEditUnits", "mnuToolsOptions", "cmdRegionManagement", "cmdBatchManagement"},
                   [](Facts f) { return f.databaseOpen; }});
  rules.push_back({{"mnuEditUnitDefaultsForCurrentCSel"},
                   [](Facts f) { return f.selector && f.databaseOpen && f.selector->hasDefaultUnits; }});
  rules.push_back({{"mnuEditSelectAllItems", "cmdSelectAll", "mnuPopupSelectAll"},
                   [](Facts f) { return !Home(f) && f.selector && !f.selector->allItemsSelected; }});
}

void ViewAndToolsRules(std::vector<CommandRule>& rules) {
  // Off in one case alone: on the home page with no database open.
  rules.push_back({{"mnuNavigateItem(1)"}, [](Facts f) { return !Home(f) || f.databaseOpen; }});
  rules.push_back({{"mnuNavigateItem(2)"}, [](Facts f) { return f.casesSelected && (!Home(f) || f.databaseOpen); }});
  rules.push_back({{"mnuNavigateItem(3)", "mnuNavigateItem(4)"},
                   [](Facts f) { return HomeOpen(f) && f.casesSelected; }});
  // The diagram of the one selected item of a tab that has one.
  rules.push_back({{"mnuViewRESGraphics", "cmdRES"}, [](Facts f) {
                     // Exactly one item: several selected items give false just as none does.
                     if (Home(f) || !f.selector || f.selector->itemsSelected != 1) return false;
                     return f.markalFamily ? IsOneOf(f.selector->component, {"M", "L", "E", "T", "D"})
                                           : IsOneOf(f.selector->component, {"E", "T"});
                   }});
  rules.push_back({{"mnuNavigateHome", "mnuToolsResetCol"}, [](Facts f) { return !Home(f); }});
  rules.push_back({{"mnuToolsItem(2)"}, [](Facts f) { return !Home(f) && Usable(f, "cmdItemInfo"); }});
  rules.push_back({{"mnuToolsItem(3)"}, [](Facts f) { return !Home(f) && Usable(f, "cmdClusterInfo"); }});
  rules.push_back({{"mnuToolsFolderLocations"}, [](Facts f) { return f.databaseOpen && !f.pollingGams; }});
  std::vector<std::string> editData = {"mnuToolsAddRowComboMemory"};
  // Index 8 is passed over, so this rule gives no answer for mnuFunctionsItem(8).
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) editData.push_back(IndexedName("mnuFunctionsItem", i));
  rules.push_back({editData, [](Facts f) { return !Home(f) && f.dataMode == 1; }});
  rules.push_back({{"mnuToolsChart", "mnuToolsChartExcel", "keyChart", "keyExcel"}, OnGridTab});
}

void HomePageRules(std::vector<CommandRule>& rules) {
  rules.push_back({{"cmdHomeDataBrowse"}, [](Facts f) { return OnHomePage(f, f.scenariosSelected && f.databaseOpen); }});
  rules.push_back({{"cmdHomeResults", "cmdHomeResultsData", "cmdHomeSyncScen"}, [](Facts f) {
                     // Asks for highlighted rows in the case list as well as for selected cases;
                     // either one alone leaves these buttons off.
                     return OnHomePage(f, f.selectedCaseRows > 0 && f.casesSelected && f.databaseOpen);
                   }});
  rules.push_back({{"cmdHomeEditScen", "cmdHomeCreateScen"}, [](Facts f) { return OnHomePage(f, f.databaseOpen); }});
  rules.push_back({{"cmdHomeDeleteScen"}, [](Facts f) {
                     // Compared in upper case, so that "Base" or "_Deleted" is kept from deletion
                     // as well.
                     const std::string scenario = Upper(f.currentScenario);
                     return OnHomePage(f, f.databaseOpen && scenario != "BASE" && scenario != "_DELETED");
                   }});
  rules.push_back({{"cmdHomeCopyScen"},
                   [](Facts f) { return OnHomePage(f, f.databaseOpen && f.currentScenario != "BASE"); }});
  // The move buttons are off while their frame is; otherwise they keep what the lists gave them.
  rules.push_back({{"cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase"}, [](Facts f) {
                     return CaseFrameEnabled(f) ? std::nullopt : std::optional<bool>(false);
                   }});
  rules.push_back({{"cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen"}, [](Facts f) {
                     return ScenarioFrameEnabled(f) ? std::nullopt : std::optional<bool>(false);
                   }});
  EachOf(rules, CaseCommandStates({}), CaseCommandStates);
  EachOf(rules, EditDataCommandStates({}), EditDataCommandStates);
  scenarios::CommandStates runCommands = RunCommandStates({});
  // The option submenus are taken out of the sample and so get no rule here. RunCommandStates
  // itself still returns them to whoever calls it directly.
  for (const char* submenu : kRunOptionMenus) runCommands.erase(submenu);
  EachOf(rules, runCommands, RunCommandStates);
}

}  // namespace

scenarios::CommandStates RunCommandStates(const MenuFacts& f) {
  // HomeOpen is part of the first two arguments, so both are false away from the home page, even
  // where the scenario frame still shows as enabled.
  return scenarios::enabling::SetRunCommands(HomeOpen(f) && ScenarioFrameEnabled(f), HomeOpen(f), Home(f));
}

std::vector<CommandRule> MenuCommandRules() {
  std::vector<CommandRule> rules;
  FileAndEditRules(rules);
  ViewAndToolsRules(rules);
  HomePageRules(rules);
  return rules;
}

std::vector<CommandRule> LibraryAndTimeSliceCommandRules() {
  // The rules below hold copies of this lambda and the next, because they outlive this function.
  const auto library = [](Facts f) { return f.databaseOpen && f.libraryRegionTables; };
  // Asks for a selector in Edit or Browse Data, where `library` above asks for an open database on
  // whatever page.
  const auto libraryData = [](Facts f) {
    return f.selector && (f.dataMode == 1 || f.dataMode == 2) && f.libraryRegionTables;
  };
  std::vector<CommandRule> rules = {
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(0)"},
       [library](Facts f) { return f.markalFamily ? std::optional<bool>(library(f)) : std::nullopt; }},
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(1)", "mnuFilePrintItemSubsets(4)"}, library},
      {{"mnuFilePrintItemSubsets(2)", "mnuFilePrintItemSubsets(3)"}, libraryData},
      {{"mnuPopupTableEditLibTechParams"}, [](Facts) { return false; }},
      {{"mnuEditRegionManagement", "mnuEmptyDeletedScenario"}, HomeOpen}};
  std::vector<std::string> timeSlices;
  // The index decides the family: entries 2 to 4 are answered outside MARKAL, entry 0 inside it,
  // and entry 1 for both. For the family it does not concern, a rule gives no answer and not
  // false.
  for (int i = 2; i <= 4; ++i) timeSlices.push_back(IndexedName("mnuFileCheckRefreshTimeSliceOrLibDB", i));
  rules.push_back(
      {timeSlices, [](Facts f) { return f.markalFamily ? std::nullopt : std::optional<bool>(f.databaseOpen); }});
  return rules;
}

}  // namespace shell
