/*
 * Compares list keys with the texts made from the three flags, so a flag of 64 recognises exactly
 * the key "64GF".
 */
#include "database/storage_process_sets.h"

#include <algorithm>

namespace modNewProcessTIMES {

bool IsStorageProcessSetKey(const StorageProcessSetFlags& flags, std::string_view key) {
  // Without the zero test an unset flag would match the key "0GF".
  return std::any_of(flags.begin(), flags.end(),
                     [key](std::int32_t flag) { return flag != 0 && key == std::to_string(flag) + "GF"; });
}

bool AnyStorageProcessSetChecked(const StorageProcessSetFlags& flags, const std::vector<std::string>& tickedKeys) {
  return std::any_of(tickedKeys.begin(), tickedKeys.end(),
                     [&flags](const std::string& key) { return IsStorageProcessSetKey(flags, key); });
}

}  // namespace modNewProcessTIMES
