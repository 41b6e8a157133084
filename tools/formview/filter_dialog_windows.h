#pragma once
// The items-filter dialogs of formview's run, as the program shows them over the model formview
// opened: the two dialogs of the items filter file and one items filter management dialog, with no
// data tabs to put out of date. main provides them to the context's services for every filler.

#include <string>

#include "filters/filter_dialogs.h"
#include "filters/forms/frm_items_filter_management.h"
#include "formview/form_context.h"

namespace formview {

class FilterDialogWindows : public filters::FilterDialogs {
 public:
  explicit FilterDialogWindows(FormContext& context);

  void ShowExportItemsFilters() override;
  void ShowImportItemsFilters() override;
  filters::ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem,
                                                                 const std::string& callerCode) override;

 private:
  FormContext& context_;
  frmItemsFilterManagement management_;
};

}  // namespace formview
