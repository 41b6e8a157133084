// The commands of the main window's menus, toolbar and buttons. Most of them hand over to the
// part of the program that does the work; the few checks and messages of their own are here.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cases/forms/menu_commands.h"
#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/settings.h"
#include "core/quoted_sql_list.h"
#include "database/database_status.h"
#include "database/model_family.h"
#include "database/topology_check.h"
#include "exchange/forms/menu_commands.h"
#include "diagram/env_ent_tables.h"
#include "diagram/forms/menu_commands.h"
#include "filters/forms/menu_commands.h"
#include "items/forms/item_commands.h"
#include "items/forms/menu_commands.h"
#include "library/forms/menu_commands.h"
#include "newdb/forms/menu_commands.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/frm_region.h"
#include "regions/forms/frm_select_regions.h"
#include "regions/regions_with_data.h"
#include "runs/forms/menu_commands.h"
#include "runs/timeslice_order.h"
#include "scenarios/forms/menu_commands.h"
#include "scenarios/home_commands.h"
#include "scenarios/run_templates.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/grid_charts.h"
#include "selector/grid_page.h"
#include "selector/home_commands.h"
#include "services/command_table.h"
#include "services/services.h"
#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "shell/frm_about.h"
#include "shell/frm_change_password.h"
#include "shell/frm_home.h"
#include "timeslices/forms/menu_commands.h"
#include "widgets/event_guard.h"
#include "widgets/indexed_names.h"

namespace {

constexpr int kLogonPassword = 1;
constexpr int kBaseModelEditPassword = 2;

using widgets::IndexedName;

// What the item commands work on, as the main window holds it when the command runs.
items::CommandSubject ItemCommandSubject(frmHome& home) {
  return {home.Model(), home.Selection(), home.ProgramSettings(), home.Services(), home.DataMode()};
}

// The manuals of the Help menu, by entry; entry 0 is the out-of-date help, 8 and 10 separators.
const char* ManualOf(int index) {
  switch (index) {
    case 1: return "ZORVEL-TIMES Getting Started Manual.pdf";
    case 2: return "ZAZUVAd6-TIMES User Manual.pdf";
    case 3: return "ZAZUVAd6-TIMES Smart Excel Workbook Manual.pdf";
    case 4: return "ZAZUVAd6-TIMES Smart Excel Workbook Manual (Excel 2007 and higher).pdf";
    case 5: return "ZORVEL-TIMES Smart Excel Workbook Manual, ver1-691 (64-bit Excel Compatible).pdf";
    case 6: return "ZORVEL-TIMES Smart Excel Workbook Manual, ver2-691 (64-bit Excel Compatible).pdf";
    case 7: return "Results Analysis Tool Guide.pdf";
    default: return nullptr;
  }
}

}  // namespace

void frmHome::On(const char* name, std::function<void()> command) {
  commands_.Add({name}, command);
  ConnectChoice(name);
}

void frmHome::ConnectChoice(const std::string& name) {
  const auto choose = [this, name] { ChooseCommand(name); };
  if (QAction* entry = MenuEntry(name))
    connect(entry, &QAction::triggered, this, choose);
  else if (auto* button = client_->findChild<QAbstractButton*>(QString::fromStdString(name)))
    connect(button, &QAbstractButton::clicked, this, choose);
  else
    throw std::logic_error("The main window has no entry or button " + name);
}

void frmHome::ChooseCommand(const std::string& name) {
  widgets::RunTellingFailure(services_.Prompt(), "frmHome::" + name, [this, &name] { commands_.Run(name); });
}

void frmHome::ConnectCommands() {
  const services::CommandContext window{services_, [this]() -> database::OpenModel& { return Model(); }, settings_,
                                        selection_, [this] { return OpenModelOrNull(); }};
  // A run's launch refills the derived emissions summary of the diagram window from the selection.
  runs::RegisterCommands(
      commands_, window,
      [this](const std::vector<std::string>& regions) {
        ListUtils::FillTblTDataENV_ENTTemp(Model(), settings_, selection_, false, "INPUT-OUTPUT", regions);
      },
      [this](std::string_view name) { return MenuEntry(name); });
  cases::RegisterCommands(commands_, window);
  diagram::RegisterCommands(commands_, window, *diagram_, [this] { return DataMode(); });
  scenarios::RegisterCommands(commands_, window);
  items::RegisterCommands(commands_, window, [this] { return DataMode(); });
  filters::RegisterCommands(commands_, window);
  exchange::RegisterCommands(commands_, window, [this] { Page().MarkAllSelectorsDirty(); });
  library::RegisterCommands(commands_, window, [this] { return DataMode(); });
  timeslices::RegisterCommands(
      commands_, window,
      {[this](const std::string& fileName) { scenarios::EditTemplate(services_, settings_, fileName); },
       modRunModelUtils::SaveOrderedTimeSliceCollection, [] { selector::RefreshTimeSliceOrParameterList(); },
       [this] { return Selection().EditScenarioName(); },
       [this] {
         selector::RestoreMissingZYsRegIndependent(services_.Prompt(), Page(), Model(), Selection().EditScenarioName());
       }});
  newdb::RegisterCommands(commands_, window,
                          {[this] { return DataMode(); },
                           [this] {
                             unsetCursor();
                             Page().MarkAllSelectorsDirty();
                           },
                           [this] { MenuEntry("mnuFileUpdateSysTables")->setEnabled(false); }});
  for (const std::string& name : commands_.Names()) ConnectChoice(name);

  // File.
  On("mnuFileExit", [this] { close(); });

  // Edit, and the home-page and item-panel buttons that the Edit entries run.
  for (const char* name : {"mnuEditRegionManagement", "cmdRegionManagement"})
    On(name, [this] { mnuEditRegionManagement_Click(); });
  for (const char* name : {"mnuEditSelectAllItems", "cmdSelectAll", "mnuPopupSelectAll"})
    On(name, [this] { SelectAllItemsWithFilter(true); });
  for (int i = 0; i < 4; ++i)
    On(IndexedName("mnuParamsNotMatchingProcessTopology", i).c_str(), [this, i] { mnuParamsNotMatchingProcessTopology_Click(i); });

  // View, and the home-page buttons of the data page. The data page wires the entries of the tabs,
  // of the clusters and of the unit defaults, which it makes.
  for (const char* name : {"mnuNavigateHome", "keyHome"}) On(name, [this] { Page().mnuNavigateHome_Click(); });
  const std::function<void()> pages[] = {
      [this] { Page().cmdHomeDataEdit_Click(); }, [this] { Page().cmdHomeDataBrowse_Click(); },
      [this] { Page().cmdHomeResults_Click(); }, [this] { Page().cmdHomeResultsData_Click(); },
      [this] { scenarios::cmdHomeSyncScen_Click(services_.Prompt(), *this, Selection()); }};
  const char* pageButtons[] = {"cmdHomeDataEdit", "cmdHomeDataBrowse", "cmdHomeResults", "cmdHomeResultsData",
                               "cmdHomeSyncScen"};
  for (int i = 0; i < 5; ++i) {
    // The entry of the mode shown is checked: choosing it again does nothing. Qt has toggled the
    // mark before the handlers run; the first gives the entry back the mark it had.
    QAction* entry = MenuEntry(IndexedName("mnuNavigateItem", i));
    connect(entry, &QAction::triggered, this, [entry](bool checkedNow) { entry->setChecked(!checkedNow); });
    On(IndexedName("mnuNavigateItem", i).c_str(), [entry, page = pages[i]] {
      if (!entry->isChecked()) page();
    });
    On(pageButtons[i], pages[i]);
  }
  for (const char* name : {"mnuViewRefresh", "mnuPopupRefresh"}) On(name, [this] { Page().mnuViewRefresh_Click(); });
  On("mnuPopupSize", [this] {
    if (CSelector* current = Page().Current()) current->ToggleSize();
  });

  // Run.

  // Tools, the grid toolbar buttons and Functions.
  for (int i : {0, 1, 4}) On(IndexedName("mnuToolsItem", i).c_str(), [this, i] { mnuToolsItem_Click(i); });
  for (const char* name : {"mnuToolsItem(2)", "cmdItemInfo"}) On(name, [this] { Page().cmdItemInfo_Click(); });
  for (const char* name : {"mnuToolsItem(3)", "cmdClusterInfo"}) On(name, [this] { cmdClusterInfo_Click(); });
  On("mnuToolsDefaultFolderLocations", [this] { mnuToolsDefaultFolderLocations_Click(); });
  On("mnuToolsFolderLocations", [this] { mnuToolsFolderLocations_Click(); });
  // The command inverts the mark itself: the first handler gives back the mark Qt has toggled.
  QAction* comboMemory = MenuEntry("mnuToolsAddRowComboMemory");
  connect(comboMemory, &QAction::triggered, this, [comboMemory](bool checkedNow) { comboMemory->setChecked(!checkedNow); });
  On("mnuToolsAddRowComboMemory", [this] { selector::mnuToolsAddRowComboMemory_Click(services_.GridPage()); });
  for (const char* name : {"mnuToolsChart", "keyChart"})
    On(name, [this] { selector::mnuToolsChart_Click(services_.Prompt(), services_.GridPage(), services_.Charts()); });
  for (const char* name : {"mnuToolsChartExcel", "keyExcel"})
    On(name,
       [this] { selector::mnuToolsChartExcel_Click(services_.Prompt(), services_.GridPage(), services_.Charts()); });
  for (const char* name : {"mnuToolsExport", "keyExcelExport"})
    On(name, [this] { selector::mnuToolsExport_Click(services_.Prompt(), services_.GridPage(), services_.Charts()); });
  for (const char* name : {"mnuToolsFilterByForm", "keyFilterForm"})
    On(name, [this] { selector::mnuToolsFilterByForm_Click(services_.Prompt(), services_.GridPage()); });
  for (const char* name : {"mnuToolsFilter", "keyFilter"})
    On(name, [this] { selector::ApplyOrRemoveGridFilter(services_.Prompt(), services_.GridPage()); });
  On("mnuToolsResetCol", [this] {
    selector::mnuToolsResetCol_Click(services_.Prompt(), services_.GridPage(), ProgramSettings().gdColWidths,
                                     OpenModelOrNull());
  });
  On("mnuToolsOptions", [this] { mnuToolsOptions_Click(); });
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    On(IndexedName("mnuFunctionsItem", i).c_str(),
       [this, i] { selector::mnuFunctionsItem_Click(services_.Prompt(), services_.GridPage(), i); });

  // Help.
  for (int i = 0; i <= 11; ++i) On(IndexedName("mnuHelpItem", i).c_str(), [this, i] { mnuHelpItem_Click(i); });

  // The rest of the home page and the data page.
  On("cmdEnhanceSubsetItems", [this] { Page().cmdEnhanceSubsetItems_Click(); });
  On("cmdEditNamedFilter", [this] { Page().cmdEditNamedFilter_Click(); });
  On("cmdRegionsSubset", [this] { cmdRegionsSubset_Click(); });
  On("mnuPopupRegionsWithDataInScenario", [this] { mnuPopupRegionsWithDataInScenario_Click(); });
  // Also when a selector shows its grids by choosing the entry in code: the grids are laid out anew.
  connect(client_->findChild<QComboBox*>("cboTypeData"), &QComboBox::currentIndexChanged, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmHome::cboTypeData_Click", [this] { cboTypeData_Click(); });
  });
}

void frmHome::mnuParamsNotMatchingProcessTopology_Click(int index) {
  const std::optional<selector::SelectorFacts> tab = Page().CurrentSelectorFacts();
  if (!tab) return;
  const int mode = DataMode();
  const bool deleting = index == 1 || index == 3;
  const bool modeFits = deleting ? mode == 1 : mode == 1 || mode == 2;
  const bool processTopology = index <= 1;
  const bool tabFits = tab->component == "T" || (!processTopology && tab->component == "D");
  if (!modeFits || !tabFits) return;

  const database::OpenModel& openModel = Model();
  dao::Database& db = database::DatabaseOf(openModel);
  const std::string& workFolder = ProgramSettings().WorkFolder;
  const std::string& textEditor = ProgramSettings().TextEditorPath;
  if (processTopology)
    modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(
        Services().Prompt(), Services().Launcher(), db, workFolder, textEditor, Selection().SelectedScenarioNames(),
        openModel.gcolInternalRegions, deleting);
  else
    modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(
        Services().Prompt(), Services().Launcher(), db, workFolder, textEditor, Selection().SelectedScenarioNames(),
        openModel.gcolInternalRegions, deleting);
  if (!deleting) return;
  // The tab may have changed while the list was shown.
  const std::optional<selector::SelectorFacts> now = Page().CurrentSelectorFacts();
  if (!now) return;
  if (processTopology && now->component == "T") selector::ReloadGridsAfterTopologyDelete(false);
  if (!processTopology && now->component == "D") selector::ReloadGridsAfterTopologyDelete(true);
}

void frmHome::SelectAllItemsWithFilter(bool prompt) {
  ui::Prompt& user = Services().Prompt();
  try {
    ui::BusyCursor busy(user);
    if (Page().SelectAllItems(prompt) != 1) return;
    user.SetBusy(false);
    const std::optional<std::string> rowComparison = selector::ShowFilterFormForSelectAll(services_.GridPage());
    user.SetBusy(true);
    if (!rowComparison) return;
    Model().CurrentRowCompOption = *rowComparison;
    repaint();
    // The selection below reloads the grids.
    selector::SetGridFilterButtonState(services_.GridPage(), true, true, false);
    Page().SelectAllItems(false);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    user.Say("Error selecting all items: " + std::to_string(info.number) + " " + info.description, ui::Buttons::OK,
             ui::Icon::Exclamation);
  }
}

void frmHome::mnuToolsItem_Click(int index) {
  if (index == 0 || index == 1) {
    const int kind = index == 0 ? kBaseModelEditPassword : kLogonPassword;
    frmChangePassword dialog(Services().Prompt(), OpenModelOrNull(), this);
    dialog.BeforeShow(kind);
    dialog.ShowDialog(kind, Model().ModelDatabase.get());
  } else if (index == 4) {
    session::CompactAndRepairZorvelDatabase(session_, true, false, "");
  }
}

void frmHome::mnuHelpItem_Click(int index) {
  if (index == 0) {
    Services().Prompt().Say(
        "The ZORVEL Online Help is out-of-date, and may conflict with information in the ZORVEL User Manual !"
        "\r\n\r\nRefer to the ZORVEL User Manual for up-to-date information!",
        ui::Buttons::OK, ui::Icon::Exclamation, "Online Help is out-of-date");
  } else if (const char* manual = ManualOf(index)) {
    modFormUtilities::DisplayPDFReader(Services().Prompt(), Services().Launcher(),
                                       folders::ProgramPath(std::string("UserManuals/") + manual));
  } else if (index == 9) {
    frmAbout(ProgramSettings(), OpenModelOrNull(), this).exec();
  } else if (index == 11) {
    if (DatabaseIsOpen())
      database::ShowDatabaseStatus(Services().Prompt(), Model(), core::IsTimesFamily(ProgramSettings().Family), false);
    else
      Services().Prompt().Say("Unable to provide status information, since there is no currently open database.",
                              ui::Buttons::OK, ui::Icon::Information, "No Current Database");
  }
}

void frmHome::cboTypeData_Click() {
  if (!dataPage_->SuppressControlEvents)
    Page().cboTypeData_Click(client_->findChild<QComboBox*>("cboTypeData")->currentData().toInt());
  ResizeTables(false);
}

void frmHome::mnuEditRegionManagement_Click() {
  const regions::RegionManagementResult result =
      regions::ShowRegionManagement(services_.Prompt(), Model(), ProgramSettings().Family);
  Page().AfterRegionManagement(result.RebuildLVsRequired, result.RegionAdded);
}

void frmHome::mnuPopupRegionsWithDataInScenario_Click() {
  const QWidget* focus = QApplication::focusWidget();
  for (shell::HomeListView* list : {lvScenarios_.get(), lvSelectedScenarios_.get()})
    if (focus == list->View() && list->View()->currentItem())
      modMultiRegion::ShowRegionsWithDataInScenario(services_.Prompt(), database::DatabaseOf(Model()),
                                                    list->View()->currentItem()->text(0).toStdString());
}

void frmHome::cmdRegionsSubset_Click() {
  database::OpenModel& state = Model();
  frmSelectRegions picker;
  picker.PopulateLV(database::DatabaseOf(state), core::IsTimesFamily(settings_.Family), state.gcolRegions.Items());
  picker.SetOperation("Regions Filter");
  picker.SetDescription("Select Regions whose data will be displayed");
  picker.SetListViewItemCheckDisabled(false);
  picker.SelectRegions(state.gcolSelectedRegions.Items());
  picker.Show(services_.Prompt());
  if (!picker.OKPressed()) return;
  // Order and letter case count: the lists are rebuilt for any change of the quoted list.
  const std::string before = ListUtils::BuildQuotedSqlList(state.gcolSelectedRegions);
  state.gcolSelectedRegions = picker.RegionsSelected();
  if (ListUtils::BuildQuotedSqlList(state.gcolSelectedRegions) == before) return;
  Page().MarkAllSelectorsDirty();
  Page().ChangeCurrentGroup();
}

void frmHome::EditUnitDefault(const std::string& component) {
  items::EditUnitDefault(ItemCommandSubject(*this), component);
}
