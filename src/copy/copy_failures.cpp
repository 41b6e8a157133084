/*
 * Lets a writer's loop go on past a row the database refuses, and words the warning for an error
 * that ends the writer.
 */
#include "copy/copy_failures.h"

#include "core/error_text.h"
#include "platform/dao/db_error.h"

namespace copyitems {

bool UpdateOrPassOver(dao::Recordset& table) {
  try {
    table.Update();
    return true;
  } catch (const dao::DbError& e) {
    if (e.Number() != dao::err::kDuplicateKey && e.Number() != dao::err::kRelatedRecordRequired) throw;
    // Drops the pending edit, so that the caller can start on its next row.
    table.CancelUpdate();
    return false;
  }
}

void ShowCopyFailure(ui::Prompt& prompt, std::string_view where, const std::exception& error) {
  core::ShowWarning(prompt, core::UnexpectedErrorDashText(where, error));
}

}  // namespace copyitems
