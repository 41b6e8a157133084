#include "shell/menu_state.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "platform/folders/paths.h"
#include "scenarios/command_states.h"

namespace shell {

namespace {

std::string Member(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool IsOneOf(const std::string& letter, std::initializer_list<const char*> letters) {
  return std::any_of(letters.begin(), letters.end(), [&](const char* each) { return letter == each; });
}

// The text read as a number, as a stored RequiresCluster value is; 0 when it is not one.
double NumberOf(const std::string& text) {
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
  // The enabled state just given, or the window's own when no rule has set it yet.
  bool EnabledOr(std::string_view name, bool windowState) const {
    const auto entry = state_.find(name);
    return entry != state_.end() && entry->second.enabled ? *entry->second.enabled : windowState;
  }
  void Overlay(const MenuState& later) {
    for (const auto& [name, entry] : later) {
      EntryState& into = state_[name];
      if (entry.enabled) into.enabled = entry.enabled;
      if (entry.visible) into.visible = entry.visible;
      if (entry.checked) into.checked = entry.checked;
      if (entry.caption) into.caption = entry.caption;
    }
  }
  void Overlay(const scenarios::CommandStates& later) {
    for (const auto& [name, enabled] : later) Enable(name, enabled);
  }

 private:
  MenuState& state_;
};

// Both visible and enabled: the item panel's buttons that the Edit and Tools entries follow.
bool Usable(const MenuFacts& facts, std::string_view button) {
  const auto found = facts.itemButtons.find(button);
  return found != facts.itemButtons.end() && found->second.visible && found->second.enabled;
}

bool ButtonEnabled(const MenuFacts& facts, std::string_view button) {
  const auto found = facts.itemButtons.find(button);
  return found != facts.itemButtons.end() && found->second.enabled;
}

void HomePageManagementButtons(Writer& w, bool home, bool open) {
  for (const char* name : {"cmdRegionManagement", "cmdBatchManagement"}) {
    w.Show(name, home);
    w.Enable(name, open);
  }
}

void FileMenu(Writer& w, const MenuFacts& f, bool home, bool open) {
  const bool homeOpen = home && open;
  w.Enable(Member("mnuFileItem", 0), home);
  w.Enable(Member("mnuFileItem", 1), home);
  w.Enable(Member("mnuFileItem", 2), homeOpen);
  for (const char* exchange : {"Export", "Import"}) {
    const std::string menu = std::string("mnuFile") + exchange;
    w.Enable(menu, homeOpen);
    w.EnableShown(menu + "OperatorParameters", homeOpen && f.libraryRegionTables);
    w.Show(menu + "TechFilters", f.ratRuleAware);
    for (const char* entry : {"Scenario", "TechFilters", "TimeSliceSettings", "Units"}) w.Enable(menu + entry, homeOpen);
  }
  w.Enable({"mnuFileExportDataXL", "mnuFileImportGAMSDD", "mnuFileImportDataXL"}, homeOpen);

  const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
  const int mode = f.dataMode;
  w.Enable(Member("mnuFilePrintItemSubsets", 0),
           !home && tab && !tab->onTradeTab &&
               ((mode != 3 && tab->component != "G") || (mode == 3 && tab->component == "R")));
  w.Enable(Member("mnuFilePrintItemSubsets", 1),
           !home && tab && !tab->onTradeTab && mode != 3 && tab->component != "P");

  w.Caption("mnuFileUpdateSysTables", open ? "Update System Tables from Excel for Current Database..."
                                           : "Update System Tables from Excel...");
  w.Enable("mnuFileUpdateSysTables", home);
  for (int slot = 1; slot <= 4; ++slot) w.Enable(Member("mnuFileArray", slot), home);
  w.Enable("mnuFileExit", true);
}

void EditMenu(Writer& w, const MenuFacts& f, bool home, bool open) {
  const bool homeOpen = home && open;
  const bool notBase = f.currentScenario != "BASE";
  w.Enable(Member("mnuEditScenario", 0), homeOpen);
  w.Enable(Member("mnuEditScenario", 1), homeOpen && notBase);
  w.Enable(Member("mnuEditScenario", 2), homeOpen && notBase);
  w.Enable(Member("mnuEditScenario", 3), homeOpen);

  const char* itemButtons[] = {"cmdCreate", "cmdCopy", "cmdDelete", "cmdEdit", "cmdBrowse"};
  for (int i = 0; i < 5; ++i) w.Enable(Member("mnuEditItem", i), !home && Usable(f, itemButtons[i]));
  w.Enable("mnuMoveItem", !home && Usable(f, "cmdMove"));

  const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
  const std::string component = tab ? tab->component : std::string();
  if (home || !tab || !open || !f.markalFamily) {
    w.Show("mnuEditRestoreMissingZYs", false);
  } else {
    w.Show("mnuEditRestoreMissingZYs", component == "W");
    w.Enable("mnuEditRestoreMissingZYs", component == "W" && ButtonEnabled(f, "cmdDelete"));
  }

  const bool dataModes = !home && (f.dataMode == 1 || f.dataMode == 2);
  const bool editData = !home && f.dataMode == 1;
  const bool processes = component == "T";
  const bool commoditiesOrProcesses = IsOneOf(component, {"D", "T"});
  w.Enable(Member("mnuParamsNotMatchingProcessTopology", 0), dataModes && processes);
  w.Enable(Member("mnuParamsNotMatchingProcessTopology", 1), editData && processes);
  w.Enable(Member("mnuParamsNotMatchingProcessTopology", 2), dataModes && commoditiesOrProcesses);
  w.Enable(Member("mnuParamsNotMatchingProcessTopology", 3), editData && commoditiesOrProcesses);

  w.Enable("mnuEditUnits", open);
  w.Show("mnuEditUnitDefaultsForCurrentCSel", !home);
  w.Enable("mnuEditUnitDefaultsForCurrentCSel", tab && open && tab->hasDefaultUnits);
  w.Show("mnuEditUnitDefaultsHeader", home);
  w.Enable("mnuEditUnitDefaultsHeader", open);
}

void ViewMenu(Writer& w, const MenuFacts& f, bool home, bool open) {
  const int mode = f.dataMode;
  const selector::SelectorFacts* tab = f.selector ? &*f.selector : nullptr;
  const std::string results = Member("mnuNavigateItem", 2);
  if (home) {
    w.Check(Member("mnuNavigateItem", 0), false);
    w.Enable(Member("mnuNavigateItem", 1), open);
    w.Check(Member("mnuNavigateItem", 1), false);
    w.Enable(results, f.casesSelected && open);
    w.Check(results, false);
    for (int mirror : {3, 4}) {
      w.Enable(Member("mnuNavigateItem", mirror), w.EnabledOr(results, false));
      w.Check(Member("mnuNavigateItem", mirror), false);
    }
    w.Enable("mnuViewRESGraphics", false);
    w.Check("mnuViewRESGraphics", false);
    w.Enable("cmdRES", false);
  } else {
    w.Check(Member("mnuNavigateItem", 0), mode == 1);
    w.Enable(Member("mnuNavigateItem", 1), true);
    w.Check(Member("mnuNavigateItem", 1), mode == 2);
    w.Enable(results, f.casesSelected);
    w.Check(results, mode == 3);
    for (int other : {3, 4}) {
      w.Enable(Member("mnuNavigateItem", other), false);
      w.Check(Member("mnuNavigateItem", other), false);
    }
    const bool diagramTab =
        tab && (f.markalFamily ? IsOneOf(tab->component, {"M", "L", "E", "T", "D"}) : IsOneOf(tab->component, {"E", "T"}));
    const bool diagram = tab && tab->itemsSelected == 1 && diagramTab;
    w.Enable("mnuViewRESGraphics", diagram);
    w.Enable("cmdRES", diagram);
  }
  w.Show("mnuPopupRefresh", !home);
  w.Enable("mnuNavigateHome", !home);
  for (int k = 0; k < f.tabCount; ++k) {
    w.Enable(Member("mnuNavComponent", k), !home);
    if (f.selectedTab >= 0) w.Check(Member("mnuNavComponent", k), k == f.selectedTab);
  }
  w.Enable("mnuNavigateLinked", !home && !(f.selectedTab >= 0 && NumberOf(f.selectedTabClusterText) == -1));
  w.Show("mnuViewRefresh", !home);
  w.Show("mnuViewRefreshSep", !home);
}

void ToolsAndFunctionsMenus(Writer& w, const MenuFacts& f, bool home, bool open) {
  w.Enable(Member("mnuToolsItem", 0), home && open);
  w.Enable(Member("mnuToolsItem", 1), home && open);
  w.Enable(Member("mnuToolsItem", 2), !home && Usable(f, "cmdItemInfo"));
  w.Enable(Member("mnuToolsItem", 3), !home && Usable(f, "cmdClusterInfo"));
  w.Caption(Member("mnuToolsItem", 4),
            open ? "&Repair and Compact Current Database" : "&Repair and Compact Database...");
  w.Enable(Member("mnuToolsItem", 4), home);
  w.Enable("mnuToolsDefaultFolderLocations", true);
  w.Enable("mnuToolsFolderLocations", open && !f.pollingGams);
  w.Enable("mnuToolsAddRowComboMemory", !home && f.dataMode == 1);
  if (f.selector) w.Enable({"mnuToolsChart", "mnuToolsChartExcel"}, !home && !f.selector->onTradeTab);
  w.Enable("mnuToolsResetCol", !home);
  w.Enable("mnuToolsOptions", open);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) w.Enable(Member("mnuFunctionsItem", i), !home && f.dataMode == 1);
}

void HomePageButtons(Writer& w, const MenuFacts& f, bool open) {
  w.Enable("fraCases", open);
  w.Enable("fraScenarios", open);
  const bool frame = open;
  const bool data = f.scenariosSelected && open && frame;
  w.Enable({"cmdHomeDataBrowse", "cmdHomeRunModel", "cmdHomeBatchRun"}, data);
  w.Enable({"cmdHomeResults", "cmdHomeResultsData", "cmdHomeSyncScen"},
           f.selectedCaseRows > 0 && f.casesSelected && open);
  const std::string scenario = Upper(f.currentScenario);
  w.Enable("cmdHomeEditScen", frame && open);
  w.Enable("cmdHomeDeleteScen", open && frame && scenario != "BASE" && scenario != "_DELETED");
  w.Enable("cmdHomeCopyScen", open && frame && f.currentScenario != "BASE");
  w.Enable("cmdHomeCreateScen", frame && open);
}

// On the home page of an open database the commands follow the highlighted cases; with none
// highlighted New stays on, so that a database without cases can get its first one.
void CaseCommands(Writer& w, const MenuFacts& f, bool home, bool open) {
  using scenarios::enabling::EnableCaseButtonsByStatus;
  if (!home || !open) {
    w.Overlay(EnableCaseButtonsByStatus(f.caseSelection, scenarios::enabling::kDisableAll));
  } else if (f.caseSelection.mbCaseSelected) {
    w.Overlay(EnableCaseButtonsByStatus(f.caseSelection, f.firstHighlightedCaseStatus));
  } else {
    w.Overlay(EnableCaseButtonsByStatus(f.caseSelection, ""));
    if (f.caseRows > 0) w.Enable(Member("mnuEditCase", 3), true);
  }
}

}  // namespace

MenuState UpdateMenus(const MenuFacts& f) {
  MenuState state;
  Writer w(state);
  const bool open = f.databaseOpen;
  const bool home = f.dataMode < 1;

  HomePageManagementButtons(w, home, open);
  FileMenu(w, f, home, open);
  EditMenu(w, f, home, open);
  ViewMenu(w, f, home, open);
  ToolsAndFunctionsMenus(w, f, home, open);
  if (home) HomePageButtons(w, f, open);
  if (f.selector) w.Enable({"keyChart", "keyExcel"}, !home && !f.selector->onTradeTab);
  CaseCommands(w, f, home, open);

  const bool selectAll = !home && f.selector && !f.selector->allItemsSelected;
  w.Enable({"mnuEditSelectAllItems", "cmdSelectAll", "mnuPopupSelectAll"}, selectAll);

  const bool scenarioFrame = w.EnabledOr("fraScenarios", f.scenarioFrameEnabled);
  w.Overlay(scenarios::enabling::SetEditDataCommandsForEditableScenario(scenarioFrame && home && open, open, home,
                                                                         f.editableScenarioSelected));
  w.Overlay(scenarios::enabling::SetRunCommands(home && open && scenarioFrame, home && open, home));

  if (!w.EnabledOr("fraCases", f.caseFrameEnabled))
    w.Enable({"cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase"}, false);
  if (!scenarioFrame) w.Enable({"cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen"}, false);
  w.Enable({"lblScenarios", "lblCases", "lblSelectedScenarios", "lblSelectedCases"}, open);

  w.Overlay(UpdateLibraryAndTimeSliceMenus(f));
  return state;
}

MenuState UpdateLibraryAndTimeSliceMenus(const MenuFacts& f) {
  MenuState state;
  Writer w(state);
  const bool open = f.databaseOpen;
  const bool library = open && f.libraryRegionTables;
  const std::string checks = "mnuFileCheckRefreshTimeSliceOrLibDB";
  if (f.markalFamily) {
    w.EnableShown(Member(checks, 0), library);
    w.EnableShown(Member(checks, 1), library);
    for (int i = 2; i <= 4; ++i) w.Show(Member(checks, i), false);
    w.Show("mnuFileLibrarySep", library);
  } else {
    w.Show(Member(checks, 0), false);
    w.EnableShown(Member(checks, 1), library);
    for (int i = 2; i <= 4; ++i) w.EnableShown(Member(checks, i), open);
    w.Show("mnuFileLibrarySep", open);
  }

  const bool dataModes = f.dataMode == 1 || f.dataMode == 2;
  const bool libraryData = f.selector && dataModes && f.libraryRegionTables;
  w.EnableShown(Member("mnuFilePrintItemSubsets", 2), libraryData);
  w.EnableShown(Member("mnuFilePrintItemSubsets", 3), libraryData);
  w.EnableShown(Member("mnuFilePrintItemSubsets", 4), library);
  w.Enable("mnuPopupTableEditLibTechParams", false);
  w.Show("mnuPopupTableEditLibTechParams", false);
  w.EnableShown("mnuPopupTableEditParamsSep", libraryData && f.dataMode == 1);

  const bool homeOpen = open && f.dataMode < 1;
  w.Enable({"mnuEditRegionManagement", "mnuEmptyDeletedScenario"}, homeOpen);
  return state;
}

CaptionState CaptionFor(bool markalFamily, bool databaseOpen, const std::string& databasePath,
                        const std::string& editScenario) {
  const std::string family = std::string(markalFamily ? "ZORVEL-MARKAL" : "ZORVEL-TIMES") + " Energy Modelling";
  if (!databaseOpen) return {family, "", ""};
  return {modUtilities::GetFileBaseName(databasePath) + " - " + family, "Database: " + databasePath,
          "Edit Scenario: " + editScenario};
}

}  // namespace shell
