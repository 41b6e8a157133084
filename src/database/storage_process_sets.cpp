#include "database/storage_process_sets.h"

#include <algorithm>

#include "database/current_model.h"

namespace modNewProcessTIMES {

bool IsStorageProcessSetKey(std::string_view key) {
  const auto& flags = database::Model().StorageProcessSetFlags;
  return std::any_of(flags.begin(), flags.end(),
                     [key](std::int32_t flag) { return flag != 0 && key == std::to_string(flag) + "GF"; });
}

bool AnyStorageProcessSetChecked(const std::vector<std::string>& tickedKeys) {
  return std::any_of(tickedKeys.begin(), tickedKeys.end(),
                     [](const std::string& key) { return IsStorageProcessSetKey(key); });
}

}  // namespace modNewProcessTIMES
