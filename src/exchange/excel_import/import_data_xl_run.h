#pragma once
// The Import button of "Import Model Data from Excel": the run of the listed workbooks into the
// target scenario, over the dialog's state. It checks the rights on BASE, creates a new target
// through the scenario dialog, runs the dependency check when asked, examines the workbooks and
// creates the regions they name, keeps to the modified or added workbooks when asked, deletes the
// target's online cases and (option 2) its data when the user agrees, and then imports the
// workbooks one by one through the engine, each with its own log, a result text each and, over two
// or more, ImportDataExcelSummary.log and a final summary.
//
// The run is one transaction, begun when Import is pressed: each workbook's own transaction nests
// in it and commits or rolls back by itself, and the run keeps everything only when at least one
// workbook committed. A run stopped before its first workbook, or whose workbooks all rolled back,
// leaves the database as it was; so does an unexpected error, which is shown. Only the import
// settings remembered for an existing target, saved once the run's checks have passed, stay all
// the same. The progress sink shows the run's texts, and its cancel stops the run as an abort does.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "exchange/excel_import/excel_import_options.h"
#include "exchange/excel_import/import_lookups.h"
#include "exchange/excel_import/import_summary_log.h"
#include "exchange/import_data_xl_dialog.h"
#include "exchange/xls_dependency_port.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace exchange {

// One workbook through the engine.
using WorkbookImporter = std::function<DataImport::ExcelImportResult(
    const std::string& path, const DataImport::ExcelImportOptions& options, modNewImportExcel::ImportLookups& lookups)>;

struct ImportDataXLRunPorts {
  core::Progress* Progress = nullptr;  // lblProgress; its cancel is the Close button
  DataImport::ImportClock Clock = DataImport::ImportClock::System();
  std::function<std::unique_ptr<XlsDependencyCheck>()> DependencyCheck = NewXlsDependencyCheck;
  WorkbookImporter Importer;  // empty: the engine with the standard sheet readers
};

// The counters of one run.
struct ImportDataXLCounts {
  int ImportedWithoutProblems = 0;
  int ImportedWithProblems = 0;
  int Cancelled = 0;
  int NotAttempted = 0;
  int NotProcessed = 0;
};

class ImportDataXLRun {
 public:
  // A run into the model with the main window's services and settings; the selection is the one the
  // home page's lists show.
  ImportDataXLRun(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                  scenarios::Selection& selection, ImportDataXLDialog& dialog, ImportDataXLRunPorts ports = {});

  void cmdOK_Click();

  const ImportDataXLCounts& Counts() const { return counts_; }
  // What the engine gave for each workbook it imported, in order.
  const std::vector<DataImport::ExcelImportResult>& Results() const { return results_; }
  // True when the last run kept its changes.
  bool Committed() const { return committed_; }

 private:
  enum class Step { Go, Stop };
  Step Prepare();
  Step CheckLogsSpareFilesInUse();
  Step CheckTargetScenario();
  Step CheckDependencies();
  Step OnlyModified();
  Step AskOnlineCases();
  Step ConfirmDeleteAll();
  Step StartLogs();
  void ImportWorkbooks();
  DataImport::ExcelImportOptions WorkbookOptions(size_t position) const;
  std::string ResultText(const std::string& fileName, const DataImport::ExcelImportResult& result);
  void CloseRun(bool rolledBack);
  std::string RolledBackText() const;
  void PutOutFinalSummaryMessageAndInviteToViewImportDataExcelSummaryLog(bool rolledBack);
  void Undo();
  void ShowProgress(const std::string& text);

  const services::Services& services_;
  ui::Prompt& prompt_;  // the services' prompt
  database::OpenModel& model_;
  dao::Database& db_;
  const core::Settings& settings_;
  scenarios::Selection& selection_;
  ImportDataXLDialog& dialog_;
  ImportDataXLRunPorts ports_;
  modNewImportExcel::ImportLookups lookups_;
  ImportDataXLCounts counts_;
  std::vector<DataImport::ExcelImportResult> results_;
  bool committed_ = false;

  // One run's facts.
  std::string target_;
  bool base_ = false;
  bool scenarioCreated_ = false;
  bool settingsSaved_ = false;  // the target's import settings were remembered
  std::string onlineCases_;
  bool casesDeleted_ = false;
  int mergeDeleteOption_ = 0;
  int errorOption_ = 0;
  int countToImport_ = 0;
  bool anyCommitted_ = false;
  bool listChanged_ = false;  // a committed workbook refreshed the main window's scenario lists
  std::string lastResult_;
  std::optional<ImportSummaryLog> summary_;  // over two or more workbooks
};

}  // namespace exchange
