#pragma once
// The items-filter dialogs as one service (services::Services::FilterDialogs): the two dialogs of
// the items filter file (File, Export and File, Import, "Process &Items Filters...") and the items
// filter management of a tab's "Named Filter..." and of the operator-parameter dialog. The main
// window provides its windows (shell/program_services.h), formview the ones it shows, a test its
// fakes.

#include <string>

namespace filters {

struct ItemsFilterManagementResult {
  bool ApplyFilterPressed = false;  // left with "Close && Apply"
  std::string SelectedItem;         // the filter last selected in the list
};

class FilterDialogs {
 public:
  virtual ~FilterDialogs() = default;
  virtual void ShowExportItemsFilters() = 0;
  virtual void ShowImportItemsFilters() = 0;
  // The items filter management dialog for the caller ("T" technology tab, "OPF" operator
  // parameters, ...), the filter `selectedItem` (or the first) selected; returns when it has closed.
  virtual ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem,
                                                                const std::string& callerCode) = 0;
};

}  // namespace filters
