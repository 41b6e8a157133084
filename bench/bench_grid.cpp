// The grid's bound record source beside the raw SQLite queries of the same rows, in one run, on
// 1,000,000 rows shaped as the time-series data (ten key columns, the I/E code, 30 year columns,
// the library operator and the comment flag) joined with a parameter table and ordered by the key
// columns, as the data grids show them. Prints:
//   ratio: grid first screen / raw query = x   (open, then 40 rows x every column through the model)
//   ratio: grid last screen / raw query = x    (a jump to the last 40 rows of the open source)
//   ratio: grid memory MB / 64 MB = x          (resident memory added by opening and reading every
//                                               screen from top to bottom)
//   ratio: grid memory 4M / 1M rows = x        (the same on a selection of 4,000,000 rows)
// Beside the memory it prints where it went: SQLite's heap (page cache, the sort behind the row
// order), the page cache alone, and the grid's snapshot of the row order.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench_size.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "platform/dao/database.h"
#include "raw_rows.h"

namespace {

const int kRows = static_cast<int>(bench::Size(1'000'000, 2'000));
const int kLargeRows = 4 * kRows;
constexpr int kScreen = 40;
constexpr int kYears = 30;
constexpr int kParameters = 20;
const char* kKeys[] = {"Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName",
                       "Parameter"};

std::unique_ptr<dao::Database> g_db;
std::map<std::string, double> g_best;  // seconds, best of the iterations

std::string Year(int i) { return std::to_string(2005 + 5 * i); }

void Build(const std::string& path, int rows) {
  g_db = dao::Database::Create(path);
  std::string data =
      "CREATE TABLE tblTDATA (Region VARCHAR(10) NOT NULL COLLATE NOCASE, Region2 VARCHAR(10) NOT NULL DEFAULT '-' "
      "COLLATE NOCASE, ";
  for (int i = 1; i <= 6; ++i) data += "Item" + std::to_string(i) + " VARCHAR(16) NOT NULL DEFAULT '-' COLLATE NOCASE, ";
  data += "ScenarioName VARCHAR(12) NOT NULL COLLATE NOCASE, Parameter VARCHAR(20) NOT NULL COLLATE NOCASE, "
          "LibraryOperator VARCHAR(1) DEFAULT 'N' COLLATE NOCASE, HasComment BOOLEAN DEFAULT 0, IEOptCode SMALLINT "
          "DEFAULT 0";
  for (int y = 0; y < kYears; ++y) data += ", T" + Year(y) + " DOUBLE";
  data += ", PRIMARY KEY (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter))";
  g_db->Execute(data);
  g_db->Execute(
      "CREATE TABLE tblPARAMDATA (Parameter VARCHAR(20) NOT NULL PRIMARY KEY COLLATE NOCASE, TID BOOLEAN, "
      "Decimals SMALLINT, GroupFlags INTEGER)");
  dao::TransactionGuard guard(*g_db);
  for (int p = 0; p < kParameters; ++p)
    g_db->Execute("INSERT INTO tblPARAMDATA VALUES (?, 0, ?, 1)", {"PAR" + std::to_string(p), p % 3 ? 4 : 2});
  std::string years, values;
  for (int y = 0; y < kYears; ++y) {
    years += ", T" + Year(y);
    values += y % 7 == 3 ? ", NULL" : ", i * 0.25 + " + std::to_string(y);
  }
  g_db->Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO tblTDATA (Region, Item1, Item2, ScenarioName, Parameter, IEOptCode" + years +
                    ") SELECT 'REG' || (i % 3), printf('PRC%06d', i / 60), CASE WHEN i % 2 THEN 'ELC' ELSE '-' END, "
                    "'BASE', 'PAR' || ((i / 3) % 20), i % 4" + values + " FROM n",
                {rows - 1});
  guard.Commit();
}

grid::RecordSource Source() {
  grid::RecordSource source;
  source.columns = {{"ScenarioName", "Scenario"}, {"tblTDATA.Parameter", "Parameter"}, {"Decimals", ""},
                    {"Region", ""}, {"Region2", ""}};
  for (int i = 1; i <= 6; ++i) source.columns.push_back({"Item" + std::to_string(i), ""});
  source.columns.push_back({"IEOptCode", "I/E"});
  for (int y = 0; y < kYears; ++y) source.columns.push_back({"T" + Year(y), Year(y)});
  source.columns.push_back({"LibraryOperator", ""});
  source.columns.push_back({"HasComment", ""});
  source.from = "(tblPARAMDATA INNER JOIN tblTDATA ON tblPARAMDATA.Parameter = tblTDATA.Parameter)";
  source.where = "tblPARAMDATA.TID = 0 AND (GroupFlags <> 0) AND ScenarioName IN (?)";
  source.whereParams = {dao::Value("BASE")};
  source.orderBy = {"tblTDATA.Parameter", "Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6",
                    "ScenarioName"};
  source.baseTable = "tblTDATA";
  source.readOnlyColumns = {"Decimals"};
  return source;
}

// The same query as the grid's, as one would write it by hand.
std::string RawSelect() {
  const grid::RecordSource source = Source();
  std::string sql = "SELECT ";
  for (size_t i = 0; i < source.columns.size(); ++i) sql += (i ? ", " : "") + source.columns[i].expression;
  sql += " FROM " + source.from + " WHERE tblPARAMDATA.TID = 0 AND (GroupFlags <> 0) AND ScenarioName IN ('BASE')";
  sql += " ORDER BY tblTDATA.Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName";
  return sql;
}

double RawQuery(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(g_db->Handle(), sql.c_str(), -1, &stmt, nullptr);
  return bench::ReadEveryColumn(stmt);
}

double RawFirstScreen() {
  const std::string from = Source().from;
  return RawQuery("SELECT Count(*) FROM " + from +
                  " WHERE tblPARAMDATA.TID = 0 AND (GroupFlags <> 0) AND ScenarioName IN ('BASE')") +
         RawQuery(RawSelect() + " LIMIT " + std::to_string(kScreen));
}

double RawLastScreen() {
  return RawQuery(RawSelect() + " LIMIT " + std::to_string(kScreen) + " OFFSET " + std::to_string(kRows - kScreen));
}

// Rows first..last, every column, through the model as a view asks for them.
double Show(grid::SheetGrid& grid, int first, int last) {
  grid::SheetGridModel& model = grid.Model();
  double sum = 0;
  for (int row = first; row <= last; ++row)
    for (int col = 1; col <= grid.MaxCols(); ++col)
      sum += model.data(model.index(grid::ModelRow(row), grid::ModelColumn(col)), Qt::DisplayRole).toString().size();
  return sum;
}

std::unique_ptr<grid::SheetGrid> Open() {
  auto grid = std::make_unique<grid::SheetGrid>();
  grid->SetRecordSource(*g_db, Source());
  grid->Refresh();
  return grid;
}

double GridFirstScreen() {
  auto grid = Open();
  return Show(*grid, 1, kScreen);
}

void Record(benchmark::State& state, const std::string& name, const std::function<void()>& setUp,
            const std::function<double()>& work) {
  double best = 1e300;
  for (auto _ : state) {
    state.PauseTiming();
    setUp();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(work());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  g_best[name] = best;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident memory added, at its highest, by opening the source and reading every screen; run in a
// process of its own (this program with --memory DATABASE ROWS), so that memory freed by the other
// measurements cannot hide it. Prints the megabytes, then "memory:" lines of where they went.
void GridMemory(int rows) {
  const double before = ResidentMegabytes();
  double most = before;
  auto grid = Open();
  for (int row = 1; row <= rows; row += kScreen) {
    Show(*grid, row, std::min(row + kScreen - 1, rows));
    if (row % (kScreen * 256) == 1) most = std::max(most, ResidentMegabytes());
  }
  most = std::max(most, ResidentMegabytes());
  std::printf("%f\n", most - before);
  constexpr double kMegabyte = 1024.0 * 1024.0;
  sqlite3_int64 heap = 0, heapMost = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &heap, &heapMost, 0);
  int cache = 0, cacheMost = 0;
  sqlite3_db_status(g_db->Handle(), SQLITE_DBSTATUS_CACHE_USED, &cache, &cacheMost, 0);
  std::printf("memory: %d rows: SQLite heap %.1f MB now, %.1f MB at most; page cache %.1f MB; "
              "row order snapshot %.1f MB\n",
              rows, heap / kMegabyte, heapMost / kMegabyte, cache / kMegabyte,
              grid->ReadLog()->snapshotBytes / kMegabyte);
}

}  // namespace

// The megabytes that the child measured; its "memory:" lines are passed on.
double MeasureMemoryInChild(const std::string& program, const std::string& database, int rows) {
  FILE* child =
      popen(("'" + program + "' --memory '" + database + "' " + std::to_string(rows)).c_str(), "r");
  double megabytes = -1;
  if (child) {
    if (std::fscanf(child, "%lf\n", &megabytes) != 1) megabytes = -1;
    char line[512];
    while (std::fgets(line, sizeof line, child)) std::fputs(line, stdout);
    pclose(child);
  }
  return megabytes;
}

// A database of `rows` rows in the temporary folder, measured in a child and removed.
double MeasureMemoryOf(int rows) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("zorvel-bench-grid-" + std::to_string(getpid()) + "-" + std::to_string(rows) + ".mdb");
  Build(path.string(), rows);
  g_db.reset();
  const double megabytes =
      MeasureMemoryInChild(std::filesystem::read_symlink("/proc/self/exe").string(), path.string(), rows);
  std::filesystem::remove(path);
  return megabytes;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--memory") {
    g_db = dao::Database::Open(argv[2]);
    GridMemory(std::atoi(argv[3]));
    return 0;
  }
  const auto path = std::filesystem::temp_directory_path() / ("zorvel-bench-grid-" + std::to_string(getpid()) + ".mdb");
  Build(path.string(), kRows);
  auto nothing = [] {};
  std::unique_ptr<grid::SheetGrid> open;
  benchmark::RegisterBenchmark("first/raw", [&](benchmark::State& s) { Record(s, "first/raw", nothing, RawFirstScreen); })
      ->Iterations(3);
  benchmark::RegisterBenchmark("first/grid", [&](benchmark::State& s) { Record(s, "first/grid", nothing, GridFirstScreen); })
      ->Iterations(3);
  benchmark::RegisterBenchmark("last/raw", [&](benchmark::State& s) { Record(s, "last/raw", nothing, RawLastScreen); })
      ->Iterations(2);
  benchmark::RegisterBenchmark("last/grid", [&](benchmark::State& s) {
    Record(
        s, "last/grid",
        [&] {
          open = Open();
          Show(*open, 1, kScreen);
        },
        [&] { return Show(*open, kRows - kScreen + 1, kRows); });
  })->Iterations(2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  open.reset();
  g_db.reset();
  const double megabytes =
      MeasureMemoryInChild(std::filesystem::read_symlink("/proc/self/exe").string(), path.string(), kRows);
  std::filesystem::remove(path);
  const double largeMegabytes = MeasureMemoryOf(kLargeRows);
  if (g_best.size() == 4) {
    std::printf("ratio: grid first screen / raw query = %.2f\n", g_best["first/grid"] / g_best["first/raw"]);
    std::printf("ratio: grid last screen / raw query = %.2f\n", g_best["last/grid"] / g_best["last/raw"]);
  }
  std::printf("ratio: grid memory MB / 64 MB = %.2f\n", megabytes / 64.0);
  std::printf("ratio: grid memory 4M / 1M rows = %.2f\n", largeMegabytes / megabytes);
  return 0;
}
