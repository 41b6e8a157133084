// The time-slice dialog that formview shows, filled as the TimeSlice tab's New, Edit, Browse and
// Copy fill it.

#include "formview/form_registry.h"
#include "formview/item_dialog_arguments.h"
#include "timeslices/forms/frm_add_item_times_time_slice.h"

namespace {

void ShowTimeSliceDialog(const std::string& argument) {
  formview::ItemDialogArguments args = formview::ReadItemDialogArgument("W", argument);
  frmAddItemTIMESTimeSlice dialog;
  dialog.BeforeShow(args.component, args.item, args.region, args.scenario, args.mode, args.groupFlag);
  dialog.ShowModal();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmAddItemTIMESTimeSlice", "\"New\" (default), or \"<Edit|Browse|Copy> <slice>!<region>\"", ShowTimeSliceDialog},
});

}  // namespace
