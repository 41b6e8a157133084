// Inserting time-series data rows: the layer's prepared, bound insert inside one transaction
// against the same insert made with the SQLite C API alone (one prepared statement, one
// transaction, bound values), and against the sqlite3 command line's .import of the same rows as
// CSV into the same table.
//
// A row is shaped like a row of tblTData: four key texts, six item texts and 30 year columns.
// ZORVEL_BENCH_ROWS sets the number of rows (default 1,000,000). Prints each side's best time of
// three and
//   ratio: layer insert / raw prepared insert = <value>
//   ratio: layer insert / sqlite3 .import = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench_size.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace {

namespace fs = std::filesystem;

// Each of the three benchmarks builds an empty tblTData in its own file under one temporary
// directory before every iteration, times only the load, and then counts the rows that reached the
// file. RowMaker computes each value from the row number, so all sides load the same data without
// holding it in memory. The column order of BenchTable, RowMaker and InsertSql has to agree, since
// values are matched to columns by position alone. KeepBest leaves each side's best time in a
// global, from which main prints the ratios once the benchmarks have run and the directory is
// gone.
constexpr int kYears = 30;
constexpr int kTexts = 10;

// The variable's number wins when it is set; otherwise 1,000 rows are used if
// ZORVEL_BENCH_SMALLEST is set, and 1,000,000 if not.
long long Rows() { return bench::Size("ZORVEL_BENCH_ROWS", 1'000'000, 1'000); }

// The directory is made on the first call and the same path is returned from then on. mkdtemp
// overwrites the six X's in place, which is why it gets the string's own buffer.
fs::path WorkDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "zorvel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return fs::path(pattern);
  }();
  return dir;
}

// The texts of row i: scenario, region, parameter, time slice, then six items.
struct RowMaker {
  std::vector<std::string> scenarios{"BASE", "POLICY1", "POLICY2"};
  std::vector<std::string> regions, parameters, items;
  RowMaker() {
    for (int r = 0; r < 12; ++r) regions.push_back("REG" + std::to_string(r));
    for (int p = 0; p < 40; ++p) parameters.push_back("PARAM_" + std::to_string(p));
    for (int k = 0; k < 5000; ++k) items.push_back("ITEM" + std::to_string(k));
  }
  // Row 1 gives POLICY1, REG1, PARAM_1, ANNUAL, then ITEM11 and ITEM12 from (1 * 7 + col) % 5000
  // for columns 4 and 5, and "-" for columns 6 to 9. The reference points into the maker or a
  // static string, so it stays valid while the maker lives; the raw insert relies on this to bind
  // without copying.
  const std::string& Text(long long i, int col) const {
    static const std::string slice = "ANNUAL", none = "-";
    switch (col) {
      case 0: return scenarios[static_cast<size_t>(i % 3)];
      case 1: return regions[static_cast<size_t>(i % 12)];
      case 2: return parameters[static_cast<size_t>(i % 40)];
      case 3: return slice;
      default: return col - 4 < 2 ? items[static_cast<size_t>((i * 7 + col) % 5000)] : none;
    }
  }
  // Values are multiples of 0.5, from 0 up to 528.5 (i % 1000 = 999, y = 29), so one decimal in
  // the CSV writes them exactly.
  static double Year(long long i, int y) { return static_cast<double>(i % 1000) * 0.5 + y; }
};

dao::FieldDef Field(const std::string& name, dao::FieldType type, int size = 255) {
  dao::FieldDef f;
  f.name = name;
  f.type = type;
  f.size = size;
  return f;
}

// Makes 40 columns: four keys, six items and the years T2010 to T2068 in steps of two.
dao::TableDef BenchTable() {
  dao::TableDef def;
  def.name = "tblTData";
  const char* keys[] = {"ScenarioName", "Region", "Parameter", "TimeSlice"};
  for (const char* k : keys) def.fields.push_back(Field(k, dao::FieldType::Text, 24));
  for (int i = 1; i <= 6; ++i) def.fields.push_back(Field("Item" + std::to_string(i), dao::FieldType::Text, 24));
  for (int y = 0; y < kYears; ++y) def.fields.push_back(Field("T" + std::to_string(2010 + 2 * y), dao::FieldType::Double));
  return def;
}

// The journal goes with the database file, because SQLite could take one left from an earlier
// iteration as belonging to the new file and roll it back. Removing a file that does not exist is
// no error here.
std::string NewDatabase(const std::string& name) {
  const std::string path = (WorkDir() / name).string();
  fs::remove(path);
  fs::remove(path + "-journal");
  auto db = dao::Database::Create(path);
  db->CreateTable(BenchTable());
  return path;
}

// Written once and reused by later iterations. It has no header line, as .import into an existing
// table loads the first line as data too. The texts hold no commas or quotes, so nothing needs
// quoting.
const std::string& CsvFile() {
  static const std::string path = [] {
    const std::string file = (WorkDir() / "rows.csv").string();
    const RowMaker maker;
    std::ofstream out(file, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    out.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    char num[32];
    for (long long i = 0; i < Rows(); ++i) {
      for (int c = 0; c < kTexts; ++c) out << maker.Text(i, c) << ',';
      for (int y = 0; y < kYears; ++y) {
        std::snprintf(num, sizeof num, "%.1f", RowMaker::Year(i, y));
        out << num << (y + 1 < kYears ? ',' : '\n');
      }
    }
    return file;
  }();
  return path;
}

// Seconds, the best of each side's iterations.
double g_layerSeconds = 0, g_rawSeconds = 0, g_importSeconds = 0;

// A best of 0 means that no time is kept yet: times of 2.0, 1.8 and 1.9 s leave 1.8. The time is
// also handed to the library, since the benchmarks run with manual timing.
void KeepBest(benchmark::State& state, double& best, double seconds) {
  state.SetIterationTime(seconds);
  best = best > 0 ? std::min(best, seconds) : seconds;
}

// One placeholder stands in the opening text and the loop adds 39, which makes the 40 that the
// table needs without a column list.
std::string InsertSql() {
  std::string sql = "INSERT INTO tblTData VALUES (?";
  for (int c = 1; c < kTexts + kYears; ++c) sql += ",?";
  return sql + ")";
}

// Opens the file afresh, so it counts what was committed. It is called after the clock has
// stopped.
void CheckRowCount(benchmark::State& state, const std::string& path) {
  if (dao::Database::Open(path)->Scalar("SELECT count(*) FROM tblTData").ToLong() != Rows())
    state.SkipWithError("row count differs");
}

void BM_LayerInsert(benchmark::State& state) {
  const RowMaker maker;
  for (auto _ : state) {
    const std::string path = NewDatabase("layer.mdb");
    auto db = dao::Database::Open(path, dao::OpenMode::Exclusive);
    const std::string sql = InsertSql();
    // Creating and opening the database stay outside the time; preparing, inserting, committing
    // and closing are inside it, as on the raw side.
    const auto start = std::chrono::steady_clock::now();
    db->BeginTrans();
    {
      auto insert = db->Prepare(sql);
      for (long long i = 0; i < Rows(); ++i) {
        // Parameters count from 1: texts take 1 to 10 and years 11 to 40. Every parameter is bound
        // again for each row, so no value carries over from the row before.
        for (int c = 0; c < kTexts; ++c) insert.BindText(c + 1, maker.Text(i, c));
        for (int y = 0; y < kYears; ++y) insert.BindDouble(kTexts + y + 1, RowMaker::Year(i, y));
        insert.Run();
      }
    }  // a statement alive at Close would keep the connection (and its lock) open
    db->CommitTrans();
    db->Close();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    KeepBest(state, g_layerSeconds, seconds);
    CheckRowCount(state, path);
  }
  state.counters["rows"] = static_cast<double>(Rows());
}

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

// The same rows through the SQLite C API alone, on a connection with SQLite's own settings.
void BM_RawInsert(benchmark::State& state) {
  const RowMaker maker;
  for (auto _ : state) {
    const std::string path = NewDatabase("raw.mdb");
    // The open flags do not include creation, so NewDatabase must have made the file and its table
    // first.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const auto start = std::chrono::steady_clock::now();
    Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    sqlite3_prepare_v3(db, InsertSql().c_str(), -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    for (long long i = 0; i < Rows(); ++i) {
      for (int c = 0; c < kTexts; ++c) {
        const std::string& text = maker.Text(i, c);
        // SQLITE_STATIC makes SQLite use the text where it lies instead of copying it, so it must
        // stay unchanged until the step below has run.
        sqlite3_bind_text(insert, c + 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      for (int y = 0; y < kYears; ++y) sqlite3_bind_double(insert, kTexts + y + 1, RowMaker::Year(i, y));
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
      // A statement that has been stepped must be reset before its parameters can be bound again.
      sqlite3_reset(insert);
    }
    // Finalized before the close, because sqlite3_close refuses to close a connection that still
    // has statements.
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    KeepBest(state, g_rawSeconds, seconds);
    CheckRowCount(state, path);
  }
  state.counters["rows"] = static_cast<double>(Rows());
}

void BM_SqliteImport(benchmark::State& state) {
  // Fetched before the loop, so writing the CSV falls outside the measured time.
  const std::string& csv = CsvFile();
  for (auto _ : state) {
    const std::string path = NewDatabase("import.mdb");
    // The double quotes pass the whole .import command to sqlite3 as one argument; the single
    // quotes inside it are left for sqlite3 to read around the file name.
    const std::string command = "sqlite3 '" + path + "' \".import --csv '" + csv + "' tblTData\"";
    const auto start = std::chrono::steady_clock::now();
    // The measured time includes starting the shell and the sqlite3 process.
    const int rc = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    KeepBest(state, g_importSeconds, seconds);
    if (rc != 0) state.SkipWithError("sqlite3 .import failed");
    else CheckRowCount(state, path);
  }
  state.counters["rows"] = static_cast<double>(Rows());
}

// The iteration count is fixed at three, and manual time keeps the set-up and the row count out of
// the reported figures.
BENCHMARK(BM_LayerInsert)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsert)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteImport)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  // With an error code given, a failed removal does not throw and the results are still printed.
  fs::remove_all(WorkDir(), ec);
  std::printf("rows: %lld\n", Rows());
  std::printf("layer insert: %.3f s\n", g_layerSeconds);
  std::printf("raw prepared insert: %.3f s\n", g_rawSeconds);
  std::printf("sqlite3 .import: %.3f s\n", g_importSeconds);
  // A side that did not run, for example because of a benchmark filter, still has 0 seconds; its
  // ratio is then left out, which also avoids dividing by zero.
  if (g_layerSeconds > 0 && g_rawSeconds > 0)
    std::printf("ratio: layer insert / raw prepared insert = %.3f\n", g_layerSeconds / g_rawSeconds);
  if (g_layerSeconds > 0 && g_importSeconds > 0)
    std::printf("ratio: layer insert / sqlite3 .import = %.3f\n", g_layerSeconds / g_importSeconds);
  return 0;
}
