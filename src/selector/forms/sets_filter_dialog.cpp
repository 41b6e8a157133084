/*
 * Wraps one run of the form in a plain function: the form is built on the active window, shown,
 * and its outcome copied into a result before the form is destroyed on return.
 */
#include "selector/forms/sets_filter_dialog.h"

#include <QApplication>

#include "selector/forms/frm_enhance_subset_items.h"

namespace selector {

SetsFilterDialogResult PopulateAndShowEnhanceSubsetItemsForm(ui::Prompt& prompt, const database::OpenModel& model,
                                                             bool timesFamily, std::int32_t originalFlag,
                                                             const std::string& component) {
  frmEnhanceSubsetItems dialog(prompt, model, timesFamily, QApplication::activeWindow());
  dialog.PopulateAndShowEnhanceSubsetItemsForm(originalFlag, component);
  return {dialog.OKPressed(), dialog.DeletePressed(), dialog.CurrentFlagWithoutRootUnlessOnlyRoot()};
}

}  // namespace selector
