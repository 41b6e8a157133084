#include "selector/home_commands.h"

#include <exception>
#include <stdexcept>

#include "core/error_text.h"
#include "database/open_model.h"
#include "database/scenario_lookups.h"
#include "platform/prompt/prompt.h"
#include "selector/data_page_port.h"
#include "timeslices/season_time_of_day.h"

namespace selector {

void cmdHomeDataEdit_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdHomeDataEdit_Click();
}
void cmdHomeDataBrowse_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdHomeDataBrowse_Click();
}
void cmdHomeResults_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdHomeResults_Click();
}
void cmdHomeResultsData_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdHomeResultsData_Click();
}
void mnuNavigateHome_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->mnuNavigateHome_Click();
}
void mnuNavComponent_Click(int index) {
  if (DataPagePort* page = CurrentDataPage()) page->mnuNavComponent_Click(index);
}
void mnuLinkedItem_Click(int index) {
  if (DataPagePort* page = CurrentDataPage()) page->mnuLinkedItem_Click(index);
}
void mnuViewRefresh_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->mnuViewRefresh_Click();
}
void cboTypeData_Click(int gridView) {
  if (DataPagePort* page = CurrentDataPage()) page->cboTypeData_Click(gridView);
}
void cmdItemInfo_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdItemInfo_Click();
}
std::optional<ParameterInformation> GetClusterInfo2() {
  DataPagePort* page = CurrentDataPage();
  return page ? page->GetClusterInfo2() : std::nullopt;
}
void cmdEnhanceSubsetItems_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdEnhanceSubsetItems_Click();
}
void cmdEditNamedFilter_Click() {
  if (DataPagePort* page = CurrentDataPage()) page->cmdEditNamedFilter_Click();
}
std::optional<PrintoutInputs> CurrentTabPrintoutInputs() {
  DataPagePort* page = CurrentDataPage();
  return page ? page->CurrentTabPrintoutInputs() : std::nullopt;
}
void MarkAllSelectorsDirty() {
  if (DataPagePort* page = CurrentDataPage()) page->MarkAllSelectorsDirty();
}
void MarkComponentSelectorsDirty(const std::string& component) {
  if (DataPagePort* page = CurrentDataPage()) page->MarkComponentSelectorsDirty(component);
}
void ChangeCurrentGroup() {
  if (DataPagePort* page = CurrentDataPage()) page->ChangeCurrentGroup();
}
void RestoreMissingZYsRegIndependent(const database::OpenModel& model, const std::string& editScenario) {
  RestoreMissingZYsRegIndependent(
      database::DatabaseOf(model), editScenario,
      [&model](dao::Database&, const std::string& region, std::string& restored, bool& failed) {
        return modNewTimeSlice::MissingZYItemsToRestore(model, region, restored, &failed);
      });
}
void RestoreMissingZYsRegIndependent(dao::Database& db, const std::string& editScenario, const ZYRestore& restore) {
  DataPagePort* page = CurrentDataPage();
  const std::optional<PrintoutInputs> tab = page ? page->CurrentTabPrintoutInputs() : std::nullopt;
  if (!tab || tab->component != "W") return;
  std::string restored;
  bool done = false;
  bool failed = false;
  dao::TransactionGuard transaction(db);
  try {
    done = restore(db, "-", restored, failed);
    if (failed) {
      transaction.Rollback();
      return;
    }
    if (done && !basGlob::StampScenarioModified(db, editScenario))
      throw std::runtime_error("basGlob::StampScenarioModified did not complete");
    transaction.Commit();
  } catch (const std::exception& error) {
    transaction.Rollback();
    core::ShowWarning(core::UnexpectedErrorText("CSelector::RestoreMissingZYsRegIndependent", error));
    return;
  }
  if (!done) {
    ui::CurrentPrompt().Say("There are no missing Season-Time of Day Time Slices to restore.", ui::Buttons::OK,
                            ui::Icon::Information, "No missing Season-Time of Day TimeSlices");
    return;
  }
  page->ChangeCurrentGroup();
  ui::CurrentPrompt().Say("The following missing Season-Time of Day Time Slices have been restored: " + restored,
                          ui::Buttons::OK, ui::Icon::Information, "Restored missing Season-Time of Day Time Slices");
}
int SelectAllItems(bool prompt) {
  DataPagePort* page = CurrentDataPage();
  return page ? page->SelectAllItems(prompt) : 0;
}
void AfterRegionManagement(bool rebuildLists, bool regionAdded) {
  if (DataPagePort* page = CurrentDataPage()) page->AfterRegionManagement(rebuildLists, regionAdded);
}
namespace {
std::function<void(const std::string&)>& UnitDefaultsCommand() {
  static std::function<void(const std::string&)> command;
  return command;
}
}  // namespace
void SetUnitDefaultsCommand(std::function<void(const std::string& component)> command) {
  UnitDefaultsCommand() = std::move(command);
}
void EditUnitDefault(const std::string& component) {
  if (UnitDefaultsCommand()) UnitDefaultsCommand()(component);
}
void UpdateSelectionAfterLibraryRefresh() {
  if (DataPagePort* page = CurrentDataPage()) page->ReloadCurrentSelection();
}
void RefreshTimeSliceOrParameterList() {}
void ReloadGridsAfterTopologyDelete(bool commodityGroupsOnly) {}
void SetupTabsAndCsels() {
  if (DataPagePort* page = CurrentDataPage()) page->SetupTabsAndCsels();
}

}  // namespace selector
