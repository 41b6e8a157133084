/*
 * Holds the window slots and program-wide variables of the sources to a written list, and tries
 * the search on planted files. The first test passes what SlotsAndGlobals finds in the project's
 * tree to ExpectListed. The other two plant declarations that must be found beside near misses
 * that must not, and compare the whole set, so a missed entry and a needless one both fail. The
 * search reads line by line, so indentation and line breaks in the planted text are part of each
 * case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "build_check_testing.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "window_slots_check.h"

namespace {

namespace fs = std::filesystem;

// The list names the slots and program-wide variables left; it only shrinks: a new one fails
// here, and one that has gone must leave the list.
TEST(WindowSlots, OnlyTheListedSlotsAndProgramWideVariablesAreLeft) {
  const fs::path listFile = buildcheck::SourceDir() / "tests" / "build" / "window_slots.txt";
  // SlotsAndGlobals passes over a missing src or tools without complaint, so a wrong source
  // directory would look like a tree with nothing in it.
  ASSERT_TRUE(fs::exists(buildcheck::SourceDir() / "src" / "services" / "services.h") && fs::exists(listFile))
      << "no source tree under " << buildcheck::SourceDir();
  buildcheck::ExpectListed(windowslots::SlotsAndGlobals(buildcheck::SourceDir()), listFile,
                           "is a new window slot or program-wide variable: provide the window through "
                           "services::Services, or hand the model or the state down from what owns it");
}

TEST(WindowSlots, SettersOfWindowsAndFunctionsAndTheirAccessorsAreFoundAndOtherSettersAreNot) {
  testsupport::TempDir root;
  fs::create_directories(root.Path() / "src" / "runs");
  // Chooser is split over two lines to try a type that follows on the next one. SetChoosers and
  // SetHook escape the gauge's pattern, which wants a capital letter between Set and the ending,
  // so they are found by their parameters alone. InstallKeyFilter takes a widget besides its
  // function, and one parameter that is no function keeps a setter out.
  testsupport::WriteFile(root.Path() / "src" / "runs" / "ports.h",
                         "using Opener = std::function<void()>;\n"
                         "using Chooser =\n"
                         "    std::function<int(const std::string&)>;\n"
                         "void SetRunDialog(RunDialog* dialog);\n"          // counted by the gauge's name
                         "void InstallCaseDialogs();\n"                     // counted by the gauge's name
                         "void SetOpener(Opener opener);\n"                 // an alias of a function
                         "void SetChoosers(Chooser first, Chooser then);\n"  // only functions
                         "void SetHook(std::function<void(int)> hook);\n"
                         "void SetWatcherOf(RunWatcher* watcher);\n"        // one pointer
                         "RunWatcher& CurrentWatcher();\n"
                         "Opener* InstalledOpener();\n"
                         "class A {\n"
                         " public:\n"
                         "  void SetLauncher(Launcher* launcher);\n"       // a member
                         "};\n"
                         "void SetModelFamily(Family& family, bool announce);\n"
                         "void InstallKeyFilter(QWidget* box, Opener rule);\n"  // acts on the widget
                         "CommandStates SetRunCommands(const Facts& facts);\n"
                         "std::string CurrentItemName(const Selector& selector);\n"
                         "Facts CurrentFacts();\n");
  // SetLauncher is absent because it is indented and its name lacks an ending the gauge knows.
  // CurrentFacts is absent because it returns a value, not a reference or a pointer.
  EXPECT_EQ(windowslots::SlotsAndGlobals(root.Path()),
            (std::set<std::string>{"src/runs/ports.h: CurrentWatcher", "src/runs/ports.h: InstallCaseDialogs",
                                   "src/runs/ports.h: InstalledOpener", "src/runs/ports.h: SetChoosers",
                                   "src/runs/ports.h: SetHook", "src/runs/ports.h: SetOpener",
                                   "src/runs/ports.h: SetRunDialog", "src/runs/ports.h: SetWatcherOf"}));
}

TEST(WindowSlots, VariablesThatLiveAsLongAsTheProgramAreFoundAndConstantsAndLocalsAreNot) {
  testsupport::TempDir root;
  fs::create_directories(root.Path() / "src" / "runs");
  fs::create_directories(root.Path() / "tools" / "xchg");
  // The raw string and the block comment hold lines that read like declarations: "SELECT Name FROM
  // tblRuns;" would give tblRuns, "Region name;" would give name. The const in hook's type lies
  // inside its template arguments and must not make it a constant, and the equals sign of
  // operator= must not make it a variable.
  testsupport::WriteFile(root.Path() / "src" / "runs" / "state.cpp",
                         "namespace {\n"
                         "RunWatcher* installed = nullptr;\n"
                         "std::function<void(const std::string&)> hook;\n"
                         "Opener opener;\n"
                         "char path[4096];\n"
                         "const int kLimit = 4;\n"
                         "constexpr std::string_view kName = \"x\";\n"
                         "const std::map<std::string, int> kOrder = {\n"
                         "    {\"a\", 1}};\n"
                         "}  // namespace\n"
                         "RunState& CurrentState() {\n"
                         "  static RunState state;\n"
                         "  static const std::regex pattern(\"a+\");\n"
                         "  static constexpr int kSize = 3;\n"
                         "  int count = 0;\n"
                         "  if (count == 1) return state;\n"
                         "  return state;\n"
                         "}\n"
                         "Reader& Reader::operator=(Reader&&) noexcept = default;\n"
                         "int Watcher::ticks = 0;\n"
                         "const char* const kSql = R\"(\n"
                         "SELECT Name FROM tblRuns;\n"
                         ")\";\n"
                         "/* Shown:\n"
                         "Region name;\n"
                         "*/\n"
                         "// Region name;\n");
  // Instance is static but a function, and shown_ is indented without static, so it lives only as
  // long as its object.
  testsupport::WriteFile(root.Path() / "src" / "runs" / "frm_watch.h",
                         "class frmWatch {\n"
                         "  static inline std::string lastText_;\n"
                         "  static frmWatch& Instance();\n"
                         "  int shown_ = 0;\n"
                         "};\n");
  testsupport::WriteFile(root.Path() / "tools" / "xchg" / "fuzz.cpp", "static core::Settings settings;\n");
  // A member defined outside its class is listed by its bare name: Watcher::ticks gives ticks.
  EXPECT_EQ(windowslots::SlotsAndGlobals(root.Path()),
            (std::set<std::string>{"src/runs/frm_watch.h: lastText_", "src/runs/state.cpp: hook",
                                   "src/runs/state.cpp: installed", "src/runs/state.cpp: opener",
                                   "src/runs/state.cpp: path", "src/runs/state.cpp: state",
                                   "src/runs/state.cpp: ticks", "tools/xchg/fuzz.cpp: settings"}));
}

}  // namespace
