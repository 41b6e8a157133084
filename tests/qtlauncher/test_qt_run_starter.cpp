/*
 * Starts real relay scripts through the run starter and checks the files they leave behind.
 * Without a desktop the relay runs in the background with its output in a console log; with one it
 * is handed to a terminal program. Start returns while the run is still going, so the tests wait
 * for a file or for the end of the process group before they read results. Settings, environment
 * variables and folders are replaced for each test, because the choice of terminal depends on
 * them.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/launcher/shell_word.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/settings/user_settings.h"
#include "support/files.h"
#include "support/run_root.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FilesIn;
using testsupport::ReadFile;
using testsupport::WriteFile;

using launcher::ShellWord;

// A run RUN1 of one region in the root's GAMS work folder and its relay, which (unlike the
// program's relays) does not change folder itself: the run starter must start it in the work folder.
fs::path PrepareRun(const testsupport::RunRoot& root) {
  const fs::path work = root.GamsWork();
  // The run file includes the data file by name, so the two names must be changed together.
  WriteFile(work / "RUN1.GEN", "$INCLUDE BASE+REGION1.DD\r\n");
  WriteFile(work / "BASE+REGION1.DD", "* data\r\n");
  std::string call = "/bin/sh " + ShellWord(root.StandIn().string());
  // Every argument is quoted by itself, since the paths may hold blanks, quotes or dollar signs.
  // The two empty ones become '' and keep their places, so the call has seven arguments.
  for (const std::string& argument : {root.GamsSource().string(), std::string("START"), std::string("RUN1"),
                                      root.GamsSave().string(), (root.GamsSave() / "run1.gdx").string(),
                                      std::string(), std::string()})
    call += " " + ShellWord(argument);
  const fs::path relay = work / "ZORRUN.sh";
  // Passing on the exit code makes the relay end with the result of the call and not with a
  // success of its own.
  WriteFile(relay, "#!/bin/sh\n" + call + "\nexit $?\n");
  return relay;
}

// A process leads its session and its group when both numbers equal its own pid. The child may not
// have got that far when Start returns, so this asks again every 5 ms for up to 5 seconds. For a
// process that is gone the system calls give -1, which never matches, and the answer is false
// after the wait.
bool LeadsItsSessionAndGroup(std::int64_t pid) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (getsid(static_cast<pid_t>(pid)) != pid || getpgid(static_cast<pid_t>(pid)) != pid) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(QtRunStarter, RunsTheRelayHeadlessInTheWorkFolderAndLeavesTheProgramsFolderAlone) {
  testsupport::TempSettings settings;
  const testsupport::ScopedEnvironment platform("QT_QPA_PLATFORM", "offscreen");  // no desktop
  // The blank, the quote and the dollar sign in the folder's name break any step that passes a
  // path to the shell unquoted.
  testsupport::RunRoot root("it's a $root");
  const fs::path relay = PrepareRun(root);
  const fs::path ownFolder = fs::current_path();
  // A run started in the wrong folder would leave its files here, so the list is taken before the
  // start and compared at the end.
  const std::set<std::string> ownFiles = FilesIn(ownFolder);

  launcher::QtRunStarter starter;
  const launcher::RunStart run = starter.Start(relay.string(), root.GamsWork().string());
  ASSERT_TRUE(run.Ok()) << run.error;
  EXPECT_FALSE(run.inTerminal);
  testsupport::RunGroup group(run.pid);
  ASSERT_TRUE(testsupport::WaitForFile(root.GamsWork() / "END_GAMS"));
  // The end mark alone does not show that the last process has finished writing, so the group must
  // be over before the files are compared.
  EXPECT_TRUE(group.WaitUntilEnded());

  const fs::path work = root.GamsWork();
  EXPECT_EQ(ReadFile(work / "ZOR_RUN.calls"), ShellWord(root.GamsSource().string()) + " 'START' 'RUN1' " +
                                                   ShellWord(root.GamsSave().string()) + " " +
                                                   ShellWord((root.GamsSave() / "run1.gdx").string()) + " '' ''\n");
  EXPECT_EQ(ReadFile(work / "RUN1.ZOT"), "OBJZ - 100\r\nREG_OBJ REGION1 100\r\n*** END OF RESULTS\r\n");
  EXPECT_TRUE(fs::exists(root.GamsSave() / "run1.gdx"));
  EXPECT_EQ(ReadFile(work / launcher::kRunConsoleLog), "ZOR_RUN.sh: run RUN1, mode ok\n");
  EXPECT_EQ(fs::current_path(), ownFolder);
  EXPECT_EQ(FilesIn(ownFolder), ownFiles);
}

// A link at the console log's name, or a log that is a hard link of another file, is replaced by a
// log of the run's own: the file it named keeps its bytes.
TEST(QtRunStarter, TheRunNeverAppendsToAFileItsLogNameLinksTo) {
  const std::string model = "the model database\n";
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard link" : "symbolic link");
    testsupport::TempSettings settings;
    testsupport::RunRoot root;
    const fs::path relay = PrepareRun(root);
    WriteFile(root.Work() / "m.mdb", model);
    const fs::path log = root.GamsWork() / launcher::kRunConsoleLog;
    // Either kind of link leads to the same bytes, so opening the log for appending would write
    // into m.mdb.
    hard ? fs::create_hard_link(root.Work() / "m.mdb", log) : fs::create_symlink(root.Work() / "m.mdb", log);

    const launcher::RunStart run = launcher::QtRunStarter().Start(relay.string(), root.GamsWork().string());
    ASSERT_TRUE(run.Ok()) << run.error;
    testsupport::RunGroup group(run.pid);
    // The log's name exists before the run starts, so waiting for the file would return at once.
    // The content is compared instead, and it must be the run's line alone, without the text of
    // the linked file in front.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return ReadFile(log) == "ZOR_RUN.sh: run RUN1, mode ok\n"; }))
        << ReadFile(log);
    EXPECT_TRUE(group.WaitUntilEnded());
    EXPECT_EQ(ReadFile(root.Work() / "m.mdb"), model);
    EXPECT_FALSE(fs::is_symlink(log));
  }
}

TEST(QtRunStarter, ALastingRunLeadsItsOwnSessionAndGroupUntilItsGroupIsEnded) {
  testsupport::TempSettings settings;
  testsupport::RunRoot root;
  const fs::path relay = PrepareRun(root);
  // The delay keeps the run going while its session and group are looked at.
  WriteFile(root.GamsWork() / "FAKE_GAMS.delay", "30");
  // An ordinary log, unlike a link, is kept and added to: the earlier line must still stand before
  // the new one.
  WriteFile(root.GamsWork() / launcher::kRunConsoleLog, "an earlier run\n");

  launcher::QtRunStarter starter;
  const launcher::RunStart run = starter.Start(relay.string(), root.GamsWork().string());
  ASSERT_TRUE(run.Ok()) << run.error;
  testsupport::RunGroup group(run.pid);
  // For getsid and getpgid a pid of 0 means the calling process, so the checks below would then
  // look at the test itself.
  ASSERT_GT(run.pid, 1);
  EXPECT_TRUE(LeadsItsSessionAndGroup(run.pid));
  EXPECT_NE(getsid(static_cast<pid_t>(run.pid)), getsid(0));
  const fs::path log = root.GamsWork() / launcher::kRunConsoleLog;
  EXPECT_TRUE(testsupport::WaitUntil([&] { return ReadFile(log) == "an earlier run\nZOR_RUN.sh: run RUN1, mode ok\n"; }))
      << ReadFile(log);

  group.End();
  EXPECT_FALSE(testsupport::ProcessGroupAlive(run.pid));
  // The end mark is missing because the run was cut off, which shows that it did not simply finish
  // by itself.
  EXPECT_FALSE(fs::exists(root.GamsWork() / "END_GAMS"));
}

// The terminal chosen by the setting, or on a desktop without one the desktop's terminal (a
// stand-in x-terminal-emulator on the search path), is handed the shell and the relay, and the run
// is told to be in a terminal.
TEST(QtRunStarter, TerminalModeHandsTheTerminalTheShellAndTheRelay) {
  testsupport::TempDir dir;
  // Writes a script that records its current folder and then its arguments, one on each line. The
  // names are relative, so the record lands in the folder where the terminal was started, and the
  // final rename makes it appear only when complete.
  const auto standIn = [](const fs::path& terminal) {
    WriteFile(terminal,
              "#!/bin/sh\npwd > args.tmp\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> args.tmp; done\n"
              "mv args.tmp terminal.args\n");
    fs::permissions(terminal, fs::perms::owner_all);
  };
  standIn(dir.Path() / "my terminal");
  fs::create_directories(dir.Path() / "bin");
  standIn(dir.Path() / "bin" / "x-terminal-emulator");
  const struct {
    const char* name;
    std::string setting;
    std::string arguments;
  } cases[] = {
      {"the setting", "\"" + (dir.Path() / "my terminal").string() + "\" -hold -e", "-hold\n-e\n"},
      {"the desktop's", "", "-e\n"},
  };
  const testsupport::ScopedEnvironment display("DISPLAY", ":0"), platform("QT_QPA_PLATFORM", "xcb"),
      path("PATH", (dir.Path() / "bin").string() + ":" + getenv("PATH"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempSettings settings;
    settings::SaveSetting("File Locations", "TerminalCommand", c.setting);
    const fs::path work = dir.Path() / "work";
    // Without this the second case would find the record of the first and compare it before its
    // own terminal had run.
    fs::remove_all(work);
    fs::create_directories(work);
    WriteFile(work / "ZORRUN.sh", "exit 0\n");

    launcher::QtRunStarter starter;
    const launcher::RunStart run = starter.Start((work / "ZORRUN.sh").string(), work.string());
    ASSERT_TRUE(run.Ok()) << run.error;
    EXPECT_TRUE(run.inTerminal);
    testsupport::RunGroup group(run.pid);
    ASSERT_TRUE(testsupport::WaitForFile(work / "terminal.args"));
    // With the setting, the lines are the work folder, -hold, -e, /bin/sh and the relay. Without
    // it, -hold is absent and -e is supplied by the starter.
    EXPECT_EQ(ReadFile(work / "terminal.args"),
              work.string() + "\n" + c.arguments + "/bin/sh\n" + (work / "ZORRUN.sh").string() + "\n");
  }
}

// The relay and the folder are checked with no terminal set, the terminal once by path and once by
// bare name. The message names only the program, without the "-e" that follows it in the setting.
TEST(QtRunStarter, WhatCannotBeStartedIsNamedAndGivesNoProcess) {
  testsupport::TempDir dir;
  WriteFile(dir.Path() / "ZORRUN.sh", "exit 0\n");
  const std::string relay = (dir.Path() / "ZORRUN.sh").string();
  struct Case {
    std::string relay;
    std::string folder;
    std::string terminal;
    std::string error;
  } cases[] = {
      {dir.File("Missing.sh"), dir.Path().string(), "", "The relay file " + dir.File("Missing.sh") + " does not exist."},
      {relay, dir.File("gone"), "", "The working folder " + dir.File("gone") + " does not exist."},
      {relay, dir.Path().string(), "/no/such/term -e", "The program /no/such/term was not found."},
      {relay, dir.Path().string(), "no-such-terminal-program -e", "The program no-such-terminal-program was not found."},
  };
  for (const Case& c : cases) {
    testsupport::TempSettings settings;
    settings::SaveSetting("File Locations", "TerminalCommand", c.terminal);
    launcher::QtRunStarter starter;
    const launcher::RunStart run = starter.Start(c.relay, c.folder);
    EXPECT_EQ(run.error, c.error);
    EXPECT_EQ(run.pid, 0);
  }
}

}  // namespace
