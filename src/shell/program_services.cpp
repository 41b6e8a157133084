/*
 * Connects the subsystems to the main window: small adapter classes implement the dialog
 * interfaces by passing the window's prompt, open model, selection and settings to the real
 * dialogs. ProgramServices makes these adapters, puts pointers to them and to parts of the window
 * into the shared services, and notes for each how to take it back. Its destructor clears the
 * pointers before the adapters are destroyed. The main window is held by reference throughout and
 * has to outlive them all.
 */
#include "shell/program_services.h"

#include <string>
#include <utility>
#include <vector>

#include "cases/forms/frm_batch_run.h"
#include "cases/forms/frm_case.h"
#include "cases/forms/frm_manage_batches_of_runs.h"
#include "cases/forms/frm_model_variant_spec.h"
#include "cases/case_dialogs.h"
#include "copy/forms/bulk_copy_command.h"
#include "copy/forms/copy_dialogs.h"
#include "database/passwords.h"
#include "diagram/diagram_host.h"
#include "diagram/forms/frm_browse_params_in_spread.h"
#include "filters/forms/frm_items_filter_files.h"
#include "filters/forms/frm_items_filter_management.h"
#include "filters/forms/frm_resolve_rule_based_constraint.h"
#include "filters/filter_dialogs.h"
#include "grid/grid_dialog_ports.h"
#include "itemdialogs/general/forms/frm_add_item.h"
#include "itemdialogs/process/forms/frm_add_item_times.h"
#include "itemdialogs/timeslice/forms/frm_add_item_times_time_slice.h"
#include "itemdialogs/trade/forms/frm_add_item_times_trade_process.h"
#include "items/forms/frm_case_scen.h"
#include "items/forms/frm_choose.h"
#include "items/forms/home_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "items/forms/parameter_commands.h"
#include "items/item_dialogs.h"
#include "items/rule_constraint_command.h"
#include "library/editor/library_editor.h"
#include "library/forms/frm_edit_lib_tech_params.h"
#include "library/forms/frm_operator_param.h"
#include "library/forms/library_windows.h"
#include "scenarios/forms/frm_delete_case.h"
#include "scenarios/forms/frm_scenario.h"
#include "scenarios/scenario_dialogs.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/frm_parameter_info.h"
#include "services/services.h"
#include "shell/frm_home.h"

namespace shell {

namespace {

// The item commands' dialogs over the main window: a new item dialog for every item command, and
// the parameter tab's two dialogs.
class ItemWindows : public items::ItemDialogs {
 public:
  explicit ItemWindows(frmHome& home) : home_(home) {}

  // The caller owns the dialog it gets, though the main window is passed along with it. The model,
  // selection and settings are those of the window at the time of the call.
  std::unique_ptr<items::ItemDialog> MakeItemDialog(items::ItemDialogKind kind) override {
    database::OpenModel& model = home_.Model();
    scenarios::Selection& selection = home_.Selection();
    core::Settings& settings = home_.ProgramSettings();
    switch (kind) {
      case items::ItemDialogKind::frmAddItemTIMES:
        return std::make_unique<frmAddItemTIMES>(home_.Services().Prompt(), model, selection, settings, &home_);
      case items::ItemDialogKind::frmAddItemTIMESTradeProcess:
        return std::make_unique<frmAddItemTIMESTradeProcess>(home_.Services().Prompt(), model, selection, settings,
                                                             &home_);
      // This dialog takes just the family out of the settings, where the other three take the
      // settings whole.
      case items::ItemDialogKind::frmAddItemTIMESTimeSlice:
        return std::make_unique<frmAddItemTIMESTimeSlice>(home_.Services().Prompt(), model, selection, settings.Family,
                                                          &home_);
      case items::ItemDialogKind::frmAddItem:
        return std::make_unique<frmAddItem>(home_.Services().Prompt(), model, selection, settings, &home_);
    }
    // Reached only by a value that is none of the four kinds; the caller then gets null.
    return nullptr;
  }
  bool ShowParamPropertiesDialog(const database::OpenModel& model, int dataMode,
                                 items::ParamProperties& properties) override {
    // The model and data mode come from the caller here, while the prompt is still the window's.
    return items::ShowEditParamDialog(home_.Services().Prompt(), model, dataMode, properties);
  }
  // The Technology tab's named filters follow a change in the items filter list.
  bool ShowOperatorParamDialog(modOperatorParameter::OperatorParamProperties& properties) override {
    // Handed to the dialog to be called on a filter change. The item name width and the selection
    // are read at that moment, so the refresh works with their current values.
    const auto refreshTechnologyTab = [this] {
      library::RefreshTechnologyTabNamedFilters(home_.DataPageController(), home_.Model().ItemNameWidth,
                                                home_.Selection());
    };
    return library::ShowOperatorParamDialog(home_.Services().Prompt(), home_.Services().FilterDialogs(), home_.Model(),
                                            home_.Selection(), home_.DataMode(), properties, refreshTechnologyTab);
  }

 private:
  frmHome& home_;
};

// The scenario subsystem's windows, made once for the program's run, and the main window's logon.
class ScenarioWindows : public scenarios::ScenarioDialogs {
 public:
  // The members are built in their declared order, with home_ first. The case dialog stays for the
  // whole run while models are opened and closed, so it gets a function that asks for the model
  // instead of the model itself.
  explicit ScenarioWindows(frmHome& home)
      : home_(home),
        scenario_(home.Services().Prompt(), &home),
        deleteCase_(&home),
        case_(
            home.Services(), [&home]() -> database::OpenModel& { return home.Model(); }, home.ProgramSettings().Options,
            home.ProgramSettings().Family, &home) {}

  scenarios::CaseDialog& Case() override { return case_; }
  scenarios::DeleteCaseDialog& DeleteCase() override { return deleteCase_; }
  scenarios::ScenarioDialog& Scenario() override { return scenario_; }
  // The password question belongs to the main window; this only fixes which kind of password is
  // asked for.
  bool AskBaseModelEditPassword() override { return home_.AskPassword(database::kBaseModelEditPassword); }

 private:
  frmHome& home_;
  frmScenario scenario_;
  frmDeleteCase deleteCase_;
  frmCase case_;
};

// The case subsystem's windows over the main window, made once for the program's run: the picker
// of cases or scenarios, the model-variant dialog and the two batch dialogs.
class CaseWindows : public cases::CaseDialogs {
 public:
  // These three dialogs are kept and reused. None is given the model here; it comes with each
  // Show, so a dialog made early works on the model open at that time.
  explicit CaseWindows(frmHome& home)
      : home_(home),
        modelVariant_(home.Services().Prompt(), home.ProgramSettings(), &home),
        batchManagement_(home.Services(), &home),
        batchRun_(home.Services(), &home) {}

  std::optional<std::vector<std::string>> PickCasesOrScenarios(const cases::CaseScenPickerRequest& request) override {
    // The picker is not one of the kept dialogs: a static call handles the whole pick. An empty
    // result stands apart from an empty list.
    return frmCaseScen::Pick(home_.Services().Prompt(), home_.Model(), request);
  }
  std::optional<cases::ModelVariantValues> ShowModelVariantSpec(cases::ModelVariantSpecRequest& request) override {
    // The problem colour is read from the options at each show, so a changed option counts from
    // the next show on.
    return modelVariant_.Show(home_.Model(), home_.ProgramSettings().Options.ProblemColor, request);
  }
  void ShowBatchRun() override { batchRun_.Show(home_.Model(), home_.ProgramSettings(), home_.Selection()); }
  cases::BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) override {
    // The calling button and the cases to add pass through unchanged; the result of the management
    // dialog goes straight back to the caller.
    return batchManagement_.Show(home_.Model(), callingButton, casesToAdd);
  }

 private:
  frmHome& home_;
  frmModelVariantSpec modelVariant_;
  frmManageBatchesOfRuns batchManagement_;
  frmBatchRun batchRun_;
};

// The items-filter windows over the main window: the one items filter management dialog, whose
// Close & Apply puts the data tabs out of date, and a file dialog made for each use.
class FilterWindows : public filters::FilterDialogs {
 public:
  // The refresh callbacks are moved into the management dialog, which keeps them for its whole
  // life.
  FilterWindows(frmHome& home, filters::SelectorRefresh tabs)
      : home_(home),
        management_(home.Services().Prompt(), home.ProgramSettings().Options.SpreadTextTipDelay, std::move(tabs),
                    &home) {}

  void ShowExportItemsFilters() override {
    // The dialog lives on the stack for one use. FormLoad runs before exec so that the dialog is
    // prepared by the time it shows, and nothing carries over to the next export.
    frmExpTechItemsFilters dialog(home_.Services().Prompt(), home_.Model(), home_.ProgramSettings(), &home_);
    dialog.FormLoad();
    dialog.exec();
  }
  void ShowImportItemsFilters() override {
    // Import works like export but is also given the whole services and the selection.
    frmImpTechItemsFilters dialog(home_.Services(), home_.Model(), home_.ProgramSettings(), home_.Selection(), &home_);
    dialog.FormLoad();
    dialog.exec();
  }
  filters::ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem,
                                                                 const std::string& callerCode) override {
    // The dialog is kept between shows, so the model, selection and family are passed anew each
    // time and not remembered from an earlier one.
    return management_.Show(home_.Model(), home_.Selection(), home_.ProgramSettings().Family, selectedItem,
                            callerCode);
  }

 private:
  frmHome& home_;
  frmItemsFilterManagement management_;
};

// What the item list's popup hands on to the copy, filter and diagram windows over the main window.
// The bulk copy asks the region copy dialog of the window's services at each copy.
class ItemPopupWindows : public items::ItemPopupCommands {
 public:
  // Keeps nothing but the window: the model, the tab and the scenarios arrive with each command,
  // and the prompt is fetched from the window's services.
  explicit ItemPopupWindows(frmHome& home) : home_(home) {}

  items::CopyMoveAcrossScenariosChoice frmCopyMoveAcrossScenarios(
      database::OpenModel& model, const items::CopyMoveAcrossScenariosSetup& setup) override {
    return copyitems::ShowCopyMoveAcrossScenarios(home_.Services().Prompt(), model, setup);
  }
  void QuickCopyItemAcrossScenarios(database::OpenModel& model, CSelector& tab, const std::string& origin,
                                    const std::string& destination, const dao::BoundSql& selection,
                                    bool declarationOnly, bool wholeItems) override {
    // Origin and destination are scenarios, and the bound selection travels with them unchanged;
    // the two flags are handed on in the same order.
    copyitems::QuickCopyItemsOfTab(home_.Services().Prompt(), model, tab, origin, destination, selection,
                                   declarationOnly, wholeItems);
  }
  void QuickDeleteItemFromScenario(database::OpenModel& model, CSelector& tab, const std::string& scenario,
                                   const dao::BoundSql& selection) override {
    copyitems::QuickDeleteItemsOfTab(home_.Services().Prompt(), model, tab, scenario, selection);
  }
  void CopyLibraryOrLocalItemsToRegions(database::OpenModel& model, scenarios::Selection& selection,
                                        const core::Settings& settings, CSelector& tab, CSelector* commodityTab,
                                        std::int32_t nCopyOrUpdateMode, bool bUpdateOnly) override {
    // The services are bound by reference, so the copy sees the dialogs provided at this moment.
    // CopyDialogs has to be provided before the popup can run this command.
    const services::Services& services = home_.Services();
    copyitems::CopyLibraryOrLocalItemsToRegions(services.Prompt(), services.CopyDialogs(), model, selection, settings,
                                                tab, commodityTab, nCopyOrUpdateMode, bUpdateOnly);
  }
  void ResolveRuleBasedConstraint(CSelector& tab) override {
    // The first call finds the constraint behind the tab's current item. When it gives none, no
    // window opens; otherwise its item and region go to the resolving window with the names of the
    // selected scenarios.
    if (const auto constraint =
            items::RuleBasedConstraintToResolve(home_.Services().Prompt(), home_.Model(), tab.CurrentItem()))
      filters::ShowResolveRuleBasedConstraint(home_.Services(), home_.Model(), home_.ProgramSettings(),
                                              home_.Selection().SelectedScenarioNames(), constraint->item,
                                              constraint->region);
  }
  void frmBrowseParamsInSpread(const items::DerivedEmissionsSelection& selection) override {
    // The model and settings are the window's own; the emissions to browse come from the popup.
    diagram::BrowseSelectedDerivedEmissions(home_.Services().Prompt(), home_.Model(), home_.ProgramSettings(),
                                            home_.Selection(), selection);
  }

 private:
  frmHome& home_;
};

// The windows the data grids' controllers open, over the main window.
class GridWindows : public grid::GridDialogs {
 public:
  explicit GridWindows(frmHome& home) : home_(home) {}

  grid::ParameterInfoReply ShowParameterInfo(const grid::ParameterInfoRequest& request) override {
    // The answer of the selector's dialog is repacked field by field into the grid's reply type,
    // so the grid code does not need the selector's types.
    const selector::ParameterDetailsAnswer answer = selector::ShowParameterDetails(
        home_.Services().Prompt(), request.message, request.comment, request.editAllowed);
    return {answer.cancel, answer.comment};
  }
  // A fresh picker for each pick.
  grid::ChoiceReply ShowChoice(const grid::ChoiceRequest& request) override {
    frmChoose picker;
    picker.SetCaption(request.caption);
    // The caption and lines go in before the picker shows. The picker takes its index as a 16-bit
    // number, so the request's index has to fit that range.
    picker.AddItems(request.lines, static_cast<std::int16_t>(request.currentIndex));
    picker.Show();
    // Read after Show and before the picker is destroyed at the end of the function. The reply
    // carries both the cancel flag and the name, so callers should test the flag first.
    return {picker.Cancel(), picker.ItemName()};
  }
  void ShowGridPopupMenu(const grid::PopupState& state) override { home_.ShowGridPopup(state); }
  grid::EditLibTechParamsReply ShowEditLibTechParams(const grid::EditLibTechParamsRequest& request) override {
    // The same editor object serves each call, while the library dialogs are fetched from the
    // services anew.
    return library::ShowEditLibTechParams(home_.Services().LibraryDialogs(), libraryEditor_, request);
  }
  core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request) override {
    // This dialog works on the database under the open model, not on the model object itself.
    return items::ShowUnitConflict(home_.Services().Prompt(), database::DatabaseOf(home_.Model()), home_.Selection(),
                                   home_.ProgramSettings().Family, request);
  }

 private:
  frmHome& home_;
  library::LibraryEditor libraryEditor_;  // kept between shows
};

}  // namespace

// Each step makes or finds a part, publishes it in the services and notes its withdrawal. The main
// window and the data page come first, so the filter step below already finds the page in the
// services.
ProgramServices::ProgramServices(frmHome& home) : home_(home), services_(home.Services()) {
  ProvideHomeWindow();
  ProvideDataPage();
  ProvideScenarioDialogs();
  ProvideCaseDialogs();
  ProvideFilterDialogs();
  ProvideItemDialogs();
  ProvideItemPopup();
  ProvideCopyDialogs();
  ProvideGridDialogs();
  ProvideLibraryDialogs();
}

// Withdraws in the reverse order of providing. This body runs before any member is destroyed, so
// the services never point at an adapter that is already gone.
ProgramServices::~ProgramServices() {
  for (auto withdraw = withdrawals_.rbegin(); withdraw != withdrawals_.rend(); ++withdraw) (*withdraw)();
}

// Pair each new pointer put into the services with a call of this; without it the pointer would
// stay behind after the destructor. The stored functions may capture this, as they run while the
// object still exists.
void ProgramServices::AtEnd(std::function<void()> withdraw) { withdrawals_.push_back(std::move(withdraw)); }

void ProgramServices::ProvideHomeWindow() {
  // These four are parts of the main window and are not owned here, so withdrawing them only
  // clears the pointers.
  services_.session = &home_.Session();
  services_.homePage = &home_.Home();
  services_.diagramHost = &home_.DiagramHost();
  services_.runWatcher = &home_.Watcher();
  AtEnd([this] {
    services_.session = nullptr;
    services_.homePage = nullptr;
    services_.diagramHost = nullptr;
    services_.runWatcher = nullptr;
  });
}

void ProgramServices::ProvideDataPage() {
  selector::DataPage& page = home_.DataPageController();
  // One page object is published twice, once for each interface it serves, and both pointers have
  // to be cleared together.
  services_.dataPage = &page;
  services_.gridPage = &page;
  services_.charts = &home_.Charts();
  AtEnd([this] {
    services_.dataPage = nullptr;
    services_.gridPage = nullptr;
    services_.charts = nullptr;
  });
}

void ProgramServices::ProvideScenarioDialogs() {
  // The adapter is owned by this object, and the services get a plain pointer to it. The main
  // window's prompt, settings and services must be ready by now, since the adapter's dialogs are
  // made with them.
  scenarioDialogs_ = std::make_unique<ScenarioWindows>(home_);
  services_.scenarioDialogs = scenarioDialogs_.get();
  AtEnd([this] { services_.scenarioDialogs = nullptr; });
}

void ProgramServices::ProvideCaseDialogs() {
  caseDialogs_ = std::make_unique<CaseWindows>(home_);
  services_.caseDialogs = caseDialogs_.get();
  AtEnd([this] { services_.caseDialogs = nullptr; });
}

void ProgramServices::ProvideFilterDialogs() {
  // The refresh callbacks are made from the services, which is how the filter dialog reaches the
  // data tabs without knowing the page.
  filterDialogs_ = std::make_unique<FilterWindows>(home_, SelectorsToRefresh(services_));
  services_.filterDialogs = filterDialogs_.get();
  AtEnd([this] { services_.filterDialogs = nullptr; });
}

void ProgramServices::ProvideItemDialogs() {
  itemDialogs_ = std::make_unique<ItemWindows>(home_);
  services_.itemDialogs = itemDialogs_.get();
  AtEnd([this] { services_.itemDialogs = nullptr; });
}

void ProgramServices::ProvideItemPopup() {
  // This adapter makes no window on construction; what it opens is made when a popup command runs.
  itemPopup_ = std::make_unique<ItemPopupWindows>(home_);
  services_.itemPopup = itemPopup_.get();
  AtEnd([this] { services_.itemPopup = nullptr; });
}

void ProgramServices::ProvideCopyDialogs() {
  // The region copy window needs only the prompt, so no adapter over the main window stands
  // between it and the services.
  copyDialogs_ = std::make_unique<copyitems::RegionCopyWindow>(services_.Prompt());
  services_.copyDialogs = copyDialogs_.get();
  AtEnd([this] { services_.copyDialogs = nullptr; });
}

void ProgramServices::ProvideGridDialogs() {
  // Making the grid adapter also makes the library editor it keeps, so the editor lasts as long as
  // the adapter.
  gridDialogs_ = std::make_unique<GridWindows>(home_);
  services_.gridDialogs = gridDialogs_.get();
  AtEnd([this] { services_.gridDialogs = nullptr; });
}

void ProgramServices::ProvideLibraryDialogs() {
  // The library windows get a function instead of fixed pointers, so each call describes the
  // current state. The model pointer may be null when no model is open, and whoever uses the
  // subject has to allow for that.
  libraryDialogs_ = std::make_unique<library::LibraryWindows>([this] {
    return library::LibraryEditorSubject{&home_.Services().Prompt(), home_.OpenModelOrNull(), &home_.Selection(),
                                         home_.ProgramSettings().gdColWidths};
  });
  services_.libraryDialogs = libraryDialogs_.get();
  AtEnd([this] { services_.libraryDialogs = nullptr; });
}

}  // namespace shell
