// The kill test of a workbook's data sheet at full size, run by hand: a New Format "TS DATA" sheet
// of 200,000 rows, each of its own commodity, imported by `xchg import-excel` into copies of a
// fixture model, killed 20 times at random moments. Prints one line per kill, a summary line, and
// the rows per second of the unkilled run. CI runs the same on 10,000 rows
// (tests/xchg/test_import_excel.cpp).
//
// The build folder comes from ZORVEL_BUILD_DIR, else the folder above the program's. Options:
//   bench_data_sheet_import_kill [--rows N] [--kills K] [--seed S]
// Exit 0 when no kill left a mixture, a damaged file or an incomplete log.

#include <iostream>
#include <string>

#include "bench_size.h"
#include "support/import_kill.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace {

// A fixture model whose REGION1 declares the commodities C0 ... C<rows - 1> in BASE.
void BuildModel(testsupport::ModelFixture& model, long rows) {
  model.NumberedCommodities("REGION1", rows).Close();
}

}  // namespace

int main(int argc, char** argv) {
  long rows = bench::Size(200'000, 2'000);
  int kills = static_cast<int>(bench::Size(20, 1));
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--rows") rows = std::stol(argv[i + 1]);
    else if (option == "--kills") kills = std::stoi(argv[i + 1]);
    else if (option == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    else {
      std::cerr << "usage: bench_data_sheet_import_kill [--rows N] [--kills K] [--seed S]\n";
      return 2;
    }
  }
  const std::string build = testsupport::BenchBuildDir();
  testsupport::TempDir folder;
  testsupport::ModelFixture model;
  BuildModel(model, rows);
  std::vector<testsupport::BookRow> sheet{{"TS DATA", "REGION1"}};
  for (long i = 0; i < rows; ++i)
    sheet.push_back({"", "COM_PROJ", "-", "C" + std::to_string(i), "-", "-", "-", "-", static_cast<double>(i),
                     static_cast<double>(i + 1), {}, {}, {}, {}, "c"});
  const std::string book = folder.File("data.xlsx");
  testsupport::WorkbookBuilder().Sheet("TS", sheet).Save(book);

  const testsupport::ImportKillSummary summary = testsupport::RunImportKills(
      {.buildDir = build,
       .database = model.Path(),
       .file = book,
       .importOptions = "--regions REGION1",
       .logMarker = "Time taken for Import Model Data from Excel = ",
       .kills = kills,
       .seed = seed,
       .folder = folder.Path().string(),
       .report = [](const std::string& line) { std::cout << line << std::endl; },
       .command = "import-excel",
       .logName = "ImportDataExcel.log"});
  return testsupport::ReportImportKills(summary, rows, "rows");
}
