// The import of a second-new-format workbook against the floor of reading it and inserting what the
// import wrote.
//
// scengen generates the workbook from a fixture model of two regions and ten years: its
// commodities and processes declared on the declaration sheets and named by about 100,000 data
// rows of "CommData" and "ProcData" sheets of about 20 data columns each (ZORVEL_BENCH_ITEMS
// commodities and as many processes, default 41,700; ZORVEL_BENCH_SEED, default 1). The import runs
// into a fresh copy of the fixture; the floor reads every sheet's used range with the workbook
// reader and inserts the rows the import wrote (collected untimed after the first import) with one
// prepared INSERT per table in one transaction into empty tables of the same schema. Prints the
// times and
//   ratio: V2 workbook import / read + insert floor = <value>
// The build and source folders come from ZORVEL_BUILD_DIR and ZORVEL_SOURCE_DIR, as for the tests.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "best_time.h"
#include "core/model_family.h"
#include "core/program_state.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "platform/folders/program_folders.h"
#include "platform/settings/user_settings.h"
#include "platform/workbook/workbook.h"
#include "scengen/generator.h"
#include "scengen/model_facts.h"
#include "session/close_database.h"
#include "session/open_database.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "xchg/answers_prompt.h"
#include "xchg/quiet_port.h"

namespace {

namespace fs = std::filesystem;

const char* const kTables[] = {"tblITEMS", "tblSETS", "tblITEMSUNITS", "tblItemsComments", "tblTDATA", "tblTIDDATA"};

long EnvNumber(const char* name, long fallback) {
  const char* env = std::getenv(name);
  return env && *env ? std::atol(env) : fallback;
}

// A cell of a row the import wrote, as SQLite stored it.
struct Cell {
  int type = SQLITE_NULL;
  long long integer = 0;
  double real = 0;
  std::string text;
};

struct TableRows {
  std::string create;                // the table's CREATE statement
  std::vector<std::string> indexes;  // its CREATE INDEX statements
  int columns = 0;
  std::vector<std::vector<Cell>> rows;
};

struct Setup {
  testsupport::TempDir folder;
  std::string model, book;
  std::map<std::string, long long> lastRowid;  // per table, in the fixture before the import
  std::map<std::string, TableRows> written;    // per table, the rows the import added
  long dataRows = 0;
};

Setup* g_setup = nullptr;

sqlite3* OpenRaw(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot open " + path);
  return db;
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string text = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(text + " [" + sql + "]");
  }
}

template <typename Row>
void EachRow(sqlite3* db, const std::string& sql, Row row) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
  sqlite3_finalize(stmt);
}

std::string Text(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The fixture: two regions, ten years, the target scenario; and the workbook generated from it.
void Prepare(Setup& setup) {
  testsupport::FixtureOptions options;
  options.years = {2005, 2010, 2015, 2020, 2025, 2030, 2035, 2040, 2045, 2050};
  testsupport::ModelFixture fixture(options);
  fixture.Region("REGION2").Scenario("BENCH");
  scengen::Options generate;
  generate.workbook = "v2";
  generate.items = static_cast<int>(EnvNumber("ZORVEL_BENCH_ITEMS", 41700));
  generate.columns = 20;
  generate.seed = static_cast<std::uint64_t>(EnvNumber("ZORVEL_BENCH_SEED", 1));
  generate.regions = {"REGION1", "REGION2"};
  const scengen::Output output = scengen::Generate(scengen::ModelFacts::Read(fixture.Db()), generate);
  if (!output.error.empty()) throw std::runtime_error(output.error);
  fixture.Close();
  setup.model = setup.folder.File("fixture.mdb");
  fs::copy_file(fixture.Path(), setup.model);
  setup.book = setup.folder.File("v2.xlsx");
  if (const std::string error = scengen::WriteWorkbook(setup.book, output.sheets); !error.empty())
    throw std::runtime_error(error);
  for (const scengen::GeneratedSheet& sheet : output.sheets)
    if (sheet.name == "CommData" || sheet.name == "ProcData")
      for (std::size_t r = 7; r < sheet.rows.size(); ++r)
        setup.dataRows += !sheet.rows[r].empty() && !sheet.rows[r][0].starts_with("*");
  sqlite3* db = OpenRaw(setup.model);
  for (const char* table : kTables) {
    EachRow(db, std::string("SELECT coalesce(max(rowid), 0) FROM ") + table,
            [&](sqlite3_stmt* stmt) { setup.lastRowid[table] = sqlite3_column_int64(stmt, 0); });
    TableRows& rows = setup.written[table];
    EachRow(db, "SELECT type, sql FROM sqlite_master WHERE tbl_name = '" + std::string(table) + "' AND sql IS NOT NULL",
            [&](sqlite3_stmt* stmt) { (Text(stmt, 0) == "table" ? rows.create : rows.indexes.emplace_back()) = Text(stmt, 1); });
  }
  sqlite3_close(db);
}

// Imports the workbook into a fresh copy of the fixture, timing the import alone; returns the copy.
std::string ImportOnce(double& seconds) {
  const fs::path work = g_setup->folder.Path() / "work";
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string path = (work / "import.mdb").string();
  fs::copy_file(g_setup->model, path);
  modMARKAL_TIMES::SetModelFamily(false);
  settings::UseFolder(work.string());
  fs::create_directories(folders::ProgramRoot());
  core::State().MinDatabaseVersion = "6.3";
  core::State().ModelDatabasePath = path;
  xchg::QuietPort home;
  session::OpenDatabase(home, path);
  if (!session::DatabaseIsOpen()) throw std::runtime_error("the fixture copy did not open");

  DataImport::ExcelImportOptions options;
  options.TargetScenario = "BENCH";
  options.SelectedRegions = {"REGION1", "REGION2"};
  options.LogPath = (work / "import.log").string();
  options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  const auto start = std::chrono::steady_clock::now();
  modNewImportExcel::ImportLookups lookups;
  lookups.OpenImportLookupRecordsets(core::ModelDatabase());
  const DataImport::ExcelImportResult result = DataImport::ImportExcelData(
      core::ModelDatabase(), g_setup->book, options, lookups, DataImport::StandardSheetReaders());
  lookups.CloseImportLookupRecordsets();
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  session::CloseDatabase(home);
  if (!result.Committed || result.ErrorCount != 0)
    throw std::runtime_error("the import did not commit cleanly: " + result.Outcome + ", " +
                             std::to_string(result.ErrorCount) + " errors; see " + options.LogPath);
  std::printf("import: %ld good, %ld errors\n", result.ImportCount, result.ErrorCount);
  return path;
}

// The rows the import added, per table, read back from the imported copy.
void CollectWritten(const std::string& imported) {
  sqlite3* db = OpenRaw(imported);
  for (const char* table : kTables) {
    TableRows& rows = g_setup->written[table];
    EachRow(db, std::string("SELECT * FROM ") + table + " WHERE rowid > " + std::to_string(g_setup->lastRowid[table]),
            [&](sqlite3_stmt* stmt) {
              rows.columns = sqlite3_column_count(stmt);
              std::vector<Cell>& row = rows.rows.emplace_back(static_cast<std::size_t>(rows.columns));
              for (int c = 0; c < rows.columns; ++c) {
                Cell& cell = row[static_cast<std::size_t>(c)];
                cell.type = sqlite3_column_type(stmt, c);
                if (cell.type == SQLITE_INTEGER) cell.integer = sqlite3_column_int64(stmt, c);
                else if (cell.type == SQLITE_FLOAT) cell.real = sqlite3_column_double(stmt, c);
                else if (cell.type != SQLITE_NULL) cell.text = Text(stmt, c);
              }
            });
    std::printf("written: %s %zu rows\n", table, rows.rows.size());
  }
  sqlite3_close(db);
}

void Import() {
  double seconds = 0;
  const std::string imported = ImportOnce(seconds);
  if (g_setup->written.at("tblTDATA").rows.empty()) CollectWritten(imported);
  double& best = bench::BestTimes()["import"];
  best = best == 0 ? seconds : std::min(best, seconds);
}

// Every sheet's used range read, then the written rows inserted into empty tables of the schema.
void Floor() {
  const fs::path path = g_setup->folder.Path() / "floor.db";
  fs::remove(path);
  sqlite3* db = OpenRaw(path.string());
  for (const auto& [table, rows] : g_setup->written) {
    Exec(db, rows.create);
    for (const std::string& index : rows.indexes) Exec(db, index);
  }
  const auto start = std::chrono::steady_clock::now();
  auto book = workbook::Open(g_setup->book);
  long cells = 0;
  for (int s = 0; s < static_cast<int>(book->Sheets().size()); ++s) {
    const workbook::Sheet sheet = book->ReadSheet(s);
    cells += static_cast<long>(sheet.Rows()) * sheet.Columns();
  }
  benchmark::DoNotOptimize(cells);
  Exec(db, "BEGIN");
  for (const auto& [table, rows] : g_setup->written) {
    if (rows.rows.empty()) continue;
    std::string marks = "?";
    for (int c = 1; c < rows.columns; ++c) marks += ", ?";
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES (" + marks + ")").c_str(), -1, &insert, nullptr);
    for (const std::vector<Cell>& row : rows.rows) {
      for (int c = 0; c < rows.columns; ++c) {
        const Cell& cell = row[static_cast<std::size_t>(c)];
        if (cell.type == SQLITE_INTEGER) sqlite3_bind_int64(insert, c + 1, cell.integer);
        else if (cell.type == SQLITE_FLOAT) sqlite3_bind_double(insert, c + 1, cell.real);
        else if (cell.type == SQLITE_NULL) sqlite3_bind_null(insert, c + 1);
        else sqlite3_bind_text(insert, c + 1, cell.text.data(), static_cast<int>(cell.text.size()), SQLITE_STATIC);
      }
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
  }
  Exec(db, "COMMIT");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_close(db);
  double& best = bench::BestTimes()["floor"];
  best = best == 0 ? seconds : std::min(best, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  xchg::AnswersPrompt prompt;  // a question of the open or the import is answered "no" and shown
  ui::SetCurrentPrompt(&prompt);
  Setup setup;
  g_setup = &setup;
  Prepare(setup);
  std::printf("workbook: %ld data rows\n", setup.dataRows);
  benchmark::RegisterBenchmark("import", [](benchmark::State& s) {
    for (auto _ : s) Import();
  })->Iterations(2);
  benchmark::RegisterBenchmark("floor", [](benchmark::State& s) {
    for (auto _ : s) Floor();
  })->Iterations(2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("V2 workbook import: %.3f s, read + insert floor: %.3f s\n", bench::BestTimes()["import"],
              bench::BestTimes()["floor"]);
  bench::PrintRatio("V2 workbook import / read + insert floor", "import", "floor");
  for (const std::string& line : prompt.DialogLines()) std::printf("%s\n", line.c_str());
  ui::SetCurrentPrompt(nullptr);
  return 0;
}
