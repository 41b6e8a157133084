// The process topology check on a large model, against one plain read of the same data rows.
//
// The model is a copy of the built template (<build>/bin/TemplateTIMESMultiV6.mdb, found through
// ZORVEL_BUILD_DIR or beside the program) with two regions of ZORVEL_BENCH_PROCESSES processes each
// (default 5,000): every process has two inputs and an output, a primary group, 30 time-series and
// 10 time-independent rows (about 400,000 data rows in all), and one row in ten names a commodity
// outside its topology. Prints the times of both listings and
//   ratio: TS and TID listing / plain read of both data tables = <value>
//   ratio: COM_GMAP listing / plain read of both data tables = <value>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench_size.h"
#include "best_time.h"
#include "core/settings.h"
#include "database/period_columns.h"
#include "database/topology_check.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_model.h"

namespace {

namespace fs = std::filesystem;

const char* kRegions[] = {"REGION1", "REGION2"};
const char* kTimeSeriesParameters[] = {"FLO_COST", "FLO_DELIV", "FLO_SHAR"};
std::map<std::string, double>& g_best = bench::BestTimes();
constexpr const char* kWorkFolder = "Zor_WrkTI";
dao::KeyedCollection<std::string> g_regions;

int Processes() { return static_cast<int>(bench::Size("ZORVEL_BENCH_PROCESSES", 5'000, 100)); }

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

void Build(dao::Database& db, int processes) {
  database::AppendPeriodColumns(db, {2005, 2010, 2015, 2020, 2025, 2030}, {2005});
  db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'REGION2', 'R2', 3)");
  dao::TransactionGuard transaction(db);
  auto item = db.Prepare("INSERT INTO tblITEMS (Component, Region, Item) VALUES (?, ?, ?)");
  auto set = db.Prepare("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', ?, ?, 64)");
  auto tid = db.Prepare(
      "INSERT INTO tblTIDDATA (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter, Value) "
      "VALUES (?, ?, ?, ?, ?, 'BASE', ?, 1)");
  auto ts = db.Prepare(
      "INSERT INTO tblTDATA (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter, T2005, T2010) "
      "VALUES (?, ?, ?, ?, ?, 'BASE', ?, 1, 2)");
  auto row = [](dao::Statement& s, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) s.BindText(static_cast<int>(i) + 1, values[i]);
    s.Run();
  };
  for (const char* region : kRegions) {
    for (int c = 0; c < processes / 10 + 3; ++c) row(item, {"E", region, Name("C", c)});
    for (int g = 0; g < processes / 10 + 1; ++g) row(item, {"D", region, Name("G", g)});
    for (int p = 0; p < processes; ++p) {
      const std::string process = Name("P", p), group = Name("G", p / 10);
      const std::string in1 = Name("C", p / 10), in2 = Name("C", p / 10 + 1), out = Name("C", p / 10 + 2);
      row(item, {"T", region, process});
      row(set, {region, process});
      row(tid, {region, process, in1, "-", "-", "TOP-IN"});
      row(tid, {region, process, in2, "-", "-", "TOP-IN"});
      row(tid, {region, process, out, "-", "-", "TOP-OUT"});
      row(tid, {region, process, "-", group, "-", "PRC_ACTUNT"});
      if (p % 10 == 0)  // the group's members, one of them no process's of the group
        for (const std::string& member : {in1, in2, out, Name("C", (p / 10 + 5) % (processes / 10 + 3))})
          row(tid, {region, "-", member, group, "-", "COM_GMAP"});
      for (int k = 0; k < 30; ++k) {
        // One row in ten names a commodity of another process.
        const std::string commodity =
            k % 10 == 9 ? Name("C", (p / 10 + 5) % (processes / 10 + 3)) : (k % 2 ? in1 : out);
        row(ts, {region, process, commodity, group, Name("S", k), kTimeSeriesParameters[k % 3]});
      }
      for (int k = 0; k < 5; ++k) {
        row(tid, {region, process, k == 4 ? Name("C", (p / 10 + 7) % (processes / 10 + 3)) : in2, "-", Name("Y", k),
                  "FLO_CUM"});
        row(tid, {region, process, "-", group, Name("L", k), "NCAP_AFC"});
      }
    }
  }
  transaction.Commit();
}

void PlainRead(dao::Database& db) {
  double sum = 0;
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    for (auto r = db.OpenReader(std::string("SELECT * FROM ") + table); r.Next();)
      for (int c = 0; c < 10; ++c) sum += static_cast<double>(r.GetText(c).size());
  benchmark::DoNotOptimize(sum);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-topology-" + std::to_string(getpid()));
  fs::create_directories(folder / kWorkFolder);
  const fs::path model = folder / "Model.mdb";
  fs::copy_file(fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb", model);
  Build(*dao::Database::Open(model.string()), Processes());
  folders::SetProgramRoot(folder.string());
  ui::ScriptedPrompt prompt;  // the checks' messages are answered with their default button
  launcher::ScriptedLauncher launch;
  core::Settings settings;
  bench::ProgramModel opened(prompt, model.string(), folder.string(), settings);
  for (const char* region : kRegions) g_regions.Add(region, region);

  // The read and the two listings take turns, so that all three meet the machine in the same state;
  // each keeps its best time.
  benchmark::RegisterBenchmark("read and listings, in turn", [&opened, &settings, &prompt,
                                                              &launch](benchmark::State& s) {
    dao::Database& db = opened.Db();
    const auto timed = [](const std::string& name, const auto& work) {
      const auto start = std::chrono::steady_clock::now();
      work();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      g_best[name] = g_best.contains(name) ? std::min(g_best[name], seconds) : seconds;
    };
    for (auto _ : s) {
      timed("read/plain", [&db] { PlainRead(db); });
      timed("check/ts-tid", [&db, &settings, &prompt, &launch] {
        modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(prompt, launch, db, kWorkFolder,
                                                                  settings.TextEditorPath, {"BASE"}, g_regions, false);
      });
      timed("check/com_gmap", [&db, &settings, &prompt, &launch] {
        modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(
            prompt, launch, db, kWorkFolder, settings.TextEditorPath, {"BASE"}, g_regions, false);
      });
    }
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_best.size() == 3) {
    std::printf("TS and TID listing: %.3f s, COM_GMAP listing: %.3f s, plain read: %.3f s\n", g_best["check/ts-tid"],
                g_best["check/com_gmap"], g_best["read/plain"]);
    std::printf("ratio: TS and TID listing / plain read of both data tables = %.2f\n",
                g_best["check/ts-tid"] / g_best["read/plain"]);
    std::printf("ratio: COM_GMAP listing / plain read of both data tables = %.2f\n",
                g_best["check/com_gmap"] / g_best["read/plain"]);
  }
  opened.Close();
  fs::remove_all(folder);
  return 0;
}
