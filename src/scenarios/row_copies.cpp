#include "scenarios/row_copies.h"

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

using scenarios::ListRow;
using scenarios::ListSnapshot;
using scenarios::ListView;

bool AddCopyOfRow(ListView& target, const ListRow& copy, const std::string& duplicateMessage) {
  if (target.AddRow(copy)) return true;
  if (!duplicateMessage.empty()) {
    ui::CurrentPrompt().Beep();
    core::ShowWarning(duplicateMessage);
  }
  return false;
}

void TidyUpTarget(ListView& target) {
  const ListSnapshot rows = target.Snapshot();
  if (rows.current && !rows.rows[*rows.current].highlighted) target.SetCurrentRow(std::nullopt);
}

void CopySelectedRowToList(ListView& source, ListView& target, const std::string& duplicateMessage,
                           std::optional<int> icon, bool select) {
  const ListSnapshot rows = source.Snapshot();
  if (!rows.current) return;
  const ListRow copy = scenarios::SelectedCopyOf(rows.rows[*rows.current], icon);
  if (!AddCopyOfRow(target, copy, duplicateMessage)) return;
  if (select) {
    const std::optional<int> added = target.Snapshot().FindExactly(copy.key);
    target.SetHighlighted(*added, true);
    target.SetCurrentRow(added);
  }
  TidyUpTarget(target);
}

void CopyBaseRowToList(ListView& source, ListView& target, const std::string& duplicateMessage) {
  const ListSnapshot rows = source.Snapshot();
  const std::optional<int> base = rows.Find("BASE");
  if (!base || !AddCopyOfRow(target, scenarios::SelectedCopyOf(rows.rows[*base]), duplicateMessage)) return;
  TidyUpTarget(target);
}

}  // namespace ListUtils
