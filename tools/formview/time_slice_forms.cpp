// The time-slice dialogs that formview shows: the time-slice dialog, filled as the TimeSlice tab's
// New, Edit, Browse and Copy fill it, the global order dialog and the settings export dialog.

#include "formview/form_registry.h"
#include "formview/item_dialog_arguments.h"
#include "itemdialogs/timeslice/forms/frm_add_item_times_time_slice.h"
#include "timeslices/forms/frm_edit_global_ts_order.h"
#include "timeslices/forms/frm_export_time_slice_settings.h"

namespace {

void ShowTimeSliceDialog(formview::FormContext& context, const std::string& argument) {
  formview::ItemDialogArguments args = formview::ReadItemDialogArgument(context, "W", argument);
  frmAddItemTIMESTimeSlice dialog(context.services.Prompt(), context.model, context.selection, context.settings.Family);
  dialog.BeforeShow(args.component, args.item, args.region, args.scenario, args.mode, args.groupFlag);
  dialog.ShowModal();
}

[[maybe_unused]] const bool timeSliceFormsRegistered = formview::RegisterForms({
    {"frmAddItemTIMESTimeSlice", "\"New\" (default), or \"<Edit|Browse|Copy> <slice>!<region>\"", ShowTimeSliceDialog},
    {"frmEditGlobalTSOrder", "(none: the three levels of the open database)",
     [](formview::FormContext& context, const std::string&) {
       timeslices::ShowEditGlobalTSOrder(context.services.Prompt(), context.Db());
     }},
    {"frmExportTimeSliceSettings", "(none: the regions of the open database)",
     [](formview::FormContext& context, const std::string&) {
       timeslices::ShowExportTimeSliceSettings(context.services.Prompt(), context.model, context.settings.WorkFolder);
     }},
});

}  // namespace
