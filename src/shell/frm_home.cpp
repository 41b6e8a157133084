#include "shell/frm_home.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <exception>

#include "cases/forms/frm_batch_run.h"
#include "cases/forms/frm_case.h"
#include "cases/forms/frm_manage_batches_of_runs.h"
#include "cases/forms/frm_model_variant_spec.h"
#include "cases/home_commands.h"
#include "copy/forms/copy_dialogs.h"
#include "core/error_text.h"
#include "core/program_state.h"
#include "core/unit_conflict_port.h"
#include "database/current_model.h"
#include "database/grid_column_widths.h"
#include "database/model_family.h"
#include "database/passwords.h"
#include "diagram/env_ent_tables.h"
#include "diagram/forms/chart_commands.h"
#include "diagram/forms/frm_browse_params_in_spread.h"
#include "diagram/forms/frm_res.h"
#include "filters/forms/frm_items_filter_files.h"
#include "filters/forms/frm_items_filter_management.h"
#include "filters/forms/frm_resolve_rule_based_constraint.h"
#include "filters/home_commands.h"
#include "grid/forms/sheet_grid_tip_look.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/grid_dialog_ports.h"
#include "grid/sheet_grid_listener.h"
#include "itemdialog/forms/frm_add_item.h"
#include "items/forms/frm_case_scen.h"
#include "items/forms/frm_choose.h"
#include "items/forms/home_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "items/forms/parameter_commands.h"
#include "items/item_dialog.h"
#include "items/rule_constraint_command.h"
#include "library/forms/frm_check_library.h"
#include "library/forms/frm_edit_lib_tech_params.h"
#include "library/forms/frm_operator_param.h"
#include "library/library_map_copies.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "processes/forms/frm_add_item_times.h"
#include "regions/region_transfer.h"
#include "runs/derived_emissions_fill.h"
#include "runs/forms/frm_gams.h"
#include "runs/home_commands.h"
#include "scenarios/base_model_password.h"
#include "scenarios/forms/frm_delete_case.h"
#include "scenarios/forms/frm_scenario.h"
#include "scenarios/home_commands.h"
#include "scenarios/list_rows.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/frm_parameter_info.h"
#include "selector/grid_charts.h"
#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "shell/default_folders.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_options.h"
#include "shell/home_layout.h"
#include "shell/home_menus.h"
#include "shell/home_pages.h"
#include "shell/home_settings.h"
#include "shell/program_version.h"
#include "timeslices/forms/frm_add_item_times_time_slice.h"
#include "trade/forms/frm_add_item_times_trade_process.h"
#include "widgets/control_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/list_columns.h"
#include "widgets/twips.h"

namespace {

constexpr int kDefaultWidth = 11300;  // twips
constexpr int kDefaultHeight = 8500;

// The first opening's width: as designed, or wider, as far as the screen allows, until every
// column of the home page's lists shows.
int OpeningWidth(const QWidget& client) {
  const database::OpenModel* model = database::CurrentModel();
  const int names = model ? model->ScenarioNameWidth : database::kDefaultScenarioNameWidth;
  const auto need = [&client, names](const char* list) {
    const double twips = ListUtils::ScenarioOrCaseListWidthShowingEveryColumn(client.findChild<QTreeWidget*>(list), names);
    return static_cast<int>(std::ceil(twips));
  };
  const int lists = std::max(shell::ClientWidthForLists(need("lvScenarios"), need("lvSelectedScenarios")),
                             shell::ClientWidthForLists(need("lvCases"), need("lvSelectedCases")));
  const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
  return std::max(widgets::Pixels(kDefaultWidth), std::min(widgets::Pixels(lists), room));
}

// Runs one step of the shut-down; its failure must not keep the others from running.
template <class Step>
void IgnoringErrors(Step step) {
  try {
    step();
  } catch (...) {
  }
}

// The grid's View Descriptions pick: a fresh picker for each pick.
grid::ChoiceReply PickFromList(const grid::ChoiceRequest& request) {
  frmChoose picker;
  picker.SetCaption(request.caption);
  picker.AddItems(request.lines, static_cast<std::int16_t>(request.currentIndex));
  picker.Show();
  return {picker.Cancel(), picker.ItemName()};
}

// The grid's "Parameter Details" of a row.
grid::ParameterInfoReply ShowRowDetails(const grid::ParameterInfoRequest& request) {
  const selector::ParameterDetailsAnswer answer =
      selector::ShowParameterDetails(request.message, request.comment, request.editAllowed);
  return {answer.cancel, answer.comment};
}

// The item dialogs of the data tabs, a new one for every item command.
std::unique_ptr<items::ItemDialog> ItemDialogOfKind(QWidget* owner, scenarios::Selection& selection,
                                                   items::ItemDialogKind kind) {
  switch (kind) {
    case items::ItemDialogKind::frmAddItemTIMES:
      return std::make_unique<frmAddItemTIMES>(database::Model(), selection, core::State(), owner);
    case items::ItemDialogKind::frmAddItemTIMESTradeProcess:
      return std::make_unique<frmAddItemTIMESTradeProcess>(database::Model(), selection, core::State(), owner);
    case items::ItemDialogKind::frmAddItemTIMESTimeSlice:
      return std::make_unique<frmAddItemTIMESTimeSlice>(database::Model(), selection, core::State().Family, owner);
    case items::ItemDialogKind::frmAddItem:
      return std::make_unique<frmAddItem>(database::Model(), selection, core::State(), owner);
  }
  return nullptr;
}

}  // namespace

frmHome::frmHome(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmHome");
  client_ = new QWidget;
  client_->setObjectName("clientArea");
  setCentralWidget(client_);
  core::SetUnitConflictDialog([this](const core::UnitConflictRequest& request) {
    return items::ShowUnitConflict(database::ModelDatabase(), selection_, core::State().Family, request);
  });
  grid::SetChoiceDialog(PickFromList);
  grid::SetParameterInfoDialog(ShowRowDetails);
  items::SetItemDialogFactory(
      [this](items::ItemDialogKind kind) { return ItemDialogOfKind(this, selection_, kind); });
  copyitems::InstallCopyDialogs();
  library::InstallCheckLibraryDialog();
  library::InstallLibraryEditorWindow([this] {
    return library::LibraryEditorSubject{database::CurrentModel(), &selection_, core::State().gdColWidths};
  });
  modLibraryUtils::InstallLibraryMapCopies();
  items::ParameterDialogs& parameterDialogs = items::InstalledParameterDialogs();
  parameterDialogs.operatorParam = [this](modOperatorParameter::OperatorParamProperties& properties) {
    return library::ShowOperatorParamDialog(database::Model(), DataMode(), selection_, properties);
  };
  parameterDialogs.newOperatorParameter = [](std::string& name) {
    return modOperatorParameter::NewOperatorParameter(database::ModelDatabase(),
                                                      items::InstalledParameterDialogs().operatorParam, name);
  };
  items::InstalledItemPopupEntryPoints().ResolveRuleBasedConstraint = [this](CSelector& selector) {
    if (const auto constraint = items::RuleBasedConstraintToResolve(database::Model(), selector.CurrentItem()))
      filters::ShowResolveRuleBasedConstraint(database::Model(), core::State(), selection_.SelectedScenarioNames(),
                                              constraint->item, constraint->region);
  };
  items::InstalledItemPopupEntryPoints().frmBrowseParamsInSpread =
      [this](const items::DerivedEmissionsSelection& selection) {
        diagram::BrowseSelectedDerivedEmissions(database::Model(), core::State(), selection_, selection);
      };
  shell::BuildMenus(this);
  shell::BuildToolbarRow(client_);
  shell::BuildHomePage(client_);
  shell::BuildDataPage(client_);
  const auto list = [this](const char* name) {
    return std::make_unique<shell::HomeListView>(client_->findChild<QTreeWidget*>(name));
  };
  lvScenarios_ = list("lvScenarios");
  lvSelectedScenarios_ = list("lvSelectedScenarios");
  lvCases_ = list("lvCases");
  lvSelectedCases_ = list("lvSelectedCases");
  keyDatabase_ = new QLabel;
  keyDatabase_->setObjectName("keyDatabase");
  keyScenario_ = new QLabel;
  keyScenario_->setObjectName("keyScenario");
  statusBar()->setObjectName("sbStatusBar");
  statusBar()->addWidget(keyDatabase_, 1);
  statusBar()->addWidget(keyScenario_, 1);
  runWatcher_ = std::make_unique<runs::RunWatcher>(*this);
  ConnectCommands();
  ConnectDatabaseCommands();
  dataPage_ = std::make_unique<selector::DataPage>(*this);
  selectionListener_ = std::make_unique<scenarios::HomePageListener>(Selection(), *this);
  ConnectListEvents();
  ConnectGridEvents();
  chartCommands_ = std::make_unique<diagram::ChartCommands>(
      this,
      [this](const std::string& name) -> grid::SheetGrid* {
        auto* view = client_->findChild<grid::SheetGridView*>(QString::fromStdString(name));
        return view ? &view->Grid() : nullptr;
      },
      []() -> const database::OpenModel& { return database::Model(); }, ProgramSettings(), [this] { return DataMode(); });
  selector::SetChartPort(chartCommands_.get());
  scenarios::SetCurrentHomePage(this);
  diagram::SetDiagramHost(this);
  scenarios::SetBaseModelEditLogon([this] { return AskPassword(database::kBaseModelEditPassword); });
  cases::SetCaseScenPicker(
      [](const cases::CaseScenPickerRequest& request) { return frmCaseScen::Pick(database::Model(), request); });
  runs::SetRunDialogOpener(&frmGAMS::ShowForScenario);
  runs::SetDerivedEmissionsFill([this](const std::vector<std::string>& regions) {
    ListUtils::FillTblTDataENV_ENTTemp(database::Model(), core::State(), selection_, false, "INPUT-OUTPUT", regions);
  });
  scenarioDialog_ = std::make_unique<frmScenario>(this);
  scenarios::SetScenarioDialog(scenarioDialog_.get());
  deleteCaseDialog_ = std::make_unique<frmDeleteCase>(this);
  scenarios::SetDeleteCaseDialog(deleteCaseDialog_.get());
  caseDialog_ =
      std::make_unique<frmCase>([]() -> database::OpenModel& { return database::Model(); }, core::State().Options,
                                core::State().Family, this);
  scenarios::SetCaseDialog(caseDialog_.get());
  modelVariantDialog_ = std::make_unique<frmModelVariantSpec>(core::State(), this);
  cases::SetModelVariantSpecDialog(
      [this](cases::ModelVariantSpecRequest& request) {
        return modelVariantDialog_->Show(database::Model(), core::State().Options.ProblemColor, request);
      });
  batchManagementDialog_ = std::make_unique<frmManageBatchesOfRuns>(this);
  cases::SetBatchManagementDialog([this](int callingButton, const std::vector<std::string>& casesToAdd) {
    return batchManagementDialog_->Show(database::Model(), callingButton, casesToAdd);
  });
  batchRunDialog_ = std::make_unique<frmBatchRun>(this);
  cases::SetBatchRunDialog([this] { batchRunDialog_->Show(database::Model(), core::State()); });
  itemsFilterManagementDialog_ =
      std::make_unique<frmItemsFilterManagement>(core::State().Options.SpreadTextTipDelay, this);
  filters::SetItemsFilterManagementOpener([this](const std::string& selectedItem, const std::string& callerCode) {
    return itemsFilterManagementDialog_->Show(database::Model(), selection_, core::State().Family,
                                              selectedItem, callerCode);
  });
  filters::SetItemsFilterFileDialogOpeners(
      [this] {
        frmExpTechItemsFilters dialog(database::Model(), ProgramSettings(), this);
        dialog.FormLoad();
        dialog.exec();
      },
      [this] {
        frmImpTechItemsFilters dialog(database::Model(), ProgramSettings(), selection_, this);
        dialog.FormLoad();
        dialog.exec();
      });
  hooks.ApplyGridTextTips = [this](bool enabled, int delay) {
    for (grid::SheetGridView* view : DataGrids()) view->Grid().SetTextTips(enabled, delay);
  };
  hooks.CurrentSelector = [this]() -> std::optional<shell::SelectorFacts> {
    const CSelector* current = dataPage_->Current();
    if (!current) return std::nullopt;
    return shell::SelectorFacts{current->Component(),     current->IsOnTradeTab(),     current->miNumItemsSelected,
                                current->mbAllItemsSelected, current->HasDefaultUnits(), current->SpreadSheetView()};
  };
  hooks.RestoreDroppedDown = [this] { dataPage_->RestoreDroppedDown(); };
  Form_Initialize();
  UpdateMenus();
}

frmHome::~frmHome() {
  selector::SetChartPort(nullptr);
  cases::SetCaseScenPicker({});
  cases::SetModelVariantSpecDialog({});
  cases::SetBatchManagementDialog({});
  cases::SetBatchRunDialog({});
  filters::SetItemsFilterManagementOpener({});
  filters::SetItemsFilterFileDialogOpeners({}, {});
  runs::SetRunDialogOpener({});
  runs::SetDerivedEmissionsFill({});
  core::SetUnitConflictDialog({});
  grid::SetChoiceDialog({});
  grid::SetParameterInfoDialog({});
  items::SetItemDialogFactory({});
  copyitems::RemoveCopyDialogs();
  library::RemoveCheckLibraryDialog();
  library::RemoveLibraryEditorWindow();
  regions::SetLibraryMapCopies({}, {});
  items::InstalledParameterDialogs().operatorParam = {};
  items::InstalledParameterDialogs().newOperatorParameter = {};
  items::InstalledItemPopupEntryPoints().ResolveRuleBasedConstraint = {};
  items::InstalledItemPopupEntryPoints().frmBrowseParamsInSpread = {};
  grid::SetGridPopupMenu({});
  for (grid::SheetGridView* view : DataGrids()) view->Grid().SetListener(nullptr);
  scenarios::ForgetHomePage(this);
  diagram::SetDiagramHost(nullptr);
  scenarios::SetBaseModelEditLogon({});
  scenarios::SetScenarioDialog(nullptr);
  scenarios::SetDeleteCaseDialog(nullptr);
  scenarios::SetCaseDialog(nullptr);
}

bool frmHome::EditableScenarioMarked() { return scenarios::HasEditableMark(lvSelectedScenarios_->Snapshot()); }

void frmHome::RefreshModifyDates() { scenarios::RefreshModifyDates(database::ModelDatabase()); }

void frmHome::ShowRESForCurrentItem() {
  MenuEntry("mnuViewRESGraphics")->setChecked(true);
  if (!res_) res_ = new frmRES(database::Model(), core::State(), selection_, this);
  res_->SetRESforData(DataMode() != 3);
  res_->BeforeShow();
  res_->show();
  res_->raise();
  res_->SetItem(dataPage_->CurrentItem());
}

grid::ControllerInputs frmHome::GridControllerInputs(int& dataMode) {
  return {[]() -> database::OpenModel& { return database::Model(); }, core::State(), selection_, dataMode};
}

void frmHome::UnloadRES() {
  if (res_) res_->close();
  res_ = nullptr;  // the window is deleted later; the next show makes a new one
}

database::OpenModel& frmHome::Model() { return database::Model(); }

core::Settings& frmHome::ProgramSettings() { return core::State(); }

scenarios::Selection& frmHome::Selection() { return selection_; }

int frmHome::DataMode() const { return dataPage_ ? dataPage_->DataMode() : 0; }

std::string frmHome::CurrentItem() { return dataPage_->CurrentItem(); }

void frmHome::ChangeItemByName(const std::string& component, const std::string& key) {
  dataPage_->ChangeItemByName(component, key);
}

void frmHome::DiagramClosed() {
  MenuEntry("mnuViewRESGraphics")->setChecked(false);
  res_ = nullptr;
}

std::array<grid::SheetGridView*, 2> frmHome::DataGrids() const {
  return {client_->findChild<grid::SheetGridView*>("vasT"), client_->findChild<grid::SheetGridView*>("vasTID")};
}

void frmHome::Form_Initialize() {
  core::ProgramState& state = core::State();
  try {
    modMARKAL_TIMES::SetModelFamily(core::State().Family, false);
    state.HelpFile = folders::ProgramPath("zorhelp.hlp");
    shell::ReadDisplayOptions();

    state.RunFiles.RunModeIsBat = shell::ReadRunModeIsBat();
    runModeAnnounced_ = false;
    state.RunFiles.RunModeIsBat ? mnuBATfiles_Click() : mnuCMDfiles_Click();
    state.RunFiles.RunVersionIsNew = true;
    runVersionAnnounced_ = false;
    mnuRunVersionNew_Click();
    state.RunFiles.NameModelVariantsIsNew = shell::ReadNameModelVariantsIsNew();
    namingAnnounced_ = false;
    state.RunFiles.NameModelVariantsIsNew ? mnuRunNameModelVariantsNew_Click() : mnuRunNameModelVariantsOld_Click();

    // The data page and its controls lie over the tab strip.
    client_->findChild<QWidget*>("tabDataTabs")->lower();
    QDir::setCurrent(QString::fromStdString(folders::ProgramRoot()));
    dataPage_->SuppressControlEvents = false;
    dataPage_->SetDataMode(0);
    selection_.SetItemsDisplayOption(1);
    client_->findChild<QWidget*>("fraData")->setVisible(false);
    dataPage_->GridDesign = {widgets::Twips(client_->findChild<QWidget*>("vasT")->y()),
                        widgets::Twips(client_->findChild<QWidget*>("vasTID")->y()),
                        widgets::Twips(client_->findChild<QWidget*>("vasT")->height())};
    FillDisplayCombos();

    recentDatabases_ = shell::ReadRecentDatabases();
    ShowRecentFiles(recentDatabases_);
    modFormUtilities::RestoreFormPosition(this, OpeningWidth(*client_), widgets::Pixels(kDefaultHeight));
    shell::ReadColours();
    shell::ReadNullMappings();
    ListUtils::LoadGridColumnWidths(state.gdColWidths, database::CurrentModel(), 1);
    modUtilities::GetSystemStatusFont();
    for (grid::SheetGridView* view : DataGrids()) modUtilities::SetSpreadTextTipAppearance(*view);
    shell::ReadTextEditorPath();
    settingsRead_ = true;

    state.MinDatabaseVersion = core::IsTimesFamily() ? "6.3" : "5.0";
    state.ProgramVersion = shell::ProgramVersionText();
    SetCaption("");
    shell::ReadDefaultFolderNames();
    shell::CreateDefaultFolders();
    for (const char* entry : {"mnuEditUnits", "mnuEditUnitDefaultsForCurrentCSel"}) MenuEntry(entry)->setEnabled(false);
    AdaptMenusToFamily();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("Unexpected error in frmHome::Form_Initialise - " + std::to_string(info.number) + " " +
                      info.description + ".\nPlease contact Veltrane!");
  }
}

void frmHome::Form_Load() {
  if (!splash_) {
    splash_ = new frmSplash(this);
    splash_->show();
  }
  setVisible(false);
  QAction* libraryFacilities = MenuEntry("mnuFileAddLibraryRegionFacilities");
  libraryFacilities->setVisible(true);
  libraryFacilities->setEnabled(false);
  ApplySpreadTextTipSettings();
  SetHelpContextIds();
}

void frmHome::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmHome::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  IgnoringErrors([&] {
    if (session::DatabaseIsOpen()) session::PromptToCompactThenCloseDB(*this);
  });
  IgnoringErrors([&] { modFormUtilities::SaveFormPosition(this); });
  IgnoringErrors([&] {
    if (settingsRead_) shell::WriteHomeSettings();
  });
  IgnoringErrors([] { ListUtils::SaveGridColumnWidths(core::State().gdColWidths, database::CurrentModel()); });
  // Closing through the database's own close keeps the options changed for it during the run.
  IgnoringErrors([&] {
    if (session::DatabaseIsOpen()) session::CloseDatabase(*this);
  });
  IgnoringErrors([] {
    session::CloseModelHandles();
    database::SetCurrentModel(nullptr);
  });
  programClosing_ = true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    if (*window != this && (*window)->isVisible()) IgnoringErrors([&] { (*window)->close(); });
}

int frmHome::StopUpload(const std::string& sMessage) {
  if (!PollingGams()) return static_cast<int>(ui::Answer::OK);
  const ui::Answer answer =
      ui::CurrentPrompt().Say(sMessage + "\nwill stop the results being uploaded from your current GAMS run.",
                              ui::Buttons::OKCancel, ui::Icon::Exclamation);
  if (answer == ui::Answer::OK) runWatcher_->SetPollingGams(false);
  return static_cast<int>(answer);
}

void frmHome::ApplySpreadTextTipSettings() {
  const core::ProgramOptions& options = core::State().Options;
  if (hooks.ApplyGridTextTips) hooks.ApplyGridTextTips(options.SpreadTextTipEnabled, options.SpreadTextTipDelay);
}
