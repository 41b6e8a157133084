/*
 * Drives the `xchg` tool through RunKills and turns the result into console lines and an exit
 * code. RunImportKills makes a base copy that the driver has opened once, then hands RunKills
 * three callbacks: StartImport starts a run, DigestsWithoutStamps compares databases and
 * LogsComplete looks through what a run left. Each run gets a temporary folder of its own, so a
 * log found there belongs to that run alone.
 */
#include "support/import_kill.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/dao/database.h"
#include "support/files.h"
#include "support/killed_child.h"
#include "support/table_digests.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

}  // namespace

TableDigests DigestsWithoutStamps(const std::string& database) {
  auto db = dao::Database::Open(database);
  // This writes to the file it digests. RunKills digests the base before copying it, so the copies
  // start with the dates already cleared.
  db->Execute("UPDATE tblScenarios SET ModifyDate = NULL");
  if (db->TableExists("tblImportFromExcelSettings"))
    db->Execute("UPDATE tblImportFromExcelSettings SET DateLastImported = 0");
  return DigestTables(*db);
}

namespace {

// The shell expands $ZORVEL_PHASE_FD, which KilledChild sets in the environment, and `exec` puts
// the driver in the shell's own process, so that SIGKILL hits the driver itself. The parts are
// joined unquoted: importOptions may hold several words, but the paths must hold no spaces.
KilledChild StartImport(const ImportKillOptions& options, const std::string& database, const fs::path& temporary) {
  fs::create_directories(temporary);
  return KilledChild("/bin/sh", {"-c", "TMPDIR=" + temporary.string() + " exec " + options.buildDir +
                                           "/tools/xchg/xchg " + database + " " + options.command + " " + options.file +
                                           " --scenario BASE " + options.importOptions +
                                           " --in-place --progress-fd $ZORVEL_PHASE_FD >/dev/null 2>&1"});
}

// A missing log counts as complete: only a file that already bears the name must hold the marker.
// The folder must exist, which StartImport sees to.
bool LogsComplete(const fs::path& temporary, const std::string& name, const std::string& marker) {
  for (const auto& entry : fs::recursive_directory_iterator(temporary))
    if (entry.path().filename() == name && ReadFile(entry.path()).find(marker) == std::string::npos)
      return false;
  return true;
}

}  // namespace

ImportKillSummary RunImportKills(const ImportKillOptions& options) {
  const fs::path folder = options.folder;
  const std::string base = (folder / "base.mdb").string();
  // options.folder must exist already, as copy_file does not create it. A base from an earlier run
  // is replaced.
  fs::copy_file(options.database, base, fs::copy_options::overwrite_existing);
  WriteFile((folder / "empty.imp").string(), "");
  const std::string open = options.buildDir + "/tools/xchg/xchg " + base + " sections " + (folder / "empty.imp").string() +
                           " --in-place >/dev/null 2>&1";
  // Only exit code 1 counts as opened here; any other, 0 included, ends the run with a failure.
  if (WEXITSTATUS(std::system(open.c_str())) != 1) return {.failure = "the driver could not open " + base};
  // Neither `between` nor `open` is given, so a database that is neither as before nor as after
  // counts as a mixture. The lambdas may hold `options` by reference because RunKills is done with
  // them when it returns.
  return RunKills({.database = base,
                   .folder = options.folder,
                   .start = [&options](const std::string& database,
                                       const fs::path& own) { return StartImport(options, database, own); },
                   .digests = DigestsWithoutStamps,
                   .beginPhase = "begin",
                   .checkLeftovers =
                       [&options](const fs::path& own) {
                         return LogsComplete(own, options.logName, options.logMarker)
                                    ? std::string()
                                    : std::string("a log under its name is incomplete");
                       },
                   .kills = options.kills,
                   .seed = options.seed,
                   .report = options.report});
}

std::string BenchBuildDir() {
  if (const char* dir = std::getenv("ZORVEL_BUILD_DIR")) return dir;
  // For /b/bench/run this gives /b: the first parent_path drops the program's name, the second its
  // folder.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

int ReportImportKills(const ImportKillSummary& summary, long count, const std::string& what) {
  if (!summary.failure.empty()) {
    std::cerr << summary.failure << "\n";
    return 1;
  }
  std::cout << "summary: " << summary.kills << " kills, " << summary.before << " as before, " << summary.after
            << " as after, " << summary.mixtures << " mixtures, " << summary.damaged << " damaged, "
            << summary.leftoverFaults << " incomplete logs\n";
  // The cast drops the fraction: 5000 in 2.4 s prints 2083.
  std::cout << what << " per second (unkilled run): "
            << static_cast<long>(static_cast<double>(count) / summary.unkilledSeconds) << "\n";
  return summary.mixtures + summary.damaged + summary.leftoverFaults == 0 ? 0 : 1;
}

}  // namespace testsupport
