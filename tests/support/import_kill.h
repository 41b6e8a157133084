#pragma once
// The kill test of an import: `xchg import-scenario --in-place` (or another import command of the
// driver) runs as a child on copies of a database that the driver's open has brought up to date,
// killed at random moments of its length after its `begin` event (support/kill_moments.h). After
// each kill the file must hold the digests of before or of after the import (the target's stamp
// left out), and a log under its name must be complete (hold `logMarker`).

#include <functional>
#include <string>

#include "support/kill_moments.h"
#include "support/table_digests.h"

namespace testsupport {

struct ImportKillOptions {
  std::string buildDir;   // holds tools/xchg/xchg
  std::string database;   // the model database; only copies are imported into
  std::string file;       // the scenario file
  std::string importOptions;  // after "--scenario BASE"
  std::string logMarker;  // a text only a complete log holds
  int kills = 20;
  unsigned seed = 1;
  std::string folder;     // for the copies and the runs' temporary folders
  std::function<void(const std::string&)> report;  // one line per kill, when given
  std::string command = "import-scenario";  // the driver's import command
  std::string logName = "ImportScenario.log";  // the log it writes in its work folder
};

// `leftoverFaults` counts the incomplete logs.
using ImportKillSummary = KillSummary;

ImportKillSummary RunImportKills(const ImportKillOptions& options);

// The digests of a closed database but the stamps that carry the time of an import: the scenarios'
// modify dates and the dates of the last import remembered per scenario (all set to one value).
TableDigests DigestsWithoutStamps(const std::string& database);

// For the benchmarks that run it by hand: the build folder from ZORVEL_BUILD_DIR, else the folder
// above the program's; and the report of a run (its failure, or the summary line and the `what`
// per second of the unkilled run, `count` of them), with the exit code: 0 when no kill went wrong.
std::string BenchBuildDir();
int ReportImportKills(const ImportKillSummary& summary, long count, const std::string& what);

}  // namespace testsupport
