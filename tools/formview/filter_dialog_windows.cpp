/*
 * Shows the items-filter dialogs over the context given at construction, which is held by
 * reference and so must outlive this object. Export and import build a new dialog for each call
 * and load it before running it, while the management dialog is a member reused from call to call.
 */
#include "formview/filter_dialog_windows.h"

#include "filters/forms/frm_items_filter_files.h"

namespace formview {

FilterDialogWindows::FilterDialogWindows(FormContext& context)
    : context_(context), management_(context.services.Prompt(), context.settings.Options.SpreadTextTipDelay, {}) {}

void FilterDialogWindows::ShowExportItemsFilters() {
  frmExpTechItemsFilters dialog(context_.services.Prompt(), context_.model, context_.settings);
  dialog.FormLoad();
  dialog.exec();
}

void FilterDialogWindows::ShowImportItemsFilters() {
  frmImpTechItemsFilters dialog(context_.services, context_.model, context_.settings, context_.selection);
  dialog.FormLoad();
  dialog.exec();
}

filters::ItemsFilterManagementResult FilterDialogWindows::ShowItemsFilterManagement(const std::string& selectedItem,
                                                                                    const std::string& callerCode) {
  return management_.Show(context_.model, context_.selection, context_.settings.Family, selectedItem, callerCode);
}

}  // namespace formview
