/*
 * Carries a copy command from the tab's selection to the log file. The state of the tab, model and
 * selection is gathered into plain facts, which BulkCopySetupOf turns into either a refusal or a
 * set-up for the dialog. For the bulk copy, the user's choice then goes to RunBulkCopy as a
 * request, and its result decides whether any notes follow. A refusal or a dialog left without OK
 * ends a command before anything is written.
 */
#include "copy/forms/bulk_copy_command.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <string>

#include "copy/bulk_copy.h"
#include "copy/bulk_copy_setup.h"
#include "copy/copy_failures.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "database/scenario_lookups.h"
#include "items/forms/item_popup_entry_points.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "scenarios/selection/selection.h"
#include "selector/forms/c_selector.h"
#include "widgets/frm_show_progress.h"
#include "widgets/list_views.h"

namespace copyitems {

namespace {

// The names are fixed, so every run writes to the same path in the work folder.
constexpr const char* kLogName = "CopyLibraryOrLocalItemsToRegions.log";
constexpr const char* kOldLogName = "CopyOrMoveItemsAcrossScenariosOld.log";

// Takes every top-level row in list order, selected or not, and stores the selection as a flag;
// users of the list must test that flag.
std::vector<ItemListEntry> ListEntries(const CSelector& tab) {
  std::vector<ItemListEntry> entries;
  for (int i = 0; i < tab.mlvItems->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = tab.mlvItems->topLevelItem(i);
    entries.push_back({ListUtils::ItemKey(row), row->isSelected()});
  }
  return entries;
}

// `timeSliceCheck` false makes `timeSliceTab` false even on the time slice tab. The list entries
// are gathered here, so rebuilding the tab's list later does not alter them.
BulkCopyFacts FactsOf(const database::OpenModel& model, const scenarios::Selection& selection, bool timesFamily,
                      const CSelector& tab, std::int32_t mode, bool timeSliceCheck) {
  return {.mode = mode,
          .timeSliceTab = timeSliceCheck && tab.IsOnTimeSliceTab(),
          .timesFamily = timesFamily,
          .editScenario = selection.EditScenarioName(),
          .libraryRegionTables = model.LibraryRegionDatabase,
          .items = ListEntries(tab),
          .lastCopyDestinations = selection.gcolLastCopyDestinationRegions()};
}

void Refuse(ui::Prompt& prompt, const BulkCopyRefusal& refusal) {
  prompt.Say(refusal.text, ui::Buttons::OK, refusal.icon, refusal.title);
}

BulkCopyTab TabOf(const CSelector& tab) { return {tab.Component(), tab.Cluster(), tab.ClusterItemPos()}; }

std::string WorkFile(const core::Settings& settings, const char* name) {
  return folders::JoinPath(folders::ProgramPath(settings.WorkFolder), name);
}

// A log that cannot be opened is passed over without a message, and the caller goes on as if it
// had been written.
void SaveLog(const std::string& path, const CopyLog& log) {
  folders::FileWriter file;
  std::string failure;
  if (file.Open(path, failure)) {
    file.Write(log.Text());
    file.Commit(failure);
  }
}

// The selected entries of the list outside the library region.
long long SelectedLocalItemRegions(const std::vector<ItemListEntry>& entries) {
  // A key ends in "!" and the region: a selected "COAL!R1" counts, "COAL!_LIBRARY" does not.
  // Including the "!" in the test keeps a region such as "MY_LIBRARY" from being taken for the
  // library region.
  return std::count_if(entries.begin(), entries.end(), [](const ItemListEntry& entry) {
    return entry.selected && !entry.key.ends_with(std::string("!") + modMultiRegion::kLibraryRegion);
  });
}

}  // namespace

void CopyLibraryOrLocalItemsToRegions(ui::Prompt& prompt, CopyDialogs& dialogs, database::OpenModel& model,
                                      scenarios::Selection& selection, const core::Settings& settings, CSelector& tab,
                                      CSelector* commodityTab, std::int32_t nCopyOrUpdateMode, bool bUpdateOnly) {
  const bool timesFamily = core::IsTimesFamily(settings.Family);
  // The last argument turns the time slice check on, so the set-up learns when the tab is the time
  // slice tab.
  BulkCopySetup setup = BulkCopySetupOf(model, FactsOf(model, selection, timesFamily, tab, nCopyOrUpdateMode, true));
  if (setup.refusal) return Refuse(prompt, *setup.refusal);
  setup.dialog.selectedScenarios = selection.SelectedScenarioNames();
  const RegionCopyResult chosen = dialogs.ShowRegionCopyDialog(model, setup.dialog);
  if (!chosen.OKPressed) return;

  // Created after the dialog has closed and kept until the function returns, so the notes at the
  // end are shown within its lifetime too.
  ui::BusyCursor busy(prompt);
  // Done before the copy runs, so the destinations stay remembered even when the copy is cancelled
  // or fails.
  RememberCopyDestinations(selection, nCopyOrUpdateMode, chosen.RegionsSelected);
  // The list refresh travels as a callback on `tab`, captured by reference; it must not be kept
  // beyond this call.
  BulkCopyRequest request{.mode = nCopyOrUpdateMode, .updateOnly = bUpdateOnly, .timesFamily = timesFamily,
                          .tab = TabOf(tab), .chosen = chosen, .refreshList = [&tab] { tab.ChangeGroup(); }};
  // Without a commodity tab the request's field keeps its default.
  if (commodityTab) request.commodityTab = TabOf(*commodityTab);
  // The log and the result are declared outside the block below because both are needed after the
  // progress window is gone.
  CopyLog log;
  BulkCopyResult result;
  {
    // The block ends the window's life as soon as the work returns, so it no longer covers the
    // screen when the notes appear.
    frmShowProgress progress(QApplication::activeWindow());
    progress.ShowWindowModal(setup.dialog.operation, true);
    result = RunBulkCopy(prompt, model, request, log, SteadyCopyClock(), &progress);
  }
  const std::string path = WorkFile(settings, kLogName);
  // Saved before the outcome is tested, so a run that did not commit leaves its log as well.
  SaveLog(path, log);
  if (result.outcome != BulkCopyOutcome::Committed) return;
  // The commodity tab is marked only when the committed copy really brought commodities along,
  // since its list is otherwise unchanged by them.
  if (result.commoditiesCopied && commodityTab) commodityTab->SetIsDirty(true);
  ShowBulkCopyNotes(
      prompt, result,
      {.mode = nCopyOrUpdateMode, .timesFamily = timesFamily, .timeSliceTab = tab.IsOnTimeSliceTab(), .logPath = path});
}

void CopyOrMoveItemsAcrossScenariosOld(ui::Prompt& prompt, items::ItemPopupCommands& popup, database::OpenModel& model,
                                       const scenarios::Selection& selection, const core::Settings& settings,
                                       CSelector& tab, std::int32_t nCopyOrUpdateMode) {
  if (nCopyOrUpdateMode != 0 && nCopyOrUpdateMode != 1) return;
  try {
    // Kept in a variable because the edit scenario and the list entries are used again below, for
    // the dialog and for the count in the log.
    const BulkCopyFacts facts =
        FactsOf(model, selection, core::IsTimesFamily(settings.Family), tab, nCopyOrUpdateMode, false);
    const BulkCopySetup setup = BulkCopySetupOf(model, facts);
    if (setup.refusal) return Refuse(prompt, *setup.refusal);
    const items::CopyMoveAcrossScenariosChoice choice = popup.frmCopyMoveAcrossScenarios(
        model, {.SetOperation = setup.dialog.operation,
                .InitialOriginScenarioSelected = setup.dialog.initialOriginScenario,
                .InitialDestinationScenarioSelected = facts.editScenario,
                .SQLRegionItemsForSpreadRecordSource = tab.msSQLRegionItemsForSpreadRecordSource,
                .CSelm_s1 = tab.m_s1,
                .Component = tab.Component()});
    if (!choice.OKPressed) return;
    ui::BusyCursor busy(prompt);
    CopyLog log;
    log.Heading(setup.dialog.operation);
    log.Line("No. of Item-Region combinations Selected (Region <> _LIBRARY) = " +
             std::to_string(SelectedLocalItemRegions(facts.items)) + ".");
    log.Line();
    tab.ChangeGroup();
    basGlob::StampScenarioModified(database::DatabaseOf(model), choice.DestinationScenarioSelected);
    SaveLog(WorkFile(settings, kOldLogName), log);
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::CopyOrMoveItemsAcrossScenariosOld", e);
  }
}

}  // namespace copyitems
