#include "support/import_kill.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/dao/database.h"
#include "support/files.h"
#include "support/killed_child.h"
#include "support/table_digests.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

}  // namespace

TableDigests DigestsWithoutStamps(const std::string& database) {
  auto db = dao::Database::Open(database);
  db->Execute("UPDATE tblScenarios SET ModifyDate = NULL");
  if (db->TableExists("tblImportFromExcelSettings"))
    db->Execute("UPDATE tblImportFromExcelSettings SET DateLastImported = 0");
  return DigestTables(*db);
}

namespace {

KilledChild StartImport(const ImportKillOptions& options, const std::string& database, const fs::path& temporary) {
  fs::create_directories(temporary);
  return KilledChild("/bin/sh", {"-c", "TMPDIR=" + temporary.string() + " exec " + options.buildDir +
                                           "/tools/xchg/xchg " + database + " " + options.command + " " + options.file +
                                           " --scenario BASE " + options.importOptions +
                                           " --in-place --progress-fd $ZORVEL_PHASE_FD >/dev/null 2>&1"});
}

bool LogsComplete(const fs::path& temporary, const std::string& name, const std::string& marker) {
  for (const auto& entry : fs::recursive_directory_iterator(temporary))
    if (entry.path().filename() == name && ReadFile(entry.path()).find(marker) == std::string::npos)
      return false;
  return true;
}

}  // namespace

ImportKillSummary RunImportKills(const ImportKillOptions& options) {
  ImportKillSummary summary;
  const fs::path folder = options.folder;
  const std::string base = (folder / "base.mdb").string();
  fs::copy_file(options.database, base, fs::copy_options::overwrite_existing);
  WriteFile((folder / "empty.imp").string(), "");
  const std::string open = options.buildDir + "/tools/xchg/xchg " + base + " sections " + (folder / "empty.imp").string() +
                           " --in-place >/dev/null 2>&1";
  if (WEXITSTATUS(std::system(open.c_str())) != 1) return {.failure = "the driver could not open " + base};
  const TableDigests before = DigestsWithoutStamps(base);

  const std::string full = (folder / "full.mdb").string();
  fs::copy_file(base, full, fs::copy_options::overwrite_existing);
  Clock::duration length;
  {
    KilledChild child = StartImport(options, full, folder / "tmp-full");
    if (!child.WaitForPhase("begin")) return {.failure = "the unkilled import did not begin"};
    const Clock::time_point begin = Clock::now();
    if (child.Wait() != 0) return {.failure = "the unkilled import was not committed"};
    length = Clock::now() - begin;
  }
  summary.unkilledSeconds = std::chrono::duration<double>(length).count();
  const TableDigests after = DigestsWithoutStamps(full);
  if (ChangedTables(before, after).empty()) return {.failure = "the unkilled import changed nothing"};

  std::mt19937 random(options.seed);
  for (int kill = 0; kill < options.kills; ++kill) {
    const std::string database = (folder / "killed.mdb").string();
    fs::copy_file(base, database, fs::copy_options::overwrite_existing);
    const fs::path temporary = folder / ("tmp-" + std::to_string(kill));
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(length) *
                      std::uniform_real_distribution<double>(0, 1)(random);
    {
      KilledChild child = StartImport(options, database, temporary);
      if (!child.WaitForPhase("begin")) return {.failure = "import " + std::to_string(kill) + " did not begin"};
      child.ReadFor(std::chrono::duration_cast<std::chrono::microseconds>(wait));
      child.Kill();
    }
    ++summary.kills;
    std::string fault, state;
    const std::string integrity = IntegrityCheck(database);
    if (integrity != "ok") {
      ++summary.damaged;
      fault = "integrity check: " + integrity;
    } else {
      const TableDigests left = DigestsWithoutStamps(database);
      if (left == before) {
        ++summary.before;
        state = "as before";
      } else if (left == after) {
        ++summary.after;
        state = "as after";
      } else {
        ++summary.mixtures;
        fault = "changed: " + ChangedTables(before, left) + "; not yet as after: " + ChangedTables(after, left);
      }
    }
    if (!LogsComplete(temporary, options.logName, options.logMarker)) {
      ++summary.incompleteLogs;
      fault += (fault.empty() ? "" : "; ") + std::string("a log under its name is incomplete");
    }
    if (!fault.empty() && summary.firstFault.empty()) summary.firstFault = "kill " + std::to_string(kill) + ": " + fault;
    if (options.report)
      options.report("kill " + std::to_string(kill) + " after " +
                     std::to_string(std::chrono::duration<double>(wait).count()) + " s: " +
                     (fault.empty() ? "ok, " + state : fault));
  }
  return summary;
}

std::string BenchBuildDir() {
  if (const char* dir = std::getenv("ZORVEL_BUILD_DIR")) return dir;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

int ReportImportKills(const ImportKillSummary& summary, long count, const std::string& what) {
  if (!summary.failure.empty()) {
    std::cerr << summary.failure << "\n";
    return 1;
  }
  std::cout << "summary: " << summary.kills << " kills, " << summary.before << " as before, " << summary.after
            << " as after, " << summary.mixtures << " mixtures, " << summary.damaged << " damaged, "
            << summary.incompleteLogs << " incomplete logs\n";
  std::cout << what << " per second (unkilled run): "
            << static_cast<long>(static_cast<double>(count) / summary.unkilledSeconds) << "\n";
  return summary.mixtures + summary.damaged + summary.incompleteLogs == 0 ? 0 : 1;
}

}  // namespace testsupport
