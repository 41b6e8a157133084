#include "xchg/excel_commands.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/collections.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "xchg/answers_prompt.h"
#include "xchg/fuzz.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> AllRegions(dao::Database& db) {
  std::vector<std::string> regions;
  for (auto row = db.OpenReader("SELECT Region FROM tblRegions WHERE Region <> '-' ORDER BY Region"); row.Next();)
    regions.push_back(row.Get(0).TextOr());
  return regions;
}

int OptionNumber(const std::string& flag, const std::string& value) {
  if (value.size() != 1 || value[0] < '0' || value[0] > '2') throw std::invalid_argument(flag + " takes 0, 1 or 2");
  return value[0] - '0';
}

// One workbook, as the import dialog imports a list of one.
DataImport::ExcelImportResult ImportOneWorkbook(dao::Database& db, const std::string& book,
                                                DataImport::ExcelImportOptions& options) {
  options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  modNewImportExcel::ImportLookups lookups;
  lookups.OpenImportLookupRecordsets(db);
  const DataImport::ExcelImportResult result =
      DataImport::ImportExcelData(db, book, options, lookups, DataImport::StandardSheetReaders());
  lookups.CloseImportLookupRecordsets();
  return result;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

CommandResult ImportExcelCommand(Context& context, const std::vector<std::string>& operands) {
  std::string book;
  DataImport::ExcelImportOptions options;
  options.LogPath = (fs::path(context.workFolder) / "ImportDataExcel.log").string();
  bool regionsGiven = false;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    if (!operand.starts_with("--")) {
      if (!book.empty()) throw std::invalid_argument("import-excel takes one FILE");
      book = operand;
      continue;
    }
    if (operand == "--ie") {
      options.IEOptCodeSpecified = true;
      continue;
    }
    if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
    const std::string& value = operands[++i];
    if (operand == "--scenario") options.TargetScenario = value;
    else if (operand == "--regions") options.SelectedRegions = ListUtils::SplitCommaList(value), regionsGiven = true;
    else if (operand == "--merge") options.MergeDeleteOption = OptionNumber(operand, value);
    else if (operand == "--errors") options.ErrorOption = OptionNumber(operand, value);
    else if (operand == "--log") options.LogPath = value;
    else throw std::invalid_argument("import-excel does not know " + operand);
  }
  if (book.empty() || options.TargetScenario.empty())
    throw std::invalid_argument("import-excel takes FILE and --scenario S");
  if (!regionsGiven) options.SelectedRegions = AllRegions(context.db);
  options.Progress = &context.progress;

  context.progress.Event("begin");
  const DataImport::ExcelImportResult imported = ImportOneWorkbook(context.db, book, options);
  context.progress.Event("end");

  CommandResult result;
  result.outcome = imported.Outcome;
  result.committed = imported.Committed;
  result.counts = true;
  result.reason = imported.Reason;
  result.good = imported.ImportCount;
  result.bad = imported.ErrorCount;
  result.log = ReadWhole(imported.LogPath);
  result.lines = {"format: " + std::to_string(imported.Format), "skipped: " + std::to_string(imported.SkippedSheets)};
  return result;
}

void Require(bool condition, const std::string& invariant) {
  if (!condition) throw std::logic_error("broken invariant: " + invariant);
}

// An input imported as a workbook into BASE of every region, with questions given their safe
// answer: the run must end with its transaction closed, its log complete and its counts whole.
int ExcelTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = fs::temp_directory_path() / ("xchg-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string book = (folder / "input.xlsx").string();
  std::ofstream(book, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  dao::Database& db = FuzzDatabase();
  ui::Prompt* previous = ui::InstalledPrompt();
  AnswersPrompt prompt;
  ui::SetCurrentPrompt(&prompt);
  const int depth = db.TransactionDepth();
  DataImport::ExcelImportOptions options;
  options.TargetScenario = "BASE";
  options.LogPath = (folder / "excel.log").string();
  options.SelectedRegions = AllRegions(db);
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  DataImport::ExcelImportResult result;
  try {
    result = ImportOneWorkbook(db, book, options);
  } catch (...) {
    ui::SetCurrentPrompt(previous);
    throw;
  }
  ui::SetCurrentPrompt(previous);
  Require(db.TransactionDepth() == depth, "the workbook's transaction is closed");
  Require(result.ImportCount >= 0 && result.ErrorCount >= 0 && result.SkippedSheets >= 0, "counts are not negative");
  Require(ReadWhole(options.LogPath).find("Time taken for Import Model Data from Excel = ") != std::string::npos,
          "the log is complete");
  return 0;
}

}  // namespace

void RegisterExcelCommands() { RegisterCommand("import-excel", ImportExcelCommand); }

void RegisterExcelFuzzTarget() { RegisterFuzzTarget("excel", ExcelTarget); }

}  // namespace xchg
