#include <gtest/gtest.h>

#include <filesystem>

#include "build_check_testing.h"
#include "current_objects_check.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using buildcheck::ExpectListed;
using buildcheck::SourceDir;

// The list names the files of the logic that still reach for the current objects; it only shrinks:
// a new caller fails here, and a file that no longer calls must leave the list.
TEST(CurrentObjects, OnlyTheShellAndTheListedFilesCallTheAccessors) {
  const fs::path listFile = SourceDir() / "tests" / "build" / "current_object_callers.txt";
  ASSERT_TRUE(fs::exists(SourceDir() / "src" / "database" / "current_model.cpp") && fs::exists(listFile))
      << "no source tree under " << SourceDir();
  ExpectListed(currentobjects::CallersOutsideTheShell(SourceDir() / "src"), listFile,
               "calls an accessor of the current objects: take a parameter");
}

// The tests of the logic build the model they hand to the code under test; only the tests of the
// code that reads the program's open model, and the listed ones, make a model the open one.
TEST(CurrentObjects, OnlyTheShellsTestsAndTheListedOnesOpenTheProgramsModel) {
  const fs::path listFile = SourceDir() / "tests" / "build" / "open_model_tests.txt";
  ASSERT_TRUE(fs::exists(SourceDir() / "tests" / "support" / "handed_model.h") && fs::exists(listFile))
      << "no test tree under " << SourceDir();
  ExpectListed(currentobjects::TestsOpeningTheProgramsModel(SourceDir() / "tests"), listFile,
               "opens the program's model: hand the code a testsupport::HandedModel");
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

TEST(CurrentObjects, ATestOpeningTheProgramsModelIsFoundAndOneOfTheShellIsAllowed) {
  testsupport::TempDir root;
  for (const char* folder : {"runs", "shell", "support"}) fs::create_directories(root.Path() / folder);
  testsupport::WriteFile(root.Path() / "runs" / "test_a.cpp", "testsupport::OpenedModel model;\n");
  testsupport::WriteFile(root.Path() / "runs" / "b_test.h", "class B : public coretest::OpenModelTest {};\n");
  testsupport::WriteFile(root.Path() / "runs" / "test_c.cpp", "Run(database::ModelDatabase());\n");
  testsupport::WriteFile(root.Path() / "runs" / "test_d.cpp", "testsupport::HandedModel model; Run(model.Model());\n");
  testsupport::WriteFile(root.Path() / "shell" / "test_e.cpp", "testsupport::OpenModelFile(path);\n");
  testsupport::WriteFile(root.Path() / "support" / "f.cpp", "database::SetCurrentModel(nullptr);\n");
  EXPECT_EQ(currentobjects::TestsOpeningTheProgramsModel(root.Path()),
            (std::set<std::string>{"runs/b_test.h", "runs/test_a.cpp", "runs/test_c.cpp"}));
}

}  // namespace
