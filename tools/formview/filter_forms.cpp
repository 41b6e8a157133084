// The items filter dialogs that formview shows: the list of the database's process filters as the
// process tab's "Named Filter..." opens it, and the editor on one filter as the list's "Edit..."
// opens it (the database's first filter without an argument).

#include <string>

#include "core/program_state.h"
#include "filters/forms/frm_items_filter.h"
#include "filters/forms/frm_items_filter_management.h"
#include "formview/form_registry.h"
#include "platform/dao/recordset.h"

namespace {

void ShowItemsFilterManagement(const std::string& argument) {
  frmItemsFilterManagement dialog;
  dialog.Show(argument.empty() ? core::State().CurrentNamedFilterName : argument, "T");
}

void ShowItemsFilter(const std::string& argument) {
  dao::Reader filter = core::ModelDatabase().OpenReader(
      "SELECT Item, Description FROM tblItemsFilters WHERE Region = '-' AND (Item = ? OR ? = '') ORDER BY Item",
      {dao::Value(argument), dao::Value(argument)});
  if (!filter.Next()) return;
  frmItemsFilter dialog;
  dialog.SetupAndShow(filters::ItemsFilterDialogMode::Edit, filter.Get(0).TextOr(), filter.Get(1).TextOr(), "");
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmItemsFilterManagement", "the filter to select (default the process tab's current one)",
     ShowItemsFilterManagement},
    {"frmItemsFilter", "the filter to edit (default the database's first)", ShowItemsFilter},
});

}  // namespace
