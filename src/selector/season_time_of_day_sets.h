#pragma once
// The YNITE option and the YBAS check box of a time slice's set list in the other model family:
// choosing YNITE unticks YBAS, and YBAS cannot be ticked while YNITE is chosen. The entries are
// found by their key, "<flag>GF", from the model's YNITE and YBAS flags.

#include <cstdint>
#include <vector>

#include "platform/prompt/prompt.h"
#include "selector/set_tree.h"

namespace modNewTimeSlice {

// True when the YNITE entry is chosen; false when it is not, or, after a warning, when the list
// has no YNITE entry.
bool YNITEOptionButtonIsSelected(ui::Prompt& prompt, const std::vector<selector::SetEntry>& setList,
                                 std::int32_t yniteFlag);
// The YBAS entry is unticked; a warning when the list has none.
void SetYBASCheckboxToUnchecked(ui::Prompt& prompt, std::vector<selector::SetEntry>& setList, std::int32_t ybasFlag);

}  // namespace modNewTimeSlice
