#pragma once
// What the build checks' tests share: the source tree they read, and their lists of what is left,
// which only shrink.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "current_objects_check.h"

namespace buildcheck {

inline std::filesystem::path SourceDir() { return std::filesystem::path(std::getenv("ZORVEL_SOURCE_DIR")); }

// Each thing found is listed and each listed thing is still found: a list only shrinks.
inline void ExpectListed(const std::set<std::string>& found, const std::filesystem::path& listFile,
                         const std::string& foundWhat) {
  const std::set<std::string> listed = currentobjects::ReadList(listFile);
  for (const std::string& entry : found) EXPECT_TRUE(listed.contains(entry)) << entry << " " << foundWhat;
  for (const std::string& entry : listed)
    EXPECT_TRUE(found.contains(entry)) << entry << " is listed in " << listFile.filename() << " but no longer found";
}

}  // namespace buildcheck
