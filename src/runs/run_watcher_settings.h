#pragma once
// The settings the run watcher reads when a run ends: "Run Model Option" for a single run (section
// name in run_state.h), "Batch Run Option" for a batch.

#include <string>

#include "platform/dao/value.h"
#include "platform/settings/user_settings.h"

namespace runs {

inline constexpr const char* kBatchRunOptionSection = "Batch Run Option";
inline constexpr const char* kImportResultsAutomaticallyKey = "ImportResultsAutomatically";
inline constexpr const char* kImportResultsIntoZorvelKey = "ImportResultsIntoZorvel";

// A "True"/"False" setting; the default when it is absent or no truth value.
inline bool ReadRunFlag(const char* section, const char* key, bool defaultValue) {
  return dao::Value(settings::GetSetting(section, key, defaultValue ? "True" : "False")).BoolOr(defaultValue);
}

}  // namespace runs
