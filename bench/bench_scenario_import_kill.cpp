// The kill test of the scenario import at full size, run by hand: a generated file of 200,000 data
// records (two regions, the items declared in the file) imported by `xchg import-scenario` into
// copies of the demonstration model, killed 20 times at random moments. Prints one line per kill,
// a summary line, and the records per second of the unkilled run. CI runs the same test on 10,000
// records (tests/xchg/test_import_scenario_kill.cpp).
//
// The build folder comes from ZORVEL_BUILD_DIR, else the folder above the program's. Options:
//   bench_scenario_import_kill [--records N] [--kills K] [--seed S]
// Exit 0 when no kill left a mixture, a damaged file or an incomplete log.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench_size.h"
#include "support/import_kill.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  long records = bench::Size(200'000, 2'000);
  int kills = static_cast<int>(bench::Size(20, 1));
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--records") records = std::stol(argv[i + 1]);
    else if (option == "--kills") kills = std::stoi(argv[i + 1]);
    else if (option == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    else {
      std::cerr << "usage: bench_scenario_import_kill [--records N] [--kills K] [--seed S]\n";
      return 2;
    }
  }
  const std::string build = testsupport::BenchBuildDir();
  const std::string demo = build + "/bin/DemoModel.mdb";
  testsupport::TempDir folder;
  const std::string file = folder.File("data.imp");
  // Half time-series, half time-independent records, a quarter of each per region.
  const long quarter = records / 4;
  const std::string generate = build + "/tools/scengen/scengen " + demo + " " + file +
                               " --regions REGION1,REGION2 --items " + std::to_string(std::max(40L, records / 250)) +
                               " --ts " + std::to_string(quarter) + " --tid " + std::to_string(quarter) +
                               " --comments 0 --seed " + std::to_string(seed);
  if (std::system(generate.c_str()) != 0) {
    std::cerr << "could not generate " << file << "\n";
    return 1;
  }
  const testsupport::ImportKillSummary summary = testsupport::RunImportKills(
      {.buildDir = build,
       .database = demo,
       .file = file,
       .importOptions = "--regions-from-first-line --answers yes",
       .logMarker = "differs from description in the import file:",
       .kills = kills,
       .seed = seed,
       .folder = folder.Path().string(),
       .report = [](const std::string& line) { std::cout << line << std::endl; }});
  return testsupport::ReportImportKills(summary, 4 * quarter, "records");
}
