#include <string>
#include <vector>

#include "core/error_text.h"
#include "exchange/import_run.h"
#include "exchange/refused_records.h"
#include "exchange/section_file.h"
#include "library/operator_parameter_file.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modOperatorParameter {

namespace {

// The old runtime's "File not found", for a file that cannot be opened.
constexpr long kFileNotFound = 53;
constexpr int kParamSection = 0;
constexpr const char* kNull = "null";

// The lines of the two sections, read into the run's transaction.
class OperatorParamsReader {
 public:
  explicit OperatorParamsReader(exchange::ImportRun& run) : run_(run) {}

  // Reads the records of the section until a section keyword (its index, also on the file's last
  // line) or the end of the file (the no-section index).
  int ReadSection(int section) {
    const bool definitions = section == kParamSection;
    dao::Recordset operatorParams = run_.Db.OpenDynaset("SELECT * FROM tblParamOperatorParams ORDER BY Parameter");
    dao::Recordset paramData = run_.Db.OpenDynaset("SELECT * FROM tblParamData ORDER BY Parameter");
    dao::Recordset map =
        run_.Db.OpenDynaset("SELECT * FROM tblMapOperatorParamsToTIMESParams ORDER BY OperatorParameter, Parameter");
    const int expected = definitions ? operatorParams.FieldCount() : map.FieldCount();
    const int nameField = operatorParams.FieldIndex("Parameter") + 1;
    // Definitions lose enclosing quotes; the map's values keep them.
    return ListUtils::ReadSectionRecords(run_, fields_, !definitions, expected, [&](const std::string& line) {
      if (!definitions) {
        WriteRecord(line, map, "OperatorParameter = ? AND Parameter = ?", {fields_[1], fields_[2]}, expected);
      } else if (IsModelParameter(fields_[static_cast<size_t>(nameField)])) {
        Refuse(Record() + " has error: '" + fields_[static_cast<size_t>(nameField)] +
                   "' is a model parameter, not an Operator Parameter.",
               line);
      } else {
        // A definition the first table refuses is not copied into the second: it is refused once.
        const long refused = run_.BadRecordCount;
        WriteParamOperatorParamsRecord(line, operatorParams, nameField, expected);
        if (run_.BadRecordCount == refused) WriteParamOperatorParamsRecord(line, paramData, nameField, expected);
      }
    });
  }

 private:
  std::string Record() const { return "Record " + std::to_string(run_.RecordNumber); }

  void Refuse(const std::string& message, const std::string& line) { run_.RefuseCountedLine(message, line); }

  // A parameter definition of the model that is no operator parameter: its definition is not the
  // file's to overwrite.
  bool IsModelParameter(const std::string& name) {
    const dao::Params key{dao::Value(name)};
    return !run_.Db.Scalar("SELECT 1 FROM tblParamData WHERE Parameter = ?", key).IsEmpty() &&
           run_.Db.Scalar("SELECT 1 FROM tblParamOperatorParams WHERE Parameter = ?", key).IsEmpty();
  }

  void WriteParamOperatorParamsRecord(const std::string& line, dao::Recordset& table, int nameField, int expected) {
    WriteRecord(line, table, "Parameter = ?", {fields_[static_cast<size_t>(nameField)]}, expected);
  }

  // The row of the key takes the record's values field by field ("null" is Null), or a new row is
  // added; a failure refuses the record for this table.
  void WriteRecord(const std::string& line, dao::Recordset& table, const char* criteria,
                   const std::vector<std::string>& key, int expected) {
    try {
      dao::Params params;
      for (const std::string& value : key) params.emplace_back(value);
      table.FindFirst(criteria, params);
      if (table.NoMatch())
        table.AddNew();
      else
        table.Edit();
      for (int field = 1; field <= expected; ++field) {
        const std::string& value = fields_[static_cast<size_t>(field)];
        table.Set(field - 1, value == kNull ? dao::Value::Null() : dao::Value(value));
      }
      table.Update();
    } catch (const std::exception& failure) {
      exchange::CancelPendingEdit(table);
      Refuse(Record() + " has error: " + core::ErrorOf(failure).description, line);
    }
  }

  exchange::ImportRun& run_;
  std::vector<std::string> fields_;
};

// After the records: the user's decision on refused records, then the closing message. True
// commits.
bool Conclude(const exchange::ImportRun& run) {
  const std::string imported = std::to_string(run.GoodRecordCount);
  if (run.BadRecordCount == 0) {
    ui::Inform(run.Prompt, "All " + imported + " Operator Parameter records were successfully imported.");
    return true;
  }
  if (!exchange::ProceedDespiteRefusedRecords(run, "Operator Parameter records", "Import Operator Parameters")) {
    ui::Inform(run.Prompt, "Import Operator Parameters cancelled.");
    return false;
  }
  ui::Inform(run.Prompt, imported + " Operator Parameter records were successfully imported.");
  return true;
}

}  // namespace

void ImportOperatorParameters(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                              const std::string& path, const std::string& logPath, const std::string& textEditor) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // Unwinding rolls the transaction back before the failure is shown.
    dao::TransactionGuard transaction(db);
    exchange::ImportRun run(prompt, model, {.LogPath = logPath, .TextEditor = textEditor, .Launcher = &launcher});
    run.Sections.Keywords = {kParamOperatorParamsSection, kMapOperatorParamsSection};
    run.Sections.Compulsory = {true, true};
    std::string error;
    if (!run.OpenInput(path, error)) throw dao::DbError(kFileNotFound, error);

    OperatorParamsReader reader(run);
    int index = ListUtils::ReadSectionFileRecord(run);
    int expected = 0;
    bool fatal = false;
    // Each section reached is checked once, the end of the file last.
    while (!(fatal = ListUtils::CheckCompulsorySection(run, index, expected)) && index != run.Sections.NotFound())
      index = reader.ReadSection(index);
    if (!run.CloseLog(error)) throw dao::DbError(kFileNotFound, error);
    if (fatal) {
      transaction.Rollback();
      core::ShowWarning(prompt, "Fatal error: compulsory section " +
                                    run.Sections.Keywords[static_cast<size_t>(expected)] +
                                    " is missing!\r\nImport OperatorParameters will be cancelled.");
      return;
    }
    if (!Conclude(run)) {
      transaction.Rollback();
      return;
    }
    transaction.Commit();
  } catch (const std::exception& failure) {
    core::ShowWarning(prompt, "Unable to import Operator Parameters: " + core::ErrorOf(failure).description);
  }
}

}  // namespace modOperatorParameter
