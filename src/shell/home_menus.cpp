#include "shell/home_menus.h"
#include "widgets/indexed_names.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace shell {

namespace {

using widgets::IndexedName;

class MenuBuilder {
 public:
  explicit MenuBuilder(QMenu* menu) : menu_(menu) {}

  QAction* Entry(const std::string& name, const char* caption, const QKeySequence& key = {}) {
    QAction* action = menu_->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromStdString(name));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  }
  QAction* Checkable(const std::string& name, const char* caption, const QKeySequence& key = {}) {
    QAction* action = Entry(name, caption, key);
    action->setCheckable(true);
    return action;
  }
  QAction* Hidden(const std::string& name, const char* caption) {
    QAction* action = Entry(name, caption);
    action->setVisible(false);
    return action;
  }
  QAction* Disabled(const std::string& name, const char* caption) {
    QAction* action = Entry(name, caption);
    action->setEnabled(false);
    return action;
  }
  QAction* Separator(const char* name = nullptr) {
    QAction* separator = menu_->addSeparator();
    if (name) separator->setObjectName(name);
    return separator;
  }
  MenuBuilder Submenu(const char* name, const char* caption) {
    QMenu* submenu = menu_->addMenu(QString::fromUtf8(caption));
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    return MenuBuilder(submenu);
  }
  QAction* Action() const { return menu_->menuAction(); }

 private:
  QMenu* menu_;
};

MenuBuilder TopMenu(QMainWindow* window, const char* name, const char* caption) {
  QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return MenuBuilder(menu);
}

void FileMenu(QMainWindow* window) {
  MenuBuilder file = TopMenu(window, "mnuFile", "&File");
  file.Entry(IndexedName("mnuFileItem", 0), "&New Database...", QKeySequence("Ctrl+N"));
  file.Entry(IndexedName("mnuFileItem", 1), "&Open Database...", QKeySequence("Ctrl+O"));
  file.Entry(IndexedName("mnuFileItem", 2), "&Close Database");
  file.Separator();
  file.Disabled(IndexedName("mnuFileItem", 3), "Add New Time Periods to Database...");
  file.Disabled(IndexedName("mnuFileItem", 4), "Delete Time Periods from Database...");
  file.Disabled(IndexedName("mnuFileItem", 5), "Increase Scenario and Case Name Length...");
  file.Separator("mnuFileLibrarySep")->setVisible(false);
  const char* checks[] = {"Check Compatibility/Integrity between Library Region and Local Regions...",
                          "Refresh Link between Library Region and Local Regions...", "Check Integrity of TimeSlices...",
                          "Generate Global Region TimeSlices from Region TimeSlices...",
                          "Edit Global TimeSlice Order (SET ALL_TS)..."};
  for (int i = 0; i < 5; ++i) file.Hidden(IndexedName("mnuFileCheckRefreshTimeSliceOrLibDB", i), checks[i]);
  file.Separator();

  MenuBuilder exports = file.Submenu("mnuFileExport", "&Export");
  exports.Entry("mnuFileExportOperatorParameters", "&Operator Parameters");
  exports.Entry("mnuFileExportScenario", "&Scenario...");
  exports.Entry("mnuFileExportDataXL", "Scenario &Data to Excel...");
  exports.Entry("mnuFileExportTechFilters", "Process &Items Filters...");
  exports.Hidden("mnuFileExportTimeSliceSettings", "&TimeSlice Settings...");
  exports.Entry("mnuFileExportUnits", "&Units Settings...");
  MenuBuilder imports = file.Submenu("mnuFileImport", "&Import");
  imports.Disabled("mnuFileImportCase", "&Case...");
  imports.Entry("mnuFileImportGAMSDD", "&GAMS DD...");
  imports.Entry("mnuFileImportDataXL", "Model &Data from Excel...", QKeySequence("Ctrl+I"));
  imports.Entry("mnuFileImportOperatorParameters", "&Operator Parameters");
  imports.Entry("mnuFileImportScenario", "&Scenario...");
  imports.Entry("mnuFileImportTechFilters", "Process &Items Filters...");
  imports.Hidden("mnuFileImportTimeSliceSettings", "&TimeSlice Settings...");
  imports.Entry("mnuFileImportUnits", "&Units Settings...");
  exports.Action()->setEnabled(false);
  imports.Action()->setEnabled(false);
  file.Separator();

  const char* prints[] = {"Print Item Subsets...", "Print Item(s) Data...", "Print Item Subsets for Library Items...",
                          "Print Item(s) Data for Library Items...", "Print Operator Parameter Details..."};
  for (int i = 0; i < 5; ++i) file.Disabled(IndexedName("mnuFilePrintItemSubsets", i), prints[i]);
  file.Separator();
  file.Disabled("mnuFileAddLibraryRegionFacilities", "Add &Library Region Facilities");
  file.Disabled("mnuFileAddRememberSettingsByScenario",
                "Add &Remember Settings by Scenario to Import Model Data from Excel");
  file.Entry("mnuFileUpdateSysTables", "Update System Tables from Excel...");
  file.Separator(IndexedName("mnuFileArray", 0).c_str())->setVisible(false);
  for (int slot = 1; slot <= 4; ++slot) file.Hidden(IndexedName("mnuFileArray", slot), "");
  file.Separator();
  file.Entry("mnuFileExit", "E&xit");
}

void EditMenu(QMainWindow* window) {
  MenuBuilder edit = TopMenu(window, "mnuEdit", "&Edit");
  edit.Entry("mnuEditRegionManagement", "&Region Management...");
  edit.Separator();
  const char* scenarios[] = {"&New Scenario...", "&Copy Scenario...", "&Delete Scenario", "&Edit Scenario..."};
  for (int i = 0; i < 4; ++i) edit.Entry(IndexedName("mnuEditScenario", i), scenarios[i]);
  edit.Entry("mnuEmptyDeletedScenario", "Empty Deleted Scenario");
  edit.Separator();
  const char* cases[] = {"New Case...", "Copy Case...", "Delete &Case...", "Delete All Cases...", "Edit C&ase..."};
  for (int i = 0; i < 5; ++i) edit.Disabled(IndexedName("mnuEditCase", i), cases[i]);
  edit.Separator();
  const char* items[] = {"New &Item...", "Cop&y Item...", "Delete I&tem", "Edit Ite&m...", "&Browse Item..."};
  for (int i = 0; i < 5; ++i) edit.Entry(IndexedName("mnuEditItem", i), items[i]);
  edit.Entry("mnuMoveItem", "Mo&ve Item");
  edit.Hidden("mnuEditRestoreMissingZYs", "Restore Missing Season-Time of Day TimeSlices...");
  edit.Entry("mnuEditSelectAllItems", "&Select All Items");
  edit.Separator();
  const char* topology[] = {"Display TS and TID Parameters not Matching Process Topology",
                            "Delete TS and TID Parameters not Matching Process Topology",
                            "Display COM_GMAP Parameters for True CGs not Matching Process Topology",
                            "Delete COM_GMAP Parameters for True CGs not Matching Process Topology"};
  for (int i = 0; i < 4; ++i) edit.Entry(IndexedName("mnuParamsNotMatchingProcessTopology", i), topology[i]);
  edit.Separator();
  edit.Entry("mnuEditUnits", "&Units...");
  edit.Entry("mnuEditUnitDefaultsForCurrentCSel", "Unit De&faults...");
  edit.Submenu("mnuEditUnitDefaultsHeader", "Unit De&faults").Hidden(IndexedName("mnuEditUnitDefaults", 0), "");
}

void ViewMenu(QMainWindow* window) {
  MenuBuilder view = TopMenu(window, "mnuNavigate", "&View");
  view.Entry("mnuNavigateHome", "&Home", QKeySequence("Ctrl+H"));
  view.Separator();
  view.Checkable(IndexedName("mnuNavigateItem", 0), "&Edit Data", QKeySequence("Ctrl+E"));
  view.Checkable(IndexedName("mnuNavigateItem", 1), "&Browse Data", QKeySequence("Ctrl+B"));
  view.Checkable(IndexedName("mnuNavigateItem", 2), "&Results", QKeySequence("Ctrl+R"));
  view.Checkable(IndexedName("mnuNavigateItem", 3), "Results (tab)");
  view.Checkable(IndexedName("mnuNavigateItem", 4), "Synchronise Selected Scenarios with Selected Cases");
  view.Separator();
  view.Checkable("mnuViewRESGraphics", "RES &Graphics", QKeySequence("Ctrl+G"));
  view.Disabled("mnuViewLstFile", "GAMS &Listing File...");
  view.Disabled("mnuViewQC", "&Quality Assurance Checking (QA_CHECK.LOG)...");
  view.Disabled("mnuViewCaseFile", "Case F&ile...");
  view.Separator("mnuNavigateComponentsSep")->setVisible(false);
  view.Checkable(IndexedName("mnuNavComponent", 0), "")->setVisible(false);
  view.Separator("mnuNavigateLinkedSep")->setVisible(false);
  MenuBuilder linked = view.Submenu("mnuNavigateLinked", "&Subset Parameters");
  linked.Checkable(IndexedName("mnuLinkedItem", 0), "")->setVisible(false);
  linked.Action()->setVisible(false);
  view.Separator("mnuViewRefreshSep")->setVisible(false);
  view.Hidden("mnuViewRefresh", "Re&fresh");
}

void RunMenu(QMainWindow* window) {
  MenuBuilder run = TopMenu(window, "mnuRun", "&Run");
  run.Entry("mnuRunModel", "Run &Model...");
  run.Disabled("mnuBatchRun", "&Batch Run...");
  run.Separator();
  run.Entry("mnuEditGenTemplate", "&Edit GEN File Template...");
  run.Entry("mnuEditRegionGenTemplate", "Edit Multi-Region &GEN File Template...");
  run.Entry("mnuCheckIntegrityOfTimeSlices", "Check Integrity of TimeSlices...");
  run.Entry("mnuGenerateGlobalTimeSlices", "Generate Global Region TimeSlices from Region TimeSlices...");
  run.Entry("mnuEditGlobalTSOrder", "Edit Global TimeSlice Order (SET ALL_TS)...");
  run.Entry("mnuMappingNullsInDD", "Mapping of &Nulls to GAMS DD... ");
  run.Separator();
  MenuBuilder mode = run.Submenu("mnuRunMode", "M&ode (BAT or CMD)");
  mode.Checkable("mnuBATfiles", "&BAT files");
  mode.Checkable("mnuCMDfiles", "&CMD files");
  MenuBuilder version = run.Submenu("mnuRunVersion", "Vers&ion for BAT and CMD (New or Old)");
  version.Checkable("mnuRunVersionNew", "&New");
  version.Checkable("mnuRunVersionOld", "&Old");
  version.Action()->setVisible(false);
  run.Separator("mnuRunSeparator2");
  MenuBuilder naming = run.Submenu("mnuRunNameModelVariants", "N&aming of Model Variants (New or Old)");
  naming.Checkable("mnuRunNameModelVariantsNew", "&New");
  naming.Checkable("mnuRunNameModelVariantsOld", "&Old");
  run.Entry("mnuRunDefaultMilestoneYearsBandE", "Default Milestone &Years, B and E...")->setEnabled(false);
  run.Disabled("mnuDefaultModelVariants", "Default Model &Variant and Objective Function Options...");
}

void ToolsMenu(QMainWindow* window) {
  MenuBuilder tools = TopMenu(window, "mnuTools", "&Tools");
  tools.Entry(IndexedName("mnuToolsItem", 0), "Change Base Model &Edit Password...");
  tools.Entry(IndexedName("mnuToolsItem", 1), "Change Logon Pass&word...");
  tools.Separator();
  tools.Entry(IndexedName("mnuToolsItem", 2), "Set &Information");
  tools.Entry(IndexedName("mnuToolsItem", 3), "&Parameter Information", QKeySequence("Ctrl+P"));
  tools.Separator();
  tools.Entry(IndexedName("mnuToolsItem", 4), "&Repair and Compact Database...");
  tools.Hidden(IndexedName("mnuToolsItem", 5), "&Delete Start Files...");
  tools.Separator();
  tools.Entry("mnuToolsDefaultFolderLocations", "Default File Locations...");
  tools.Entry("mnuToolsFolderLocations", "File Locatio&ns...");
  tools.Separator();
  tools.Checkable("mnuToolsAddRowComboMemory", "Add Row Combobox Memory")->setEnabled(false);
  tools.Disabled("mnuToolsChart", "&Chart...");
  tools.Disabled("mnuToolsChartExcel", "C&hart With Excel...");
  tools.Disabled("mnuToolsExport", "&Analyze With Excel...");
  tools.Disabled("mnuToolsFilterByForm", "TS and TID &Filter Form...");
  tools.Disabled("mnuToolsFilter", "Apply Fi&lter");
  tools.Disabled("mnuToolsSort", "Ad&vanced Sorting...");
  tools.Disabled("mnuToolsResetCol", "Reset Column Widths...");
  tools.Separator();
  tools.Entry("mnuToolsOptions", "&Options...");
}

void FunctionsMenu(QMainWindow* window) {
  MenuBuilder functions = TopMenu(window, "mnuFunctions", "F&unctions");
  struct Function {
    int index;
    const char* caption;
    const char* key;
  };
  const Function entries[] = {{0, "Extend &Constant", "F2"},        {1, "&Linear Interpolate", "F3"},
                              {2, "Linear &Extrapolate", "F4"},     {3, "&Geometric Interpolate", "F5"},
                              {4, "Geometric E&xtrapolate", "F6"},  {5, "Geometric Extra&polate...", "F7"},
                              {6, "&Multiply by Constant...", "F8"}, {7, "&Divide by Constant...", "F9"},
                              {9, "&Add Constant...", "F11"}};
  for (const Function& each : entries)
    functions.Entry(IndexedName("mnuFunctionsItem", each.index), each.caption, QKeySequence(each.key))->setEnabled(false);
}

void HelpMenu(QMainWindow* window) {
  MenuBuilder help = TopMenu(window, "mnuHelp", "&Help");
  help.Hidden(IndexedName("mnuHelpItem", 0), "ZORVEL &Help Topics...");
  const char* manuals[] = {"ZORVEL-TIMES &Getting Started Manual",
                           "ZAZUVAd6-TIMES &User Manual",
                           "ZAZUVAd6-TIMES Smart Excel &Workbook Manual",  // S is the database status's key
                           "ZAZUVAd6-TIMES Smart &Excel Workbook Manual (Excel 2007 and higher)",
                           "ZORVEL-TIMES Smart Excel Workbook Manual, ver1-691 (64-bit Excel Compatible)",
                           "ZORVEL-TIMES Smart Excel Workbook Manual, ver2-691 (64-bit Excel Compatible)",
                           "Results Analysis &Tool Guide"};
  for (int i = 0; i < 7; ++i) help.Entry(IndexedName("mnuHelpItem", i + 1), manuals[i]);
  help.Separator(IndexedName("mnuHelpItem", 8).c_str());
  help.Entry(IndexedName("mnuHelpItem", 9), "&About ZORVEL...");
  help.Separator(IndexedName("mnuHelpItem", 10).c_str());
  help.Entry(IndexedName("mnuHelpItem", 11), "&Status of Current Database");
}

// The grid popup; a right click on a grid decides which entries it shows.
void GridPopup(MenuBuilder entries) {
  entries.Entry("mnuPopupTableViewDirect", "&View Descriptions...");
  entries.Separator("mnuPopupTableViewDirectSep");
  entries.Entry("mnuPopupTableView", "&View Descriptions...");
  entries.Separator("mnuPopupTableViewSep");
  entries.Entry("mnuPopupTableSize", "&Toggle Size");
  entries.Checkable("mnuPopupTableHideEmptyNumericColumns", "Hide Empty &Numeric Columns");
  entries.Checkable("mnuPopupTableHideIEColumn", "Hide &I/E Column");
  entries.Checkable("mnuPopupTableHideRegionColumn", "&Hide Region Column");
  entries.Entry("mnuPopupTableResetCol", "&Reset Column Widths...");
  entries.Separator();
  entries.Entry("mnuPopupTSTIDFilterForm", "TS and TID Filter Form...");
  entries.Entry("mnuPopupApplyRemoveFilter", "Apply Fi&lter");
  entries.Separator();
  entries.Entry("mnuPopupTableChart", "&Chart...");
  entries.Entry("mnuPopupTableChartExcel", "Chart With E&xcel...");
  entries.Entry("mnuPopupTableExport", "Analyze &With Excel...");
  entries.Separator("mnuPopupTableEditParamsSep");
  entries.Entry("mnuPopupTableChangeUtoLforLibParams", "Change &U to L for Library Parameters");
  entries.Entry("mnuPopupTableCopyLocalParamsToRegions", "Copy Parameter(s) from Region to Region(s)...");
  entries.Hidden("mnuPopupTableEditLibTechParams", "Edit Library Item Parameters");
  MenuBuilder operators = entries.Submenu("mnuPopupTableFilterParamRecords", "Filter Parameter Records by Operator");
  auto* operatorGroup = new QActionGroup(operators.Action());
  const char* operatorCaptions[] = {"All", "L only", "x only", "+ only", "O only", "U only"};
  for (int i = 0; i < 6; ++i) {
    QAction* entry = operators.Checkable(IndexedName("mnuPopupTableFilterParamRecordsOptions", i), operatorCaptions[i]);
    entry->setActionGroup(operatorGroup);
    entry->setChecked(i == 0);
  }
  entries.Separator();
  entries.Entry("mnuPopupTableAdd", "&Add");
  entries.Entry("mnuPopupTableDelete", "&Delete");
  entries.Entry("mnuPopupTableDetails", "Parameter De&tails...");
  MenuBuilder functions = entries.Submenu("mnuPopupTableFunctions", "&Functions");
  const char* functionCaptions[] = {"Extend Constant",       "Linear Interpolate",      "Linear Extrapolate",
                                    "Geometric Interpolate", "Geometric Extrapolate",   "Geometric Extrapolate...",
                                    "Multiply by Constant...", "Divide by Constant...", "Add Constant..."};
  for (int i = 0; i < 9; ++i) functions.Entry(IndexedName("mnuPopupTableFunctionsItem", i), functionCaptions[i]);
}

// The popups: of the item and scenario popups only the entries that the menu state sets are made
// here.
void Popups(QMainWindow* window) {
  auto* table = new QMenu("Table", window);
  table->setObjectName("mnuPopupTable");
  GridPopup(MenuBuilder(table));
  auto* items = new QMenu("Items", window);
  items->setObjectName("mnuPopupItems");
  MenuBuilder itemEntries(items);
  itemEntries.Entry("mnuPopupSize", "&Toggle Size");
  itemEntries.Separator("mnuPopupSep");
  itemEntries.Entry("mnuPopupSelectAll", "Select &All");
  itemEntries.Separator("mnuPopupSelectAllSep");
  itemEntries.Entry("mnuPopupCopyItemsToScenario", "&Copy Item(s) across Scenarios...");
  itemEntries.Entry("mnuPopupCopyParameterToScenario", "&Copy Parameter to Editable Scenario/across Scenarios...");
  itemEntries.Entry("mnuPopupMoveItemsToScenario", "&Move Item(s) across Scenarios...");
  itemEntries.Separator("mnuPopupCopyMoveSep");
  itemEntries.Entry("mnuPopupCopyLibraryItemsToRegions", "Copy Item(s) from Library Region to &Region(s)...");
  itemEntries.Entry("mnuPopupCopyLocalItemsToLibraryRegion", "Copy Item(s) from Local Region to Library Region...");
  itemEntries.Entry("mnuPopupCopyLocalItemsToRegions", "Copy Item(s) from Region to Region(s)...");
  itemEntries.Separator("mnuPopupCopyItemsSep");
  itemEntries.Entry("mnuPopupUpdateLibraryItemsInRegions", "&Update Children of Library Region Item(s) in Region(s)...");
  itemEntries.Entry("mnuPopupUpdateLocalChildItemsInRegions", "Update Local Region Child Item(s) in Region(s)...");
  itemEntries.Separator("mnuPopupUpdateSep");
  itemEntries.Entry("mnuPopupBrowseDerivedEmissions", "Browse Emissions Values Derived from ENV_ENT/ENV_MAT");
  itemEntries.Entry("mnuPopupResolveRuleBasedConstraint", "Resolve Rule-based Constraint...");
  itemEntries.Separator("mnuPopupBrowseDerivedEmissionsSep");
  itemEntries.Hidden("mnuPopupRefresh", "Re&fresh");
  auto* scenarios = new QMenu("ScenariosPopup", window);
  scenarios->setObjectName("mnuScenariosPopup");
  MenuBuilder(scenarios).Entry("mnuPopupRegionsWithDataInScenario", "Regions with data in this scenario...");
}

}  // namespace

void BuildMenus(QMainWindow* window) {
  FileMenu(window);
  EditMenu(window);
  ViewMenu(window);
  RunMenu(window);
  ToolsMenu(window);
  FunctionsMenu(window);
  HelpMenu(window);
  Popups(window);
}

}  // namespace shell
