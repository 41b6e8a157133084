#include "selector/home_commands.h"

#include "selector/data_page_port.h"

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
void mnuViewRESGraphics_Click() {}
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
void RestoreMissingZYsRegIndependent() {}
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
void UpdateSelectionAfterLibraryRefresh() {}
void RefreshTimeSliceOrParameterList() {}
void ReloadGridsAfterTopologyDelete(bool commodityGroupsOnly) {}
void SetupTabsAndCsels() {
  if (DataPagePort* page = CurrentDataPage()) page->SetupTabsAndCsels();
}

}  // namespace selector
