/*
 * Adds copies of rows to a selected list, either of the source's current row or of its BASE row.
 * Both paths go through AddCopyOfRow, which handles a duplicate, and end with TidyUpTarget once a
 * row was added; a refused copy leaves the target untouched.
 */
#include "scenarios/row_copies.h"

#include "core/error_text.h"

namespace ListUtils {

using scenarios::ListRow;
using scenarios::ListSnapshot;
using scenarios::ListView;

bool AddCopyOfRow(ListView& target, const ListRow& copy, const OptionalWarning& duplicate) {
  if (target.AddRow(copy)) return true;
  if (duplicate) {
    duplicate->prompt.Beep();
    core::ShowWarning(duplicate->prompt, duplicate->message);
  }
  return false;
}

void TidyUpTarget(ListView& target) {
  const ListSnapshot rows = target.Snapshot();
  if (rows.current && !rows.rows[*rows.current].highlighted) target.SetCurrentRow(std::nullopt);
}

void CopySelectedRowToList(ListView& source, ListView& target, const OptionalWarning& duplicate,
                           std::optional<int> icon, bool select) {
  const ListSnapshot rows = source.Snapshot();
  if (!rows.current) return;
  const ListRow copy = scenarios::SelectedCopyOf(rows.rows[*rows.current], icon);
  if (!AddCopyOfRow(target, copy, duplicate)) return;
  if (select) {
    // The row was just added under this key, so the search finds it and the result can be used
    // unchecked. Highlighting it also keeps TidyUpTarget from dropping it as the current row.
    const std::optional<int> added = target.Snapshot().FindExactly(copy.key);
    target.SetHighlighted(*added, true);
    target.SetCurrentRow(added);
  }
  TidyUpTarget(target);
}

void CopyBaseRowToList(ListView& source, ListView& target, const OptionalWarning& duplicate) {
  const ListSnapshot rows = source.Snapshot();
  // Find ignores letter case, so a row keyed Base is copied too. Without such a row nothing
  // happens and no warning is shown.
  const std::optional<int> base = rows.Find("BASE");
  if (!base || !AddCopyOfRow(target, scenarios::SelectedCopyOf(rows.rows[*base]), duplicate)) return;
  TidyUpTarget(target);
}

}  // namespace ListUtils
