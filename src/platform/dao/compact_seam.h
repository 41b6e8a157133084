#pragma once
// Test seam of the compaction: lets a test simulate a copy that fails or comes out damaged, and a
// file system without hard links.

#include <functional>
#include <string>

namespace dao::testing {

// Called with the path of the compacted copy right after VACUUM INTO wrote it and before it is
// checked and renamed. A hook may damage the file or throw; an empty hook removes it.
void SetCompactCopyHook(std::function<void(const std::string& copyPath)> hook);

// Makes link() and the rename that does not replace an existing file fail with these errno
// values instead of being made (0: made as usual).
void SetCompactPlacementFailures(int linkErrno, int renameNoReplaceErrno);

}  // namespace dao::testing
