// Adding a period between two others, and deleting one, on a model whose tblTDATA holds 500,000
// rows of 30 years, against the floor of the raw work of one rebuild of tblTDATA made with the
// SQLite C API on an identical copy: CREATE TABLE with the new field list, INSERT ... SELECT of
// the rows, DROP, ALTER TABLE ... RENAME and the same indexes, in one transaction. Every iteration
// is rolled back. Prints the times and
//   ratio: add periods / INSERT ... SELECT floor = <value>
//   ratio: delete periods / INSERT ... SELECT floor = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_size.h"
#include "best_time.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"

namespace {

namespace fs = std::filesystem;

const long kRows = bench::Size(500'000, 1'000);

// 2000, 2002, ..., 2058.
std::vector<int> Years() {
  std::vector<int> years;
  for (int year = 2000; years.size() < 30; year += 2) years.push_back(year);
  return years;
}

void Build(dao::Database& db) {
  database::AppendPeriodColumns(db, Years(), {2000});
  std::string columns, values;
  for (int year : Years()) {
    columns += ", T" + std::to_string(year);
    values += ", i * 0.5 + " + std::to_string(year - 2000);
  }
  db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) +
             ") INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter" + columns +
             ") SELECT 'REGION1', 'I' || i, 'BASE', 'COM_PROJ'" + values + " FROM n");
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", error ? error : "failed");
    std::abort();
  }
}

std::vector<std::string> Texts(sqlite3* db, const std::string& sql) {
  std::vector<std::string> texts;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return texts;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) std::abort();
  return text.replace(at, from.size(), to);
}

// Where the definition of `column` begins in a CREATE TABLE text, whichever quotes its name has
// (a column added by ALTER TABLE keeps the quotes it was added with).
size_t ColumnAt(const std::string& create, const std::string& column) {
  for (const std::string& quoted : {'"' + column + '"', '`' + column + '`', '[' + column + ']'})
    if (const size_t at = create.find(quoted); at != std::string::npos) return at;
  std::fprintf(stderr, "no column %s in: %s\n", column.c_str(), create.c_str());
  std::abort();
}

// The CREATE TABLE text with a Double column `column` before `before`.
std::string WithColumn(std::string create, const std::string& column, const std::string& before) {
  return create.insert(ColumnAt(create, before), '"' + column + "\" DOUBLE, ");
}

// The CREATE TABLE text without the definition of `column`, which is not the last.
std::string WithoutColumn(std::string create, const std::string& column) {
  const size_t at = ColumnAt(create, column);
  const size_t next = create.find_first_not_of(" \n", create.find(',', at) + 1);
  return create.erase(at, next - at);
}

// One rebuild of tblTDATA from its own CREATE text with `edit` applied, rolled back.
template <class Edit>
void RebuildFloor(sqlite3* db, Edit edit, const std::string& copiedColumns) {
  const std::string create = Texts(db, "SELECT sql FROM sqlite_master WHERE name = 'tblTDATA'").at(0);
  const std::vector<std::string> indexes =
      Texts(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tblTDATA' AND sql IS NOT NULL");
  Exec(db, "BEGIN");
  Exec(db, edit(Replaced(create, "CREATE TABLE \"tblTDATA\"", "CREATE TABLE \"floor_new\"")));
  Exec(db, "INSERT INTO floor_new (" + copiedColumns + ") SELECT " + copiedColumns + " FROM tblTDATA");
  Exec(db, "DROP TABLE tblTDATA");
  Exec(db, "ALTER TABLE floor_new RENAME TO tblTDATA");
  for (const std::string& index : indexes) Exec(db, index);
  Exec(db, "ROLLBACK");
}

std::string ColumnList(sqlite3* db, const std::string& without) {
  std::string list = "rowid";
  for (const std::string& name : Texts(db, "SELECT name FROM pragma_table_info('tblTDATA') ORDER BY cid"))
    if (name != without) list += ", \"" + name + "\"";
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-periods-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path model = folder / "Model.mdb", floorModel = folder / "Floor.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  Build(*dao::Database::Open(model.string()));
  fs::copy_file(model, floorModel);
  std::unique_ptr<dao::Database> db = dao::Database::Open(model.string());
  sqlite3* floor = nullptr;
  sqlite3_open(floorModel.c_str(), &floor);
  const std::string allColumns = ColumnList(floor, "");
  const std::string keptColumns = ColumnList(floor, "T2030");

  benchmark::RegisterBenchmark("add/insert-select floor", [&](benchmark::State& s) {
    bench::RecordBest(s, "add floor", [&] {
      RebuildFloor(floor, [](const std::string& sql) { return WithColumn(sql, "T2001", "T2002"); }, allColumns);
    });
  })->Iterations(3);
  benchmark::RegisterBenchmark("add/periods", [&](benchmark::State& s) {
    bench::RecordBest(s, "add", [&] {
      dao::TransactionGuard undone(*db);
      if (!database::AddPeriodColumns(*db, {2001}, {}, dao::FieldType::Single, nullptr)) std::abort();
    });
  })->Iterations(3);
  benchmark::RegisterBenchmark("delete/insert-select floor", [&](benchmark::State& s) {
    bench::RecordBest(s, "delete floor", [&] {
      RebuildFloor(floor, [](const std::string& sql) { return WithoutColumn(sql, "T2030"); }, keptColumns);
    });
  })->Iterations(3);
  benchmark::RegisterBenchmark("delete/periods", [&](benchmark::State& s) {
    bench::RecordBest(s, "delete", [&] {
      dao::TransactionGuard undone(*db);
      if (!database::DeletePeriodColumns(*db, {2030}, {}, nullptr)) std::abort();
    });
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::map<std::string, double>& best = bench::BestTimes();
  if (best.size() == 4) {
    std::printf("add periods: %.3f s (floor %.3f s), delete periods: %.3f s (floor %.3f s)\n", best["add"],
                best["add floor"], best["delete"], best["delete floor"]);
    bench::PrintRatio("add periods / INSERT ... SELECT floor", "add", "add floor");
    bench::PrintRatio("delete periods / INSERT ... SELECT floor", "delete", "delete floor");
  }
  sqlite3_close(floor);
  db.reset();
  fs::remove_all(folder);
  return 0;
}
