#pragma once
// The storage-process sets STGTSS, NST and STK of a TIMES database, recognised by the keys of the
// set lists ("<flag>GF"). They are disjoint: a process belongs to at most one of them. Their flags
// are the ones the open reads into the model (OpenModel::StorageProcessSetFlags); a flag of 0 names
// no set.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modNewProcessTIMES {

using StorageProcessSetFlags = std::array<std::int32_t, 3>;

bool IsStorageProcessSetKey(const StorageProcessSetFlags& flags, std::string_view key);
// True when one of the keys of the ticked entries is a storage-process set's.
bool AnyStorageProcessSetChecked(const StorageProcessSetFlags& flags, const std::vector<std::string>& tickedKeys);

}  // namespace modNewProcessTIMES
