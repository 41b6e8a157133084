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

layering::FolderLinks BuildLinks() {
  return layering::ReadFolderLinks(FromEnvironment("ZORVEL_BUILD_DIR") / "layering" / "src_folders.txt");
}

TEST(Layering, EveryIncludeUnderSrcNamesAFolderItsLibraryLinks) {
  const layering::FolderLinks links = BuildLinks();
  ASSERT_TRUE(links.contains("core") && links.contains("app")) << "the build's table lacks the src/ folders";
  for (const layering::Violation& violation :
       layering::CheckIncludes(FromEnvironment("ZORVEL_SOURCE_DIR") / "src", links))
    ADD_FAILURE() << layering::Describe(violation);
}

// The sheet grid under every data grid knows no subsystem, the model's database neither: it stands
// on core, widgets and the platform alone, its view too. What widgets links is not the grid's.
TEST(Layering, TheSheetGridStandsOnCoreWidgetsAndPlatformAlone) {
  const layering::FolderLinks links = BuildLinks();
  ASSERT_TRUE(links.contains("grid") && links.contains("grid/forms")) << "the build's table lacks the grid";
  for (const layering::Violation& violation : layering::OutsideFloors(
           FromEnvironment("ZORVEL_SOURCE_DIR") / "src", links, "grid", {"core", "widgets", "platform"}))
    ADD_FAILURE() << layering::Describe(violation);
}

}  // namespace
