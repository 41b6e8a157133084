// A reload of the time-series grid through its controller, beside the same row query stepped
// through the raw SQLite API, in one run.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with 100 model years and 10,000 processes of REGION1,
// each with one NCAP_COST row of BASE holding a value in every year. The process tab's
// time-series controller reloads for all 10,000 processes (Browse Data) and every row is then
// walked through the grid's model, as a view scrolled from top to bottom asks for it, so that the
// lazy model fetches every row with all its columns. The raw side runs the grid's own row query (its select
// list, tables, conditions with the same bound values and order) with sqlite3_step and reads every
// column. Prints the times of both and
//   ratio: grid reload / raw query = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_size.h"
#include "best_time.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "database/period_columns.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "grid/sheet_grid_row_cache.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_model.h"
#include "raw_rows.h"
#include "scenarios/selection/selection.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;

const int kProcesses = static_cast<int>(bench::Size(10'000, 50));
constexpr int kYears = 100;

void Build(dao::Database& db) {
  std::vector<int> years;
  for (int i = 0; i < kYears; ++i) years.push_back(1951 + i);
  database::AppendPeriodColumns(db, years, {});
  std::string columns, values;
  for (int year : years) {
    columns += ", T" + std::to_string(year);
    values += ", i * 0.5 + " + std::to_string(year - 1950);
  }
  dao::TransactionGuard guard(db);
  db.Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter" +
                 columns + ") SELECT 'REGION1', '-', printf('P%05d', i), '-', '-', '-', '-', '-', 'BASE', 'NCAP_COST'" +
                 values + " FROM n",
             {kProcesses - 1});
  guard.Commit();
}

// A cell of every row through the model, as a view scrolled from top to bottom asks for it: the
// model fetches every row with all its columns.
double WalkEveryRow(grid::SheetGrid& grid) {
  grid::SheetGridModel& model = grid.Model();
  double sum = 0;
  for (int row = 1; row <= grid.MaxRows(); ++row)
    sum += model.data(model.index(grid::ModelRow(row), grid::ModelColumn(1)), Qt::DisplayRole).toString().size();
  return sum;
}

double Reload(CTable& table) {
  table.ChangeItem();
  return WalkEveryRow(*table.vasTable());
}

// The grid's row query as written from its description, stepped with its bound values.
double RawQuery(dao::Database& database, const grid::RecordSource& source) {
  std::string sql = "SELECT ";
  for (size_t i = 0; i < source.columns.size(); ++i) sql += (i ? ", " : "") + source.columns[i].expression;
  sql += " FROM " + source.from + " WHERE " + source.where + " ORDER BY ";
  for (size_t i = 0; i < source.orderBy.size(); ++i) sql += (i ? ", " : "") + source.orderBy[i];
  sqlite3* db = database.Handle();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  for (size_t i = 0; i < source.whereParams.size(); ++i) {
    const dao::Value& value = source.whereParams[i];
    const int at = static_cast<int>(i + 1);
    if (value.Type() == dao::ValueType::Integer)
      sqlite3_bind_int64(stmt, at, value.ToLong());
    else
      sqlite3_bind_text(stmt, at, value.ToText().c_str(), -1, SQLITE_TRANSIENT);
  }
  return bench::ReadEveryColumn(stmt);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-reload-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path model = folder / "Model.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  Build(*dao::Database::Open(model.string()));

  ui::ScriptedPrompt prompt;
  core::Settings settings;
  bench::ProgramModel opened(prompt, model.string(), folder.string(), settings);
  scenarios::Selection selection;
  selection.SetSelectedScenarioNames({"BASE"});
  selection.SetParamsDisplayMode(1);
  int dataMode = 2;  // Browse Data

  selector::SelectorState processes("T", settings.Family, false, 2, [&dataMode] { return dataMode; });
  std::vector<std::string>& selected = processes.GetOrAddRegionCollection("REGION1");
  for (int i = 0; i < kProcesses; ++i) {
    char item[16];
    std::snprintf(item, sizeof item, "P%05d", i);
    selected.push_back(item);
  }
  processes.miNumItemsSelected = kProcesses;
  processes.mbMultipleItemsSelected = true;
  processes.msSQLRegionItemsForSpreadRecordSource = processes.BuildSelectedItemsInList(processes.ClusterItemPos());
  grid::SheetGrid grid;
  const services::Services services{};  // a reload asks none
  CTable table({[&opened]() -> database::OpenModel& { return *opened; }, settings, selection, services, dataMode});
  table.Construct(false, &grid, &grid);
  table.AddToSelector("T", &processes);
  table.ChangeDatabase();
  table.ChangeCluster(31);
  Reload(table);
  if (grid.MaxRows() != kProcesses || grid.MaxCols() != 11 + 1 + kYears + 2) {
    std::fprintf(stderr, "the grid shows %d rows and %d columns\n", grid.MaxRows(), grid.MaxCols());
    return 1;
  }
  const grid::RecordSource source = grid.Model().Cells().Cache()->Layout().Source();

  // The raw query and the reload take turns, so that both meet the machine in the same state; each
  // keeps its best time.
  benchmark::RegisterBenchmark("raw query and reload, in turn", [&](benchmark::State& s) {
    const auto timed = [](const std::string& name, const auto& work) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(work());
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      double& best = bench::BestTimes()[name];
      best = best == 0 ? seconds : std::min(best, seconds);
    };
    for (auto _ : s) {
      timed("reload/raw", [&] { return RawQuery(opened.Db(), source); });
      timed("reload/grid", [&] { return Reload(table); });
    }
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bench::BestTimes().size() == 2) {
    std::printf("grid reload: %.3f s, raw query: %.3f s\n", bench::BestTimes()["reload/grid"],
                bench::BestTimes()["reload/raw"]);
    bench::PrintRatio("grid reload / raw query", "reload/grid", "reload/raw");
  }
  opened.Close();
  fs::remove_all(folder);
  return 0;
}
