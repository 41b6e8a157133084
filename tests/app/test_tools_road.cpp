// The road of a public model without a window, as docs/tools.md shows it, typed as it stands there:
// from the model's DD files to a database, its run files, the tests' GAMS stand-in and the results.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The commands of the block after the line that introduces the road.
std::string DocumentedRoad() {
  const std::string text = testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "docs" / "tools.md");
  const size_t road = text.find("whole road without a window");
  const size_t begin = text.find("```\n", road);
  const size_t end = text.find("```", begin + 4);
  if (road == std::string::npos || begin == std::string::npos || end == std::string::npos) return {};
  return text.substr(begin + 4, end - begin - 4);
}

TEST(ToolsRoad, TheDocumentedRoadRunsAsWritten) {
  const std::string road = DocumentedRoad();
  ASSERT_NE(road.find("ZOR_RUN.sh"), std::string::npos) << road;
  const fs::path models = fs::path(testsupport::SourceFolder()) / ".." / "shared";
  if (!fs::exists(models / "data" / "dd" / "DemoS_004"))
    GTEST_SKIP() << "The demonstration model is not beside the sources";

  // The sources' folder as the road sees it: the sources, the build in build/test, the shared data
  // beside them.
  testsupport::TempDir folder;
  const fs::path sources = folder.Path() / "sources";
  fs::create_directories(sources / "build");
  for (const fs::directory_entry& entry : fs::directory_iterator(testsupport::SourceFolder()))
    if (entry.path().filename() != "build") fs::create_symlink(entry.path(), sources / entry.path().filename());
  fs::create_directory_symlink(testsupport::BuildFolder(), sources / "build" / "test");
  fs::create_directory_symlink(fs::canonical(models), folder.Path() / "shared");
  testsupport::WriteFile(folder.Path() / "road.sh", road);

  const testsupport::CommandOutput run = testsupport::RunCommand(
      "cd '" + sources.string() + "' && env -u ZORVEL_BUILD_DIR -u ZORVEL_HOME HOME='" + folder.Path().string() +
      "' XDG_CONFIG_HOME='" + folder.File("config") + "' QT_QPA_PLATFORM=offscreen timeout 300 sh -e ../road.sh 2>&1");
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(run.out.ends_with("outcome: committed\nreason: \ngood: 2\nbad: 0\nrecords: 2\n")) << run.out;
}

}  // namespace
