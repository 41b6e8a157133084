// The bulk copy of processes from one region into two others, against the floor of a raw
// INSERT ... SELECT of the same item, unit, set and data rows made with the SQLite C API on an
// identical copy of the model.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with REGION1 holding 3,000 processes (the selection
// limit), each with 30 time-series and 10 time-independent rows in BASE, and the empty regions
// REGION2 and REGION3. Every iteration copies all processes into both regions ("Copy Item(s) from
// Region to Region(s)...") and rolls the copy back. Prints the times, the log's stage times and
//   ratio: bulk copy / INSERT ... SELECT floor = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_size.h"
#include "best_time.h"
#include "copy/bulk_copy.h"
#include "copy/bulk_copy_model.h"
#include "core/settings.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_model.h"
#include "written_rows.h"

namespace {

namespace fs = std::filesystem;

const int kProcesses = static_cast<int>(bench::Size(3'000, 20));
const std::vector<std::string> kYears = {"T2005", "T2010", "T2015", "T2020", "T2025", "T2030"};
const char* kDestinations[] = {"REGION2", "REGION3"};

void Build(dao::Database& db) {
  database::AppendPeriodColumns(db, {2005, 2010, 2015, 2020, 2025, 2030}, {2005});
  for (const char* region : kDestinations)
    db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', ?, ?, 3)",
               {region, region});
  copytest::AddBulkCopyProcesses(db, kProcesses, kYears);
}

void InsertSelectFloor(sqlite3* db) {
  std::string years;
  for (const std::string& year : kYears) years += ", " + year;
  const std::string items = "Item1, Item2, Item3, Item4, Item5, Item6";
  bench::Exec(db, "BEGIN");
  for (const std::string region : kDestinations) {
    const std::string to = "'" + region + "'";
    bench::Exec(db, "INSERT INTO tblITEMS (Component, Region, Item, Description) SELECT Component, " + to +
                 ", Item, Description FROM tblITEMS WHERE Region = 'REGION1' AND Component = 'T'");
    bench::Exec(db, "INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) SELECT " + to +
                 ", Item, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Region = 'REGION1'");
    bench::Exec(db, "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT ScenarioName, " + to +
                 ", Item, GroupFlags FROM tblSETS WHERE Region = 'REGION1' AND ScenarioName = 'BASE'");
    bench::Exec(db, "INSERT INTO tblTDATA (Region, Region2, " + items + ", ScenarioName, Parameter, LibraryOperator, " +
                 "HasComment, IEOptCode" + years + ") SELECT " + to + ", Region2, " + items +
                 ", ScenarioName, Parameter, LibraryOperator, 0, IEOptCode" + years +
                 " FROM tblTDATA WHERE Region = 'REGION1'");
    bench::Exec(db, "INSERT INTO tblTIDDATA (Region, Region2, " + items +
                 ", ScenarioName, Parameter, LibraryOperator, HasComment, Value) SELECT " + to +
                 ", CASE WHEN Region2 = 'REGION1' THEN " + to + " ELSE Region2 END, " + items +
                 ", ScenarioName, Parameter, LibraryOperator, 0, Value FROM tblTIDDATA WHERE Region = 'REGION1'");
  }
  bench::Exec(db, "ROLLBACK");
}

copyitems::BulkCopyRequest Request() {
  copyitems::BulkCopyRequest request{.mode = 4, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
  request.chosen = {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = "REGION1",
                    .DestinationScenarioSelected = "BASE", .RegionsSelected = {"REGION2", "REGION3"},
                    .ItemList = copytest::BulkCopyProcessNames(kProcesses), .NoItemsInList = kProcesses};
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-bulk-copy-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path model = folder / "Model.mdb", floorModel = folder / "Floor.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  Build(*dao::Database::Open(model.string()));
  fs::copy_file(model, floorModel);
  ui::ScriptedPrompt prompt;
  core::Settings settings;
  bench::ProgramModel opened(prompt, model.string(), folder.string(), settings);
  dao::Database& db = opened.Db();
  sqlite3* floor = nullptr;
  sqlite3_open(floorModel.c_str(), &floor);
  copyitems::CopyLog lastLog;

  benchmark::RegisterBenchmark("copy/insert-select floor", [floor](benchmark::State& s) {
    bench::RecordBest(s, "floor", [floor] { InsertSelectFloor(floor); });
  })->Iterations(3);
  benchmark::RegisterBenchmark("copy/bulk copy", [&](benchmark::State& s) {
    bench::RecordBest(s, "copy", [&] {
      dao::TransactionGuard undone(db);
      copyitems::CopyLog log;
      if (copyitems::RunBulkCopy(prompt, *opened, Request(), log, copyitems::SteadyCopyClock(), nullptr).outcome !=
          copyitems::BulkCopyOutcome::Committed)
        std::abort();
      lastLog = log;
    });
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::map<std::string, double>& best = bench::BestTimes();
  if (best.size() == 2) {
    std::printf("bulk copy: %.3f s, INSERT ... SELECT floor: %.3f s\n", best["copy"], best["floor"]);
    std::printf("%s", lastLog.Text().c_str());
    bench::PrintRatio("bulk copy / INSERT ... SELECT floor", "copy", "floor");
  }
  sqlite3_close(floor);
  opened.Close();
  fs::remove_all(folder);
  return 0;
}
