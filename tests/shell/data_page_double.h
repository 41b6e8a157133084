#pragma once
// A data page without tabs for the main window's tests: it shows the facts the test gives, counts
// the reloads and the restores of enlarged grids, and does nothing else. A test puts it in the
// window's services while it lives:
//
//   shelltest::DataPageDouble page;
//   const services::ScopedMember shown(home.Services().dataPage, page);

#include <optional>
#include <string>
#include <string_view>

#include "selector/data_page_port.h"

namespace shelltest {

class DataPageDouble : public selector::DataPagePort {
 public:
  void cmdHomeDataEdit_Click() override {}
  void cmdHomeDataBrowse_Click() override {}
  void cmdHomeResults_Click() override {}
  void cmdHomeResultsData_Click() override {}
  void mnuNavigateHome_Click() override {}
  void mnuNavComponent_Click(int) override {}
  void mnuLinkedItem_Click(int) override {}
  void mnuViewRefresh_Click() override {}
  void cboTypeData_Click(int) override {}
  void cmdEnhanceSubsetItems_Click() override {}
  void cmdEditNamedFilter_Click() override {}
  void MarkAllSelectorsDirty() override {}
  void MarkComponentSelectorsDirty(const std::string&) override {}
  void ChangeCurrentGroup() override {}
  void cmdItemInfo_Click() override {}
  std::optional<selector::ParameterInformation> GetClusterInfo2() override { return std::nullopt; }
  int SelectAllItems(bool) override { return 0; }
  std::optional<selector::PrintoutInputs> CurrentTabPrintoutInputs() override { return std::nullopt; }
  void AfterRegionManagement(bool, bool) override {}
  void ReloadCurrentSelection() override { ++reloads; }
  void SetupTabsAndCsels() override {}
  CSelector* Current() const override { return nullptr; }
  CSelector* GetCsel(std::string_view) const override { return nullptr; }
  std::optional<selector::SelectorFacts> CurrentSelectorFacts() const override { return facts; }
  void RestoreDroppedDown() override { ++restores; }
  void ApplyGridTextTips(bool, int) override {}

  std::optional<selector::SelectorFacts> facts;  // the tab shown; none by default
  int reloads = 0;
  int restores = 0;
};

}  // namespace shelltest
