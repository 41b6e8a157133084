// The results import against the sqlite3 command line's .import of the same rows.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with the results years 2010, 2020 and 2030.
// zotgen writes a results file of ZORVEL_BENCH_LINES lines (default 1,000,000) with its mapping and
// case rows; the import reads it into the empty results tables of a model database and its rows
// are checked against the manifest. Those rows are then written out as CSV (untimed), the tables
// emptied, and sqlite3 loads the CSV into the same tables (same keys, indexes and foreign keys on).
// Prints both times and
//   ratio: results import / sqlite3 .import = <value>     (target: at most 1.5)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "bench_size.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "runs/results_import.h"
#include "platform/folders/program_folders.h"
#include "zotgen/zotgen.h"

namespace {

namespace fs = std::filesystem;

const modRunModelUtils::MilestoneYearList kYears = {"201020052015", "202020162025", "203020262035", "990100000000"};

std::string Lines() { return std::to_string(bench::Size("ZORVEL_BENCH_LINES", 1'000'000, 1'000)); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Work {
  fs::path folder;
  zotgen::Output generated;
  std::string model;
};

Work& Prepared() {
  static Work work = [] {
    Work w;
    std::string pattern = (fs::temp_directory_path() / "zorvel-bench-results-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    w.folder = pattern;
    w.generated = zotgen::Generate(zotgen::ParseOptions({"--case", "C1", "--lines", Lines(), "--items", "400",
                                                         "--regions", "8", "--numargs", "1:5", "--ts-params", "12",
                                                         "--tid-params", "6", "--global-frac", "0.05", "--out",
                                                         w.folder.string()}));
    w.model = (w.folder / "Model.mdb").string();
    fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", w.model);
    auto db = dao::Database::Open(w.model);
    database::AppendPeriodColumns(*db, {2010, 2020, 2030}, {2010, 2020, 2030});
    db->Execute(ReadFile(w.generated.mappingSql));
    db->Execute(ReadFile(w.generated.caseSql));
    return w;
  }();
  return work;
}

double ManifestNumber(const std::string& key) {
  const std::string manifest = ReadFile(Prepared().generated.manifest);
  std::smatch match;
  if (!std::regex_search(manifest, match, std::regex("\"" + key + "\": ([-+.0-9e]+)"))) return -1;
  return std::stod(match[1]);
}

long long ResultRows(dao::Database& db) {
  return db.Scalar("SELECT (SELECT count(*) FROM tblTRESULTS) + (SELECT count(*) FROM tblTIDRESULTS)").ToLong();
}

// The rows of the table as CSV, numbers written so that they read back the same.
void WriteCsv(dao::Database& db, const std::string& table, const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  dao::Reader rows = db.OpenReader("SELECT * FROM " + table);
  char number[40];
  while (rows.Next())
    for (int c = 0; c < rows.FieldCount(); ++c) {
      if (c >= 10) {
        std::snprintf(number, sizeof number, "%.17g", rows.GetDouble(c));
        out << number;
      } else {
        out << rows.GetText(c);
      }
      out << (c + 1 < rows.FieldCount() ? ',' : '\n');
    }
}

double g_importSeconds = 0, g_sqliteSeconds = 0;

void BM_ResultsImport(benchmark::State& state) {
  Work& work = Prepared();
  for (auto _ : state) {
    auto db = dao::Database::Open(work.model);
    db->Execute("DELETE FROM tblTRESULTS; DELETE FROM tblTIDRESULTS");
    const auto start = std::chrono::steady_clock::now();
    const runs::ImportOutcome outcome =
        runs::ImportResults(*db, work.generated.resultsFile.string(), runs::ImportTarget{"C1", {}}, kYears, nullptr);
    g_importSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(g_importSeconds);
    if (outcome.imported != static_cast<long long>(ManifestNumber("accepted")) ||
        ResultRows(*db) != outcome.imported)
      state.SkipWithError("the import differs from the manifest");
  }
}

void BM_SqliteImport(benchmark::State& state) {
  Work& work = Prepared();
  const fs::path timeSeries = work.folder / "tresults.csv", timeIndependent = work.folder / "tidresults.csv";
  long long rows = 0;
  {
    auto db = dao::Database::Open(work.model);
    WriteCsv(*db, "tblTRESULTS", timeSeries);
    WriteCsv(*db, "tblTIDRESULTS", timeIndependent);
    rows = ResultRows(*db);
    db->Execute("DELETE FROM tblTRESULTS; DELETE FROM tblTIDRESULTS");
  }
  for (auto _ : state) {
    const std::string command = "sqlite3 '" + work.model + "' 'PRAGMA foreign_keys=ON' \".import --csv '" +
                                timeSeries.string() + "' tblTRESULTS\" \".import --csv '" + timeIndependent.string() +
                                "' tblTIDRESULTS\"";
    const auto start = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    g_sqliteSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(g_sqliteSeconds);
    auto db = dao::Database::Open(work.model);
    if (rc != 0 || ResultRows(*db) != rows) state.SkipWithError("sqlite3 .import failed");
  }
}

BENCHMARK(BM_ResultsImport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteImport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Prepared().folder, ec);
  std::printf("lines: %s\n", Lines().c_str());
  std::printf("results import: %.3f s\n", g_importSeconds);
  std::printf("sqlite3 .import: %.3f s\n", g_sqliteSeconds);
  if (g_importSeconds > 0 && g_sqliteSeconds > 0)
    std::printf("ratio: results import / sqlite3 .import = %.3f\n", g_importSeconds / g_sqliteSeconds);
  return 0;
}
