// Writing the data-dictionary files of a case, against a CSV dump of the same data rows made with
// the SQLite C API in the same run.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with four regions and the scenarios BASE and S1, each
// region and scenario holding 25,000 processes with three time-series and two time-independent
// rows: 1,000,000 data rows in all. The processes are declared in BASE, as a model declares the
// items its rows name, so that the files write their rows and their sets. The case runs both
// scenarios in the four regions; every file is written at each iteration. The dump writes every row
// of both data tables and of the items and their sets, all columns, as the sqlite3 shell's
// ".mode csv" does. Each side runs five times; the median and the spread (the gap between the
// slowest and the fastest run over the median) are printed. The dump runs on one core; the writer
// runs on one core and on four (the process held to that many cores, the writer using the cores it
// finds), and each median is set against the dump's:
//   ratio: DD writing / CSV dump = <value>
//   ratio: DD writing on four cores / CSV dump = <value>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_size.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "database/model_family.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_model.h"
#include "runs/dd_driver.h"

namespace {

namespace fs = std::filesystem;

const int kProcessesPerRegionAndScenario = static_cast<int>(bench::Size("ZORVEL_BENCH_PROCESSES", 25'000, 50));
const char* kRegions[] = {"REGION1", "REGION2", "REGION3", "REGION4"};
const char* kScenarios[] = {"BASE", "S1"};
const char* kTimeSeriesParameters[] = {"ACT_COST", "NCAP_COST", "NCAP_FOM"};
const char* kTimeIndependentParameters[] = {"PRC_CAPACT", "NCAP_START"};
constexpr const char* kGamsWork = "Gams_WrkTI";
constexpr int kRuns = 5;
std::map<std::string, std::vector<double>> g_times;  // seconds of each run, by benchmark name
fs::path g_folder;

void Build(dao::Database& db) {
  database::AppendPeriodColumns(db, {2005, 2010, 2015, 2020, 2025, 2030}, {2005});
  for (const char* region : kRegions)
    if (std::string(region) != "REGION1")
      db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', ?, ?, 3)",
                 {region, region});
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S1', 'S1')");
  dao::TransactionGuard transaction(db);
  auto ts = db.Prepare(
      "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005, T2010, T2015, T2020, T2025, T2030) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  auto tid = db.Prepare("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES (?, ?, ?, ?, ?)");
  // Each process is declared in BASE, as a model declares what its rows name.
  auto item = db.Prepare("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', ?, ?)");
  auto sets = db.Prepare("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', ?, ?, 1)");
  for (const char* region : kRegions)
    for (int p = 0; p < kProcessesPerRegionAndScenario; ++p)
      for (auto* declaration : {&item, &sets}) {
        declaration->BindText(1, region);
        declaration->BindText(2, "PRC" + std::to_string(p));
        declaration->Run();
      }
  for (const char* region : kRegions)
    for (const char* scenario : kScenarios)
      for (int p = 0; p < kProcessesPerRegionAndScenario; ++p) {
        const std::string process = "PRC" + std::to_string(p);
        for (const char* parameter : kTimeSeriesParameters) {
          ts.BindText(1, region);
          ts.BindText(2, process);
          ts.BindText(3, scenario);
          ts.BindText(4, parameter);
          for (int y = 0; y < 6; ++y) ts.BindDouble(5 + y, p * 0.25 + y);
          ts.Run();
        }
        for (const char* parameter : kTimeIndependentParameters) {
          tid.BindText(1, region);
          tid.BindText(2, process);
          tid.BindText(3, scenario);
          tid.BindText(4, parameter);
          tid.BindDouble(5, 2005 + p % 30);
          tid.Run();
        }
      }
  transaction.Commit();
}

// Holds the process to the first `cores` of the cores it was given; false when it was given fewer.
bool HoldToCores(const cpu_set_t& given, int cores) {
  cpu_set_t held;
  CPU_ZERO(&held);
  int count = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && count < cores; ++cpu)
    if (CPU_ISSET(cpu, &given)) {
      CPU_SET(cpu, &held);
      ++count;
    }
  return count == cores && sched_setaffinity(0, sizeof held, &held) == 0;
}

void Record(benchmark::State& state, const std::string& name, auto work) {
  std::vector<double>& times = g_times[name];
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// The median of the benchmark's runs, printed with their spread.
double Report(const std::string& name) {
  const std::vector<double>& times = g_times[name];
  const double median = Median(times);
  const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
  std::printf("%s: median %.3f s of %zu runs, spread %.1f %%\n", name.c_str(), median, times.size(),
              100 * (*slowest - *fastest) / median);
  return median;
}

void WriteDd(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings) {
  const runs::DdRun run{"CASE1", false, "Benchmark case", "BASE+S1", {std::begin(kRegions), std::end(kRegions)}};
  if (!modRunModelUtils::CreateDDSFilesNew(prompt, model, settings, false, {run}, {true, true, true}, nullptr))
    std::abort();
}

// The field as the sqlite3 shell's CSV mode writes it: quoted when it holds a comma, a quote or a
// line break, quotes doubled.
void PutCsvField(std::FILE* out, sqlite3_stmt* stmt, int column) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return;
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int size = sqlite3_column_bytes(stmt, column);
  if (!std::strpbrk(text, ",\"\r\n")) {
    std::fwrite(text, 1, static_cast<size_t>(size), out);
    return;
  }
  std::fputc('"', out);
  for (const char* c = text; *c; ++c) {
    if (*c == '"') std::fputc('"', out);
    std::fputc(*c, out);
  }
  std::fputc('"', out);
}

void DumpCsv(dao::Database& db) {
  std::FILE* out = std::fopen((g_folder / "dump.csv").c_str(), "wb");
  for (const char* table : {"tblTDATA", "tblTIDDATA", "tblITEMS", "tblSETS"}) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db.Handle(), (std::string("SELECT * FROM ") + table).c_str(), -1, &stmt,
                       nullptr);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        if (c > 0) std::fputc(',', out);
        PutCsvField(out, stmt, c);
      }
      std::fputs("\r\n", out);
    }
    sqlite3_finalize(stmt);
  }
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  g_folder = fs::temp_directory_path() / ("zorvel-bench-dd-" + std::to_string(getpid()));
  fs::create_directories(g_folder / kGamsWork);
  const fs::path model = g_folder / "Model.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  core::Settings settings;
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  folders::SetProgramRoot(g_folder.string());
  Build(*dao::Database::Open(model.string()));
  // The open and the writer answer their messages as the headless tools do.
  ui::ScriptedPrompt prompt;
  bench::ProgramModel opened(prompt, model.string(), g_folder.string(), settings);
  settings.GamsWorkFolder = kGamsWork;

  cpu_set_t given;
  if (sched_getaffinity(0, sizeof given, &given) != 0) std::abort();
  const auto onCores = [&given](int cores, auto work) {
    return [&given, cores, work](benchmark::State& s) {
      if (!HoldToCores(given, cores)) {
        s.SkipWithError("fewer cores than asked for");
        return;
      }
      work(s);
      sched_setaffinity(0, sizeof given, &given);
    };
  };
  const auto writeDd = [&opened, &settings, &prompt](const std::string& name) {
    return [&opened, &settings, &prompt, name](benchmark::State& s) {
      Record(s, name, [&opened, &settings, &prompt] { WriteDd(prompt, *opened, settings); });
    };
  };
  benchmark::RegisterBenchmark("dump/csv", onCores(1, [&opened](benchmark::State& s) {
    Record(s, "dump/csv", [&opened] { DumpCsv(opened.Db()); });
  }))->Iterations(kRuns);
  benchmark::RegisterBenchmark("write/dd/1", onCores(1, writeDd("write/dd/1")))->Iterations(kRuns);
  benchmark::RegisterBenchmark("write/dd/4", onCores(4, writeDd("write/dd/4")))->Iterations(kRuns);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_times.count("dump/csv")) {
    const double dump = Report("dump/csv");
    if (g_times.count("write/dd/1"))
      std::printf("ratio: DD writing / CSV dump = %.2f\n", Report("write/dd/1") / dump);
    if (g_times.count("write/dd/4"))
      std::printf("ratio: DD writing on four cores / CSV dump = %.2f\n", Report("write/dd/4") / dump);
  }
  opened.Close();
  fs::remove_all(g_folder);
  return 0;
}
