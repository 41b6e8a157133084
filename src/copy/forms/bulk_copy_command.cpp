#include "copy/forms/bulk_copy_command.h"

#include <QApplication>
#include <QTreeWidget>

#include <string>

#include "copy/bulk_copy.h"
#include "copy/bulk_copy_setup.h"
#include "core/program_state.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_streams.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/c_selector.h"
#include "selector/selector_lookup.h"
#include "widgets/frm_show_progress.h"
#include "widgets/list_views.h"

namespace copyitems {

namespace {

constexpr const char* kLogName = "CopyLibraryOrLocalItemsToRegions.log";

std::vector<ItemListEntry> ListEntries(const CSelector& tab) {
  std::vector<ItemListEntry> entries;
  for (int i = 0; i < tab.mlvItems->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = tab.mlvItems->topLevelItem(i);
    entries.push_back({ListUtils::ItemKey(row), row->isSelected()});
  }
  return entries;
}

BulkCopyTab TabOf(const CSelector& tab) { return {tab.Component(), tab.Cluster(), tab.ClusterItemPos()}; }

void SaveLog(const std::string& path, const CopyLog& log) {
  folders::SavedTextFile file;
  std::string failure;
  if (file.Open(path, failure)) {
    file.Write(log.Text());
    file.Commit(failure);
  }
}

}  // namespace

void CopyLibraryOrLocalItemsToRegions(CSelector& tab, std::int32_t nCopyOrUpdateMode, bool bUpdateOnly) {
  core::ProgramState& state = core::State();
  const bool timesFamily = core::IsTimesFamily();
  const BulkCopySetup setup = BulkCopySetupOf({.mode = nCopyOrUpdateMode,
                                               .timeSliceTab = tab.IsOnTimeSliceTab(),
                                               .timesFamily = timesFamily,
                                               .editScenario = state.EditScenarioName,
                                               .libraryRegionTables = state.LibraryRegionDatabase,
                                               .items = ListEntries(tab)});
  if (setup.refusal) {
    ui::CurrentPrompt().Say(setup.refusal->text, ui::Buttons::OK, setup.refusal->icon, setup.refusal->title);
    return;
  }
  const RegionCopyResult chosen = ShowRegionCopyDialog(setup.dialog);
  if (!chosen.OKPressed) return;

  ui::BusyCursor busy;
  RememberCopyDestinations(nCopyOrUpdateMode, chosen.RegionsSelected);
  BulkCopyRequest request{.mode = nCopyOrUpdateMode, .updateOnly = bUpdateOnly, .timesFamily = timesFamily,
                          .tab = TabOf(tab), .chosen = chosen, .refreshList = [&tab] { tab.ChangeGroup(); }};
  auto* commodityTab = dynamic_cast<CSelector*>(selector::FindSelector("E"));
  if (commodityTab) request.commodityTab = TabOf(*commodityTab);
  CopyLog log;
  BulkCopyResult result;
  {
    frmShowProgress progress(QApplication::activeWindow());
    progress.ShowWindowModal(setup.dialog.operation, true);
    result = RunBulkCopy(core::ModelDatabase(), request, log, SteadyCopyClock(), &progress);
  }
  const std::string path = folders::JoinPath(folders::ProgramPath(state.WorkFolder), kLogName);
  SaveLog(path, log);
  if (result.outcome != BulkCopyOutcome::Committed) return;
  if (result.commoditiesCopied && commodityTab) commodityTab->SetIsDirty(true);
  if (result.ambiguity)
    ui::CurrentPrompt().Say("Ambiguous use of Operator Parameters detected - see file " + path + " for details.",
                            ui::Buttons::OK, ui::Icon::Exclamation, "");
  if (!timesFamily && nCopyOrUpdateMode == 4 && tab.IsOnTimeSliceTab())
    ui::CurrentPrompt().Say(
        "The Additional Characterizations for each Season and Time-of-Day TimeSlice Item in the Destination "
        "Region(s) will be the same as in those in the Origin Region.\n\nPlease check the Additional "
        "Characterizations in each Destination Region and modify as necessary.",
        ui::Buttons::OK, ui::Icon::Information, "Check Additional Characterizations in Destination Region(s)");
}

}  // namespace copyitems
