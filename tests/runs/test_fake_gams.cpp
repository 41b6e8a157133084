// The GAMS stand-in run as a relay runs it: /bin/sh with the work folder as its current folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_root.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FilesIn;
using testsupport::ReadFile;
using testsupport::WriteFile;

// A started stand-in; the test waits for it, so none outlives its test.
class StandIn {
 public:
  // Starts `/bin/sh ZOR_RUN.sh <arguments>` in the folder, FAKE_GAMS_MODE set to `environmentMode`.
  StandIn(const fs::path& script, const fs::path& folder, const std::vector<std::string>& arguments,
          const std::string& environmentMode = "") {
    // `argv` points into the strings of `words`, so `words` must not change once the pointers are
    // taken. Both are built before fork, and execv needs the closing null pointer.
    std::vector<std::string> words = {"/bin/sh", script.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      // The folder is changed before the shell starts, so a relative script path would be looked
      // up in the work folder. The child leaves with _exit, not exit, so that it neither runs the
      // test program's exit handlers nor flushes its copied buffers. Code 127 tells a failed start
      // from the 0 and 1 the tests expect.
      if (chdir(folder.c_str()) != 0) _exit(127);
      // Settings inherited from whoever runs the tests must not slow the run or choose its mode;
      // execv passes on the environment as it stands after these calls.
      unsetenv("FAKE_GAMS_DELAY");
      if (environmentMode.empty())
        unsetenv("FAKE_GAMS_MODE");
      else
        setenv("FAKE_GAMS_MODE", environmentMode.c_str(), 1);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~StandIn() { Wait(); }

  // Asks without blocking. Once the child is collected, `pid_` becomes 0 and `status_` keeps its
  // result, so a later Wait does not wait a second time and still returns the exit code.
  bool Ended() {
    if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
    return pid_ <= 0;
  }
  // Blocks until the child ends. The result is its exit code, or -1 when a signal ended it.
  int Wait() {
    if (pid_ > 0 && waitpid(pid_, &status_, 0) == pid_) pid_ = 0;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  pid_t pid_ = 0;
  int status_ = 0;
};

class FakeGams : public ::testing::Test {
 protected:
  // A work folder of its own holding RUN1.GEN, which includes the given files (the files are made).
  fs::path WorkFolder(const std::string& name, const std::vector<std::string>& includes = kIncludes) {
    const fs::path folder = root_.GamsWork() / name;
    fs::create_directories(folder);
    std::string gen = "$TITLE RUN1\r\n* $INCLUDE commented.DD\r\n";
    const char* keywords[] = {"$INCLUDE ", "$include ", "$Include  "};
    for (size_t i = 0; i < includes.size(); ++i) {
      // The lines vary in letter case, blanks and line ends: i = 0 gives $INCLUDE with CR LF, i =
      // 1 $include with LF, i = 2 $Include with two blanks and CR LF. All of them must be taken as
      // includes.
      gen += keywords[i % 3] + includes[i] + (i % 2 ? "\n" : "\r\n");
      WriteFile(folder / includes[i], "* data\r\n");
    }
    WriteFile(folder / "RUN1.GEN", gen);
    return folder;
  }
  // The gdx path stays run1.gdx whatever the run is called. In these tests the last word is either
  // empty or STOCH.
  std::vector<std::string> Arguments(const std::string& run = "RUN1", const std::string& stoch = "") const {
    return {root_.GamsSource().string(), "START", run, root_.GamsSave().string(),
            (root_.GamsSave() / "run1.gdx").string(), "", stoch};
  }
  int Run(const fs::path& folder, const std::vector<std::string>& arguments, const std::string& environmentMode = "") {
    return StandIn(root_.StandIn(), folder, arguments, environmentMode).Wait();
  }

  static inline const std::vector<std::string> kIncludes = {"BASE+R1.DD", "S1+R1.DDS", "BASE+R2.DD", "S1+R2.DDS",
                                                           "BASE+TRADE.DD", "S1+TRADE.DDS"};
  static inline const std::string kBuiltInResults = "OBJZ - 300\r\nREG_OBJ R1 100\r\nREG_OBJ R2 200\r\n";
  static inline const std::string kBadLines = "FAKE_UNKNOWN - 1\r\nOBJZ - 1 2\r\n";
  static inline const std::string kNormalEnd = "*** Status: Normal completion\r\n";
  static inline const std::string kResultsEnd = "*** END OF RESULTS\r\n";

  testsupport::RunRoot root_;
};

TEST_F(FakeGams, EachModeLeavesItsFilesMarkerAndExitCode) {
  // Exit code 0 goes with both a results file and a marker; a case that lacks either expects 1. In
  // the `cut` case three characters are taken off the built-in text, so it ends in `REG_OBJ R2 20`
  // with neither a line end nor the closing line.
  struct Case {
    std::string mode;
    bool viaEnvironment;
    std::optional<std::string> results;  // the results file, when written
    std::optional<std::string> marker;   // END_GAMS, when written
    bool batchLog;
    int exitCode;
  } cases[] = {
      {"ok", false, kBuiltInResults + kResultsEnd, kNormalEnd, false, 0},
      {"badlines", true, kBuiltInResults + kBadLines + kResultsEnd, kNormalEnd, false, 0},
      {"cut", false, kBuiltInResults.substr(0, kBuiltInResults.size() - 3), kNormalEnd, false, 0},
      {"nozot", false, std::nullopt, kNormalEnd, false, 1},
      {"nomarker", true, kBuiltInResults + kResultsEnd, std::nullopt, false, 1},
      {"error", false, std::nullopt, "*** Error detected: solve aborted\r\n", true, 1},
      {"infeasible", true, std::nullopt, "** Model status: INFEASIBLE **\r\n", true, 1},
      {"unbounded", false, std::nullopt, "** Model status: UNBOUNDED **\r\n", true, 1},
      {"nonsense", false, std::nullopt, "*** Error detected: unknown mode nonsense\r\n", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const fs::path folder = WorkFolder(c.mode);
    if (!c.viaEnvironment) WriteFile(folder / "FAKE_GAMS.mode", c.mode + "\r\n");
    // The save folder is shared by all cases, so the file is removed first; otherwise the check
    // below could pass on the file of an earlier case.
    fs::remove(root_.GamsSave() / "run1.gdx");

    // With a mode file in the folder the environment says `unbounded`, so any other mode seen in
    // the outcome proves that the file takes precedence.
    EXPECT_EQ(Run(folder, Arguments(), c.viaEnvironment ? c.mode : "unbounded"), c.exitCode);

    std::set<std::string> expected(kIncludes.begin(), kIncludes.end());
    expected.insert({"RUN1.GEN", "ZOR_RUN.calls", "RUN1.LST", "QA_CHECK.LOG", "RUN1.OUT"});
    if (!c.viaEnvironment) expected.insert("FAKE_GAMS.mode");
    if (c.results) expected.insert("RUN1.ZOT");
    if (c.marker) expected.insert("END_GAMS");
    if (c.batchLog) expected.insert("BATCH.LOG");
    EXPECT_EQ(FilesIn(folder), expected);
    EXPECT_TRUE(fs::exists(root_.GamsSave() / "run1.gdx"));
    EXPECT_EQ(ReadFile(folder / "RUN1.ZOT"), c.results.value_or(""));
    EXPECT_EQ(ReadFile(folder / "END_GAMS"), c.marker.value_or(""));
    EXPECT_EQ(ReadFile(folder / "BATCH.LOG"), c.batchLog ? *c.marker : "");
  }
}

TEST_F(FakeGams, AMissingRunControlFileOrIncludeIsAnErrorNamingIt) {
  // `other-case` has two includes that cannot be found, base+r2.dd and Gone.DD, and the marker
  // names only the first. `blanks-around` drops the blanks and tabs around the name but keeps the
  // one inside it.
  struct Case {
    std::string name;
    std::string genText;  // empty: no RUN1.GEN
    std::string marker;
  } cases[] = {
      {"no-gen", "", "*** Error detected: missing run control file RUN1.GEN\r\n"},
      // The file must exist exactly as named, letter case included.
      {"other-case", "$INCLUDE BASE+R1.DD\r\n$INCLUDE base+r2.dd\r\n$INCLUDE Gone.DD\r\n",
       "*** Error detected: missing include base+r2.dd\r\n"},
      {"blanks-around", "$include \t  Gone File.DDS \t\r\n", "*** Error detected: missing include Gone File.DDS\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = WorkFolder(c.name, {"BASE+R1.DD", "BASE+R2.DD"});
    fs::remove(folder / "RUN1.GEN");
    if (!c.genText.empty()) WriteFile(folder / "RUN1.GEN", c.genText);
    EXPECT_EQ(Run(folder, Arguments()), 1);
    EXPECT_EQ(ReadFile(folder / "END_GAMS"), c.marker);
    EXPECT_TRUE(fs::exists(folder / "BATCH.LOG"));
    EXPECT_FALSE(fs::exists(folder / "RUN1.ZOT"));
  }
}

TEST_F(FakeGams, FilesThatGamsWouldRefuseMakeTheRunAnErrorNamingFileLineAndSymbol) {
  const fs::path folder = WorkFolder("refused", {"BASE+R1.DD", "BASE+TRADE.DD"});
  WriteFile(folder / "BASE+R1.DD", "SET ALL_REG / 'R1' /;\r\nSET REG / 'R1' /;\r\nPARAMETER TOP / 'R1'.'P'.'C' 1 /;\r\n");
  WriteFile(folder / "BASE+TRADE.DD", "PARAMETER NCAP_COST / 'R1'.'2005'.'P' 1 /;\r\n");
  EXPECT_EQ(Run(folder, Arguments()), 1);
  const std::string first =
      "BASE+R1.DD line 3: TOP redeclared with a different type: TIMES declares a set, the file writes a PARAMETER";
  EXPECT_EQ(ReadFile(folder / "END_GAMS"), "*** Error detected: " + first + "\r\n");
  EXPECT_TRUE(fs::exists(folder / "BATCH.LOG"));
  EXPECT_FALSE(fs::exists(folder / "RUN1.ZOT"));
  // The listing lists every refusal.
  EXPECT_EQ(ReadFile(folder / "RUN1.LST"),
            "Listing of run RUN1 (stand-in for GAMS)\r\nMode: error\r\n" + first +
                "\r\nBASE+TRADE.DD line 1: dimension different: NCAP_COST(REG,ALLYEAR,PRC,CUR) written with 3 labels "
                "'R1'.'2005'.'P'\r\n");

  // Without its compile check the stand-in runs nothing.
  fs::remove(root_.GamsSource() / "fake_gams_check");
  const fs::path unchecked = WorkFolder("unchecked");
  EXPECT_EQ(Run(unchecked, Arguments()), 1);
  EXPECT_EQ(ReadFile(unchecked / "END_GAMS"),
            "*** Error detected: missing the compile check " + (root_.GamsSource() / "fake_gams_check").string() + "\r\n");
}

TEST_F(FakeGams, EachCallIsRecordedAsSevenShellWords) {
  const fs::path folder = WorkFolder("calls");
  // A blank in the path, a quote, a dollar sign and backquotes would split or expand if the words
  // were not quoted. In the record a quote inside a word becomes '\'' and so it's begins as
  // 'it'\''s.
  const fs::path saveFolder = root_.Root() / "my save";
  const std::vector<std::string> tricky = {"/src", "START", "RUN1", saveFolder.string(), "it's $HOME `x`.gdx",
                                           "", ""};
  EXPECT_EQ(Run(folder, tricky), 0);
  EXPECT_EQ(Run(folder, {"/src", "START", "RUN1", "", "", "", "STOCH"}), 0);
  EXPECT_EQ(ReadFile(folder / "ZOR_RUN.calls"),
            "'/src' 'START' 'RUN1' '" + saveFolder.string() + "' 'it'\\''s $HOME `x`.gdx' '' ''\n" +
                "'/src' 'START' 'RUN1' '' '' '' 'STOCH'\n");
  // The gdx argument is a relative name, so the file lands in the work folder.
  EXPECT_TRUE(fs::exists(folder / "it's $HOME `x`.gdx"));
}

TEST_F(FakeGams, ResultsComeFromTheControlFileThenTheFixturesThenTheBuiltInFile) {
  WriteFile(root_.Fixtures() / "RUN1.ZOT", "FIXTURE 1\r\n");
  struct Case {
    std::string name;
    bool controlFile;
    bool fixture;
    std::string stoch;
    std::string results;
  } cases[] = {
      {"control", true, true, "", "SUPPLIED 1\r\n" + kResultsEnd},
      {"fixture", false, true, "", "FIXTURE 1\r\n" + kResultsEnd},
      {"built-in", false, false, "", kBuiltInResults + kResultsEnd},
      {"stoch-fixture", false, true, "STOCH", "FIXTURE 1\r\n" + kResultsEnd},
      {"stoch-empty", false, false, "STOCH", kResultsEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = WorkFolder(c.name);
    if (c.controlFile) WriteFile(folder / "FAKE_GAMS.zot", "SUPPLIED 1\r\n");
    // Only RUN1 has a fixture file, so a case without one runs as RUN2. That run needs a run
    // control file of its own name, or it would end in an error.
    const std::string run = c.fixture ? "RUN1" : "RUN2";
    if (run != "RUN1") fs::copy_file(folder / "RUN1.GEN", folder / (run + ".GEN"));
    WriteFile(folder / (run + ".ZOT"), "OLDER RESULTS\r\n");
    EXPECT_EQ(Run(folder, Arguments(run, c.stoch)), 0);
    EXPECT_EQ(ReadFile(folder / (run + ".ZOT")), c.results);
    EXPECT_TRUE(fs::exists(folder / (c.stoch.empty() ? run + ".OUT" : run + "-001.OUT")));
  }
}

TEST_F(FakeGams, AnOlderResultsFileDoesNotSurviveARunWithoutResults) {
  const fs::path folder = WorkFolder("stale");
  WriteFile(folder / "RUN1.ZOT", "OLDER RESULTS\r\n");
  WriteFile(folder / "FAKE_GAMS.mode", "nozot");
  EXPECT_EQ(Run(folder, Arguments()), 1);
  EXPECT_FALSE(fs::exists(folder / "RUN1.ZOT"));
}

TEST_F(FakeGams, WhileTheRunLastsTheResultsAreCompleteWheneverTheMarkerIsThere) {
  const fs::path folder = WorkFolder("delayed");
  std::string results;
  // A long file takes time to write, which gives the loop a chance to catch it half written if the
  // marker came too early.
  for (int i = 0; i < 20000; ++i) results += "REG_OBJ R" + std::to_string(i) + " " + std::to_string(i) + "\r\n";
  WriteFile(folder / "FAKE_GAMS.zot", results);
  WriteFile(folder / "FAKE_GAMS.delay", "0.2\n");
  const std::set<std::string> before = FilesIn(folder);

  StandIn run(root_.StandIn(), folder, Arguments());
  int markerSeen = 0;
  bool ended = false;
  while (!ended) {
    // The end is asked for before the files are looked at. When the run ends between two rounds,
    // one more round still checks what it left; the other order could leave the loop without ever
    // seeing the marker.
    ended = run.Ended();
    if (!fs::exists(folder / "END_GAMS")) continue;
    ++markerSeen;
    ASSERT_EQ(ReadFile(folder / "RUN1.ZOT"), results + kResultsEnd);
    ASSERT_EQ(ReadFile(folder / "END_GAMS"), kNormalEnd);
  }
  EXPECT_EQ(run.Wait(), 0);
  // Without this the test would pass even if the marker had never appeared.
  EXPECT_GT(markerSeen, 0);
  std::set<std::string> after = before;
  after.insert({"ZOR_RUN.calls", "RUN1.LST", "QA_CHECK.LOG", "RUN1.OUT", "RUN1.ZOT", "END_GAMS"});
  EXPECT_EQ(FilesIn(folder), after);
}

TEST_F(FakeGams, ARunsOwnModeFileComesBeforeTheCommonOne) {
  const fs::path folder = WorkFolder("own mode");
  fs::copy_file(folder / "RUN1.GEN", folder / "RUN2.GEN");
  WriteFile(folder / "FAKE_GAMS.mode", "ok");
  WriteFile(folder / "FAKE_GAMS.RUN2.mode", "error\r\n");
  EXPECT_EQ(Run(folder, Arguments("RUN1")), 0);
  EXPECT_EQ(ReadFile(folder / "END_GAMS"), kNormalEnd);
  // Same folder as before: the marker of the first run must be replaced by that of RUN2.
  EXPECT_EQ(Run(folder, Arguments("RUN2")), 1);
  EXPECT_EQ(ReadFile(folder / "END_GAMS").rfind("*** Error detected", 0), 0u);
  EXPECT_TRUE(fs::exists(folder / "BATCH.LOG"));
}

}  // namespace
