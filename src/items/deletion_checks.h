#pragma once
// Whether one selected item-region may leave the edited scenario, and why not. Nothing is shown
// here: the Delete command decides whether the reason is shown.

#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace items {

// The item-region as the command tested it: the name and region of the selection (region empty
// for a trade process) and, from the item list's row it was positioned on, that row's scenario
// and untrimmed description.
struct DeletionCandidate {
  std::string item;
  std::string region;
  std::string rowScenario;
  std::string description;
};

// The reason why the item cannot be deleted from `editScenario` on the tab, or none when it can.
// While BASE is edited, an item whose data rows a scenario holds without declaring the item is
// refused, also in a database with the library-region tables: deleting it would leave rows that
// name an undeclared item. Errors of the reads reach the caller.
std::optional<std::string> CannotDeleteReason(ui::Prompt& prompt, dao::Database& db, const selector::SelectorState& tab,
                                              const DeletionCandidate& candidate, const std::string& editScenario);

}  // namespace items
