// The targets of the readers that write into the model (see reader_targets.h). Each input runs in a
// transaction that is rolled back; inside it the import commits or refuses as it would for the
// modeller. A refused import must leave its tables as they were, and every outcome a whole database.
// Half of the inputs answer Yes to keeping a partly refused import, the other half No.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "filters/file/items_filter_file.h"
#include "library/operator_parameter_definitions.h"
#include "library/operator_parameter_file.h"
#include "library/region_facilities.h"
#include "newdb/system_table_update.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/workbook/workbook.h"
#include "scengen/generator.h"
#include "xchg/answers_prompt.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"
#include "xchg/reader_targets.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Answers(std::size_t size) {
  return size % 2 == 0 ? std::vector<std::string>{"yes", "yes", "yes"} : std::vector<std::string>{};
}

bool Said(const AnswersPrompt& prompt, const std::string& text) {
  for (const std::string& line : prompt.DialogLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// A file that an export writes into the scratch folder, as bytes.
template <typename Export>
std::string Exported(const std::string& name, Export write) {
  const std::string path = (FuzzScratchFolder() / name).string();
  fs::remove(path);
  RunRolledBack({}, [&](dao::Database& db, AnswersPrompt& prompt) { write(db, prompt, path); });
  return ReadWholeFile(path);
}

// --- filters ---

const std::vector<std::string> kFilterTables{"tblItemsFilters", "tblItemsFiltersCells", "tblITEMS", "tblSETS"};

// The model's items filters as the export writes them.
std::vector<std::string> FiltersSeeds(dao::Database&, std::uint64_t) {
  return {Exported("seed.fil", [](dao::Database& db, ui::Prompt& prompt, const std::string& path) {
    modItemsFilterManagement::ExportTechFilters(prompt, db, path);
  })};
}

// The counts the import tells: the question's lines it can and cannot import and the closing
// message's lines imported; -1 where it told none.
struct ToldFilterCounts {
  long good = -1, bad = -1, imported = -1;
};

ToldFilterCounts FilterCountsTold(const AnswersPrompt& prompt) {
  static const std::regex kQuestion(R"((-?\d+) Process Items Filters records can be imported, but (-?\d+) records)");
  static const std::regex kImported(R"((-?\d+) Process Items Filters records were successfully imported)");
  ToldFilterCounts told;
  for (const std::string& line : prompt.DialogLines()) {
    std::smatch match;
    if (std::regex_search(line, match, kQuestion)) {
      told.good = std::stol(match[1].str());
      told.bad = std::stol(match[2].str());
      Require(told.good >= 0 && told.bad >= 0, "counts are not negative: " + line);
    } else if (std::regex_search(line, match, kImported)) {
      told.imported = std::stol(match[1].str());
      Require(told.imported >= 0, "counts are not negative: " + line);
    }
  }
  return told;
}

int FiltersTarget(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput("input.fil", data, size);
  RunRolledBack(Answers(size), [&](dao::Database& db, AnswersPrompt& prompt) {
    const TableContents before = ContentsOf(db, kFilterTables);
    launcher::ScriptedLauncher launches;  // a log the answers ask to see is noted, not opened
    const auto outcome = modItemsFilterManagement::ImportTechFilters(
        prompt, launches, FuzzModel(), core::IsTimesFamily(FuzzSettings().Family), path,
        (FuzzScratchFolder() / "filters.log").string(), FuzzSettings().TextEditorPath);
    const ToldFilterCounts told = FilterCountsTold(prompt);
    if (outcome != modItemsFilterManagement::ImportOutcome::Committed) {
      Require(ChangedTables(before, ContentsOf(db, kFilterTables)).empty(), "a refused import changed nothing");
    } else {
      // Each line counted good is written whole: a filter's row (new or changed) or a cell's row.
      const TableContents after = ContentsOf(db, kFilterTables);
      const long long added = after.at("tblItemsFilters").first - before.at("tblItemsFilters").first +
                              std::max(0LL, after.at("tblItemsFiltersCells").first -
                                                before.at("tblItemsFiltersCells").first);
      Require(told.imported >= added, "each row written is a line counted imported");
      Require(told.good < 0 || told.good == told.imported, "the lines it could import are those imported");
    }
    RequireWhole(db);
  });
  return 0;
}

// --- operator-params ---

const std::vector<std::string> kOperatorTables{"tblParamOperatorParams", "tblParamData",
                                               "tblMapOperatorParamsToTIMESParams"};

// The operator parameter tables, which a model without a library region lacks, added to the
// fuzzing database once; then two operator parameters as the export writes them.
std::vector<std::string> OperatorParamsSeeds(dao::Database&, std::uint64_t) {
  const database::OpenModel& model = FuzzModel();
  if (!modLibraryUtils::CreateTblMapOperatorParamsToMarkalParams(model).ok ||
      !modLibraryUtils::CreateTblParamOperatorParams(model).ok ||
      !modLibraryUtils::CreateOperatorParamsRelationship(model).ok)
    return {};
  return {Exported("seed.opp", [](dao::Database& db, ui::Prompt& prompt, const std::string& path) {
    const std::string filter = db.Scalar("SELECT Item FROM tblItemsFilters ORDER BY Item").TextOr();
    for (const auto& operatorParameter : {std::pair{"OPADD", "+"}, std::pair{"OPMULT", modOperatorParameter::kMultiply}}) {
      const auto& [name, type] = operatorParameter;
      std::string made;
      modOperatorParameter::NewOperatorParameter(
          db,
          [&, name = name, type = type](modOperatorParameter::OperatorParamProperties& shown) {
            shown.ShortName = name;
            shown.Description = std::string("Operator parameter ") + name;
            shown.OperatorType = type;
            shown.MarkalParameter = "ACT_BND";
            shown.TechFilter = filter;
            shown.DecimalPlaces = 2;
            shown.DefaultValue = 1.5;
            return true;
          },
          made);
    }
    modOperatorParameter::ExportOperatorParameters(prompt, db, path);
  })};
}

// The count of records the closing message tells imported; -1 where it told none.
long OperatorRecordsImported(const AnswersPrompt& prompt) {
  static const std::regex kImported(R"((-?\d+) Operator Parameter records were successfully imported)");
  long imported = -1;
  for (const std::string& line : prompt.DialogLines()) {
    std::smatch match;
    if (!std::regex_search(line, match, kImported)) continue;
    imported = std::stol(match[1].str());
    Require(imported >= 0, "counts are not negative: " + line);
  }
  return imported;
}

// The import ends in one message: a success commits, anything else leaves the tables as they were.
int OperatorParamsTarget(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput("OperatorParams.opp", data, size);
  RunRolledBack(Answers(size), [&](dao::Database& db, AnswersPrompt& prompt) {
    const TableContents before = ContentsOf(db, kOperatorTables);
    launcher::ScriptedLauncher launches;  // a log the answers ask to see is noted, not opened
    modOperatorParameter::ImportOperatorParameters(prompt, launches, FuzzModel(), path,
                                                   (FuzzScratchFolder() / "operator.log").string(),
                                                   FuzzSettings().TextEditorPath);
    if (OperatorRecordsImported(prompt) < 0 || Said(prompt, "cancelled"))
      Require(ChangedTables(before, ContentsOf(db, kOperatorTables)).empty(), "a refused import changed nothing");
    RequireWhole(db);
  });
  return 0;
}

// --- update-workbook ---

// The first `count` rows of a table as text cells, every field.
std::vector<std::vector<std::string>> FirstRows(dao::Database& db, const std::string& table, int count) {
  std::vector<std::vector<std::string>> rows;
  for (auto row = db.OpenReader("SELECT * FROM \"" + table + "\" ORDER BY rowid LIMIT " + std::to_string(count));
       row.Next();) {
    rows.emplace_back();
    for (int i = 0; i < row.FieldCount(); ++i) rows.back().push_back(row.Get(i).IsNull() ? "" : row.Get(i).ToText());
  }
  return rows;
}

// Update commands on tables of the model: a record added as a copy of the first with a new key, the
// first edited to its own values, and the second renamed.
std::vector<std::string> UpdateWorkbookSeeds(dao::Database& db, std::uint64_t) {
  scengen::GeneratedSheet sheet{"Update", {}, true};
  const auto values = [](std::vector<std::string> row) {
    row.insert(row.begin(), 2, "");
    return row;
  };
  for (const char* table : {"tblUNITS", "tblRegions", "tblScenarios"}) {
    const std::string key = db.GetTableDef(table).fields.front().name;
    const auto rows = FirstRows(db, table, 2);
    if (rows.size() < 2) continue;
    std::vector<std::string> added = rows[0];
    added[0] += "_NEW";
    sheet.rows.push_back({"AddNew", table});
    sheet.rows.push_back(values(added));
    sheet.rows.push_back({"Edit", table, key, rows[0][0]});
    sheet.rows.push_back(values(rows[0]));
    std::vector<std::string> renamed = rows[1];
    renamed[0] += "_RENAMED";
    sheet.rows.push_back({"Rename", table, key, rows[1][0]});
    sheet.rows.push_back(values(renamed));
  }
  const std::string path = (FuzzScratchFolder() / "seed.xlsx").string();
  if (!scengen::WriteWorkbook(path, {sheet}).empty()) return {};
  return {ReadWholeFile(path)};
}

// The tables the sheet's commands name that the database has.
std::vector<std::string> NamedTables(dao::Database& db, const workbook::Sheet& sheet) {
  std::vector<std::string> tables;
  for (int row = 1; row <= sheet.Rows(); ++row) {
    const workbook::Cell cell = sheet.At(row, 2);
    if (cell.kind != workbook::CellKind::Text) continue;
    const std::string name(cell.text);
    if (db.TableExists(name) && std::find(tables.begin(), tables.end(), name) == tables.end()) tables.push_back(name);
  }
  return tables;
}

// A workbook the update refuses to open ends there; the commands of one it reads each log their
// outcome, and without an update operation nothing changes.
int UpdateWorkbookTarget(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput("Update.xlsx", data, size);
  std::optional<workbook::Sheet> sheet;
  bool date1904 = false;
  try {
    const std::unique_ptr<workbook::Workbook> book = workbook::Open(path);
    sheet = book->ReadSheet(book->ActiveSheet());
    date1904 = book->Date1904();
  } catch (const std::exception&) {
    return 0;  // "... does not appear to be a valid Excel Workbook."
  }
  RunRolledBack([&](dao::Database& db) {
    const std::vector<std::string> tables = NamedTables(db, *sheet);
    const TableContents before = ContentsOf(db, tables);
    newdb::SystemTableUpdate update(db, *sheet, date1904);
    update.ProcessCommands();
    const newdb::UpdateCounts& counts = update.Counts();
    Require(counts.errors >= 0 && counts.warnings >= 0 && counts.operations >= 0, "counts are not negative");
    Require(counts.added + counts.edited + counts.renamed <= counts.operations, "each change is an operation");
    Require(update.LogText().empty() == (counts.errors + counts.warnings + counts.operations == 0),
            "every event is logged");
    if (counts.operations == 0)
      Require(ChangedTables(before, ContentsOf(db, tables)).empty(), "commands without an operation changed nothing");
    RequireWhole(db);
  });
  return 0;
}

}  // namespace

void RegisterImportFuzzTargets() {
  RegisterFuzzTarget("filters", FiltersTarget, FiltersSeeds);
  RegisterFuzzTarget("operator-params", OperatorParamsTarget, OperatorParamsSeeds);
  RegisterFuzzTarget("update-workbook", UpdateWorkbookTarget, UpdateWorkbookSeeds);
}

}  // namespace xchg
