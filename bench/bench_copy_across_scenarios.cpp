// The copy of a tab's items from one scenario into another, against the floor of a raw
// INSERT ... SELECT of the same rows made with the SQLite C API on an identical copy of the model.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with one region holding 3,000 processes, each with 30
// time-series and 10 time-independent rows in BASE (cluster 31 of the process tab), and an empty
// scenario S2. Every iteration copies all processes into S2 in one transaction and rolls it back.
// Prints the times, the seconds of the move's delete of the same rows from BASE, and
//   ratio: copy across scenarios / INSERT ... SELECT floor = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_size.h"
#include "best_time.h"
#include "copy/across_scenarios.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"

namespace {

namespace fs = std::filesystem;

const int kProcesses = static_cast<int>(bench::Size(3'000, 20));
constexpr int kTimeSeriesRows = 30;
constexpr int kTimeIndependentRows = 10;
const std::vector<std::string> kYears = {"T2005", "T2010", "T2015", "T2020", "T2025", "T2030"};
const copyitems::ScenarioCopyTab kProcessTab{.itemPos = "1", .cluster = 31};

std::vector<std::string> Processes() {
  std::vector<std::string> names;
  for (int p = 0; p < kProcesses; ++p) names.push_back("PRC" + std::to_string(p));
  return names;
}

// Time-series rows of ACT_BND and time-independent rows of NCAP_START, told apart by Item4 and Item2.
void Build(dao::Database& db) {
  database::AppendPeriodColumns(db, {2005, 2010, 2015, 2020, 2025, 2030}, {2005});
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'S2')");
  dao::TransactionGuard transaction(db);
  auto item = db.Prepare("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', ?)");
  auto set = db.Prepare("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, 1)");
  auto ts = db.Prepare(
      "INSERT INTO tblTDATA (Region, Item1, Item4, ScenarioName, Parameter, T2005, T2010, T2015, T2020, T2025, T2030) "
      "VALUES ('REGION1', ?, ?, 'BASE', 'ACT_BND', ?, ?, ?, ?, ?, ?)");
  auto tid = db.Prepare(
      "INSERT INTO tblTIDDATA (Region, Item1, Item2, ScenarioName, Parameter, Value) "
      "VALUES ('REGION1', ?, ?, 'BASE', 'NCAP_START', ?)");
  for (const std::string& process : Processes()) {
    item.BindText(1, process);
    item.Run();
    set.BindText(1, process);
    set.Run();
    for (int r = 0; r < kTimeSeriesRows; ++r) {
      ts.BindText(1, process);
      ts.BindText(2, "V" + std::to_string(r));
      for (int y = 0; y < 6; ++y) ts.BindDouble(3 + y, r * 0.5 + y);
      ts.Run();
    }
    for (int r = 0; r < kTimeIndependentRows; ++r) {
      tid.BindText(1, process);
      tid.BindText(2, "V" + std::to_string(r));
      tid.BindDouble(3, 2005 + r);
      tid.Run();
    }
  }
  transaction.Commit();
}

dao::BoundSql SelectionOfAllProcesses() {
  dao::BoundSql selection{"((Region=?AND (Item1 IN (", {dao::Value("REGION1")}};
  selection.text += dao::BindInList(Processes(), selection.params) + "))))";
  return selection;
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", error ? error : "failed");
    std::abort();
  }
}

void InsertSelectFloor(sqlite3* db) {
  std::string years;
  for (const std::string& year : kYears) years += ", " + year;
  const std::string keys = "Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  Exec(db, "BEGIN");
  Exec(db, "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'S2', Region, Item, GroupFlags "
           "FROM tblSETS WHERE ScenarioName = 'BASE'");
  Exec(db, "INSERT INTO tblTDATA (" + keys + ", ScenarioName, Parameter, LibraryOperator, HasComment, IEOptCode" +
               years + ") SELECT " + keys + ", 'S2', Parameter, LibraryOperator, 0, IEOptCode" + years +
               " FROM tblTDATA WHERE ScenarioName = 'BASE'");
  Exec(db, "INSERT INTO tblTIDDATA (" + keys + ", ScenarioName, Parameter, LibraryOperator, HasComment, Value) SELECT " +
               keys + ", 'S2', Parameter, LibraryOperator, 0, Value FROM tblTIDDATA WHERE ScenarioName = 'BASE'");
  Exec(db, "ROLLBACK");
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-copy-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path model = folder / "Model.mdb", floorModel = folder / "Floor.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  Build(*dao::Database::Open(model.string()));
  fs::copy_file(model, floorModel);
  ui::ScriptedPrompt prompt;
  std::unique_ptr<dao::Database> db = dao::Database::Open(model.string());
  const copyitems::CopyTables tables{kYears, true};
  const dao::BoundSql selection = SelectionOfAllProcesses();
  sqlite3* floor = nullptr;
  sqlite3_open(floorModel.c_str(), &floor);

  benchmark::RegisterBenchmark("copy/insert-select floor", [floor](benchmark::State& s) {
    bench::RecordBest(s, "floor", [floor] { InsertSelectFloor(floor); });
  })->Iterations(3);
  benchmark::RegisterBenchmark("copy/across scenarios", [&](benchmark::State& s) {
    bench::RecordBest(s, "copy", [&] {
      dao::TransactionGuard copy(*db);
      if (!copyitems::QuickCopyItemAcrossScenarios(prompt, *db, tables, kProcessTab, "BASE", "S2", selection, false))
        std::abort();
    });
  })->Iterations(3);
  benchmark::RegisterBenchmark("move/delete", [&](benchmark::State& s) {
    bench::RecordBest(s, "delete", [&] {
      dao::TransactionGuard move(*db);
      if (!copyitems::QuickDeleteItemFromScenario(prompt, *db, kProcessTab, "BASE", selection)) std::abort();
    });
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::map<std::string, double>& best = bench::BestTimes();
  if (best.size() == 3) {
    std::printf("copy across scenarios: %.3f s, INSERT ... SELECT floor: %.3f s, the move's delete: %.3f s\n",
                best["copy"], best["floor"], best["delete"]);
    bench::PrintRatio("copy across scenarios / INSERT ... SELECT floor", "copy", "floor");
  }
  sqlite3_close(floor);
  db.reset();
  fs::remove_all(folder);
  return 0;
}
