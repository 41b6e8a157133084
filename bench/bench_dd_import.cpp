// The data dictionary import of a large model, against the floor of reading the same DD files and
// inserting the same rows: those the import wrote, with one prepared statement per table in one
// transaction.
//
// The DD set is generated from ZORVEL_BENCH_SEED (default 1) in the order other front ends write
// it (the sets, then the parameters by name): four internal regions and an external one,
// ZORVEL_BENCH_PROCESSES processes (default 2,400) with their maps, topology, descriptions and
// seven parameters, 400 commodities, ten data years; about 7 MB and 160,000 data lines.
//
// Timed, the import: the conversion (definitions, reading, mapping, the scenario and units files
// written) and the units file and the scenario file imported into the open model database, a copy
// of one made as a new database with the model's years, opened and closed outside the time. Timed,
// the floor: the DD files read as bytes and the rows the import wrote (collected untimed after the
// first import) inserted into another copy of that new model database. The two take turns, the
// best of three tries each. Prints the times, the conversion's share, and
//   ratio: DD import / read + insert floor = <value>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_size.h"
#include "best_time.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "ddimport/definitions.h"
#include "ddimport/mapping.h"
#include "ddimport/runs.h"
#include "newdb/dd_reader.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "newdb/new_database.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "platform/settings/user_settings.h"
#include "program_model.h"
#include "written_rows.h"
#include "xchg/answers_prompt.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRegions = 4;
constexpr int kCommodities = 400;
const std::vector<int> kYears = {2005, 2010, 2015, 2020, 2025, 2030, 2035, 2040, 2045, 2050};

std::string Region(int r) { return "'REG" + std::to_string(r + 1) + "'"; }
std::string Process(int p) { return "'PROCESS_" + std::to_string(100000 + p).substr(1) + "'"; }
std::string Commodity(int c) { return "'COMMODITY_" + std::to_string(1000 + c).substr(1) + "'"; }

// The DD files of the model; returns the number of data lines written.
long Generate(const fs::path& folder, unsigned seed, int processes) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> value(0.01, 10000);
  const auto number = [&] {
    std::ostringstream text;
    text.precision(10);
    text << value(random);
    return text.str();
  };
  std::ostringstream dd;
  long lines = 0;
  const auto set = [&](const std::string& name, const std::function<void(std::ostringstream&)>& body) {
    dd << "SET " << name << "\n/\n";
    body(dd);
    dd << "/;\n\n";
  };
  const auto line = [&](std::ostringstream& out, const std::string& text) {
    out << text << '\n';
    ++lines;
  };
  dd << "$ONEMPTY\n$ONEPS\n$ONWARNING\n$SET RUN_NAME 'BENCH'\n\n";
  set("ALL_REG", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r) line(o, Region(r));
    line(o, "'IMPEXP'");
  });
  set("REG", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r) line(o, Region(r) + " " + Region(r));
  });
  set("CUR", [&](auto& o) { line(o, "'MEuro05'"); });
  set("DATAYEAR", [&](auto& o) {
    for (int y : kYears) line(o, std::to_string(y) + " '" + std::to_string(y) + "'");
  });
  set("TS_GROUP", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r) line(o, Region(r) + ".ANNUAL.ANNUAL");
  });
  set("UNITS", [&](auto& o) {
    for (const char* u : {"'PJ'", "'GW'", "'MEuro05'"}) line(o, u);
  });
  set("UNITS_COM", [&](auto& o) { line(o, "'PJ'"); });
  set("UNITS_ACT", [&](auto& o) { line(o, "'PJ'"); });
  set("UNITS_CAP", [&](auto& o) { line(o, "'GW'"); });
  set("COM", [&](auto& o) {
    for (int c = 0; c < kCommodities; ++c) line(o, Commodity(c));
  });
  const char* types[] = {"DEM", "NRG", "ENV", "MAT"};
  set("COM_TMAP", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r)
      for (int c = 0; c < kCommodities; ++c) line(o, Region(r) + "." + types[c % 4] + "." + Commodity(c));
  });
  set("COM_UNIT", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r)
      for (int c = 0; c < kCommodities; ++c) line(o, Region(r) + "." + Commodity(c) + ".'PJ'");
  });
  set("PRC", [&](auto& o) {
    for (int p = 0; p < processes; ++p) line(o, Process(p));
  });
  const auto perProcess = [&](auto& o, const std::function<std::string(const std::string&, int)>& text) {
    for (int r = 0; r < kRegions; ++r)
      for (int p = 0; p < processes; ++p) line(o, text(Region(r), p));
  };
  set("PRC_MAP", [&](auto& o) { perProcess(o, [&](auto& r, int p) { return r + ".'PRE'." + Process(p); }); });
  set("PRC_TSL", [&](auto& o) { perProcess(o, [&](auto& r, int p) { return r + "." + Process(p) + ".ANNUAL"; }); });
  set("PRC_ACTUNT", [&](auto& o) {
    perProcess(o, [&](auto& r, int p) { return r + "." + Process(p) + "." + Commodity(p % kCommodities) + ".'PJ'"; });
  });
  set("TOP", [&](auto& o) {
    perProcess(o,
               [&](auto& r, int p) { return r + "." + Process(p) + "." + Commodity((p + 1) % kCommodities) + ".IN"; });
    perProcess(o, [&](auto& r, int p) { return r + "." + Process(p) + "." + Commodity(p % kCommodities) + ".OUT"; });
  });
  set("PRC_DESC", [&](auto& o) {
    perProcess(o, [&](auto& r, int p) { return r + "." + Process(p) + " 'Process number " + std::to_string(p) + "'"; });
  });
  const auto parameter = [&](const std::string& name, const std::function<void(std::ostringstream&)>& body) {
    dd << "PARAMETER\n" << name << " ' '/\n";
    body(dd);
    dd << "/;\n";
  };
  const auto perYears = [&](auto& o, int count, const std::function<std::string(const std::string&, int, int)>& key) {
    for (int r = 0; r < kRegions; ++r)
      for (int p = 0; p < processes; ++p)
        for (int y = 0; y < count; ++y) line(o, key(Region(r), p, kYears[static_cast<size_t>(y * 3)]) + " " + number());
  };
  parameter("ACT_BND", [&](auto& o) {
    perYears(o, 2,
             [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p) + ".ANNUAL.UP"; });
  });
  parameter("ACT_COST", [&](auto& o) {
    perYears(o, 2,
             [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p) + ".'MEuro05'"; });
  });
  parameter("COM_PROJ", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r)
      for (int c = 0; c < kCommodities; c += 4)
        for (int y : kYears) line(o, Region(r) + "." + std::to_string(y) + "." + Commodity(c) + " " + number());
  });
  parameter("NCAP_AFA", [&](auto& o) {
    perYears(o, 1, [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p) + ".UP"; });
  });
  parameter("NCAP_COST", [&](auto& o) {
    perYears(o, 2,
             [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p) + ".'MEuro05'"; });
  });
  parameter("NCAP_FOM", [&](auto& o) {
    perYears(o, 1,
             [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p) + ".'MEuro05'"; });
  });
  parameter("NCAP_TLIFE", [&](auto& o) {
    perYears(o, 1, [&](auto& r, int p, int y) { return r + "." + std::to_string(y) + "." + Process(p); });
  });
  parameter("PRC_CAPACT", [&](auto& o) {
    for (int r = 0; r < kRegions; ++r)
      for (int p = 0; p < processes; ++p) line(o, Region(r) + "." + Process(p) + " 31.536");
  });
  std::ofstream(folder / "base.dd") << dd.str();
  std::ofstream(folder / "ts.dd") << "SET ALL_TS\n/\nANNUAL\n/;\n";
  std::ofstream(folder / "milestonyr.dd") << "SET MILESTONYR\n/\n'2005'\n'2010'\n'2020'\n'2030'\n'2050'\n/;\n";
  return lines + 6;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Setup {
  fs::path folder;
  fs::path templatePath;
  fs::path yearsModel;              // a new model database with the model's years, nothing imported
  ddimport::Conversion conversion;
  bench::WrittenRows written;  // the rows the import wrote, which the floor inserts
};
Setup g_setup;
xchg::AnswersPrompt g_prompt;  // takes the messages; a question, answered No, spoils the run
std::map<std::string, double>& g_best = bench::BestTimes();

void Convert() {
  const fs::path& f = g_setup.folder;
  std::ostringstream out, errors;
  const int code = ddimport::ConvertCommand({(f / "base.dd").string(), (f / "BASE.IMP").string(), "--with",
                                             (f / "ts.dd").string(), "--with", (f / "milestonyr.dd").string()},
                                            {g_setup.templatePath.string(), "bench"}, out, errors);
  if (code != 0) throw std::runtime_error(errors.str());
}

std::vector<std::string> YearTexts(const std::vector<int>& years) {
  std::vector<std::string> texts;
  for (const int year : years) texts.push_back(std::to_string(year));
  return texts;
}

// A new model database as the DD import makes it: its data years as milestone years.
void CreateYearsModel(core::Settings& settings) {
  g_setup.yearsModel = g_setup.folder / "Years.mdb";
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  settings::UseFolder(g_setup.folder.string());
  newdb::NewDatabase creation(settings.Family);
  creation.SetTemplateFilename(g_setup.templatePath.string());
  creation.SetFilename(g_setup.yearsModel.string());
  creation.SetDescription("BASE");
  creation.SetMilestoneYears(YearTexts(g_setup.conversion.dataYears));
  creation.SetMilestoneYearsResults(YearTexts(g_setup.conversion.milestoneYears));
  creation.SetCreateInitialRegion(false);
  creation.SetSameTimeSlicesInEveryRegion(true);
  creation.CreateDatabase(g_prompt, settings.Family);
}

// The conversion and the import into a copy of the new model database; the copy and its opening
// and closing are not timed.
void Import(core::Settings& settings) {
  const fs::path& f = g_setup.folder;
  const fs::path model = f / "Imported.mdb";
  fs::remove(model);
  fs::copy_file(g_setup.yearsModel, model);
  bench::ProgramModel opened(g_prompt, model.string(), f.string(), settings);
  const auto start = std::chrono::steady_clock::now();
  Convert();
  const bool committed = newdb::ImportDDScenarioFile(
      g_prompt, *opened, {.impFile = (f / "BASE.IMP").string(),
                .scenario = "BASE",
                .logFolder = f.string(),
                .moneyUnit = g_setup.conversion.money,
                .family = settings.Family});
  g_best["import/timed"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  opened.Close();
  if (!committed || g_prompt.Unscripted()) throw std::runtime_error("The import did not commit cleanly.");
  if (!g_setup.written.Collected()) g_setup.written.Collect(model.string());
}

// Reads the DD files and inserts the rows the import wrote into a copy of the new model database,
// opened as the import opens it but for the relations, which the floor leaves unchecked.
void Floor() {
  const fs::path model = g_setup.folder / "Floor.mdb";
  fs::remove(model);
  fs::copy_file(g_setup.yearsModel, model);
  const auto db = dao::Database::Open(model.string());
  bench::Exec(db->Handle(), "PRAGMA foreign_keys=OFF");
  const auto start = std::chrono::steady_clock::now();
  size_t bytes = 0;
  for (const char* name : {"base.dd", "ts.dd", "milestonyr.dd"}) bytes += ReadBytes(g_setup.folder / name).size();
  benchmark::DoNotOptimize(bytes);
  g_setup.written.Insert(db->Handle());
  g_best["floor/insert-only"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::temp_directory_path() / ("zorvel-bench-ddimport-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const long lines = Generate(folder, static_cast<unsigned>(bench::Size("ZORVEL_BENCH_SEED", 1, 1)),
                              static_cast<int>(bench::Size("ZORVEL_BENCH_PROCESSES", 2'400, 24)));
  g_setup.folder = folder;
  g_setup.templatePath = fs::path(folders::InstallFolder()) / "TemplateTIMESMultiV6.mdb";
  {
    newdb::dd::Data own, context;
    newdb::dd::ReadFile((folder / "base.dd").string(), own);
    newdb::dd::ReadFile((folder / "ts.dd").string(), context);
    newdb::dd::ReadFile((folder / "milestonyr.dd").string(), context);
    g_setup.conversion =
        ddimport::Convert(own, context, ddimport::Definitions::Load(g_setup.templatePath.string()), {});
  }
  core::Settings settings;
  CreateYearsModel(settings);
  g_setup.written.Mark(g_setup.yearsModel.string());
  std::printf("DD set: %.1f MB, %ld data lines; %zu time-series and %zu time-independent rows\n",
              static_cast<double>(fs::file_size(folder / "base.dd")) / 1e6, lines, g_setup.conversion.timeSeries.size(),
              g_setup.conversion.timeIndependent.size());

  benchmark::RegisterBenchmark("convert", [](benchmark::State& s) {
    bench::RecordBest(s, "convert", Convert);
  })->Iterations(3);
  // The import and the floor take turns, so that both meet the machine in the same state; each
  // keeps its best time.
  benchmark::RegisterBenchmark("import and floor, in turn", [&settings](benchmark::State& s) {
    double import = 1e300, floor = 1e300;
    for (auto _ : s) {
      Import(settings);
      import = std::min(import, g_best["import/timed"]);
      Floor();
      floor = std::min(floor, g_best["floor/insert-only"]);
    }
    g_best["import"] = import;
    g_best["floor"] = floor;
  })->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_best.contains("import") && g_best.contains("convert") && g_best.contains("floor")) {
    std::printf("DD import: %.3f s (conversion %.3f s), read + insert floor: %.3f s\n", g_best["import"],
                g_best["convert"], g_best["floor"]);
    std::printf("ratio: DD import / read + insert floor = %.2f\n", g_best["import"] / g_best["floor"]);
  }
  fs::remove_all(folder);
  return 0;
}
