#pragma once
// What the main window's commands (home_commands.h) ask of the data page. The data page
// (selector/forms/data_page.h) installs itself here for the life of the main window; while none
// is installed the commands do nothing.

#include <optional>
#include <string>

#include "selector/parameter_information.h"
#include "selector/printout_inputs.h"

namespace selector {

class DataPagePort {
 public:
  virtual ~DataPagePort() = default;

  virtual void cmdHomeDataEdit_Click() = 0;
  virtual void cmdHomeDataBrowse_Click() = 0;
  virtual void cmdHomeResults_Click() = 0;
  virtual void cmdHomeResultsData_Click() = 0;
  virtual void mnuNavigateHome_Click() = 0;
  virtual void mnuNavComponent_Click(int index) = 0;
  virtual void mnuLinkedItem_Click(int index) = 0;
  virtual void mnuViewRefresh_Click() = 0;
  virtual void cboTypeData_Click(int gridView) = 0;
  virtual void cmdEnhanceSubsetItems_Click() = 0;
  virtual void cmdEditNamedFilter_Click() = 0;
  virtual void MarkAllSelectorsDirty() = 0;
  virtual void MarkComponentSelectorsDirty(const std::string& component) = 0;
  virtual void ChangeCurrentGroup() = 0;
  virtual void cmdItemInfo_Click() = 0;
  // The "?" information of the current tab; none without one, or after the tab's message.
  virtual std::optional<ParameterInformation> GetClusterInfo2() = 0;
  virtual int SelectAllItems(bool prompt) = 0;
  // What the printouts read of the current tab; nothing without one.
  virtual std::optional<PrintoutInputs> CurrentTabPrintoutInputs() = 0;
  // After Region Management, once the data page has been shown.
  virtual void AfterRegionManagement(bool rebuildLists, bool regionAdded) = 0;
  // Reloads the current tab's grids for its selection, unless it is the global tab.
  virtual void ReloadCurrentSelection() = 0;
  // Builds the tabs and selectors of the newly opened database and hands it to every selector;
  // a failure of the latter reaches the caller.
  virtual void SetupTabsAndCsels() = 0;
};

// The installed data page, or nullptr.
DataPagePort* CurrentDataPage();
// Not owned: the caller keeps the page alive while it is installed; nullptr uninstalls it.
void SetCurrentDataPage(DataPagePort* page);

}  // namespace selector
