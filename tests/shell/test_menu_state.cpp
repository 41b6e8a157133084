/*
 * Checks the rules behind the menus and captions as plain functions, without a window. Each row of
 * the large table fills a fresh MenuFacts, shell::UpdateMenus turns it into a map from entry names
 * to states, and Read picks out the one property that an expectation names. Apart from the rows
 * without a database, the rows begin with OpenOnHomePage or OnDataPage and then change a few
 * facts, so that comparing two rows shows what a fact decides. An entry may also be absent from
 * the map, which the test of the home-page frames relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/menu_state.h"

namespace {

using shell::MenuFacts;
using shell::MenuState;
using selector::SelectorFacts;

// Selects which flag of an entry's state an expectation is about; Read translates it into the
// field.
enum class Prop { Enabled, Visible, Checked };

// One expected flag of one entry. The name is the key in the MenuState map and can belong to a
// menu entry, a button, a label or a frame.
struct Expect {
  std::string entry;
  Prop prop;
  bool value;
};

// A row of the table: a situation, described by its facts, and what must hold in it.
struct Case {
  std::string name;
  // Gets a default MenuFacts and may change single fields or replace the whole object.
  std::function<void(MenuFacts&)> facts;
  // Only the entries listed here are compared; a row says nothing about the others.
  std::vector<Expect> expected;
};

// Returns no value when the map lacks the entry. An empty optional equals neither true nor false,
// so a missing or misspelt name fails the comparison instead of passing as false.
std::optional<bool> Read(const MenuState& state, const Expect& expect) {
  const auto found = state.find(expect.entry);
  if (found == state.end()) return std::nullopt;
  switch (expect.prop) {
    case Prop::Enabled: return found->second.enabled;
    case Prop::Visible: return found->second.visible;
    case Prop::Checked: return found->second.checked;
  }
  // The switch returns for each of the three properties, so this serves only a value outside the
  // enumeration.
  return std::nullopt;
}

// Short forms that keep the rows of the table narrow; they stand in the middle of each triple.
constexpr Prop E = Prop::Enabled;
constexpr Prop V = Prop::Visible;
constexpr Prop C = Prop::Checked;

// The starting point for the home page: a database is open, BASE is the current scenario and both
// frames are enabled. The data mode, the selector and the case facts keep their defaults, so a row
// adds only what it is about.
MenuFacts OpenOnHomePage() {
  MenuFacts facts;
  facts.databaseOpen = true;
  facts.currentScenario = "BASE";
  facts.scenariosSelected = true;
  facts.scenarioFrameEnabled = true;
  facts.caseFrameEnabled = true;
  return facts;
}

// The data page in a mode, on a tab with the item panel's buttons all shown and enabled.
MenuFacts OnDataPage(int mode, const std::string& component, int itemsSelected = 1) {
  // Starts from the home-page facts, so the open database, the scenario and the enabled frames
  // carry over to the data page.
  MenuFacts facts = OpenOnHomePage();
  // The modes used here are 1 for Edit Data, 2 for Browse Data and 3 for Results. The checked
  // navigation entry is one lower: mode 1 checks mnuNavigateItem(0) and mode 3 checks
  // mnuNavigateItem(2).
  facts.dataMode = mode;
  facts.selector = SelectorFacts{.component = component, .itemsSelected = itemsSelected};
  for (const char* button : {"cmdCreate", "cmdCopy", "cmdDelete", "cmdEdit", "cmdBrowse", "cmdMove", "cmdItemInfo",
                             "cmdClusterInfo"})
    facts.itemButtons[button] = {true, true};
  // Three tabs with the middle one selected: mnuNavComponent(1) must be checked, while there is a
  // tab on either side of it to go to.
  facts.tabCount = 3;
  facts.selectedTab = 1;
  return facts;
}

// Three entries of the Functions menu that are expected to switch together: on in Edit Data, off
// without a database, in Browse Data and in Results.
const std::vector<std::string> kFunctions = {"mnuFunctionsItem(0)", "mnuFunctionsItem(3)", "mnuFunctionsItem(9)"};

// Gives the same expectation for several entries, so that a row need not repeat it by hand.
std::vector<Expect> All(const std::vector<std::string>& entries, Prop prop, bool value) {
  std::vector<Expect> expected;
  for (const std::string& entry : entries) expected.push_back({entry, prop, value});
  return expected;
}

// Puts the lists behind one another in the given order. A row uses it to combine its own triples
// with those that All makes; the inner braces around the triples form the first list.
std::vector<Expect> Join(std::initializer_list<std::vector<Expect>> parts) {
  std::vector<Expect> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST(UpdateMenus, FollowsTheDatabaseThePageTheModeAndTheTab) {
  const std::vector<Case> cases = {
      {"no database",
       [](MenuFacts& f) {},
       Join({{{"mnuFileItem(0)", E, true}, {"mnuFileItem(1)", E, true}, {"mnuFileItem(2)", E, false},
              {"mnuFileExport", E, false}, {"mnuFileImport", E, false}, {"mnuFileUpdateSysTables", E, true},
              {"mnuFileArray(1)", E, true}, {"mnuFileExit", E, true}, {"mnuEditUnits", E, false},
              {"mnuEditScenario(0)", E, false}, {"mnuEditRegionManagement", E, false},
              {"mnuToolsItem(4)", E, true}, {"mnuToolsDefaultFolderLocations", E, true},
              {"mnuToolsFolderLocations", E, false}, {"mnuToolsOptions", E, false}, {"mnuNavigateHome", E, false},
              {"mnuNavigateItem(1)", E, false}, {"mnuRunModel", E, false}, {"mnuRunMode", E, true},
              {"fraScenarios", E, false}, {"fraCases", E, false}, {"cmdHomeCreateScen", E, false},
              {"cmdHomeDataEdit", E, false}, {"cmdHomeRunModel", E, false}, {"lblScenarios", E, false},
              {"cmdAddScen", E, false}, {"cmdRemoveAllCase", E, false}, {"cmdRegionManagement", V, true},
              {"cmdRegionManagement", E, false}, {"mnuFileCheckRefreshTimeSliceOrLibDB(2)", V, false},
              {"mnuFileLibrarySep", V, false}, {"mnuViewRefresh", V, false}, {"mnuEditCase(0)", E, false}},
             All(kFunctions, E, false)})},
      {"database open on the home page",
       [](MenuFacts& f) { f = OpenOnHomePage(); },
       {{"mnuFileItem(2)", E, true}, {"mnuFileExport", E, true}, {"mnuFileExportScenario", E, true},
        {"mnuFileImportDataXL", E, true}, {"mnuEditScenario(0)", E, true}, {"mnuEditScenario(1)", E, false},
        {"mnuEditScenario(2)", E, false}, {"mnuEditUnits", E, true}, {"mnuEditRegionManagement", E, true},
        {"mnuEmptyDeletedScenario", E, true}, {"mnuEditUnitDefaultsHeader", V, true},
        {"mnuEditUnitDefaultsForCurrentCSel", V, false}, {"mnuToolsFolderLocations", E, true},
        {"mnuToolsOptions", E, true}, {"mnuNavigateItem(0)", E, true}, {"mnuNavigateItem(1)", E, true},
        {"mnuNavigateItem(2)", E, false}, {"mnuRunModel", E, true}, {"mnuBatchRun", E, true},
        {"mnuEditGenTemplate", E, true}, {"fraScenarios", E, true}, {"cmdHomeDataBrowse", E, true},
        {"cmdHomeDataEdit", E, true}, {"cmdHomeRunModel", E, true}, {"cmdHomeCopyScen", E, false},
        {"cmdHomeDeleteScen", E, false}, {"cmdHomeEditScen", E, true}, {"cmdHomeResults", E, false},
        {"mnuFileCheckRefreshTimeSliceOrLibDB(2)", V, true}, {"mnuFileCheckRefreshTimeSliceOrLibDB(4)", E, true},
        {"mnuFileCheckRefreshTimeSliceOrLibDB(0)", V, false}, {"mnuFileLibrarySep", V, true},
        {"mnuEditCase(0)", E, true}, {"mnuFilePrintItemSubsets(0)", E, false}}},
      {"the deleted scenario is current",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         // Compared with the row above only the name changes. Copy is off for BASE and on here,
         // while Delete is off for both.
         f.currentScenario = "_deleted";
       },
       {{"cmdHomeDeleteScen", E, false}, {"cmdHomeCopyScen", E, true}, {"mnuEditScenario(2)", E, true}}},
      {"cases selected with one case highlighted",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         // Two things are set apart here: the cases taken into the selection, by this flag and the
         // row count below, and the case highlighted in the list, by mbCaseSelected.
         f.casesSelected = true;
         f.selectedCaseRows = 1;
         f.caseRows = 2;
         f.caseSelection = {.mbCaseSelected = true};
         // A case that has already been imported leaves mnuFileImportCase off, although a case is
         // highlighted.
         f.firstHighlightedCaseStatus = "Imported...";
       },
       {{"cmdHomeResults", E, true}, {"cmdHomeSyncScen", E, true}, {"mnuNavigateItem(2)", E, true},
        {"mnuNavigateItem(3)", E, true}, {"mnuEditCase(4)", E, true}, {"mnuFileImportCase", E, false},
        {"cmdViewLst", E, true}}},
      {"cases listed but none highlighted: New and Delete All",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         // Rows without a highlight: mnuEditCase(3) needs only that cases exist, while
         // mnuEditCase(1) and mnuEditCase(2) need a highlighted one. With no rows at all, as in
         // the next row, mnuEditCase(3) goes off too.
         f.caseRows = 2;
       },
       {{"mnuEditCase(0)", E, true}, {"cmdEditCase(0)", E, true}, {"mnuEditCase(3)", E, true},
        {"mnuEditCase(2)", E, false}, {"mnuEditCase(1)", E, false}}},
      {"no case at all: New only, so that the first case can be made",
       [](MenuFacts& f) { f = OpenOnHomePage(); },
       {{"mnuEditCase(0)", E, true}, {"cmdEditCase(0)", E, true}, {"mnuEditCase(3)", E, false},
        {"cmdViewLst", E, false}}},
      {"no database: every case command off",
       [](MenuFacts&) {},
       {{"mnuEditCase(0)", E, false}, {"cmdEditCase(0)", E, false}, {"mnuEditCase(3)", E, false}}},
      {"Edit Data on the process tab",
       [](MenuFacts& f) { f = OnDataPage(1, "T"); },
       Join({{{"mnuFileItem(0)", E, false}, {"mnuFileItem(2)", E, false}, {"mnuFileExport", E, false},
              {"mnuFilePrintItemSubsets(0)", E, true}, {"mnuFilePrintItemSubsets(1)", E, true},
              {"mnuEditScenario(0)", E, false}, {"mnuEditItem(0)", E, true}, {"mnuMoveItem", E, true},
              {"mnuParamsNotMatchingProcessTopology(0)", E, true}, {"mnuParamsNotMatchingProcessTopology(1)", E, true},
              {"mnuParamsNotMatchingProcessTopology(3)", E, true}, {"mnuNavigateHome", E, true},
              {"mnuNavigateItem(0)", C, true}, {"mnuNavigateItem(0)", E, false}, {"mnuNavigateItem(1)", C, false},
              {"mnuNavigateItem(3)", E, false}, {"mnuViewRESGraphics", E, true}, {"cmdRES", E, true},
              {"mnuNavComponent(1)", C, true}, {"mnuNavComponent(0)", C, false}, {"mnuNavComponent(2)", E, true},
              {"mnuToolsItem(2)", E, true}, {"mnuToolsAddRowComboMemory", E, true}, {"mnuToolsChart", E, true},
              {"keyChart", E, true}, {"mnuToolsResetCol", E, true}, {"mnuRunModel", E, false},
              {"mnuRunMode", E, false}, {"mnuEditUnitDefaultsForCurrentCSel", V, true},
              {"mnuEditUnitDefaultsHeader", V, false}, {"mnuViewRefresh", V, true}, {"mnuPopupRefresh", V, true},
              {"mnuEditSelectAllItems", E, true}, {"cmdSelectAll", E, true}, {"mnuEditCase(0)", E, false},
              {"mnuEditRegionManagement", E, false}, {"cmdRegionManagement", V, false}},
             All(kFunctions, E, true)})},
      {"Edit Data with an editable scenario and the item buttons hidden",
       [](MenuFacts& f) {
         f = OnDataPage(1, "T");
         // In the row above, the entry of the page already shown, mnuNavigateItem(0), is checked
         // and disabled. An editable scenario makes it available again.
         f.editableScenarioSelected = true;
         // A hidden button switches its entry off even though its enabled flag is still true, so
         // mnuEditItem(0) goes off. mnuEditItem(1) stays on, because Copy is untouched.
         f.itemButtons["cmdCreate"].visible = false;
         // The opposite case: the button is still visible but disabled, and that is enough to
         // switch off mnuToolsItem(3).
         f.itemButtons["cmdClusterInfo"].enabled = false;
       },
       {{"mnuNavigateItem(0)", E, true}, {"mnuEditItem(0)", E, false}, {"mnuEditItem(1)", E, true},
        {"mnuToolsItem(3)", E, false}}},
      {"Browse Data on the commodity tab with two items",
       [](MenuFacts& f) { f = OnDataPage(2, "E", 2); },
       Join({{{"mnuNavigateItem(1)", C, true}, {"mnuViewRESGraphics", E, false}, {"cmdRES", E, false},
              {"mnuParamsNotMatchingProcessTopology(0)", E, false}, {"mnuToolsAddRowComboMemory", E, false},
              {"mnuFilePrintItemSubsets(1)", E, true}},
             All(kFunctions, E, false)})},
      {"Results on the result-parameter tab",
       [](MenuFacts& f) {
         f = OnDataPage(3, "R");
         // Lets mnuNavigateItem(2) be enabled as well as checked; on the home page without
         // selected cases it is disabled.
         f.casesSelected = true;
       },
       Join({{{"mnuFilePrintItemSubsets(0)", E, true}, {"mnuFilePrintItemSubsets(1)", E, false},
              {"mnuNavigateItem(2)", C, true}, {"mnuNavigateItem(2)", E, true}, {"mnuNavigateItem(1)", C, false},
              {"mnuNavigateItem(4)", E, false}, {"mnuParamsNotMatchingProcessTopology(2)", E, false}},
             All(kFunctions, E, false)})},
      {"the trade tab",
       [](MenuFacts& f) {
         f = OnDataPage(2, "T");
         // The component is T as on the process tab, so only this flag tells the trade tab apart.
         // OnDataPage must have filled the selector first, since this line reaches into it.
         f.selector->onTradeTab = true;
       },
       {{"mnuFilePrintItemSubsets(0)", E, false}, {"mnuFilePrintItemSubsets(1)", E, false},
        {"mnuToolsChart", E, false}, {"mnuToolsChartExcel", E, false}, {"keyChart", E, false},
        {"keyExcel", E, false}}},
      {"a tab whose subset parameters are not used",
       [](MenuFacts& f) {
         f = OnDataPage(2, "T");
         // This fact is a text, so the marker is "-1" and not a number.
         f.selectedTabClusterText = "-1";
       },
       {{"mnuNavigateLinked", E, false}}},
      {"every item selected",
       [](MenuFacts& f) {
         f = OnDataPage(2, "T");
         // The flag decides and not the count, which is still 1 here.
         f.selector->allItemsSelected = true;
       },
       {{"mnuEditSelectAllItems", E, false}, {"cmdSelectAll", E, false}, {"mnuPopupSelectAll", E, false}}},
      {"no library-region tables",
       [](MenuFacts& f) { f = OnDataPage(1, "T"); },
       {{"mnuFileExportOperatorParameters", V, false}, {"mnuFileImportOperatorParameters", V, false},
        {"mnuFilePrintItemSubsets(2)", V, false}, {"mnuFilePrintItemSubsets(4)", V, false},
        {"mnuFileCheckRefreshTimeSliceOrLibDB(1)", V, false}, {"mnuPopupTableEditParamsSep", V, false}}},
      {"library-region tables in Edit Data",
       [](MenuFacts& f) {
         f = OnDataPage(1, "T");
         // The row above has the same mode and tab without this flag and hides the library
         // entries. The flag shows them, except the operator-parameter export, which stays hidden
         // on the data page.
         f.libraryRegionTables = true;
       },
       {{"mnuFilePrintItemSubsets(2)", V, true}, {"mnuFilePrintItemSubsets(3)", E, true},
        {"mnuFilePrintItemSubsets(4)", V, true}, {"mnuFileCheckRefreshTimeSliceOrLibDB(1)", V, true},
        {"mnuPopupTableEditParamsSep", V, true}, {"mnuPopupTableEditLibTechParams", V, false},
        {"mnuFileExportOperatorParameters", V, false}}},
      {"library-region tables on the home page",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         // The counterpart of the row above: on the home page the operator-parameter entries
         // appear, and mnuFilePrintItemSubsets(2) is hidden.
         f.libraryRegionTables = true;
       },
       {{"mnuFileExportOperatorParameters", V, true}, {"mnuFileImportOperatorParameters", E, true},
        {"mnuFilePrintItemSubsets(2)", V, false}, {"mnuFilePrintItemSubsets(4)", E, true}}},
      {"a run being watched",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         // Folder locations are available on the home page otherwise; a watched run switches them
         // off but leaves the options open.
         f.pollingGams = true;
       },
       {{"mnuToolsFolderLocations", E, false}, {"mnuToolsOptions", E, true}}},
      {"a database with process items filters",
       [](MenuFacts& f) {
         f = OpenOnHomePage();
         f.ratRuleAware = true;
       },
       {{"mnuFileExportTechFilters", V, true}, {"mnuFileImportTechFilters", V, true}}},
      {"the other family on its time-slice tab",
       [](MenuFacts& f) {
         f = OnDataPage(1, "W");
         // The tab is the same as in the row below. The family flag alone brings up
         // mnuEditRestoreMissingZYs, and it also hides the time-slice check that the TIMES family
         // shows on the home page.
         f.markalFamily = true;
       },
       {{"mnuFileCheckRefreshTimeSliceOrLibDB(2)", V, false}, {"mnuFileLibrarySep", V, false},
        {"mnuEditRestoreMissingZYs", V, true}, {"mnuEditRestoreMissingZYs", E, true}}},
      {"the TIMES family on a time-slice tab",
       [](MenuFacts& f) { f = OnDataPage(1, "W"); },
       {{"mnuEditRestoreMissingZYs", V, false}}},
  };
  for (const Case& c : cases) {
    // New facts for each row, so nothing carries over from the one before.
    MenuFacts facts;
    c.facts(facts);
    const MenuState state = shell::UpdateMenus(facts);
    for (const Expect& expect : c.expected)
      EXPECT_EQ(Read(state, expect), expect.value) << c.name << ": " << expect.entry << " property "
                                                    << static_cast<int>(expect.prop);
  }
}

TEST(UpdateMenus, TheCaptionsNameTheOpenDatabase) {
  MenuFacts facts;
  EXPECT_EQ(shell::UpdateMenus(facts).at("mnuFileUpdateSysTables").caption, "Update System Tables from Excel...");
  EXPECT_EQ(shell::UpdateMenus(facts).at("mnuToolsItem(4)").caption, "&Repair and Compact Database...");
  // The only fact that changes between the two halves, so the new captions depend on it alone.
  facts.databaseOpen = true;
  EXPECT_EQ(shell::UpdateMenus(facts).at("mnuFileUpdateSysTables").caption,
            "Update System Tables from Excel for Current Database...");
  EXPECT_EQ(shell::UpdateMenus(facts).at("mnuToolsItem(4)").caption, "&Repair and Compact Current Database");
}

TEST(UpdateMenus, ThePageLeavesTheHomePageFramesAsTheyWere) {
  MenuFacts facts = OnDataPage(2, "T");
  // The frame is off in the facts, yet the map must not mention it: whoever applies the map then
  // leaves the frame as it was. The buttons that depend on it are still listed as disabled.
  facts.scenarioFrameEnabled = false;
  const MenuState state = shell::UpdateMenus(facts);
  EXPECT_FALSE(state.contains("fraScenarios"));
  EXPECT_EQ(state.at("cmdHomeDataEdit").enabled, false);
  for (const char* button : {"cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen"})
    EXPECT_EQ(state.at(button).enabled, false) << button;
  // The case frame is still enabled in the facts, and its Add button is left out of the map rather
  // than given a state.
  EXPECT_FALSE(state.contains("cmdAddCase"));
}

TEST(CaptionFor, NamesTheFamilyTheDatabaseAndTheEditedScenario) {
  // The arguments are the MARKAL flag, whether a database is open, its path and the edited
  // scenario. Without a database both panel texts are empty.
  EXPECT_EQ(shell::CaptionFor(false, false, "", ""),
            (shell::CaptionState{"ZORVEL-TIMES Energy Modelling", "", ""}));
  EXPECT_EQ(shell::CaptionFor(true, false, "", "").caption, "ZORVEL-MARKAL Energy Modelling");
  // The title takes the file name without folder and extension, so /models/Model001.mdb gives
  // Model001, while the database panel keeps the whole path. An open database without a scenario
  // still shows the label "Edit Scenario: " with nothing after it.
  EXPECT_EQ(shell::CaptionFor(false, true, "/models/Model001.mdb", ""),
            (shell::CaptionState{"Model001 - ZORVEL-TIMES Energy Modelling", "Database: /models/Model001.mdb",
                                 "Edit Scenario: "}));
  EXPECT_EQ(shell::CaptionFor(false, true, "/models/Model001.mdb", "HIGH").scenarioPanel, "Edit Scenario: HIGH");
}

}  // namespace
