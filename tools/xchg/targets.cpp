// The built-in fuzz targets: `sections` reads an input as a scenario file's sections, `records`
// hands each line of an input to the data writers of both layouts, as a data and as a trade record;
// `import-scenario`, `excel` and `workbook` are registered beside their commands, the readers of
// the other outside files in reader_targets.

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "exchange/data_record_writers.h"
#include "exchange/scenario_file_format.h"
#include "platform/prompt/prompt.h"
#include "xchg/answers_prompt.h"
#include "xchg/excel_commands.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"
#include "xchg/reader_targets.h"
#include "xchg/scenario_import_command.h"
#include "xchg/sections_reading.h"
#include "xchg/workbook_listing.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// Runs the work in a transaction that is rolled back, with dialogs given the answers and then their
// safe button, and checks that the transaction and the counts come out whole.
template <typename Work>
void InRolledBackTransaction(const std::vector<std::string>& answers, Work work) {
  dao::Database& db = FuzzDatabase();
  AnswersPrompt prompt;
  prompt.SetAnswers(answers);
  const int depth = db.TransactionDepth();
  db.BeginTrans();
  try {
    work(db, prompt);
  } catch (...) {
    db.Rollback();
    throw;
  }
  Require(db.TransactionDepth() == depth + 1, "the transaction of the input is still the open one");
  db.Rollback();
}

template <typename Work>
void InRolledBackTransaction(Work work) {
  InRolledBackTransaction({}, [&](dao::Database& db, AnswersPrompt&) { work(db); });
}

void CheckRun(exchange::ImportRun& run, bool logExpected) {
  Require(run.GoodRecordCount >= 0 && run.BadRecordCount >= 0, "counts are not negative");
  std::string error;
  Require(run.CloseLog(error), "the log is closed whole: " + error);
  if (logExpected) Require(fs::file_size(run.Log.Path()) > 0, "a refusal is logged");
}

int SectionsTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = FuzzScratchFolder();
  const std::string input = WriteFuzzInput("input.imp", data, size);
  InRolledBackTransaction({}, [&](dao::Database& db, AnswersPrompt& prompt) {
    exchange::ImportRun run(prompt, FuzzModel(),
                            {.Format = LayoutOfFile(input),
                             .TargetScenario = "BASE",
                             .LogPath = (folder / "sections.log").string(),
                             .Family = FuzzSettings().Family});
    run.Sections = exchange::ScenarioFileSections(run.Format);
    std::string error;
    Require(run.OpenInput(input, error), "the input opens: " + error);
    std::vector<std::string> lines;
    const bool fatal = ReadSections(run, lines);
    CheckRun(run, fatal);
  });
  return 0;
}

int RecordsTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = FuzzScratchFolder();
  const std::string text(reinterpret_cast<const char*>(data), size);
  InRolledBackTransaction({}, [&](dao::Database& db, AnswersPrompt& prompt) {
    std::vector<std::string> regions;
    for (auto row = db.OpenReader("SELECT Region FROM tblRegions WHERE Region <> '-' ORDER BY Region");
         row.Next() && regions.size() < 2;)
      regions.push_back(row.Get(0).TextOr());
    if (regions.empty()) return;
    for (const int format : {exchange::kOldLayout, exchange::kNewLayout}) {
      exchange::ImportRun run(prompt, FuzzModel(),
                              {.Format = format,
                               .TargetScenario = "BASE",
                               .LogPath = (folder / "records.log").string(),
                               .SelectedRegions = regions,
                               .Family = FuzzSettings().Family});
      std::size_t start = 0;
      while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        ++run.RecordNumber;
        for (const bool trade : {false, true}) {
          exchange::ImportRecord record;
          exchange::SplitRecord(line, record);
          const exchange::DataRecordRegions where =
              trade ? exchange::DataRecordRegions{record.Field(1), record.Field(2), true}
                    : exchange::DataRecordRegions{regions.front()};
          exchange::DataRowHandOver handOver;
          ListUtils::ProcessScenarioThisTSDataRecord(run, record, where, handOver);
          SplitRecord(line, record);
          ListUtils::ProcessScenarioThisTIDDataRecord(run, record, where, handOver);
        }
      }
      CheckRun(run, false);
    }
  });
  return 0;
}

}  // namespace

void RunRolledBack(const std::function<void(dao::Database&)>& work) { InRolledBackTransaction(work); }

void RunRolledBack(const std::vector<std::string>& answers,
                   const std::function<void(dao::Database&, AnswersPrompt&)>& work) {
  InRolledBackTransaction(answers, work);
}

void RegisterBuiltInFuzzTargets() {
  RegisterFuzzTarget("sections", SectionsTarget);
  RegisterFuzzTarget("records", RecordsTarget);
  RegisterFuzzTarget("import-scenario", ImportScenarioFuzzTarget);
  RegisterExcelFuzzTarget();
  RegisterWorkbookFuzzTarget();
  RegisterReaderFuzzTargets();
  RegisterImportFuzzTargets();
}

}  // namespace xchg
