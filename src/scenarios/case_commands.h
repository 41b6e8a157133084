#pragma once
// The case commands New, Copy and Edit of the home page: each opens the case dialog and, once it
// has stored a case, brings the case lists and the case selection up to date. They act on the
// installed home page and case dialog.

#include <string>

#include "scenarios/list_view.h"

namespace scenarios {

void NewCaseCommand();
// Copy and Edit act on the first highlighted case; without one they warn "There is no Case
// selected!".
void CopyCaseCommand();
// An edited case keeps its place among the selected cases only while it is imported; the dialog
// may refuse a case while it is prepared, and then nothing changes.
void EditCaseCommand();

// After an edit of the case `oldName`: its row of the selected cases, if it has one, is replaced by
// a copy of the first highlighted case.
void ReplaceCaseInSelectedCases(ListView& cases, ListView& selectedCases, const std::string& oldName);

}  // namespace scenarios
