#pragma once
// The kill test of an import: `xchg import-scenario --in-place` (or another import command of the
// driver) runs as a child on copies of
// a database that the driver's open has brought up to date; one unkilled run gives the length of
// an import after its `begin` event and the digests it leaves, then each kill comes at a random
// moment within that length. After each, the file must pass PRAGMA integrity_check and hold the
// digests of before or of after the import (the target's stamp left out), never a mixture, and a
// log under its name must be complete (hold `logMarker`).

#include <functional>
#include <string>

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

struct ImportKillSummary {
  std::string failure;     // why the harness could not run ("" when it ran)
  double unkilledSeconds = 0;  // the unkilled run from its begin event to its end
  int kills = 0;
  int before = 0;          // kills that left the database as it was
  int after = 0;           // kills that left it imported
  int mixtures = 0;        // neither: the fault the test is for
  int damaged = 0;         // integrity check failed
  int incompleteLogs = 0;  // a log under its name without the marker
  std::string firstFault;  // of the first kill that went wrong
};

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
