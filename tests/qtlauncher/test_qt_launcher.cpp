/*
 * Checks the splitting of a command line into program and arguments, then the launcher that starts
 * programs and opens documents. The splitting is tried against a made-up set of programs, so it
 * needs no files, while the launcher works on real files in a temporary folder. Its results carry
 * both a kind of failure and a number, and the tests check the two together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/qtlauncher/command_line.h"
#include "platform/qtlauncher/qt_launcher.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// The test library finds PrintTo by looking in the namespace of the argument's type, so it must
// stand where QString does. Qt can be built inside a namespace of its own, and these macros open
// that one or none.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using launcher::Failure;

TEST(CommandLine, ProgramPathMayHoldBlanksOnlyTheArgumentsAreQuoted) {
  // "/opt/My" is a program too, so stopping at the first blank would also give a valid program.
  // The longer path must win.
  const std::set<QString> programs = {"/opt/My Editor/edit", "/opt/My", "gedit"};
  const auto isProgram = [&](const QString& p) { return programs.count(p) > 0; };
  struct Case {
    QString line;
    QString program;
    QStringList arguments;
  } cases[] = {
      {"/opt/My Editor/edit \"/tmp/a b.txt\"", "/opt/My Editor/edit", {"/tmp/a b.txt"}},
      {"gedit --new-window \"x y.log\"", "gedit", {"--new-window", "x y.log"}},
      {"\"/opt/My Editor/edit\" plain.txt", "/opt/My Editor/edit", {"plain.txt"}},
      {"  /opt/My Editor/edit  ", "/opt/My Editor/edit", {}},
      {"/unknown/prog \"a b\" c", "/unknown/prog", {"a b", "c"}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    const auto split = launcher::SplitCommandLine(c.line, isProgram);
    EXPECT_EQ(split.program, c.program) << c.line.toStdString();
    EXPECT_EQ(split.arguments, c.arguments) << c.line.toStdString();
  }
}

TEST(QtLauncher, StartsAProgramWhosePathHoldsBlanksWithoutWaiting) {
  testsupport::TempDir dir;
  const fs::path script = dir.Path() / "my editor" / "edit";
  const fs::path out = dir.Path() / "arguments.txt";
  fs::create_directories(script.parent_path());
  // The script writes under another name and renames the file when it is complete. The test waits
  // only for the file to exist, so it must never see a half-written one.
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);

  launcher::QtLauncher launcher;
  const auto result = launcher.StartProgram(script.string() + " \"" + dir.File("log file.txt") + "\"");
  ASSERT_TRUE(result.Ok()) << result.description;
  // The launcher returns without waiting for the program, so the test polls for at most 500 * 20
  // ms = 10 seconds.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, dir.File("log file.txt"));
}

// A program that cannot be started gives 53 whether it is missing, not executable or an empty
// line. A missing document gives 2 if its folder exists and 3 if the folder is missing too, as
// UserManuals is here.
TEST(QtLauncher, ReportsWhatIsMissing) {
  testsupport::TempDir dir;
  std::ofstream(dir.File("notes.txt")) << "x";
  launcher::QtLauncher launcher;
  struct Case {
    launcher::Result result;
    Failure failure;
    int number;
  } cases[] = {
      {launcher.StartProgram(dir.File("no editor") + " \"notes.txt\""), Failure::FileNotFound, 53},
      {launcher.StartProgram(dir.File("notes.txt")), Failure::FileNotFound, 53},  // not executable
      {launcher.StartProgram(""), Failure::FileNotFound, 53},
      {launcher.OpenDocument(dir.File("Guide.pdf")), Failure::FileNotFound, 2},
      {launcher.OpenDocument(dir.File("UserManuals/Guide.pdf")), Failure::PathNotFound, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.failure, c.failure) << c.result.description;
    EXPECT_EQ(c.result.number, c.number) << c.result.description;
  }
}

}  // namespace
