#pragma once
// Copies of rows from a list of the home page into its selected list, as every move between them
// makes them (the copy rule of SelectedCopyOf). A copy whose key the target has already is
// refused: with a warning given its prompt beeps and shows the message, without one nothing is
// shown. A copy ends with the target tidied: a current row that is not highlighted is dropped.

#include <optional>
#include <string>

#include "platform/prompt/prompt.h"
#include "scenarios/list_view.h"

namespace ListUtils {

// What a refused copy says, and where.
struct DuplicateWarning {
  ui::Prompt& prompt;
  std::string message;
};
using OptionalWarning = std::optional<DuplicateWarning>;

// Copies the source's current row, if it has one; with `select` the copy becomes the target's
// highlighted, current row.
void CopySelectedRowToList(scenarios::ListView& source, scenarios::ListView& target,
                           const OptionalWarning& duplicate = std::nullopt, std::optional<int> icon = std::nullopt,
                           bool select = false);
// Copies the source's BASE row, whatever its current row.
void CopyBaseRowToList(scenarios::ListView& source, scenarios::ListView& target,
                       const OptionalWarning& duplicate = std::nullopt);

// Adds the copy of `row` to the target: false, after the warning when one is given, for a duplicate.
bool AddCopyOfRow(scenarios::ListView& target, const scenarios::ListRow& copy,
                  const OptionalWarning& duplicate = std::nullopt);
// Leaves the target without a current row when its current row is not highlighted.
void TidyUpTarget(scenarios::ListView& target);

}  // namespace ListUtils
