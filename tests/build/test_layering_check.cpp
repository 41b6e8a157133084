/*
 * Runs the layering check on a small source tree in a temporary folder and compares its findings
 * as text. The fixture writes the files and a links table before each test; a test then plants a
 * file or replaces the table. Found() checks includes against links, OutsideBase() checks what
 * logic and its windows may stand on. Both read the tree and the table afresh at each call, so
 * what a test wrote stays in effect until it removes or replaces it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layering_check.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A small src/ tree whose layers are sound: base below logic, logic below its windows, the
// program on top; the table is as the build would write it.
class LayeringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("base/text.h", "#pragma once\n");
    Write("base/text.cpp", "#include \"base/text.h\"\n#include <string>\n");
    Write("logic/work.cpp", "#include \"logic/work.h\"\n#include \"base/text.h\"\n");
    Write("logic/work.h", "#pragma once\n");
    // "ui_frmWork.h" names no folder and has to pass unreported. The include of base/text.h passes
    // although logic/forms links only logic, because base is reached through logic.
    Write("logic/forms/frm_work.cpp", "#include \"ui_frmWork.h\"\n#include \"logic/work.h\"\n#include \"base/text.h\"\n");
    // No frm_work.h is ever written: the check goes by the folder an include names.
    Write("app/main.cpp", "#include \"logic/forms/frm_work.h\"\n");
    std::ofstream(tree.File("links.txt")) << "base:\nlogic: base\nlogic/forms: logic\napp: logic/forms\n";
  }
  void Write(const std::string& file, const std::string& text) {
    const fs::path path = Src() / file;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    std::ofstream(path) << text;
  }
  fs::path Src() const { return tree.Path() / "src"; }
  void Link(const std::string& table) { std::ofstream(tree.File("links.txt")) << table; }
  std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const auto& violation : layering::CheckIncludes(Src(), layering::ReadFolderLinks(tree.File("links.txt"))))
      found.push_back(layering::Describe(violation));
    return found;
  }
  // What logic, its windows included, stands on besides base.
  std::vector<std::string> OutsideBase() {
    std::vector<std::string> found;
    for (const auto& violation :
         layering::OutsideFloors(Src(), layering::ReadFolderLinks(tree.File("links.txt")), "logic", {"base"}))
      found.push_back(layering::Describe(violation));
    return found;
  }

  testsupport::TempDir tree;
};

TEST_F(LayeringFixture, ASoundTreePasses) { EXPECT_EQ(Found(), std::vector<std::string>{}); }

TEST_F(LayeringFixture, APlantedWrongIncludeIsCaughtWithItsFileAndLine) {
  const struct {
    const char* file;
    const char* text;
    const char* expected;
  } cases[] = {
      {"base/up.cpp", "#include <vector>\n\n  #  include \"logic/work.h\"\n",
       "base/up.cpp:3: includes \"logic/work.h\": base does not link logic in the build files"},
      {"logic/window.cpp", "#include \"logic/forms/frm_work.h\"\n",
       "logic/window.cpp:1: includes \"logic/forms/frm_work.h\": logic does not link logic/forms in the build files"},
      {"logic/stray.cpp", "#include \"nowhere/x.h\"\n",
       "logic/stray.cpp:1: includes \"nowhere/x.h\": no library of the build files has that folder"},
      {"loose/file.cpp", "", "loose/file.cpp: its folder has no library in the build files"},
  };
  // Each file is removed before the next is planted, because Found() covers the entire tree and
  // each case expects exactly one finding.
  for (const auto& c : cases) {
    Write(c.file, c.text);
    EXPECT_EQ(Found(), std::vector<std::string>{c.expected}) << c.file;
    fs::remove(Src() / c.file);
  }
}

TEST_F(LayeringFixture, AFolderThatStandsOutsideItsFloorsIsCaught) {
  EXPECT_EQ(OutsideBase(), std::vector<std::string>{});
  // What base links is base's own: reached through base it passes, linked or included without it
  // it is caught.
  Link("deep:\nbase: deep\nlogic: base\nlogic/forms: logic\napp: logic/forms\n");
  EXPECT_EQ(OutsideBase(), std::vector<std::string>{});
  // Now logic links deep itself, without base in between, so logic is caught, and logic/forms with
  // it, since it reaches deep through logic.
  Link("deep:\nbase: deep\nlogic: base deep\nlogic/forms: logic\napp: logic/forms\n");
  Write("logic/deeper.cpp", "#include \"deep/x.h\"\n");
  EXPECT_EQ(OutsideBase(), (std::vector<std::string>{"logic: links deep, outside base",
                                                     "logic/forms: links deep, outside base",
                                                     "logic/deeper.cpp:1: includes \"deep/x.h\": outside base"}));
  fs::remove(Src() / "logic/deeper.cpp");

  // A link up, directly or through another folder, and an include up, which the links allow.
  Link("base:\nmid: base app\nlogic: base mid\nlogic/forms: logic\napp: logic/forms\n");
  Write("logic/up.cpp", "#include \"base/text.h\"\n#include \"app/main.h\"\n");
  // Because mid links app, both are named for each folder. The links run in a circle, from logic
  // to mid, app, logic/forms and back to logic, and the check still has to come to an end.
  EXPECT_EQ(OutsideBase(), (std::vector<std::string>{"logic: links app, outside base", "logic: links mid, outside base",
                                                     "logic/forms: links app, outside base",
                                                     "logic/forms: links mid, outside base",
                                                     "logic/up.cpp:2: includes \"app/main.h\": outside base"}));
}

}  // namespace
