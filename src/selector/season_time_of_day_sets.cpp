/*
 * Finds a set's entry by the key built from its flag, then reads or changes the state of that
 * entry in the caller's list. When the entry is missing, the user is warned and the list stays
 * unchanged.
 */
#include "selector/season_time_of_day_sets.h"

#include <algorithm>

#include "core/error_text.h"

namespace modNewTimeSlice {

namespace {

// A template so that one search serves both callers: a const list gives a read-only iterator, a
// changeable list one that can be written through.
template <typename Entries>
auto FindEntry(Entries& setList, std::int32_t flag) {
  const std::string key = selector::SetEntryKey(flag);
  return std::find_if(setList.begin(), setList.end(), [&](const selector::SetEntry& entry) { return entry.key == key; });
}

}  // namespace

bool YNITEOptionButtonIsSelected(ui::Prompt& prompt, const std::vector<selector::SetEntry>& setList,
                                 std::int32_t yniteFlag) {
  const auto entry = FindEntry(setList, yniteFlag);
  if (entry == setList.end()) {
    core::ShowWarning(
        prompt, "modNewTimeSlice::YNITEOptionButtonIsSelected - Unable to find SET YNITE. Please contact Veltrane!");
    return false;
  }
  // States other than Chosen all count as not selected.
  return entry->state == selector::SetEntryState::Chosen;
}

void SetYBASCheckboxToUnchecked(ui::Prompt& prompt, std::vector<selector::SetEntry>& setList, std::int32_t ybasFlag) {
  const auto entry = FindEntry(setList, ybasFlag);
  if (entry == setList.end()) {
    core::ShowWarning(
        prompt, "modNewTimeSlice::SetYBASCheckboxToUnchecked - Unable to find SET YBAS. Please contact Veltrane!");
    return;
  }
  // The iterator points into the caller's list, so this changes the entry itself; showing the new
  // state is left to the caller.
  entry->state = selector::SetEntryState::Empty;
}

}  // namespace modNewTimeSlice
