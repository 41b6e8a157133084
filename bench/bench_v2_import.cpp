// The import of a second-new-format workbook against the floor of reading it and inserting what the
// import wrote.
//
// scengen generates the workbook from a fixture model of two regions and ten years: its
// commodities and processes declared on the declaration sheets and named by about 100,000 data
// rows of "CommData" and "ProcData" sheets of about 20 data columns each (ZORVEL_BENCH_ITEMS
// commodities and as many processes, default 41,700; ZORVEL_BENCH_SEED, default 1). The import runs
// into a fresh copy of the fixture; the floor reads every sheet's used range with the workbook
// reader and inserts the rows the import wrote (collected untimed after the first import) with one
// prepared INSERT per table in one transaction into empty tables of the same schema. The two take
// turns, the best of three tries each. Prints the times and
//   ratio: V2 workbook import / read + insert floor = <value>
// The build and source folders are those of the build it was built in (bench/build_folders.cpp).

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

#include "bench_size.h"
#include "best_time.h"
#include "core/settings.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "platform/workbook/workbook.h"
#include "program_model.h"
#include "scengen/generator.h"
#include "scengen/model_facts.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "written_rows.h"
#include "xchg/answers_prompt.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  xchg::AnswersPrompt prompt;  // a question of the open or the import is answered "no" and shown
  testsupport::TempDir folder;
  std::string model, book;
  bench::WrittenRows written;
  long dataRows = 0;
};

Setup* g_setup = nullptr;

// The fixture: two regions, ten years, the target scenario; and the workbook generated from it.
void Prepare(Setup& setup) {
  testsupport::FixtureOptions options;
  options.years = {2005, 2010, 2015, 2020, 2025, 2030, 2035, 2040, 2045, 2050};
  testsupport::ModelFixture fixture(options);
  fixture.Region("REGION2").Scenario("BENCH");
  scengen::Options generate;
  generate.workbook = "v2";
  generate.items = static_cast<int>(bench::Size("ZORVEL_BENCH_ITEMS", 41'700, 20));
  generate.columns = 20;
  generate.seed = static_cast<std::uint64_t>(bench::Size("ZORVEL_BENCH_SEED", 1, 1));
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
  setup.written.Mark(setup.model);
}

// Imports the workbook into a fresh copy of the fixture, timing the import alone; returns the copy.
std::string ImportOnce(double& seconds) {
  const fs::path work = g_setup->folder.Path() / "work";
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string path = (work / "import.mdb").string();
  fs::copy_file(g_setup->model, path);
  core::Settings settings;
  bench::ProgramModel opened(g_setup->prompt, path, work.string(), settings);

  DataImport::ExcelImportOptions options;
  options.TargetScenario = "BENCH";
  options.SelectedRegions = {"REGION1", "REGION2"};
  options.LogPath = (work / "import.log").string();
  options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  options.Family = settings.Family;
  const auto start = std::chrono::steady_clock::now();
  modNewImportExcel::ImportLookups lookups;
  lookups.OpenImportLookupRecordsets(opened.Db());
  const DataImport::ExcelImportResult result = DataImport::ImportExcelData(
      g_setup->prompt, *opened, g_setup->book, options, lookups, DataImport::StandardSheetReaders());
  lookups.CloseImportLookupRecordsets();
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  opened.Close();
  if (!result.Committed || result.ErrorCount != 0)
    throw std::runtime_error("the import did not commit cleanly: " + result.Outcome + ", " +
                             std::to_string(result.ErrorCount) + " errors; see " + options.LogPath);
  std::printf("import: %ld good, %ld errors\n", result.ImportCount, result.ErrorCount);
  return path;
}

void Import() {
  double seconds = 0;
  const std::string imported = ImportOnce(seconds);
  if (!g_setup->written.Collected()) g_setup->written.Collect(imported);
  std::printf("import try: %.3f s\n", seconds);
  double& best = bench::BestTimes()["import"];
  best = best == 0 ? seconds : std::min(best, seconds);
}

// Every sheet's used range read, then the written rows inserted into empty tables of the schema.
void Floor() {
  const fs::path path = g_setup->folder.Path() / "floor.db";
  fs::remove(path);
  sqlite3* db = g_setup->written.CreateEmptyTables(path.string());
  const auto start = std::chrono::steady_clock::now();
  auto book = workbook::Open(g_setup->book);
  long cells = 0;
  for (int s = 0; s < static_cast<int>(book->Sheets().size()); ++s) {
    const workbook::Sheet sheet = book->ReadSheet(s);
    cells += static_cast<long>(sheet.Rows()) * sheet.Columns();
  }
  benchmark::DoNotOptimize(cells);
  g_setup->written.Insert(db);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_close(db);
  std::printf("floor try: %.3f s\n", seconds);
  double& best = bench::BestTimes()["floor"];
  best = best == 0 ? seconds : std::min(best, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  Setup setup;
  g_setup = &setup;
  Prepare(setup);
  std::printf("workbook: %ld data rows\n", setup.dataRows);
  // The import and the floor take turns, so that both meet the machine in the same state: measured
  // one after the other, minutes apart, each side met a different load of the machine and the ratio
  // swung with it. Each keeps its best time.
  benchmark::RegisterBenchmark("import and floor, in turn", [](benchmark::State& s) {
    for (auto _ : s) {
      Import();
      Floor();
    }
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("V2 workbook import: %.3f s, read + insert floor: %.3f s\n", bench::BestTimes()["import"],
              bench::BestTimes()["floor"]);
  bench::PrintRatio("V2 workbook import / read + insert floor", "import", "floor");
  for (const std::string& line : setup.prompt.DialogLines()) std::printf("%s\n", line.c_str());
  return 0;
}
