#pragma once
// What the import dialog hands to the run of one workbook, and what the run hands back.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"

namespace DataImport {

// Merge/delete options.
inline constexpr int kMergeOverwrite = 0;
inline constexpr int kDeleteDataForItemsOnSheets = 1;
inline constexpr int kDeleteAllScenarioDataBeforeImport = 2;

// Error options: what happens to a workbook with record errors or skipped sheets.
inline constexpr int kImportErrorFreeRecords = 0;
inline constexpr int kImportErrorFreeFiles = 1;
inline constexpr int kPromptUserToDecide = 2;

// The captions of the dialog's option controls, which the log header names. The dialog puts in
// those of its controls; these are their texts.
struct OptionCaptions {
  std::string IEOptCodeSpecified = "Excel Files contain I/E Opt Column ";
  std::string StrongChecking = "Strong Checking of TS and TID Data Parameters";
  std::string MergeOverwrite = "Merge/Overwrite information in the Target Scenario with that on Sheets being Imported";
  std::string DeleteDataForItemsOnSheets =
      "Before Import, Delete Parameter information in the Target Scenario for Items on Data Sheets";
  std::string DeleteAllScenarioDataBeforeImport =
      "Before Import, Delete All Information in the Target Scenario for Region(s) being Imported";
  std::string UseLifeToSetResid = "Use LIFE to set RESID where just first period RESID";
  std::string SetIBONDUPwhereRESID = "Set IBOND(UP) = 0 where RESID specified";
  std::string IgnoreTechnologyWhereFPRESID0 = "Ignore Technology where first period RESID = 0";
  std::string CreateCompulsoryParams = "Create Compulsory Commodity, Technology Parameters";
};

// The clock of a run: the local date and time of the log header, and seconds on a clock that
// never goes back, for the time taken.
struct ImportClock {
  std::function<std::tm()> LocalNow;
  std::function<double()> Seconds;

  static ImportClock System();
};

struct ExcelImportOptions {
  int Format = 0;  // the dialog's ExportImportFormat; the classification replaces it
  std::string LogPath;
  std::string TargetScenario;
  std::vector<std::string> SelectedRegions;
  bool IEOptCodeSpecified = false;
  bool StrongChecking = false;
  int MergeDeleteOption = kMergeOverwrite;
  // With option 2 the run deletes the target's data itself: the dialog sets it for a list of one
  // workbook and deletes once, before the first, for a longer list.
  bool DeleteAllTargetScenarioDataForSingleWorkbook = false;
  bool UseLifeToSetResid = false;
  bool SetIBONDUPwhereRESID = false;
  bool IgnoreTechnologyWhereFPRESID0 = false;
  bool CreateCompulsoryParams = false;
  // Old-layout item and data sheets take the first selected region and are never skipped.
  bool OldFormatImportFile = false;
  int ErrorOption = kImportErrorFreeRecords;
  bool LibraryOperatorInfo = false;
  OptionCaptions Captions;
  ImportClock Clock = ImportClock::System();
  core::Progress* Progress = nullptr;  // captions, and whether the user asked to cancel
};

struct ExcelImportResult {
  bool Committed = false;
  std::string Outcome;  // "committed", "rolled back", "fatal" or "cancelled"
  std::string Reason;   // why it was not committed; empty when it was
  int Format = 0;       // the classified layout (2, 3 or 4), or the one given when refused
  long ImportCount = 0;
  long ErrorCount = 0;
  int SkippedSheets = 0;         // sheets skipped for region-related reasons
  bool AbortFurtherImports = false;
  std::string LogPath;
};

}  // namespace DataImport
