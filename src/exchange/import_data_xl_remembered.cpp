// The Excel import settings remembered per scenario: the workbook list and options of the last
// import into a scenario, its date, and the dependency workbook of the database.

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/universal_settings.h"
#include "exchange/import_data_xl_dialog.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/folders/paths.h"

namespace exchange {

namespace {

constexpr const char* kDependencyXLSFilename = "DependencyXLSFilename";
// Year first with padded parts, so that texts compare as times do: "2024/03/09 18:00:00" sorts
// before "2024/03/10 07:00:00". In this notation mm is the month and nn the minutes.
// ApplyListedFiles relies on WorkbookModifiedText giving the same layout.
constexpr const char* kDateFormat = "yyyy/mm/dd hh:nn:ss";

void ShowUnexpectedError(ui::Prompt& prompt, const char* procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, "Unexpected error in frmImportDataXL::" + std::string(procedure) + ": Error No. " +
                                std::to_string(info.number) + " - " + info.description + "\nPlease contact Veltrane!");
}

// Runs one step of a procedure that goes on with its next step after a failure.
template <class Step>
void RunStep(ui::Prompt& prompt, const char* procedure, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    ShowUnexpectedError(prompt, procedure, error);
  }
}

}  // namespace

dao::Value ImportDataXLDialog::GetDateLastImported(const std::string& scenario) const {
  try {
    const dao::Value date =
        db_.Scalar("SELECT DateLastImported FROM tblImportFromExcelSettings WHERE ScenarioName = ?", {scenario});
    return date.IsEmpty() ? dao::Value::Null() : date;
  } catch (const std::exception& error) {
    ShowUnexpectedError(prompt_, "GetDateLastImported", error);
    return dao::Value::Null();
  }
}

void ImportDataXLDialog::ShowDateLastImported(const std::string& scenario) {
  const dao::Value date = GetDateLastImported(scenario);
  // Without a date, or after a failed read, the text is empty. No text sorts before an empty one,
  // so ApplyListedFiles then gives every workbook that has a date kWorkbookLater.
  state_.DateText = date.IsNullOrEmpty() ? "" : dao::FormatValue(date, kDateFormat);
}

void ImportDataXLDialog::ApplyLastSettingsForScenario(const std::string& scenario) {
  constexpr const char* kProcedure = "ApplyLastSettingsForScenario";
  // Clearing comes before ApplyListedFiles, which appends to the list and skips paths already in
  // it. That step also compares with DateText, so ShowDateLastImported has to run for the same
  // scenario before this method.
  cmdRemoveAll_Click();
  RunStep(prompt_, kProcedure, [&] {
    state_.DependencyXLS = basGlob::GetTblUniversalValue(model_, kDependencyXLSFilename).TextOr("");
    state_.CheckDependencyXLS = !state_.DependencyXLS.empty();
  });
  // Files and options load in separate steps, so a failure in one is reported and the other still
  // runs. Workbooks appended before a failure stay listed.
  RunStep(prompt_, kProcedure, [&] { ApplyListedFiles(scenario); });
  RunStep(prompt_, kProcedure, [&] { ApplyRememberedOptions(scenario); });
  SetEnablingOfButtons();
  state_.Focus = ImportDataXLFocus::OK;
}

void ImportDataXLDialog::ApplyListedFiles(const std::string& scenario) {
  dao::Reader rows = db_.OpenReader(
      "SELECT ExcelFileName, ExcelFileOrder FROM tblImportFromExcelFiles WHERE ScenarioName = ? ORDER BY ExcelFileOrder",
      {scenario});
  while (rows.Next()) {
    // SaveLastSettingsForScenario numbers its rows from 1, so an order that is Null, zero or
    // negative marks no list entry and is passed over.
    if (rows.Get("ExcelFileOrder").LongOr(0) <= 0) continue;
    const std::string path = rows.Get("ExcelFileName").TextOr("");
    if (IsListed(path)) continue;
    const std::string date = WorkbookModifiedText(path);
    // Both texts run from the year down to the second, so the text order is the time order.
    const WorkbookStatus& status =
        date.empty() ? kWorkbookMissing : (date < state_.DateText ? kWorkbookEarlier : kWorkbookLater);
    AppendWorkbook({path, ListText(path), date, status.text, status.icon});
  }
}

void ImportDataXLDialog::ApplyRememberedOptions(const std::string& scenario) {
  dao::Recordset row = db_.OpenSnapshot("SELECT * FROM tblImportFromExcelSettings WHERE ScenarioName = ?", {scenario});
  // A scenario without a row leaves the options as they are; they are not reset to defaults.
  if (row.Eof()) return;
  const auto flag = [&row](const char* field) { return row.Get(field).BoolOr(false); };
  SetOptionFlag(ImportOptionFlag::DeleteOnlineResultsForTargetScenario, flag("DeleteResultsForTargetScenario"));
  // Goes through the click handler only on a difference. A remembered false while checking is on
  // therefore asks the user to confirm, and No keeps it on.
  if (flag("StrongChecking") != state_.StrongChecking) chkStrongChecking_Click(flag("StrongChecking"));
  // The choice is stored as one flag per value, and the first one set wins.
  // DeleteAllInfoInTargetScenario is not read: when neither of the other two is set, its choice is
  // taken. A Null flag counts as false.
  SetMergeDeleteOption(flag("MergeOverwrite")                    ? DataImport::kMergeOverwrite
                       : flag("DeleteParamInfoInTargetScenario") ? DataImport::kDeleteDataForItemsOnSheets
                                                                 : DataImport::kDeleteAllScenarioDataBeforeImport);
  SetOptionFlag(ImportOptionFlag::UseLifeToSetResid, flag("UseLIFEtoSetRESID"));
  SetOptionFlag(ImportOptionFlag::SetIBONDUPwhereRESID, flag("SetIBONDUPwhereRESID"));
  SetOptionFlag(ImportOptionFlag::IgnoreTechnologyWhereFPRESID0, flag("IgnoreWhereRESIDis0"));
  SetOptionFlag(ImportOptionFlag::CreateCompulsoryParams, flag("CreateCompulsoryParams"));
  SetErrorOption(flag("PromptUserWhereErrors")  ? DataImport::kPromptUserToDecide
                 : flag("ImportErrorFreeFiles") ? DataImport::kImportErrorFreeFiles
                                                : DataImport::kImportErrorFreeRecords);
}

void ImportDataXLDialog::SaveLastSettingsForScenario(const std::string& scenario) {
  const std::string dependency = modUtilities::TrimBlanks(state_.DependencyXLS);
  const ImportDataXLOptions& options = state_.Options;
  try {
    // Deletes and inserts share one transaction, so that the old settings go only together with
    // the arrival of the new. An exception leaves before Commit.
    dao::TransactionGuard transaction(db_);
    db_.Execute("DELETE FROM tblImportFromExcelSettings WHERE ScenarioName = ?", {scenario});
    db_.Execute("DELETE FROM tblImportFromExcelFiles WHERE ScenarioName = ?", {scenario});
    if (!dependency.empty()) {
      dao::Recordset universal = db_.OpenTable("tblUniversal");
      bool existed = false;
      basGlob::WriteTblUniversalRow(universal, kDependencyXLSFilename, dependency, existed);
    }
    for (size_t i = 0; i < state_.Workbooks.size(); ++i)
      db_.Execute("INSERT INTO tblImportFromExcelFiles (ScenarioName, ExcelFileOrder, ExcelFileName) VALUES (?, ?, ?)",
                  {scenario, static_cast<std::int64_t>(i + 1), state_.Workbooks[i].path});
    // Values are bound by position, so a new column needs its name, its mark and its value at the
    // same place in all three lists. Each choice is spread over three flags, of which the matching
    // one is true.
    db_.Execute(
        "INSERT INTO tblImportFromExcelSettings (ScenarioName, DateLastImported, DeleteResultsForTargetScenario, "
        "StrongChecking, MergeOverwrite, DeleteParamInfoInTargetScenario, DeleteAllInfoInTargetScenario, "
        "UseLIFEtoSetRESID, SetIBONDUPwhereRESID, IgnoreWhereRESIDis0, CreateCompulsoryParams, PromptUserWhereErrors, "
        "ImportErrorFreeFiles, ImportErrorFreeRecords) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {scenario, now_(), options.DeleteOnlineResultsForTargetScenario, state_.StrongChecking,
         options.MergeDeleteOption == DataImport::kMergeOverwrite,
         options.MergeDeleteOption == DataImport::kDeleteDataForItemsOnSheets,
         options.MergeDeleteOption == DataImport::kDeleteAllScenarioDataBeforeImport, options.UseLifeToSetResid,
         options.SetIBONDUPwhereRESID, options.IgnoreTechnologyWhereFPRESID0, options.CreateCompulsoryParams,
         options.ErrorOption == DataImport::kPromptUserToDecide, options.ErrorOption == DataImport::kImportErrorFreeFiles,
         options.ErrorOption == DataImport::kImportErrorFreeRecords});
    transaction.Commit();
  } catch (const std::exception& error) {
    ShowUnexpectedError(prompt_, "SaveLastSettingsForScenario", error);
    return;
  }
  // The row was written past the cache; the next read takes it from the table.
  auto& cache = model_.TblUniversalCache;
  // Not reached after a failure, so the cached value is dropped only once the table holds the new
  // one.
  if (!dependency.empty() && cache.Contains(kDependencyXLSFilename)) cache.Remove(kDependencyXLSFilename);
}

void ImportDataXLDialog::UpdateFoldersForTblImportFromExcelFilesToMatchFolderForCurrentDatabase() {
  const std::string folder = DatabaseFolder();
  try {
    dao::TransactionGuard transaction(db_);
    dao::Recordset rows = db_.OpenTable("tblImportFromExcelFiles");
    for (; !rows.Eof(); rows.MoveNext()) {
      rows.Edit();
      // The table is walked whole, so the rows of every scenario change. No separator is added
      // here, so DatabaseFolder() has to end with one: "C:\Data\" and "D:\Old\a.xls" give
      // "C:\Data\a.xls".
      rows.Set("ExcelFileName", folder + folders::GetFileName(rows.Get("ExcelFileName").TextOr("")));
      rows.Update();
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    ShowUnexpectedError(prompt_, "UpdateFoldersForTblImportFromExcelFilesToMatchFolderForCurrentDatabase", error);
  }
}

int ImportDataXLDialog::MarkModifiedOrAddedFiles() {
  // Marks of an earlier call are dropped, and there is one per workbook, so index i means the same
  // in both lists.
  state_.ImportMarks.assign(state_.Workbooks.size(), false);
  int marked = 0;
  for (size_t i = 0; i < state_.Workbooks.size(); ++i) {
    const std::string& status = state_.Workbooks[i].status;
    // The status is compared by its text. Earlier and missing workbooks keep false and are not
    // counted, so a list of only those returns 0.
    if (status == kWorkbookLater.text || status == kWorkbookAdded.text) {
      state_.ImportMarks[i] = true;
      ++marked;
    }
  }
  return marked;
}

}  // namespace exchange
