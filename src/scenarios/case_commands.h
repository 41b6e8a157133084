#pragma once
// The case commands New, Copy and Edit of the home page: each opens the case dialog and, once it
// has stored a case, brings the case lists (read from `db`) and the case selection up to date. They
// act on the home page and the case dialog of the services.

#include <string>

#include "platform/dao/database.h"
#include "scenarios/list_view.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace scenarios {

void NewCaseCommand(const services::Services& services, dao::Database& db, Selection& selection);
// Copy and Edit act on the first highlighted case; without one they warn "There is no Case
// selected!".
void CopyCaseCommand(const services::Services& services, dao::Database& db, Selection& selection);
// An edited case keeps its place among the selected cases only while it is imported; the dialog
// may refuse a case while it is prepared, and then nothing changes.
void EditCaseCommand(const services::Services& services, dao::Database& db, Selection& selection);

// After an edit of the case `oldName`: its row of the selected cases, if it has one, is replaced by
// a copy of the first highlighted case.
void ReplaceCaseInSelectedCases(ListView& cases, ListView& selectedCases, const std::string& oldName);

}  // namespace scenarios
