#include <gtest/gtest.h>

#include <filesystem>

#include "build_check_testing.h"
#include "current_objects_check.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using buildcheck::SourceDir;

// No file of the program or its tools reaches for a current object: what they need is handed down.
TEST(CurrentObjects, NoFileOfTheProgramOrItsToolsCallsTheAccessors) {
  ASSERT_TRUE(fs::exists(SourceDir() / "src" / "session" / "main_window_session.h")) << "no source tree under "
                                                                                      << SourceDir();
  for (const char* top : {"src", "tools", "bench"})
    for (const std::string& file : currentobjects::AccessorCallers(SourceDir() / top))
      ADD_FAILURE() << top << "/" << file << " calls an accessor of the current objects: take a parameter";
}

// A test opens its model in a session of its own (testsupport::OpenedModel) or hands the code a
// model of its own (testsupport::HandedModel); none names the program-wide model, which is gone.
TEST(CurrentObjects, NoTestNamesTheProgramWideModel) {
  ASSERT_TRUE(fs::exists(SourceDir() / "tests" / "support" / "handed_model.h")) << "no test tree under "
                                                                                 << SourceDir();
  for (const std::string& file : currentobjects::AccessorCallers(SourceDir() / "tests"))
    if (!file.starts_with("build/"))  // the checks' own tests write the names they look for
      ADD_FAILURE() << "tests/" << file << " names the program-wide model: open one in a session";
}

TEST(CurrentObjects, ACallOfAnAccessorOrTheSetterIsFoundWhereverItIs) {
  testsupport::TempDir root;
  for (const char* folder : {"runs", "session", "shell", "support"}) fs::create_directories(root.Path() / folder);
  testsupport::WriteFile(root.Path() / "runs" / "a.cpp", "int n = database::Model().ItemNameWidth;\n");
  testsupport::WriteFile(root.Path() / "runs" / "b.h", "auto& s = core::State ();\n");
  testsupport::WriteFile(root.Path() / "runs" / "c.cpp",
                         "void F(database::OpenModel& model, const scenarios::Selection& selection);\n");
  testsupport::WriteFile(root.Path() / "runs" / "e.cpp", "F(scenarios::CurrentSelection().EditScenarioName());\n");
  testsupport::WriteFile(root.Path() / "session" / "d.cpp", "database::SetCurrentModel(nullptr);\n");
  testsupport::WriteFile(root.Path() / "shell" / "f.cpp", "if (database::ModelDatabaseIsOpen()) Close();\n");
  testsupport::WriteFile(root.Path() / "shell" / "g.cpp", "if (session_.IsOpen()) Run(session_.Model());\n");
  testsupport::WriteFile(root.Path() / "support" / "h.h", "testsupport::OpenedModel model(home.Session());\n");
  EXPECT_EQ(currentobjects::AccessorCallers(root.Path()),
            (std::set<std::string>{"runs/a.cpp", "runs/b.h", "runs/e.cpp", "session/d.cpp", "shell/f.cpp"}));
}

}  // namespace
