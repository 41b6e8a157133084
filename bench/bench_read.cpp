// Reading through the database layer beside the same work done with the SQLite C API in the same
// run: 1,000,000 rows through a forward-only reader and through a dynaset, and 100,000 random
// Seeks on a table recordset. Prints one "ratio: ..." line per comparison (layer time / raw time).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "bench_size.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "best_time.h"

namespace {

// Build fills one table, and g_db stays open on it for all five measurements; the raw functions
// borrow the layer's own connection through Handle(), so both sides read the same file under the
// same settings. Each function adds up what it fetches, which makes it touch every selected value,
// and a raw function and its layer counterparts do the same sums. main registers them under names,
// and the ratios are looked up by those names after the run.
const int kRows = static_cast<int>(bench::Size(1'000'000, 4'000));
const int kSeeks = kRows / 10;
const int kItems = kRows / 4;  // four parameters per item
const char* kParameters[] = {"ACT_BND", "NCAP_COST", "FIXOM", "VAROM"};
// The four texts come first and the four doubles after them; the read loops depend on this split
// at column 4.
const char* kSelect = "SELECT Region, Item1, ScenarioName, Parameter, T2005, T2010, T2015, T2020 FROM tblTDATA";

std::unique_ptr<dao::Database> g_db;

std::string ItemName(int i) { return "PRC" + std::to_string(i); }

// Row i gets item i / 4 and parameter i % 4, so no two rows share a primary key. Row 7 is REG1,
// PRC1, BASE, VAROM with the values 3.5, 4.5, 5.5 and 6.5.
void Build(const std::string& path) {
  g_db = dao::Database::Create(path);
  g_db->Execute(
      "CREATE TABLE tblTDATA (Region VARCHAR(16) COLLATE NOCASE NOT NULL, Item1 VARCHAR(24) COLLATE NOCASE NOT NULL, "
      "ScenarioName VARCHAR(12) COLLATE NOCASE NOT NULL, Parameter VARCHAR(20) COLLATE NOCASE NOT NULL, "
      "T2005 DOUBLE, T2010 DOUBLE, T2015 DOUBLE, T2020 DOUBLE, "
      "PRIMARY KEY (Region, Item1, ScenarioName, Parameter))");
  // One transaction spans all the inserts, which spares a commit per row.
  dao::TransactionGuard guard(*g_db);
  auto insert = g_db->Prepare("INSERT INTO tblTDATA VALUES (?, ?, 'BASE', ?, ?, ?, ?, ?)");
  for (int i = 0; i < kRows; ++i) {
    insert.BindText(1, i % 2 ? "REG1" : "REG2");
    insert.BindText(2, ItemName(i / 4));
    insert.BindText(3, kParameters[i % 4]);
    // The scenario is a literal in the SQL, so the years start at parameter 4, not 5.
    for (int y = 0; y < 4; ++y) insert.BindDouble(4 + y, i * 0.5 + y);
    insert.Run();
  }
  guard.Commit();
}

double RawRead() {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(g_db->Handle(), kSelect, -1, &stmt, nullptr);
  double sum = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // The comparison adds 1 for each text that is not null, and these columns are all NOT NULL;
    // the layer's functions add a plain 1 to match.
    for (int c = 0; c < 4; ++c) sum += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
    for (int c = 4; c < 8; ++c) sum += sqlite3_column_double(stmt, c);
  }
  sqlite3_finalize(stmt);
  return sum;
}

double LayerRead() {
  double sum = 0;
  for (auto r = g_db->OpenReader(kSelect); r.Next();) {
    for (int c = 0; c < 4; ++c) sum += r.GetText(c).size() + 1;
    for (int c = 4; c < 8; ++c) sum += r.GetDouble(c);
  }
  return sum;
}

double LayerDynaset() {
  double sum = 0;
  auto rs = g_db->OpenDynaset(kSelect);
  // The end is tested before the first row is read, so an empty result gives 0.
  for (; !rs.Eof(); rs.MoveNext()) {
    for (int c = 0; c < 4; ++c) sum += rs.Get(c).ToText().size() + 1;
    for (int c = 4; c < 8; ++c) sum += rs.Get(c).ToDouble();
  }
  return sum;
}

// Returns row numbers from 0 to kRows - 1, with repeats possible. The fixed seed gives the raw and
// the layer seeks the same keys in the same order.
std::vector<int> RandomItems() {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> pick(0, kRows - 1);
  std::vector<int> rows(kSeeks);
  for (int& r : rows) r = pick(random);
  return rows;
}

double RawSeeks() {
  // Drawn on the first call only, so later iterations spend no time on it.
  static const std::vector<int> rows = RandomItems();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(g_db->Handle(),
                     "SELECT rowid, * FROM tblTDATA WHERE Region = ? AND Item1 = ? AND ScenarioName = ? "
                     "AND Parameter = ? LIMIT 1",
                     -1, &stmt, nullptr);
  double sum = 0;
  for (int i : rows) {
    const std::string item = ItemName(i / 4);
    // The keys are in lower case while the table holds REG1 and BASE; they match through the
    // columns' NOCASE collation. SQLITE_TRANSIENT makes SQLite take its own copy of each text.
    sqlite3_bind_text(stmt, 1, i % 2 ? "reg1" : "reg2", -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, item.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 3, "base", -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 4, kParameters[i % 4], -1, SQLITE_TRANSIENT);
    // The leading rowid shifts the columns by one: 5 is T2005 and 2 is Item1, which the layer's
    // version reads as 4 and 1.
    if (sqlite3_step(stmt) == SQLITE_ROW) sum += sqlite3_column_double(stmt, 5) + sqlite3_column_bytes(stmt, 2);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  return sum;
}

double LayerSeeks() {
  static const std::vector<int> rows = RandomItems();
  auto rs = g_db->OpenTable("tblTDATA");
  double sum = 0;
  for (int i : rows) {
    // The values are given in the order of the primary key's columns.
    rs.Seek("=", {dao::Value(i % 2 ? "reg1" : "reg2"), dao::Value(ItemName(i / 4)), dao::Value("base"),
                  dao::Value(kParameters[i % 4])});
    if (!rs.NoMatch()) sum += rs.Get(4).ToDouble() + rs.Get(1).ToText().size();
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  // The process id keeps runs at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("zorvel-bench-read-" + std::to_string(getpid()) + ".mdb");
  Build(path.string());
  benchmark::RegisterBenchmark("read/raw", [](benchmark::State& s) { bench::RecordBest(s, "read/raw", RawRead); })->Iterations(3);
  benchmark::RegisterBenchmark("read/reader", [](benchmark::State& s) { bench::RecordBest(s, "read/reader", LayerRead); })->Iterations(3);
  benchmark::RegisterBenchmark("read/dynaset", [](benchmark::State& s) { bench::RecordBest(s, "read/dynaset", LayerDynaset); })->Iterations(3);
  benchmark::RegisterBenchmark("seek/raw", [](benchmark::State& s) { bench::RecordBest(s, "seek/raw", RawSeeks); })->Iterations(3);
  benchmark::RegisterBenchmark("seek/table", [](benchmark::State& s) { bench::RecordBest(s, "seek/table", LayerSeeks); })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // With a benchmark filter fewer than five times may exist, and then no ratio is printed.
  if (bench::BestTimes().size() == 5) {
    bench::PrintRatio("forward-only reader / raw SQLite, 1,000,000 rows", "read/reader", "read/raw");
    bench::PrintRatio("dynaset / raw SQLite, 1,000,000 rows", "read/dynaset", "read/raw");
    bench::PrintRatio("table Seek / raw SQLite, 100,000 random keys", "seek/table", "seek/raw");
  }
  // The database object is released before its file is removed.
  g_db.reset();
  std::filesystem::remove(path);
  return 0;
}
