#pragma once
// The items-filter dialogs as a test provides them (services::Services::filterDialogs): each
// answers through the function the test gives it. One the test leaves empty raises where a
// procedure reaches it, naming itself, as a service left out does.

#include <functional>
#include <string>

#include "filters/filter_dialogs.h"
#include "services/services.h"

namespace filterstest {

class FilterDialogsDouble : public filters::FilterDialogs {
 public:
  void ShowExportItemsFilters() override {
    if (!exportFile) services::NotProvided("ExportItemsFilters");
    exportFile();
  }
  void ShowImportItemsFilters() override {
    if (!importFile) services::NotProvided("ImportItemsFilters");
    importFile();
  }
  filters::ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem,
                                                                 const std::string& callerCode) override {
    if (!management) services::NotProvided("ItemsFilterManagement");
    return management(selectedItem, callerCode);
  }

  std::function<void()> exportFile;
  std::function<void()> importFile;
  std::function<filters::ItemsFilterManagementResult(const std::string& selectedItem, const std::string& callerCode)>
      management;
};

}  // namespace filterstest
