#pragma once
// The constraint tab's "Resolve Rule-based Constraint...": which constraint and region the resolve
// dialog is opened for, or why there is nothing to resolve.

#include <optional>
#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace items {

struct ConstraintToResolve {
  std::string item;
  std::string region;
};

// The item and region of the current item-region key when the item is a constraint (component C)
// with the rule-based-constraint set's bit in any scenario; otherwise shows "Not a Rule-based
// Constraint" and answers nothing.
std::optional<ConstraintToResolve> RuleBasedConstraintToResolve(ui::Prompt& prompt, const database::OpenModel& model,
                                                                const std::string& itemRegionKey);

}  // namespace items
