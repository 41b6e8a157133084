#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "current_objects_check.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return fs::path(std::getenv("ZORVEL_SOURCE_DIR")); }

// The list names the files of the logic that still reach for the current objects; it only shrinks:
// a new caller fails here, and a file that no longer calls must leave the list.
TEST(CurrentObjects, OnlyTheShellAndTheListedFilesCallTheAccessors) {
  const fs::path listFile = SourceDir() / "tests" / "build" / "current_object_callers.txt";
  ASSERT_TRUE(fs::exists(SourceDir() / "src" / "database" / "current_model.cpp") && fs::exists(listFile))
      << "no source tree under " << SourceDir();
  const std::set<std::string> callers = currentobjects::CallersOutsideTheShell(SourceDir() / "src");
  const std::set<std::string> listed = currentobjects::ReadList(listFile);
  for (const std::string& file : callers)
    EXPECT_TRUE(listed.contains(file)) << file << " calls an accessor of the current objects: take a parameter";
  for (const std::string& file : listed)
    EXPECT_TRUE(callers.contains(file)) << file << " no longer calls the accessors: remove it from the list";
}

TEST(CurrentObjects, ACallInTheLogicIsFoundAndOneInTheShellIsAllowed) {
  testsupport::TempDir root;
  fs::create_directories(root.Path() / "runs");
  fs::create_directories(root.Path() / "session");
  fs::create_directories(root.Path() / "database");
  testsupport::WriteFile(root.Path() / "runs" / "a.cpp", "int n = database::Model().ItemNameWidth;\n");
  testsupport::WriteFile(root.Path() / "runs" / "b.h", "auto& s = core::State ();\n");
  testsupport::WriteFile(root.Path() / "runs" / "c.cpp",
                         "void F(database::OpenModel& model, const scenarios::Selection& selection);\n");
  testsupport::WriteFile(root.Path() / "runs" / "e.cpp", "F(scenarios::CurrentSelection().EditScenarioName());\n");
  testsupport::WriteFile(root.Path() / "session" / "d.cpp", "database::SetCurrentModel(nullptr); database::Model();\n");
  testsupport::WriteFile(root.Path() / "database" / "current_model.cpp", "OpenModel& Model() { database::Model(); }\n");
  EXPECT_EQ(currentobjects::CallersOutsideTheShell(root.Path()),
            (std::set<std::string>{"runs/a.cpp", "runs/b.h", "runs/e.cpp"}));
}

}  // namespace
