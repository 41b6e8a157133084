#pragma once
// What the main window and the commands of the data tabs ask of the data page
// (selector/forms/data_page.h): services::Services holds it for the life of the main window.

#include <optional>
#include <string>
#include <string_view>

#include "selector/parameter_information.h"
#include "selector/printout_inputs.h"

class CSelector;

namespace selector {

// The tab shown on the data page, or kept while the home page is shown.
struct SelectorFacts {
  std::string component;          // the tab's component letter
  bool onTradeTab = false;
  int itemsSelected = 0;
  bool allItemsSelected = false;  // every item of the tab's list is selected
  bool hasDefaultUnits = false;   // the tab's component has default units
  int gridView = 0;               // the grids it shows: 0 time series, 1 time-independent, 2 both
};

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

  // The selector of the tab shown, and the first selector of a component (letter case counts);
  // nullptr when none.
  virtual CSelector* Current() const = 0;
  virtual CSelector* GetCsel(std::string_view sComponent) const = 0;
  // The facts of the tab shown that the main window's menus and layout read; none without a tab.
  virtual std::optional<SelectorFacts> CurrentSelectorFacts() const = 0;
  // The current tab's list and grids back to their own sizes (before a layout).
  virtual void RestoreDroppedDown() = 0;
  // Shows or hides the text tips of both data grids, with their delay in milliseconds.
  virtual void ApplyGridTextTips(bool enabled, int delay) = 0;
};

}  // namespace selector
