#pragma once
// The storage-process sets STGTSS, NST and STK of a TIMES database, recognised by the keys of the
// set lists ("<flag>GF"). They are disjoint: a process belongs to at most one of them. Their flags
// are the ones the open reads into the program state.

#include <string>
#include <string_view>
#include <vector>

namespace modNewProcessTIMES {

bool IsStorageProcessSetKey(std::string_view key);
// True when one of the keys of the ticked entries is a storage-process set's.
bool AnyStorageProcessSetChecked(const std::vector<std::string>& tickedKeys);

}  // namespace modNewProcessTIMES
