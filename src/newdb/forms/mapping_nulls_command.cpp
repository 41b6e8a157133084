/*
 * Copies four null texts into a modal dialog and, unless it was cancelled, copies them back into
 * the caller's mappings.
 */
#include "newdb/forms/mapping_nulls_command.h"

#include <QApplication>

#include "newdb/forms/frm_mapping_nulls_in_dd.h"

namespace newdb {

bool ShowMappingNullsInDD(ui::Prompt& prompt, const core::FamilyConstants& family, core::NullMappings& mappings) {
  frmMappingNullsInDD dialog(prompt, core::IsTimesFamily(family), QApplication::activeWindow());
  dialog.SetNullNotBound(mappings.NotBound);
  dialog.SetNullLowerBound(mappings.LowerBound);
  dialog.SetNullFixedBound(mappings.FixedBound);
  dialog.SetNullUpperBound(mappings.UpperBound);
  dialog.exec();
  // Returning before the first assignment keeps the mappings whole: either all four are replaced
  // or none.
  if (dialog.Cancel()) return false;
  mappings.NotBound = dialog.NullNotBound();
  mappings.LowerBound = dialog.NullLowerBound();
  mappings.FixedBound = dialog.NullFixedBound();
  mappings.UpperBound = dialog.NullUpperBound();
  return true;
}

}  // namespace newdb
