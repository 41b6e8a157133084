#pragma once
// How the copy writers meet database errors: a row refused for a duplicate key (3022) or a missing
// related row (3201) is passed over without a message; any other error ends the writer with
// "Unexpected error in <Module>::<Procedure>: <number> - <description>" (exclamation).

#include <exception>
#include <string_view>

#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

// Update of the row being edited or added; false when the database refused it with 3022 or 3201,
// the edit then cancelled. Any other error passes on.
bool UpdateOrPassOver(dao::Recordset& table);

// Shows the unexpected-error warning of the procedure ("CSelector::UpdateOrAddNewTblSets") for the error.
void ShowCopyFailure(ui::Prompt& prompt, std::string_view where, const std::exception& error);

}  // namespace copyitems
