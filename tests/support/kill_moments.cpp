/*
 * Times one unkilled run of a child's work, then repeats the work on fresh copies, kills it part
 * way and sorts what each kill leaves into the counters of a KillSummary. The digests before and
 * after and the length of the work must come first, since each kill is placed and judged by them.
 * The other functions hold a summary against a test's expectations, take the number of kills from
 * the environment and open a database through the `dbinfo` tool.
 */
#include "support/kill_moments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "support/command_output.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

}  // namespace

// A run that cannot be carried out returns a new summary with only `failure` set, dropping the
// counts so far. A bad result of a kill is counted and the loop goes on.
KillSummary RunKills(const KillOptions& options) {
  KillSummary summary;
  const fs::path folder = options.folder;
  // Taken before any copy is made, because the callback may write to the file, as
  // DigestsWithoutStamps does.
  const TableDigests before = options.digests(options.database);
  // A database that does not open even before the work would make every kill look like damage.
  if (options.open) {
    if (const std::string unopened = options.open(options.database); !unopened.empty())
      return {.failure = "the program cannot open the database before the work: " + unopened};
  }

  const std::string full = (folder / "full.mdb").string();
  fs::copy_file(options.database, full, fs::copy_options::overwrite_existing);
  Clock::duration length;
  {
    KilledChild child = options.start(full, folder / "own-full");
    if (!child.WaitForPhase(options.beginPhase)) return {.failure = "the unkilled run did not begin"};
    // The clock starts once the begin phase has arrived, so the child's start-up is not part of
    // the length. The kills below count their wait from the same point.
    const Clock::time_point begin = Clock::now();
    if (child.Wait() != 0) return {.failure = "the unkilled run did not end well"};
    length = Clock::now() - begin;
  }
  summary.unkilledSeconds = std::chrono::duration<double>(length).count();
  const TableDigests after = options.digests(full);
  // If before and after were equal, every kill that left the database alone would pass and the
  // test would prove nothing.
  if (ChangedTables(before, after).empty()) return {.failure = "the unkilled run changed nothing"};
  summary.unkilledRows = RowsChanged(before, after);

  // The seed fixes where in its share each kill falls; the moment itself still varies with the
  // measured length.
  std::mt19937 random(options.seed);
  for (int kill = 0; kill < options.kills; ++kill) {
    const std::string database = (folder / "killed.mdb").string();
    // The same file name serves every kill, so it is overwritten to keep one kill's result out of
    // the next.
    fs::copy_file(options.database, database, fs::copy_options::overwrite_existing);
    const fs::path own = folder / ("own-" + std::to_string(kill));
    // Each kill at a random moment of its own share of the length, so that a few kills reach both
    // the early work and the late, whatever the seed.
    const double share = 1.0 / options.kills;
    // With a length of 2 s and 4 kills, kill 1 falls between 0.5 s and 1 s.
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(length) *
                      std::uniform_real_distribution<double>(kill * share, (kill + 1) * share)(random);
    {
      KilledChild child = options.start(database, own);
      if (!child.WaitForPhase(options.beginPhase)) return {.failure = "run " + std::to_string(kill) + " did not begin"};
      // A child that finishes sooner ends the wait early. Kill then only collects it, and the run
      // still counts as a kill.
      child.ReadFor(std::chrono::duration_cast<std::chrono::microseconds>(wait));
      child.Kill();
    }
    ++summary.kills;
    std::string fault, state;
    // The checks run from the file's soundness to its content: digests are taken only from a
    // database that passed the integrity check and, when given, the program's open.
    const std::string integrity = IntegrityCheck(database);
    if (integrity != "ok") {
      ++summary.damaged;
      fault = "integrity check: " + integrity;
    } else if (const std::string unopened = options.open ? options.open(database) : std::string(); !unopened.empty()) {
      ++summary.damaged;
      fault = "the program's open: " + unopened;
    } else {
      const TableDigests left = options.digests(database);
      // Before and after are known to differ, so a state can match only one of them. What matches
      // neither, nor a state in `between`, is a mixture.
      if (left == before) {
        ++summary.before;
        state = "as before";
      } else if (left == after) {
        ++summary.after;
        state = "as after";
      } else if (std::find(options.between.begin(), options.between.end(), left) != options.between.end()) {
        ++summary.between;
        state = "between";
      } else {
        ++summary.mixtures;
        fault = "changed: " + ChangedTables(before, left) + "; not yet as after: " + ChangedTables(after, left);
      }
    }
    // Checked whatever the database's verdict was, so one kill can raise both `damaged` and
    // `leftoverFaults`; the two texts are then joined with "; ".
    if (options.checkLeftovers) {
      if (const std::string leftover = options.checkLeftovers(own); !leftover.empty()) {
        ++summary.leftoverFaults;
        fault += (fault.empty() ? "" : "; ") + leftover;
      }
    }
    if (!fault.empty() && summary.firstFault.empty()) summary.firstFault = "kill " + std::to_string(kill) + ": " + fault;
    if (options.report)
      options.report("kill " + std::to_string(kill) + " after " +
                     std::to_string(std::chrono::duration<double>(wait).count()) + " s: " +
                     (fault.empty() ? "ok, " + state : fault));
  }
  return summary;
}

int KillCount(int usual) {
  const char* count = std::getenv("ZORVEL_KILLS");
  // atoi gives 0 for text that does not start with a number, so "abc", "0" and "-3" all fall back
  // to `usual`.
  const int asked = count ? std::atoi(count) : 0;
  return asked > 0 ? asked : usual;
}

std::string ProgramOpen(const std::string& database) {
  const char* build = std::getenv("ZORVEL_BUILD_DIR");
  if (!build) return "ZORVEL_BUILD_DIR is not set";
  // The single quotes let the path hold spaces, but not a single quote. The tool's error output is
  // merged in, so that the returned text can say why it failed.
  const CommandOutput run = RunCommand(std::string(build) + "/tools/dbinfo/dbinfo '" + database + "' 2>&1");
  return run.code == 0 ? std::string() : "exit " + std::to_string(run.code) + ": " + run.out;
}

void ExpectEveryKillBeforeOrAfter(const KillSummary& summary, int kills, long long leastRows) {
  // ASSERT_EQ leaves this function at once, so a run that failed is not also reported for its zero
  // counts. `leftoverFaults` is not checked here; a test that gives `checkLeftovers` must look at
  // it itself.
  ASSERT_EQ(summary.failure, "");
  ::testing::Test::RecordProperty("unkilled_seconds", std::to_string(summary.unkilledSeconds));
  ::testing::Test::RecordProperty("unkilled_rows", std::to_string(summary.unkilledRows));
  EXPECT_GE(summary.unkilledRows, leastRows) << "the work shrank: give it back its rows";
  EXPECT_EQ(summary.kills, kills);
  EXPECT_EQ(summary.mixtures + summary.damaged, 0) << summary.firstFault;
}

void ExpectWorkOfAtLeast(const TableDigests& before, const TableDigests& after, long long leastRows) {
  const long long rows = RowsChanged(before, after);
  ::testing::Test::RecordProperty("unkilled_rows", std::to_string(rows));
  EXPECT_GE(rows, leastRows) << "the work shrank: give it back its rows";
}

}  // namespace testsupport
