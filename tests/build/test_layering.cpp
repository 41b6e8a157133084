#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "layering_check.h"

namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

TEST(Layering, EveryIncludeUnderSrcNamesAFolderItsLibraryLinks) {
  const layering::FolderLinks links =
      layering::ReadFolderLinks(FromEnvironment("ZORVEL_BUILD_DIR") / "layering" / "src_folders.txt");
  ASSERT_TRUE(links.contains("core") && links.contains("app")) << "the build's table lacks the src/ folders";
  for (const layering::Violation& violation :
       layering::CheckIncludes(FromEnvironment("ZORVEL_SOURCE_DIR") / "src", links))
    ADD_FAILURE() << layering::Describe(violation);
}

}  // namespace
