#pragma once
// What the case commands New, Copy and Edit of the home page (cases/forms/menu_commands.h) do
// before and after their case dialog: the highlighted case that Copy and Edit act on, and the case
// lists, read from `db`, and the case selection brought up to date once the dialog has stored a case.

#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/list_view.h"
#include "scenarios/selection/selection.h"

namespace scenarios {

// The key of the first highlighted case; nothing, after the warning "There is no Case selected!",
// when no case is highlighted.
std::optional<std::string> HighlightedCase(ui::Prompt& prompt, HomePage& home);
// After the dialog stored the case `name` (edited from `editedCase`): the case list is read again
// with the case its current, only highlighted row as if clicked; after an edit its selected copy
// follows it while it is imported (an edited case keeps its place among the selected cases only
// while it is imported); then the case selection and the move buttons.
void CaseStored(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection, const std::string& name,
                const std::optional<std::string>& editedCase = std::nullopt);

// After an edit of the case `oldName`: its row of the selected cases, if it has one, is replaced by
// a copy of the first highlighted case.
void ReplaceCaseInSelectedCases(ListView& cases, ListView& selectedCases, const std::string& oldName);

}  // namespace scenarios
