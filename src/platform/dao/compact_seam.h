#pragma once
// Test seam of the compaction: lets a test simulate a copy that fails or comes out damaged.

#include <functional>
#include <string>

namespace dao::testing {

// Called with the path of the compacted copy right after VACUUM INTO wrote it and before it is
// checked and renamed. A hook may damage the file or throw; an empty hook removes it.
void SetCompactCopyHook(std::function<void(const std::string& copyPath)> hook);

}  // namespace dao::testing
